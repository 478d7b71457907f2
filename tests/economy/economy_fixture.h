// The economy's fixture: the game's types, and a local SDK that notes the analytics and answers rewarded adverts as
// the test says.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "publisher/local_sdk.h"
#include "support/game_test.h"

class RecordingSdk final : public Publisher::LocalSdk {
public:
    using LocalSdk::LocalSdk;
    std::vector<std::string> calls;
    /// How the next rewarded advert ends; it answers at once.
    bool watchRewarded = true;

    void TrackSoftIncome(int amount, int total, std::string_view place) override {
        calls.push_back(fmt::format("income {} {} {}", amount, total, place));
    }
    void TrackSoftOutcome(int amount, int total, std::string_view place) override {
        calls.push_back(fmt::format("outcome {} {} {}", amount, total, place));
    }
    void TrackItem(std::string_view id, int owned, Publisher::ItemSource source) override {
        calls.push_back(fmt::format("item {} {} {}", id, owned, static_cast<int>(source)));
    }
    void ShowRewarded(std::string_view placement, Delegate<bool> closed) override {
        calls.push_back(fmt::format("rewarded {}", placement));
        closed(watchRewarded);
    }
};

class EconomyTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto sdk = std::make_unique<RecordingSdk>(GetWorld());
        _sdk = sdk.get();
        Publisher::Sdk::Install(GetWorld(), std::move(sdk));
    }
    RecordingSdk& Sdk() { return *_sdk; }
    /// The analytics noted so far, which are then forgotten.
    std::vector<std::string> TakeCalls() { return std::exchange(_sdk->calls, {}); }

private:
    RecordingSdk* _sdk = nullptr;
};
