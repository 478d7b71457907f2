// Short vibrations the game asks for by purpose. Where SDL finds a rumble device the preset plays on it; where none
// exists, nothing happens and nothing fails. Owned by the window.
#pragma once

#include <memory>

enum class HapticPreset { Selection, Light, Medium, Heavy, Rigid, Soft, Success, Warning, Failure };

class Haptics {
public:
    Haptics();
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    bool HasDevice() const;
    void Play(HapticPreset preset);

    struct Pattern {
        float strength = 0;  // 0..1
        int milliseconds = 0;
    };
    static Pattern PatternOf(HapticPreset preset);

private:
    struct Device;
    std::unique_ptr<Device> _device;
};
