#include "engine/console/console.h"

#include "engine/console/console_drawer.h"
#include "engine/console/console_log.h"
#include "engine/console/console_panel.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"

struct Console::State {
    explicit State(World& world) : world(world) {}
    ~State() { drawing.Cancel(); }

    World& world;
    ConsoleLog log;
    ConsoleDrawer drawer;
    std::unique_ptr<ConsolePanel> panel;
    /// Counts the openings, so that a queued action can tell that it closed the panel it came from.
    uint64_t opening = 0;
    bool unlocked = false;
    Subscription drawing;

    // The panel's pointer: the touch it follows, and a release still owed for a touch that went down and up
    // within one frame.
    std::optional<int> touchId;
    bool releaseOwed = false;
    Vec2 lastPosition{0};

    ConsolePointer NextPointer();
};

Console::Console(World& world) : _state(std::make_unique<State>(world)) {
    // The render system is older than this one, so it is still there when this one goes and cancels.
    _state->drawing = world.System<RenderSystem>().BeforeEndFrame.Add(nullptr, [this](Renderer& renderer) {
        State& s = *_state;
        if (s.panel) s.drawer.Submit(renderer, *s.panel, s.world.System<RenderSystem>().ScreenSize());
    });
}

Console::~Console() = default;

void Console::Open(ConsoleOptions& options, std::string entryCode) {
    State& s = *_state;
    if (s.panel) return;
    ++s.opening;
    s.touchId.reset();
    s.releaseOwed = false;
    s.panel = std::make_unique<ConsolePanel>(options, std::move(entryCode), s.unlocked);
}

void Console::Close() {
    State& s = *_state;
    if (!s.panel) return;
    s.panel.reset();
    s.drawer.DropAtlas(s.world.System<RenderSystem>().GetRenderer());
}

bool Console::IsOpen() const {
    return _state->panel != nullptr;
}

bool Console::IsUnlocked() const {
    return _state->unlocked;
}

ConsoleTab Console::CurrentTab() const {
    return _state->panel ? _state->panel->CurrentTab() : ConsoleTab::Options;
}

std::optional<Vec2> Console::WhereIs(std::string_view control) const {
    return _state->panel ? _state->panel->WhereIs(control) : std::nullopt;
}

std::string Console::ShownValue(std::string_view name) const {
    return _state->panel ? _state->panel->ShownValue(name) : std::string();
}

bool Console::TakesTouch(Vec2 screenPoint) {
    return _state->panel && _state->panel->Covers(screenPoint);
}

ConsolePointer Console::State::NextPointer() {
    if (releaseOwed) {
        releaseOwed = false;
        touchId.reset();
        return {lastPosition, false, true};
    }
    const InputSystem* input = world.FindSystem<InputSystem>();
    if (!input) return {};
    const Touch* touch = touchId ? input->FindTouch(*touchId) : nullptr;
    // Else the first of the panel's touches that is listed, in the order they went down.
    for (int i = 0; !touch && i < input->TouchCount(); ++i) {
        if (input->GetTouch(i).taken) touch = &input->GetTouch(i);
    }
    if (!touch || !touch->taken) {
        touchId.reset();
        return {};
    }
    touchId = touch->id;
    lastPosition = touch->position;
    if (touch->IsDown()) return {touch->position, true, true};
    // A cancelled touch lets go away from every control, so it presses nothing.
    if (touch->phase == TouchPhase::Cancelled) {
        touchId.reset();
        return {};
    }
    if (touch->began) {
        releaseOwed = true;
        return {touch->position, true, true};
    }
    touchId.reset();
    return {touch->position, false, true};
}

void Console::OnFrame() {
    State& s = *_state;
    if (!s.panel) return;
    const ConsolePointer pointer = s.NextPointer();
    const Vec2Int screen = s.world.System<RenderSystem>().ScreenSize();
    s.panel->Frame(screen, s.world.Time().unscaledDeltaTime, pointer, s.log);
    s.unlocked = s.unlocked || s.panel->IsUnlocked();
    const uint64_t opening = s.opening;
    s.panel->RunQueued([&s, opening] { return s.panel && s.opening == opening; });
}
