#include "game/actors/buff_tick.h"

#include "engine/assets/assets.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/buff.h"
#include "game/core/global2.h"
#include "game/effects/effect_particle.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kHalfArmorFlame = 101;
constexpr int kFlameChance = -2;  // one flame in two ticks
constexpr Real kHalfLevel = 1;
constexpr Real kPermanent = 1;
// Characters flame at their sprite's edge, everything else at its box's.
constexpr int kLastCharacterType = 998;

// A flame at the armoured side, blown backwards.
void half_armor_flame(const sys_entity& e) {
    const global2& g = g2();
    if (kHalfArmorFlame >= static_cast<int>(g.part_particle.size())) return;
    const int part = g.part_particle[kHalfArmorFlame];
    const bool left = e.e_direction < 0;
    Real edge = left ? e.bbox_left() : e.bbox_right();
    if (e.e_id <= kLastCharacterType) {
        const eng::SpriteInfo* s = eng::rt().assets.sprite(e.sprite_index);
        const Real origin = s != nullptr ? static_cast<Real>(s->xorigin) : 0;
        edge = left ? e.x - origin : e.x + origin;
    }
    if (part >= 0) {
        const Real aim = left ? 0 : 180;
        eng::rt().particles.type_direction(part, aim, aim, 0, 0);
    }
    re_effect_particle(kHalfArmorFlame, 0, kFlameChance, edge, edge, e.y, e.y, kRegionRectangle,
                       kSpreadEven);
}

// Its time stands still in hit-stop and for armour that never ends; a row
// that reached 0 protects one last tick as full armour, then goes off.
void super_armor_tick(sys_entity& e) {
    auto& row = e.e_buff[kBuffSuperArmor];
    if (row[0] < 0) return;
    if (row[1] == kHalfLevel) half_armor_flame(e);
    if (row[0] == 0) {
        row[1] = -1;
        row[2] = -1;
        row[3] = -1;
    }
    if (row[4] != kPermanent && !e.in_hit_stop()) row[0] -= 1;
}

}  // namespace

// Of the rows' per-tick work only super armour's is written; every other row
// keeps its time until its own work comes.
void re_entity_buff_tick(sys_entity& self) {
    super_armor_tick(self);
}

// On a fixed cycle from the actor's first tick, not counted from its last
// status: a count drops every 900 ticks.
void re_entity_status_decay(sys_entity& self) {
    constexpr Real kDecayTicks = 900;
    if (self.debuff_recover_time == 0) {
        if (self.debuff_stock > 0) self.debuff_stock -= 1;
        self.debuff_recover_time = kDecayTicks;
    }
    self.debuff_recover_time -= 1;
}

}  // namespace vm
