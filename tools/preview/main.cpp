// preview: draws a model, template, scene or level of the content folder to a picture, off screen, framed by a
// camera that sees all of it, in the world's own light. Usage: preview PATH OUT.png [--size WIDTHxHEIGHT]
// [--content FOLDER] [--own-camera] [--seconds S] [--time FRAMES], where PATH is below content/ without ".lua"
// ("models/tree").
#include <CLI/CLI.hpp>

#include <fmt/core.h>

#include <unistd.h>
#include <filesystem>

#include "app/setup/game_types.h"
#include "engine/audio/audio_system.h"
#include "engine/content/content_reader.h"
#include "engine/content/type_info.h"
#include "engine/scene/asset.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/world.h"
#include "previews.h"

namespace {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path();
}

/// A data folder of its own, so that a preview never touches the player's saved state.
class ScratchFolder {
public:
    ScratchFolder() : _path(std::filesystem::temp_directory_path() / fmt::format("shiftwork-preview-{}", ::getpid())) {
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

bool Preview(World& world, const PreviewRequest& request) {
    AssetLibrary& assets = world.Assets();
    const std::optional<Value> value = assets.Reader().Read(request.path);
    if (!value) return false;
    if (value->IsRecord() && value->AsRecord().type == ContentReader::SceneType)
        return WriteScenePreview(world, request);
    Asset* asset = assets.Load<Asset>(request.path);
    if (!asset) return false;
    for (const PreviewKind& kind : AssetPreviews())
        if (asset->Type().IsA(*kind.type)) return kind.write(world, *asset, request);
    fmt::print(stderr, "content/{}.lua holds a {}, which preview cannot show\n", request.path, asset->Type().Name());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws a piece of content to a picture"};
    PreviewRequest request;
    std::string size, content = (ProgramFolder() / "content").string();
    app.add_option("path", request.path, "below content/, without .lua")->required();
    app.add_option("out", request.out, "the picture to write")->required();
    app.add_option("--size", size, "WIDTHxHEIGHT in pixels");
    app.add_option("--content", content, "the content folder");
    app.add_flag("--own-camera", request.ownCamera, "draw a scene through its own cameras");
    app.add_option("--seconds", request.seconds, "seconds of play before the picture");
    app.add_option("--time", request.timeFrames, "frames to time once the picture has settled");
    CLI11_PARSE(app, argc, argv);
    if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &request.size.x, &request.size.y) != 2) {
        fmt::print(stderr, "--size takes WIDTHxHEIGHT, such as 512x512\n");
        return 2;
    }
    if (!ContentReader::IsSafePath(request.path)) {
        fmt::print(stderr, "{} is not a path below the content folder\n", request.path);
        return 2;
    }

    ScratchFolder data;
    WorldOptions options;
    options.contentFolder = content;
    options.dataFolder = data.Path();
    options.registerTypes = RegisterGameTypes;
    World world(std::move(options));
    // Sounds are written to files, never played.
    world.System<AudioSystem>().SetSettings({.output = AudioDevice::Output::Silent});
    const bool written = Preview(world, request);
    if (world.ErrorCount() > 0) fmt::print(stderr, "{} errors were logged\n", world.ErrorCount());
    return written && world.ErrorCount() == 0 ? 0 : 1;
}
