/*
 * Resolves one landed hit. A Hit record with the box, the attacker and the target passes through a
 * fixed chain of steps: the damage is worked out and adjusted, the target's stop, stun and push
 * are set, then HP falls and sound, HUD and AI follow. Steps hand results on through the record,
 * such as the armor and critical flags, and through the box, whose hurt base may shrink on the
 * way. Moving a step therefore changes what the later ones see.
 */
#include "game/actors/hit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_ai.h"
#include "game/actors/actor_heal.h"
#include "game/actors/actor_hooks.h"
#include "game/actors/actor_motion.h"
#include "game/actors/attack_box.h"
#include "game/actors/hit_extras.h"
#include "game/actors/status_proc.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/data/equip_bonus.h"
#include "game/data/motion_table.h"
#include "game/effects/effect_call.h"
#include "game/effects/screen_flash.h"
#include "game/stage_ui/hud_combo.h"
#include "game/stage_ui/hud_hpbar.h"
#include "game/stage_ui/hud_num_msg.h"
#include "game/stage_ui/hud_number.h"
#include "game/stage_ui/hud_refresh.h"

namespace vm {

namespace {

using eng::Real;

// Status cells of an actor.
Real level(const sys_entity& a) {
    return a.e_status_0[1][1];
}
constexpr std::size_t kDefence = 1;
constexpr std::size_t kCritChance = 6;
constexpr std::size_t kHitRecovery = 7;
constexpr std::size_t kMaxHp = 0;
constexpr std::size_t kHp = 1;
constexpr std::size_t kFury = 5;

constexpr std::size_t kArmourSlot = 1;

// Damage modes (d_caster_stat).
constexpr int kModeDefence = 0;
constexpr int kModePlainLow = -1;
constexpr int kModePlain = 1;
constexpr int kModeSpread = 2;

constexpr Real kDefenceFactor = 3;
constexpr Real kLevelFactor = 45;
constexpr Real kCriticalFactor = 1.25;
constexpr Real kCursedFactor = 1.25;

// Values of the super-armor row's second cell. Armor with any other value breaks on the hit.
constexpr int kSuperArmorFull = -1;
constexpr int kSuperArmorHalf = 1;

constexpr int kCriticalPopShake = 12;
constexpr Real kCriticalPopRise = 8;

// The spark's critical form.
constexpr std::array<std::pair<int, int>, 6> kCriticalSparks = {
    {{0, 11}, {5, 12}, {6, 13}, {7, 14}, {8, 15}, {9, 16}}};
constexpr int kChipsKindOne = 110;
constexpr int kChipsKindTwo = 111;
constexpr int kElementEffectBase = 1022;
constexpr int kElementSoundBase = 108;

constexpr int kHurtMotion = 7;
constexpr Real kHurtStand = 4;
constexpr Real kComboRecoverGrace = 30;
constexpr Real kPlayerGuardHits = 3;
constexpr Real kPlayerGuardTicks = 60;
constexpr Real kShrinkFromHit = 5;

constexpr Real kHitFlashTicks = 6;
constexpr Real kHitShakeTicks = 10;
constexpr Real kWobblePower = 0.3;
constexpr std::size_t kHurtSound = 7;

constexpr Real kHeavyHitStop = 10;
constexpr int kVibrateLight = 24;
constexpr eng::Colour kRed = 255;

constexpr int kStyleDamageTaken = 4;
constexpr int kFlowRise = 0;
constexpr int kFlowArc = 1;

constexpr int kAiPlain = 0;
constexpr Real kAiChasing = 2;

bool set(Real flag) {
    return flag >= 1;
}

bool exists(eng::InstId id) {
    return eng::rt().world.exists(id);
}

bool is_hud_actor(const sys_entity& a) {
    return a.id() == g2().interface_id;
}

// A type another subsystem defines, or null while the program lacks it.
template <class T>
T* first_of() {
    if (eng::type_of<T>() == eng::kNoType) return nullptr;
    return eng::rt().world.first<T>();
}

// The stage camera, which the HP bars fixed on the screen follow; it belongs
// to the stage, above the actors, so it is known here by its name only.
eng::InstId stage_camera() {
    const eng::TypeId camera = eng::types().find("sys_camera");
    if (camera == eng::kNoType) return eng::kNoone;
    const eng::Instance* c = eng::rt().world.nth(camera, 0);
    return c != nullptr ? c->id() : eng::kNoone;
}

void camera_zoom(const sys_entity& on, Real hold, Real factor, Real in_ticks, Real back_ticks) {
    // The hook may be unset, and then there is no zoom.
    if (auto* zoom = actor_hooks().re_camera_zoom)
        zoom(on.id(), hold, factor, in_ticks, back_ticks, 0, 1);
}

// A remaining time of 0 still counts as running.
bool buff_runs(const sys_entity& a, int row) {
    return a.e_buff[static_cast<std::size_t>(row)][0] >= 0;
}

// Frozen in the hit's sense: any time left on the water status.
bool frozen(const sys_entity& a) {
    // Compared with the idle mark -1 itself, so a time of 0 still freezes.
    return a.e_buff[kBuffFrozen][0] != -1;
}

void decide_super_armor(Hit& h) {
    const auto& sa = h.target.e_buff[kBuffSuperArmor];
    h.super_armor = sa[0] >= 0;
    if (!h.super_armor) return;
    const sys_entity& t = h.target;
    // Measured from the target's far edge, so an attacker standing inside its body counts as in
    // front. With a direction above 0 and a box from 100 to 140, an attacker at 110 is in front
    // and one at 95 is behind.
    const bool in_front =
        t.e_direction > 0 ? h.attacker.x > t.bbox_left() : h.attacker.x < t.bbox_right();
    // Half armor hit from behind sets neither flag, so it counts as unarmored and super_armor()
    // breaks it.
    h.half_armor = sa[1] == kSuperArmorHalf && in_front;
    h.full_armor = sa[1] == kSuperArmorFull;
}

bool armored(const Hit& h) {
    return h.full_armor || h.half_armor;
}

// Step 2, mode 0: defence, spread and critical hits.
void defence_damage(Hit& h, eng::Rng& rng) {
    // Defence 30 against a level 5 attacker gives 90 / (90 + 270), so a quarter is held off. A
    // base of 300 becomes 225 and, after the spread, 202 to 247.
    const Real d = kDefenceFactor * h.target.e_status_3[kDefence];
    const Real under = d + kLevelFactor * (level(h.attacker) + 1);
    // A negative defence can bring the sum to 0; nothing is held off then.
    const Real f = under != 0 ? d / under : 0;
    h.damage = std::floor(h.base * (1 - f) * rng.random_range(0.9, 1.1));
    // A chance of 0.25 lets about one hit in four through to the critical part.
    if (h.damage <= 0 || rng.random(1) > h.attacker.e_status_3[kCritChance]) return;
    h.damage *= kCriticalFactor;
    // The extra damage is already in. If the target is unseen, or the HUD's actor is gone below,
    // h.critical stays false and the spark and number keep their plain form.
    if (!h.visible) return;
    const sys_entity& t = h.target;
    const eng::SpriteInfo* s = eng::rt().assets.sprite(t.sprite_index);
    const Real origin = s != nullptr ? s->yorigin : 0;
    re_hud_number_msg_create(t.x, t.y - origin - kCriticalPopRise, 0, 0, kCriticalPopShake);
    if (!exists(g2().interface_id)) return;
    h.critical = true;
    if (is_hud_actor(h.attacker)) camera_zoom(h.attacker, 15, 1.05, 15, 20);
}

void base_damage(Hit& h) {
    eng::Rng& rng = eng::game_rng();
    const Real given = h.box.d_target_damage;
    // The box's damage counts three times in the modes handled below.
    h.base = 3 * given;
    switch (h.box.d_caster_stat) {
        case kModeDefence:
            defence_damage(h, rng);
            break;
        case kModePlainLow:
        case kModePlain:
            h.damage = h.base;
            break;
        case kModeSpread:
            // The spread is a tenth of the box's own damage, not of the tripled base: 100 gives
            // 290 to 310.
            h.damage = h.base + static_cast<Real>(rng.irandom_range(-0.1 * given, 0.1 * given));
            break;
        // An unknown mode deals no damage, but the rest of the chain still runs.
        default:
            h.damage = 0;
            break;
    }
}

void buff_factors(Hit& h) {
    const auto& a = h.attacker.e_buff;
    const auto& t = h.target.e_buff;
    // The level's sign is ignored. Level 3 gives 1.3 here and 0.7 for the defence buff below, and
    // the factors multiply when several buffs run.
    if (buff_runs(h.attacker, kBuffAttackUp)) h.damage *= 1 + std::abs(0.1 * a[kBuffAttackUp][1]);
    if (buff_runs(h.target, kBuffDefenceUp)) h.damage *= 1 - std::abs(0.1 * t[kBuffDefenceUp][1]);
    if (buff_runs(h.target, kBuffCursed)) h.damage *= kCursedFactor;
}

// A chain of hurting hits wears off: the player turns briefly invincible on
// the third, and from the fifth on the box's hurt base shrinks for good.
void combo_protection(Hit& h) {
    sys_deter& box = h.box;
    // Hits without a hurt base, and hits the armor holds, do not count towards the chain.
    if (box.d_target_motion <= 0 || armored(h)) return;
    sys_entity& t = h.target;
    t.hit_b_damage_stock += 1;
    t.hit_b_recover_stock += 1;
    t.hit_b_recover_time = box.d_target_motion + kComboRecoverGrace;
    if (t.is_player == 1 && t.hit_b_damage_stock >= kPlayerGuardHits)
        t.e_invincible = kPlayerGuardTicks;
    // A base of 20 stays 20 on the fifth hit (divided by 1) and becomes 10 on the sixth. Rounding
    // up keeps it at 1 or more, so hurt() and ai_wake() still see a hurting hit.
    if (t.hit_b_recover_stock >= kShrinkFromHit)
        box.d_target_motion = std::ceil(box.d_target_motion / (t.hit_b_recover_stock - 4));
}

void same_element(Hit& h) {
    const Real weapon = h.attacker.e_status_item[kWeaponSlot][kBonusElement];
    const Real armour = h.target.e_status_item[kArmourSlot][kBonusElement];
    // Element 0 means none, so two plain items do not halve the damage.
    if (weapon != 0 && weapon == armour) h.damage = std::floor(h.damage * 0.5);
}

void box_element(Hit& h) {
    const int e = h.box.d_type_element;
    if (e < 1 || e > 6) return;
    // Element 3 gives effect 1025 and sound 114.
    h.element_effect = kElementEffectBase + e;
    h.element_sound = kElementSoundBase + 2 * e;
}

void effects(Hit& h) {
    eng::Rng& rng = eng::game_rng();
    sys_deter& box = h.box;
    const sys_entity& t = h.target;
    const eng::BBox b = t.bbox();
    const Real u = rng.random_range(b.left, b.right);
    const Real v = rng.random_range(b.top, b.bottom);
    const Real px = t.x + (t.x - u);
    const Real py = t.y + (t.y - v);
    // The count holds the targets struck before this one, as hp() raises it later. The first two
    // get full power, the third 0.75 and the fourth 0.5.
    const Real power = std::min<Real>(1, 1.5 / std::max(1, box.target_count));
    auto burst = [&](int effect) { re_effect_call(&h.attacker, effect, power, px, px, py, py); };

    // The chips depend on the damage and the target's kind, so they burst even when the box has no
    // spark.
    if (h.damage > 0) {
        if (t.e_entity[3][0] == 1) burst(kChipsKindOne);
        if (t.e_entity[3][0] == 2) burst(kChipsKindTwo);
    }
    // Without a spark of its own the box shows no element effect either.
    if (box.d_type_effect == -1) return;
    if (h.critical) {
        for (const auto& [plain, critical] : kCriticalSparks)
            if (box.d_type_effect == plain) {
                box.d_type_effect = critical;
                break;
            }
    }
    burst(box.d_type_effect);
    if (h.element_effect >= 0) burst(h.element_effect);
}

void super_armor(Hit& h) {
    auto& sa = h.target.e_buff[kBuffSuperArmor];
    // Clears the row before the damage factor is read: broken armor leaves -1 in cell 2, so this
    // hit is not reduced. Later steps go by the flags in the record, which stay as they were
    // decided.
    if (h.super_armor && !armored(h))
        for (std::size_t c = 0; c <= 3; ++c) sa[c] = -1;
    if (sa[2] > 0) h.damage *= sa[2];
}

void owner_hit_stop(Hit& h) {
    sys_deter& box = h.box;
    const Real stiff = box.d_creater_stiff;
    if (stiff <= 0) return;
    // A longer stop already running is kept, and then the box is not stopped either, unless the
    // box is marked to override.
    if (h.attacker.e_stiff > stiff && box.local_over_c_stiff == 0) return;
    h.attacker.e_stiff = stiff;
    box.d_stiff = stiff;
}

void hurt(Hit& h) {
    sys_deter& box = h.box;
    sys_entity& t = h.target;
    if (frozen(t) || box.d_target_motion <= 0) return;
    // The base was already shrunk by combo_protection(). A stop of 6 and a base of 20 at a
    // recovery of 0.75 give 6 + 15 = 21.
    const Real hurt_time = box.d_target_stiff + box.d_target_motion * t.e_status_3[kHitRecovery];
    // A longer stun already running keeps its time and its jump and skill state, unless the box
    // overrides it.
    if (t.e_motion_delay <= hurt_time || box.local_over_t_motion != 0) {
        if (is_hud_actor(t)) camera_zoom(t, 15, 1.1, 1, 30);
        t.e_motion_delay = hurt_time;
        t.e_angle_power = 0;
        t.e_mc_jump = 0;
        t.e_mc_skill = 0;
    }
    // The stand and the hurt motion are set even when the longer stun was kept, so the target
    // flinches again.
    t.e_stand = kHurtStand;
    eng::rt().world.destroy(t.i_temp);
    eng::rt().world.destroy(t.j_temp);
    re_e_motion(t, kHurtMotion, 1, 1, 0);
}

void launch(Hit& h) {
    const sys_deter& box = h.box;
    sys_entity& t = h.target;
    if (set(t.e_entity[1][1]) || frozen(t)) return;
    // A knock of 0 leaves the speed as it is. For a target in the air the second value, when
    // given, replaces the first.
    if (box.d_target_y_knock != 0) t.wspeed = -box.d_target_y_knock;
    if (t.is_ground == 0 && box.d_target_y_knock_air != 0) t.wspeed = -box.d_target_y_knock_air;
}

// The x the push points away from, if there is one.
bool push_reference(const Hit& h, Real& ref) {
    switch (h.box.d_type_priority) {
        case 0:
        case 1:
        case 2:
            ref = h.box.x;
            return true;
        case 3:
        case 4:
            ref = h.attacker.x;
            return true;
        case 5:
            // The caster may be gone by the time its box lands, so it is looked up by id.
            if (const eng::Instance* c = eng::rt().world.get(h.box.d_id_caster)) {
                ref = c->x;
                return true;
            }
            return false;
        default:
            return false;
    }
}

void knockback(Hit& h) {
    const sys_deter& box = h.box;
    sys_entity& t = h.target;
    if (set(t.e_entity[1][0]) || frozen(t) || h.full_armor) return;
    Real ref = 0;
    // Without a reference, or with one at the target's own x, the push goes towards positive x.
    const Real sign = push_reference(h, ref) && ref > t.x ? -1 : 1;
    // Later values win: the air knock replaces the plain one for a target off the ground, and the
    // fixed knock replaces both.
    if (box.d_target_x_knock != 0) t.sspeed = sign * box.d_target_x_knock;
    if (t.is_ground == 0 && box.d_target_x_knock_air != 0)
        t.sspeed = sign * box.d_target_x_knock_air;
    if (box.d_target_x_knock_fix != 0) t.sspeed = sign * box.d_target_x_knock_fix;
    // A set direction overrides the sign found above. It also turns the speed the target already
    // had when the box gives no knock.
    if (box.d_target_x_knock_dir > 0) {
        t.sspeed = std::abs(t.sspeed);
        t.sspeed_fix = std::abs(t.sspeed_fix);
    } else if (box.d_target_x_knock_dir < 0) {
        t.sspeed = -std::abs(t.sspeed);
        t.sspeed_fix = -std::abs(t.sspeed_fix);
    }
    // Acts on the final speed, whether or not this box set it: 8 becomes 4.
    if (h.half_armor) t.sspeed = eng::round_nearest(t.sspeed * 0.5);
}

void target_reaction(Hit& h) {
    const sys_deter& box = h.box;
    sys_entity& t = h.target;
    // Stands outside the armor test, so armored targets stop too. An equal stop is renewed, a
    // longer one kept unless the box overrides it.
    if (box.d_target_stiff > 0 && (t.e_stiff <= box.d_target_stiff || box.local_over_t_stiff != 0))
        t.e_stiff = box.d_target_stiff;
    if (!armored(h)) {
        hurt(h);
        launch(h);
    }
    // Half armor is still pushed, at half speed; knockback() itself turns away full armor.
    knockback(h);
}

void hp(Hit& h) {
    auto& s = h.target.e_status_1;
    // The damage may still carry a fraction here, and 12.9 takes 12. Negative damage heals, which
    // is why the upper limit follows.
    s[kHp] -= std::floor(h.damage);
    if (s[kHp] > s[kMaxHp]) s[kHp] = s[kMaxHp];
    h.box.check_id.push_back(h.target.id());
    // Raised after effects() has used it, so the first target counts as 0 there.
    h.box.target_count += 1;
}

void sound_and_shake(Hit& h) {
    if (!h.visible) return;
    const sys_deter& box = h.box;
    if (box.d_type_sound != -1) {
        re_sound_call(&box, box.d_type_sound);
        // The element's sound accompanies the box's own and is not played without it.
        if (h.element_sound >= 0) re_sound_call(&box, h.element_sound);
    }
    if (!h.half_armor) {
        global2& g = g2();
        // A stronger shake already set is left alone.
        if (g.shakescreen_x <= box.d_hud_shake_x) g.shakescreen_x = box.d_hud_shake_x;
        if (g.shakescreen_y <= box.d_hud_shake_y) g.shakescreen_y = box.d_hud_shake_y;
    }
    // Damage below one whole point costs no HP and brings no hurt sound.
    if (!armored(h) && box.d_target_motion > 0 && std::floor(h.damage) > 0)
        re_sound_call(&h.target, static_cast<int>(h.target.e_sound[kHurtSound]));
}

void flash(Hit& h) {
    sys_entity& t = h.target;
    // Half armor suppresses the flash and the shake; full armor does not.
    if (h.damage > 0 && !h.half_armor) {
        t.e_hit_flash = kHitFlashTicks;
        t.e_shake = kHitShakeTicks;
    }
    if (t.e_entity[2][0] == 1) t.w_power = kWobblePower;
}

void hud(Hit& h) {
    const global2& g = g2();
    if (!exists(g.interface_id)) return;
    if (is_hud_actor(h.attacker) && h.damage > 0) {
        re_hud_combo_create(h.target.is_ground == 0 ? 0 : -1, 1);
        if (g.haptic_option == 1) {
            const int effect = h.box.d_target_stiff >= kHeavyHitStop
                                   ? eng::game_rng().choose({96, 0})
                                   : kVibrateLight;
            eng::rt().os.vibrate(effect);
        }
    }
    if (is_hud_actor(h.target)) {
        // Comes after hp(), so the refresh finds the lowered value.
        re_hud_refresh_hp();
        if (!h.half_armor && h.damage > 0) re_effect_flash(1, kRed, 0.5, 6);
    }
}

void number(Hit& h) {
    sys_deter& box = h.box;
    const sys_entity& t = h.target;
    // A box with number style 0 shows nothing, even when the player is the one hurt.
    if (!h.visible || box.d_hud_number == 0) return;
    int style = box.d_hud_number;
    int flow = kFlowArc;
    if (t.id() == g2().player_id && h.damage > 0) {
        style = kStyleDamageTaken;
        flow = kFlowRise;
        box.d_hud_number = kStyleDamageTaken;
    }
    const Real crit = h.critical ? 1 : 0;
    // Healing reaches this point as negative damage and is shown without its sign. A critical hit
    // passes 1.2 and 1.5 where a plain one passes 1.
    re_hud_number_create(t.x, t.bbox_top(), style, flow, 1 + 0.2 * crit, 1 + 0.5 * crit,
                         std::abs(std::floor(h.damage)));
}

// A monster's fury pool pays out to whoever hits it until it runs dry.
void fury(Hit& h) {
    Real& pool = h.target.e_status_1[kFury];
    if (pool <= 0) return;
    const Real l = level(h.attacker);
    // A level 10 attacker draws 11 to 21.
    const Real f = 1 + static_cast<Real>(eng::game_rng().irandom_range(l, 2 * l));
    // The payout is limited to what is left, while the pool loses the full draw: a pool of 5 and a
    // draw of 11 pay 5 and leave -6, which counts as dry above.
    re_entity_heal(h.attacker.id(), "fury", std::min(f, pool), 0);
    pool -= f;
    if (is_hud_actor(h.attacker)) re_hud_refresh_fp();
}

void by_kind(Hit& h) {
    if (h.target.is_player == 0) {
        entity_hp_bar(h.target, h.visible);
        fury(h);
        return;
    }
    // A hit on a player ends the running combo count.
    if (auto* combo = first_of<sys_hud_num_combo>()) {
        // Set before the destruction, so anything that runs on it finds the mark.
        combo->combo_count_check = 1;
        combo->instance_destroy();
    }
    global2& g = g2();
    if (g.record == 1) g.stage_score[2][3] += 1;
}

void ai_wake(Hit& h) {
    const sys_deter& box = h.box;
    sys_entity& t = h.target;
    // Armor is not tested, so a monster that does not flinch still wakes. Unlike in hurt(), the
    // override alone is enough here.
    if (box.d_target_motion <= 0 && box.local_over_t_motion == 0) return;
    const Real ai = t.e_ai[0][0];
    if (ai == kAiPlain) {
        t.e_ai_stand = 0;
        return;
    }
    if (ai != 1 && ai != 2) return;
    // The alert is raised on the change to chasing, while the chase time below starts anew with
    // each such hit.
    if (t.e_ai_stand != kAiChasing) re_entity_alert(t);
    t.chase_time = t.e_ai[2][4];
    t.e_ai_stand = kAiChasing;
    if (h.attacker.t_id != t.t_id) t.enemy_near = h.attacker.id();
}

}  // namespace

void resolve_hit(sys_deter& box, sys_entity& attacker, sys_entity& target) {
    Hit h{box, attacker, target};
    h.visible = target.visible;
    // Decided once at the start, because super_armor() may clear the buff row that the flags come
    // from.
    decide_super_armor(h);

    base_damage(h);
    buff_factors(h);
    combo_protection(h);
    same_element(h);
    hit_status_procs(h);
    hit_element_strike(h);
    box_element(h);
    if (box.d_type_buff != 0) re_entity_buff_call(attacker, target, box.d_type_buff);
    // Runs before super_armor(), so the chips go by the damage before the armor's factor.
    effects(h);
    super_armor(h);
    hit_thorns(h);
    hit_epic_effects(h);
    hit_skill_effects(h);
    hit_weapon_enchant(h);
    hit_pet_actions(h);
    owner_hit_stop(h);
    target_reaction(h);
    // The box's hit event runs before hp(), so its handler sees the target before this hit's
    // damage is taken off.
    re_deter_event_hit_call(box, box.d_event_hit, attacker, target);
    hp(h);
    sound_and_shake(h);
    flash(h);
    hud(h);
    number(h);
    by_kind(h);
    ai_wake(h);
    target.log_attacker = attacker.id();
    box.local_first_hit = 1;
}

void entity_hp_bar(sys_entity& t, bool visible) {
    if (t.e_entity[0][0] == 1) return;
    const Real hp_now = t.e_status_1[kHp];
    const Real hp_max = t.e_status_1[kMaxHp];
    const eng::BBox b = t.bbox();
    const Real port_w = eng::rt().rooms.view().port_w;
    // This is kNoone when there is no stage camera.
    const eng::InstId fixed = stage_camera();
    switch (t.is_hudtype) {
        case 0:
            // This bar goes with the target and needs it visible; the two fixed ones below are
            // raised for an unseen target too. Its width is the body's less 16 but at least 40: a
            // body 80 wide gets 64, one 50 wide gets 40.
            if (visible)
                re_hud_gage(t.id(), t.g_id, 0, 120, hp_now, hp_max, t.x, t.y, 0,
                            b.bottom + 16 - t.y, std::max<Real>(b.right - b.left - 16, 40), 1, -100,
                            t.id());
            break;
        case 1:
            re_hud_gage(t.id(), t.g_id, 1, 300, hp_now, hp_max, t.x, t.y, port_w - 250, 50, 350,
                        1.5, -110, fixed);
            break;
        // With a port 1280 wide this bar is placed at 640, the one above at 1030.
        case 2:
            re_hud_gage(t.id(), t.g_id, 1, 300, hp_now, hp_max, t.x, t.y, port_w / 2, 90, 250, 1.5,
                        -110, fixed);
            break;
        default:
            break;
    }
}

}  // namespace vm
