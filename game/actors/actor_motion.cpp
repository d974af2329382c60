/*
 * Switches an actor from one motion to the next and charges for the skills that do so. A cast
 * passes the owner check, the SP price, the payment and a possible refund, and ends by starting
 * the skill's motion. Starting a motion clears what the old one left, loads the new row and
 * redraws the weapon layers from the same motion number. The old stance and timeline are read on
 * the way, so a caller sets the new e_stand after the call.
 */
#include "game/actors/actor_motion.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_heal.h"
#include "game/actors/actor_skills.h"
#include "game/assets/sprites_actors.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/data/equip_bonus.h"
#include "game/effects/effect_call.h"
#include "game/stage_ui/hud_refresh.h"

namespace vm {

namespace {

constexpr int kSpeedModeAttackSpeed = 1;
constexpr int kSoundNoSp = 2;
constexpr int kSoundCallSpRefund = 10001;
// Passive skill that may give back part of a cast's SP, 2 % per level.
constexpr int kSkillSpRefund = 52;
constexpr Real kRefundChancePerLevel = 2;

bool is_hud_actor(const sys_entity& e) {
    return e.id() == g2().interface_id;
}

}  // namespace

void re_e_motion(sys_entity& self, int m, eng::Real factor, int reset, int remember) {
    if (self.deter_id[0] != eng::kNoone) eng::rt().world.destroy(self.deter_id[0]);
    if (remember != 0) self.e_stand_previous = self.e_stand;
    self.motion_blur = 0;
    // Must run before the new row is loaded: the reset compares the old timeline_index with the
    // attack's, and it leaves timeline_position at -1, which is put back to 0 below.
    if (reset == 1) re_timeline_reset(self);
    self.image_speed = 0;
    self.image_index = 0;
    self.timeline_position = 0;

    const MotionRow& row = self.e_sprite.row(m);
    if (row.sprite == kSpriteBlank) {
        self.sprite_index = kBlankSprite;
    } else {
        if (row.sprite != kSpriteKeep) self.sprite_index = row.sprite;
        if (row.timeline == kNoTimeline) {
            self.image_speed_orig = row.speed * factor;
        } else {
            self.timeline_index = row.timeline;
            self.timeline_running = true;
            self.timeline_loop = true;
            self.timeline_position = 0;
            self.timeline_speed_orig = row.speed * factor;
        }
    }
    re_e_equip_motion(self, m);
}

void re_e_equip_motion(sys_entity& self, int m) {
    for (int slot = kLayerBack; slot <= kLayerFront; ++slot) {
        const eng::InstId id = self.e_layer_id[static_cast<std::size_t>(slot)];
        eng::Instance* layer = id > 0 ? eng::rt().world.get(id) : nullptr;
        if (layer == nullptr) continue;
        const int sprite = self.e_layer.get(m, slot);
        layer->sprite_index = sprite == kNoLayerSprite ? kBlankSprite : sprite;
    }
}

void re_timeline_reset(eng::Instance& self) {
    if (auto* e = dynamic_cast<sys_entity*>(&self)) {
        e->e_blen = 0;
        e->e_mc_jump = 0;
        e->e_mc_skill = 0;
        e->next_e_motion = -1;
        // 0.5 counts beside 5 because the end of a hurt and the settling on the ground set that
        // stance before they get here.
        const bool ending = e->e_stand == 5 || e->e_stand == 0.5;
        if (ending && e->timeline_index == e->e_sprite.row(motion::kAttack1).timeline &&
            e->e_ai[0][0] > 0 && e->e_ai_atk_b_time == 0)
            e->e_ai_atk_b_time = e->e_ai_db_atk_time;
        e->timeline_speed_orig = 0;
    }
    self.timeline_index = -1;
    self.timeline_loop = false;
    self.timeline_running = false;
    self.timeline_position = -1;
}

eng::Real entity_skill_sp_cost(const sys_entity& caster, int skill) {
    const Real cost = g2().db_skill.num(skill, SkillCol::skill_sp_cost);
    bool cut = false;
    // Without a positive cut in some slot the cost goes back as stored, unrounded. With one, a
    // cost of 33 and cuts summing to 0.2 give 26.4, so 26; a sum past 1 ends at 0.
    for (const auto& slot : caster.e_status_item)
        if (slot[kBonusSpCostCut] > 0) cut = true;
    if (!cut) return cost;
    const Real cuts = equip_bonus_sum(caster.e_status_item, kBonusSpCostCut);
    return std::max<Real>(0, eng::round_nearest(cost * (1 - cuts)));
}

int re_entity_skill_cast(sys_entity& caster, int skill) {
    const DbSkill& db = g2().db_skill;
    const int owner = db.num(skill, SkillCol::skill_owner);
    if (!caster.alive() || (owner != kSkillOwnerAnyone && owner != caster.e_id)) {
        re_controll_key_atkreset(caster);
        return 0;
    }
    const Real cost = entity_skill_sp_cost(caster, skill);
    Real& sp = caster.e_status_1[3];
    if (cost > sp) {
        if (is_hud_actor(caster)) re_sound_control(&caster, kSoundNoSp, 0, 1);
        re_controll_key_atkreset(caster);
        return 0;
    }
    sp -= cost;

    if (entity_is_character(caster.e_id) && caster.id() == g2().player_id && cost > 0) {
        const int level = re_entity_learn_skill_check(caster, kSkillSpRefund, 1);
        auto& rng = eng::game_rng();
        // At level 5 the bound is 10, so a roll below 10 out of 100 pays back. A cost of 10 then
        // returns 3 to 5, the whole numbers between 2.5 and 5.
        if (level > 0 && rng.random(100) < kRefundChancePerLevel * level) {
            re_sound_call(&caster, kSoundCallSpRefund);
            re_effect_call(&caster, kEffectSpRecovery, 1, caster.x, caster.x, caster.y, caster.y);
            // A bound between whole numbers is taken inward.
            const auto amount = static_cast<Real>(rng.irandom_range(cost / 4, cost / 2));
            re_entity_heal(caster.id(), "sp", amount, 1);
        }
    }
    // Refreshed after the refund, so the HUD shows the payment and any SP given back together.
    if (is_hud_actor(caster)) {
        re_hud_refresh_hp();
        re_hud_refresh_sp();
    }
    const int mode = db.num(skill, SkillCol::skill_speed_mode);
    const Real factor = mode == kSpeedModeAttackSpeed ? caster.e_status_3[4] : 1;
    re_e_motion(caster, db.num(skill, SkillCol::skill_motion), factor, 1, 1);
    // Set after re_e_motion, which has by then saved the old stance in e_stand_previous and tested
    // it in the reset.
    caster.e_stand = 5;
    return 1;
}

}  // namespace vm
