// A crowd of thirty of the game's own characters, half walking to and fro and half at the idle kinds, stepped for
// ten seconds: every limb's pose stays finite and every character keeps a foot on the ground, or, on a chair, its
// hips on the seat. It plays the shipped clips on the shipped figures, so that a clip that sinks a foot or lifts both
// shows here.
#include <gmock/gmock.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/render/assets/model.h"
#include "engine/render/components/mesh_renderer.h"
#include "levels/characters/character.h"
#include "levels/characters/character_manager.h"
#include "support/game_test.h"

namespace {

using namespace CharacterSystem;

class Crowd : public GameTest {
protected:
    void SetUp() override {
        UseShippedContent();
        GameTest::SetUp();
    }
};

/// The height of a seat in the world, m, which the clips sit every build on.
constexpr float SeatHeight = 0.525f;

/// How far the lowest shoe may be from the ground, m: less than a shoe's height, which a toe may dip by for a moment
/// while a stride blends into a stand.
constexpr float FootSlack = 0.07f;

/// The height of the lowest point of a shoe, in the world.
float LowestFoot(const SceneObject& character) {
    float lowest = INFINITY;
    for (const char* shin : {"ShinL", "ShinR"}) {
        const SceneObject* limb = character.FindChild(std::string("Figure/Hips/Leg") + shin[4] + "/" + shin);
        if (!limb) continue;
        const Model& model = *limb->Find<MeshRenderer>()->model;
        for (const Vec3& point : model.Mesh().positions) lowest = std::min(lowest, limb->TransformPoint(point).y);
    }
    return lowest;
}

bool Finite(const SceneObject& object) {
    const Vec3 p = object.LocalPosition();
    const Quat q = object.LocalRotation();
    if (!std::isfinite(p.x + p.y + p.z + q.w + q.x + q.y + q.z)) return false;
    for (const SceneObject* child : object.Children()) {
        if (!Finite(*child)) return false;
    }
    return true;
}

TEST_F(Crowd, ThirtyCharactersWalkingAndIdlingForTenSecondsStayFiniteWithAFootOnTheGround) {
    struct Walker {
        Character* character;
        SceneObject* ends[2];
        int next = 0;
    };
    std::vector<Walker> walkers;
    std::vector<Character*> everyone;
    walkers.reserve(15);
    for (int i = 0; i < 30; ++i) {
        Character* character = CharacterManager::Instance().SpawnCharacter(static_cast<CharacterType>(i % 24));
        ASSERT_TRUE(character);
        const Vec3 at((i % 6) * 3.0f, 0, (i / 6) * 4.0f);
        character->Host().SetPosition(at);
        everyone.push_back(character);
        if (i % 2 == 0) {
            Walker& walker = walkers.emplace_back(Walker{character, {}});
            for (int end = 0; end < 2; ++end) {
                walker.ends[end] = &GetWorld().CreateObject("End");
                walker.ends[end]->SetPosition(at + Vec3(end ? 2.0f : -2.0f, 0, end ? 1.5f : 0.0f));
            }
        } else {
            character->SetAnimation(static_cast<IdleAnimationType>(i / 2 % 11));
        }
    }
    // Each walker goes back and forth between its two ends.
    std::function<void(Walker&)> walkOn = [&](Walker& walker) {
        walker.character->MoveTo(*walker.ends[walker.next], [&walker, &walkOn] { walkOn(walker); });
        walker.next = 1 - walker.next;
    };
    for (Walker& walker : walkers) walkOn(walker);

    int walking = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        if (frame < 30) continue;  // the cross-fades out of the first pose
        for (Character* character : everyone) {
            const SceneObject& host = character->Host();
            ASSERT_TRUE(Finite(host)) << host.Name() << " at frame " << frame;
            const std::string_view state = character->animator->CurrentStateName();
            if (state == "SitOnChair" && !character->animator->IsInTransition()) {
                const float hips = host.FindChild("Figure/Hips")->Position().y;
                ASSERT_NEAR(hips, SeatHeight, 0.03f) << host.Name() << " at frame " << frame;
                continue;
            }
            const float foot = LowestFoot(host);
            ASSERT_LT(std::abs(foot), FootSlack) << host.Name() << " playing " << state << " at frame " << frame;
            walking += state == "Walking";
        }
    }
    EXPECT_GT(walking, 600 * 10) << "the walkers spent most of the time walking";
}

}  // namespace
