// How many copies a pool makes up front and how many it keeps at the most.
#pragma once

template <class T>
class Fields;

namespace ZunkPoolManager {

class PoolSettings final {
public:
    PoolSettings() = default;
    PoolSettings(int startCount, int maxCount) : startCount(startCount), maxCount(maxCount) {}
    static void Describe(Fields<PoolSettings>& fields);

    /// Copies made when the pool initialises.
    int StartCount() const { return startCount; }
    /// The most copies the pool keeps; below 1, no limit.
    int MaxCount() const { return maxCount; }
    /// Stored for the designer; it changes nothing.
    bool Debug() const { return debug; }

private:
    int startCount = 0;
    int maxCount = -1;
    bool debug = false;
};

}  // namespace ZunkPoolManager
