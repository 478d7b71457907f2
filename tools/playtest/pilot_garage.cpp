// What the pilot knows of the cockpit's garage: at the start of a level, while it has not yet put on a decoration
// bought at each kind of price (money, an advert, a level reached), it waits for the HUD's settings button and a
// moment more for the cockpit button, and taps it. On the screen it browses as a player does, page by page and tab by
// tab, looking at each cell's price tag: it buys what its money covers, what an advert opens and what a level it has
// reached opens, puts on what it owns of those kinds, and leaves by the way out once it has seen every tab. A level's
// price opens the decoration at the tap but leaves the cell as it was until the screen is opened again, so that kind
// takes two visits.
#include <fmt/core.h>

#include "economy/wallet/currency_data.h"
#include "engine/ui/button.h"
#include "engine/ui/paged_scroll_view.h"
#include "engine/ui/text.h"
#include "game_session.h"
#include "levels/lifecycle/level.h"
#include "pilot.h"
#include "presentation/customisation/dashboard_customization_screen.h"
#include "presentation/screens/game_screen.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/widgets/animated_button.h"

namespace {

using ScreenSystem::AnimatedButton;
using ScreenSystem::ShopCellState;
using namespace ScreenSystem::DashboardCustomizationScreen;

/// How long the pilot looks at the garage before its first touch, and between two touches, s.
constexpr double LookingSeconds = 1.0;
constexpr double BetweenTouches = 0.6;
/// How long it waits for the cockpit button once the settings button is up, how long at most for the settings
/// button, and how long it keeps off the dashboard after its tap, s.
constexpr double WaitForButton = 0.6;
constexpr double WaitForSettings = 3.0;
constexpr double AfterTheTap = 1.5;
/// Visits after which it stops asking, whatever is left.
constexpr int MostVisits = 12;

bool Answers(const AnimatedButton* button) {
    return button && button->IsShown() && button->button && button->button->Host().IsActive() &&
           button->button->IsInteractable();
}

/// The kind of price a cell's tag shows: its money, advert or level layout is the one switched on.
std::string TagOf(const DashboardDecorationCell& cell) {
    for (const char* tag : {"MoneyLayout", "AdvertLayout", "LevelLayout"}) {
        const SceneObject* layout = cell.Host().FindChild(tag);
        if (layout && layout->IsActive()) return tag;
    }
    return "";
}

/// "a / b" of a level tag, read off the cell: the level is reached when a is at least b.
bool ShowsLevelReached(const DashboardDecorationCell& cell) {
    for (const Text* text : cell.Host().FindAllInChildren<Text>()) {
        int current = 0, target = 0;
        if (std::sscanf(text->text.c_str(), "%d / %d", &current, &target) == 2) return current >= target;
    }
    return false;
}

/// The money a tag asks, as it reads; K amounts count as thousands.
int PriceOf(const DashboardDecorationCell& cell) {
    const SceneObject* tag = cell.Host().FindChild("MoneyLayout");
    for (const Text* text : tag ? tag->FindAllInChildren<Text>() : std::vector<Text*>{}) {
        float amount = 0;
        char unit = 0;
        const int read = std::sscanf(text->text.c_str(), "%f%c", &amount, &unit);
        if (read >= 1) return static_cast<int>(amount * (read == 2 && unit == 'K' ? 1000 : 1));
    }
    return 0;
}

}  // namespace

bool Pilot::GarageDone() const {
    return _cockpitEquipped.size() == 3;
}

std::string Pilot::GarageReport() const {
    std::string report = fmt::format("{} visits, put on:", _cockpitVisits);
    for (const std::string& tag : _cockpitEquipped) report += " " + tag;
    return report;
}

bool Pilot::OpenCockpitGarage(Core::LevelSystem::Level& level) {
    // Hands off the dashboard from the tap until the fade has covered the level: a touch would take the button away.
    const double now = _session.GetWorld().Time().unscaledTime;
    if (_cockpitAskedFor == level.Id() && _cockpitVisited && now - _cockpitTouchAt < AfterTheTap) return true;
    if (!_visitCockpit || GarageDone() || _cockpitVisits >= MostVisits || _cockpitAskedFor == level.Id()) return false;
    auto* screens = ScreenSystem::ScreenManager::InstanceIfExist();
    ScreenSystem::GameScreen* hud = nullptr;
    for (ScreenSystem::Screen* screen : screens ? screens->ActiveScreens() : std::vector<ScreenSystem::Screen*>{}) {
        if (auto* found = dynamic_cast<ScreenSystem::GameScreen*>(screen)) hud = found;
    }
    if (!hud || !hud->ShouldCheckInteraction()) return false;
    // The garage buttons come with the settings button, once the level's first step has begun.
    if (_cockpitLevelSeenAt < 0 && !Answers(hud->settingsButton.Get())) {
        if (_cockpitWaitFrom < 0) _cockpitWaitFrom = now;
        if (now - _cockpitWaitFrom < WaitForSettings) return true;
    }
    _cockpitWaitFrom = -1;
    if (_cockpitLevelSeenAt < 0) _cockpitLevelSeenAt = now;
    if (Answers(hud->dashboardCustomizationButton.Get())) {
        _cockpitAskedFor = level.Id();
        _cockpitLevelSeenAt = -1;
        _cockpitVisited = true;
        ++_cockpitVisits;
        _cockpitTabsSeen.clear();
        _cockpitTouchAt = now;
        _session.Shot(fmt::format("level{:02}_hud_garage", level.Id()));
        TapButton(*hud->dashboardCustomizationButton->button);
        return true;
    }
    if (now - _cockpitLevelSeenAt < WaitForButton) return true;
    // Not offered at this level: drive on.
    _cockpitVisited = false;
    _cockpitAskedFor = level.Id();
    _cockpitLevelSeenAt = -1;
    return false;
}

