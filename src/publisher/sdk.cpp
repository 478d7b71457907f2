#include "publisher/sdk.h"

#include "engine/scene/world.h"
#include "publisher/local_sdk.h"

namespace Publisher {
namespace {

/// Holds the world's SDK and runs it once a frame, after the frame's timers.
class SdkHost final : public WorldSystem {
public:
    explicit SdkHost(World& world) : _world(world) {}

    Sdk& Get() {
        if (!_sdk) _sdk = std::make_unique<LocalSdk>(_world);
        return *_sdk;
    }
    void Replace(std::unique_ptr<Sdk> sdk) { _sdk = std::move(sdk); }
    void OnFrame() override {
        if (_sdk) _sdk->Update(_world.Time().unscaledDeltaTime);
    }

private:
    World& _world;
    std::unique_ptr<Sdk> _sdk;
};

}  // namespace

Sdk& Sdk::Current() {
    return World::Current().System<SdkHost>().Get();
}

void Sdk::Install(World& world, std::unique_ptr<Sdk> sdk) {
    world.System<SdkHost>().Replace(std::move(sdk));
}

}  // namespace Publisher
