#pragma once

#include "Persistent.h"
#include "Set.h"

#include <string>
#include <vector>

// csLoading: the form's description is being applied to the component (see TReader); Loaded
// follows when it is done. csDestroying: the destructor has begun. csDesigning is never set in
// the running program; it exists so that components can ask for it as they would on Windows.
enum TComponentStateItem { csLoading, csReading, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateItem>;

// A component with an owner. The owner frees what it owns when it is freed itself, in ownership
// order (the order in which the components were inserted); a component freed earlier by hand
// leaves its owner's list first.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    void SetName(const std::string& value) { name_ = value; }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    // Owned components in ownership order, index 0 .. ComponentCount() - 1.
    TComponent* Components(int index) const;
    int ComponentIndex() const;
    // The owned component with this name, or nullptr.
    TComponent* FindComponent(const std::string& name) const;

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    // Frees every owned component, in ownership order.
    void DestroyComponents();

    TComponentState ComponentState() const { return state_; }

    // Marks the component as being loaded (csLoading and csReading); TReader calls it.
    void Loading();
    // Called once the description has been applied: clears the loading state. Overrides call the
    // inherited Loaded first, then act on the loaded property values.
    virtual void Loaded();

private:
    TComponent* owner_ = nullptr;
    std::string name_;
    std::vector<TComponent*> components_;
    TComponentState state_;
};
