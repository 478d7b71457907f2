// The page after a completed level. Its big stars show how many the level earned; otherwise it is a shell: its
// content, the level-end presentation of the unlock track, runs the stars, the money and the next and restart
// buttons.
#pragma once

#include <vector>

#include "presentation/screens/screen.h"

namespace ScreenSystem {

/// What the win screen starts when it opens.
class WinScreenContent : public Component {
public:
    static void Describe(Fields<WinScreenContent>& fields);

    virtual void Initialize() = 0;
};

class WinMissionScreen final : public Screen {
public:
    static void Describe(Fields<WinMissionScreen>& fields);

    /// One of the big stars: the look it has when earned and the one it has when missed.
    struct LevelStar {
        static void Describe(Fields<LevelStar>& fields);
        Ref<SceneObject> earned;
        Ref<SceneObject> missed;
    };

    ScreenType Type() const override { return _type; }
    /// Called by the level right after it showed the screen, with the stars it earned: the first that many big
    /// stars show earned, the rest missed; then the content is activated and started.
    void Initialize(int stars);

    Ref<WinScreenContent> unlockVehicleWinScreen;
    /// In the order they are earned.
    std::vector<LevelStar> levelStars;

private:
    ScreenType _type = ScreenType::WinMission;
};

}  // namespace ScreenSystem
