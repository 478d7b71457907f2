// Inside the console only: one opening of the panel. It owns a context of the immediate-mode interface library with
// its font atlas, the rows of the options object with the values last read, the keypad's typing, and what the last
// frame drew: where its controls are and the draw lists that console_drawer.cpp hands the renderer.
//
// Sizes are pixels of the game viewport. The font is the game's own, at a size set by the screen's height; its atlas
// is made again when that size changes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/console/console.h"
#include "engine/console/console_log.h"
#include "engine/console/console_options.h"
#include "engine/reactive/subscription.h"
#include "engine/render/image.h"

struct ImDrawData;
struct ImGuiContext;

/// The panel's one pointer for a frame.
struct ConsolePointer {
    Vec2 position{0};
    bool down = false;
    /// False when no touch of the panel's is listed: nothing is under the pointer.
    bool present = false;
};

class ConsolePanel {
public:
    ConsolePanel(ConsoleOptions& options, std::string entryCode, bool unlocked);
    ~ConsolePanel();
    ConsolePanel(const ConsolePanel&) = delete;
    ConsolePanel& operator=(const ConsolePanel&) = delete;

    /// Builds a frame. The rows' writes and actions are queued, for `RunQueued`.
    void Frame(Vec2Int screen, float seconds, const ConsolePointer& pointer, const ConsoleLog& log);
    /// Runs what the last frame asked of the rows, in order. Stops early when `stillOpen` says the panel has gone
    /// meanwhile: an action may close the console.
    void RunQueued(const std::function<bool()>& stillOpen);

    bool IsUnlocked() const { return _unlocked; }
    ConsoleTab CurrentTab() const { return _tab; }
    bool Covers(Vec2 point) const;
    std::optional<Vec2> WhereIs(std::string_view control) const;
    std::string ShownValue(std::string_view name) const;

    /// The last frame's draw lists; null before the first.
    ImDrawData* DrawData() const;
    /// The font atlas, white with coverage in alpha; `AtlasVersion` changes whenever it is made again.
    const Image& Atlas() const { return _atlas; }
    uint64_t AtlasVersion() const { return _atlasVersion; }

private:
    struct Queued {
        size_t row = 0;
        std::optional<ConsoleValue> value;  // none: run the action
    };

    /// Follows a finger that slides up or down the panel, which scrolls it; true while it does.
    bool FollowDrag(const ConsolePointer& pointer);
    void MakeFont(int pixels);
    void Read(size_t row);
    void ReadAll();
    void Note(const std::string& control);
    void BuildWindow(const ConsoleLog& log);
    void BuildOptions();
    void BuildGroup(const std::vector<size_t>& rows);
    void BuildValue(size_t row);
    void BuildStepper(size_t row, float width);
    void Press(const std::string& key);
    void BuildKeypad();
    void BuildLog(const ConsoleLog& log);

    ImGuiContext* _context = nullptr;
    std::vector<ConsoleRow> _rows;
    std::vector<ConsoleValue> _values;
    std::vector<Queued> _queued;
    Subscription _changes;
    std::string _entryCode;
    std::string _typed;
    bool _unlocked = false;
    bool _wrongCode = false;
    ConsoleTab _tab = ConsoleTab::Options;
    bool _readAllAfterFrame = false;
    bool _firstFrame = true;
    bool _hasFrame = false;
    int _fontPixels = 0;
    Image _atlas;
    uint64_t _atlasVersion = 0;
    Vec2 _areaMin{0}, _areaMax{0};
    std::optional<Vec2> _pressStart;
    Vec2 _lastDragPoint{0};
    bool _dragging = false;
    bool _pressOnScrollBar = false;
    float _scrollBy = 0;  // px the panel moves down its rows in the next frame
    std::map<std::string, Vec2, std::less<>> _controls;
};
