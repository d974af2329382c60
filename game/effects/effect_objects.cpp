/*
 * Creates afterimages and spawn flashes on behalf of actors and the stage, and keeps the
 * death-dust count in step when a piece is destroyed. Both request functions create the instance
 * at its final depth, then fill in its fields.
 */
#include "game/effects/effect_objects.h"

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

namespace {

// Red sits in the low byte of a colour, so 255 is full red.
constexpr eng::Colour kSpawnFlashRed = 255;

// Only exactly -1 and 1 are codes, for -3 and 3; other values are depths already, so 5 stays 5. A
// real depth of 1 or -1 therefore can't be requested.
eng::Real depth_of(eng::Real code) {
    if (code == -1) return -3;
    if (code == 1) return 3;
    return code;
}

}  // namespace

eff_afterimage_obj* re_effect_afterimage_call(const eng::Instance& source, eng::Real x, eng::Real y,
                                              int type, eng::Real type_power, eng::Real xscale,
                                              eng::Real yscale, eng::Real alpha_decrease,
                                              eng::Real angle, eng::Colour colour, int blend,
                                              eng::Real depth_code, eng::InstId follow,
                                              int frame_sync) {
    // A source without a sprite has nothing to copy, so callers must be ready for a null result.
    if (!eng::has_rt() || source.sprite_index < 0) return nullptr;
    auto* a = eng::rt().world.create_depth<eff_afterimage_obj>(x, y, depth_of(depth_code));
    a->sprite_index = source.sprite_index;
    a->image_index = source.image_index;
    // Speed 0 holds the copied frame, so the image stays in the pose the source had at the
    // request.
    a->image_speed = 0;
    a->type = type;
    a->type_value_power = type_power;
    a->image_xscale = xscale;
    a->image_yscale = yscale;
    a->image_alpha_decrease = alpha_decrease;
    a->image_angle = angle;
    a->image_blend = colour;
    a->blend_check = blend;
    a->follow_check = follow;
    a->frame_sync = frame_sync;
    a->source_id = source.id();
    return a;
}

eff_stage_spawn_obj::eff_stage_spawn_obj() {
    image_blend = kSpawnFlashRed;
}

void re_effect_spawn_call(const eng::Instance& caller, eng::InstId target) {
    eng::World& world = eng::rt().world;
    const eng::Instance* t = world.get(target);
    // One less than the target's depth draws the flash just in front of it: target 5, flash 4.
    // With the target gone, the caller's own depth serves.
    auto* flash = world.create_depth<eff_stage_spawn_obj>(
        caller.x, caller.y, t != nullptr ? t->depth - 1 : caller.depth);
    flash->target_id = target;
}

void eff_deathdust::on_destroy() {
    --g2().death_dust_count;
}

}  // namespace vm
