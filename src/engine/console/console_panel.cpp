/*
 * Builds the console's panel with Dear ImGui in a context of its own. Frame feeds the library the
 * pointer, lays out the window anew and leaves draw data for the drawer. The rows' values are
 * cached in `_values`, which runs parallel to `_rows`; controls show the cache and only queue what
 * was pressed. RunQueued, called after Frame, then runs the options object's writers and actions,
 * which may close the console and destroy the panel, and reads written rows back into the cache.
 */
#include "engine/console/console_panel.h"

#include <imgui.h>

#include <cfloat>
#include <cstring>
#include <exception>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"

namespace {

// The panel covers the top of the screen, this share of its height, so the game stays in sight below.
constexpr float PanelHeightShare = 0.65f;
// Letters are this share of the screen's height, within sensible pixel sizes.
constexpr float FontShareOfHeight = 1.0f / 40;
constexpr int SmallestFont = 13, LargestFont = 96;  // px
// The library's default measures are made for letters this high.
constexpr float LibraryFontPixels = 13;
// Further digits are ignored, so an entry code longer than this could not be typed.
constexpr size_t LongestTypedCode = 32;
// A finger that moves further than this many letter heights up or down scrolls the panel and presses nothing.
constexpr float DragStartInLetters = 0.8f;
constexpr const char* FontFile = "fonts/Quicksand-Bold.ttf";
// Each string is the key's label, its name for WhereIs and the argument of Press, which compares
// with "Clear" and "Enter" and appends any other. An entry code can thus only consist of digits.
constexpr const char* Keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "Clear", "0", "Enter"};

const ImVec4 WarningColor{1.0f, 0.8f, 0.35f, 1}, ErrorColor{1.0f, 0.45f, 0.45f, 1};

// A screen 1080 pixels high gets 27-pixel letters; one of 400 would get 10 and is raised to 13.
int FontPixelsFor(int screenHeight) {
    return Clamp(RoundToInt(screenHeight * FontShareOfHeight), SmallestFont, LargestFont);
}

// Starts from a fresh style each time because ScaleAllSizes multiplies the sizes in place; scaling
// an already scaled style would compound. At 26-pixel letters the scale is 2 and the frame padding
// becomes 12.
void SetUpStyle(float scale) {
    ImGuiStyle& style = ImGui::GetStyle();
    style = ImGuiStyle();
    ImGui::StyleColorsDark(&style);
    style.WindowRounding = 0;
    style.WindowBorderSize = 0;
    style.FrameRounding = 3;
    style.FramePadding = {6, 6};
    style.ItemSpacing = {8, 6};
    style.ScrollbarSize = 18;
    style.GrabMinSize = 14;
    style.Colors[ImGuiCol_WindowBg].w = 0.94f;
    style.ScaleAllSizes(scale);
}

/// Text in a box that looks like a field and does nothing when pressed.
void Field(const std::string& text, float width) {
    const ImVec4 frame = ImGui::GetStyleColorVec4(ImGuiCol_FrameBg);
    ImGui::PushStyleColor(ImGuiCol_Button, frame);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, frame);
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, frame);
    // What follows "###" alone makes the id, so the box keeps its identity while its text changes.
    // Boxes of different rows are told apart by the row id pushed around them.
    ImGui::Button((text + "###field").c_str(), {width, ImGui::GetFrameHeight()});
    ImGui::PopStyleColor(3);
}

}  // namespace

ConsolePanel::ConsolePanel(ConsoleOptions& options, std::string entryCode, bool unlocked)
    : _entryCode(std::move(entryCode)), _unlocked(unlocked) {
    _context = ImGui::CreateContext();
    // The library works on one global current context, and creating a context does not replace one
    // that is already current. The other methods that may be called from outside a frame select it
    // again.
    ImGui::SetCurrentContext(_context);
    IMGUI_CHECKVERSION();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the panel is kept on disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;

    ConsoleRows rows;
    options.DescribeRows(rows);
    _rows = std::move(rows).Sorted();
    // Int 0 stands in until a row has been read. It remains for actions, which have no reader, and
    // for rows whose first read throws.
    _values.resize(_rows.size(), ConsoleValue(0));
    ReadAll();
    // The handler captures this panel, so the destructor cancels the subscription. It refreshes
    // each row of that name, in case of duplicates.
    _changes = options.PropertyChanged.Add(nullptr, [this](ConsoleOptions&, std::string_view name) {
        for (size_t row = 0; row < _rows.size(); ++row) {
            if (_rows[row].name == name) Read(row);
        }
    });
}

