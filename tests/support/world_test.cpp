/*
 * Runs tests against a world that is made on first use from the fixture's folders and kept until
 * the fixture ends or Relaunch replaces it. Steps go through GetWorld, so they reach whichever
 * world is current. The program's main adds a listener that taps the log for the length of each
 * test and turns a logged error into a failure unless a recorder is listening.
 */
#include "support/world_test.h"

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_system.h"
#include "engine/engine_types.h"

namespace {

/// Fails the running test on every error logged while no recorder listens.
class UnexpectedErrors : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        _tap = std::make_unique<Log::Tap>([](Log::Level level, std::string_view message) {
            if (level == Log::Level::Error && LogRecorder::Listening() == 0) ADD_FAILURE() << "logged: " << message;
        });
    }
    void OnTestEnd(const testing::TestInfo&) override { _tap.reset(); }

private:
    std::unique_ptr<Log::Tap> _tap;
};

}  // namespace

WorldTest::WorldTest() = default;

WorldTest::~WorldTest() {
    _world.reset();
}

void WorldTest::RegisterTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
}

World& WorldTest::GetWorld() {
    if (!_world) {
        WorldOptions options;
        options.contentFolder = _contentFolder;
        options.dataFolder = data.Path();
        // This calls the virtual method, which is why the world is made in SetUp and not in the
        // constructor: there a subclass's types would not be registered yet.
        options.registerTypes = [this](TypeRegistry& types) { RegisterTypes(types); };
        _world = std::make_unique<World>(std::move(options));
        // Tests hear nothing unless they ask for memory output.
        _world->System<AudioSystem>().SetSettings({.output = audioOutput});
    }
    return *_world;
}

World& WorldTest::Relaunch() {
    // The old world must be gone before the new one starts on the same data folder, as with two
    // launches.
    _world.reset();
    return GetWorld();
}

void WorldTest::WriteContent(std::string_view path, std::string_view lua) {
    const std::filesystem::path file = std::filesystem::path(content.Path()) / (std::string(path) + ".lua");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << lua;
}

void WorldTest::Step(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) GetWorld().Step(seconds);
}

void WorldTest::StepSeconds(double seconds) {
    // Rounded to the nearest whole frame: 0.3 s gives 18 frames.
    Step(static_cast<int>(std::lround(seconds * 60)));
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The listener list takes ownership and deletes it at the end.
    testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedErrors);
    Log::SetPrintedLevel(Log::Level::Warning);
    return RUN_ALL_TESTS();
}
