/*
 * Hands out handles from one process-wide table and tells whether a handle still names a live
 * object. Allocate reuses the slots that Free returns. The table has no lock, so calls from
 * several threads must not overlap.
 */
#include <fmt/core.h>

#include <vector>

#include "engine/core/ref.h"

namespace Identities {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out
    std::vector<uint32_t> free;
};

Table& GetTable() {
    static Table table;
    return table;
}

}  // namespace

Handle Allocate(Object* object) {
    Table& table = GetTable();
    uint32_t slot;
    if (!table.free.empty()) {
        slot = table.free.back();
        table.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    table.slots[slot].object = object;
    // If slot 5 is freed at generation 1, its next handle is {5, 2}, and the old {5, 1} no longer
    // matches.
    return {slot, table.slots[slot].generation};
}

void Free(Handle handle) {
    // An empty handle or a second Free stops here, so a slot cannot enter the free list twice.
    if (!IsAlive(handle)) return;
    Table& table = GetTable();
    Slot& slot = table.slots[handle.slot];
    slot.object = nullptr;
    // A generation that wrapped round could match an old handle; retire the slot instead.
    if (++slot.generation != 0) table.free.push_back(handle.slot);
}

bool IsAlive(Handle handle) {
    const Table& table = GetTable();
    return handle.generation != 0 && handle.slot < table.slots.size() &&
           table.slots[handle.slot].generation == handle.generation && table.slots[handle.slot].object;
}

Object* Find(Handle handle) {
    return IsAlive(handle) ? GetTable().slots[handle.slot].object : nullptr;
}

void ThrowDead(const char* typeName) {
    throw DeadReference(fmt::format("a reference to a destroyed {} was used", typeName));
}

}  // namespace Identities
