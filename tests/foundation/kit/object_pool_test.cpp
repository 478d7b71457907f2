// Pools of template copies: first in, first out, a limit on what they keep, and copies that find their way back.
#include "engine/content/type_registry.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/scene.h"
#include "foundation/kit/pool/pool_manager.h"
#include "foundation/kit/pool/pool_object.h"
#include "support/game_test.h"

using namespace ZunkPoolManager;

namespace {

/// A pool object of the template's own, counting its returns.
class Bubble : public Component, public IPoolObject {
public:
    static void Describe(Fields<Bubble>& fields) { fields.Inherit<Component>(); }
    // The pool hands itself over here, and ReturnToPool dereferences the stored pointer, so this
    // has to run before the first return. The pointer is borrowed, not owned.
    void Initialize(TemplatePool& pool) override { owner = &pool; }
    // Counts the call first, then pushes the whole object rather than this component, because the
    // pool deals in scene objects.
    void ReturnToPool() override {
        ++returns;
        owner->Push(&Host());
    }
    TemplatePool* owner = nullptr;
    int returns = 0;
};

class ObjectPoolTest : public GameTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        types.AddComponent<Bubble>("Bubble");
    }
    // The two templates differ on purpose. The first has no pool object of its own and a position
    // off the origin, so a test can see the template's position survive. The second brings a
    // Bubble as its pool object.
    void SetUp() override {
        WriteContent("sounds/source", R"(return object { name = "Source", position = {0, 3, 0} })");
        WriteContent("screens/bubble", R"(return object { name = "Bubble", components = { Bubble {} } })");
    }
    Template& Load(const char* path) { return *GetWorld().Assets().Load<Template>(path); }
    // Template and settings must be in place before Initialize, which makes the start copies at
    // once. The tests pass -1 as the limit where every returned copy is to be kept.
    TemplatePool& MakePool(int startCount, int maxCount) {
        TemplatePool& pool = *GetWorld().CreateObject("pool").Add<TemplatePool>();
        pool.SetTemplate(&Load("sounds/source"));
        pool.SetSettings(PoolSettings(startCount, maxCount));
        pool.Initialize();
        return pool;
    }
};

// With no start copies, both pops have to make new ones. They go back as second, then first, and
// come out in that same order; a last-in, first-out pool would hand out first before second.
TEST_F(ObjectPoolTest, CopiesComeOutInTheOrderTheyWentIn) {
    TemplatePool& pool = MakePool(0, -1);
    SceneObject& car = GetWorld().CreateObject("car");
    SceneObject* first = pool.Pop(&car);
    SceneObject* second = pool.Pop(&car);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->Parent(), &car);
    EXPECT_EQ(first->Position(), Vec3(0, 3, 0)) << "placing it is the caller's job";
    EXPECT_TRUE(pool.Push(second));
    EXPECT_TRUE(pool.Push(first));
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_EQ(second->Parent(), &pool.Host());
    EXPECT_EQ(pool.Pop(&car), second);
    EXPECT_EQ(pool.Pop(&car), first);
    EXPECT_FALSE(pool.Push(nullptr));
}

// Three start copies against a limit of 2: the third is destroyed but stays a child until the
// frame ends, so the count reads 3 before the step and 2 after it.
TEST_F(ObjectPoolTest, ThePoolKeepsNoMoreThanItsLimitButLendsBeyondIt) {
    TemplatePool& pool = MakePool(3, 2);
    EXPECT_EQ(pool.Host().Children().size(), 3u) << "the third start copy is destroyed, freed at the frame's end";
    Step();
    EXPECT_EQ(pool.Host().Children().size(), 2u);

    std::vector<SceneObject*> lent;
    // The pool holds two copies, so the third pop has to make one. The limit bounds what is kept,
    // not what is lent.
    for (int i = 0; i < 3; ++i) lent.push_back(pool.Pop(nullptr));
    EXPECT_TRUE(lent[0] && lent[1] && lent[2] && lent[2] != lent[0] && lent[2] != lent[1]);
    EXPECT_TRUE(pool.Push(lent[0]));
    EXPECT_TRUE(pool.Push(lent[1]));
    // The first two returns fill the pool to its limit of 2, so the third is refused with false
    // and the object is destroyed instead of being left lying in the scene.
    EXPECT_FALSE(pool.Push(lent[2]));
    EXPECT_TRUE(lent[2]->IsDestroying());

    pool.Clear();
    EXPECT_TRUE(lent[0]->IsDestroying() && lent[1]->IsDestroying());
    EXPECT_NE(pool.Pop(nullptr), nullptr) << "a cleared pool stays usable";
}

