// The order of a component's hooks, from creation to destruction.
#include <gmock/gmock.h>

#include "engine/content/type_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "support/world_test.h"

using testing::ElementsAre;

namespace {

// A singleton of the world, so probes on different objects append to one list and the order
// between objects can be checked too.
struct Journal {
    std::vector<std::string> entries;
};

/// Writes every hook into the world's journal, as "name:Hook".
class Probe : public Component {
public:
    static void Describe(Fields<Probe>& fields) { fields.Inherit<Component>(); }

    std::function<void(Probe&)> onCreate;
    std::function<void(Probe&)> onFrame;
    std::function<void(Probe&)> onDestroy;

protected:
    // Uses the object's name, not the component's, so two probes on one object write equal
    // entries, such as "b:Create" twice.
    void Note(const char* hook) { GetWorld().Singleton<Journal>().entries.push_back(Host().Name() + ":" + hook); }
    void OnCreate() override {
        // Noted before the callback runs, so the entry precedes whatever the callback sets off and
        // is there even if the callback fails.
        Note("Create");
        if (onCreate) onCreate(*this);
    }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnFrame() override {
        Note("Frame");
        if (onFrame) onFrame(*this);
    }
    void OnLateFrame() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override {
        Note("Destroy");
        if (onDestroy) onDestroy(*this);
    }
};

class LifecycleTest : public WorldTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        WorldTest::RegisterTypes(types);
        types.AddComponent<Probe>("Probe");
    }
    std::vector<std::string>& Entries() { return GetWorld().Singleton<Journal>().entries; }
};

TEST_F(LifecycleTest, HooksRunInTheirOrderAndStartPrecedesTheFirstFrame) {
    SceneObject& object = GetWorld().CreateObject("a");
    Probe* probe = object.Add<Probe>();
    EXPECT_THAT(Entries(), ElementsAre("a:Create", "a:Enable"));
    Step();
    EXPECT_THAT(Entries(), ElementsAre("a:Create", "a:Enable", "a:Start", "a:Frame", "a:Late"));

    Entries().clear();
    // A Ref tells whether its target still lives without keeping it alive. It stays true after
    // Destroy until the step ends, then turns false, and going through it throws.
    Ref<Probe> ref(probe);
    GetWorld().Destroy(&object);
    EXPECT_TRUE(ref) << "destruction takes effect at the frame's end";
    EXPECT_TRUE(Entries().empty());
    Step();
    EXPECT_THAT(Entries(), ElementsAre("a:Disable", "a:Destroy")) << "a component being destroyed gets no hooks";
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->IsEnabled(), DeadReference);
}

TEST_F(LifecycleTest, AnInactiveObjectIsCreatedAtItsFirstActivationAndTakesCallsBefore) {
    SceneObject& object = GetWorld().CreateObject("a");
    object.SetActive(false);
    Probe* probe = object.Add<Probe>();
    // Both calls come before OnCreate has run. They must be accepted and leave no hook behind;
    // only the final enabled state matters at activation.
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    Step();
    EXPECT_TRUE(Entries().empty());
    object.SetActive(true);
    EXPECT_THAT(Entries(), ElementsAre("a:Create", "a:Enable"));
    // Creation happens once: the second activation adds an Enable but no further Create.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_THAT(Entries(), ElementsAre("a:Create", "a:Enable", "a:Disable", "a:Enable"));
}

TEST_F(LifecycleTest, AHookThatDeactivatesItsObjectLetsTheOtherCreationHooksRun) {
    SceneObject& object = GetWorld().CreateObject("b");
    // Inactive first, because Add on an active object runs OnCreate at once, before onCreate could
    // be assigned. Activation then finds both probes in place and creates them in one go.
    object.SetActive(false);
    object.Add<Probe>()->onCreate = [](Probe& self) { self.Host().SetActive(false); };
    object.Add<Probe>();
    object.SetActive(true);
    EXPECT_THAT(Entries(), ElementsAre("b:Create", "b:Create")) << "deactivated before anything was enabled";
}

TEST_F(LifecycleTest, EveryDestroyHookOfATreeRunsBeforeAnyOfItIsFreed) {
    SceneObject& parent = GetWorld().CreateObject("parent");
    SceneObject& child = GetWorld().CreateObject("child", &parent);
    Ref<SceneObject> childRef(&child);
    bool childAliveInParentHook = false;
    // The parent's hook runs before the child's, so it must still find the child alive. The lambda
    // captures locals by reference, which works because the Step that runs it is inside this test.
    parent.Add<Probe>()->onDestroy = [&](Probe&) { childAliveInParentHook = bool(childRef); };
    child.Add<Probe>();
    Step();
    Entries().clear();
    GetWorld().Destroy(&parent);
    Step();
    // Two passes over the tree, parent first in each: every Disable comes before the first
    // Destroy.
    EXPECT_THAT(Entries(), ElementsAre("parent:Disable", "child:Disable", "parent:Destroy", "child:Destroy"));
    EXPECT_TRUE(childAliveInParentHook);
    EXPECT_FALSE(childRef);
}

TEST_F(LifecycleTest, AComponentMadeDuringAFrameStartsBeforeItsFirstHook) {
    SceneObject& maker = GetWorld().CreateObject("maker");
    maker.Add<Probe>()->onFrame = [](Probe& self) {
        // Limited to one frame, so a single "made" object exists and its entries are not mixed
        // with those of a second one.
        if (self.Host().GetWorld().Time().frame == 1) self.GetWorld().CreateObject("made").Add<Probe>();
    };
    Step(2);
    std::vector<std::string> made;
    for (const std::string& entry : Entries()) {
        if (entry.starts_with("made:")) made.push_back(entry);
    }
    // Guards the range below: begin() + 4 needs at least four entries.
    ASSERT_GE(made.size(), 4u);
    // No made:Frame between Start and Late: an object made during the frame hooks misses that
    // round, but is started in time for the late hooks of the same frame.
    EXPECT_THAT(std::vector<std::string>(made.begin(), made.begin() + 4),
                ElementsAre("made:Create", "made:Enable", "made:Start", "made:Late"));
}

TEST_F(LifecycleTest, AFailingHookIsLoggedWithTheObjectsPathAndTheFrameGoesOn) {
    SceneObject& root = GetWorld().CreateObject("root");
    SceneObject& broken = GetWorld().CreateObject("broken", &root);
    // Going through an empty Ref is what makes this hook fail.
    broken.Add<Probe>()->onFrame = [](Probe&) { Ref<SceneObject>()->SetActive(false); };
    GetWorld().CreateObject("after").Add<Probe>();
    LogRecorder log;
    Step();
    EXPECT_TRUE(log.Has(Log::Level::Error, "root/broken (Probe)")) << log.All();
    // The late hooks come after all frame hooks, so this entry shows that the failure ended
    // neither the frame nor the hooks of other objects.
    EXPECT_NE(std::find(Entries().begin(), Entries().end(), "after:Late"), Entries().end());
}

}  // namespace
