// Hands out random ids in [0, 1000000) that none of its prepared ids takes.
#pragma once

#include <vector>

class IDRandomizer {
public:
    /// A free id, not yet taken: `AddID` takes it.
    int GetFreeID() const;
    void AddID(int id);
    void RemoveID(int id);

    std::vector<int> preparedIds;
};
