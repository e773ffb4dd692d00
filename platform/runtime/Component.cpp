/*
 * Keeps an ownership tree in which an owner's list and a child's owner pointer change together.
 * Construction joins the owner's list and reports the object to TReader; destruction withdraws it
 * from TReader, frees the children, then leaves the owner's list. Loading and Loaded bracket the
 * time in which a description is applied.
 */
#include "Component.h"

#include "Reader.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner)
        AOwner->InsertComponent(this);
    TReader::Constructed(this);
}

TComponent::~TComponent() {
    state_ << csDestroying;
    TReader::ForgetEverywhere(this);
    DestroyComponents();
    if (owner_)
        owner_->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        return nullptr;
    return components_[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
    if (!owner_)
        return -1;
    const auto& list = owner_->components_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    if (name.empty())
        return nullptr;
    for (TComponent* component : components_)
        if (component->name_ == name)
            return component;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    if (!component || component->owner_ == this)
        return;
    // A component has one owner at a time: left in the old list as well, it would be deleted
    // twice.
    if (component->owner_)
        component->owner_->RemoveComponent(component);
    components_.push_back(component);
    component->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* component) {
    const auto found = std::find(components_.begin(), components_.end(), component);
    if (found == components_.end())
        return;
    // This only unlinks: the component stays alive, and its former owner will no longer free it.
    components_.erase(found);
    component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
    // First inserted, first freed; each one leaves the list as it goes, and may take others with it.
    while (!components_.empty()) {
        TComponent* first = components_.front();
        // Unlinked before the delete, so the child's destructor finds no owner and does not call
        // RemoveComponent on this list.
        components_.erase(components_.begin());
        first->owner_ = nullptr;
        delete first;
    }
}

void TComponent::Loading() {
    state_ << csLoading << csReading;
}

void TComponent::Loaded() {
    state_ >> csLoading >> csReading;
}
