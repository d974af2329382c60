/*
 * Fills the global record's stage numbers from the current room and its name when the map starts,
 * then makes the wave manager.
 */
#include "game/stage/stage_map_controller.h"

#include <string>

#include "engine/core/str.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "game/core/utilities.h"
#include "game/stage/stage_numbers.h"
#include "game/stage/wave_manager.h"

namespace vm {

namespace {

// A field of "act_A_S_N_room" as a number; 1 when it is none.
int name_number(const std::string& room_name, int index) {
    // Field 0 is the "act" prefix, so "act_2_3_1_room" gives act 2 from field 1 and stage 3 from
    // field 2.
    const std::string field = string_extract(room_name, "_", index);
    const auto n = eng::str::parse_real(field);
    return n ? static_cast<int>(*n) : 1;
}

}  // namespace

void sys_stage_maneger::on_create() {
    sys_game_parent_obj::on_create();
    eng::Runtime& r = eng::rt();
    global2& g = g2();
    g.stage_lv = 1;
    g.stage_lv = re_stage_get_lv(r.rooms.current(), g.stage_difficulty);
    g.stage_mode = 0;
    const std::string& name = r.rooms.current_name();
    if (string_extract(name, "_", 0) == "act") {
        g.stage_act = name_number(name, 1);
        g.stage_step = name_number(name, 2);
    } else {
        g.stage_act = 1;
        g.stage_step = 1;
    }
    // Made last, so the level, mode, act and stage are already set when the wave manager is
    // created.
    r.world.create<sys_wave_maneger>(x, y);
}

}  // namespace vm
