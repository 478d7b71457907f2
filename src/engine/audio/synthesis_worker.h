// Private to engine/audio. A thread that synthesises clips in the order they were asked for, so that the game's
// thread never waits for synthesis. It starts with the first clip.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class Clip;

class SynthesisWorker {
public:
    SynthesisWorker() = default;
    /// Finishes the clip in hand; the rest stay unsynthesised.
    ~SynthesisWorker();
    SynthesisWorker(const SynthesisWorker&) = delete;
    SynthesisWorker& operator=(const SynthesisWorker&) = delete;

    /// Nothing for a clip that is ready or waiting already.
    void Add(std::shared_ptr<const Clip> clip);
    /// Returns once nothing waits and nothing is in hand.
    void Finish();

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _work;
    std::condition_variable _idle;
    std::deque<std::shared_ptr<const Clip>> _waiting;
    std::shared_ptr<const Clip> _inHand;
    bool _stopping = false;
    std::thread _thread;
};
