/*
 * Moves the instance towards or out of the solids, then tests the place it reached, since the
 * answer rests on that test and not on the move.
 */
#include "game/actors/floor_settle.h"

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/runtime/runtime.h"

namespace vm {

namespace {

constexpr eng::Real kDown = 270;
constexpr eng::Real kUp = 90;

}  // namespace

bool settle_on_floor(eng::Instance& inst, std::string_view who) {
    eng::Runtime& rt = eng::rt();
    const eng::Collision& col = rt.collision;
    const auto reach = static_cast<eng::Real>(rt.rooms.state().height);
    if (!col.place_free(inst, inst.x, inst.y)) {
        col.move_outside_solid(inst, kUp, reach);
        return col.place_free(inst, inst.x, inst.y);
    }
    const eng::Real y = inst.y;
    col.move_contact_solid(inst, kDown, reach);
    // A solid one pixel below counts as the floor; otherwise the fall used up its reach and y is
    // put back.
    if (!col.place_free(inst, inst.x, inst.y + 1)) return true;
    inst.y = y;
    eng::log_debug(eng::str::cat({who, ": no floor below (", eng::str::from_real(inst.x), ", ",
                                  eng::str::from_real(y), "), left where it was"}));
    return false;
}

}  // namespace vm