TEST_F(ObjectPoolTest, APooledCopyThatOthersDestroyedIsPassedOver) {
    TemplatePool& pool = MakePool(2, -1);
    SceneObject* destroyed = pool.Host().Children().front();
    SceneObject* kept = pool.Host().Children().back();
    // Destroying only marks the copy until the frame ends, so the pool still holds it in front of
    // the good one. Pop has to skip it and hand out the second.
    GetWorld().Destroy(destroyed);
    EXPECT_EQ(pool.Pop(nullptr), kept) << "never a destroyed copy";
    Step();
    SceneObject* made = pool.Pop(nullptr);
    ASSERT_NE(made, nullptr) << "an empty pool makes a new one";
    EXPECT_FALSE(made->IsDestroying());
}

TEST_F(ObjectPoolTest, TheManagerKeepsOnePoolPerTemplate) {
    GetWorld();
    PoolManager& manager = *PoolManager::Instance();
    Template& source = Load("sounds/source");
    TemplatePool& sounds = manager.GetPool(&source);
    EXPECT_EQ(&manager.GetPool(&source), &sounds);
    TemplatePool& bubbles = manager.GetPool(&Load("screens/bubble"));
    EXPECT_NE(&bubbles, &sounds);
    // The name comes from the path "screens/bubble", not from the object inside, which is called
    // "Bubble" with a capital.
    EXPECT_EQ(bubbles.Host().Name(), "Pool bubble") << "after the template's file";
    EXPECT_EQ(bubbles.Host().Parent(), &manager.Host());

    SceneObject* bubble = bubbles.Pop(nullptr);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->Find<PoolObject>(), nullptr) << "the template brings its own pool object";
    PoolExtensions::ReturnToPoolOrDestroy(*bubble);
    EXPECT_EQ(bubble->Find<Bubble>()->returns, 1);
    EXPECT_EQ(bubble->Parent(), &bubbles.Host());

    SceneObject* sound = sounds.Pop(nullptr);
    ASSERT_NE(sound->Find<PoolObject>(), nullptr);
    PoolExtensions::ReturnToPoolOrDestroy(*sound);
    EXPECT_FALSE(sound->IsActiveSelf());
    SceneObject& stray = GetWorld().CreateObject("stray");
    PoolExtensions::ReturnToPoolOrDestroy(stray);
    EXPECT_TRUE(stray.IsDestroying());

    // Popped without a parent, so it is not below the pool's object and survives its destruction.
    // The step completes that destruction before the copy tries to return to a pool that no longer
    // exists.
    SceneObject* orphan = sounds.Pop(nullptr);
    GetWorld().Destroy(&sounds.Host());
    Step();
    orphan->Find<PoolObject>()->ReturnToPool();
    EXPECT_TRUE(orphan->IsActiveSelf()) << "with its pool gone it stays where it is";
}

TEST_F(ObjectPoolTest, PoolsPlacedUnderTheManagerAreItsOwnAndAMissingTemplateIsAnError) {
    WriteContent("scenes/main", R"(
        local pool = object { name = "Sources", components = { TemplatePool { template = "sounds/source",
                                                                               settings = { startCount = 2 } } } }
        return scene { objects = { object { name = "Pools", components = { PoolManager {} }, children = { pool } } } })");
    SceneLoad& load = GetWorld().LoadScene("scenes/main", World::LoadMode::Additive);
    // Loading takes several frames. The bound of 10 lets a load that does not finish fail in the
    // expectations below instead of hanging the test.
    for (int frame = 0; frame < 10 && !load.IsDone(); ++frame) Step();
    PoolManager& manager = *PoolManager::Instance();
    EXPECT_EQ(manager.Host().Name(), "Pools");
    TemplatePool& placed = manager.GetPool(&Load("sounds/source"));
    EXPECT_EQ(placed.Host().Name(), "Sources");
    EXPECT_EQ(placed.Host().Children().size(), 2u);

    // Written out instead of using EXPECT_THROW because the message is checked too; it starts with
    // the name of the manager's object.
    try {
        manager.GetPool(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const DeadReference& error) {
        EXPECT_STREQ(error.what(), "[Pools]: prefab is null!");
    }
    TemplatePool& empty = *GetWorld().CreateObject("Empty").Add<TemplatePool>();
    EXPECT_THROW(empty.Initialize(), DeadReference);
    EXPECT_THROW(empty.Pop(nullptr), DeadReference);
}

}  // namespace
