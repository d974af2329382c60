/*
 * Draws an actor each frame and hands its pose on to its weapon layers. on_draw works out the
 * rounded place and the scales, then draws shadow and ring, armour ghosts, tinted body and debug
 * overlay in that order, each over the one before. draw_body leaves its shake offset in the actor,
 * and pose_layers reads it afterwards, so the layers shake with the body. The previous position is
 * stored only after the body and the overlay have used it to show the movement since the last
 * frame.
 */
#include "game/actors/actor_draw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/equipment_layer.h"
#include "game/data/entity_flags.h"
#include "game/effects/motion_blur.h"
#include "game/effects/sprite_draw.h"

namespace vm {

namespace {

using Blend = std::array<float, 4>;

constexpr eng::Colour kRed = 255;
constexpr eng::Colour kGreen = 65280;
constexpr Blend kRedBlend{1, 0, 0, 1};
constexpr Real kSkidding = 2.5;
constexpr int kWeaponElementColumn = 12;
constexpr int kChampionElementVariant = 2;
constexpr Real kLayerDepthStep = 0.1;
constexpr Real kWobbleStop = 0.001;

// The status rows in the order their tints are tried, each with its colour.
struct StatusTint {
    // Index of the status in e_buff; cell 0 of that row at 0 or more means the status is active.
    std::size_t row;
    float r, g, b;
};
constexpr StatusTint kStatusTints[] = {
    {10, 1, 0, 0},  // burn
    {11, 0, 1, 1},  // frozen
    {12, 0, 0, 1},  // electrocution
    {13, 0, 1, 0},  // poison
    {14, 1, 0, 1},  // cursed
    {15, 1, 1, 0},  // stunned
};
// A champion of the element variant glows in its element 1-6.
constexpr std::array<std::array<float, 3>, 6> kElementTints = {{
    {1, 0, 0},
    {0, 1, 1},
    {0, 0, 1},
    {0, 1, 0},
    {1, 0, 1},
    {1, 1, 0},
}};

// The art the body draws under itself, looked up by name again only when
// the catalogue changed.
struct ShadowArt {
    const eng::Assets* assets = nullptr;
    std::uint64_t defined = 0;
    int shadow = -1;
    int ring = -1;
};

const ShadowArt& shadow_art() {
    // One copy serves all actors. Both the catalogue's address and its sprite count are compared,
    // so a swapped catalogue and a newly defined sprite each cause a fresh lookup.
    static ShadowArt art;
    const eng::Assets& a = eng::rt().assets;
    if (art.assets != &a || art.defined != a.sprites_defined()) {
        art.assets = &a;
        art.defined = a.sprites_defined();
        art.shadow = a.find_sprite("shadow_spr");
        art.ring = a.find_sprite("teamring_spr");
    }
    return art;
}

Real facing_of(const sys_entity& e) {
    // The flag's value is itself the facing that replaces e_direction; 0 means the facing is not
    // fixed.
    const Real fixed = entity_flag(e, kFlagFixedFacing);
    return fixed != 0 ? fixed : e.e_direction;
}

Real super_armor_time(const sys_entity& e) {
    return e.e_buff[kBuffSuperArmor][0];
}

void draw_shadow_and_ring(eng::Gfx& g, const sys_entity& e) {
    const ShadowArt& art = shadow_art();
    const Real bottom = e.bbox_bottom();
    g.draw_sprite_ext(art.shadow, 0, e.round_x, bottom, e.shadow_width, 2, 0, eng::kBlack, 0.5);
    eng::Colour ring = 0;
    // The team ring wins over the boss ring. An actor with neither returns here, before the blend
    // mode is touched, and keeps just its shadow.
    if (e.is_team == 1)
        ring = e.team_blend;
    else if (e.is_boss > 0)
        ring = e.enemy_blend;
    else
        return;
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_ext(art.ring, 0, e.round_x, bottom, e.shadow_width * 1.5, 3, 0, ring, 0.8);
    // The blend mode stays set for whatever is drawn next, so it has to go back to normal.
    g.set_blend(eng::BlendMode::normal);
}

// Full super armor (kind -1) shows red ghosts round the body, and a hit
// during it a red copy that shrinks from 1.5 times the size as the flash
// runs out.
void draw_full_armour_ghosts(eng::Gfx& g, const sys_entity& e) {
    if (super_armor_time(e) < 1 || e.e_buff[kBuffSuperArmor][1] != -1) return;
    auto& rng = g.rng();
    const int sprite = e.sprite_index;
    colour_shader(g, kRedBlend);
    if (e.e_hit_flash > 0) {
        // The cap holds the copy at 1.5 while the flash is 3.75 or more; a flash of 3 gives 1.2
        // and one of 2 gives 0.8, which is smaller than the body drawn over it later.
        const Real s = std::min<Real>(e.e_hit_flash * 0.4, 1.5);
        g.draw_sprite_ext(sprite, e.image_index, e.round_x, e.round_y, e.e_xscale * s,
                          e.e_yscale * s, e.e_angle, kRed, 1);
    }
    for (int i = 0; i < 3; ++i) {
        const auto dx = static_cast<Real>(rng.irandom_range(-3, 3));
        const auto dy = static_cast<Real>(rng.irandom_range(-3, 3));
        const Real s = rng.random_range(0.95, 1.05);
        g.draw_sprite_ext(sprite, e.image_index, e.round_x + dx, e.round_y + dy, e.e_xscale * s,
                          e.e_yscale * s, e.e_angle, kRed, 0.6);
    }
    plain_shader(g);
}

void draw_body(eng::Gfx& g, sys_entity& e) {
    const int sprite = e.sprite_index;
    if (e.motion_blur != 0) {
        // The blurred body stands still at its place, and so does its layer.
        e.shake_x = 0;
        e.shake_y = 0;
        // The blur is as long as the way moved since the last draw plus e_blen, and points back to
        // where the actor came from. A move from (0, 0) to (3, 4) gives 5 plus e_blen.
        re_effect_draw_motionblur(
            g, sprite, e.image_index, e.round_x, e.round_y, e.e_xscale, e.e_yscale, e.e_angle,
            e.eng::Instance::image_blend, e.image_alpha,
            eng::point_distance(e.x, e.y, e.previous_x, e.previous_y) + e.e_blen,
            eng::point_direction(e.x, e.y, e.previous_x, e.previous_y) + e.e_bdir, e.e_angle_power);
        return;
    }
    auto& rng = g.rng();
    if (e.e_shake > 0) {
        // Each axis picks on its own between no offset and twice its speed, so an sspeed of 12
        // draws the body at 0 or 24 aside. Only the picture moves; x and y stay as they are.
        e.shake_x = rng.choose({0.0, 2 * e.sspeed});
        e.shake_y = rng.choose({0.0, 2 * e.wspeed});
    } else if (e.e_stand == kSkidding) {
        // A skidding body jitters against its direction of travel and not up or down.
        e.shake_x = rng.choose({0.0, -e.sspeed});
        e.shake_y = 0;
    } else {
        // Without this the last offset would remain, and pose_layers would go on using it.
        e.shake_x = 0;
        e.shake_y = 0;
    }
    g.draw_sprite_ext(sprite, e.image_index, e.round_x + e.shake_x, e.round_y + e.shake_y,
                      e.e_xscale, e.e_yscale, e.e_angle, e.eng::Instance::image_blend,
                      e.image_alpha);
    // Permanent super armor keeps its time at 1 and so never pulses.
    const Real armour = super_armor_time(e);
    // Timed armour pulses at each multiple of 3: at 6 and 3, but not at 5 or 4. Three additive red
    // copies over the body make the flash.
    if (armour >= 1 && std::fmod(armour, 3) == 0) {
        g.set_blend(eng::BlendMode::add);
        for (int i = 0; i < 3; ++i)
            g.draw_sprite_ext(sprite, e.image_index, e.round_x, e.round_y, e.e_xscale, e.e_yscale,
                              e.e_angle, kRed, 1);
        g.set_blend(eng::BlendMode::normal);
    }
}

std::string debug_text(const sys_entity& e) {
    using eng::str::from_real;
    return eng::str::cat({from_real(e.e_ai_patrol),
                          " STAND : ",
                          from_real(e.e_stand),
                          " AI STAND : ",
                          from_real(e.e_ai_stand),
                          "#LV : ",
                          from_real(e.e_status_0[1][1]),
                          " HP : ",
                          from_real(e.e_status_1[0]),
                          " EXP : ",
                          from_real(e.e_drop[0][1]),
                          " GOLD : ",
                          from_real(e.e_drop[0][2]),
                          "#timeline : ",
                          from_real(e.timeline_position),
                          "#chase time : ",
                          from_real(e.chase_time),
                          " ai delay : ",
                          from_real(e.e_ai_clac_delay),
                          " ai timer : ",
                          from_real(e.e_ai_time),
                          "#attack_key_pressed:",
                          std::to_string(e.key_input_attack_pressed)});
}

// The developer tools' overlay: the box, the step the actor is about to
// take, and its numbers under it.
void draw_debug(eng::Gfx& g, const sys_entity& e) {
    const eng::BBox b = e.bbox();
    // The drawing colour is shared state, so it is saved here and put back at the end.
    const eng::Colour colour = g.colour();
    g.set_colour(kRed);
    g.draw_rectangle(b.left, b.top, b.right, b.bottom, true);
    g.draw_line(e.previous_x, e.y, e.previous_x + e.sspeed + e.sspeed_fix, e.y - e.vertical_limit);
    const std::string text = debug_text(e);
    g.set_colour(eng::kBlack);
    // The black copy goes first and 2 lower, as a shadow that keeps the green text readable.
    g.draw_text(b.left, b.bottom + 2, text);
    g.set_colour(kGreen);
    g.draw_text(b.left, b.bottom, text);
    g.set_colour(colour);
}

// The weapon layers take the body's pose; the back one, drawn before the
// body, shows it in the next frame.
void pose_layers(const sys_entity& e) {
    for (std::size_t slot = 0; slot < e.e_layer_id.size(); ++slot) {
        const eng::InstId id = e.e_layer_id[slot];
        // A slot may hold no layer, or the id of one already destroyed; both are passed over.
        auto* layer = id > 0 ? eng::rt().world.get<layer_parent_obj>(id) : nullptr;
        if (layer == nullptr) continue;
        layer->visible = e.visible;
        layer->blink = e.e_invincible;
        layer->x = e.round_x + e.shake_x;
        layer->y = e.round_y + e.shake_y;
        layer->image_index = e.image_index;
        layer->image_alpha = e.image_alpha;
        layer->image_angle = e.e_angle;
        layer->image_blend = e.eng::Instance::image_blend;
        // Built from the plain scale and e_direction, so the wobble held in e_xscale and e_yscale
        // does not reach the layers.
        layer->image_xscale = e.image_xscale * e.e_direction;
        layer->image_yscale = e.image_yscale;
        // Slot 0 is the back layer. With the body at depth 50 it gets 50.1 and is drawn before the
        // body, while the other slots get 49.9 and are drawn after it.
        layer->depth =
            static_cast<int>(slot) == 0 ? e.depth + kLayerDepthStep : e.depth - kLayerDepthStep;
        layer->motion_blur = e.motion_blur;
        layer->dark_flash = e.e_hit_flash;
        layer->light_flash = e.e_light_flash;
        layer->element = static_cast<int>(e.e_status_item[0][kWeaponElementColumn]);
        layer->super_armor = super_armor_time(e);
        layer->e_angle_power = e.e_angle_power;
        layer->e_blen = e.e_blen;
        layer->e_bdir = e.e_bdir;
    }
}

}  // namespace

std::optional<std::array<float, 4>> entity_body_tint(const sys_entity& e, eng::Real flicker) {
    if (e.e_hit_flash > 0) {
        // The element value takes green and blue out of the white: 0 gives pure white, 0.25 gives
        // 0.75 for both, and 1 or more gives pure red.
        const auto f = static_cast<float>(eng::clamp(1 - e.log_element_value, 0, 1));
        return Blend{1, f, f, 1};
    }
    if (e.e_light_flash > 0) return Blend{1, 1, 1, 1};
    const auto a = static_cast<float>(flicker);
    // The first active row wins, so an actor both burning and poisoned flickers red, not green.
    for (const StatusTint& t : kStatusTints)
        if (e.e_buff[t.row][0] >= 0) return Blend{t.r, t.g, t.b, a};
    const auto& champion = e.e_buff[kBuffChampion];
    // The range check also guards the table index: element 3 reads entry 2, blue, and a 0 or a 7
    // gives no tint.
    if (champion[1] == kChampionElementVariant && champion[2] >= 1 && champion[2] <= 6) {
        const auto& c = kElementTints[static_cast<std::size_t>(champion[2]) - 1];
        return Blend{c[0], c[1], c[2], a};
    }
    return std::nullopt;
}

void sys_entity_draw::on_draw(eng::Gfx& /*g*/) {}

void sys_entity::on_draw(eng::Gfx& g) {
    // Without a sprite nothing below runs, so the previous position and the layers' pose keep
    // their old values.
    if (sprite_index < 0) return;
    round_x = eng::round_nearest(x);
    round_y = eng::round_nearest(y);
    // Even values are half transparent and odd ones opaque: 4 gives 0.5, 3 gives 1. At 0 the alpha
    // is left alone, so the last value set here stays.
    if (e_invincible > 0) image_alpha = std::fmod(e_invincible, 2) == 0 ? 0.5 : 1;

    reset_shader = 0;
    // The scales are taken before the wobble moves on, so each wobble step shows one frame later.
    // The wobble is added to the width but subtracted from the height.
    e_xscale = (image_xscale + image_xscale_out) * facing_of(*this);
    e_yscale = image_yscale - image_yscale_out;
    if (entity_flag(*this, kFlagWobble) == 1) {
        if (w_power >= kWobbleStop) {
            // The phase's degrees are read as radians, as the wobble always has.
            const Real p = w_val * 180 / eng::kPi;
            image_xscale_out = std::sin(p) * w_power;
            image_yscale_out = std::cos(p) * w_power;
            w_val += 0.01;
            // The power loses a fifteenth each frame, for example from 0.3 to 0.28. It would never
            // reach 0 this way, so below kWobbleStop all four values are cleared.
            w_power -= w_power / 15;
        } else {
            image_xscale_out = image_yscale_out = w_power = w_val = 0;
        }
    }

    if (is_ground == 1) draw_shadow_and_ring(g, *this);
    draw_full_armour_ghosts(g, *this);
    // The tint is set only after the armour ghosts, because they end by putting the plain shader
    // back and would wipe it out.
    if (const auto tint = entity_body_tint(*this, g.rng().choose({0.0, 0.5}))) {
        colour_shader(g, *tint);
        reset_shader = 1;
    }
    draw_body(g, *this);
    // Takes the tint off again, so the overlay and whatever is drawn next keep their own colours.
    if (reset_shader == 1) plain_shader(g);
    if (show_deter != 0) draw_debug(g, *this);
    previous_x = x;
    previous_y = y;
    if (entity_flag(*this, kFlagScheme) == 1) pose_layers(*this);
}

}  // namespace vm
