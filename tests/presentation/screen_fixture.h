// A world with the game's types, the interface vocabulary of content/lib (other shipped files are copied on demand),
// a screen of the test's own that hides a child view on its way out, and an SDK that notes what it is asked.
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "engine/content/type_registry.h"
#include "foundation/kit/ui_system/view.h"
#include "presentation/screens/screen.h"
#include "publisher/local_sdk.h"
#include "support/game_test.h"

/// A screen whose type is data, and which waits for its `child` as it hides.
class ProbeScreen final : public ScreenSystem::Screen {
public:
    static void Describe(Fields<ProbeScreen>& fields) {
        fields.Inherit<Screen>();
        fields.Optional("type", &ProbeScreen::type);
        fields.Optional("waitFor", &ProbeScreen::waitFor);
    }
    ScreenSystem::ScreenType Type() const override { return type; }
    using Screen::ShowViewWithDelay;

    ScreenSystem::ScreenType type = ScreenSystem::ScreenType::None;
    std::vector<Ref<Bralkit::UiSystem::View>> waitFor;

protected:
    void OnHideStart(bool immediately, Callback continuation) override {
        for (const auto& child : waitFor) HideView(child.Get(), immediately);
        Screen::OnHideStart(immediately, continuation);
    }
};

class ScreenTest : public GameTest {
protected:
    /// The local SDK, noting the screens that analytics hears of and the pages and adverts asked for; its answer
    /// on consent rules is the test's.
    class RecordingSdk final : public Publisher::LocalSdk {
    public:
        using LocalSdk::LocalSdk;
        void TrackScreen(std::string_view screen) override { screens.emplace_back(screen); }
        void ShowInterstitial(std::string_view placement, Callback closed, float countdown) override {
            calls.push_back("interstitial " + std::string(placement));
            LocalSdk::ShowInterstitial(placement, closed, countdown);
        }
        void OpenSupportPage(std::string_view text) override { calls.push_back("support '" + std::string(text) + "'"); }
        void RevokeConsent() override { calls.emplace_back("revoke consent"); }
        std::optional<bool> ConsentRulesApply() const override { return consentRulesApply; }

        std::vector<std::string> screens;
        std::vector<std::string> calls;
        std::optional<bool> consentRulesApply;
    };

    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        types.AddComponent<ProbeScreen>("ProbeScreen");
        RegisterTestTypes(types);
    }
    /// A subclass's own types.
    virtual void RegisterTestTypes(TypeRegistry&) {}
    void SetUp() override {
        GameTest::SetUp();
        for (const char* name : {"palette", "interface", "tweens", "screen_parts"}) CopyLibrary(name);
        auto sdk = std::make_unique<RecordingSdk>(GetWorld());
        _sdk = sdk.get();
        Publisher::Sdk::Install(GetWorld(), std::move(sdk));
        Step();
    }
    void CopyLibrary(const std::string& name) { CopyContent("lib/" + name); }
    /// A callback that writes `name` down, bound to the test's own object.
    Callback Note(const std::string& name) {
        if (!_owner) _owner = &GetWorld().CreateObject("Owner");
        return Bind(_owner, [this, name] { log.push_back(name); });
    }

    std::vector<std::string> log;
    RecordingSdk* _sdk = nullptr;

private:
    SceneObject* _owner = nullptr;
};
