// Pixels in memory: 8-bit RGBA rows from the top down.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>
#include "engine/core/color.h"

#include "engine/core/math.h"

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height * 4) {}

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    /// x from the left, y from the top; alpha included.
    Color At(int x, int y) const;
    /// Each channel in 0..255.
    glm::u8vec4 Bytes(int x, int y) const;
};

/// False with a warning in the log when the file cannot be written.
bool SavePng(const Image& image, const std::string& path);
