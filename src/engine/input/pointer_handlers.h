// The small interfaces that components implement to hear pointers. An event goes to the first object, from the one
// hit up through its parents, that has a component implementing the event's interface, and to every such component
// on that object which is enabled on an active object. The release always reaches the components that heard the
// press, wherever the finger is by then, also when the touch is cancelled or focus is lost.
//
// Enter and exit are told to each object of the hit's chain (the hit and its parents) as the chain changes; a
// pointer that ends leaves all of them.
#pragma once

struct PointerEvent;

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    /// Also for a cancelled touch (`event.cancelled`) and when a drag takes the touch over.
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    /// Released over the object it went down on, without dragging and without being cancelled.
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

/// The drag target is the first drag handler up from what the touch went down on. Once the touch has moved beyond
/// the drag threshold the drag begins: the pressed objects hear a release and lose their click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// The touch that may drag this went down (a scroll view stops gliding).
    virtual void OnDragPressed(PointerEvent&) {}
    virtual void OnDragBegin(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    /// Also when the touch is cancelled.
    virtual void OnDragEnd(PointerEvent&) {}
};
