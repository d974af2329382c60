/*
 * Takes a grounded team-0 actor out of the map through a visible exit portal. The player asks for
 * the portal's target room and stays alive, while another actor leaves effects behind and is
 * destroyed. It relies on the is_ground of the same tick's ground test, and its caller has to
 * check alive() afterwards.
 */
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_hooks.h"
#include "game/actors/actor_tick.h"
#include "game/actors/stage_links.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/effects/effect_objects.h"

namespace vm {

namespace {

constexpr eng::Colour kLeavingFlash = 16739072;

}  // namespace

void entity_exit_portal(sys_entity& self) {
    if (self.t_id != 0 || self.is_ground != 1) return;
    const eng::TypeId portal_type = kExitPortal.id();
    if (portal_type == eng::kNoType) return;
    eng::Runtime& rt = eng::rt();
    eng::Instance* portal = rt.collision.instance_place(self, self.x, self.y, portal_type);
    if (portal == nullptr || !portal->visible || stage_field(*portal, "move_check") != 0) return;
    if (self.is_player == 1) {
        if (auto* zoom = actor_hooks().re_camera_zoom) zoom(self.id(), 90, 1.5, 24, 12, 1, 0);
        g2().interface_view = 0;
        re_room_change(static_cast<int>(stage_field(*portal, "goto_map")), 0);
        // The test above turns away a portal whose move_check is not 0, so the room change is
        // asked for once.
        stage_field_set(*portal, "move_check", 1);
        return;
    }
    // An ally walked in: it vanishes from the map.
    rt.world.create<eff_stage_spawn_obj>(self.x, self.y)->image_blend = kLeavingFlash;
    re_effect_afterimage_call(self, self.x, self.y, 0, 0, self.image_xscale * self.e_direction,
                              self.image_yscale, 0.1, self.image_angle, eng::kWhite, 0, -1,
                              eng::kNoone, 0);
    self.instance_destroy();
}

}  // namespace vm
