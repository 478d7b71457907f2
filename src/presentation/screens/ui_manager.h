// The main scene's interface root: the UI camera and canvas that other parts convert points and sizes with, the
// currency counters that sit on that canvas for the whole run, and the loading screen carried over from the boot,
// which stays up, full, until the first level has been built.
#pragma once

#include <vector>

#include "economy/wallet/currency_type.h"
#include "foundation/kit/scene_singleton.h"

class Camera;
class Canvas;

namespace LoadingSystem {
class LoadingScreen;
}

namespace ScreenSystem {

class BaseCurrencyCounter;

class UiManager final : public SceneSingleton<UiManager> {
public:
    static void Describe(Fields<UiManager>& fields);

    Camera* UiCamera() const { return uiCamera.Get(); }
    Canvas* GetCanvas() const { return canvas.Get(); }

    /// The first counter of the currency, in list order.
    bool TryGetCurrencyCounter(CurrencySystem::CurrencyType type, BaseCurrencyCounter*& counter) const;
    /// The first counter of class T or a subclass of it.
    template <class T>
    bool TryGetCurrencyCounter(T*& counter) const {
        for (const Ref<BaseCurrencyCounter>& each : currencyCounters) {
            if ((counter = dynamic_cast<T*>(each.Get()))) return true;
        }
        counter = nullptr;
        return false;
    }
    void ShowCurrencyCounters(bool immediately);
    void HideCurrencyCounters(bool immediately);
    /// The first call removes the loading screen; later ones do nothing.
    void HideLoadingScreen();

    Ref<Camera> uiCamera;
    Ref<Canvas> canvas;
    std::vector<Ref<BaseCurrencyCounter>> currencyCounters;
    Ref<LoadingSystem::LoadingScreen> loadingScreen;

protected:
    void OnStart() override;
};

}  // namespace ScreenSystem
