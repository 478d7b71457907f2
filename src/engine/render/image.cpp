/*
 * Reads single pixels, with coordinates clamped to the picture's edge, and writes pictures out as
 * PNG through stb.
 */
#include "engine/render/image.h"

#include <stb/stb_image_write.h>

#include "engine/core/log.h"

glm::u8vec4 Image::Bytes(int x, int y) const {
    // Needs at least one pixel. In a picture 4 wide and 2 high, (2, 1) starts at (1 * 4 + 2) * 4 =
    // 24, and x = 9 reads column 3.
    const size_t at = (size_t(Clamp(y, 0, height - 1)) * width + Clamp(x, 0, width - 1)) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

Color Image::At(int x, int y) const {
    const glm::u8vec4 bytes = Bytes(x, y);
    return {bytes.r / 255.0f, bytes.g / 255.0f, bytes.b / 255.0f, bytes.a / 255.0f};
}

bool SavePng(const Image& image, const std::string& path) {
    if (image.IsEmpty() ||
        !stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        Log::Warning("Could not write the picture {}", path);
        return false;
    }
    return true;
}
