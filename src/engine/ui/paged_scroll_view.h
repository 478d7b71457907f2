// A horizontal row of pages, each as wide as the viewport, that a finger drags and that always comes to rest on a
// whole page. Letting go settles on the page nearest the view, or on the neighbour in the direction of a flick;
// code can go to a page, gliding or at once. Pages are added by code: each is moved under the content and laid one
// viewport width after the other.
//
// Two events carry the page index: `OnPageChanging` whenever the page nearest the view changes while the row moves,
// `OnPageChanged` when the row comes to rest on another page than the one it rested on before. Canvas units.
#pragma once

#include <vector>

#include "engine/input/pointer_handlers.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"

class UiRect;

class PagedScrollView : public Component, public DragHandler {
public:
    static void Describe(Fields<PagedScrollView>& fields);

    Ref<UiRect> content;
    Ref<UiRect> viewport;    // the host's rectangle when not set
    float snapTime = 0.15f;  // s, how quickly the row settles
    float flickSpeed = 600;  // units per second at release that turn the page however little it was dragged

    Event<int> OnPageChanging;
    Event<int> OnPageChanged;

    /// Puts the page last in the row.
    void AddPage(UiRect& page);
    /// Clamped to the pages there are; nothing without pages.
    void GoToPage(int index, bool immediately = false);
    /// The page the row rests on or is heading for.
    int CurrentPage() const { return _targetPage; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    bool IsMoving() const { return _dragging || _moving; }
    /// Places the content and the pages for the viewport's width now; done again by itself when that width changes.
    void LayOut();

    void OnDragPressed(PointerEvent& event) override;
    void OnDragBegin(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnDragEnd(PointerEvent& event) override;

protected:
    void OnLateFrame() override;

private:
    UiRect* Viewport() const;
    float PageWidth() const;
    /// How far the row is scrolled, in pages.
    float Offset() const;
    void SetOffset(float pages);
    void NoteNearestPage();
    void Rest();

    std::vector<Ref<UiRect>> _pages;
    bool _dragging = false;
    bool _moving = false;
    float _pointerStart = 0;
    float _offsetStart = 0;
    float _speed = 0;  // pages per second
    float _lastOffset = 0;
    int _targetPage = 0;
    int _nearestPage = 0;
    int _restedPage = 0;
    float _laidOutWidth = 0;
};
