// Task texts: the table from task type to text, through a step and the scenario by step index.
#include "foundation/shell/ovra_kit_manager.h"
#include "levels/scenario/scenario_controller.h"
#include "levels/scenario/task_controller.h"
#include "scenario_fixture.h"
#include "support/game_test.h"

namespace {

using Game::Scenario::ScenarioController;
using Game::Scenario::TaskController;
using Game::Scenario::TaskType;

// Each lookup here runs from a task type to a key in the settings table, and from that key to a
// text in texts/en. SetUp writes both tables before the manager object is created.
class TaskTexts : public GameTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        types.AddComponent<ScriptedStep>("ScriptedStep");
    }
    void SetUp() override {
        GameTest::SetUp();
        // Park's `<n>` must come back as a line break. Other's text exists so that a lookup taking
        // the later ReachPort row would show "Not this" and fail visibly.
        WriteContent("texts/en", R"(return { Park = "Park it<n>here", Port = "To the port", Other = "Not this" })");
        // ReachPort is listed twice, ReachBarn has a key of two spaces, and FollowSuspect is left
        // out, which gives the first test its edge cases.
        WriteContent("settings/task_controller", R"(return TaskController { taskInfos = {
            { type = "ReachParkingArea", key = "Park" }, { type = "ReachPort", key = "Port" },
            { type = "ReachPort", key = "Other" }, { type = "ReachBarn", key = "  " } } })");
        GetWorld().CreateObject("Services").Add<Managers::OvraKitManager>();
    }
};

TEST_F(TaskTexts, EachTypeHasTheTextOfItsFirstEntry) {
    const TaskController& tasks = TaskController::Instance();
    EXPECT_EQ(tasks.GetTaskText(TaskType::ReachParkingArea), "Park it\nhere");
    EXPECT_EQ(tasks.GetTaskText(TaskType::ReachPort), "To the port") << "the first entry wins";
    EXPECT_EQ(tasks.GetTaskText(TaskType::ReachBarn), "") << "a blank key";
    EXPECT_EQ(tasks.GetTaskText(TaskType::FollowSuspect), "") << "no entry";
    EXPECT_EQ(tasks.GetTaskText(TaskType::None), "");
}

TEST_F(TaskTexts, TheScenarioGivesTheTextOfAStepByItsPlaceWhicheverStepIsCurrent) {
    auto* scenario = GetWorld().CreateObject("Scenario").Add<ScenarioController>();
    // The two steps differ in type, so an answer for the second cannot be borrowed from the first.
    // The scenario is never initialized, so the lookup has to work from the list alone.
    for (TaskType type : {TaskType::ReachPort, TaskType::None}) {
        auto* step = GetWorld().CreateObject("Step").Add<ScriptedStep>();
        step->taskType = type;
        ScenarioController::ScenarioInfo info;
        info.scenarioHandler = step;
        scenario->scenarioInfos.push_back(info);
    }
    EXPECT_EQ(scenario->GetTaskText(0), "To the port");
    EXPECT_EQ(scenario->GetTaskText(1), "");
    // Two steps make 0 and 1 the valid places; 2 and -1 lie just outside and must give an empty
    // text.
    EXPECT_EQ(scenario->GetTaskText(2), "") << "past the last step";
    EXPECT_EQ(scenario->GetTaskText(-1), "");
}

}  // namespace
