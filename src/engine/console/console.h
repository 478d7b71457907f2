// The debug console: a panel drawn over the whole game, with an options tab that shows the rows of one options object
// (see console_options.h) and a log tab with the latest messages. The options tab stays behind an entry-code prompt,
// a keypad, until the code has been typed once in the run.
//
// It is the world's system for it. While the panel is open it builds a frame of it in the frame phase, with the
// world's unscaled frame time, and draws that frame through the render system's renderer after everything else,
// the interface included. Touches that go down on the panel are its own (it is the input system's `TouchTaker`): the
// first of them is its pointer, and nothing of the game hears them. A finger that slides up or down the panel scrolls
// it instead of pressing what it began on. A row's new value or an action runs at the end
// of the console's frame phase. Sizes follow the screen's height, so the panel reads the same on any phone.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/touch_taker.h"
#include "engine/scene/world.h"

class ConsoleOptions;

enum class ConsoleTab { Options, Log };

class Console final : public WorldSystem, public TouchTaker {
public:
    explicit Console(World& world);
    ~Console() override;

    /// Makes the panel on its options tab, for `options`, which must outlive it. Opening an open panel changes
    /// nothing.
    void Open(ConsoleOptions& options, std::string entryCode);
    /// Destroys the panel.
    void Close();
    bool IsOpen() const;
    /// True once the entry code has been typed in this run.
    bool IsUnlocked() const;
    /// The tab shown in the last frame; the options tab before the first.
    ConsoleTab CurrentTab() const;

    /// The centre of a control drawn in the last frame, game-viewport pixels: the tabs "Options" and "Log", the
    /// keypad's "0" to "9", "Clear" and "Enter", and for a row of member `name` its button or switch, `name`, and its
    /// stepper, `name + " -"` and `name + " +"`. For tools and tests that press them.
    std::optional<Vec2> WhereIs(std::string_view control) const;
    /// What the row of member `name` shows now; empty for an action or an unknown name.
    std::string ShownValue(std::string_view name) const;

    bool TakesTouch(Vec2 screenPoint) override;
    void OnFrame() override;

private:
    struct State;
    std::unique_ptr<State> _state;
};
