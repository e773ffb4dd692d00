/*
 * Checks who frees a component and when its Loaded runs. TLogged writes both events with its name
 * into a vector of the test, and the tests compare that whole log, so the order counts as well.
 * Components created while a TReader is collecting them are marked csLoading until its Finish has
 * called their Loaded. The log must be declared before the components on the stack, because their
 * destructors still write to it.
 */
#include "Component.h"
#include "Reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes its name into a log when it is loaded and when it is freed.
class TLogged : public TComponent {
public:
    // The log is held by reference and must outlive the component.
    TLogged(TComponent* owner, const std::string& name, std::vector<std::string>& log)
        : TComponent(owner), log_(log) {
        SetName(name);
    }
    ~TLogged() override { log_.push_back("free " + Name()); }
    void Loaded() override {
        // The state is read before the base class gets its turn, so the entry shows how it stood
        // when Loaded was called.
        log_.push_back("loaded " + Name() + (ComponentState().Contains(csLoading) ? " while loading" : ""));
        TComponent::Loaded();
    }

private:
    std::vector<std::string>& log_;
};

TEST(Component, OwnerFreesWhatItOwnsInOwnershipOrder) {
    std::vector<std::string> log;
    auto* owner = new TLogged(nullptr, "owner", log);
    new TLogged(owner, "a", log);
    auto* b = new TLogged(owner, "b", log);
    new TLogged(b, "b1", log);
    new TLogged(owner, "c", log);
    delete owner;
    // The owner comes first because its own destructor body logs before the base class destructor
    // frees what it owns. For the same reason b1 follows b directly and precedes c.
    EXPECT_EQ(log, (std::vector<std::string>{"free owner", "free a", "free b", "free b1", "free c"}));
}

TEST(Component, ComponentFreedByHandLeavesItsOwnersList) {
    std::vector<std::string> log;
    TLogged owner(nullptr, "owner", log);
    auto* a = new TLogged(&owner, "a", log);
    new TLogged(&owner, "b", log);
    ASSERT_EQ(owner.ComponentCount(), 2);
    delete a;
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0)->Name(), "b");
    // With a gone, b moves up from index 1 to 0.
    EXPECT_EQ(owner.Components(0)->ComponentIndex(), 0);
    EXPECT_EQ(owner.FindComponent("b"), owner.Components(0));
    EXPECT_EQ(owner.FindComponent("a"), nullptr);
    // An index past the end gives null.
    EXPECT_EQ(owner.Components(5), nullptr);
}

TEST(Component, InsertingIntoAnotherOwnerMovesTheComponent) {
    std::vector<std::string> log;
    TLogged first(nullptr, "first", log), second(nullptr, "second", log);
    auto* moved = new TLogged(&first, "moved", log);
    second.InsertComponent(moved);
    EXPECT_EQ(first.ComponentCount(), 0);
    EXPECT_EQ(moved->Owner(), &second);
    first.RemoveComponent(moved); // not first's any more: nothing happens
    EXPECT_EQ(moved->Owner(), &second);
}

TEST(Component, ComponentsCreatedUnderAReaderAreLoadingUntilItFinishes) {
    std::vector<std::string> log;
    TComponent* early = nullptr;
    {
        TReader reader;
        early = new TLogged(nullptr, "early", log);
        auto* late = new TLogged(early, "late", log);
        EXPECT_TRUE(early->ComponentState().Contains(csLoading));
        EXPECT_TRUE(late->ComponentState().Contains(csLoading));
        // Loaded must not run during construction; it waits for Finish.
        EXPECT_TRUE(log.empty());
        reader.Finish();
        EXPECT_FALSE(late->ComponentState().Contains(csLoading));
        reader.Finish(); // a second time does nothing
    }
    // Loaded runs in the order of construction, each while still marked as loading.
    EXPECT_EQ(log, (std::vector<std::string>{"loaded early while loading", "loaded late while loading"}));
    delete early;
}

TEST(Component, ComponentOutsideAReaderIsNeverLoading) {
    std::vector<std::string> log;
    TLogged plain(nullptr, "plain", log);
    EXPECT_FALSE(plain.ComponentState().Contains(csLoading));
    EXPECT_FALSE(plain.ComponentState().Contains(csDesigning));
}

TEST(Component, ComponentFreedDuringLoadingGetsNoLoaded) {
    std::vector<std::string> log;
    TReader reader;
    auto* kept = new TLogged(nullptr, "kept", log);
    // Freed before Finish. The reader has to forget it, or Finish would call Loaded on a deleted
    // object.
    delete new TLogged(nullptr, "gone", log);
    EXPECT_EQ(TReader::Current(), &reader);
    reader.Finish();
    EXPECT_EQ(log, (std::vector<std::string>{"free gone", "loaded kept while loading"}));
    // Finish ends the reader's turn at once, although the object itself lives on to the end of the
    // test.
    EXPECT_EQ(TReader::Current(), nullptr);
    delete kept;
}

TEST(Component, RootedReaderCollectsOnlyWhatItsRootOwns) {
    std::vector<std::string> log;
    TLogged root(nullptr, "root", log);
    TLogged stranger(nullptr, "stranger", log);
    TReader reader(&root);
    auto* child = new TLogged(&root, "child", log);
    // Owned by the root only through child, and still collected. The component below belongs to
    // another owner and is not.
    auto* grandchild = new TLogged(child, "grandchild", log);
    auto* other = new TLogged(&stranger, "other", log);
    EXPECT_TRUE(grandchild->ComponentState().Contains(csLoading));
    EXPECT_FALSE(other->ComponentState().Contains(csLoading));
    reader.Finish();
    EXPECT_EQ(log,
              (std::vector<std::string>{"loaded child while loading", "loaded grandchild while loading"}));
}

TEST(Component, InnermostReaderCollects) {
    std::vector<std::string> log;
    TReader outer;
    auto* a = new TLogged(nullptr, "a", log);
    {
        TReader inner;
        // The owner was collected by the outer reader, but what counts is which reader is
        // innermost when the component is created. That is why b is loaded before a.
        auto* b = new TLogged(a, "b", log);
        inner.Finish();
        EXPECT_FALSE(b->ComponentState().Contains(csLoading));
        EXPECT_TRUE(a->ComponentState().Contains(csLoading));
    }
    outer.Finish();
    EXPECT_EQ(log, (std::vector<std::string>{"loaded b while loading", "loaded a while loading"}));
    delete a;
}

} // namespace
