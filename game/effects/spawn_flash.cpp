/*
 * Shows a spinning additive ring on an actor, either as a brief spawn flash in front of it or as a
 * lasting aura behind it. Both share the ring sprite, the size rule and the drawing helper, and
 * both copy the target's place and depth each step. They differ when the target is gone: the flash
 * plays out where it is, the aura ends.
 */
#include "game/effects/spawn_flash.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

namespace {

constexpr eng::Colour kRed = 255;
// A target this many pixels across gets a ring of its own size.
constexpr eng::Real kRingSize = 145;
constexpr eng::Real kFlashTurn = 4;
constexpr eng::Real kFlashFade = 0.05;
constexpr eng::Real kFlashGrowth = 0.025;
constexpr eng::Real kAuraTurn = 2;
constexpr eng::Real kAuraAlpha = 0.5;

int ring_sprite() {
    return eng::has_rt() ? eng::rt().assets.find_sprite("eff_spawn_ring_spr") : -1;
}

// max(width, height) of the target's sprite / the ring's size; 1 without one.
eng::Real size_for(eng::InstId target) {
    const eng::Instance* t = eng::rt().world.get(target);
    // A target that is gone and one without a sprite both end up as null here and get size 1.
    const eng::SpriteInfo* s = t != nullptr ? eng::rt().assets.sprite(t->sprite_index) : nullptr;
    if (s == nullptr) return 1;
    // The larger side decides, so a 290 by 100 sprite gives 2. The target's own image scale is not
    // counted.
    return static_cast<eng::Real>(std::max(s->width, s->height)) / kRingSize;
}

void draw_ring(eng::Gfx& g, const eng::Instance& self, eng::Real sx, eng::Real sy,
               eng::Colour colour, eng::Real alpha) {
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_ext(self.sprite_index, 0, self.x, self.y, sx, sy, self.image_angle, colour,
                      alpha);
    g.set_blend(eng::BlendMode::normal);
}

}  // namespace

eff_stage_spawn_obj::eff_stage_spawn_obj() {
    image_blend = kRed;
    image_speed = 0;
    sprite_index = ring_sprite();
}

void eff_stage_spawn_obj::size_to_target() {
    size_xscale = size_yscale = size_for(target_id);
}

void eff_stage_spawn_obj::on_step() {
    if (const eng::Instance* t = eng::rt().world.get(target_id)) {
        x = t->x;
        y = t->y;
        depth = t->depth - 1;
    }
    image_angle += kFlashTurn * delta_current;
    // From full opacity this takes about 20 ticks, in which the ring turns about 80 degrees and
    // its scale grows by about 0.5.
    image_alpha -= kFlashFade * delta_current;
    image_xscale += kFlashGrowth * delta_current;
    image_yscale += kFlashGrowth * delta_current;
    if (image_alpha <= 0) instance_destroy();
}

// Leaving any view other than 0 does not end the flash.
void eff_stage_spawn_obj::on_outside_view(int view) {
    if (view == 0) instance_destroy();
}

void eff_stage_spawn_obj::on_draw(eng::Gfx& g) {
    // The two scales multiply: a size factor of 2 with a growth of 1.5 draws the ring at 3 times
    // its sprite size.
    draw_ring(g, *this, size_xscale * image_xscale, size_yscale * image_yscale, image_blend,
              image_alpha);
}

eff_champ_effect_4::eff_champ_effect_4() {
    image_speed = 0;
    sprite_index = ring_sprite();
}

void eff_champ_effect_4::size_to_target() {
    size_xscale = size_yscale = size_for(target_id);
}

void eff_champ_effect_4::on_step() {
    const eng::Instance* t = eng::rt().world.get(target_id);
    // The aura has no fade or timer of its own, so this is what ends it.
    if (t == nullptr) {
        instance_destroy();
        return;
    }
    x = t->x;
    y = t->y;
    depth = t->depth + 1;
    image_angle += kAuraTurn * delta_current;
}

void eff_champ_effect_4::on_draw(eng::Gfx& g) {
    draw_ring(g, *this, size_xscale, size_yscale, kRed, kAuraAlpha);
}

void re_effect_spawn_call(const eng::Instance& caller, eng::InstId target) {
    eng::World& world = eng::rt().world;
    const eng::Instance* t = world.get(target);
    auto* flash = world.create_depth<eff_stage_spawn_obj>(
        caller.x, caller.y, t != nullptr ? t->depth - 1 : caller.depth);
    // The target must be set before user event 0, which reads it to work out the ring's size; the
    // other way round the size would stay 1.
    flash->target_id = target;
    flash->event_user(0);
}

}  // namespace vm
