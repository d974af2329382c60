/*
 * Draws what surrounds a dark hole: a set of four particle types, two rings, a closing burst and a
 * growing sprite. The particle set has a fixed order of use: make() creates the system, types and
 * emitters, aim() puts the emitters on a point, bursts follow, and free() gives it all back. The
 * rings and the growing sprite use no particles; each step advances their phase and derives the
 * opacity from it through curve_s. Their random looks are drawn once, at creation.
 */
#include "game/effects/dark_hole.h"

#include <algorithm>

#include "engine/gfx/gfx.h"
#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/utilities.h"
#include "game/effects/effect_common.h"
#include "game/effects/particle_types.h"

namespace vm {

namespace {

using eng::Real;
using Shape = eng::PartShape;

// Colours are packed with red in the lowest byte, then green, then blue: kOrange is 255 + 128 *
// 256 = 33023, so red 255, green 128 and no blue.
constexpr eng::Colour kViolet = 16711808;
constexpr eng::Colour kPaleYellow = 8454143;
constexpr eng::Colour kNavy = 4194304;
constexpr eng::Colour kOrange = 33023;
constexpr eng::Colour kWarmOrange = 4227327;
constexpr eng::Colour kPurple = 8388736;
constexpr int kSprDarkCloud = 227;

// The size loses 0.05 a step, so a swirl that starts at 0.75 to 1.25 has shrunk to nothing after
// 15 to 25 steps, well inside its life of 45 to 60.
constexpr PartLook kDarkSwirl = {.image = {Shape::flare},
                                 .size = {0.75, 1.25, -0.05, 0},
                                 .xscale = 0.5,
                                 .yscale = 1,
                                 .colours = 3,
                                 .colour = {eng::kBlack, kViolet, kViolet},
                                 .alphas = 3,
                                 .alpha = {0.8, 1, 0},
                                 .speed = {6, 8, -0.01, 0},
                                 .direction = {0, 359, 1, 20},
                                 .orientation = {0, 359, 5, 0, true},
                                 .life_min = 45,
                                 .life_max = 60};
// The relative orientation turns each spark along its flight, and the flat yscale of 0.2 then
// makes it a streak in that direction.
constexpr PartLook kPaleSparks = {.image = {Shape::flare},
                                  .size = {0.5, 2, -0.05, 0},
                                  .xscale = 1,
                                  .yscale = 0.2,
                                  .colours = 3,
                                  .colour = {kPaleYellow, kViolet, kNavy},
                                  .alphas = 3,
                                  .alpha = {1, 1, 0},
                                  .speed = {2, 6, -0.05, 0},
                                  .direction = {0, 359, 0, 0},
                                  .orientation = {0, 0, 0, 0, true},
                                  .additive = true,
                                  .life_min = 30,
                                  .life_max = 50};
constexpr PartLook kDarkCloud = {.image = {Shape::pixel, kSprDarkCloud, false},
                                 .size = {1, 1, 0.01, 0.05},
                                 .xscale = 3.6,
                                 .yscale = 3.6,
                                 .colours = 3,
                                 .colour = {eng::kBlack, kViolet, kOrange},
                                 .alphas = 3,
                                 .alpha = {0.6, 1, 0},
                                 .life_min = 15,
                                 .life_max = 30};
constexpr PartLook kBrightFlecks = {.image = {Shape::flare},
                                    .size = {1, 2, 0.1, 1},
                                    .colours = 3,
                                    .colour = {eng::kWhite, kWarmOrange, kViolet},
                                    .alphas = 3,
                                    .alpha = {1, 1, 0},
                                    .additive = true,
                                    .life_min = 10,
                                    .life_max = 15};

// Phases are in degrees per game tick. A ring ends at 180, so the outer one lasts 180 / 6 = 30
// ticks and the inner one 180 / 12 = 15; the growing sprite ends at 90, after 90 / 3 = 30.
constexpr Real kOuterPhaseSpeed = 6;
constexpr Real kInnerPhaseSpeed = 12;
constexpr Real kRingEnd = 180;
constexpr Real kGrowPhaseSpeed = 3;
constexpr int kEndFrames = 30;

}  // namespace

// --- the particle set ------------------------------------------------------------

void DarkHoleParticles::make(Real depth, bool auto_step) {
    eng::Particles& p = eng::rt().particles;
    Sname = p.system_create();
    p.system_depth(Sname, depth);
    p.system_automatic_update(Sname, auto_step);
    // Ties each look to the members that keep its type and emitter, so a new particle type needs a
    // row here and an entry in the lists of aim() and free(). The ids are overwritten without a
    // check: a set already made must be freed before it is made again.
    const struct {
        int* type;
        int* emitter;
        const PartLook& look;
    } set[] = {{&particle15, &emitter1, kDarkSwirl},
               {&particle16, &emitter2, kPaleSparks},
               {&particle17, &emitter3, kDarkCloud},
               {&particle14, &emitter4, kBrightFlecks}};
    for (const auto& s : set) {
        *s.type = p.type_create();
        part_type_apply(p, *s.type, s.look);
        *s.emitter = p.emitter_create(Sname);
    }
}

// The region's left and right edges are both px and its top and bottom both py, which leaves the
// emitters a single point. It must run after make(), since it uses the emitter ids as they are.
void DarkHoleParticles::aim(Real px, Real py) const {
    eng::Particles& p = eng::rt().particles;
    for (const int e : {emitter1, emitter2, emitter3, emitter4})
        p.emitter_region(e, px, px, py, py, eng::PartRegion::rectangle,
                         eng::PartDistribution::linear);
}

// May be called more than once: every id goes back to -1 when its object is destroyed, and ids
// below 0 are skipped. When the runtime is already gone there is nothing to hand the ids back to,
// so it returns at once.
void DarkHoleParticles::free() {
    if (!eng::has_rt()) return;
    eng::Particles& p = eng::rt().particles;
    for (int* t : {&particle15, &particle16, &particle17, &particle14}) {
        if (*t >= 0) p.type_destroy(*t);
        *t = -1;
    }
    // The emitters were created in the system, so they go before it does.
    for (int* e : {&emitter1, &emitter2, &emitter3, &emitter4}) {
        if (*e >= 0) p.emitter_destroy(*e);
        *e = -1;
    }
    if (Sname >= 0) p.system_destroy(Sname);
    Sname = -1;
}

// --- the rings -------------------------------------------------------------------

dark_ring_obj::dark_ring_obj() {
    image_speed = 0;
    image_alpha = 0;
    sprite_index = effect_sprite("eff_dark_ring_spr");
}

// Runs after the constructor and replaces the default opacity peak, speed and scale, so two rings
// at the same spot don't look alike.
void dark_ring_obj::on_create() {
    eng::Rng& rng = effect_rng();
    image_angle = rng.random(360);
    image_angle_speed = rng.random_range(6, 6.5);
    effect_per = rng.random_range(0.5, 0.8);
    const Real scale = rng.random_range(0.9, 1);
    image_xscale = scale;
    image_yscale = scale;
}

void dark_ring_obj::on_step() {
    effect_phase(*this, effect_power, kOuterPhaseSpeed, kRingEnd);
    // The curve is 0 at phase 0, peaks at effect_per at phase 90 and is back at 0 at phase 180, so
    // the ring leaves without a visible cut.
    image_alpha = curve_s(effect_per, effect_power);
    // At 6 to 6.5 degrees a tick over 30 ticks, the ring makes a little more than half a turn.
    image_angle -= image_angle_speed * delta_current;
}

void dark_ring_obj::on_draw(eng::Gfx& g) {
    g.draw_sprite_ext(sprite_index, 0, x, y, 4 * image_xscale, 4 * image_yscale, image_angle,
                      image_blend, image_alpha);
}

dark_in2_obj::dark_in2_obj() {
    image_speed = 0;
    image_alpha = 0;
    sprite_index = effect_sprite("eff_dark_in_spr");
}

void dark_in2_obj::on_create() {
    eng::Rng& rng = effect_rng();
    image_angle = rng.random(360);
    effect_per = rng.random_range(0.4, 0.6);
    const Real scale = rng.random_range(2, 2.2);
    image_xscale = scale;
    image_yscale = scale;
    image_scale_power = rng.random_range(0.1, 0.2);
}

void dark_in2_obj::on_step() {
    effect_phase(*this, effect_power, kInnerPhaseSpeed, kRingEnd);
    // Over its 15 ticks the ring loses 1.5 to 3 of a starting scale of 2 to 2.2. At 0.1 a tick,
    // 2.2 ends near 0.7; at 0.2 a tick, 2 passes zero and ends near -1, which draws it mirrored.
    image_xscale -= image_scale_power * delta_current;
    image_yscale -= image_scale_power * delta_current;
    image_alpha = curve_s(effect_per, effect_power);
}

void dark_in2_obj::on_draw(eng::Gfx& g) {
    g.draw_sprite_ext(sprite_index, 0, x, y, 2 * image_xscale, 2 * image_yscale, image_angle,
                      image_blend, image_alpha);
}

// --- the closing burst -----------------------------------------------------------

void dark_end_obj::on_create() {
    // The order matters: the system has to exist before it can be aimed, and the emitters have to
    // be aimed before the bursts, which place their particles in the region set at that moment.
    dark.make(depth - 5, true);
    dark.aim(x, y);
    eng::Particles& p = eng::rt().particles;
    p.emitter_burst(dark.emitter4, dark.particle14, 4);
    p.emitter_burst(dark.emitter1, dark.particle15, 20);
    p.emitter_burst(dark.emitter2, dark.particle16, 1);
    p.emitter_burst(dark.emitter3, dark.particle17, 1);
    // The alarm destroys the object, and on_destroy() then frees the set, so particles with a
    // longer life, such as the swirls, end here as well.
    alarm[0] = kEndFrames;
}

void dark_end_obj::end() {
    instance_destroy();
}

void dark_end_obj::teardown() {
    dark.free();
}

void dark_end_obj::on_destroy() {
    teardown();
}

// The set is kept when the room ends during texture_clean_running(); at other room ends it is
// freed here. A later on_destroy() then finds only ids of -1 and does nothing.
void dark_end_obj::on_room_end() {
    if (!texture_clean_running()) teardown();
}

// --- the growing dark sprite -----------------------------------------------------

dark_start_obj::dark_start_obj() {
    image_speed = 0;
    image_alpha = 0;
    image_xscale = 0;
    image_yscale = 0;
    sprite_index = effect_sprite("eff_dark_start_spr");
}

void dark_start_obj::on_step() {
    effect_phase(*this, effect_power, kGrowPhaseSpeed);
    const Real v = curve_s(effect_per, effect_power);
    // The blend stops at purple: v runs up to 2.
    image_blend = merge_color(eng::kBlack, kPurple, std::min<Real>(v, 1));
    // With effect_per at 2 this falls from 2 to 0 as v rises from 0 to 2. At v = 1 it is still 1,
    // so the sprite starts to clear only once its tint has reached full purple.
    image_alpha = effect_per - v;
    image_xscale = v;
    image_yscale = v;
}

void dark_start_obj::on_draw(eng::Gfx& g) {
    g.draw_sprite_ext(sprite_index, 0, x, y, 2 * image_xscale, 2 * image_yscale, image_angle,
                      image_blend, image_alpha);
}

}  // namespace vm
