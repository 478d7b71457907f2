// What the game uses of the publisher's SDK: initialisation, remote configuration, analytics, adverts and texts.
//
// The SDK lies outside the game, so the game speaks to this interface only; `LocalSdk` implements it on this machine
// without a network, and a real SDK could replace it without touching the game. One SDK serves a world: `Sdk::Of`
// finds it, `Sdk::Install` puts another in its place. Callbacks arrive on the main thread, in a later frame than the
// call that asked for them.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/content/value.h"
#include "engine/reactive/callback.h"

class World;

namespace Publisher {

struct SdkConfiguration {
    std::string applicationKey;
};

/// How an item was had, as analytics counts it.
enum class ItemSource { Free = 1, Ads = 2, SoftCurrency = 3, HardCurrency = 4 };

enum class AdvertKind { Interstitial, Rewarded, Banner };

class Sdk {
public:
    virtual ~Sdk() = default;

    /// The SDK of the current world, a `LocalSdk` unless another was installed.
    static Sdk& Current();
    static void Install(World& world, std::unique_ptr<Sdk> sdk);

    /// Runs once a frame, with the unscaled seconds since the last.
    virtual void Update(float seconds) = 0;

    // ---- start-up
    virtual void Init(const SdkConfiguration& configuration) = 0;
    virtual bool IsInitialized() const = 0;
    /// From 0 to 1.
    virtual float InitializationProgress() const = 0;
    /// The `game_settings` object of the remote configuration; an empty record before initialisation.
    virtual const Value& GameSettings() const = 0;

    // ---- analytics
    using Parameter = std::variant<int, std::string>;
    virtual void TrackLevelStarted(std::string_view tag, int level) = 0;
    virtual void TrackLevelCompleted(std::string_view tag, int level, int score) = 0;
    virtual void TrackLevelFailed(std::string_view tag, int level, int score) = 0;
    virtual void TrackCustom(std::string_view name, const Parameter& parameter) = 0;
    virtual void TrackScreen(std::string_view screen) = 0;
    virtual void TrackItem(std::string_view id, int ownedCount, ItemSource source) = 0;
    virtual void TrackSoftIncome(int amount, int total, std::string_view place) = 0;
    virtual void TrackSoftOutcome(int amount, int total, std::string_view place) = 0;
    virtual void TrackAdvertOffer(AdvertKind kind, std::string_view placement, std::string_view extra) = 0;
    virtual void TrackApplicationLoaded() = 0;

    // ---- adverts and cards
    virtual bool IsRewardedAvailable(std::string_view placement) const = 0;
    /// `closed` hears once whether the advert was watched to its end.
    virtual void ShowRewarded(std::string_view placement, Delegate<bool> closed) = 0;
    virtual void ShowInterstitial(std::string_view placement, Callback closed, float countdown) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// True when the card was shown.
    virtual bool ShowRateAppPopup() = 0;
    virtual void ShowConsent() = 0;
    virtual void OpenSupportPage(std::string_view text) = 0;

    // ---- privacy and the device
    /// Whether data-consent rules apply to this player; none while the SDK has no answer.
    virtual std::optional<bool> ConsentRulesApply() const = 0;
    /// Withdraws the player's consent, and asks again.
    virtual void RevokeConsent() = 0;
    virtual bool IsInternetReachable() const = 0;

    // ---- texts
    /// The text of a key in the current language, with "{0}" to "{4}" replaced by the values given; the key itself
    /// when no table has it.
    virtual std::string Localize(std::string_view key, std::span<const std::optional<std::string>> values) const = 0;
    /// A language code such as "en".
    virtual std::string CurrentLanguage() const = 0;
    virtual void SetLanguage(std::string_view language) = 0;
};

}  // namespace Publisher
