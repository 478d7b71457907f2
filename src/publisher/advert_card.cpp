/*
 * Mirrors the local SDK's open card on screen by polling it each frame. The card's state lives in
 * LocalSdk; this component only reads it, and Close only asks the SDK to end it. The next OnFrame
 * then finds no card and destroys the host object. Because nothing is cached, a card that replaces
 * another appears in the same view.
 */
#include "publisher/advert_card.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "publisher/local_sdk.h"
#include "publisher/text_keys.h"

namespace Publisher {
namespace {

LocalSdk* Shown() {
    // Null when the current SDK is of another kind; the callers treat that like having no card.
    return dynamic_cast<LocalSdk*>(&Sdk::Current());
}

std::string_view TitleKey(LocalSdk::CardKind kind) {
    switch (kind) {
        case LocalSdk::CardKind::Rewarded: return TextKeys::AdvertRewardedTitle;
        case LocalSdk::CardKind::Interstitial: return TextKeys::AdvertTitle;
        case LocalSdk::CardKind::RateApp: return TextKeys::RateAppTitle;
        case LocalSdk::CardKind::Consent: return TextKeys::ConsentTitle;
        case LocalSdk::CardKind::Support: return TextKeys::SupportTitle;
    }
    return TextKeys::AdvertTitle;
}

}  // namespace

void AdvertCard::Describe(Fields<AdvertCard>& fields) {
    fields.Inherit<Component>();
    fields.Optional("title", &AdvertCard::title);
    fields.Optional("countdown", &AdvertCard::countdown);
    fields.Optional("closeButton", &AdvertCard::closeButton);
    fields.Method("Close", &AdvertCard::Close);
}

void AdvertCard::Close() {
    if (LocalSdk* sdk = Shown()) sdk->CloseCard();
}

void AdvertCard::OnFrame() {
    LocalSdk* sdk = Shown();
    if (!sdk || !sdk->OpenCard()) {
        GetWorld().Destroy(&Host());
        // The code below dereferences the open card, so it must not be reached once the card has
        // gone.
        return;
    }
    const LocalSdk::Card& card = *sdk->OpenCard();
    if (Text* text = title.Get()) text->SetText(sdk->Localize(TitleKey(card.kind), {}));
    if (Text* text = countdown.Get()) {
        // Rounds up so that the wait text lasts until the time is truly gone: 2.1 shows 3, 0.2
        // shows 1, and only 0 shows the ready text, which is also when CloseCard counts the card
        // as watched.
        const int seconds = static_cast<int>(std::ceil(card.secondsLeft));
        const std::optional<std::string> values[] = {std::to_string(seconds)};
        text->SetText(seconds > 0 ? sdk->Localize(TextKeys::AdvertWait, values)
                                  : sdk->Localize(TextKeys::AdvertReady, {}));
    }
}

}  // namespace Publisher
