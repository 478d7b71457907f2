// The identifier of a level: the id of its level data.
#pragma once

template <class T>
class Fields;

namespace Bralkit::AssetSystem {

class LevelLink final {
public:
    LevelLink() = default;
    explicit LevelLink(int id) : id(id) {}
    static void Describe(Fields<LevelLink>& fields);

    LevelLink GetCopy() const { return LevelLink(id); }

    int id = 0;
};

}  // namespace Bralkit::AssetSystem
