#include "game/actors/armour_aura.h"

namespace vm {

namespace {

struct AuraLevel {
    eng::Real delay;
    eng::Real speed;
    eng::Colour blend;
    eng::Real alpha;
    int part;
    eng::Real part_power;
};

constexpr eng::Colour kAzure = 16744448;
constexpr eng::Colour kOrange = 33023;
constexpr eng::Colour kMagenta = 16711935;

// By armour refine level; level 0 is the defaults.
AuraLevel aura_level(int level) {
    if (level >= 9) return {25, 4, kMagenta, 1, 116, -30};
    if (level >= 6) return {45, 3, kOrange, 1, 115, -35};
    if (level >= 3) return {90, 2, kAzure, 1, 114, -40};
    if (level == 1) return {180, 2, eng::kWhite, 0.5, -1, 0};
    return {180, 2, eng::kWhite, 1, -1, 0};
}

}  // namespace

void eff_armor_grade::on_create() {
    event_user(0);
}

void eff_armor_grade::apply_grade() {
    const AuraLevel a = aura_level(grade_item);
    grade_delay = a.delay;
    grade_speed = a.speed;
    grade_blend = a.blend;
    grade_alpha = a.alpha;
    grade_part_id = a.part;
    grade_part_power = a.part_power;
    time = 2;
}

}  // namespace vm
