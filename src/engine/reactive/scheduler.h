// The world's queue of code to run later: timers, per-frame and per-step streams, next-frame calls and routines.
//
// Each list runs in subscription order. Every entry has an owner, and is dropped once that owner is destroyed. The
// world calls the `Run...` operations at their places in the frame.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/routine.h"
#include "engine/reactive/subscription.h"

class Object;
struct FrameTime;

class Scheduler {
public:
    explicit Scheduler(const FrameTime& time) : _time(time) {}
    ~Scheduler();

    Subscription After(const Object* owner, double seconds, std::function<void()> code, Clock clock);
    Subscription Every(const Object* owner, double seconds, std::function<void()> code, Clock clock);
    Subscription NextFrame(const Object* owner, std::function<void()> code);
    Subscription EveryFrame(const Object* owner, std::function<void()> code, int everyNth = 1);
    Subscription AfterFrame(const Object* owner, std::function<void()> code);
    Subscription EveryPhysicsStep(const Object* owner, std::function<void()> code);
    Subscription Start(const Object* owner, Routine routine);

    /// Frame streams, next-frame calls and timers, in that order.
    void RunFrame();
    void RunPhysicsStreams();
    /// Resumes the routines that waited for the step just taken.
    void RunAfterPhysicsStep();
    void RunRoutines();
    void RunAfterFrame();

    size_t RoutineCount() const { return _routines.size(); }

private:
    enum class Kind { Once, Repeat };

    struct Task {
        Identities::Handle owner;
        std::function<void()> code;
        std::shared_ptr<SubscriptionState> state;
        Kind kind = Kind::Once;
        Clock clock = Clock::Scaled;
        double due = 0;
        double interval = 0;
        int everyNth = 1;
        int64_t startFrame = 0;
    };

    struct RunningRoutine {
        Identities::Handle owner;
        Routine::Handle handle;
        std::shared_ptr<SubscriptionState> state;
        int64_t startFrame = 0;
    };

    Subscription Add(std::vector<Task>& list, Task task);
    void RunList(std::vector<Task>& list, bool timers);
    double Now(Clock clock) const;
    bool IsReady(Routine::Handle leaf, bool afterPhysicsStep) const;
    void ResumeAll(bool afterPhysicsStep);
    void Resume(RunningRoutine& routine, bool afterPhysicsStep);
    /// Frees a routine that has returned or failed; false while it runs.
    bool Finish(RunningRoutine& routine);
    static void Sweep(std::vector<Task>& list);

    const FrameTime& _time;
    std::vector<Task> _frameStreams;
    std::vector<Task> _timers;
    std::vector<Task> _afterFrame;
    std::vector<Task> _physicsStreams;
    std::vector<RunningRoutine> _routines;
};
