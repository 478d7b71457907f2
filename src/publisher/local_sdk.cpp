/*
 * Plays the publisher's SDK locally, driven by Update once a frame. Init only marks the start;
 * Update counts the initialisation frames, loads the remote configuration, runs down the open
 * card's countdown and delivers queued answers. Showing an advert or page goes through Open, which
 * replaces the current card and its listener, and CloseCard queues the result rather than calling
 * back directly. The Track methods build a record and hand it to the analytics log.
 */
#include "publisher/local_sdk.h"

#include <fstream>
#include <sstream>

#include "engine/content/content_reader.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/storage/json.h"
#include "publisher/advert_card.h"

namespace Publisher {

void LocalSdkSettings::Describe(Fields<LocalSdkSettings>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("initializationFrames", &LocalSdkSettings::initializationFrames);
    fields.Optional("rewardedSeconds", &LocalSdkSettings::rewardedSeconds);
    fields.Optional("interstitialSeconds", &LocalSdkSettings::interstitialSeconds);
    fields.Optional("rewardedAvailable", &LocalSdkSettings::rewardedAvailable);
    fields.Optional("consentRulesApply", &LocalSdkSettings::consentRulesApply);
    fields.Optional("internetReachable", &LocalSdkSettings::internetReachable);
    fields.Optional("analyticsCapBytes", &LocalSdkSettings::analyticsCapBytes);
    fields.Optional("fallbackLanguage", &LocalSdkSettings::fallbackLanguage);
}

namespace {

// Falls back to an asset with default values when the content has none or it fails to load, so the
// constructor can dereference the result.
LocalSdkSettings& LoadSettings(World& world) {
    AssetLibrary& assets = world.Assets();
    LocalSdkSettings* settings = nullptr;
    if (assets.Reader().Exists(LocalSdkSettings::Path))
        settings = assets.Load<LocalSdkSettings>(LocalSdkSettings::Path);
    if (!settings) settings = &assets.Create<LocalSdkSettings>("local_sdk_settings");
    assets.KeepForRun(*settings);
    return *settings;
}

Value::Record Fields1(std::string_view name, Value value) {
    Value::Record record;
    record.entries.emplace_back(std::string(name), std::move(value));
    return record;
}

}  // namespace

// The log and the texts read _settings, so it must stay declared before them in the class. The
// three flags are copies, which lets the setters change them without altering the settings asset.
LocalSdk::LocalSdk(World& world)
    : _world(world),
      _settings(&LoadSettings(world)),
      _analytics(world.Options().dataFolder, _settings->analyticsCapBytes),
      _texts(world.Assets().Reader(), _settings->fallbackLanguage),
      _rewardedAvailable(_settings->rewardedAvailable),
      _consentRulesApply(_settings->consentRulesApply),
      _internetReachable(_settings->internetReachable) {}

void LocalSdk::Init(const SdkConfiguration& configuration) {
    _configuration = configuration;
    _started = true;
}

float LocalSdk::InitializationProgress() const {
    if (_initialized) return 1;
    const int frames = std::max(_settings ? _settings->initializationFrames : 1, 1);
    // The extra 1 in the divisor keeps progress below 1 until initialisation is done: with 6
    // frames it climbs from 1/7 to 5/7, and the sixth frame makes it 1 through the early return.
    return static_cast<float>(_initializationFramesDone) / static_cast<float>(frames + 1);
}

void LocalSdk::Update(float seconds) {
    if (_started && !_initialized) {
        // At least one frame is needed, even when the setting is zero or negative.
        if (++_initializationFramesDone >= std::max(_settings ? _settings->initializationFrames : 1, 1)) {
            // Loaded before the flag is set, because GameSettings hands out the real record as
            // soon as _initialized is true.
            LoadRemoteConfiguration();
            _initialized = true;
        }
    }
    if (_card) _card->secondsLeft = std::max(_card->secondsLeft - seconds, 0.0f);
    std::vector<std::pair<Delegate<bool>, bool>> answers;
    // Swapped out first because an answer may show or close a card, which appends to _answers; a
    // new answer then waits for the next Update instead of disturbing this loop.
    answers.swap(_answers);
    for (const auto& [answer, watched] : answers) {
        Guarded(answer.Owner(), "an advert's answer", [&] { answer(watched); });
    }
}

void LocalSdk::LoadRemoteConfiguration() {
    const std::filesystem::path file = _world.Options().dataFolder / "remote_config.json";
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        std::string failure;
        const std::optional<Value> read = Json::Parse(text.str(), failure);
        if (read && read->IsRecord() && (*read)["game_settings"].IsRecord()) {
            _gameSettings = (*read)["game_settings"];
            // The local record replaces the shipped one whole; the two are not merged.
            return;
        }
        // Reached for a file that is there but unusable; the shipped record is tried next.
        Log::Warning("{} is unreadable ({}), so the shipped remote configuration is used", file.string(),
                     read     ? "it holds no game_settings object"
                     : stream ? failure
                              : "it cannot be opened");
    }
    ContentReader& reader = _world.Assets().Reader();
    if (!reader.Exists("publisher/remote_config")) return;
    const std::optional<Value> shipped = reader.Read("publisher/remote_config");
    if (shipped && shipped->IsRecord() && (*shipped)["game_settings"].IsRecord()) {
        _gameSettings = (*shipped)["game_settings"];
    } else if (shipped) {
        // With neither source usable, _gameSettings stays the empty record it began as.
        Log::Error("content/publisher/remote_config.lua: expected {{ game_settings = {{ ... }} }}");
    }
}

