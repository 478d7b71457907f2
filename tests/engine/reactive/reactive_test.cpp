// Reactive properties and events under the changes that callback chains make during delivery.
#include <gmock/gmock.h>

#include "engine/reactive/event.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "support/world_test.h"

using testing::ElementsAre;

namespace {

// Adds nothing of its own; the tests need a component because subscriptions are made through one
// and end with it.
class Listener : public Component {};

class ReactiveTest : public WorldTest {
protected:
    Listener& MakeListener() { return *GetWorld().CreateObject("listener").Add<Listener>(); }
};

/// Counts what it stores, as a store that writes through would.
class CountingProperty : public ReactiveProperty<int> {
public:
    int stores = 0;

protected:
    // The base call does the actual write. Without it the property would keep its old value and
    // count each repeated Set as a change.
    void Store(const int& value) override {
        ++stores;
        ReactiveProperty<int>::Store(value);
    }
};

TEST_F(ReactiveTest, APropertyHandsItsValueAtOnceSkipsEqualOnesAndStoresBeforeNotifying) {
    Listener& listener = MakeListener();
    CountingProperty property;
    std::vector<int> seen;
    // Each entry packs the value and the number of stores so far. The first delivery gives 0 * 10
    // + 0 = 0, and Set(2) gives 2 * 10 + 1 = 21; notifying before storing would give 20.
    listener.Observe(property, [&](int value) { seen.push_back(value * 10 + property.stores); });
    property.Set(0);
    property.Set(2);
    property.Set(2);
    EXPECT_THAT(seen, ElementsAre(0, 21));
    EXPECT_EQ(property.stores, 1);
}

TEST_F(ReactiveTest, AWriteFromInsideANotificationReachesEveryoneAndTheOlderValueStops) {
    Listener& listener = MakeListener();
    ReactiveProperty<int> property(0);
    std::vector<std::string> seen;
    listener.Observe(property, [&](int value) {
        seen.push_back("a" + std::to_string(value));
        // The nested Set delivers 2 to both observers before it returns. The outer delivery of 1
        // then stops, so the second observer never hears a value older than the one it has.
        if (value == 1) property.Set(2);
    });
    listener.Observe(property, [&](int value) { seen.push_back("b" + std::to_string(value)); });
    // Drops the values both observers received on subscribing.
    seen.clear();
    property.Set(1);
    EXPECT_THAT(seen, ElementsAre("a1", "a2", "b2"));
}

TEST_F(ReactiveTest, ASubscriberCanEndItselfDuringItsFirstDelivery) {
    Listener& listener = MakeListener();
    ReactiveProperty<bool> ready(true);
    int calls = 0;
    // The first delivery happens inside Observe, before handle is assigned, so the callback must
    // cancel through the subscription it is given.
    Subscription handle = listener.Observe(ready, [&](bool, Subscription& self) {
        ++calls;
        self.Cancel();
    });
    ready.Set(false);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(ready.SubscriberCount(), 0u);
}

TEST_F(ReactiveTest, EventsTolerateChangesAndRaisesDuringDispatch) {
    Listener& listener = MakeListener();
    Listener& other = MakeListener();
    Event<int> event;
    std::vector<std::string> heard;
    // Declared ahead of the first listener so that its callback can capture it; it is assigned
    // before the first raise.
    Subscription second;
    listener.Listen(event, [&](int value) {
        heard.push_back("first " + std::to_string(value));
        if (value == 1) {
            second.Cancel();
            listener.Listen(event, [&](int added) { heard.push_back("added " + std::to_string(added)); });
            // The nested raise runs to its end first, and the new listener hears it. The outer
            // raise then goes on with "other 1", leaving out the cancelled listener and the added
            // one.
            event.Raise(2);
        }
    });
    second = listener.Listen(event, [&](int value) { heard.push_back("second " + std::to_string(value)); });
    other.Listen(event, [&](int value) { heard.push_back("other " + std::to_string(value)); });
    event.Raise(1);
    EXPECT_THAT(heard, ElementsAre("first 1", "first 2", "other 2", "added 2", "other 1"))
        << "a listener added during dispatch hears the raises that begin after it";

    heard.clear();
    event.RemoveListenersOf(&other);
    event.Raise(3);
    EXPECT_THAT(heard, ElementsAre("first 3", "added 3"));
    event.RemoveAll();
    event.Raise(4);
    EXPECT_THAT(heard, ElementsAre("first 3", "added 3"));
}

TEST_F(ReactiveTest, ListenersAndCallbacksDieWithTheirOwner) {
    Listener& listener = MakeListener();
    Event<> event;
    int heard = 0;
    listener.Listen(event, [&] { ++heard; });
    const Callback callback = listener.Bind([&] { ++heard; });
    // No frame is stepped after this, so the callbacks must be dead as soon as Destroy has been
    // called.
    GetWorld().Destroy(&listener.Host());
    event.Raise();
    callback();
    EXPECT_EQ(heard, 0) << "an owner being destroyed is already gone to its callbacks";
    EXPECT_FALSE(callback);
    Callback empty;
    // Calling a callback that was never bound does nothing.
    empty();
}

}  // namespace
