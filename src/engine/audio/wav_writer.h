// Writes sound to a WAV file as 16-bit PCM, so that any sound can be listened to outside the game.
#pragma once

#include <cstdint>
#include <span>
#include <string>

/// Channels are interleaved. False when the file cannot be written.
bool WriteWav(const std::string& path, std::span<const int16_t> samples, int sampleRate, int channels = 1);
/// Samples in [-1, 1]; louder ones are clipped.
bool WriteWav(const std::string& path, std::span<const float> samples, int sampleRate, int channels = 1);
