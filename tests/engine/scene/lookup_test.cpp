// Finding things without a search: systems and singletons by type, components by class or interface, and the
// components that watch an object's moves.
#include <gmock/gmock.h>

#include "engine/content/type_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "support/world_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Loud {
public:
    virtual ~Loud() = default;
    virtual int Volume() const = 0;
};

class Quiet {
public:
    virtual ~Quiet() = default;
    // A known value to read through the pointer a lookup returns; a pointer not adjusted to this
    // base would read something else.
    int hush = 7;
};

class Plain : public Component {
public:
    static void Describe(Fields<Plain>& fields) { fields.Inherit<Component>(); }
};

/// Loud second among its bases, so that a cast to it moves the pointer.
class Horn : public Component, public Quiet, public Loud {
public:
    static void Describe(Fields<Horn>& fields) { fields.Inherit<Component>(); }
    int Volume() const override { return 3; }
};

// Overrides Volume again, so 9 instead of 3 shows that a lookup through a base or interface
// reached the subclass.
class BigHorn : public Horn {
public:
    static void Describe(Fields<BigHorn>& fields) { fields.Inherit<Horn>(); }
    int Volume() const override { return 9; }
};

/// Watches its object while it is enabled, and counts the moves it hears.
class Follower : public Component {
public:
    static void Describe(Fields<Follower>& fields) { fields.Inherit<Component>(); }
    int moves = 0;

protected:
    // Watching is tied to being enabled. Deactivating the object also runs OnDisable, so the
    // watcher list empties without the component being disabled itself.
    void OnEnable() override { Host().Watch(*this); }
    void OnDisable() override { Host().Unwatch(*this); }
    void OnHostMoved() override { ++moves; }
};

class Counter : public WorldSystem {
public:
    explicit Counter(World&) {}
};

class LoudSystem : public WorldSystem, public Loud {
public:
    explicit LoudSystem(World&) {}
    int Volume() const override { return 5; }
};

struct Tally {
    int value = 0;
};

class LookupTest : public WorldTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        WorldTest::RegisterTypes(types);
        types.AddComponent<Plain>("Plain");
        types.AddComponent<Horn>("Horn");
        types.AddComponent<BigHorn>("BigHorn");
        types.AddComponent<Follower>("Follower");
    }
};

TEST_F(LookupTest, SystemsAreMadeOnceAndFoundByTheirClassOrAnInterface) {
    World& world = GetWorld();
    EXPECT_EQ(world.FindSystem<Counter>(), nullptr);
    // Asked on purpose before LoudSystem exists: had the miss been cached, the same lookup after
    // System<LoudSystem>() would still give null.
    EXPECT_EQ(world.FindSystem<Loud>(), nullptr) << "a miss is not remembered";
    Counter& counter = world.System<Counter>();
    EXPECT_EQ(&world.System<Counter>(), &counter);
    EXPECT_EQ(world.FindSystem<Counter>(), &counter);
    LoudSystem& loud = world.System<LoudSystem>();
    // Loud is a second base of LoudSystem, so the expected address is the converted one.
    ASSERT_EQ(world.FindSystem<Loud>(), static_cast<Loud*>(&loud));
    EXPECT_EQ(world.FindSystem<Loud>()->Volume(), 5);

    World& next = Relaunch();
    EXPECT_EQ(next.FindSystem<Counter>(), nullptr) << "a new world has systems of its own";
    EXPECT_EQ(next.FindSystem<Loud>(), nullptr);
}

TEST_F(LookupTest, ASingletonBelongsToItsWorldAndGoesWithItOrWhenReset) {
    World& world = GetWorld();
    world.Singleton<Tally>().value = 4;
    EXPECT_EQ(world.Singleton<Tally>().value, 4);
    world.ResetSingleton<Tally>();
    EXPECT_EQ(world.Singleton<Tally>().value, 0) << "a reset one is made anew";
    world.Singleton<Tally>().value = 5;
    {
        // Lives beside the first world and ends with this block. Its value 6 would show up in the
        // check for 5 below if the two shared storage.
        World second(WorldOptions{content.Path(), data.Path(), 1, {}});
        EXPECT_EQ(second.Singleton<Tally>().value, 0) << "another world's is not returned";
        second.Singleton<Tally>().value = 6;
    }
    EXPECT_EQ(world.Singleton<Tally>().value, 5) << "a world that ended took only its own";
    EXPECT_EQ(Relaunch().Singleton<Tally>().value, 0);
}

TEST_F(LookupTest, ASingletonMadeWhileTheWorldEndsGoesWithIt) {
    // Static because a member function of a local class can't use the test's automatic variables.
    // It outlives one run of the test, hence the reset to 0 before the world is made.
    static int gone = 0;
    struct Witness {
        ~Witness() { ++gone; }
    };
    struct Leaver {
        // Made before the witness, so it goes after it, and its destructor makes another.
        ~Leaver() { World::Current().Singleton<Witness>(); }
    };
    gone = 0;
    {
        World world(WorldOptions{content.Path(), data.Path(), 1, {}});
        world.Singleton<Leaver>();
        // Singletons go in reverse order of making. The witness goes first (gone is 1), then the
        // leaver, whose destructor makes a second witness. The world must destroy that one too,
        // which gives 2; a count of 1 would mean it was left behind.
        world.Singleton<Witness>();
    }
    EXPECT_EQ(gone, 2);
}

TEST_F(LookupTest, ComponentsAreFoundByClassBaseAndInterfaceAsOftenAsAsked) {
    SceneObject& plain = GetWorld().CreateObject("plain");
    plain.Add<Plain>();
    SceneObject& horn = GetWorld().CreateObject("horn");
    Horn* small = horn.Add<Horn>();
    SceneObject& big = GetWorld().CreateObject("big");
    big.Add<Plain>();
    BigHorn* large = big.Add<BigHorn>();
    // Twice round, so that the answers kept from the first are the ones read on the second.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(plain.Find<Loud>(), nullptr);
        EXPECT_EQ(plain.Find<Horn>(), nullptr);
        ASSERT_NE(horn.Find<Loud>(), nullptr);
        // Compared with the cast pointer, since the Loud part of a Horn doesn't start where the
        // Horn does.
        EXPECT_EQ(horn.Find<Loud>(), static_cast<Loud*>(small));
        EXPECT_EQ(horn.Find<Loud>()->Volume(), 3);
        EXPECT_EQ(horn.Find<Quiet>()->hush, 7);
        EXPECT_EQ(horn.Find<BigHorn>(), nullptr);
        EXPECT_EQ(big.Find<Horn>(), large) << "a subclass is found by its base";
        EXPECT_EQ(big.Find<Loud>()->Volume(), 9);
        // Plain and BigHorn both count as Component, while only BigHorn is a Loud.
        EXPECT_EQ(big.FindAll<Component>().size(), 2u);
        EXPECT_THAT(big.FindAll<Loud>(), ElementsAre(static_cast<Loud*>(large)));
    }
    // No Step follows: the component drops out of lookups at once, although destruction itself
    // waits for the frame's end.
    GetWorld().Destroy(large);
    EXPECT_EQ(big.Find<Loud>(), nullptr) << "one being destroyed is not found";
}

TEST_F(LookupTest, AnObjectsWatchersAreItsEnabledWatchingComponents) {
    SceneObject& parent = GetWorld().CreateObject("parent");
    SceneObject& object = GetWorld().CreateObject("object", &parent);
    Follower* first = object.Add<Follower>();
    Follower* second = object.Add<Follower>();
    object.Add<Plain>();
    EXPECT_THAT(object.Watchers(), ElementsAre(first, second));

    parent.SetPosition({1, 0, 0});
    object.SetLocalRotation(FromEuler({0, 90, 0}));
    // One move came from the parent's new position and one from the object's own rotation, so a
    // turn counts as a move as well.
    EXPECT_EQ(first->moves, 2) << "its own moves and its ancestors'";

    // Two ways of going quiet: second is disabled itself, first only through its object.
    // Reactivating the object therefore brings back first alone.
    second->SetEnabled(false);
    object.SetActive(false);
    EXPECT_THAT(object.Watchers(), IsEmpty());
    parent.SetPosition({2, 0, 0});
    EXPECT_EQ(first->moves, 2);
    object.SetActive(true);
    EXPECT_THAT(object.Watchers(), ElementsAre(first));

    Ref<Follower> gone(first);
    GetWorld().Destroy(first);
    Step();
    EXPECT_FALSE(gone);
    EXPECT_THAT(object.Watchers(), IsEmpty());
    // Moves the parent after a watcher was freed and while none is listed; a leftover entry for
    // the freed one would be called here.
    parent.SetPosition({3, 0, 0});
    second->SetEnabled(true);
    EXPECT_THAT(object.Watchers(), ElementsAre(second));
    // A component can watch only the object it sits on; second belongs to the child, so the parent
    // refuses it.
    EXPECT_THROW(parent.Watch(*second), std::invalid_argument);
}

}  // namespace