// ---- analytics

void LocalSdk::TrackLevelStarted(std::string_view tag, int level) {
    Value::Record fields = Fields1("tag", std::string(tag));
    fields.Set("level", level);
    _analytics.Write("level_started", fields);
}

void LocalSdk::TrackLevelCompleted(std::string_view tag, int level, int score) {
    Value::Record fields = Fields1("tag", std::string(tag));
    fields.Set("level", level);
    fields.Set("score", score);
    _analytics.Write("level_completed", fields);
}

void LocalSdk::TrackLevelFailed(std::string_view tag, int level, int score) {
    Value::Record fields = Fields1("tag", std::string(tag));
    fields.Set("level", level);
    fields.Set("score", score);
    _analytics.Write("level_failed", fields);
}

void LocalSdk::TrackCustom(std::string_view name, const Parameter& parameter) {
    // Whatever is not an int is taken as a string, so a further alternative in Parameter would
    // make std::get throw.
    Value value = std::holds_alternative<int>(parameter) ? Value(std::get<int>(parameter))
                                                         : Value(std::get<std::string>(parameter));
    _analytics.Write(name, Fields1("value", std::move(value)));
}

void LocalSdk::TrackScreen(std::string_view screen) {
    _analytics.Write("screen", Fields1("name", std::string(screen)));
}

void LocalSdk::TrackItem(std::string_view id, int ownedCount, ItemSource source) {
    Value::Record fields = Fields1("id", std::string(id));
    fields.Set("owned", ownedCount);
    // Logged as a number, so renumbering ItemSource changes what the lines mean.
    fields.Set("source", static_cast<int>(source));
    _analytics.Write("item", fields);
}

void LocalSdk::TrackSoftIncome(int amount, int total, std::string_view place) {
    Value::Record fields = Fields1("amount", amount);
    fields.Set("total", total);
    fields.Set("place", std::string(place));
    _analytics.Write("soft_income", fields);
}

void LocalSdk::TrackSoftOutcome(int amount, int total, std::string_view place) {
    Value::Record fields = Fields1("amount", amount);
    fields.Set("total", total);
    fields.Set("place", std::string(place));
    _analytics.Write("soft_outcome", fields);
}