ConsolePanel::~ConsolePanel() {
    _changes.Cancel();
    ImGui::DestroyContext(_context);
}

// A reader that throws is logged and the row keeps the value it had, so one failing property does
// not stop the others.
void ConsolePanel::Read(size_t row) {
    const ConsoleRow& described = _rows[row];
    if (!described.read) return;
    try {
        _values[row] = described.read();
    } catch (const std::exception& failure) {
        Log::Error("The console could not read {}: {}", described.name, failure.what());
    }
}

void ConsolePanel::ReadAll() {
    for (size_t row = 0; row < _rows.size(); ++row) Read(row);
}

// Must run outside NewFrame and Render, since the atlas is in use between them. Clear drops the
// old size first, or fonts would pile up in the atlas.
void ConsolePanel::MakeFont(int pixels) {
    _fontPixels = pixels;
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    const std::string path = ProgramFolder() + FontFile;
    if (!std::filesystem::exists(path) || !io.Fonts->AddFontFromFileTTF(path.c_str(), float(pixels))) {
        ImFontConfig config;
        config.SizePixels = float(pixels);
        io.Fonts->AddFontDefault(&config);
    }
    unsigned char* data = nullptr;
    int width = 0, height = 0;
    // Builds the atlas and lends its pixels; the library keeps owning them, so they are copied
    // into `_atlas`. The higher version then makes the drawer upload the texture again.
    io.Fonts->GetTexDataAsRGBA32(&data, &width, &height);
    _atlas = Image(width, height);
    std::memcpy(_atlas.pixels.data(), data, _atlas.pixels.size());
    ++_atlasVersion;
    SetUpStyle(float(pixels) / LibraryFontPixels);
}