bool Pilot::PlayCockpitGarage() {
    auto* screens = ScreenSystem::ScreenManager::InstanceIfExist();
    DashboardCustomizationScreen* garage = nullptr;
    for (ScreenSystem::Screen* screen : screens ? screens->ActiveScreens() : std::vector<ScreenSystem::Screen*>{}) {
        if (auto* found = dynamic_cast<DashboardCustomizationScreen*>(screen)) garage = found;
    }
    if (!garage) return false;
    LetGo();
    const double now = _session.GetWorld().Time().unscaledTime;
    if (_tapFrames > 0 || now - _cockpitTouchAt < (_cockpitTouches == 0 ? LookingSeconds : BetweenTouches)) return true;
    const auto tap = [&](const Button& button) {
        const int level = _level ? _level->Id() : 0;
        _session.Shot(fmt::format("level{:02}_cockpit_{}", level, ++_cockpitTouches));
        _cockpitTouchAt = now;
        TapButton(button);
    };
    // Not here to shop (the monkey opened it): straight out.
    if (!_visitCockpit) {
        if (Answers(garage->exitButton.Get())) tap(*garage->exitButton->button);
        return true;
    }
    DashboardDecorationCategoryButton* tab = garage->SelectedButton();
    DashboardDecorationGroup* group = garage->categoryTab.Get();
    DashboardDecorationCategoryView* view = group && tab ? group->ViewOf(tab->category) : nullptr;
    if (!view || !view->IsShown()) return true;
    if (std::find(_cockpitTabsSeen.begin(), _cockpitTabsSeen.end(), int(tab->category)) == _cockpitTabsSeen.end()) {
        _cockpitTabsSeen.push_back(int(tab->category));
    }
    const PagedScrollView* pages = view->scrollView.Get();
    if (!pages || pages->IsMoving()) return true;
    const int page = pages->CurrentPage();
    const auto wanted = [this](const std::string& tag) {
        return std::find(_cockpitEquipped.begin(), _cockpitEquipped.end(), tag) == _cockpitEquipped.end();
    };
    const int money = CurrencySystem::CurrencyData::Instance().Get(CurrencySystem::CurrencyType::Default);
    // A cell of a kind still wanted that the pilot can put on or buy, on the page in view.
    DashboardDecorationCell* chosen = nullptr;
    if (page >= 0 && page < static_cast<int>(view->Pages().size())) {
        for (const Ref<DashboardDecorationCell>& cell : view->Pages()[size_t(page)]->Cells()) {
            if (!cell || !cell->IsShown()) continue;
            const std::string tag = TagOf(*cell);
            if (tag.empty() || !wanted(tag)) continue;
            if (cell->CurrentState() == ShopCellState::Equipped) {
                // Only what the pilot put on itself counts, not what a capsule gave.
                if (std::find(_cockpitActed.begin(), _cockpitActed.end(), cell) == _cockpitActed.end()) continue;
                _cockpitEquipped.push_back(tag);
                return true;
            }
            const bool buyable = cell->CurrentState() == ShopCellState::Purchasable &&
                                 (tag == "AdvertLayout" || (tag == "MoneyLayout" && PriceOf(*cell) <= money) ||
                                  (tag == "LevelLayout" && ShowsLevelReached(*cell)));
            const bool ownedOnly = cell->CurrentState() == ShopCellState::Opened;
            // A level's price once tapped opens the decoration for the next visit: not again in this one.
            if (buyable && tag == "LevelLayout" && _cockpitLevelBought.Get() == cell.Get()) continue;
            if (buyable || ownedOnly) {
                chosen = cell.Get();
                break;
            }
        }
    }
    if (chosen) {
        if (view->SelectedCell() != chosen) {
            tap(*chosen->button);
            return true;
        }
        AnimatedButton* action = view->buttonController ? view->buttonController->CurrentButton() : nullptr;
        if (Answers(action)) {
            if (chosen->CurrentState() == ShopCellState::Purchasable && TagOf(*chosen) == "LevelLayout") {
                _cockpitLevelBought = chosen;
            }
            _cockpitActed.emplace_back(chosen);
            tap(*action->button);
        }
        return true;
    }
    if (Answers(view->nextButton.Get())) {
        tap(*view->nextButton->button);
        return true;
    }
    for (const Ref<DashboardDecorationCategoryButton>& other : garage->categoryButtons) {
        if (!other || !Answers(other.Get())) continue;
        if (std::find(_cockpitTabsSeen.begin(), _cockpitTabsSeen.end(), int(other->category)) !=
            _cockpitTabsSeen.end()) {
            continue;
        }
        tap(*other->button);
        return true;
    }
    if (Answers(garage->exitButton.Get())) {
        _cockpitTouches = 0;
        tap(*garage->exitButton->button);
    }
    return true;
}
