/*
 * Surrounds an armour's wearer with runes and particles chosen by refine level. User event 0
 * copies a table row into the instance, first on creation and again when the creator raises it
 * after setting grade_item; a changed grade_item does nothing until then. The game tick works from
 * the copied values and ends the aura once its owner cannot be found.
 */
#include "game/actors/armour_aura.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/effects/effect_particle.h"
#include "game/effects/trail_rune.h"

namespace vm {

namespace {

constexpr eng::Colour kAzure = 16744448;
constexpr eng::Colour kOrange = 33023;
constexpr eng::Colour kMagenta = 16711935;
// Runes circle the wearer 10 px above its feet.
constexpr eng::Real kRuneRise = -10;

// By armour refine level 0-9; level 0 is the defaults, a level past 9 is 9.
constexpr ArmourAuraLevel kAuraLevels[] = {
    {180, 2, eng::kWhite, 1, -1, 0}, {180, 2, eng::kWhite, 0.5, -1, 0},
    {180, 2, eng::kWhite, 1, -1, 0}, {90, 2, kAzure, 1, 114, -40},
    {90, 2, kAzure, 1, 114, -40},    {90, 2, kAzure, 1, 114, -40},
    {45, 3, kOrange, 1, 115, -35},   {45, 3, kOrange, 1, 115, -35},
    {45, 3, kOrange, 1, 115, -35},   {25, 4, kMagenta, 1, 116, -30},
};

}  // namespace

ArmourAuraLevel armour_aura_level(int level) {
    // Clamped at both ends, so -3 reads row 0 and 12 reads row 9.
    return kAuraLevels[std::clamp(level, 0, 9)];
}

void eff_armor_grade::on_create() {
    event_user(0);
}

void eff_armor_grade::apply_grade() {
    const ArmourAuraLevel a = armour_aura_level(grade_item);
    grade_delay = a.delay;
    grade_speed = a.speed;
    grade_blend = a.blend;
    grade_alpha = a.alpha;
    grade_part_id = a.part;
    grade_part_power = a.part_power;
    // The first rune comes on the second tick whatever the delay; later ones wait the full
    // grade_delay.
    time = 2;
}

void eff_armor_grade::game_tick() {
    auto& world = eng::rt().world;
    const auto* owner = world.get<sys_entity>(creater_id);
    if (owner == nullptr) {
        instance_destroy();
        return;
    }
    // Requested on each tick, before the rune timer can return early.
    if (grade_part_id >= 0) {
        const eng::BBox b = owner->bbox();
        re_effect_particle(grade_part_id, 0, static_cast<int>(grade_part_power), b.left, b.right,
                           b.top, b.bottom, kRegionEllipse, kSpreadGaussian);
    }
    time -= 1;
    if (time > 0) return;
    auto* rune = world.create<eff_trail_rune>(owner->x, owner->y + kRuneRise);
    rune->follow_check = owner->id();
    // The same rise as in the rune's starting position above.
    rune->y_offset = kRuneRise;
    rune->image_depth = owner->depth;
    rune->angle_check = owner->e_direction;
    rune->image_blend_m = grade_blend;
    rune->effect_speed = grade_speed;
    rune->image_alpha_ratio = grade_alpha;
    time = grade_delay;
}

}  // namespace vm
