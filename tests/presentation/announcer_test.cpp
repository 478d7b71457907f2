// Praise texts: overlapping announcements each on a pooled object of their own, with a text of the list, back in the
// pool once they have floated away.
#include <gmock/gmock.h>

#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "foundation/kit/pool/template_pool.h"
#include "presentation/announcer/announcer.h"
#include "presentation/announcer/announcer_controller.h"
#include "presentation/screen_fixture.h"

using namespace ScreenSystem;
using testing::AnyOf;
using testing::Eq;

namespace {

// The pool and the controller sit on the same object, which is also the parent under which
// announcers are looked for.
class AnnouncerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        CopyContent("screens/announcer");
        // The controller is given text keys, not words. These English texts turn PraiseGreat and
        // PraiseSuper into the capitals that the test compares with.
        CopyContent("texts/en");
        SceneObject& parent = GetWorld().CreateObject("Announcements");
        auto& pool = *parent.Add<ZunkPoolManager::TemplatePool>();
        pool.SetTemplate(GetWorld().Assets().Load<Template>("screens/announcer"));
        controller = parent.Add<AnnouncerController>();
        controller->pool = &pool;
        controller->announcerParent = &parent;
        controller->texts = {"PraiseGreat", "PraiseSuper"};
        Step();
    }
    // Collects the praise text of each announcer found under the parent. The tests use its size as
    // the number on show, so they rely on announcers that went back to the pool not being found
    // here.
    std::vector<Text*> Shown() {
        std::vector<Text*> texts;
        for (Announcer* announcer : controller->announcerParent->FindAllInChildren<Announcer>()) {
            texts.push_back(announcer->Host().FindChild("Praise")->Find<Text>());
        }
        return texts;
    }

    AnnouncerController* controller = nullptr;
};

// The second praise comes 0.3 s after the first, so at 0.5 s both are out and both have their
// text. Which of the two words each one picks is left open, and they may be the same.
TEST_F(AnnouncerTest, TwoStepsFinishingCloseTogetherShowTwoPraisesAtOnce) {
    controller->ShowAnnouncer();
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->text, "") << "the text comes a moment after the object";
    StepSeconds(0.3);
    controller->ShowAnnouncer();
    StepSeconds(0.2);
    const std::vector<Text*> texts = Shown();
    ASSERT_EQ(texts.size(), 2u);
    for (Text* text : texts) EXPECT_THAT(text->text, AnyOf(Eq("GREAT!"), Eq("SUPER!")));

    // Each goes back to the pool once it has floated away.
    StepSeconds(1.0);
    // At 1.5 s the first is 1.5 s old and gone while the second, 1.2 s old, is still up. Half a
    // second later the second is 1.7 s old and gone as well.
    EXPECT_EQ(Shown().size(), 1u);
    StepSeconds(0.5);
    EXPECT_TRUE(Shown().empty());
    controller->ShowAnnouncer();
    StepSeconds(0.2);
    EXPECT_EQ(Shown().size(), 1u) << "a pooled object is used again";
}

}  // namespace
