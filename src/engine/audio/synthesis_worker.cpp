/*
 * Runs clip synthesis on one background thread. Add queues a clip under _mutex and wakes Run,
 * which takes clips from the front, while Finish waits on _idle. The destructor raises _stopping
 * and empties the queue before it joins.
 */
#include "engine/audio/synthesis_worker.h"

#include <algorithm>

#include "engine/audio/clip.h"

SynthesisWorker::~SynthesisWorker() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _waiting.clear();
    }
    _work.notify_all();
    if (_thread.joinable()) _thread.join();
}

void SynthesisWorker::Add(std::shared_ptr<const Clip> clip) {
    if (!clip || clip->IsReady()) return;
    {
        std::lock_guard lock(_mutex);
        if (clip == _inHand || std::find(_waiting.begin(), _waiting.end(), clip) != _waiting.end()) return;
        _waiting.push_back(std::move(clip));
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _work.notify_one();
}

void SynthesisWorker::Finish() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _waiting.empty() && !_inHand; });
}

void SynthesisWorker::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _work.wait(lock, [this] { return _stopping || !_waiting.empty(); });
        if (_stopping) return;
        _inHand = std::move(_waiting.front());
        _waiting.pop_front();
        // Synthesis runs unlocked so that Add need not wait for it; _inHand stays set meanwhile,
        // so a duplicate is refused and Finish keeps waiting.
        lock.unlock();
        _inHand->Samples();
        lock.lock();
        _inHand.reset();
        if (_waiting.empty()) _idle.notify_all();
    }
}
