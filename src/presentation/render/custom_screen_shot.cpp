/*
 * Saves the rendered picture as a time-stamped PNG, enlarged by whole-pixel repetition, and
 * returns its path or an empty string on failure.
 */
#include "presentation/render/custom_screen_shot.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"

namespace Game {
namespace {

std::string LocalTimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp takes 19 characters and a terminator, so 32 bytes are enough.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    return stamp;
}

Image Enlarged(const Image& image, int times) {
    if (times <= 1) return image;
    Image large(image.width * times, image.height * times);
    for (int y = 0; y < large.height; ++y)
        for (int x = 0; x < large.width; ++x) {
            // Integer division picks the source pixel: with width 2 and times 2, large pixel (3,
            // 1) reads (1, 0), at byte 4.
            const size_t from = (size_t(y / times) * size_t(image.width) + size_t(x / times)) * 4;
            std::copy_n(&image.pixels[from], 4, &large.pixels[(size_t(y) * size_t(large.width) + size_t(x)) * 4]);
        }
    return large;
}

}  // namespace

void CustomScreenShot::Describe(Fields<CustomScreenShot>& fields) {
    fields.Inherit<Component>();
    fields.Optional("superSize", &CustomScreenShot::superSize);
}

std::string CustomScreenShot::TakeScreenShot() {
    const std::filesystem::path folder = GetWorld().Options().dataFolder / "Screenshots";
    const std::string path = fmt::format("{}/screen_{}.png", folder.string(), LocalTimeStamp());
    // Logged before the pixels are read, so this line does not prove that a file was written.
    Log::Warning("{}", path);
    const Image image = GetWorld().System<RenderSystem>().GetRenderer().ReadPixels();
    if (image.IsEmpty()) return {};
    std::error_code error;
    // The error_code overload does not throw; if the folder could not be made, SavePng's result
    // decides what is returned.
    std::filesystem::create_directories(folder, error);
    return SavePng(Enlarged(image, superSize), path) ? path : std::string();
}

}  // namespace Game
