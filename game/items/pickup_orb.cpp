/*
 * Sets up, ages and pays out the orbs that restore health or mana or grant experience. User event
 * 1 runs look(), which must come after effect_type and value are set, because it derives the orb's
 * life, size and colours from them. live() then burns that life and shrinks the orb, and give()
 * scales a heal by what is left.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_heal.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/data/equip_bonus.h"
#include "game/items/pickups.h"
#include "game/items/progression.h"
#include "game/stage_ui/hud_refresh.h"

namespace vm {

namespace {

constexpr Real kWaitTicks = 30;
constexpr int kSoundTaken = 20005;
// A strength of 1 lives 33 x 300 game ticks.
constexpr Real kLifePerStrength = 33 * 300;
// At 300 ticks of life an orb is drawn at its full size.
constexpr Real kFullLife = 300;
constexpr Real kScaleMin = 0.2;
constexpr Real kScaleMax = 1.4;
constexpr int kBonusHealthOrb = 46;
constexpr int kBonusManaOrb = 47;

struct OrbLook {
    const char* sprite;
    eng::Colour glow;
    eng::Colour tint;  // the player's afterimage when taken
};

// By effect type: health, mana, experience.
constexpr std::array<OrbLook, 3> kOrbLooks = {{
    {"item_hp_spr", 13311, 255},
    {"item_mp_spr", 16724736, 16711680},
    {"item_exp_spr", 8721, 65280},
}};

// An effect type outside 0 to 2 borrows the nearest look, so the table is not read out of bounds.
const OrbLook& orb_look(int effect) {
    return kOrbLooks[static_cast<std::size_t>(std::clamp(effect, 0, 2))];
}

}  // namespace

item_orb::item_orb() {
    time[0] = kWaitTicks;
    time[1] = kWaitTicks;
    falls_ = false;
    jumps_when_taken_ = false;
}

void item_orb::look() {
    const OrbLook& l = orb_look(effect_type);
    life = value * kLifePerStrength;
    item_xscale = std::clamp(life / kFullLife, kScaleMin, kScaleMax);
    sprite_index = eng::rt().assets.find_sprite(l.sprite);
    glow_colour = l.glow;
}

// The wait before an orb becomes collectable (is_get -1) costs no life. The size rests at its
// floor for the last 60 ticks, since 60 / 300 is 0.2.
void item_orb::live(Real dt) {
    // Once the magnet has it, it keeps what is left.
    if (is_get != 0 || m_move != 0) return;
    life -= dt;
    item_xscale = std::clamp(life / kFullLife, kScaleMin, kScaleMax);
    if (life < 0) instance_destroy();
}

bool item_orb::give(sys_entity& player) {
    re_sound_control(this, kSoundTaken, 1, 1);
    // Not clamped like the drawn scale: a strength of 0.1 starts with 990 ticks, so a fresh orb
    // gives 0.1 x 3.3 = 0.33 of the maximum, and one with 495 ticks left gives 0.165.
    const Real share = value * (life / kFullLife);
    switch (effect_type) {
        case 0:
            re_entity_heal(player.id(), "hp",
                           std::ceil(player.e_status_1[0] * share *
                                     (1 + equip_bonus_sum(player.e_status_item, kBonusHealthOrb))),
                           1);
            re_hud_refresh_hp();
            break;
        case 1:
            re_entity_heal(player.id(), "sp",
                           std::ceil(player.e_status_1[2] * share *
                                     (1 + equip_bonus_sum(player.e_status_item, kBonusManaOrb))),
                           1);
            re_hud_refresh_sp();
            break;
        case 2:
            // Experience is paid in full, however little life is left.
            re_stat_get_exp(player.id(), value);
            break;
        // An unknown type pays nothing but still counts as taken, with its sound and flash.
        default:
            break;
    }
    const eng::Colour tint = orb_look(effect_type).tint;
    flash_player(player, tint, tint);
    return true;
}

void item_orb::draw_item(eng::Gfx& g) {
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_ext(sprite_index, 0, x, y, item_xscale, item_xscale, 0, eng::kWhite, image_alpha);
    g.set_blend(eng::BlendMode::normal);
    draw_streak(g, x, y, glow_colour, item_xscale, item_xscale, 0.7);
}

}  // namespace vm
