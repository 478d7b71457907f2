/*
 * Holds the interface's shared references and passes calls on to those still alive. Lookups by
 * currency and the two bulk calls walk the same counter list, and the loading screen is filled at
 * start and let go when it is hidden.
 */
#include "presentation/screens/ui_manager.h"

#include "engine/content/fields.h"
#include "engine/render/components/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/shell/loading_screen.h"
#include "presentation/widgets/base_currency_counter.h"

namespace ScreenSystem {

void UiManager::Describe(Fields<UiManager>& fields) {
    fields.Inherit<Component>();
    fields.Optional("uiCamera", &UiManager::uiCamera);
    fields.Optional("canvas", &UiManager::canvas);
    fields.Optional("currencyCounters", &UiManager::currencyCounters);
    fields.Optional("loadingScreen", &UiManager::loadingScreen);
}

void UiManager::OnStart() {
    if (LoadingSystem::LoadingScreen* screen = loadingScreen.Get()) screen->SetProgress(1);
}

bool UiManager::TryGetCurrencyCounter(CurrencySystem::CurrencyType type, BaseCurrencyCounter*& counter) const {
    for (const Ref<BaseCurrencyCounter>& each : currencyCounters) {
        // The output doubles as the loop's cursor, so it is overwritten even when the search
        // fails; hence the reset to null below.
        counter = each.Get();
        if (counter && counter->Type() == type) return true;
    }
    counter = nullptr;
    return false;
}

void UiManager::ShowCurrencyCounters(bool immediately) {
    for (const Ref<BaseCurrencyCounter>& counter : currencyCounters) {
        if (BaseCurrencyCounter* live = counter.Get()) live->Show(immediately);
    }
}

void UiManager::HideCurrencyCounters(bool immediately) {
    for (const Ref<BaseCurrencyCounter>& counter : currencyCounters) {
        if (BaseCurrencyCounter* live = counter.Get()) live->Hide(immediately);
    }
}

void UiManager::HideLoadingScreen() {
    if (LoadingSystem::LoadingScreen* screen = loadingScreen.Get()) screen->Hide();
    // Clearing the reference is what makes a second call do nothing.
    loadingScreen = nullptr;
}

}  // namespace ScreenSystem
