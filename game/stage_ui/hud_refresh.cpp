/*
 * The stage interface's gauges, texts and slots are filled here from entity records and global2,
 * on request rather than every frame. Values are pushed into the interface's fields together with
 * alarms that time the flashes, and the refreshes stop early when the interface or the actor they
 * need is absent. HP and SP share one routine driven by a table of member pointers. Two actors are
 * in play, the controlled one (interface_id) and the HUD's target, and each refresh must read the
 * right one.
 */
#include "game/stage_ui/hud_refresh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/str.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/data/entity_record.h"
#include "game/stage_ui/stage_interface.h"
#include "game/text/languages.h"

namespace vm {

namespace {

constexpr int kHpFlashAlarm = 10;
constexpr int kSpFlashAlarm = 11;
constexpr int kExpFlashAlarm = 7;
constexpr int kGaugeFlashFrames = 5;
constexpr int kAutoPotionDelay = 2;
constexpr int kSoundFeverReady = 10;
constexpr eng::Colour kExpFlashColour = 10066329;
constexpr eng::Colour kSkillShortOfSp = 3355443;

// Cells of e_status_1.
constexpr std::size_t kMaxHp = 0, kHp = 1, kMaxSp = 2, kSp = 3, kMaxFury = 4, kFury = 5;

// The share of a value in its maximum; an empty maximum gives an empty gauge.
eng::Real share(eng::Real value, eng::Real max) {
    return max > 0 ? value / max : 0;
}

// The stage interface while the actor it controls exists, else null.
sys_interface* live_interface() {
    sys_interface* hud = stage_interface();
    if (hud == nullptr || eng::rt().world.get(g2().interface_id) == nullptr) return nullptr;
    return hud;
}

EntityRecord* controlled_actor() {
    return entity_record_of(eng::rt().world.get(g2().interface_id));
}

EntityRecord* hud_target(const sys_interface& hud) {
    return entity_record_of(eng::rt().world.get(hud.target_id));
}

bool in_fever(const eng::Instance& actor) {
    const auto running = hud_actor_reads().fever_running;
    return running != nullptr && running(actor);
}

// Describes one gauge by pointers to the interface fields it drives, so that refresh_gauge serves
// HP and SP alike. The value and max entries index e_status_1, flash_alarm an alarm and
// auto_potion a cell of the potion countdowns.
struct Gauge {
    eng::Real sys_interface::*fill;
    eng::Real sys_interface::*lag;
    eng::Real sys_interface::*bar_max;
    eng::Colour sys_interface::*blend;
    int flash_alarm;
    std::size_t value;
    std::size_t max;
    int global2::*auto_option;
    std::size_t auto_potion;
};

constexpr Gauge kHpGauge{&sys_interface::hp,
                         &sys_interface::hp_p,
                         &sys_interface::hp_bar_max,
                         &sys_interface::hp_image_blend,
                         kHpFlashAlarm,
                         kHp,
                         kMaxHp,
                         &global2::auto_hppotion_option,
                         0};
constexpr Gauge kSpGauge{&sys_interface::sp,
                         &sys_interface::sp_p,
                         &sys_interface::sp_bar_max,
                         &sys_interface::sp_image_blend,
                         kSpFlashAlarm,
                         kSp,
                         kMaxSp,
                         &global2::auto_mppotion_option,
                         1};

// Answers the actor the gauge was filled from, null when nothing was done.
EntityRecord* refresh_gauge(const Gauge& g) {
    sys_interface* hud = live_interface();
    eng::Instance* inst = eng::rt().world.get(g2().interface_id);
    EntityRecord* actor = entity_record_of(inst);
    if (hud == nullptr || actor == nullptr) return nullptr;
    // A lag bar still draining from an earlier drop keeps its larger width.
    if (hud->*g.lag < hud->*g.fill) hud->*g.lag = std::max<eng::Real>(0, hud->*g.fill);
    const auto& s = actor->e_status_1;
    // The lag bar has to take the old fill before this line replaces it. With a bar of 100, a drop
    // from 80 to 50 sets the lag to 80 and the fill to 50. A further drop to 30 while the lag has
    // drained to 70 leaves the lag at 70.
    hud->*g.fill = std::max<eng::Real>(0, share(s[g.value], s[g.max]) * hud->*g.bar_max);
    // The comparison is with the lag bar, not the previous fill, so a refresh without any change
    // still flashes while the two bars differ.
    if (hud->*g.fill != hud->*g.lag) {
        hud->alarm[static_cast<std::size_t>(g.flash_alarm)] = kGaugeFlashFrames;
        hud->*g.blend = eng::kWhite;
    }
    // Each refresh sets the countdown back to 2 rather than adding to it.
    if (g2().*g.auto_option != 0 && !in_fever(*inst))
        hud->auto_potion[g.auto_potion] = kAutoPotionDelay;
    return actor;
}

}  // namespace

// One object lives inside the function and is handed out by reference, so an assignment through it
// reaches later callers. It is built on the first call and can therefore be used during start-up
// registration.
HudActorReads& hud_actor_reads() {
    static HudActorReads reads;
    return reads;
}

void re_hud_set_target(eng::InstId actor) {
    sys_interface* hud = stage_interface();
    if (hud == nullptr) return;
    hud->target_id = actor;
    // Clearing fill and lag together is what avoids a lag bar: refresh_gauge raises the lag only
    // to the old fill, here 0.
    hud->hp = hud->sp = hud->hp_p = hud->sp_p = 0;
    // This also lifts the fury latch, without which re_hud_refresh_fp would return before reading
    // the new target.
    hud->fever = 0;
    hud->skill_toggle = 0;
    re_hud_refresh();
}

void re_hud_refresh() {
    re_hud_refresh_hp();
    re_hud_refresh_sp();
    re_hud_refresh_fp();
    re_hud_refresh_exp();
    re_hud_refresh_item();
    re_hud_refresh_lv();
    re_hud_refresh_skill();
}

void re_hud_refresh_hp() {
    refresh_gauge(kHpGauge);
}

void re_hud_refresh_sp() {
    const EntityRecord* actor = refresh_gauge(kSpGauge);
    if (actor == nullptr) return;
    // An actor is returned only when refresh_gauge found the interface, so it is present here.
    sys_interface& hud = *stage_interface();
    const DbSkill& db = g2().db_skill;
    for (std::size_t k = 0; k < kSkillSlotCount; ++k) {
        const int skill = actor->e_skill[k];
        // A negative id marks an empty slot: there is no skill to look up, and the slot keeps its
        // tint.
        if (skill < 0) continue;
        // SP equal to the cost is enough: 30 SP cover a cost of 30.
        const bool covered = actor->e_status_1[kSp] >= db.num(skill, SkillCol::skill_sp_cost);
        hud.skill_blend[k] = covered ? eng::kWhite : kSkillShortOfSp;
    }
}

void re_hud_refresh_fp() {
    sys_interface* hud = live_interface();
    if (hud == nullptr) return;
    const EntityRecord* target = hud_target(*hud);
    // Above the full height the gauge is latched: the cue has played.
    if (target == nullptr || hud->fever > hud->fever_bar_max) return;
    const auto& s = target->e_status_1;
    // Rounding down keeps the cue from coming early: with a bar of 50, fury 99 of 100 gives 49,
    // and only 100 gives 50.
    hud->fever = std::floor(share(s[kFury], s[kMaxFury]) * hud->fever_bar_max);
    // Fury over its maximum (a carried pool met by a smaller gauge) fills
    // past the top in one refresh: that is a filling too, and it cues.
    if (hud->fever >= hud->fever_bar_max) {
        re_sound_control(hud, kSoundFeverReady, 0, 1);
        // One above the maximum is the latch mark that the early return tests. Stopping at the
        // maximum itself would replay the cue on each refresh at full fury.
        hud->fever = hud->fever_bar_max + 1;
    }
}

void re_hud_refresh_exp() {
    sys_interface* hud = live_interface();
    if (hud == nullptr) return;
    const EntityRecord* target = hud_target(*hud);
    if (target == nullptr) return;
    // At the level cap the experience needed is -1: no fill, never a
    // mirrored one.
    const eng::Real need = target->e_status_0[2][0];
    // Row 2 holds the experience needed, then the experience held: 30 of 120 on a bar of 200 fills
    // 50.
    const eng::Real fill = need > 0 ? target->e_status_0[2][1] / need * hud->exp_bar_max : 0;
    hud->exp_ = std::max<eng::Real>(0, fill);
    // Unlike HP and SP, this flashes on each refresh with a non-empty fill, whether or not it
    // changed.
    if (hud->exp_ != 0) {
        hud->exp_image_blend = kExpFlashColour;
        hud->alarm[kExpFlashAlarm] = kGaugeFlashFrames;
    }
}

void re_hud_refresh_item() {
    sys_interface* hud = live_interface();
    if (hud == nullptr) return;
    hud->item_0 = std::to_string(g2().consume_limit[0]);
    hud->item_1 = std::to_string(g2().consume_limit[1]);
}

void re_hud_refresh_lv() {
    sys_interface* hud = live_interface();
    if (hud == nullptr) return;
    const EntityRecord* target = hud_target(*hud);
    if (target == nullptr) return;
    // No blank is put between the level word and the number, so any gap there has to come from the
    // language text.
    hud->target_line = target->e_status_0_name + " " + loc().LANG_LV +
                       eng::str::from_real(target->e_status_0[1][1]);
}

void re_hud_refresh_skill() {
    sys_interface* hud = live_interface();
    const EntityRecord* actor = controlled_actor();
    if (hud == nullptr || actor == nullptr) return;
    const DbSkill& db = g2().db_skill;
    for (std::size_t k = 0; k < kSkillSlotCount; ++k) {
        const int skill = actor->e_skill[k];
        // The id is copied even when negative, so that an emptied slot is known as empty; only a
        // real id may be used to look up an icon.
        hud->skill_id[k] = skill;
        if (skill >= 0) hud->skill_icon[k] = db.num(skill, SkillCol::skill_icon);
    }
    // This comes after the loop so that the event runs with all the slot ids already updated.
    hud->event_user(8);
}

}  // namespace vm
