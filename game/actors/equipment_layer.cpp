/*
 * Runs the weapon layer's particles on the game tick and its looks on the draw. User event 1 emits
 * over the layer's bounding box and moves the refine glow's phase, while the flash fade and the
 * twinkle phase move once per draw that uses them. A draw takes either the light-bringer look or
 * the ordinary one with its armor halo, flash tint, blur and twinkle. Both put the blend mode and
 * the shader back before they end, so the next thing drawn is not tinted.
 */
#include "game/actors/equipment_layer.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/gfx/colour_blend.h"
#include "engine/runtime/runtime.h"
#include "game/assets/sprites_actors.h"
#include "game/core/room_change.h"
#include "game/effects/effect_particle.h"
#include "game/effects/motion_blur.h"
#include "game/effects/sprite_draw.h"

namespace vm {

namespace {

constexpr eng::Colour kRed = 255;
constexpr std::array<float, 4> kRedBlend{1, 0, 0, 1};
constexpr std::array<float, 4> kWhiteBlend{1, 1, 1, 1};
constexpr eng::Real kFlashFadePerDraw = 0.2;
// The light-bringer's two streams over the weapon.
constexpr int kLightbringSparks = 68;
constexpr int kLightbringSparksCount = -25;
constexpr int kLightbringGlow = 70;
constexpr int kLightbringGlowCount = -50;

// A count with a fraction, such as 2.5, is not even.
bool even(eng::Real count) {
    return std::fmod(count, 2) == 0;
}

void burst_over(const eng::Instance& layer, int type, eng::Real count) {
    const eng::BBox b = layer.bbox();
    re_effect_particle(type, 0, static_cast<int>(count), b.left, b.right, b.top, b.bottom,
                       kRegionEllipse, kSpreadGaussian);
}

}  // namespace

layer_parent_obj::layer_parent_obj() {
    // The frame is the body's, copied at every draw of the body.
    image_speed = 0;
}

bool layer_parent_obj::has_sprite() const {
    return sprite_index >= 0 && sprite_index != kBlankSprite;
}

void layer_parent_obj::on_create() {
    // The first draw measures its blur from here, so a new layer does not streak in from the
    // origin.
    previous_x = x;
    previous_y = y;
    // Without a runtime both ids stay -1, which free_particles() accepts.
    if (!eng::has_rt()) return;
    eng::Particles& p = eng::rt().particles;
    part_system = p.system_create();
    p.system_automatic_draw(part_system, false);
    part_emitter = p.emitter_create(part_system);
}

// Can run twice, at the room's end and again at destruction: the ids go back to -1, so the second
// run finds nothing to free.
void layer_parent_obj::free_particles() {
    if (part_system >= 0 && eng::has_rt()) eng::rt().particles.system_destroy(part_system);
    part_system = -1;
    part_emitter = -1;
}

void layer_parent_obj::on_destroy() {
    event_user(0);
}

void layer_parent_obj::on_room_end() {
    if (!texture_clean_running()) event_user(0);
}

void layer_parent_obj::game_tick() {
    if (has_sprite()) {
        // The light-bringer's streams take the place of the enchant's particles while both are on.
        if (is_lightbring == 1) {
            burst_over(*this, kLightbringSparks, kLightbringSparksCount);
            burst_over(*this, kLightbringGlow, kLightbringGlowCount);
        } else if (is_particle == 1) {
            burst_over(*this, particle_id, particle_size);
        }
    }
    effect_count += 2;
}

void layer_parent_obj::on_draw(eng::Gfx& g) {
    // At a count of 4 the layer is hidden, at 3 it is drawn. A hidden draw also leaves the
    // previous position and the fade alone, so the next blur spans the skipped draw.
    if (blink > 0 && even(blink)) return;
    if (has_sprite()) {
        if (is_lightbring == 1)
            draw_lightbring(g);
        else
            draw_weapon(g);
    }
    // Kept up under the blank sprite too, so a weapon that appears later does not blur from an old
    // place.
    previous_x = x;
    previous_y = y;
}

void layer_parent_obj::draw_lightbring(eng::Gfx& g) {
    auto& rng = g.rng();
    g.set_blend(eng::BlendMode::add);
    colour_shader(g, kWhiteBlend);
    g.draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      image_blend, 0.8);
    // Red is full, blue is off and green is drawn anew each time, so the shimmer runs between red
    // and yellow.
    colour_shader(g, {1, static_cast<float>(rng.random(1)), 0, 1});
    for (int i = 0; i < 4; ++i) {
        const auto dx = static_cast<eng::Real>(rng.irandom_range(-3, 3));
        const auto dy = static_cast<eng::Real>(rng.irandom_range(-3, 3));
        g.draw_sprite_ext(sprite_index, image_index, x + dx, y + dy, image_xscale, image_yscale,
                          image_angle, image_blend, rng.random_range(0.2, 0.4));
    }
    g.set_blend(eng::BlendMode::normal);
    plain_shader(g);
}

