// The HUD's heart row: its layout, the hearts' whole, half and lost states under hits, and its staggered show.
#include <string>

#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"
#include "presentation/screens/damage_handler_view.h"
#include "presentation/screens/player_health.h"
#include "support/game_test.h"
#include "support/log_recorder.h"

namespace {

using ScreenSystem::DamageHandlerView;
using ScreenSystem::PlayerHealth;

// Each test builds its own rows through Row() and reads them back as a short string through
// Look(), so an expected state can be written as one word such as "LHW".
class HealthRow : public GameTest {
protected:
    void SetUp() override {
        // The width of 60.7 has a fraction on purpose: it lets the layout test tell a truncated
        // cell of 60 from a rounded one of 61.
        GameTest::SetUp();
        WriteContent("ui/heart", R"(return object { name = "Heart", components = {
            UiRect { size = {60.7, 64} }, PlayerHealth { resetAnimationOnAwake = true } } })");
    }

    DamageHandlerView& Row() {
        SceneObject& object = GetWorld().CreateObject("Hearts");
        // The object stays inactive while its fields are filled in, so the row first becomes
        // active with its template, root and delay already set.
        object.SetActive(false);
        auto* rect = object.Add<UiRect>();
        auto* row = object.Add<DamageHandlerView>();
        row->healthTemplate = GetWorld().Assets().Load<Template>("ui/heart");
        row->healthRoot = rect;
        row->delayBetweenShowHealth = 0.2f;
        object.SetActive(true);
        return *row;
    }

    /// W whole, H half, L lost, left to right.
    static std::string Look(const DamageHandlerView& row) {
        std::string look;
        // A lost heart is recognised before the half flag is read, so it gives L whatever that
        // flag still says.
        for (const Ref<PlayerHealth>& heart : row.Hearts())
            look += !heart->Available() ? 'L' : heart->IsHalfHealth() ? 'H' : 'W';
        return look;
    }
};

TEST_F(HealthRow, HeartsStandInOneRowCentredOnTheRoot) {
    DamageHandlerView& row = Row();
    row.Initialize(4);
    // Four cells of 60 plus a fixed 50 make 290; with the untruncated 60.7 it would be 292.8.
    EXPECT_FLOAT_EQ(row.healthRoot->size.x, 4 * 60 + 50) << "the cell width is truncated";
    std::vector<float> xs;
    for (const Ref<PlayerHealth>& heart : row.Hearts()) xs.push_back(heart->Host().Find<UiRect>()->position.x);
    // Neighbours stand one truncated cell apart: -103 + 60 = -43, then 17 and 77.
    EXPECT_EQ(xs, (std::vector<float>{-103, -43, 17, 77}));

    // With no hearts only the fixed 50 of the width remains, and a hit has to pass without a heart
    // to take it.
    DamageHandlerView& empty = Row();
    empty.Initialize(0);
    EXPECT_FLOAT_EQ(empty.healthRoot->size.x, 50);
    empty.ApplyDamage(1);
    EXPECT_TRUE(empty.Hearts().empty());
}

TEST_F(HealthRow, AHugeMaximumBuildsABoundedRow) {
    LogRecorder log;
    DamageHandlerView& row = Row();
    // The number itself fits in an int, but multiplied by a cell of 60 it would not, so the count
    // has to be bounded before the layout is worked out.
    row.Initialize(2'000'000'000);
    EXPECT_EQ(static_cast<int>(row.Hearts().size()), DamageHandlerView::MaxHearts);
    EXPECT_TRUE(log.Has(Log::Level::Warning, "hearts asked for"));
}

TEST_F(HealthRow, AHitAboveOneHalfCostsAWholeHeartTakingAHalfOneFirst) {
    struct Case {
        const char* name;
        std::vector<float> hits;
        const char* look;
    };
    // The worked sequence goes WWW, HWW, LHW, LLH: a whole hit uses up the half heart and carries
    // its other half over to the next one. Where no next heart exists, as in LLH hit by 1, the
    // remainder is dropped.
    for (const Case& c : std::initializer_list<Case>{
             {"the worked sequence", {0.5f, 1, 1}, "LLH"},
             {"and its last half", {0.5f, 1, 1, 0.5f}, "LLL"},
             {"a half hit", {0.5f}, "HWW"},
             {"0.7 counts whole", {0.7f}, "LWW"},
             {"a whole hit on a half heart halves the next", {0.5f, 1}, "LHW"},
             {"a whole hit on the only half heart left", {1, 1, 0.5f, 1}, "LLL"},
             {"nothing left to lose", {1, 1, 1, 1, 0.5f}, "LLL"},
         }) {
        SCOPED_TRACE(c.name);
        // A fresh row for each case keeps the damage of one from reaching the next.
        DamageHandlerView& row = Row();
        row.Initialize(3);
        for (float hit : c.hits) row.ApplyDamage(hit);
        EXPECT_EQ(Look(row), c.look);
    }
}

TEST_F(HealthRow, HeartsPopInOneAfterAnotherAsTheRowShows) {
    DamageHandlerView& row = Row();
    row.Initialize(3);
    // Initialize builds the hearts hidden; only Show below starts their entrance.
    for (const Ref<PlayerHealth>& heart : row.Hearts()) ASSERT_FALSE(heart->IsShown());
    row.Show(false);
    // -1 stands for "not shown yet", so just the first frame that finds a heart shown is noted,
    // and a heart that never appears fails the comparison at the end.
    std::vector<double> shownAt(3, -1);
    const double start = GetWorld().Time().time;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        for (size_t i = 0; i < 3; ++i) {
            if (shownAt[i] < 0 && row.Hearts()[i]->IsShown()) shownAt[i] = GetWorld().Time().time - start;
        }
    }
    const double frame = 1.0 / 60;
    // The hearts are due at 0.1, 0.3 and 0.5 seconds: a lead of 0.1, then the row's delay of 0.2
    // for each further heart. The margin of one and a half frames allows for times seen only at
    // frame ends.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(shownAt[i], 0.1 + 0.2 * static_cast<double>(i), 1.5 * frame) << i;
}

}  // namespace
