#pragma once

#include <vector>

class TComponent;

// Applies a form's description. While a reader is active, every component constructed is in the
// loading state (csLoading); Finish (or the destructor) calls Loaded on each of them, in the order
// of their construction, after all of them have received their properties. A reader with a root
// collects only what the root owns, directly or through its components. Readers nest: the
// innermost one that takes a component collects it. TForm starts one rooted at itself in its
// constructor and TApplication::CreateForm finishes it, so a form's constructor body is its
// description.
class TReader {
public:
    explicit TReader(TComponent* root = nullptr);
    TReader(const TReader&) = delete;
    TReader& operator=(const TReader&) = delete;
    ~TReader();

    // Adds a component created before the reader started (for example the form itself).
    void Add(TComponent* component);
    // Ends loading: Loaded for every collected component that still exists. Safe to call twice.
    void Finish();

    // The innermost active reader, or nullptr.
    static TReader* Current();
    // A component has been constructed: the innermost active reader that takes it collects it.
    static void Constructed(TComponent* component);
    // A component is being freed: every reader forgets it.
    static void ForgetEverywhere(TComponent* component);

private:
    bool Takes(const TComponent* component) const;

    TComponent* root_ = nullptr;
    std::vector<TComponent*> components_;
    bool finished_ = false;
};
