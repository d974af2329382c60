#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/object_type.h"
#include "engine/world/room.h"
#include "engine/world/world.h"
#include "game/core/fields.h"
#include "game/core/hooks.h"
#include "game/core/save_file.h"

namespace eng {
class Runtime;
}

namespace vm {

// The entries of one HUD tick, in the order the tick runs them.
enum class HudTick : std::size_t {
    stage_interface,
    gamepad,
    camera,
    actors,
    lobby_windows,
    popups,
    count
};
// The entries of one game tick, in order.
enum class GameTick : std::size_t {
    actors,
    equipment_layers,
    armour_auras,
    projectiles,
    attack_boxes,
    shared_particles,
    fever_overlays,
    level_up_bursts,
    count
};
// What a clock reset does after it has reset the clock fields, in order.
enum class ClockReset : std::size_t { fever_overlays, level_up_bursts, shared_particles, count };
// The chunks of the save file, in file order.
enum class SaveChunk : std::size_t {
    options,
    account,
    basic,
    stage,
    inventory,
    skill,
    character,
    shop,
    count
};

template <class E>
constexpr std::size_t slot_count() {
    return static_cast<std::size_t>(E::count);
}

using WorldStep = std::function<void(eng::World&)>;
using ChunkReadFn = void (*)(ChunkReader&);

// What the registration built, read by the frame clock and the save file.
// An entry no subsystem registered is skipped.
struct GameTables final {
    std::array<WorldStep, slot_count<HudTick>()> hud_ticks;
    std::array<WorldStep, slot_count<GameTick>()> game_ticks;
    std::array<WorldStep, slot_count<ClockReset>()> clock_resets;
    // Runs in a frame without any game tick.
    WorldStep frame_without_game_tick;
    // In file order; the early readers are those of the start-up's first
    // read (options and account).
    std::vector<ChunkWriteFn> chunk_writers;
    std::vector<ChunkReadEntry> chunk_readers;
    std::vector<ChunkReadEntry> early_chunk_readers;
};
const GameTables& game_tables();

// What each subsystem hands its one registration function: it defines the
// subsystem's object types (with the fields data may set), rooms and save
// chunks, takes its entries in the frame clock's ticks and installs the
// hooks the core runs. install() then makes the tables current.
//
// Registering is idempotent for the process-wide facts (types, fields), so
// every run may register the whole game; the rooms, sprites, sounds and
// timelines belong to the run given. A mistake of the registration itself (a
// type that cannot be defined, a slot taken twice, a room number taken) stops
// the program with a message: it is a fault of the program, not of its input.
class GameRegistry final {
  public:
    explicit GameRegistry(eng::Runtime& run) : run_(run) {}

    eng::Runtime& run() const { return run_; }

    // Defines the type (its parent must be defined first) and answers its
    // field table.
    template <class T, class Parent = eng::Instance>
    FieldTable<T> type(std::string_view name) {
        const eng::TypeId id = eng::define_type<T, Parent>(name);
        if (id == eng::kNoType || eng::types().name(id) != name)
            fail(std::string("object type \"") + std::string(name) +
                 "\" cannot be defined (its name is taken or its parent is not defined)");
        return FieldTable<T>(id);
    }

    void room(eng::RoomDef def);

    void save_chunk(SaveChunk slot, std::string_view tag, ChunkWriteFn write, ChunkReadFn read,
                    bool early = false);

    void hud_tick(HudTick slot, WorldStep step);
    void game_tick(GameTick slot, WorldStep step);
    void clock_reset(ClockReset slot, WorldStep step);
    void frame_without_game_tick(WorldStep step);
    // The common entry: user event n of every instance of T and its children.
    template <class T>
    void hud_tick_event(HudTick slot, int n) {
        hud_tick(slot, user_event_of(defined_type<T>(), n));
    }
    template <class T>
    void game_tick_event(GameTick slot, int n) {
        game_tick(slot, user_event_of(defined_type<T>(), n));
    }

    CoreHooks& hooks() { return core_hooks(); }

    // Makes what was registered the current tables.
    void install();

    [[noreturn]] static void fail(const std::string& why);

  private:
    template <class T>
    static eng::TypeId defined_type() {
        const eng::TypeId t = eng::type_of<T>();
        if (t == eng::kNoType) fail("a tick names an object type that is not defined yet");
        return t;
    }
    static WorldStep user_event_of(eng::TypeId type, int n);

    struct Chunk {
        std::string tag;
        ChunkWriteFn write = nullptr;
        ChunkReadFn read = nullptr;
        bool early = false;
    };

    eng::Runtime& run_;
    GameTables tables_;
    std::array<Chunk, slot_count<SaveChunk>()> chunks_{};
};

}  // namespace vm
