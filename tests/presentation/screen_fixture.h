// A world with the game's types, the interface vocabulary of content/lib, a screen of the test's own that hides a
// child view on its way out, and an SDK that notes the screens reported.
#pragma once

#include <fstream>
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
        fields.Optional("children", &ProbeScreen::children);
    }
    ScreenSystem::ScreenType Type() const override { return type; }
    using Screen::ShowViewWithDelay;

    ScreenSystem::ScreenType type = ScreenSystem::ScreenType::None;
    std::vector<Ref<Bralkit::UiSystem::View>> children;

protected:
    void OnHideStart(bool immediately, Callback continuation) override {
        for (const auto& child : children) HideView(child.Get(), immediately);
        Screen::OnHideStart(immediately, continuation);
    }
};

class ScreenTest : public GameTest {
protected:
    /// The local SDK, noting the screens that analytics hears of.
    class RecordingSdk final : public Publisher::LocalSdk {
    public:
        using LocalSdk::LocalSdk;
        void TrackScreen(std::string_view screen) override { screens.emplace_back(screen); }
        std::vector<std::string> screens;
    };

    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        types.AddComponent<ProbeScreen>("ProbeScreen");
    }
    void SetUp() override {
        GameTest::SetUp();
        for (const char* name : {"palette", "interface", "tweens"}) CopyLibrary(name);
        auto sdk = std::make_unique<RecordingSdk>(GetWorld());
        _sdk = sdk.get();
        Publisher::Sdk::Install(GetWorld(), std::move(sdk));
        Step();
    }
    void CopyLibrary(const std::string& name) {
        std::ifstream file(std::string(SHIFTWORK_CONTENT_FOLDER) + "/lib/" + name + ".lua");
        std::stringstream text;
        text << file.rdbuf();
        WriteContent("lib/" + name, text.str());
    }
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
