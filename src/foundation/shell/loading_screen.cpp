/*
 * Drives the bar through the image's fill amount, which is also the only place where progress is
 * stored. Without an image, progress therefore reads 0 and setting it does nothing.
 */
#include "foundation/shell/loading_screen.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "publisher/sdk.h"

namespace LoadingSystem {

void LoadingScreen::Describe(Fields<LoadingScreen>& fields) {
    fields.Inherit<Component>();
    fields.Optional("progressImage", &LoadingScreen::progressImage);
    fields.Optional("pattern", &LoadingScreen::pattern);
    fields.Optional("supportButton", &LoadingScreen::supportButton);
}

void LoadingScreen::OnCreate() {
    // Empties the bar directly, since SetProgress would keep whatever fill the image was saved
    // with.
    SetProgressDirectly(0);
}

void LoadingScreen::OnEnable() {
    if (Button* button = supportButton.Get()) {
        // Held only while enabled, so that enabling again does not add a second listener.
        _supportClicks = button->onClick.listeners.Add(this, [] { Publisher::Sdk::Current().OpenSupportPage(""); });
    }
}

void LoadingScreen::OnDisable() {
    _supportClicks.Cancel();
}

void LoadingScreen::SetProgress(float progress) {
    SetProgressDirectly(std::max(Progress(), progress));
}

float LoadingScreen::Progress() const {
    const UiImage* image = progressImage.Get();
    return image ? image->fillAmount : 0;
}

void LoadingScreen::SetProgressDirectly(float progress) {
    if (UiImage* image = progressImage.Get()) image->fillAmount = Clamp01(progress);
}

void LoadingScreen::Hide() {
    // Destroys the whole host object, so the screen cannot be shown again afterwards.
    GetWorld().Destroy(&Host());
}

void LoadingScreen::AnimatePattern() {
    UiImage* image = pattern.Get();
    MaterialAsset* material = image ? image->material.Get() : nullptr;
    if (!material) return;
    // Written to the shared material, so other users of that asset move along with it.
    material->Shared()->Properties().SetFloat("_GlobalTime", static_cast<float>(GetWorld().Time().time / 20));
}

}  // namespace LoadingSystem
