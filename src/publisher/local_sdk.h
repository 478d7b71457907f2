// The publisher's SDK as it runs on this machine, with no network.
//
// - It initialises over a few frames, with progress, and always finishes.
// - Its remote configuration is the `game_settings` object of remote_config.json in the data folder when that file
//   is there and readable, and otherwise the record that ships in content/publisher/remote_config.lua; an
//   unreadable file is named in one warning.
// - Analytics go to analytics.jsonl in the data folder (see AnalyticsLog).
// - Adverts and the rate-app, consent and support pages are cards of our own: one is open at a time, with a
//   countdown. Whoever shows them (the interface, a test) calls `CloseCard`; the one who asked hears the answer
//   exactly once, in the next frame. A rewarded advert pays only when its countdown has run out before it closed.
// - Texts come from content/texts/ (see TextTables).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "publisher/analytics_log.h"
#include "publisher/local_sdk_settings.h"
#include "publisher/sdk.h"
#include "publisher/text_tables.h"

namespace Publisher {

class LocalSdk : public Sdk {
public:
    enum class CardKind { Interstitial, Rewarded, RateApp, Consent, Support };

    /// The card showing now.
    struct Card {
        CardKind kind;
        std::string placement;
        float secondsLeft = 0;
    };

    explicit LocalSdk(World& world);

    void Update(float seconds) override;

    void Init(const SdkConfiguration& configuration) override;
    bool IsInitialized() const override { return _initialized; }
    float InitializationProgress() const override;
    const Value& GameSettings() const override { return _initialized ? _gameSettings : _empty; }

    void TrackLevelStarted(std::string_view tag, int level) override;
    void TrackLevelCompleted(std::string_view tag, int level, int score) override;
    void TrackLevelFailed(std::string_view tag, int level, int score) override;
    void TrackCustom(std::string_view name, const Parameter& parameter) override;
    void TrackScreen(std::string_view screen) override;
    void TrackItem(std::string_view id, int ownedCount, ItemSource source) override;
    void TrackSoftIncome(int amount, int total, std::string_view place) override;
    void TrackSoftOutcome(int amount, int total, std::string_view place) override;
    void TrackAdvertOffer(AdvertKind kind, std::string_view placement, std::string_view extra) override;
    void TrackApplicationLoaded() override;

    bool IsRewardedAvailable(std::string_view placement) const override;
    void ShowRewarded(std::string_view placement, Delegate<bool> closed) override;
    void ShowInterstitial(std::string_view placement, Callback closed, float countdown) override;
    void ShowBanner() override { _bannerShown = true; }
    void HideBanner() override { _bannerShown = false; }
    bool ShowRateAppPopup() override;
    void ShowConsent() override;
    void OpenSupportPage(std::string_view text) override;

    std::optional<bool> ConsentRulesApply() const override { return _initialized ? _consentRulesApply : std::nullopt; }
    void RevokeConsent() override { ShowConsent(); }
    bool IsInternetReachable() const override { return _internetReachable; }

    std::string Localize(std::string_view key, std::span<const std::optional<std::string>> values) const override;
    std::string CurrentLanguage() const override { return _texts.Language(); }
    void SetLanguage(std::string_view language) override { _texts.SetLanguage(language); }

    // ---- for whoever shows the cards, and for tests
    const std::optional<Card>& OpenCard() const { return _card; }
    void CloseCard();
    bool IsBannerShown() const { return _bannerShown; }
    void SetRewardedAvailable(bool available) { _rewardedAvailable = available; }
    void SetConsentRulesApply(std::optional<bool> apply) { _consentRulesApply = apply; }
    void SetInternetReachable(bool reachable) { _internetReachable = reachable; }
    const SdkConfiguration& Configuration() const { return _configuration; }
    const TextTables& Texts() const { return _texts; }

private:
    void Open(CardKind kind, std::string_view placement, float seconds);
    /// Puts the card on screen, once, if the content has one.
    void ShowCard();
    void LoadRemoteConfiguration();

    World& _world;
    Ref<LocalSdkSettings> _settings;
    SdkConfiguration _configuration;
    AnalyticsLog _analytics;
    TextTables _texts;
    bool _started = false;
    bool _initialized = false;
    int _initializationFramesDone = 0;
    Value _gameSettings = Value::Record{};
    Value _empty = Value::Record{};
    bool _rewardedAvailable = true;
    std::optional<bool> _consentRulesApply;
    bool _internetReachable = true;
    bool _bannerShown = false;

    std::optional<Card> _card;
    Ref<SceneObject> _cardView;
    /// Who hears the open card's answer.
    Delegate<bool> _onClosed;
    /// Answers wait for the next frame.
    std::vector<std::pair<Delegate<bool>, bool>> _answers;
};

}  // namespace Publisher
