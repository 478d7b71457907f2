/*
 * Runs delayed callbacks and coroutines for the world, which drives it through the `Run...` calls.
 * Callbacks wait as tasks in four lists, routines as coroutine handles in a fifth, and each entry
 * shares a cancelled flag with the `Subscription` handed out. A pass goes by index, tests flag and
 * owner before running an entry, and erases dead entries only afterwards. Waiting works by stamps:
 * a task or an awaiting coroutine records the current frame, step or time, and later passes
 * compare these with the counters, so the world must advance them between passes.
 */
#include "engine/reactive/scheduler.h"

#include "engine/scene/frame_time.h"
#include "engine/scene/world.h"

namespace {

Identities::Handle OwnerHandle(const Object* owner) {
    return owner ? owner->GetHandle() : Identities::Handle{};
}

bool IsGone(const std::shared_ptr<SubscriptionState>& state, Identities::Handle owner) {
    return state->cancelled || !IsOwnerAlive(owner);
}

}  // namespace

void Wait::Awaiter::await_suspend(Routine::Handle routine) noexcept {
    const FrameTime& time = World::Current().Time();
    Routine::promise_type& promise = routine.promise();
    // The stamps are taken whatever the kind; `IsReady` reads those it needs. At time 10,
    // `Seconds(0.5)` gives 10.5. Replacing the kind also matters after a child has finished:
    // `child` still points at it, and the walk in `Resume` must not follow it.
    promise.waitKind = kind;
    promise.waitFrame = time.frame;
    promise.waitStep = time.physicsSteps;
    promise.clock = clock;
    promise.waitUntil = (clock == Clock::Scaled ? time.time : time.unscaledTime) + seconds;
    promise.condition = condition;
}

Scheduler::~Scheduler() {
    // The handles own their coroutine frames, so routines still suspended are freed here. Slots
    // emptied by `Finish` or `Resume` are skipped.
    for (RunningRoutine& routine : _routines) {
        if (routine.handle) routine.handle.destroy();
    }
}

Subscription Scheduler::Add(std::vector<Task>& list, Task task) {
    task.state = std::make_shared<SubscriptionState>();
    task.startFrame = _time.frame;
    // Made before the move below, which leaves `task.state` empty.
    Subscription subscription(task.state);
    list.push_back(std::move(task));
    return subscription;
}

Subscription Scheduler::After(const Object* owner, double seconds, std::function<void()> code, Clock clock) {
    return Add(_timers, {OwnerHandle(owner), std::move(code), {}, Kind::Once, clock, Now(clock) + seconds});
}

Subscription Scheduler::Every(const Object* owner, double seconds, std::function<void()> code, Clock clock) {
    return Add(_timers, {OwnerHandle(owner), std::move(code), {}, Kind::Repeat, clock, Now(clock) + seconds, seconds});
}

Subscription Scheduler::NextFrame(const Object* owner, std::function<void()> code) {
    return Add(_frameStreams, {OwnerHandle(owner), std::move(code), {}, Kind::Once});
}

Subscription Scheduler::EveryFrame(const Object* owner, std::function<void()> code, int everyNth) {
    Task task{OwnerHandle(owner), std::move(code), {}, Kind::Repeat};
    task.everyNth = std::max(everyNth, 1);
    return Add(_frameStreams, std::move(task));
}

Subscription Scheduler::AfterFrame(const Object* owner, std::function<void()> code) {
    // A repeating task: it runs after every later frame until it is cancelled or its owner is
    // gone, unlike the single run of `NextFrame`.
    return Add(_afterFrame, {OwnerHandle(owner), std::move(code), {}, Kind::Repeat});
}

Subscription Scheduler::EveryPhysicsStep(const Object* owner, std::function<void()> code) {
    return Add(_physicsStreams, {OwnerHandle(owner), std::move(code), {}, Kind::Repeat});
}

Subscription Scheduler::Start(const Object* owner, Routine routine) {
    auto state = std::make_shared<SubscriptionState>();
    // Takes the frame over from `routine`, whose destructor would otherwise destroy it when this
    // call returns.
    Routine::Handle handle = routine.Release();
    if (!handle) return Subscription();
    RunningRoutine running{OwnerHandle(owner), handle, state, _time.frame};
    // The first step runs at once.
    handle.resume();
    // Listed only after its first step, so routines started within that step come before it, and
    // one that finishes at once never enters the list.
    if (!Finish(running)) _routines.push_back(running);
    return Subscription(std::move(state));
}

double Scheduler::Now(Clock clock) const {
    return clock == Clock::Scaled ? _time.time : _time.unscaledTime;
}

