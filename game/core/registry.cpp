/*
 * Collects a registration in the registry's own tables and makes them the process-wide set in
 * install(), so game_tables() shows the previous set until then. Tick steps and save chunks sit at
 * the index of their enum value, which makes the enum order the running and file order, whatever
 * order subsystems register in. A slot or room conflict goes to fail(), which aborts.
 */
#include "game/core/registry.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/runtime/runtime.h"

namespace vm {

namespace {

GameTables& current_tables() {
    static GameTables tables;
    return tables;
}

template <class E, std::size_t N>
void take(std::array<WorldStep, N>& slots, E slot, WorldStep step, const char* what) {
    const auto i = static_cast<std::size_t>(slot);
    if (i >= N) GameRegistry::fail(std::string(what) + ": no such entry");
    // An empty function marks a free slot, so a step handed in empty would leave its slot open.
    if (slots[i])
        GameRegistry::fail(std::string(what) + " entry " + std::to_string(i) +
                           " is registered twice");
    slots[i] = std::move(step);
}

}  // namespace

const GameTables& game_tables() {
    return current_tables();
}

void GameRegistry::fail(const std::string& why) {
    std::fprintf(stderr, "game registration: %s\n", why.c_str());
    std::abort();
}

// The type id and event number are captured by value, while the world is passed at each call, so
// the step is not tied to one world.
WorldStep GameRegistry::user_event_of(eng::TypeId type, int n) {
    return [type, n](eng::World& w) { w.user_event_type(type, n); };
}

void GameRegistry::room(eng::RoomDef def) {
    // Copied before the move below, because the failure message still needs the name.
    const std::string name = def.name;
    if (!run_.rooms.define(std::move(def)))
        fail("room \"" + name + "\" cannot be defined (its number or name is taken)");
}

void GameRegistry::save_chunk(SaveChunk slot, std::string_view tag, ChunkWriteFn write,
                              ChunkReadFn read, bool early) {
    const auto i = static_cast<std::size_t>(slot);
    if (i >= chunks_.size()) fail("save chunk: no such entry");
    // The tag doubles as the taken mark, and install() skips entries whose tag is empty.
    if (!chunks_[i].tag.empty()) fail("save chunk " + std::string(tag) + " is registered twice");
    if (tag.size() != 4) fail("save chunk tag \"" + std::string(tag) + "\" is not four characters");
    chunks_[i] = {std::string(tag), write, read, early};
}

void GameRegistry::hud_tick(HudTick slot, WorldStep step) {
    take(tables_.hud_ticks, slot, std::move(step), "HUD tick");
}

void GameRegistry::game_tick(GameTick slot, WorldStep step) {
    take(tables_.game_ticks, slot, std::move(step), "game tick");
}

void GameRegistry::clock_reset(ClockReset slot, WorldStep step) {
    take(tables_.clock_resets, slot, std::move(step), "clock reset");
}

void GameRegistry::frame_without_game_tick(WorldStep step) {
    if (tables_.frame_without_game_tick) fail("the frame without a game tick is registered twice");
    tables_.frame_without_game_tick = std::move(step);
}

void GameRegistry::install() {
    for (const Chunk& c : chunks_) {
        if (c.tag.empty()) continue;
        if (c.write != nullptr) tables_.chunk_writers.push_back(c.write);
        // A chunk may be write-only; its writer has already been added by now.
        if (c.read == nullptr) continue;
        const ChunkReadEntry entry{x_string_to_u32(c.tag), c.read};
        tables_.chunk_readers.push_back(entry);
        // An early reader goes into both lists, so the full list stays complete.
        if (c.early) tables_.early_chunk_readers.push_back(entry);
    }
    // Replaces the whole set without merging: a second install() with nothing registered in
    // between would leave the tables empty.
    current_tables() = std::move(tables_);
    tables_ = {};
    chunks_ = {};
}

}  // namespace vm
