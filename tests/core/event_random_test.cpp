/*
 * Pins down what happens when an event's listeners change during a raise, and that the random
 * generator repeats itself for a seed and keeps to half-open ranges.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"

namespace {

TEST(EventTest, ListenersAddedOrRemovedWhileRaisingTakeEffectNextTime) {
    eng::Event<int> event;
    std::vector<int> calls;
    // Declared ahead of the first listener because that lambda captures it by reference; the id is
    // filled in once the second listener is added.
    eng::Event<int>::ListenerId second = 0;
    event.AddListener([&](int value) {
        calls.push_back(value);
        event.RemoveListener(second);
        event.AddListener([&](int v) { calls.push_back(100 + v); });
    });
    second = event.AddListener([&](int value) { calls.push_back(10 + value); });
    event.Invoke(1);
    // The removed listener is skipped within the same raise, so 11 is missing, while the added one
    // waits for the next raise, so 101 is missing too.
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    // Removing the same id again has no effect. The listener added in the first raise now gives
    // 102, and the one added in this raise is not called yet.
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 102}));
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
    eng::Random a(42);
    eng::Random b(42);
    eng::Random c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const float value = a.Value();
        EXPECT_EQ(value, b.Value());
        differs |= value != c.Value();
        EXPECT_GE(value, 0.0f);
        EXPECT_LT(value, 1.0f);
        const int pick = a.Range(3, 7);
        // The result is dropped on purpose: b has to make the same draws as a, or their next
        // values would no longer match.
        b.Range(3, 7);
        EXPECT_GE(pick, 3);
        EXPECT_LT(pick, 7);
    }
    EXPECT_TRUE(differs);
    // An empty range gives back its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
