/*
 * Leaves an afterimage in an actor's place, then destroys the actor. The image comes first because
 * it is built from the actor's own position, scales and angle.
 */
#include "game/stage/vanish.h"

#include "game/actors/actor.h"
#include "game/effects/afterimage.h"

namespace vm {

namespace {

constexpr int kJitteringDouble = 2;
constexpr eng::Real kFadePerTick = 0.02;

}  // namespace

void vanish_with_afterimage(sys_entity& actor) {
    re_effect_afterimage_call(actor, actor.x, actor.y, kJitteringDouble, 0,
                              actor.image_xscale * actor.e_direction, actor.image_yscale,
                              kFadePerTick, actor.image_angle, eng::kWhite, 0, 0, eng::kNoone, 0);
    actor.instance_destroy();
}

}  // namespace vm
