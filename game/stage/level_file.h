#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/world/room.h"
#include "game/stage/stage_rooms.h"

namespace vm {

// The level file of a room: "<room name>.json" in the asset folder's
// "levels" folder. It holds the room's header, its background layers and the
// instances it places, each with the field values it is given:
//
//   {
//     "room": 13, "name": "act_1_1_0_room", "width": 3200, "height": 720,
//     "backgrounds": [{"layer": 0, "image": "back_0_bg", "x": 0, "y": 0, "htiled": true}],
//     "tiles": [{"depth": 1000000, "image": "stg_tiles_act1",
//                "tiles": [[0, 640, 0, 0, 64, 64], [64, 640, 64, 0, 64, 64]]}],
//     "instances": [
//       {"type": "sys_game", "x": 0, "y": 0},
//       {"id": "gate", "type": "stg_gate_left", "x": 1200, "y": 400, "fields": {"wave": 1}},
//       {"type": "player_create_obj", "x": 96, "y": 560,
//        "fields": {"wave": 0, "patrol_target_fix": "@gate", "d_spawn_id": [1000, 1002]}}
//     ]
//   }
//
// A tile layer draws, at its depth, each tile's part [x, y, left, top, width,
// height] of its image (frame 0) at (x, y).
// A field is set by its name through its type's field table: a number field
// takes a number, a text field a text, an instance field "@id" of another
// instance of the file; an array sets name[0], name[1] ... in turn.
std::string level_file_name(std::string_view room_name);

// Reads a level file's text, checked against the object types and their
// fields. The first mistake (a syntax error, an unknown type, a missing or
// unknown field, a value of the wrong kind or out of range, a reference to
// no instance of the file) refuses the whole file, with "file:line: field
// \"name\": what is wrong" in `error`. The instances come in the order they
// are created: the stage controller, the room's controller, then the rest in
// file order. With a room number of 0 or more, a file that names another
// room (number or name) is refused too.
std::optional<StageRoom> read_level(std::string_view text, std::string_view file,
                                    std::string* error, int for_number = -1,
                                    std::string_view for_name = {});

// Reads and checks the level file of the stage room from the asset folder;
// nullopt with the reason in `error` ("levels/<file>: ..." when it cannot be
// read, else as read_level says).
std::optional<StageRoom> load_level(int number, std::string_view room_name, std::string* error);
// The loader of a stage room: reads the room's level file each time the room
// is entered; a file that is missing, is for another room or does not read
// keeps the room from being entered. Its parts, each a step: the file, its
// parse, the room read from it, and the engine's room made of that.
eng::RoomLoadingStart level_room_loading(int number, std::string_view room_name);

}  // namespace vm
