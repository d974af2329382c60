/*
 * Shared motion steps, a hit hold and overlap tests for attack objects to call from their own
 * tick. The motion steps and the hold change the object, while the tests only read it and the
 * world, so their answers depend on whether they are asked before or after the move.
 */
#include "game/actors/projectile.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"

namespace vm {

sys_entity* sys_projectile_parent_obj::creator() const {
    return eng::rt().world.get<sys_entity>(creater_id);
}

void sys_projectile_parent_obj::move_straight() {
    x += eng::lengthdir_x(speed_power, direction);
    y += eng::lengthdir_y(speed_power, direction);
    hp -= std::abs(speed_power);
}

void sys_projectile_parent_obj::move_friction() {
    // Moves at the old speed before slowing it: speed 5 with friction 2 goes 5, 3 and 1 px, then
    // stops. Friction 0 keeps the speed constant.
    x += sspeed;
    if (std::abs(sspeed) <= sspeed_friction)
        sspeed = 0;
    else
        sspeed -= eng::sign(sspeed) * sspeed_friction;
}

bool sys_projectile_parent_obj::hold_on_hit(eng::Real& timer) {
    if (is_hit <= 0) return false;
    // Cleared before the box is looked up, so a hit whose box is gone is dropped instead of being
    // seen again next tick.
    is_hit = 0;
    const auto* box = eng::rt().world.get<sys_deter>(deter_id);
    // A running hold is only ever lengthened: timer 2 with hit-stop 5 becomes 5, but the answer is
    // false because the hold had already begun.
    if (box == nullptr || box->d_target_stiff <= timer) return false;
    const bool began = timer <= 0;
    timer = box->d_target_stiff;
    return began;
}

bool sys_projectile_parent_obj::in_solid() const {
    return !eng::rt().collision.place_free(*this, xprevious, yprevious);
}

bool sys_projectile_parent_obj::touches_other_team() const {
    const auto* first = dynamic_cast<const sys_entity*>(
        eng::rt().collision.instance_place(*this, x, y, eng::type_of<sys_entity>()));
    return first != nullptr && first->t_id != t_id;
}

bool sys_projectile_parent_obj::under_box_of_other_team() const {
    const auto* first = dynamic_cast<const sys_deter*>(
        eng::rt().collision.instance_place(*this, x, y, eng::type_of<sys_deter>()));
    return first != nullptr && first->d_tid_creater != t_id;
}

bool sys_projectile_parent_obj::in_view() const {
    const eng::View& v = eng::rt().rooms.view();
    const eng::BBox b = bbox();
    return b.right > v.x && b.left < v.x + v.w && b.bottom > v.y && b.top < v.y + v.h;
}

int sys_projectile_parent_obj::sprite_named(const char* name) {
    return eng::rt().assets.find_sprite(name);
}

}  // namespace vm
