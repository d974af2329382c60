/*
 * A reward crate that a hit from another team opens once. open_by plays the opening, throws the
 * treasure and starts one alarm for gold and one for orbs, each of which drops a piece and sets
 * itself again while pieces remain. Every piece also resets the end alarm, so the crate goes away
 * 180 frames after the last piece of either kind.
 */
#include "game/stage/bounty_crate.h"

#include <cmath>
#include <string_view>

#include "engine/core/rng.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/attack_box.h"
#include "game/actors/floor_settle.h"
#include "game/assets/sprites_exits.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/effect_objects.h"
#include "game/items/item_create.h"

namespace vm {

namespace {

constexpr int kOpenedFrame = 1;
constexpr int kEndAlarm = 0;
constexpr int kGoldAlarm = 1;
constexpr int kOrbAlarm = 2;
// Frames: the wait after the last piece, and between two pieces.
constexpr int kEndFrames = 180;
constexpr int kPieceFrames = 5;
constexpr int kHitEffect = 0;
constexpr eng::Real kHitEffectPower = 2;
constexpr int kSoundCallOpen = 107;
constexpr int kSoundCodeChest = 17;
constexpr int kSoundCodeCoins = 204;
constexpr int kLightRays = 10;
constexpr eng::Colour kRayColours[] = {16711680, 255, 32768};
constexpr eng::Colour kGlowColour = 37631;

void light_rays(const eng::Instance& crate) {
    eng::Rng& rng = eng::game_rng();
    for (int i = 0; i < kLightRays; ++i) {
        const eng::Real x = crate.x + static_cast<eng::Real>(rng.irandom_range(-20, 20));
        auto* ray = eng::rt().world.create<eff_light_line>(x, crate.y - 35);
        ray->angle_val = static_cast<eng::Real>(rng.irandom_range(225, 315));
        // The drawn range 0 to 2 must match the size of kRayColours. Start and end are drawn
        // separately and may come out the same.
        ray->blend_start = kRayColours[rng.irandom_range(0, 2)];
        ray->blend_mid = eng::kWhite;
        ray->blend_end = kRayColours[rng.irandom_range(0, 2)];
        ray->xscale_max = rng.random_range(0.4, 0.6);
        ray->yscale_max = rng.random_range(1, 3);
        ray->effect_speed = static_cast<eng::Real>(rng.irandom_range(3, 6));
    }
}

}  // namespace

// Starts hidden, and open_by refuses hits while it is, so the crate must be made visible before it
// can be opened. Image speed 0 holds the closed frame until open_by changes it.
npc_bounty_crate_obj::npc_bounty_crate_obj() {
    sprite_index = kBountyCrateSprite;
    visible = false;
    image_speed = 0;
}

void npc_bounty_crate_obj::on_create() {
    gold_count = static_cast<int>(eng::game_rng().irandom_range(2, 4));
    // Splits 50 gold over the pieces, rounded up: 2 pieces of 25, 3 of 17 or 4 of 13, so the total
    // is 50 to 52.
    gold_amount = std::ceil(50.0 / gold_count);
    settle();
}

void npc_bounty_crate_obj::settle() {
    settle_on_floor(*this, "npc_bounty_crate_obj");
}

// Only attack boxes count; other instances touching the crate are ignored.
void npc_bounty_crate_obj::on_collision(eng::Instance& other) {
    auto* box = dynamic_cast<sys_deter*>(&other);
    if (box == nullptr) return;
    open_by(box->d_tid_creater, box->d_id_creater, game_payout_rolls(),
            [this](std::string_view kind, eng::Real value) { re_item_create(*this, kind, value); });
}

bool npc_bounty_crate_obj::open_by(int team, eng::InstId attacker, PayoutRolls& rolls,
                                   const PayoutThrow& drop) {
    // The open check makes later hits return false, so the drops are rolled once.
    if (!visible || open != 0 || team == t_id) return false;
    re_effect_call(eng::rt().world.get(attacker), kHitEffect, kHitEffectPower, x, x, y, y);
    re_sound_call(this, kSoundCallOpen);
    re_sound_control(this, kSoundCodeChest, 1, 1);
    re_sound_control(this, kSoundCodeCoins, 1, 1);
    open = 1;
    image_index = kOpenedFrame;
    // Set even when there is nothing to pour, so an empty crate still ends.
    alarm[kEndAlarm] = kEndFrames;
    if (gold_amount > 0) alarm[kGoldAlarm] = 1;
    if (exp_amount > 0) alarm[kOrbAlarm] = 1;
    treasure_drops(rolls, item_per, consume_per, rune_per, drop);
    light_rays(*this);
    return true;
}

void npc_bounty_crate_obj::pour_gold() {
    re_item_create(*this, "gold", gold_amount);
    --gold_count;
    // Three pieces fall 5 frames apart.
    if (gold_count > 0) alarm[kGoldAlarm] = kPieceFrames;
    alarm[kEndAlarm] = kEndFrames;
}

void npc_bounty_crate_obj::pour_orb() {
    re_item_create(*this, "eorb", exp_amount);
    --exp_count;
    if (exp_count > 0) alarm[kOrbAlarm] = kPieceFrames;
    alarm[kEndAlarm] = kEndFrames;
}

void npc_bounty_crate_obj::finish() {
    instance_destroy();
}

void npc_bounty_crate_obj::on_draw(eng::Gfx& g) {
    // Only gold keeps the glow on; orbs still to come do not.
    const bool pouring = open == 0 || gold_count > 0;
    if (pouring) {
        // Flickers between half the crate's alpha and 0.5 above that, taking a number from the
        // game generator at each such draw.
        const eng::Real glow = 0.5 * image_alpha + eng::game_rng().random(0.5);
        g.set_blend(eng::BlendMode::add);
        g.draw_sprite_ext(kGoldLightSprite, 0, x, y, 3 * image_xscale, 3 * image_yscale, 0,
                          kGlowColour, glow);
        g.set_blend(eng::BlendMode::normal);
    } else if (static_cast<int>(alarm[kEndAlarm]) % kPieceFrames != 0) {
        // Once the gold is out the crate blinks: it is drawn at alarm values 175 and 170 but not
        // at 174 to 171.
        return;
    }
    g.draw_self(*this);
}

}  // namespace vm
