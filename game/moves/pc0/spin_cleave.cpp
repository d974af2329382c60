// Spin Cleave (skill 12), character 0's and its double's: under full armor
// a hop, then spinning hits rising forward (four and one more per learned
// level, each its own box), a leap, and a dive with a heavy slam held until
// the ground, finished by an impact burst.

#include <array>
#include <cstdint>

#include "engine/core/rng.h"
#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/slash_trail.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc0/pc0_dust.h"
#include "game/moves/pc0/pc0_moves.h"

namespace vm {

namespace {

using eng::Real;

// Motion numbers, unlike kSkill. The move wears three of them in turn: kJumpStart for the cast,
// kSpinCleave from the hop through the spins, and kSwordPress from the leap to the impact.
constexpr int kJumpStart = 3;
constexpr int kSwordPress = 25;
constexpr int kSpinCleave = 32;
constexpr int kSkill = 12;

constexpr int kEffectCastFlash = 1002;
constexpr int kSoundCodeCast = 202;
constexpr int kSoundCallHop = 108;
constexpr int kSoundCodeSpin = 10009;
constexpr int kSoundCallLeapVoice = 1003;
constexpr int kSoundCallLunge = 101;
constexpr int kSoundCodeDive = 10027;
constexpr int kSoundCodeImpact = 119;
constexpr int kImpactFlash = 3;
constexpr int kImpactSparks = 98;

constexpr Real kArmorTime = 300;
// The first spin and every later one: e_skill_cast[0] counts those after the
// current one.
constexpr Real kSpinsAfterFirst = 3;
// The turning speed before the attack bonus; spin gives it its sign from the facing.
constexpr Real kSpinTurn = 30;
// Given to hop with a minus sign, so it drives the actor down. kSlamBox has the same 36, also
// negative, as its y_knock_air.
constexpr Real kDive = 36;
constexpr Real kDiveBlur = 15;
constexpr Real kImpactReach = 50;
constexpr Real kImpactShake = 16;

constexpr eng::Colour kDarkGreen = 3036938;
constexpr eng::Colour kPaleYellow = 6160383;
constexpr int kTopLayer = 252;

constexpr ZoomSettings kLeapZoom = {.hold = 30, .factor = 1.1, .in = 5, .out = 15};

constexpr TrailSettings kSpinTrail = {.xscale = -1.5,
                                      .yscale = 1.5,
                                      .speed = 9,
                                      .pace = TrailPace::attack_bonus,
                                      .sweep = 360,
                                      .direction = 1,
                                      .colour = 0,
                                      .top_layer = kTopLayer,
                                      .bright = kDarkGreen,
                                      .dark = kPaleYellow};
// The leap's trail is the weapon's colour, turning against the spin's.
constexpr TrailSettings kLeapTrail = {.xscale = -1.5,
                                      .yscale = 1.5,
                                      .speed = 8,
                                      .pace = TrailPace::fixed,
                                      .sweep = 360,
                                      .direction = -1,
                                      .top_layer = kTopLayer,
                                      .bright = kDarkGreen,
                                      .dark = kPaleYellow};
// The dive's streak shoots straight down, ever faster.
constexpr StandingStreak kDiveStreak = {.xscale_speed = 0.075,
                                        .yscale_speed = 0.09,
                                        .alpha_speed = 0.1,
                                        .dir = 270,
                                        .acceleration = -12,
                                        .blend_1 = kDarkGreen,
                                        .blend_2 = kPaleYellow};

// Each spin's own short box, round about the actor, pushing toward its
// facing; the slam's lives long enough for a long drop.
constexpr BoxSettings kSpinBox = {.xscale = 150,
                                  .yscale = 150,
                                  .shape = 1,
                                  .time = 1,
                                  .target_max = 8,
                                  .team = kTeamOthers,
                                  .damage = 0.32,
                                  .priority = 3,
                                  .x_knock = 6,
                                  .x_knock_air = -2,
                                  .x_knock_dir = 1,
                                  .y_knock = 12,
                                  .y_knock_air = 9,
                                  .motion = 3,
                                  .target_stiff = 3,
                                  .creater_stiff = 2,
                                  .effect = 6,
                                  .sound = 109,
                                  .shake_y = 14};
// One box serves the whole drop, so its time is 60 where a spin's is 1. impact drops it on
// landing; a drop that outlasts it goes on without a hit.
constexpr BoxSettings kSlamBox = {.xoffset = 50,
                                  .yoffset = -30,
                                  .xscale = 100,
                                  .yscale = 96,
                                  .time = 60,
                                  .target_max = 8,
                                  .team = kTeamOthers,
                                  .damage = 0.94,
                                  .priority = 3,
                                  .x_knock = 10,
                                  .x_knock_air = 2,
                                  .y_knock = 1,
                                  .y_knock_air = -36,
                                  .motion = 12,
                                  .target_stiff = 12,
                                  .creater_stiff = 10,
                                  .effect = 13,
                                  .sound = 103,
                                  .shake_y = 14};

constexpr DustSettings kImpactDust = {.xscale = 1,
                                      .yscale_min = 0.8,
                                      .yscale_max = 1.2,
                                      .speed = 3,
                                      .alpha_min = 1,
                                      .alpha_max = 1.5,
                                      .curve_min = 1,
                                      .curve_max = 1.7};

// The sprite and the weapon layers of motion m.
void pose_of(sys_entity& e, int m) {
    // Sprite and weapon layers have to change together, or the weapon would stay in the pose of
    // the motion before.
    show_sprite(e, m);
    re_e_equip_motion(e, m);
}

// The trails thrown about the spin: whole sizes 1 or 2, tilted, started and
// turned at random whatever the facing.
void loose_spin_trail(sys_entity& e) {
    // The draws come from the game's shared generator, and their order decides which number goes
    // where. Adding, removing or reordering one changes the later results too.
    auto& rng = eng::game_rng();
    const Real bonus = 1 + attack_speed_bonus(e);
    const auto size = static_cast<Real>(rng.irandom_range(1, 2));
    const auto tilt_x = static_cast<Real>(rng.irandom_range(0, 60));
    const auto tilt_y = static_cast<Real>(rng.irandom_range(0, 60));
    const auto angle = static_cast<Real>(rng.irandom_range(0, 360));
    // The bonus is applied after the draw: a 9 with a bonus of 0.2 gives 9 * 1.2 = 10.8.
    const auto speed = static_cast<Real>(rng.irandom_range(8, 10)) * bonus;
    const Real direction = rng.choose({-1.0, 1.0});
    eff_trail_slash* t = re_effect_slash_call(e, 0, e.x, e.y, tilt_x, tilt_y, angle, -size, size,
                                              speed, 360, direction, e.id());
    // The call can yield no trail. Leaving here keeps j_temp at its former value and skips the
    // colours and layer.
    if (t == nullptr) return;
    // Holds one id, so with two or three trails in a spin the last one made is the one remembered.
    e.j_temp = t->id();
    t->slash_index_2 = kTopLayer;
    t->image_blend_0 = kPaleYellow;
    t->image_blend_1 = kDarkGreen;
}

// One pass of the loop, run by moment 2. It renews hop, slide and turn each time, so more spins
// also carry the actor higher and further. The weapon layers were set at moment 1, which is why
// just the sprite is shown again.
void spin(sys_entity& e) {
    show_sprite(e, kSpinCleave);
    weapon_trail(e, kSpinTrail);
    // Two or three loose trails join the weapon's own, so a spin asks for three or four in all.
    const auto loose = eng::game_rng().irandom_range(2, 3);
    for (std::int64_t k = 0; k < loose; ++k) loose_spin_trail(e);
    re_sound_control(&e, kSoundCodeSpin, 1, 1);
    new_box(e, kSpinBox);
    hop(e, 6);
    slide(e, 4);
    e.motion_blur = 1;
    // The facing mirrors the turn: with a bonus of 0.2 it is -36 for facing 1 and 36 for facing
    // -1. It stays set until the leap clears it.
    e.e_angle_power = -kSpinTurn * (1 + attack_speed_bonus(e)) * facing(e);
}

void impact(sys_entity& e) {
    // The burst goes 50 ahead of the actor at foot height: from x 200 with facing -1 it lands at
    // 150.
    const Real px = e.x + kImpactReach * facing(e);
    const Real feet = e.bbox_bottom();
    particle_burst(kImpactFlash, 1, px, feet);
    particle_burst(kImpactSparks, 3, px, feet);
    re_sound_control(&e, kSoundCodeDive, 1, 0);
    // Moment 8 found the ground a moment earlier; it is tested again here and below, so the dust
    // needs floor under the actor now. The burst, shake and cleanup happen either way.
    if (grounded(e)) stamp_puff(e, 10);
    g2().shakescreen_y = kImpactShake;
    e.e_blen = 0;
    e.motion_blur = 0;
    if (grounded(e)) dust_both_edges(e, kImpactDust, {25, 50}, 2);
    // The slam box may have most of its 60 left after a short drop, so it is ended by hand. The
    // armor from moment 0 has covered the move up to this point.
    drop_box(e);
    end_super_armor(e);
}

// The named times are both entries of kTimes and targets of jump_to, so an entry and the jumps to
// it cannot drift apart.
constexpr Real kSpinTime = 2;
constexpr Real kLeapTime = 37;
constexpr Real kWaitTime = 43;
// Times 4 to 36 hold no moment and are not played through, because moment 3 jumps on both of its
// branches, to 2 or to 37. The gap from 40 to 43 lets the slam box out before the first ground
// check.
constexpr std::array<Real, 11> kTimes = {0,  1,  kSpinTime, 3,  kLeapTime, 38,
                                         39, 40, kWaitTime, 44, 45};
constexpr std::array<MoveMoment, 11> kMoments = {
    [](sys_entity& e) {  // 0
        pose_of(e, kJumpStart);
        frame(e, 0);
        drop_trail(e);
        slide_by(e, 0.5);
        // At level 2 this is 3 + 2 = 5 spins still to come, six with the first, which is not
        // counted here.
        e.e_skill_cast[0] = kSpinsAfterFirst + skill_level(e, kSkill);
        super_armor(e, Armor::full, kArmorTime, 0);
        re_effect_call(&e, kEffectCastFlash, 2, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
    },
    [](sys_entity& e) {  // 1: the hop
        re_sound_call(&e, kSoundCallHop);
        re_sound_control(&e, kSoundCodeSpin, 1, 1);
        hop(e, 10);
        slide(e, 2);
        if (grounded(e)) dust_both_edges(e, kStandardDust, {-50, 25}, 2);
        re_e_equip_motion(e, kSpinCleave);
        show_sprite(e, kSpinCleave);
        // Done at moment 1, outside the loop that returns to time 2, so the bonus is added once
        // and does not pile up with the spins.
        e.timeline_speed_orig += attack_speed_bonus(e);
    },
    [](sys_entity& e) { spin(e); },  // 2
    [](sys_entity& e) {              // 3: another spin while any are left
        speed_phase(e, kSpinCleave);
        // The count is tested before it is spent. Starting at 5, five passes jump back for another
        // spin; the sixth finds 0 and goes to the leap.
        if (e.e_skill_cast[0] <= 0) {
            jump_to(e, kLeapTime);
        } else {
            e.e_skill_cast[0] -= 1;
            jump_to(e, kSpinTime);
        }
    },
    [](sys_entity& e) {  // 4: the leap
        // Both must be cleared: the power so that the turning stops, the angle so that the leap's
        // pose starts upright instead of at whatever tilt the last spin reached.
        e.e_angle_power = 0;
        e.e_angle = 0;
        speed_phase(e, kSpinCleave);
        zoom_camera(e, kLeapZoom);
        re_sound_call(&e, kSoundCallLeapVoice);
        re_sound_call(&e, kSoundCallLunge);
        re_sound_control(&e, kSoundCodeDive, 1, 1);
        pose_of(e, kSwordPress);
        frame(e, 0);
        hop(e, 9);
        slide(e, 3);
        weapon_trail(e, kLeapTrail);
    },
    [](sys_entity& e) { frame(e, 1); },  // 5
    [](sys_entity& e) {                  // 6: the dive
        frame(e, 2);
        // A negative hop is a downward one. Zeroing sspeed next takes away the leap's forward
        // slide, so the dive goes straight down.
        hop(e, -kDive);
        e.sspeed = 0;
        standing_streak(e, ahead_of_box(e, 80, 120), e.y, kDiveStreak);
        e.motion_blur = 1;
        e.e_blen = kDiveBlur;
    },
    [](sys_entity& e) { new_box(e, kSlamBox); },  // 7
    [](sys_entity& e) {                           // 8: held until the ground
        // On the ground no jump is made, so the timeline runs on to impact at 44. In the air it
        // returns to 43 and asks again, however long the drop takes; frame 3 therefore waits for
        // the landing.
        if (grounded(e)) {
            re_sound_control(&e, kSoundCodeImpact, 1, 1);
            frame(e, 3);
        } else {
            jump_to(e, kWaitTime);
        }
    },
    [](sys_entity& e) { impact(e); },  // 9
    [](sys_entity& e) {                // 10
        e.motion_blur = 0;
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc0_spin_cleave(MoveBook& book) {
    // Moment k runs at kTimes[k], so the two arrays must stay in step when a moment is added.
    book.fill("e_player_skill_1_0_tl", kTimes, kMoments);
}

}  // namespace vm