void Scheduler::RunList(std::vector<Task>& list, bool timers) {
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Task& task = list[i];
        if (IsGone(task.state, task.owner) || task.startFrame >= _time.frame) continue;
        // Nothing runs in the frame it was made in, so a due time of 0 or less means the next frame, whatever the
        // time scale.
        if (timers) {
            if (Now(task.clock) < task.due) continue;
        } else if (task.everyNth > 1 && (_time.frame - task.startFrame) % task.everyNth != 0) {
            // Counted from the frame of subscription: with `everyNth` 3 and a start in frame 10,
            // it runs in frames 13, 16 and 19.
            continue;
        }
        if (task.kind == Kind::Once) {
            // Set before the code runs, so its handle already reads as inactive inside the code,
            // and the sweep below drops the task.
            task.state->cancelled = true;
        } else if (timers) {
            // Counted from the old due time, not from now, so lateness does not add up. With
            // interval 0.1, due 1.0 and a clock at 1.35, it runs once and is due at 1.1, then
            // catches up by one run a frame. The minimum keeps the due time moving forward for
            // intervals of 0 or less.
            task.due += std::max(task.interval, 1e-6);
        }
        // Copied: the code may subscribe more and move the list.
        const std::function<void()> code = task.code;
        const Identities::Handle owner = task.owner;
        Guarded(owner, "a timer", code);
    }
    Sweep(list);
}

void Scheduler::Sweep(std::vector<Task>& list) {
    std::erase_if(list, [](const Task& task) { return IsGone(task.state, task.owner); });
}

void Scheduler::RunFrame() {
    RunList(_frameStreams, false);
    RunList(_timers, true);
}

void Scheduler::RunAfterFrame() {
    RunList(_afterFrame, false);
}

void Scheduler::RunPhysicsStreams() {
    const size_t count = _physicsStreams.size();
    for (size_t i = 0; i < count; ++i) {
        Task& task = _physicsStreams[i];
        // No start-frame test as in `RunList`: a stream added before this call runs in it, even
        // within the same frame.
        if (IsGone(task.state, task.owner)) continue;
        const std::function<void()> code = task.code;
        Guarded(task.owner, "a physics-step stream", code);
    }
    Sweep(_physicsStreams);
}

void Scheduler::RunAfterPhysicsStep() {
    ResumeAll(true);
    std::erase_if(_routines, [](const RunningRoutine& routine) { return !routine.handle; });
}

void Scheduler::RunRoutines() {
    ResumeAll(false);
    std::erase_if(_routines, [](const RunningRoutine& routine) { return !routine.handle; });
}

void Scheduler::ResumeAll(bool afterPhysicsStep) {
    // By index and by copy: a routine may start others, which moves the list.
    for (size_t i = 0; i < _routines.size(); ++i) {
        RunningRoutine routine = _routines[i];
        Resume(routine, afterPhysicsStep);
        // `Resume` clears the handle of a finished or dropped routine in the copy only; without
        // writing it back, the next pass would use a destroyed frame.
        _routines[i] = routine;
    }
}

bool Scheduler::IsReady(Routine::Handle leaf, bool afterPhysicsStep) const {
    const Routine::promise_type& promise = leaf.promise();
    switch (promise.waitKind) {
        case Wait::Kind::PhysicsStep: return afterPhysicsStep && _time.physicsSteps > promise.waitStep;
        case Wait::Kind::Frame: return !afterPhysicsStep && _time.frame > promise.waitFrame;
        case Wait::Kind::Seconds:
            // The frame test comes on top of the time test, so a wait of 0 seconds still lasts
            // until the next frame.
            return !afterPhysicsStep && _time.frame > promise.waitFrame && Now(promise.clock) >= promise.waitUntil;
        case Wait::Kind::Until:
            return !afterPhysicsStep && _time.frame > promise.waitFrame && (!promise.condition || promise.condition());
        case Wait::Kind::Routine: return false;
    }
    return false;
}

void Scheduler::Resume(RunningRoutine& routine, bool afterPhysicsStep) {
    if (!routine.handle) return;
    if (IsGone(routine.state, routine.owner)) {
        // Cancelling only sets the flag, so the frame is freed here, while suspended. A child
        // whose `Routine` object lives in that frame, as in `co_await LoadScene(...)`, is
        // destroyed with it.
        routine.handle.destroy();
        routine.handle = {};
        return;
    }
    // Only the innermost routine has a real wait to test. If A waits for B and B for C, C is
    // resumed.
    Routine::Handle leaf = routine.handle;
    while (leaf.promise().waitKind == Wait::Kind::Routine && leaf.promise().child) leaf = leaf.promise().child;
    if (!IsReady(leaf, afterPhysicsStep)) return;
    leaf.resume();
    // Tests the outermost routine, not the leaf: a finishing child continues its parent within the
    // same `resume`, so the whole chain may have ended.
    Finish(routine);
}

bool Scheduler::Finish(RunningRoutine& routine) {
    // A child's failure reaches its parent, which may catch it; what reaches the outermost routine ends it.
    if (!routine.handle.done()) return false;
    if (const std::exception_ptr failure = routine.handle.promise().failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& exception) {
            ReportFailure(Identities::Find(routine.owner), "a routine", exception);
        } catch (...) {
            ReportFailure(Identities::Find(routine.owner), "a routine", std::runtime_error("unknown failure"));
        }
    }
    // Only after the failure was read from the promise, which lives in this frame. The empty
    // handle marks the slot for erasing and prevents a second destroy.
    routine.handle.destroy();
    routine.handle = {};
    return true;
}
