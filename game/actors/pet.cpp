/*
 * Gives an actor a floating pet that eases after it, draws itself in up to three animated layers
 * with a glow, and streams particles. The pet's type picks its look from the wisp and item tables,
 * and that look sets the sprites, speeds, glow and streamed particle. Each step moves the pet
 * towards a temporary target or else its creator, then runs its timers, one of which may renew a
 * weapon enchant on the creator. The free functions create, delete, redirect and fire pets; they
 * must set the owner and type before the follow state and look are worked out. The particle
 * handles belong to the pet and are released when it is destroyed or its room ends.
 */
#include "game/actors/pet.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/bow_aim.h"
#include "game/actors/buff.h"
#include "game/actors/projectiles/wisp_ball.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/effect_particle.h"
#include "game/effects/particle_types.h"

namespace vm {

namespace {

using eng::Real;

constexpr std::size_t kPetSlot = 2;
constexpr std::size_t kBonusPetKind = 16;
constexpr std::size_t kBonusPetElement = 18;
constexpr int kKindSupport = 3;
constexpr int kRandomElement = 7;

constexpr int kWispFirst = 100;
constexpr int kWispLast = 105;
constexpr int kWispTypeBase = 99;
constexpr int kItemFirst = 30000;
// Doubles as the dividing line in on_draw: type 0 and the wisps lie below it too, so they also get
// their glow behind a single layer.
constexpr int kItemOwnGlowLast = 30002;
constexpr int kItemRainbow = 30009;

constexpr int kSoundPet = 204;
constexpr int kEffectSupport = 1012;
// Both the length granted and the limit below which a running enchant is replaced.
constexpr Real kEnchantTime = 300;
constexpr Real kSupportPeriodMin = 480;
constexpr Real kSupportPeriodMax = 640;
constexpr Real kBob = 10;
constexpr Real kBobSpeed = 0.025;

constexpr Real kFollowOffsetX = 70;
constexpr Real kFollowDivisor = 25;

// The pet's own stream: a flare that shrinks, wobbles and sinks.
const PartLook kParticle1{
    .image = {.shape = eng::PartShape::flare},
    .size = {0.5, 1, -0.05, 0.25},
    .xscale = 2,
    .yscale = 2,
    .colours = 3,
    .colour = {8454016, 33023, 16744448},
    .alphas = 3,
    .alpha = {0, 1, 0},
    .speed = {0, 0, -0.01, 0.5},
    .direction = {0, 360, 0, 10},
    .gravity = 0.05,
    .gravity_direction = 270,
    .additive = true,
    .life_min = 45,
    .life_max = 60,
};

// A wisp of element 1-6: its tint, glow colour, streamed battle type and the
// bursts it leaves when it goes ({type, count}).
struct WispLook {
    eng::Colour tint, glow;
    int stream;
    std::vector<std::pair<int, int>> burst;
};
// Indexed by element minus 1, so the row order is the element order.
const WispLook kWisps[] = {
    {4235519, 255, 80, {{51, 4}, {52, 8}, {53, 4}}},
    {16776960, 16711680, 81, {{54, 2}, {55, 4}, {56, 2}}},
    {16777215, 16776960, 82, {{62, 10}, {63, 4}}},
    {4235519, 32768, 83, {{64, 10}, {65, 4}}},
    {8421504, 8388736, 84, {{66, 20}, {67, 2}}},
    {8421504, 65535, 85, {{68, 10}, {69, 4}, {70, 4}}},
};
// The shot's spark at the pet, by element 1-6.
constexpr int kShotSpark[] = {20, 23, 63, 65, 67, 70};

// Items 30003-30009: overlays, glow colour and streamed battle type.
struct ItemLook {
    int overlays;
    eng::Colour glow;
    int stream;
};
constexpr ItemLook kItems[] = {
    {2, 4235519, 80}, {2, 16776960, 81}, {2, 16711680, 82},    {1, 32768, 83},
    {2, 8388736, 84}, {2, 65535, 85},    {2, eng::kWhite, 50},
};

constexpr Real kShotHalfWidth = 15;

int sprite_named(const std::string& name) {
    return eng::rt().assets.find_sprite(name);
}

// Pads to match the sprite names: 3 gives "03", 10 stays "10".
std::string two_digits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Null for an id of 0 or below, which covers "none" values, so callers test the result before
// using it.
sys_entity* actor(eng::InstId id) {
    return id > 0 ? eng::rt().world.get<sys_entity>(id) : nullptr;
}

// Type 100 gives 1 and type 105 gives 6; any other type gives 0. Callers index tables with the
// result minus 1, so they must rule out 0 first.
int element_of(const sys_pet& p) {
    return p.pet_type >= kWispFirst && p.pet_type <= kWispLast ? p.pet_type - kWispTypeBase : 0;
}

}  // namespace

// Turns a hue on a 0-255 circle into a fully saturated colour. The circle has six sectors, each
// with one channel full, one at zero and one ramping by the fraction f. Hue 63.75 becomes 1.5:
// sector 1 with f 0.5, so red is 0.5 and green 1, which packs to 128 + 255 * 256 = 65408. Negative
// hues count as 0, and 255 wraps round to the same red as 0.
eng::Colour hue_colour(Real hue) {
    const Real h = std::fmod(std::max<Real>(hue, 0), 255) / 255 * 6;
    const int sector = static_cast<int>(h);
    const Real f = h - sector;
    const auto c = [](Real v) { return static_cast<eng::Colour>(std::lround(v * 255)); };
    Real r = 0, g = 0, b = 0;
    switch (sector % 6) {
        case 0:
            r = 1, g = f;
            break;
        case 1:
            r = 1 - f, g = 1;
            break;
        case 2:
            g = 1, b = f;
            break;
        case 3:
            g = 1 - f, b = 1;
            break;
        case 4:
            r = f, b = 1;
            break;
        default:
            r = 1, b = 1 - f;
            break;
    }
    // Red sits in the low byte and blue in the third, so pure red is 255 and pure blue 16711680.
    return c(r) | (c(g) << 8) | (c(b) << 16);
}
// Empty for anything outside 30000-30009; take_look then falls back to the plain look. The first
// three items have one layer and a glow sprite of their own; the rest share one glow sprite,
// tinted by their table row, and carry one or two overlays.
std::optional<PetItemLook> pet_item_look(int item) {
    if (item < kItemFirst || item > kItemRainbow) return std::nullopt;
    const std::string n = two_digits(item - kItemFirst);
    PetItemLook look;
    look.layer[0] = sprite_named("e_sur_" + n + "_spr");
    if (item <= kItemOwnGlowLast) {
        look.speed[0] = 0.15;
        look.glow = sprite_named("e_sur_" + n + "_glow_spr");
        look.alpha = 0.9;
        look.glow_behind = true;
        return look;
    }
    // Item 30003 reads row 0 and 30009 row 6, the last one. A new item needs both a row here and a
    // higher upper limit in the range test.
    const ItemLook& row = kItems[item - kItemOwnGlowLast - 1];
    look.speed[0] = 0.2;
    look.layer[1] = sprite_named("e_sur_" + n + "_a_spr");
    if (row.overlays == 1) {
        look.speed[1] = 0.3;
    } else {
        look.layer[2] = sprite_named("e_sur_" + n + "_b_spr");
        look.speed[1] = 0.2;
        look.speed[2] = 0.3;
    }
    look.glow = sprite_named("e_sur_glow_spr");
    look.glow_blend = row.glow;
    look.glow_scale = 3;
    look.scale = 0.8;
    look.stream = row.stream;
    look.rainbow = item == kItemRainbow;
    return look;
}

sys_pet::sys_pet() {
    // The layers keep their own frame counters.
    image_speed = 0;
}

// The pet starts with no creator and type 0, so it has a valid look but nothing to follow until
// re_pet_create fills it in. The particle system, type and emitter are made before the look, which
// starts a stream on them.
void sys_pet::on_create() {
    time = {-1, -1, -1};
    creater_id = eng::kNoone;
    pet_id = 0;
    event_user(0);
    output_id = creater_id;
    eng::Particles& p = eng::rt().particles;
    supporter_part_system = p.system_create();
    particle1 = p.type_create();
    part_type_apply(p, particle1, kParticle1);
    emitter1 = p.emitter_create(supporter_part_system);
    particle_output = particle1;
    pet_type = 0;
    event_user(1);
    vx = x;
    vy = y;
    shadow_cycle = 0;
}

// Undoes a chase: with no target, on_step goes back to the creator, at the default distance and
// pace. The divisors must not be zero, because on_step divides by them.
void sys_pet::follow() {
    target_id = eng::kNoone;
    creater_x_offset = kFollowOffsetX;
    creater_y_offset = 0;
    chase_power_x = kFollowDivisor;
    chase_power_y = kFollowDivisor;
}

// Resets the shared fields first, since each branch below writes just what differs from the
// defaults; otherwise the overlays or tint of an earlier type would remain. Needs the system and
// emitter from on_create.
void sys_pet::take_look() {
    sprite_index_1 = -1;
    sprite_index_2 = -1;
    image_speed_1 = image_speed_2 = 0;
    image_add_blend_0 = image_add_blend_1 = image_add_blend_2 = 0;
    image_blend_0 = image_blend_1 = image_blend_2 = eng::kWhite;
    image_alpha = 1;
    effect_blend = eng::kWhite;
    effect_xscale = effect_yscale = 1;
    particle_output = particle1;
    Real scale = 1;
    int chance = 10;
    const global2& g = g2();
    if (const int element = element_of(*this); element > 0) {
        const WispLook& w = kWisps[element - 1];
        sprite_index = sprite_named("e_sur_10_spr");
        image_add_blend_0 = 1;
        image_blend_0 = w.tint;
        image_speed_0 = 0.4;
        effect_blend = w.glow;
        effect_xscale = effect_yscale = 3;
        sprite_effect = sprite_named("e_sur_glow_spr");
        particle_output = g.part_particle[w.stream];
        chance = 6;
    } else if (const auto look = pet_item_look(pet_type)) {
        sprite_index = look->layer[0];
        sprite_index_1 = look->layer[1];
        sprite_index_2 = look->layer[2];
        image_speed_0 = look->speed[0];
        image_speed_1 = look->speed[1];
        image_speed_2 = look->speed[2];
        sprite_effect = look->glow;
        effect_blend = look->glow_blend;
        effect_xscale = effect_yscale = look->glow_scale;
        image_alpha = look->alpha;
        if (look->stream >= 0) particle_output = g.part_particle[look->stream];
        scale = look->scale;
    } else {
        sprite_index = sprite_named("e_sur_00_spr");
        image_speed_0 = 1;
        sprite_effect = sprite_named("e_sur_00_glow_spr");
        scale = 0.9;
    }
    // Keeps the side the pet faces: an xscale of -1 with scale 0.8 becomes -0.8. on_step corrects
    // the sign just while the pet moves sideways, so a resting pet would otherwise turn round.
    image_xscale = std::copysign(scale, image_xscale.value());
    image_yscale = scale;
    eng::Particles& p = eng::rt().particles;
    p.system_depth(supporter_part_system, depth - 1);
    p.emitter_stream(emitter1, particle_output, -chance);
}

void sys_pet::on_step() {
    const Real d = delta_current;
    eng::Particles& parts = eng::rt().particles;
    const eng::BBox box = bbox();
    parts.emitter_region(emitter1, box.left, box.right, box.top, box.bottom,
                         eng::PartRegion::rectangle, eng::PartDistribution::linear);

    // A target whose instance is gone does not fall back to the creator: the lookup gives null and
    // the pet hovers in place until follow clears the target.
    output_id = target_id != eng::kNoone ? target_id : creater_id;
    if (const sys_entity* o = actor(output_id)) {
        // Aims for a point behind the actor and covers a share of the gap. With the pet at 0, the
        // actor at 100 facing 1, offset 70 and divisor 25, the goal is 30 and a delta of 1 moves
        // it 1.2; facing -1 the goal is 170 and the move 6.8.
        if (o->e_direction == 1) vx += (o->x - vx - creater_x_offset) / chase_power_x * d;
        if (o->e_direction == -1) vx += (o->x - vx + creater_x_offset) / chase_power_x * d;
        vy += (o->y - vy + creater_y_offset) / chase_power_y * d;
    }
    // x still holds the previous step's position here, so the facing must be settled before x
    // takes the new value.
    if (vx < x) image_xscale = -std::abs(image_xscale.value());
    if (vx > x) image_xscale = std::abs(image_xscale.value());
    x = vx;
    // The bob goes into y alone; vy stays the smooth path, so the swing never feeds back into the
    // easing.
    y = vy + kBob * std::sin(shadow_cycle);
    shadow_cycle += kBobSpeed * d;

    // on_create leaves this timer at -1, so the first step already checks.
    if (time[1] <= 0) support_check();

    if (time[0] > 0) time[0] -= d;
    if (time[1] > 0) time[1] -= d;
    // Acts once, on the step that takes the timer to 0 or below, and ends a chase begun by
    // re_pet_chase. A timer that starts at 0 or below is not counted.
    if (time[2] > 0) {
        time[2] -= d;
        if (time[2] <= 0) event_user(0);
    }
    image_index_0 += image_speed_0 * d;
    image_index_1 += image_speed_1 * d;
    image_index_2 += image_speed_2 * d;
}

// The sound and effect play at every check for a support pet, even when the enchant is left alone
// because more than 300 of it remains. Element 7 is rolled to one of 1-6.
void sys_pet::support_check() {
    eng::Rng& rng = eng::game_rng();
    sys_entity* owner = actor(creater_id);
    if (owner != nullptr && owner->e_status_item[kPetSlot][kBonusPetKind] == kKindSupport) {
        re_sound_control(owner, kSoundPet, 1, 1);
        re_effect_call(owner, kEffectSupport, 1, owner->x, owner->x, owner->y, owner->y);
        if (owner->e_buff[kBuffWeaponEnchant][0] <= kEnchantTime) {
            Real element = owner->e_status_item[kPetSlot][kBonusPetElement];
            if (element == kRandomElement) element = static_cast<Real>(rng.irandom_range(1, 6));
            re_entity_buff(owner->id(), kBuffWeaponEnchant, 1, kEnchantTime, element, -1, -1, -1);
        }
    }
    // Rolled again even when there was no owner or the pet kind differs, so equipping a support
    // pet takes effect at the next check rather than at once.
    time[1] = static_cast<Real>(rng.irandom_range(kSupportPeriodMin, kSupportPeriodMax));
}

// Types up to 30002 draw a strong glow behind one layer; higher ones stack their layers and put a
// fainter glow on top. A sprite of -1 is skipped, which is how unused overlays drop out, and each
// additive draw restores normal blending for what follows.
void sys_pet::on_draw(eng::Gfx& g) {
    const auto glow = [&](Real alpha, eng::Colour colour) {
        if (sprite_effect < 0) return;
        g.set_blend(eng::BlendMode::add);
        g.draw_sprite_ext(sprite_effect, 0, x, y, effect_xscale, effect_yscale, 0, colour,
                          alpha + g.rng().random(0.2));
        g.set_blend(eng::BlendMode::normal);
    };
    const auto layer = [&](int sprite, Real frame, eng::Colour tint, int additive) {
        if (sprite < 0) return;
        if (additive == 1) g.set_blend(eng::BlendMode::add);
        g.draw_sprite_ext(sprite, frame, x, y, image_xscale, image_yscale, 0, tint, image_alpha);
        if (additive == 1) g.set_blend(eng::BlendMode::normal);
    };
    if (pet_type <= kItemOwnGlowLast) {
        glow(0.8, effect_blend);
        layer(sprite_index, image_index_0, image_blend_0, image_add_blend_0);
        return;
    }
    layer(sprite_index, image_index_0, image_blend_0, image_add_blend_0);
    layer(sprite_index_1, image_index_1, image_blend_1, image_add_blend_1);
    layer(sprite_index_2, image_index_2, image_blend_2, image_add_blend_2);
    // The base layer's frame counter doubles as the hue. At its speed of 0.2 a full turn of 255
    // takes 1275 units of delta.
    glow(0.4, pet_type == kItemRainbow ? hue_colour(image_index_0) : effect_blend);
}

// Setting the handles to -1 makes a second call harmless, as when the room ends and a destroy
// follows. particle_output is only forgotten, not destroyed, because it may name a type shared
// through g2().
void sys_pet::free_particles() {
    eng::Particles& p = eng::rt().particles;
    if (particle1 >= 0) p.type_destroy(particle1);
    if (emitter1 >= 0) p.emitter_destroy(emitter1);
    if (supporter_part_system >= 0) p.system_destroy(supporter_part_system);
    particle1 = emitter1 = supporter_part_system = particle_output = -1;
}

void sys_pet::on_destroy() {
    free_particles();
    if (const int element = element_of(*this); element > 0) {
        const eng::BBox b = bbox();
        for (const auto& [type, count] : kWisps[element - 1].burst)
            re_effect_particle(type, 0, count, b.left, b.right, b.top, b.bottom, kRegionEllipse,
                               kSpreadGaussian);
    }
}

// The room's end drops the pet without its destroy handler, so it frees its
// particles here; a texture flush's bounce keeps them.
void sys_pet::on_room_end() {
    if (!texture_clean_running()) free_particles();
}

// Returns the new instance's id, or 0 when the owner does not exist. That id also goes into the
// owner's pc_pet_id, whereas the pet_id argument is a separate key that re_pet_delete and
// re_pet_chase match on. The two user events run again here because on_create ran them without an
// owner or type.
eng::InstId re_pet_create(eng::InstId owner, eng::InstId pet_id, int pet_type) {
    sys_entity* o = actor(owner);
    if (o == nullptr) return 0;
    auto& p = *eng::rt().world.create<sys_pet>(o->x, o->y);
    o->pc_pet_id = p.id();
    p.creater_id = owner;
    p.pet_id = pet_id;
    p.pet_type = pet_type;
    p.vx = o->x;
    p.vy = o->y;
    p.event_user(0);
    p.event_user(1);
    return p.id();
}

// Removes every pet carrying this key, and clears the owner's link first so that it does not keep
// the id of a destroyed instance.
void re_pet_delete(eng::InstId pet_id) {
    eng::World& w = eng::rt().world;
    w.for_each<sys_pet>([&](sys_pet& p) {
        if (p.pet_id != pet_id) return;
        if (sys_entity* o = actor(p.creater_id)) o->pc_pet_id = eng::kNoone;
        w.destroy(p.id());
    });
}

// Sends the matching pets after another actor for the given time, after which on_step restores the
// normal follow. Smaller divisors close the gap faster: 5 covers a fifth of it per unit of delta.
// Neither may be zero.
void re_pet_chase(eng::InstId pet_id, eng::InstId target, Real time, Real x_offset, Real y_offset,
                  Real x_divisor, Real y_divisor) {
    eng::rt().world.for_each<sys_pet>([&](sys_pet& p) {
        if (p.pet_id != pet_id) return;
        p.target_id = target;
        p.time[2] = time;
        p.creater_x_offset = x_offset;
        p.creater_y_offset = y_offset;
        p.chase_power_x = x_divisor;
        p.chase_power_y = y_divisor;
    });
}

// Does nothing without a running wisp buff or a living pet. A pet that is no wisp still fires,
// with element 0 and no spark.
void re_tl_wisp_shot(sys_entity& caster) {
    if (caster.e_buff[kBuffWisp][0] <= 0) return;
    const sys_pet* pet =
        caster.pc_pet_id > 0 ? eng::rt().world.get<sys_pet>(caster.pc_pet_id) : nullptr;
    if (pet == nullptr) return;
    const int element = element_of(*pet);
    if (element > 0)
        re_effect_particle(kShotSpark[element - 1], 0, 2, pet->x, pet->x, pet->y, pet->y,
                           kRegionEllipse, kSpreadGaussian);

    // The wisp aims as the bow does.
    const Real heading = bow_aim(caster, kShotHalfWidth);
    create_wisp_ball(*pet, caster, heading, element);
}

}  // namespace vm
