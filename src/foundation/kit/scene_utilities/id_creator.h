// Hands out random ids in [1, 1000000) that it has not handed out or been given before.
#pragma once

#include <vector>

namespace Utils {

class IdCreator final {
public:
    /// A new id, now taken.
    int GetId();
    /// Takes an id; false when it was taken already.
    bool AddId(int id);
    void Clear() { _ids.clear(); }

private:
    std::vector<int> _ids;
};

}  // namespace Utils
