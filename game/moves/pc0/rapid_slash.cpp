// Rapid Slash (skill 14), character 0's and its double's: under full armor,
// rounds of three quick blue slashes in front, three slashes and one more
// per learned level, the faster the higher the level, then a heavy
// finishing cut that knocks the enemies away. Each slash makes a new short
// box and leaves the one before to its own end.

#include <array>

#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc0/pc0_dust.h"
#include "game/moves/pc0/pc0_moves.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kRapidSlash = 34;
constexpr int kSkill = 14;

constexpr int kEffectCastFlash = 1002;
constexpr int kSoundCodeCast = 202;
constexpr int kSoundCallVoice = 1004;
constexpr int kSoundCallSlash = 20002;
constexpr int kSoundCodeFinisher = 10005;
constexpr int kSoundCallFinisher = 1003;

constexpr Real kArmorTime = 300;
// The slashes before any level is added; moment 0 also subtracts this base again to get the level
// back from the stored count.
constexpr Real kSlashes = 3;
// Each level quickens the slashes by a tenth of the started rate.
constexpr Real kRatePerLevel = 0.1;
constexpr Real kStepIn = 4;
constexpr Real kFinisherShake = 15;
constexpr Real kPuffReach = 10;

constexpr ZoomSettings kFinisherZoom = {.hold = 30, .factor = 1.1, .in = 2, .out = 30};

// The blue trails: their own layer sprites and colours over the plain one.
constexpr TrailSettings blue_trail(Real dx, Real dy, Real tilt_x, Real tilt_y, Real angle,
                                   Real xscale, Real speed, TrailPace pace, Real sweep,
                                   Real direction) {
    // One argument sets both scales, with opposite signs: the first slash passes -1.4 and gets a
    // yscale of 1.4, the second passes 1.35 and gets -1.35. The sweep direction has the same sign
    // as xscale in each trail below, so change the two together.
    return {.dx = dx,
            .dy = dy,
            .tilt_x = tilt_x,
            .tilt_y = tilt_y,
            .angle = angle,
            .xscale = xscale,
            .yscale = -xscale,
            .speed = speed,
            .pace = pace,
            .sweep = sweep,
            .direction = direction,
            .colour = 0,
            .middle_layer = 250,
            .top_layer = 253,
            .bright = 14860376,
            .dark = 10895616};
}
constexpr TrailPace kBonus = TrailPace::attack_bonus;
constexpr TrailSettings kSlash1 = blue_trail(-10, 0, 60, 20, 110, -1.4, 8, kBonus, 360, -1);
constexpr TrailSettings kSlash2 = blue_trail(20, -10, 70, 0, 90, 1.35, 8, kBonus, 360, 1);
constexpr TrailSettings kSlash3 = blue_trail(20, 0, -60, 20, 130, -1.45, 9, kBonus, 360, -1);
constexpr TrailSettings kFinisherTrail =
    blue_trail(50, 0, 35, 25, -15, -1.6, 5, TrailPace::fixed, 380, -1);

constexpr BoxSettings slash_box(int effect) {
    // The slashes share everything but the hit effect. At level 2 an enemy hit by all five slashes
    // and the finisher takes 5 * 0.38 + 1.16 = 3.06.
    return {.xoffset = 40,
            .xscale = 115,
            .yscale = 95,
            .shape = 1,
            .time = 2,
            .target_max = 7,
            .team = kTeamOthers,
            .damage = 0.38,
            .priority = 3,
            .x_knock = 2,
            .y_knock_air = 2,
            .motion = 6,
            .target_stiff = 6,
            .creater_stiff = 2,
            .effect = effect,
            .sound = 102,
            .shake_y = 14};
}
constexpr BoxSettings kSlashBox = slash_box(9);
constexpr BoxSettings kLastSlashBox = slash_box(7);
// The finisher drives an airborne target down.
constexpr BoxSettings kFinisherBox = {.xoffset = 64,
                                      .yoffset = -24,
                                      .xscale = 164,
                                      .yscale = 128,
                                      .shape = 1,
                                      .angle = -35,
                                      .time = 1,
                                      .target_max = 8,
                                      .team = kTeamOthers,
                                      .damage = 1.16,
                                      .priority = 3,
                                      .x_knock = 12,
                                      .y_knock = 1,
                                      .y_knock_air = -15,
                                      .motion = 24,
                                      .target_stiff = 16,
                                      .creater_stiff = 12,
                                      .effect = 13,
                                      .sound = 103,
                                      .shake_y = 16};

// The ground test is made here, so callers may use it in the air too, where it does nothing.
void puff(sys_entity& e) {
    if (grounded(e)) feet_puff(e, 4, kPuffReach);
}

// Both are jump targets and stand in kTimes as entries, so the jumps land on a moment. The gap
// between 12 and 50 is not played through: moment 12 jumps either back to the round or on to the
// finisher.
constexpr Real kRoundTime = 1;
constexpr Real kFinisherTime = 50;

// Spends one slash; the last goes on to the finisher.
bool spend_slash(sys_entity& e) {
    // The count may run out in the middle of a round. Level 1 starts with 4: the first round
    // brings it to 3, 2 and 1, and the first slash of the second round brings it to 0 and jumps to
    // the finisher. A true result means the jump is already made, so the caller must not jump
    // again.
    e.e_skill_cast[0] -= 1;
    if (e.e_skill_cast[0] > 0) return false;
    jump_to(e, kFinisherTime);
    return true;
}

