/*
 * Runs a casting circle tied to the instance that made it. The call creates it, hands the sweep
 * values to its base and records the follow offset; from then on the begin step follows the
 * target, the step advances the sweep and checks the creator, and the draw adds the tilted sprite
 * in the circle's own colour.
 */
#include "game/effects/magic_circle.h"

#include "engine/runtime/runtime.h"
#include "game/assets/sprites_stage.h"
#include "game/effects/effect_common.h"
#include "game/effects/sprite_draw.h"

namespace vm {

namespace {

constexpr eng::Real kBehindDepth = 0;
constexpr eng::Real kInFrontDepth = -3;

}  // namespace

eff_magic_circle_obj::eff_magic_circle_obj() {
    sprite_index = kMagicCircleSprite;
}

void eff_magic_circle_obj::on_begin_step() {
    if (follow_check != -1) effect_follow(*this, follow_check, x_offset, y_offset);
}

void eff_magic_circle_obj::on_step() {
    // Looked up by id at each step, since the creator may have been destroyed in the meantime.
    const eng::Instance* creator = eng::rt().world.get(creater_id);
    if (creator == nullptr) {
        instance_destroy();
        return;
    }
    sweep_step();
    const auto& acting = effect_actor_reads().acting;
    // With no acting check installed the circle goes, just as it does for a creator that is not
    // acting.
    if (!acting || !acting(*creator)) instance_destroy();
    depth = sweep_behind(45) ? kBehindDepth : kInFrontDepth;
}

void eff_magic_circle_obj::on_draw(eng::Gfx& g) {
    g.set_blend(eng::BlendMode::add);
    // angle_check multiplies width, angle and x tilt together, so a negative value mirrors the
    // figure as a whole.
    re_draw_sprite_ext_3d(g, sprite_index, 0, x, y, image_xscale * angle_check, image_yscale,
                          image_angle * angle_check, image_blend_0, image_alpha,
                          slash_x * angle_check, slash_y, 0);
    g.set_blend(eng::BlendMode::normal);
}

eff_magic_circle_obj* re_effect_magic_call(const eng::Instance& creator, eng::Colour colour,
                                           eng::Real x, eng::Real y, eng::Real tilt_x,
                                           eng::Real tilt_y, eng::Real start_angle,
                                           eng::Real xscale, eng::Real yscale,
                                           eng::Real phase_speed, eng::Real sweep,
                                           eng::Real direction, eng::InstId follow) {
    if (!eng::has_rt()) return nullptr;
    auto* c = eng::rt().world.create<eff_magic_circle_obj>(x, y);
    c->set_sweep(creator, tilt_x, tilt_y, start_angle, xscale, yscale, phase_speed, sweep,
                 direction);
    c->image_blend_0 = colour;
    if (follow != -1) {
        // Kept even when it does not exist (yet): the circle follows it
        // only while it does.
        c->follow_check = follow;
        // Measured from the circle's starting place; on_begin_step hands the two offsets to
        // effect_follow.
        const FollowLink link = follow_link(follow, x, y);
        c->x_offset = link.x_offset;
        c->y_offset = link.y_offset;
    }
    return c;
}

}  // namespace vm