void LocalSdk::TrackAdvertOffer(AdvertKind kind, std::string_view placement, std::string_view extra) {
    // Indexed by the enum's number, so the names must keep the order of AdvertKind and cover each
    // kind passed in.
    static constexpr const char* Kinds[] = {"interstitial", "rewarded", "banner"};
    Value::Record fields = Fields1("kind", Kinds[static_cast<int>(kind)]);
    fields.Set("placement", std::string(placement));
    fields.Set("extra", std::string(extra));
    _analytics.Write("advert_offer", fields);
}

void LocalSdk::TrackApplicationLoaded() {
    _analytics.Write("application_loaded", {});
}

// ---- cards

void LocalSdk::Open(CardKind kind, std::string_view placement, float seconds) {
    // A card asked for while another shows replaces it; the one replaced answers that it was not watched.
    if (_card && _onClosed) _answers.emplace_back(std::move(_onClosed), false);
    // Cleared so that the new card can't inherit the old listener. Callers therefore set _onClosed
    // after Open, not before.
    _onClosed = {};
    _card = Card{kind, std::string(placement), std::max(seconds, 0.0f)};
    ShowCard();
}

void LocalSdk::ShowCard() {
    // A view already up is reused, since AdvertCard reads the open card each frame.
    if (_cardView) return;
    AssetLibrary& assets = _world.Assets();
    // Without a template the card is still open, only unseen, and CloseCard still ends it.
    if (!assets.Reader().Exists(AdvertCard::TemplatePath)) return;
    if (const Template* card = assets.Load<Template>(AdvertCard::TemplatePath)) {
        _cardView = &_world.Instantiate(*card, &_world.PersistentRoot("Publisher"));
    }
}

void LocalSdk::CloseCard() {
    // A second call finds no card and queues nothing, so a listener is answered once.
    if (!_card) return;
    // Closing a 5-second card after 3 seconds answers false, after 5 or more true. Cards opened
    // with 0 seconds count as watched at once.
    const bool watched = _card->secondsLeft <= 0;
    if (_onClosed) _answers.emplace_back(std::move(_onClosed), watched);
    _onClosed = {};
    _card.reset();
}

bool LocalSdk::IsRewardedAvailable(std::string_view) const {
    return _rewardedAvailable && _initialized;
}

void LocalSdk::ShowRewarded(std::string_view placement, Delegate<bool> closed) {
    if (!IsRewardedAvailable(placement)) {
        // A refusal is queued like other answers, so the caller is never called back from inside
        // this method. A card already open is left alone.
        _answers.emplace_back(std::move(closed), false);
        return;
    }
    Open(CardKind::Rewarded, placement, _settings->rewardedSeconds);
    // Must follow Open, which passes the replaced card's listener on and then empties this field.
    _onClosed = std::move(closed);
}

void LocalSdk::ShowInterstitial(std::string_view placement, Callback closed, float countdown) {
    // A countdown of 0 or less means the caller has no wish of its own, so the setting applies.
    Open(CardKind::Interstitial, placement, countdown > 0 ? countdown : _settings->interstitialSeconds);
    if (closed) {
        // The wrapper drops the watched flag and is built with the callback's own owner, because
        // Update reads Owner() from each queued answer.
        _onClosed = Delegate<bool>(Identities::Find(closed.Owner()), [closed](bool) { closed(); });
    }
}

bool LocalSdk::ShowRateAppPopup() {
    Open(CardKind::RateApp, "", 0);
    return true;
}

void LocalSdk::ShowConsent() {
    Open(CardKind::Consent, "", 0);
}

void LocalSdk::OpenSupportPage(std::string_view text) {
    // The support text travels in the card's placement field.
    Open(CardKind::Support, text, 0);
}

std::string LocalSdk::Localize(std::string_view key, std::span<const std::optional<std::string>> values) const {
    return _texts.Text(key, values);
}

}  // namespace Publisher
