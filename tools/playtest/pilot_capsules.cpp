// What the pilot knows of the capsule machine's page: it taps a capsule to choose it when the page asks, claims
// every capsule whose button reads free, claims the chosen capsule's reward, and then either watches an offered
// advert or declines it; it leaves by the page's way out once nothing free is left. It reads only what a player
// sees: which buttons are up and answer, and whether a button shows the free or the advert look.
#include <fmt/core.h>

#include "engine/ui/button.h"
#include "game_session.h"
#include "levels/lifecycle/level.h"
#include "pilot.h"
#include "presentation/capsules/gachapon_screen.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/widgets/animated_button.h"

namespace {

/// How long the pilot looks at the page before its first touch, s.
constexpr double LookingSeconds = 1.0;

/// Up and answering: fully shown and enabled, in an active object.
bool Answers(const Button* button) {
    return button && button->Host().IsActive() && button->IsInteractable();
}

bool Answers(const Ref<ScreenSystem::AnimatedButton>& button) {
    return button && button->IsShown() && Answers(button->button.Get());
}

/// A capsule's claim button shows its advert look.
bool ShowsAdvert(const Button& button) {
    const SceneObject* look = button.Host().FindChild("Video");
    return look && look->IsActive();
}

}  // namespace

bool Pilot::WatchAdvert() {
    if (!_advertChoices) return false;
    return std::uniform_int_distribution<int>(0, 1)(*_advertChoices) == 1;
}

bool Pilot::PlayCapsules() {
    auto* screens = ScreenSystem::ScreenManager::InstanceIfExist();
    if (!screens) return false;
    ScreenSystem::GachaponScreen* page = nullptr;
    for (ScreenSystem::Screen* screen : screens->ActiveScreens()) {
        if (auto* found = dynamic_cast<ScreenSystem::GachaponScreen*>(screen)) page = found;
    }
    if (!page) {
        _advertDecisions.clear();
        _capsuleChosen = false;
        _capsuleTouches = 0;
        return false;
    }
    LetGo();
    if (_tapFrames > 0) return true;
    const double now = _session.GetWorld().Time().unscaledTime;
    auto seen = std::find_if(_seenScreens.begin(), _seenScreens.end(),
                             [&](const SeenScreen& each) { return each.screen.Get() == page; });
    if (seen == _seenScreens.end()) {
        _seenScreens.push_back({page, now, false});
        return true;
    }
    if (now - seen->since < LookingSeconds) return true;
    if (!seen->pictured) {
        seen->pictured = true;
        const int level = _level ? _level->Id() : 0;
        _session.Shot(fmt::format("level{:02}_capsules", level));
    }
    // A picture of what the pilot sees before each of its touches on the page.
    const auto tap = [this](const Button& button) {
        const int level = _level ? _level->Id() : 0;
        _session.Shot(fmt::format("level{:02}_capsules_{}", level, ++_capsuleTouches));
        TapButton(button);
    };
    // Decides once about each advert it is offered.
    const auto decide = [this](Button& button) {
        auto decided = std::find_if(_advertDecisions.begin(), _advertDecisions.end(),
                                    [&](const auto& each) { return each.first.Get() == &button; });
        if (decided != _advertDecisions.end()) return decided->second;
        const bool watch = WatchAdvert();
        _advertDecisions.emplace_back(&button, watch);
        return watch;
    };
    if (Answers(page->claimButton)) {
        tap(*page->claimButton->button);
        return true;
    }
    // The machine's own buttons: the capsules' claims under them, and the touch areas that choose one.
    std::vector<Button*> videos;
    for (Button* button : page->Host().FindAllInChildren<Button>()) {
        if (!Answers(button) || button->Host().Name() != "ClaimButton") continue;
        if (!ShowsAdvert(*button)) {
            tap(*button);
            return true;
        }
        videos.push_back(button);
    }
    // While the page asks to choose, a capsule is chosen once; in the modes that offer claim buttons the capsules
    // themselves do nothing.
    const Bralkit::UiSystem::View* prompt = page->selectAnimation.Get();
    if (!_capsuleChosen && prompt && prompt->IsShown()) {
        for (Button* button : page->Host().FindAllInChildren<Button>()) {
            if (!Answers(button) || button->Host().Name() != "Touch") continue;
            _capsuleChosen = true;
            tap(*button);
            return true;
        }
    }
    for (Button* video : videos) {
        if (!decide(*video)) continue;
        tap(*video);
        return true;
    }
    if (Answers(page->rewardClaimButton) && decide(*page->rewardClaimButton->button)) {
        tap(*page->rewardClaimButton->button);
        return true;
    }
    if (Answers(page->discardButton)) tap(*page->discardButton->button);
    return true;
}
