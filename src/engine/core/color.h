/*
 * Holds a colour as four floats whose arithmetic covers alpha and does not clamp, so a sum may
 * leave the range 0 to 1.
 */
#pragma once

#include <cstdint>

/// A colour as the screen shows it (not linear light), with straight alpha; channels run from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // 0xFF8000 gives r = 1, g = 128/255 (about 0.502) and b = 0. Bits above the low 24 are
    // ignored.
    static constexpr Color FromHex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha too; add WithAlpha to dim only the colour.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors
