#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/types.h"
#include "engine/world/room.h"
#include "game/core/fields.h"

namespace vm {

// One instance a stage room places: its object type by name, its position
// and the field values it is given after its creation handler. A field value
// that is an InstanceRef names another placement of the same room by its
// position in the room's list (from 0); it becomes that instance's id once
// every placed instance exists.
//
// Its scales are set before the fields; a box size (w, h) in pixels sets the
// scale that gives its mask (or sprite) that size.
struct PlacedInstance {
    std::string type;
    eng::Real x = 0;
    eng::Real y = 0;
    FieldValues fields;
    eng::Real xscale = 1;
    eng::Real yscale = 1;
    std::optional<eng::Real> w{};
    std::optional<eng::Real> h{};
    // Where the level file gives it: its line and its level-local id, if any.
    int line = 0;
    std::string id{};
};

// A stage room as the level data describes it.
struct StageRoom {
    int number = -1;
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<PlacedInstance> instances;
    // Background layers by number (0-9); the others stay off.
    std::vector<std::pair<int, eng::BackgroundLayer>> backgrounds{};
    // The tiles that draw the room's ground, walls and platforms.
    std::vector<eng::TileLayer> tile_layers{};
};

// The 72 story maps, the defence and survival rooms, the two tutorial rooms
// and the developer room, with their numbers, names and sizes; no placements
// until the level data fills them.
std::vector<StageRoom> stage_rooms();

// The engine's room of a stage room. Each placed instance is created by its
// type's name in list order, its numbers and texts set right after its
// creation handler; references are set once all of them exist, before the
// room's own creation code. A type name the program does not have is a fault
// of the level data: it is logged and the placement left out.
eng::RoomDef stage_room_def(const StageRoom& room);

}  // namespace vm