void layer_parent_obj::draw_weapon(eng::Gfx& g) {
    auto& rng = g.rng();
    const bool armoured = super_armor >= 1;
    // The halo goes down first, so the weapon drawn later covers it.
    if (armoured) {
        colour_shader(g, kRedBlend);
        g.set_blend(eng::BlendMode::add);
        for (int i = 0; i < 3; ++i) {
            const auto dx = static_cast<eng::Real>(rng.irandom_range(-3, 3));
            const auto dy = static_cast<eng::Real>(rng.irandom_range(-3, 3));
            const eng::Real s = rng.random_range(0.95, 1.05);
            g.draw_sprite_ext(sprite_index, image_index, x + dx, y + dy, image_xscale * s,
                              image_yscale * s, image_angle, kRed, 0.3);
        }
        // The weapon itself is not drawn red.
        g.set_blend(eng::BlendMode::normal);
        plain_shader(g);
    }

    bool tinted = false;
    if (dark_flash > 0) {
        // The tint is white at 0, has green and blue at 0.8 after one draw and is pure red after
        // five; the clamp holds it there.
        const auto f = static_cast<float>(eng::clamp(1 - log_element_value, 0, 1));
        colour_shader(g, {1, f, f, 1});
        log_element_value += kFlashFadePerDraw;
        tinted = true;
    } else {
        // Every flash starts white, the second and later ones too.
        log_element_value = 0;
        if (light_flash > 0) {
            colour_shader(g, kWhiteBlend);
            tinted = true;
        }
    }

    // The blur's length is the way moved since the previous draw plus the owner's extra, and its
    // direction points back to where the layer was.
    if (motion_blur != 0) {
        re_effect_draw_motionblur(
            g, sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
            image_blend, image_alpha, eng::point_distance(x, y, previous_x, previous_y) + e_blen,
            eng::point_direction(x, y, previous_x, previous_y) + e_bdir, e_angle_power);
    } else {
        re_draw_grade_sprite(g, *this, sprite_index, image_index, x, y, image_xscale, image_yscale,
                             image_angle, image_blend, image_alpha, part_system, part_emitter,
                             grade_effect, element, effect_count);
        // Pulses the weapon red at armor times that are multiples of 3, such as 9 and 6.
        if (armoured && std::fmod(super_armor, 3) == 0) {
            g.set_blend(eng::BlendMode::add);
            g.draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale,
                              image_angle, kRed, 1);
            g.set_blend(eng::BlendMode::normal);
        }
    }

    if (is_twinkle == 1 && motion_blur == 0 && !armoured) {
        g.set_blend(eng::BlendMode::add);
        colour_shader(g, eng::colour_blend(twinkle_color));
        // The absolute sine gives one pulse per 180 degrees, so a step of 5 takes 36 draws. The
        // phase stands still while blur or armor suppresses the twinkle.
        g.draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                          image_blend, std::fabs(eng::dsin(twinkle_index)) * twinkle_power);
        twinkle_index += twinkle_speed;
        g.set_blend(eng::BlendMode::normal);
        tinted = true;
    }
    // Undoes the flash tint or the twinkle colour, whichever was set last.
    if (tinted) plain_shader(g);
}

}  // namespace vm