// Only the second slash starts through here; moments 1 and 9 make the same calls themselves, in
// another order, so a change to how a slash starts has to be made in all three places.
void slash_start(sys_entity& e, int k, const TrailSettings& trail) {
    frame(e, k);
    puff(e);
    weapon_trail(e, trail);
    re_sound_call(&e, kSoundCallSlash);
    small_edge_dust(e);
}

// The numbers beside the moments are indexes, not times: up to 12 they agree, but moment 13 runs
// at 50 and moment 21 at 58.
constexpr std::array<Real, 22> kTimes = {0,  kRoundTime,    2,  3,  4,  5,  6,  7,  8,  9, 10, 11,
                                         12, kFinisherTime, 51, 52, 53, 54, 55, 56, 57, 58};
constexpr std::array<MoveMoment, 22> kMoments = {
    [](sys_entity& e) {  // 0
        show_sprite(e, kRapidSlash);
        drop_trail(e);
        slide(e, kStepIn);
        // Stored before the rate is worked out, since the next statement reads the level from it.
        e.e_skill_cast[0] = kSlashes + skill_level(e, kSkill);
        // The level scales the started rate and the attack speed bonus is added afterwards
        // unscaled: at level 2 a rate of 1 becomes 1 * (1 + 0.1 * 2) = 1.2 plus the bonus.
        e.timeline_speed_orig =
            e.timeline_speed_orig * (1 + kRatePerLevel * (e.e_skill_cast[0] - kSlashes)) +
            attack_speed_bonus(e);
        re_effect_call(&e, kEffectCastFlash, 2, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        super_armor(e, Armor::full, kArmorTime, 0);
        re_sound_call(&e, kSoundCallVoice);
    },
    [](sys_entity& e) {  // 1: a round
        frame(e, 0);
        puff(e);
        small_edge_dust(e);
        weapon_trail(e, kSlash1);
        re_sound_call(&e, kSoundCallSlash);
    },
    [](sys_entity& e) { frame(e, 1); },  // 2
    [](sys_entity& e) {                  // 3
        frame(e, 2);
        // The box comes one moment before the slash is spent, so even the last slash has struck
        // before the timeline jumps away.
        new_box(e, kSlashBox);
    },
    [](sys_entity& e) {  // 4
        frame(e, 3);
        // The result can be dropped here: if slashes are left, the timeline simply plays on into
        // the next one.
        spend_slash(e);
    },
    [](sys_entity& e) { slash_start(e, 4, kSlash2); },  // 5
    [](sys_entity& e) { frame(e, 5); },                 // 6
    [](sys_entity& e) {                                 // 7
        frame(e, 6);
        new_box(e, kSlashBox);
    },
    [](sys_entity& e) {  // 8
        frame(e, 7);
        spend_slash(e);
    },
    [](sys_entity& e) {  // 9
        frame(e, 8);
        puff(e);
        weapon_trail(e, kSlash3);
        small_edge_dust(e);
        re_sound_call(&e, kSoundCallSlash);
    },
    [](sys_entity& e) { frame(e, 9); },  // 10
    [](sys_entity& e) {                  // 11
        frame(e, 10);
        // The third slash of a round uses the box with the other hit effect. When the count runs
        // out on the first or second slash, that round never gets here.
        new_box(e, kLastSlashBox);
    },
    [](sys_entity& e) {  // 12: the round ends
        frame(e, 11);
        // The test keeps the two jumps apart: without it the jump back to the round would follow
        // the one to the finisher and take its place.
        if (!spend_slash(e)) jump_to(e, kRoundTime);
    },
    [](sys_entity& e) {  // 13: the finisher
        // Reached through the jump in spend_slash, from whichever slash of the round was the last.
        speed_phase(e, kRapidSlash);
        frame(e, 12);
        re_sound_control(&e, kSoundCodeFinisher, 1, 1);
        weapon_trail(e, kFinisherTrail);
    },
    [](sys_entity& e) {  // 14
        frame(e, 13);
        re_sound_call(&e, kSoundCallFinisher);
        puff(e);
        // dust_ahead is called directly and needs its own ground test, while puff and
        // small_edge_dust bring theirs.
        if (grounded(e)) {
            dust_ahead(e, kStandardDust, {25, 50});
            dust_ahead(e, kStandardDust, {25, 50});
        }
        small_edge_dust(e);
    },
    [](sys_entity& e) { frame(e, 14); },  // 15
    [](sys_entity& e) { frame(e, 15); },  // 16
    [](sys_entity& e) { frame(e, 16); },  // 17
    [](sys_entity& e) { frame(e, 17); },  // 18
    [](sys_entity& e) {                   // 19
        frame(e, 18);
        // The cut lands six moments after its trail and sound began at moment 13, and the zoom,
        // shake and dust are set off together with the box.
        new_box(e, kFinisherBox);
        zoom_camera(e, kFinisherZoom);
        g2().shakescreen_y = kFinisherShake;
        heavy_dust_behind(e);
    },
    [](sys_entity& e) { end_super_armor(e); },  // 20
    [](sys_entity& e) {                         // 21
        // By now moment 20 has taken the armor off, so the actor settles without it.
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc0_rapid_slash(MoveBook& book) {
    book.fill("e_player_skill_2_0_tl", kTimes, kMoments);
}

}  // namespace vm
