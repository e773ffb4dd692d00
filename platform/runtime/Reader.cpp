/*
 * Collects components as they are constructed and calls Loaded on them later. Readers register
 * themselves in one static list; Constructed searches it from the newest back, and the first
 * reader whose Takes accepts the component gets it through Add. Finish closes the reader and then
 * drains its list.
 */
#include "Reader.h"

#include "Component.h"

#include <algorithm>

namespace {

// Readers that exist, innermost last; a finishing reader stays here so that components freed by
// Loaded are forgotten by it too.
std::vector<TReader*>& Live() {
    static std::vector<TReader*> live;
    return live;
}

} // namespace

TReader::TReader(TComponent* root) : root_(root) {
    Live().push_back(this);
}

TReader::~TReader() {
    Finish();
    Live().erase(std::remove(Live().begin(), Live().end(), this), Live().end());
}

TReader* TReader::Current() {
    for (auto it = Live().rbegin(); it != Live().rend(); ++it)
        if (!(*it)->finished_)
            return *it;
    return nullptr;
}

bool TReader::Takes(const TComponent* component) const {
    if (finished_)
        return false;
    if (!root_)
        return true;
    // The walk starts at the component's owner, so the root itself is not taken here and must be
    // passed to Add directly.
    for (const TComponent* owner = component->Owner(); owner; owner = owner->Owner())
        if (owner == root_)
            return true;
    return false;
}

void TReader::Constructed(TComponent* component) {
    for (auto it = Live().rbegin(); it != Live().rend(); ++it)
        if ((*it)->Takes(component)) {
            (*it)->Add(component);
            return;
        }
}

void TReader::Add(TComponent* component) {
    if (finished_ || std::find(components_.begin(), components_.end(), component) != components_.end())
        return;
    component->Loading();
    components_.push_back(component);
}

void TReader::ForgetEverywhere(TComponent* component) {
    for (TReader* reader : Live())
        reader->components_.erase(
            std::remove(reader->components_.begin(), reader->components_.end(), component),
            reader->components_.end());
}

void TReader::Finish() {
    if (finished_)
        return;
    // Set before the loop, so that components constructed inside Loaded go to another reader or
    // none, and a nested Finish returns at once.
    finished_ = true;
    // Loaded may create or free components; those freed meanwhile leave the list.
    while (!components_.empty()) {
        TComponent* next = components_.front();
        // Removed before the call, because Loaded may free components, and ForgetEverywhere then
        // edits this same vector.
        components_.erase(components_.begin());
        next->Loaded();
    }
}
