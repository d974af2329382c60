/*
 * Creates the visuals that character 2's casts share: separate ray objects placed in the world,
 * and an afterimage tied to the actor's id.
 */
#include "game/moves/pc2/pc2_cast.h"

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/effects/afterimage.h"
#include "game/effects/light_ray.h"

namespace vm {

void cast_rays(const sys_entity& e, eng::Colour start, eng::Colour mid, eng::Colour end) {
    constexpr int kRays = 10;
    for (int k = 0; k < kRays; ++k) {
        auto* ray = eng::rt().world.create<eff_light_line>(e.x, e.y);
        ray->blend_start = start;
        ray->blend_mid = mid;
        ray->blend_end = end;
    }
}

void white_afterimage(const sys_entity& e) {
    // Multiplying by e_direction mirrors the image with the actor's facing.
    re_effect_afterimage_call(e, e.x, e.y, 0, 0.05, e.image_xscale * e.e_direction, e.image_yscale,
                              0.1, e.e_angle, eng::kWhite, 3, e.depth - 1, e.id(), 1);
}

}  // namespace vm
