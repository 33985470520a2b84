/*
 * Fixes the rules of Event when handlers interfere with it. Invoke works through the handlers
 * subscribed when it began, skips those removed meanwhile and leaves new ones for the next call. A
 * handler may even destroy the event, and moving an event takes its handlers along.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Event.h"

namespace {

using engine::Event;
using engine::EventToken;

TEST(Event, HandlersWriteBackThroughReferenceArguments) {
    Event<int, bool&> onPayout;
    EXPECT_FALSE(onPayout.HasSubscribers());
    onPayout.Subscribe([](int amount, bool& taken) { taken = amount > 0; });
    bool taken = false;
    onPayout.Invoke(5, taken);
    EXPECT_TRUE(taken);
}

TEST(Event, ChangesDuringDispatchFollowTheSnapshotRules) {
    Event<> onTick;
    std::vector<std::string> calls;
    EventToken second = 0;
    EventToken self = 0;
    // The token is captured by reference because Subscribe returns it only after the handler has
    // been built.
    self = onTick.Subscribe([&] {
        calls.push_back("first");
        onTick.Unsubscribe(self);
        onTick.Unsubscribe(second);
        onTick.Subscribe([&] { calls.push_back("added"); });
    });
    second = onTick.Subscribe([&] { calls.push_back("second"); });
    onTick.Subscribe([&] { calls.push_back("third"); });

    onTick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}))
        << "a handler removed mid-dispatch is skipped; one added waits for the next Invoke";
    calls.clear();
    onTick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "added"}));
    // Unknown tokens and 0 are ignored, so unsubscribing twice does no harm.
    onTick.Unsubscribe(12345);
    onTick.Unsubscribe(0);
}

TEST(Event, OwnerMayBeDestroyedByAHandler) {
    auto owned = std::make_unique<Event<int>>();
    int later = 0;
    // This destroys the event while its own Invoke is still running.
    owned->Subscribe([&](int) { owned.reset(); });
    owned->Subscribe([&](int v) { later = v; });
    owned->Invoke(3);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(later, 3) << "the rest of the snapshot still runs, on state kept alive by the dispatch";
}

TEST(Event, MovedFromEventIsEmptyAndUsable) {
    Event<> a;
    int n = 0;
    a.Subscribe([&] { ++n; });
    Event<> b = std::move(a);
    // The moved handler must run once, through b alone; a count of 2 would mean it was copied.
    a.Invoke();  // NOLINT(bugprone-use-after-move): moved-from events are documented as empty
    b.Invoke();
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(a.HasSubscribers());
}

}  // namespace