void ConsolePanel::Frame(Vec2Int screen, float seconds, const ConsolePointer& pointer, const ConsoleLog& log) {
    ImGui::SetCurrentContext(_context);
    const int pixels = FontPixelsFor(screen.y);
    if (pixels != _fontPixels) MakeFont(pixels);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {float(std::max(screen.x, 1)), float(std::max(screen.y, 1))};
    // The library needs a time step above zero, so a frame without elapsed time counts as a
    // sixtieth of a second.
    io.DeltaTime = seconds > 0 ? seconds : 1.0f / 60;
    // Has to run each frame, even without a pointer, because that is how it notices the release.
    // It still sees the window's area from the frame before.
    const bool dragging = FollowDrag(pointer);
    // A drag lets go of the control it began on away from it, so it presses nothing.
    const bool over = pointer.present && !dragging;
    // The library reads -FLT_MAX as no mouse at all, so nothing is hovered or pressed.
    io.MousePos = over ? ImVec2(pointer.position.x, pointer.position.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = over && pointer.down;
    // WhereIs answers from this map, so controls that are no longer drawn must not linger in it.
    _controls.clear();
    ImGui::NewFrame();
    BuildWindow(log);
    ImGui::Render();
    _firstFrame = false;
    _hasFrame = true;
    // Unlocking happens in the middle of building the keypad; the rows' readers are put off until
    // the library has finished the frame.
    if (_readAllAfterFrame) {
        _readAllAfterFrame = false;
        ReadAll();
    }
}

// Returns whether this frame belongs to a drag. The frame of the release still returns true if a
// drag was under way; otherwise letting go would press the control under the finger.
bool ConsolePanel::FollowDrag(const ConsolePointer& pointer) {
    const bool wasDragging = _dragging;
    if (!pointer.present || !pointer.down) {
        _pressStart.reset();
        _dragging = false;
        return wasDragging;
    }
    if (!_pressStart) {
        _pressStart = _lastDragPoint = pointer.position;
        // The scroll bar at the right edge moves the other way under the finger; the library drags it.
        _pressOnScrollBar = pointer.position.x >= _areaMax.x - ImGui::GetStyle().ScrollbarSize;
    }
    // Distance is measured from where the press began, so a slow drag counts too. With 27-pixel
    // letters it starts beyond 21.6 pixels, and it lasts until the release even if the finger
    // comes back.
    if (!_pressOnScrollBar && std::abs(pointer.position.y - _pressStart->y) > DragStartInLetters * float(_fontPixels))
        _dragging = true;
    // A finger moving up from 500 to 480 adds 20, which scrolls further down, so the content
    // follows the finger.
    if (_dragging) _scrollBy += _lastDragPoint.y - pointer.position.y;
    _lastDragPoint = pointer.position;
    return _dragging;
}

// `stillOpen` must not rely on this panel, as it is asked again after calls that may have
// destroyed it. Entries with a value are writes, those without are actions.
void ConsolePanel::RunQueued(const std::function<bool()>& stillOpen) {
    // Moved to a local so that the loop survives the panel's end, and so that anything queued
    // meanwhile waits for the next call. The clear is there because a moved-from vector has no
    // guaranteed content.
    const std::vector<Queued> queued = std::move(_queued);
    _queued.clear();
    for (const Queued& entry : queued) {
        if (!stillOpen()) return;
        const ConsoleRow& row = _rows[entry.row];
        // Copies: the call may close the console, and this panel with it.
        const std::string name = row.name;
        const auto run = row.run;
        const auto write = row.write;
        try {
            if (entry.value && write) write(*entry.value);
            if (!entry.value && run) run();
        } catch (const std::exception& failure) {
            Log::Error("The console's {} failed: {}", name, failure.what());
        }
        // No member may be touched after the call until this has passed.
        if (!stillOpen()) return;
        // Shows what the object really holds now, which may differ from what was written if it
        // adjusted or refused the value.
        if (entry.value) Read(entry.row);
    }
}

// Before the first frame there is no area yet, so no touch is taken. The right and bottom edges
// lie outside.
bool ConsolePanel::Covers(Vec2 point) const {
    return _hasFrame && point.x >= _areaMin.x && point.y >= _areaMin.y && point.x < _areaMax.x && point.y < _areaMax.y;
}

std::optional<Vec2> ConsolePanel::WhereIs(std::string_view control) const {
    const auto found = _controls.find(control);
    if (found == _controls.end()) return std::nullopt;
    return found->second;
}

// Answers from the cache, and for the first row of that name that is not an action.
std::string ConsolePanel::ShownValue(std::string_view name) const {
    for (size_t row = 0; row < _rows.size(); ++row) {
        if (_rows[row].name == name && _rows[row].kind != ConsoleRowKind::Action) return _rows[row].Shown(_values[row]);
    }
    return {};
}

// The draw data belongs to the context and holds only until its next NewFrame.
ImDrawData* ConsolePanel::DrawData() const {
    if (!_hasFrame) return nullptr;
    ImGui::SetCurrentContext(_context);
    return ImGui::GetDrawData();
}

// Reads the rectangle of the item submitted last, so it must directly follow the control it names.
void ConsolePanel::Note(const std::string& control) {
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    _controls[control] = {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
}

// ---- building

void ConsolePanel::BuildWindow(const ConsoleLog& log) {
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({io.DisplaySize.x, io.DisplaySize.y * PanelHeightShare});
    constexpr ImGuiWindowFlags Fixed = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                       ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                       ImGuiWindowFlags_NoSavedSettings;
    ImGui::Begin("Console", nullptr, Fixed);
    // Scrolling acts on the current window, so it waits for Begin, and the amount is reset so that
    // it is applied once.
    if (_scrollBy != 0) {
        ImGui::SetScrollY(ImGui::GetScrollY() + _scrollBy);
        _scrollBy = 0;
    }
    const ImVec2 position = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    _areaMin = {position.x, position.y};
    _areaMax = {position.x + size.x, position.y + size.y};
    if (ImGui::BeginTabBar("Tabs")) {
        // Selecting the tab in every frame would make it impossible to leave. BeginTabItem returns
        // true for the shown tab only, but both tabs are noted so that either can be found.
        const bool options = ImGui::BeginTabItem("Options", nullptr, _firstFrame ? ImGuiTabItemFlags_SetSelected : 0);
        Note("Options");
        if (options) {
            _tab = ConsoleTab::Options;
            if (_unlocked)
                BuildOptions();
            else
                BuildKeypad();
            ImGui::EndTabItem();
        }
        const bool logShown = ImGui::BeginTabItem("Log");
        Note("Log");
        if (logShown) {
            _tab = ConsoleTab::Log;
            BuildLog(log);
            ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
    }
    ImGui::End();
}

void ConsolePanel::BuildOptions() {
    // Rows of one category stand together, in the order the categories first appear.
    std::vector<std::pair<std::string, std::vector<size_t>>> groups;
    for (size_t row = 0; row < _rows.size(); ++row) {
        const std::string& category = _rows[row].markers.category;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == category; });
        // Rows of categories A, B, A give A with rows 0 and 2, then B with row 1.
        if (group == groups.end()) group = groups.insert(groups.end(), {category, {}});
        group->second.push_back(row);
    }
    for (const auto& [category, rows] : groups) {
        // Rows without a category get no header, so they cannot be folded away.
        if (category.empty() || ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
            BuildGroup(rows);
    }
}

void ConsolePanel::BuildGroup(const std::vector<size_t>& rows) {
    // Values stand in tables of names and controls; actions are buttons across the whole width between them.
    bool inTable = false;
    for (size_t row : rows) {
        const ConsoleRow& described = _rows[row];
        if (described.kind == ConsoleRowKind::Action) {
            if (inTable) ImGui::EndTable();
            inTable = false;
            // The row's index as id keeps two rows with the same shown name from acting as one
            // control.
            ImGui::PushID(static_cast<int>(row));
            if (ImGui::Button(described.ShownName().c_str(), {-FLT_MIN, ImGui::GetFrameHeight() * 1.2f}))
                _queued.push_back({row, std::nullopt});
            // Noted under the member's name, not the display name on the button, as WhereIs
            // expects.
            Note(described.name);
            ImGui::PopID();
            continue;
        }
        if (!inTable) {
            // A table pushes its own id, so its name tells it from the others.
            inTable = ImGui::BeginTable(fmt::format("Values{}", row).c_str(), 2, ImGuiTableFlags_SizingStretchProp);
            // BeginTable returns false when the table is out of sight; EndTable must not be called
            // then, and the next value row tries again under its own name.
            if (!inTable) continue;
            ImGui::TableSetupColumn("Name", ImGuiTableColumnFlags_WidthStretch, 1.0f);
            ImGui::TableSetupColumn("Value", ImGuiTableColumnFlags_WidthStretch, 1.3f);
        }
        ImGui::TableNextRow();
        ImGui::TableSetColumnIndex(0);
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(described.ShownName().c_str());
        ImGui::TableSetColumnIndex(1);
        ImGui::PushID(static_cast<int>(row));
        BuildValue(row);
        ImGui::PopID();
    }
    if (inTable) ImGui::EndTable();
}

// The held value decides on the checkbox, the row's kind on the stepper. A Bool row that was never
// read successfully still holds int 0 and appears as a plain field.
void ConsolePanel::BuildValue(size_t row) {
    const ConsoleRow& described = _rows[row];
    const ConsoleValue& value = _values[row];
    const float width = ImGui::GetContentRegionAvail().x;
    if (const bool* on = std::get_if<bool>(&value)) {
        // The checkbox changes a copy; the cache follows only once RunQueued has written the value
        // and read it back.
        bool changed = *on;
        ImGui::BeginDisabled(described.IsReadOnly());
        if (ImGui::Checkbox("##on", &changed)) _queued.push_back({row, ConsoleValue(changed)});
        ImGui::EndDisabled();
        Note(described.name);
        return;
    }
    const bool steps = described.kind == ConsoleRowKind::Int || described.kind == ConsoleRowKind::Float ||
                       described.kind == ConsoleRowKind::Choice;
    if (steps && !described.IsReadOnly())
        BuildStepper(row, width);
    else
        Field(described.Shown(value), width);
}

// Both buttons step from the cached value and merely queue the result. At the end of a range the
// same value is queued again.
void ConsolePanel::BuildStepper(size_t row, float width) {
    const ConsoleRow& described = _rows[row];
    const float height = ImGui::GetFrameHeight(), button = height * 1.4f;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    // Held, a step button goes on stepping.
    ImGui::PushButtonRepeat(true);
    if (ImGui::Button("-", {button, height})) _queued.push_back({row, described.Stepped(_values[row], -1)});
    Note(described.name + " -");
    ImGui::SameLine();
    // The field takes what the buttons leave: of a width of 300, with buttons of 56 and spacing of
    // 8, it gets 172. On a narrow panel it stays at least as wide as it is high.
    Field(described.Shown(_values[row]), std::max(width - 2 * (button + spacing), height));
    ImGui::SameLine();
    if (ImGui::Button("+", {button, height})) _queued.push_back({row, described.Stepped(_values[row], 1)});
    Note(described.name + " +");
    ImGui::PopButtonRepeat();
}

void ConsolePanel::BuildKeypad() {
    ImGui::TextUnformatted("Entry code");
    const float width = ImGui::GetContentRegionAvail().x;
    Field(std::string(_typed.size(), '*'), width);
    // The line is there either way, so that the keys never move under a finger.
    ImGui::TextColored(ErrorColor, "%s", _wrongCode ? "Wrong code" : "");
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const ImVec2 key{(width - 2 * spacing) / 3, ImGui::GetFrameHeight() * 1.3f};
    for (size_t i = 0; i < std::size(Keys); ++i) {
        // Indices 0, 3, 6 and 9 begin a new line, which makes four lines of three keys.
        if (i % 3) ImGui::SameLine();
        if (ImGui::Button(Keys[i], key)) Press(Keys[i]);
        Note(Keys[i]);
    }
}

void ConsolePanel::Press(const std::string& key) {
    if (key == "Clear") {
        _typed.clear();
    } else if (key == "Enter") {
        // The whole code is compared on Enter only, and the typed digits are dropped either way.
        // After a wrong code the message stays until the next digit; Clear leaves it standing.
        _unlocked = _typed == _entryCode;
        _wrongCode = !_unlocked;
        _typed.clear();
        // What the rows show may have changed while the prompt was up.
        _readAllAfterFrame = _unlocked;
    } else if (_typed.size() < LongestTypedCode) {
        _typed += key;
        _wrongCode = false;
    }
}

void ConsolePanel::BuildLog(const ConsoleLog& log) {
    ImGui::BeginChild("Lines", {0, 0}, true);
    ImGui::PushTextWrapPos(0);
    // Lines returns a copy, so threads that log are not held up while the text is laid out.
    for (const ConsoleLog::Line& line : log.Lines()) {
        const bool coloured = line.level != Log::Level::Info;
        // Levels other than Info and Error all get the warning colour. The push and the pop depend
        // on the same flag, which keeps the colour stack balanced.
        if (coloured) ImGui::PushStyleColor(ImGuiCol_Text, line.level == Log::Level::Error ? ErrorColor : WarningColor);
        // Printed unformatted, so a percent sign in a message is not taken for a format.
        ImGui::TextUnformatted(line.text.c_str());
        if (coloured) ImGui::PopStyleColor();
    }
    ImGui::PopTextWrapPos();
    // Stays at the newest line unless scrolled up.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}
