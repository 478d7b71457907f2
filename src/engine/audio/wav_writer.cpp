/*
 * Lays out a whole WAV file in memory, a 44-byte header and then the samples, and writes it to
 * disk in one go. Float samples are first turned into 16-bit ones and handed to the integer
 * overload, so there is a single place that knows the file format.
 */
#include "engine/audio/wav_writer.h"

#include <cstdio>
#include <vector>

#include "engine/core/math.h"

namespace {

// Lowest byte first whatever the machine's own byte order: 0x1234 with size 2 gives 0x34, 0x12.
// Bytes of the value above `size` are dropped.
void PutLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

bool WriteWav(const std::string& path, std::span<const int16_t> samples, int sampleRate, int channels) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size_bytes());
    const uint32_t blockAlign = static_cast<uint32_t>(channels) * 2;
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    auto putText = [&bytes](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
    putText("RIFF");
    // The RIFF size leaves out the 8 bytes of the tag and of itself, hence 36 and not 44.
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    putText("WAVE");
    putText("fmt ");
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);  // integer PCM
    PutLittleEndian(bytes, static_cast<uint32_t>(channels), 2);
    PutLittleEndian(bytes, static_cast<uint32_t>(sampleRate), 4);
    // Bytes per second: 44100 Hz in stereo has 4-byte blocks, so 176400.
    PutLittleEndian(bytes, static_cast<uint32_t>(sampleRate) * blockAlign, 4);
    PutLittleEndian(bytes, blockAlign, 2);
    PutLittleEndian(bytes, 16, 2);
    putText("data");
    PutLittleEndian(bytes, dataBytes, 4);
    for (int16_t sample : samples) PutLittleEndian(bytes, static_cast<uint16_t>(sample), 2);

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The close comes first in the condition, so the file is closed even after a short write;
    // closing flushes the buffer and can itself fail.
    return std::fclose(file) == 0 && written;
}

bool WriteWav(const std::string& path, std::span<const float> samples, int sampleRate, int channels) {
    std::vector<int16_t> pcm;
    pcm.reserve(samples.size());
    // Clamping before the scaling keeps the result within -32767 to 32767, so the narrowing cast
    // cannot wrap.
    for (float sample : samples) pcm.push_back(static_cast<int16_t>(RoundToInt(Clamp(sample, -1.0f, 1.0f) * 32767)));
    return WriteWav(path, pcm, sampleRate, channels);
}
