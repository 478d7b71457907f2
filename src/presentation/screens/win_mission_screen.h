// The page after a completed level. It is a shell: its content, the level-end presentation of the unlock track,
// runs the stars, the money and the next and restart buttons.
#pragma once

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

    ScreenType Type() const override { return _type; }
    /// Called by the level right after it showed the screen: activates the content and starts it.
    void Initialize();

    Ref<WinScreenContent> unlockVehicleWinScreen;

private:
    ScreenType _type = ScreenType::WinMission;
};

}  // namespace ScreenSystem
