/*
 * Turns object pointers into 64-bit handles that can be checked later. Register takes a freed slot
 * or appends one, Release bumps the slot's generation, and Resolve compares generations, so an old
 * handle fails even when its slot holds a new object.
 */
#include "Engine/core/HandleTable.h"

#include <vector>

namespace engine {

namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
};

Table& TheTable() {
    static Table table;
    return table;
}

// Handle 0 wraps round to the largest index here, so callers test for 0 themselves.
std::uint32_t IndexOf(std::uint64_t handle) { return static_cast<std::uint32_t>(handle & 0xFFFFFFFFu) - 1; }
std::uint32_t GenerationOf(std::uint64_t handle) { return static_cast<std::uint32_t>(handle >> 32); }

}  // namespace

std::uint64_t HandleTable::Register(Object* object) {
    Table& table = TheTable();
    std::uint32_t index;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    Slot& slot = table.slots[index];
    slot.object = object;
    // The index is stored plus one: slot 0 in generation 1 gives 0x100000001, and the lower half
    // is never 0.
    return (static_cast<std::uint64_t>(slot.generation) << 32) | (static_cast<std::uint64_t>(index) + 1);
}

void HandleTable::Release(std::uint64_t handle) {
    Table& table = TheTable();
    const std::uint32_t index = IndexOf(handle);
    if (handle == 0 || index >= table.slots.size()) return;
    Slot& slot = table.slots[index];
    // Stops a second release of the same handle, which would put the slot on the free list twice
    // and give it to two objects.
    if (slot.generation != GenerationOf(handle)) return;
    slot.object = nullptr;
    // Generation 0 is skipped so that no handle is ever 0 in its upper half by accident.
    if (++slot.generation == 0) slot.generation = 1;
    table.freeSlots.push_back(index);
}

Object* HandleTable::Resolve(std::uint64_t handle) {
    const Table& table = TheTable();
    const std::uint32_t index = IndexOf(handle);
    if (handle == 0 || index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[index];
    return slot.generation == GenerationOf(handle) ? slot.object : nullptr;
}

}  // namespace engine
