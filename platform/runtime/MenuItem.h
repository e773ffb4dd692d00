#pragma once

#include "Component.h"
#include "Events.h"

#include <string>
#include <vector>

// One entry of a menu, and the list of entries below it. An item frees its sub-items when it is
// freed, and leaves its parent's list when it is freed first.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    // Windows-1252; "-" makes the item a separator line; '&' marks the next letter as the key.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value) { caption_ = value; }
    bool IsLine() const { return caption_ == "-"; }

    // The sub-items, in menu order.
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const;
    TMenuItem* Parent() const { return parent_; }
    int IndexOf(const TMenuItem* item) const;
    // Appends an item, taking it out of the list it was in.
    void Add(TMenuItem* item);
    // Takes the item out of the list without freeing it.
    void Remove(TMenuItem* item);
    // Frees every sub-item.
    void Clear();

    // What a user's choice does: raises OnClick.
    virtual void Click();

    TNotifyEvent OnClick;

private:
    std::string caption_;
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
};
