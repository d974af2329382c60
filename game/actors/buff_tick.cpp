#include "game/actors/buff_tick.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/assets/assets.h"
#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_heal.h"
#include "game/actors/actor_motion.h"
#include "game/actors/attack_box.h"
#include "game/actors/buff.h"
#include "game/actors/enchant_glow.h"
#include "game/actors/equipment_layer.h"
#include "game/actors/hit.h"
#include "game/actors/pet.h"
#include "game/core/global2.h"
#include "game/data/motion_table.h"
#include "game/effects/effect_particle.h"
#include "game/effects/fever.h"
#include "game/stage_ui/hud_number.h"
#include "game/stage_ui/hud_refresh.h"
#include "game/stage_ui/stage_interface.h"

namespace vm {

namespace {

using eng::Real;
using Row = BuffTable::value_type;

constexpr Real kHalfLevel = 1;
constexpr Real kPermanent = 1;
// Characters flame and grow thorns at their sprite's edge, everything else
// at its box's.
constexpr int kLastCharacterType = 998;

// "Every n ticks": the row's time before its countdown is a multiple of n,
// 0 included.
bool every(const Row& row, Real n) {
    return std::fmod(row[0], n) == 0;
}

// --- particles ---

enum class Over { box, position };
struct Burst {
    int type = -1;
    int count = 0;
    Over over = Over::box;
};
struct RowParticles {
    Real period = 1;
    std::array<Burst, 3> bursts{};
};

void emit(const sys_entity& e, const Burst& b) {
    if (b.type < 0) return;
    if (b.over == Over::position) {
        re_effect_particle(b.type, 0, b.count, e.x, e.x, e.y, e.y, kRegionRectangle, kSpreadEven);
        return;
    }
    const eng::BBox box = e.bbox();
    re_effect_particle(b.type, 0, b.count, box.left, box.right, box.top, box.bottom,
                       kRegionRectangle, kSpreadEven);
}

void emit(const sys_entity& e, const Row& row, const RowParticles& p) {
    if (!every(row, p.period)) return;
    for (const Burst& b : p.bursts) emit(e, b);
}

constexpr RowParticles kAttackUp = {3, {{{71, 1, Over::box}}}};
constexpr RowParticles kDefenceUp = {4, {{{72, 1, Over::position}}}};
constexpr RowParticles kBurn = {1, {{{51, -5}, {53, -5}, {80, -5}}}};
constexpr RowParticles kFrozen = {1, {{{54, -10}}}};
constexpr RowParticles kShock = {1, {{{62, -5}, {63, -5}}}};
constexpr RowParticles kCursed = {1, {{{66, -5}, {67, -5}}}};
constexpr RowParticles kStunned = {1, {{{68, -5}, {70, -5}}}};
// The champion's by its variant 0-3; variant 2 shows its element's type
// (79 + element) only while it is on screen, and variant 4 its aura object.
constexpr std::array<RowParticles, 4> kChampion = {{
    {8, {{{72, 1, Over::position}}}},
    {8, {{{73, 1, Over::position}}}},
    {12, {{{79, 1, Over::box}}}},
    {12, {{{19, 1, Over::box}}}},
}};
constexpr int kChampionElementVariant = 2;

// A battle particle type aimed (and, with gravity, pulled) before a burst.
void aim(int type, Real from, Real to, Real gravity, Real gravity_direction) {
    const global2& g = g2();
    if (type < 0 || static_cast<std::size_t>(type) >= g.part_particle.size()) return;
    const int part = g.part_particle[static_cast<std::size_t>(type)];
    if (part < 0) return;
    eng::rt().particles.type_direction(part, from, to, 0, 0);
    if (gravity != 0) eng::rt().particles.type_gravity(part, gravity, gravity_direction);
}

// The edge the actor faces: its sprite's origin off its x for characters (or
// always, with `by_sprite`), else its box's side.
Real front_edge(const sys_entity& e, bool by_sprite) {
    const bool left = e.e_direction < 0;
    if (by_sprite || e.e_id <= kLastCharacterType) {
        const eng::SpriteInfo* s = eng::rt().assets.sprite(e.sprite_index);
        const Real origin = s != nullptr ? static_cast<Real>(s->xorigin) : 0;
        return left ? e.x - origin : e.x + origin;
    }
    return left ? e.bbox_left() : e.bbox_right();
}

// --- HP pulses and status boxes ---

bool is_hud_actor(const sys_entity& e) {
    return e.id() == g2().interface_id;
}

// Burn and poison: the HP loss with its number, and the player's gauge or
// the bar the actor has.
void hp_pulse(sys_entity& e, Real damage) {
    constexpr int kFlowRise = 1;
    const Real loss = std::floor(damage);
    e.e_status_1[1] -= loss;
    const bool player = e.id() == g2().player_id;
    re_hud_number_create(e.x, e.bbox().top, player ? kNumberDamageTaken : kNumberSkill, kFlowRise,
                         1, 1, loss);
    if (player)
        re_hud_refresh_hp();
    else
        entity_hp_bar(e, e.visible);
}

struct Pulse {
    Real scale;
    int targets;
    Real damage;
    int element;
    int spark;
    int sound;
};

// A one-tick box of whoever gave the status, following the afflicted actor,
// hitting it and, when large, its team around it.
void status_pulse(const sys_entity& e, const Pulse& p) {
    eng::World& world = eng::rt().world;
    const auto* attacker = world.get<sys_entity>(e.log_attacker);
    if (attacker == nullptr) return;
    auto& b = *world.create<sys_deter>(e.x, e.y);
    b.d_id_creater = attacker->id();
    b.d_tid_creater = attacker->t_id;
    b.d_coord_follow = e.id();
    b.d_trans_x_scale = b.d_trans_y_scale = p.scale;
    b.d_trans_shape = 0;
    b.d_target_max = p.targets;
    b.d_target_damage = p.damage;
    b.d_caster_stat = 1;
    b.d_type_element = p.element;
    b.d_time = 1;
    b.d_type_priority = 3;
    b.d_type_team = kTeamOthers;
    b.d_target_motion = 1;
    b.d_target_stiff = 10;
    b.d_type_effect = p.spark;
    b.d_type_sound = p.sound;
    b.d_hud_shake_y = 6;
    b.d_hud_number = kNumberSkill;
    b.event_user(0);
}

// --- the rows, in row order ---

void count_down(sys_entity& /*e*/, Row& row) {
    row[0] -= 1;
}

void attack_up(sys_entity& e, Row& row) {
    emit(e, row, kAttackUp);
    row[0] -= 1;
}

void defence_up(sys_entity& e, Row& row) {
    emit(e, row, kDefenceUp);
    row[0] -= 1;
}

// A flame at the armoured side, blown backwards; the time stands still in
// hit-stop and for armour that never ends; a row that reached 0 protects one
// last tick as full armour, then goes off.
void super_armor(sys_entity& e, Row& row) {
    constexpr int kHalfArmorFlame = 101;
    if (row[1] == kHalfLevel) {
        const bool left = e.e_direction < 0;
        aim(kHalfArmorFlame, left ? 0 : 180, left ? 0 : 180, 0, 0);
        const Real edge = front_edge(e, false);
        re_effect_particle(kHalfArmorFlame, 0, -2, edge, edge, e.y, e.y, kRegionRectangle,
                           kSpreadEven);
    }
    if (row[0] == 0) {
        row[1] = -1;
        row[2] = -1;
        row[3] = -1;
    }
    if (row[4] != kPermanent && !e.in_hit_stop()) row[0] -= 1;
}

// Never ends: the time cycles from 60 down to 1.
void champion(sys_entity& e, Row& row) {
    constexpr Real kCycle = 60;
    const auto variant = static_cast<int>(row[1]);
    if (variant >= 0 && variant < static_cast<int>(kChampion.size())) {
        RowParticles p = kChampion[static_cast<std::size_t>(variant)];
        if (variant == kChampionElementVariant) p.bursts[0].type += static_cast<int>(row[2]);
        if (variant != kChampionElementVariant || e.visible) emit(e, row, p);
    }
    row[0] -= 1;
    if (row[0] <= 0) row[0] = kCycle;
}

// Rolls: the stagger's coin toss on a pulse tick.
void burn(sys_entity& e, Row& row) {
    emit(e, row, kBurn);
    if (every(row, 60)) {
        hp_pulse(e, row[2]);
        if (eng::game_rng().irandom(1) == 0) {
            emit(e, {52, 5, Over::box});
            e.e_stand = 4;
            re_e_motion(e, motion::kHurt, 1, 1, 0);
            e.e_motion_delay = 15;
            e.sspeed = 0;
            e.wspeed = 0;
        }
    }
    row[0] -= 1;
}

void frozen(sys_entity& e, Row& row) {
    emit(e, row, kFrozen);
    if (!e.in_hit_stop()) {
        if (e.e_motion_delay > 0) e.e_motion_delay += 1;
        if (e.e_ai_time > 0) e.e_ai_time += 1;
    }
    e.freeze_rates();
    row[0] -= 1;
}

// Rolls on a pulse tick: the pulse's size, then a large one's targets.
void shock(sys_entity& e, Row& row) {
    emit(e, row, kShock);
    if (every(row, 60) && eng::rt().world.exists(e.log_attacker)) {
        eng::Rng& rng = eng::game_rng();
        const bool large = rng.irandom(1) == 0;
        const int targets = large ? 1 + static_cast<int>(rng.irandom(2)) : 1;
        status_pulse(e, {large ? 96.0 : 1.0, targets, row[2] * 0.25, 3, 1016, 114});
    }
    row[0] -= 1;
}

void poison(sys_entity& e, Row& row) {
    if (every(row, 30)) hp_pulse(e, row[2]);
    row[0] -= 1;
}

void cursed(sys_entity& e, Row& row) {
    emit(e, row, kCursed);
    row[0] -= 1;
}

// Held in the hurt reaction, whatever armour it has. Rolls: the frame.
void stunned(sys_entity& e, Row& row) {
    emit(e, row, kStunned);
    if (every(row, 10)) e.image_index = static_cast<Real>(eng::game_rng().irandom(1));
    e.e_motion_delay = 2;
    row[0] -= 1;
}

// Full armour, healing, no fury and double-speed cooldowns; the actor cannot
// die while it runs and leaves it with at least 1 HP.
void fever(sys_entity& e, Row& row) {
    eng::World& world = eng::rt().world;
    world.for_each<sys_fever_obj>([&](sys_fever_obj& f) {
        if (f.creater_id == e.id()) f.alarm[0] = static_cast<int>(row[0]);
    });
    row[0] -= 1;
    auto& armor = e.e_buff[kBuffSuperArmor];
    armor[0] = 1;
    armor[2] = 1;

    auto& s = e.e_status_1;
    if (every(row, 30)) {
        re_entity_heal(e.id(), "hp", std::ceil(0.025 * s[0]), 0);
        re_entity_heal(e.id(), "sp", std::ceil(0.025 * s[2]), 0);
        re_hud_refresh_hp();
        re_hud_refresh_sp();
    }
    if (s[1] < 0) s[1] = 0;
    if (row[0] <= 0 && s[1] <= 0) {
        re_entity_heal(e.id(), "hp", 1, 1);
        re_hud_refresh_hp();
        re_hud_refresh_sp();
    }

    e.e_physics[4] = e.e_physics_orig[4] * e.e_status_3[5];
    e.e_physics[5] = e.e_physics_orig[5] * e.e_status_3[5];
    s[5] = 0;
    if (is_hud_actor(e))
        if (auto* hud = world.get<sys_interface>(g2().sys_interface_id)) hud->fever = 0;
    for (Real& t : e.e_skill_time)
        if (t > 0) t -= 1;
}

// Rolls on a pulse tick: the element.
void skill_curse(sys_entity& e, Row& row) {
    if (every(row, 30) && eng::rt().world.exists(e.log_attacker)) {
        const auto element = static_cast<int>(eng::game_rng().irandom_range(1, 6));
        status_pulse(e, {16, 1, row[1], element, 0, 107});
    }
    row[0] -= 1;
}

void weapon_enchant(sys_entity& e, Row& row) {
    for (const eng::InstId id : e.e_layer_id) {
        auto* layer = id > 0 ? eng::rt().world.get<layer_parent_obj>(id) : nullptr;
        if (layer == nullptr) continue;
        re_buff_itemenchant(*layer, static_cast<int>(row[1]));
        if (row[0] == 0) enchant_glow_off(*layer);
    }
    row[0] -= 1;
}

void wisp(sys_entity& e, Row& row) {
    if (row[0] == 0) re_pet_delete(e.id());
    row[0] -= 1;
}

// Thorns at the front edge: a straight one and a spray thrown back.
void thorns(sys_entity& e, Row& row) {
    const bool left = e.e_direction < 0;
    const Real back = left ? 0 : 180;
    aim(102, back, back, 0, 0);
    if (left)
        aim(103, -120, 120, 0.1, back);
    else
        aim(103, 60, 300, 0.1, back);
    const Real edge = front_edge(e, true);
    re_effect_particle(102, 0, -2, edge, edge, e.y, e.y, kRegionRectangle, kSpreadEven);
    re_effect_particle(103, 0, -2, edge, edge, e.y, e.y, kRegionRectangle, kSpreadEven);
    row[0] -= 1;
}

using RowTick = void (*)(sys_entity&, Row&);
// Rows 2 and 4 (unused) and 5 (light bringer, whose charges the hits spend)
// have no work and never count down.
constexpr std::array<RowTick, kBuffRows> kRowTicks = {
    attack_up,  defence_up,     nullptr,  super_armor, nullptr,     nullptr,    count_down,
    count_down, count_down,     champion, burn,        frozen,      shock,      poison,
    cursed,     stunned,        fever,    count_down,  skill_curse, count_down, count_down,
    count_down, weapon_enchant, wisp,     thorns,
};

}  // namespace

void re_entity_buff_tick(sys_entity& self) {
    for (std::size_t id = 0; id < kRowTicks.size(); ++id) {
        Row& row = self.e_buff[id];
        if (kRowTicks[id] != nullptr && row[0] >= 0) kRowTicks[id](self, row);
    }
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
