/*
 * Gives coins their look, bounce, animation and payout on top of the shared pick-up behaviour.
 * look turns value into a sprite, size and glow, so value must be set before it runs, and draws a
 * random first frame and height offset. on_step lets the parent move the coin, then sets the frame
 * rate by whether it is now taken, moving or resting. give passes value to re_get_coin.
 */
#include <array>
#include <cmath>

#include "engine/core/rng.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/effects/effect_particle.h"
#include "game/items/gold_booking.h"
#include "game/items/pickups.h"

namespace vm {

namespace {

constexpr int kCoinGlintParticle = 32;
constexpr int kSoundCoinTaken = 20001;
constexpr Real kWaitTicks = 30;
constexpr Real kBounce = 0.8;
// Frames per game tick: at first, while it falls or flies, once it rests.
constexpr Real kAnimFirst = 0.2;
constexpr Real kAnimMoving = 1;
constexpr Real kAnimResting = 0.25;
constexpr int kOffsetLow = -5;
constexpr int kOffsetHigh = 25;
// Coins with a larger offset (drawn lower) are drawn in front.
constexpr Real kOffsetDepthStep = 0.01;
constexpr Real kStreakXScale = 0.5;
constexpr Real kStreakYScale = 0.6;

struct CoinLook {
    int from;  // the least value of the row
    const char* sprite;
    Real scale;
    eng::Colour glow;
};

// The rows must run from the highest threshold down, since look takes the first one that value
// reaches: 30 misses 100 and 50 and gets the row of 25.
constexpr std::array<CoinLook, 5> kCoinLooks = {{
    {100, "item_platinumt2_spr", 1.3, 26367},
    {50, "item_platinum_spr", 1.2, 16749056},
    {25, "item_gold_spr", 1.0, 37631},
    {10, "item_silver_spr", 0.85, 6973283},
    {0, "item_copper_spr", 0.7, 3368601},
}};

}  // namespace

item_gold::item_gold() {
    time[0] = kWaitTicks;
    time[1] = kWaitTicks;
    jumps_when_taken_ = true;
}

void item_gold::look() {
    const CoinLook* row = &kCoinLooks.back();
    for (const CoinLook& l : kCoinLooks) {
        if (value >= l.from) {
            row = &l;
            break;
        }
    }
    eng::Runtime& rt = eng::rt();
    sprite_index = rt.assets.find_sprite(row->sprite);
    item_xscale = row->scale;
    glow_colour = row->glow;
    auto& rng = eng::game_rng();
    const eng::SpriteInfo* s = rt.assets.sprite(sprite_index);
    const int frames = s != nullptr ? s->frames : 1;
    image_index = static_cast<Real>(rng.irandom(frames - 1));
    draw_offset = static_cast<Real>(rng.irandom_range(kOffsetLow, kOffsetHigh));
    // The depth is shifted from its present value, so a second call to look would shift it again.
    // An offset of 25 brings the coin 0.25 nearer.
    depth -= draw_offset * kOffsetDepthStep;
    image_speed = kAnimFirst * delta_current;
}

void item_gold::on_step() {
    parent_item::on_step();
    if (!alive()) return;
    Real rate = kAnimResting;
    if (is_get == 1)
        rate = 0;
    else if (m_move == 1 || wspeed_gravity > 0)
        rate = kAnimMoving;
    image_speed = rate * delta_current;
}

// A fall at 6 gives floor(4.8) = 4, so the coin leaves at -4; a fall at 1 gives 0 and it rests.
// Gravity is cleared only then, which keeps the fast animation through the bounces. landed_ stays
// unset, so the floor is tested each step.
void item_gold::meet_ground(bool falling) {
    // Each bounce keeps four fifths, rounded down, so small ones die out.
    wspeed = falling ? -std::abs(std::floor(kBounce * wspeed)) : 0;
    sspeed = 0;
    if (wspeed == 0) wspeed_gravity = 0;
}

// The offset only moves the drawing, so without this the coin would fly in beside its true
// position.
void item_gold::caught() {
    draw_offset = 0;
}

bool item_gold::give(sys_entity& /*player*/) {
    re_effect_particle(kCoinGlintParticle, 0, 1, x, x, y, y, kRegionRectangle, kSpreadEven);
    re_sound_control(this, kSoundCoinTaken, 1, 1);
    re_sound_control(this, kSoundCoinTaken, 1, 1);
    re_get_coin(this, static_cast<int>(value));
    return true;
}

void item_gold::draw_item(eng::Gfx& g) {
    const Real dy = y + draw_offset;
    g.draw_sprite_ext(sprite_index, image_index, x, dy, item_xscale, item_xscale, 0, image_blend,
                      image_alpha);
    // The glow flickers with the coin's turn.
    const Real flicker = 0.5 + 0.5 * std::abs(std::sin(image_index));
    draw_streak(g, x, dy, glow_colour, kStreakXScale * item_xscale, kStreakYScale * item_xscale,
                flicker);
}

}  // namespace vm
