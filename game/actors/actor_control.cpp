#include "game/actors/actor_control.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_hooks.h"
#include "game/actors/actor_motion.h"
#include "game/actors/actor_skills.h"
#include "game/actors/buff.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/stage_ui/hud_refresh.h"
#include "game/text/languages.h"
#include "game/widgets/tooltip.h"

namespace vm {

namespace {

// e_stand values.
constexpr Real kStanding = 0;
constexpr Real kSettling = 0.5;
constexpr Real kWalking = 1;
constexpr Real kRunning = 2;
constexpr Real kSkidding = 2.5;
constexpr Real kAirborne = 3;
constexpr Real kJumpStart = 3.5;
constexpr Real kHurt = 4;
constexpr Real kActing = 5;

constexpr Real kWalkRatio = 1;
constexpr Real kRunRatio = 2;
// Ticks a direction press keeps the double tap open; holding the direction
// keeps it open while it lasts.
constexpr Real kRunWindow = 20;
// A run let go below its top speed by more than this walks instead of skidding.
constexpr Real kSkidMargin = 0.5;
constexpr int kSoundCallSkid = 12;
constexpr Real kJumpCancelFlash = 5;
constexpr Real kFeverTicks = 600;
constexpr Real kPotionLock = 30;
constexpr eng::Colour kPotionTooltipColour = 65280;

constexpr int kCharacter0 = 0;
constexpr int kCharacter1 = 1;
constexpr int kCharacter2 = 2;

// Skills the character scheme casts or tests.
constexpr int kSkillRushKick = 3;
constexpr int kSkillSwordPress = 5;
constexpr int kSkillAirDash = 6;
constexpr int kSkillEarthBoulder = 7;
constexpr int kSkillAxeHeel = 32;
constexpr int kSkillDoubleJump = 36;
constexpr int kSkillFlurryShot = 61;
constexpr int kSkillMultiShot = 62;
// The back step of characters 0, 1 and 2.
constexpr std::array<int, 3> kBackStepSkill = {57, 58, 59};

// Slots 0-2 are empty at -1; slots 3-5 are -2 when locked and -1 when open.
constexpr std::size_t kFirstPageSlots = 3;

constexpr int kMotionDownAttack = 26;  // character 2's, with Flurry Shot learned

bool on(int flag) {
    return flag >= 1;
}

Real move_speed(const sys_entity& e) {
    return e.e_status_3[5];
}

Real attack_speed(const sys_entity& e) {
    return e.e_status_3[4];
}

Real acceleration(const sys_entity& e) {
    return e.e_physics[4];
}

Real top_walk_speed(const sys_entity& e) {
    return e.e_physics[5];
}

Real jump_speed(const sys_entity& e) {
    return e.e_physics[6];
}

bool shows_motion_sprite(const sys_entity& e, int m) {
    return e.sprite_index == e.e_sprite.row(m).sprite;
}

bool learned(const sys_entity& e, int skill) {
    return re_entity_learn_skill_check(e, skill, 0) == 1;
}

bool on_ground(const sys_entity& e) {
    return e.is_ground >= 1;
}

// A frozen row that runs (0 or more ticks left) stops the controls; the rates
// block stops the move only while ticks are left, a different test.
bool controls_frozen(const sys_entity& e) {
    return e.e_buff[kBuffFrozen][0] >= 0;
}

// -1 left, 1 right, 0 neither; left wins when both are held.
int held_direction(const sys_entity& e) {
    if (on(e.key_input_left)) return -1;
    if (on(e.key_input_right)) return 1;
    return 0;
}

// The speed toward the direction, never past the top speed of the current
// ratio there: a faster knock-back the same way is cut at once.
void accelerate(sys_entity& e, int dir) {
    const Real cap = top_walk_speed(e) * e.ratio_sspeed;
    if (dir < 0)
        e.sspeed = std::max(e.sspeed - acceleration(e), -cap);
    else
        e.sspeed = std::min(e.sspeed + acceleration(e), cap);
}

void start_walk(sys_entity& e) {
    e.e_stand = kWalking;
    re_e_motion(e, motion::kWalk, move_speed(e), 1, 1);
}

void start_attack_motion(sys_entity& e, int m) {
    re_e_motion(e, m, attack_speed(e), 1, 1);
    e.e_stand = kActing;
}

void cast_if_learned(sys_entity& e, int skill) {
    if (learned(e, skill)) re_entity_skill_cast(e, skill);
}

// --- character scheme -------------------------------------------------------

void character_steering(sys_entity& e) {
    const int dir = held_direction(e);
    if (dir == 0) {
        if (e.e_stand == kWalking) {
            e.e_stand = kSettling;
            e.ratio_sspeed = kWalkRatio;
        } else if (e.e_stand == kRunning) {
            if (e.e_sprite.row(motion::kSkid).sprite != kSpriteBlank) {
                if (std::abs(e.sspeed) < top_walk_speed(e) * e.ratio_sspeed - kSkidMargin) {
                    start_walk(e);
                } else {
                    re_e_motion(e, motion::kSkid, 1, 1, 0);
                    e.e_stand = kSkidding;
                    re_sound_call(&e, kSoundCallSkid);
                }
                e.ratio_sspeed = kWalkRatio;
            } else {
                // Without a skid the ratio stays until the walk ends.
                start_walk(e);
            }
        }
        return;
    }
    // The air attack steers in the air without turning round.
    if (e.e_stand == kJumpStart || e.e_stand == kActing) {
        if (!shows_motion_sprite(e, motion::kAirAttack)) return;
    }
    if (e.e_stand == kStanding || e.e_stand == kSkidding) {
        if (e.ratio_sspeed == kWalkRatio) {
            start_walk(e);
        } else if (e.ratio_sspeed == kRunRatio) {
            e.e_stand = kRunning;
            re_e_motion(e, motion::kRun, move_speed(e), 1, 1);
        }
    }
    if (!shows_motion_sprite(e, motion::kAirAttack)) e.e_direction = dir;
    accelerate(e, dir);
    if (e.e_ai_run_time > 0) e.e_ai_run_time = kRunWindow;
}

// The token holds the key opposite to the last direction pressed, which the
// move timelines compare as well: a press finds its own direction's earlier
// press by finding the other key's code.
void character_double_tap(sys_entity& e, int VirtualController::*pressed, int opposite_key) {
    if (!on(e.*pressed)) return;
    if (e.temp_double_key == opposite_key) {
        if (e.e_stand == kStanding || e.e_stand == kWalking) {
            e.e_stand = kRunning;
            re_e_motion(e, motion::kRun, move_speed(e), 0, 1);
        } else if (e.e_stand == kAirborne && !shows_motion_sprite(e, motion::kAirDash)) {
            if (e.e_id == kCharacter0) cast_if_learned(e, kSkillAirDash);
            // Character 2's run is its dash, which it also takes in the air.
            if (e.e_id == kCharacter2) re_e_motion(e, motion::kRun, move_speed(e), 1, 1);
        }
        e.ratio_sspeed = kRunRatio;
    }
    e.temp_double_key = opposite_key;
    e.e_ai_run_time = kRunWindow;
    e.*pressed = 0;
}

void character_back_step(sys_entity& e) {
    if (!on(e.key_input_sp_pressed) || e.e_sp_time > -1) return;
    const bool free_to_step = on(e.e_mc_skill) || e.e_stand == kStanding || e.e_stand == kWalking ||
                              e.e_stand == kRunning;
    if (on_ground(e) && e.e_stand != kJumpStart && free_to_step && entity_is_character(e.e_id)) {
        const int skill = kBackStepSkill[static_cast<std::size_t>(e.e_id)];
        if (re_entity_skill_cast(e, skill) == 1)
            e.e_sp_time = g2().db_skill.num(skill, SkillCol::skill_cooldown);
    }
    e.key_input_sp_pressed = 0;
}

void start_jump(sys_entity& e) {
    e.e_stand = kJumpStart;
    e.temp_max_jump = jump_speed(e);
    re_e_motion(e, motion::kJumpStart, 1, 0, 1);
}

// The press of an ordinary jump stays for the jump start's first moment to
// take; in the air it stays for the air actions until a landing clears it.
void character_jump(sys_entity& e) {
    if (!on(e.key_input_jump_pressed) || !on_ground(e)) return;
    if (e.local_passsolid != eng::kNoone && on(e.key_input_down) && e.e_stand >= kStanding &&
        e.e_stand <= kSkidding) {
        // One pixel into the platform: the next ground test lets the actor fall.
        if (eng::rt().collision.place_free(e, e.x, e.y + 1)) e.y = e.y + 1;
        e.key_input_jump_pressed = 0;
        start_jump(e);
        return;
    }
    if (e.e_stand == kJumpStart || (!on(e.e_mc_jump) && e.e_stand == kActing)) return;
    if (on(e.e_mc_jump)) {
        e.e_light_flash = kJumpCancelFlash;
        // The move's box and its weapon trail go with the move.
        for (const eng::InstId id : {e.deter_id[0], e.j_temp})
            if (id != eng::kNoone) eng::rt().world.destroy(id);
        e.key_input_attack_pressed = 0;
    }
    start_jump(e);
}

bool attack_input(const sys_entity& e) {
    return on(e.key_input_attack_pressed) || on(e.key_input_attack_auto);
}

// The first ground combo step, from standing, walking or a skid.
void ground_attack(sys_entity& e) {
    if (e.e_stand == kStanding || e.e_stand == kWalking || e.e_stand == kSkidding)
        start_attack_motion(e, motion::kAttack1);
}

// The air command move when it applies; the air attack when none started.
void air_attack(sys_entity& e, bool command, int skill) {
    if (command) re_entity_skill_cast(e, skill);
    if (e.e_stand != kActing) start_attack_motion(e, motion::kAirAttack);
}

// The started moves take the attack press themselves; the scheme leaves it.
void character0_actions(sys_entity& e) {
    if (attack_input(e) && e.e_stand != kHurt) {
        if (e.e_stand == kRunning) {
            if (learned(e, kSkillRushKick))
                re_entity_skill_cast(e, kSkillRushKick);
            else
                start_attack_motion(e, motion::kRunningAttack);
        } else if (e.e_stand == kAirborne) {
            air_attack(e, on(e.key_input_down) && learned(e, kSkillSwordPress), kSkillSwordPress);
        } else {
            ground_attack(e);
        }
    }
    if (on(e.key_input_jump_pressed) && on(e.key_input_down) && e.e_stand == kAirborne &&
        e.e_skill_limit == 0) {
        cast_if_learned(e, kSkillEarthBoulder);
        e.key_input_jump_pressed = 0;
    }
}

void character1_actions(sys_entity& e) {
    if (on(e.key_input_jump_pressed) && e.e_stand == kAirborne) {
        if (e.e_skill_limit == 0 && learned(e, kSkillDoubleJump)) {
            e.e_skill_limit = 1;
            re_e_motion(e, motion::kDoubleJump, 1, 1, 1);
            e.e_stand = kActing;
        }
        e.key_input_jump_pressed = 0;
    }
    if (!attack_input(e) || e.e_attack_limit != 0) return;
    if (e.e_stand == kRunning)
        start_attack_motion(e, motion::kRunningAttack);
    else if (e.e_stand == kAirborne)
        air_attack(e, on(e.key_input_down) && learned(e, kSkillAxeHeel), kSkillAxeHeel);
    else
        ground_attack(e);
}

void character2_actions(sys_entity& e) {
    if (!attack_input(e) || e.e_stand == kHurt) return;
    const bool down = on(e.key_input_down);
    const bool multi_shot = down && e.e_skill_limit == 0 && learned(e, kSkillMultiShot);
    // The dash is the run motion's timeline; the running one is compared with it.
    if (e.timeline_index == e.e_sprite.row(motion::kRun).timeline) {
        if (on_ground(e)) {
            const bool flurry = down && learned(e, kSkillFlurryShot);
            start_attack_motion(e, flurry ? kMotionDownAttack : motion::kRunningAttack);
        } else if (multi_shot) {
            re_entity_skill_cast(e, kSkillMultiShot);
        } else {
            start_attack_motion(e, motion::kRunningAttack);
        }
        return;
    }
    if (e.e_stand != kAirborne) {
        const bool steady =
            e.e_stand == kStanding || e.e_stand == kWalking || e.e_stand == kRunning;
        if (down && steady && learned(e, kSkillFlurryShot))
            start_attack_motion(e, kMotionDownAttack);
        else if (e.e_stand == kRunning)
            start_attack_motion(e, motion::kRunningAttack);
        else
            ground_attack(e);
        return;
    }
    air_attack(e, multi_shot, kSkillMultiShot);
}

bool slot_holds_skill(const sys_entity& e, std::size_t slot) {
    const int skill = e.e_skill[slot];
    return slot < kFirstPageSlots ? skill != kSkillSlotEmpty : skill > 0;
}

// A press in hit-stop waits; otherwise it is used or dropped at once.
void character_slot_skills(sys_entity& e) {
    for (std::size_t slot = 0; slot < kSkillSlotCount; ++slot) {
        int& pressed = e.*kSkillUsePressed[slot];
        if (!on(pressed) || !slot_holds_skill(e, slot) || e.in_hit_stop()) continue;
        const int skill = e.e_skill[slot];
        const bool may_cast = e.e_skill_time[slot] <= -1 && e.e_stand != kHurt &&
                              (e.e_stand != kActing || on(e.e_mc_skill)) && on_ground(e) &&
                              learned(e, skill);
        if (may_cast && re_entity_skill_cast(e, skill) == 1) {
            const int dir = held_direction(e);
            if (dir != 0) e.e_direction = dir;
            e.e_skill_time[slot] = g2().db_skill.num(skill, SkillCol::skill_cooldown);
            e.e_mc_skill = 0;
        }
        pressed = 0;
    }
}

void character_skill_page(sys_entity& e) {
    if (!on(e.key_input_skill_change_pressed)) return;
    bool second_page = false;
    for (std::size_t slot = kFirstPageSlots; slot < kSkillSlotCount; ++slot)
        if (e.e_skill[slot] >= 1) second_page = true;
    if (second_page) e.pc_skill_switch = e.pc_skill_switch == 0 ? 1 : 0;
    e.key_input_skill_change_pressed = 0;
    for (ControllerFlag f : kSkillUsePressed) e.*f = 0;
}

void character_fever(sys_entity& e) {
    if (!on(e.key_input_fever_pressed)) return;
    if (e.e_status_1[5] >= e.e_status_1[4])
        re_entity_buff(e.id(), kBuffFever, 0, kFeverTicks, -1, -1, -1, -1);
    e.key_input_fever_pressed = 0;
}

// --- simple monster scheme --------------------------------------------------

void monster_steering(sys_entity& e) {
    const int dir = held_direction(e);
    if (dir == 0) {
        if (e.e_stand == kWalking) {
            e.e_stand = kSettling;
            e.ratio_sspeed = kWalkRatio;
        }
        return;
    }
    if (e.e_stand == kJumpStart || e.e_stand == kActing) return;
    accelerate(e, dir);
    if (e.e_stand == kStanding || e.e_stand == kSkidding) {
        e.e_stand = kWalking;
        re_e_motion(e, motion::kWalk, 1, 1, 0);
    }
    e.e_direction = dir;
}

// The held jump flag, not a press: the AI sets it for one tick.
void monster_jump(sys_entity& e) {
    if (on(e.key_input_jump) && on_ground(e) && e.e_stand != kJumpStart && e.e_stand != kActing) {
        if (e.e_sprite.row(motion::kJumpStart).timeline != kNoTimeline) {
            e.e_stand = kJumpStart;
            re_e_motion(e, motion::kJumpStart, 1, 0, 0);
        } else {
            // The base speed: a slowed or hasted monster jumps as high.
            e.wspeed = -e.e_physics_orig[6];
        }
    }
    e.key_input_jump = 0;
}

void monster_attack(sys_entity& e) {
    if (!on(e.key_input_attack_pressed)) return;
    const bool ready = e.e_stand != kRunning && e.e_stand != kAirborne && e.e_stand != kJumpStart &&
                       e.e_stand != kActing;
    if (ready && on_ground(e)) start_attack_motion(e, motion::kAttack1);
    e.key_input_attack_pressed = 0;
}

// The AI decides when to press and presses only slots it filled, so nothing
// is checked here; a press on an empty slot stays until something clears it.
void monster_slot_skills(sys_entity& e) {
    for (std::size_t slot = 0; slot < kSkillSlotCount; ++slot) {
        int& pressed = e.*kSkillUsePressed[slot];
        if (!on(pressed) || e.e_skill[slot] == kSkillSlotEmpty) continue;
        re_entity_skill_cast(e, e.e_skill[slot]);
        pressed = 0;
    }
}

// --- potions ----------------------------------------------------------------

struct PotionKey {
    int VirtualController::*released;
    Real sys_entity::*lock;
};

constexpr std::array<PotionKey, 2> kPotionKeys = {{
    {&VirtualController::key_input_item_use_1_released, &sys_entity::item_delay_0},
    {&VirtualController::key_input_item_use_2_released, &sys_entity::item_delay_1},
}};

void potion_use(sys_entity& e, std::size_t kind) {
    const PotionKey& key = kPotionKeys[kind];
    int& released = e.*key.released;
    if (!on(released)) return;
    int& allowance = g2().consume_limit[kind];
    if (e.e_status_1[1] > 0 && allowance > 0 && e.*key.lock <= 0) {
        auto* drink = actor_hooks().re_item_use;
        if (drink != nullptr && drink(e, static_cast<int>(kind)) == 1) {
            if (e.pc_auto_string == 1)
                re_ui_tooltip(e.id(), e.x, e.y, g2().FONT_12, loc().LANG_AUTO_POTION, 0.8, 0,
                              e.bbox_top() - e.y, -1000, 120, kPotionTooltipColour, e.id());
            e.*key.lock = kPotionLock;
            allowance -= 1;
            re_hud_refresh_item();
        }
    }
    e.pc_auto_string = 0;
    released = 0;
}

}  // namespace

void re_entity_control_character(sys_entity& self) {
    if (self.id() == g2().camera_id) g2().char_watch_leftright = self.e_direction > 0 ? 1 : -1;
    if (controls_frozen(self)) return;
    if (self.e_stand != kHurt) {
        character_steering(self);
        character_double_tap(self, &VirtualController::key_input_right_pressed, g2().key_left);
        character_double_tap(self, &VirtualController::key_input_left_pressed, g2().key_right);
        character_back_step(self);
        character_jump(self);
    }
    switch (self.e_id) {
        case kCharacter0:
            character0_actions(self);
            break;
        case kCharacter1:
            character1_actions(self);
            break;
        case kCharacter2:
            character2_actions(self);
            break;
        default:
            break;
    }
    character_slot_skills(self);
    character_skill_page(self);
    character_fever(self);
    self.key_input_jump_released = 0;
}

void re_entity_control_monster(sys_entity& self) {
    if (controls_frozen(self)) return;
    if (self.e_stand != kHurt) {
        monster_steering(self);
        monster_jump(self);
        monster_attack(self);
    }
    monster_slot_skills(self);
}

void re_entity_potion_use(sys_entity& self) {
    if (self.id() == g2().player_id) {
        for (std::size_t kind = 0; kind < kPotionKeys.size(); ++kind) potion_use(self, kind);
    }
    if (self.item_delay_0 > 0) self.item_delay_0 -= 1;
    if (self.item_delay_1 > 0) self.item_delay_1 -= 1;
}

void re_entity_run_window(sys_entity& self) {
    if (self.e_ai_run_time < 0) return;
    self.e_ai_run_time -= 1;
    if (self.e_ai_run_time > 0) return;
    self.e_ai_run_time = -1;
    self.temp_double_key = 0;
    self.ratio_sspeed = kWalkRatio;
}

}  // namespace vm
