// Elemental Slash (skill 29): a step in, a great slash in a randomly drawn
// element's colour, the screen darkening, and one heavy cut of another
// randomly drawn element that slams airborne enemies down and curses every
// enemy it strikes (status proc 13): for 90 + 30 x L ticks the curse strikes
// again every 30.

#include <array>

#include "engine/core/rng.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/controller.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/effects/effect_call.h"
#include "game/effects/screen_flash.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_table.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc1/pc1_moves.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kElementalSlash = 41;
constexpr int kSkill = 29;

constexpr int kEffectCastFlash = 1022;
constexpr int kSoundCodeCast = 203;
constexpr int kSkillCurse = 13;
// Slash colour ids and box elements alike: fire 1 .. light 6.
constexpr int kFirstElement = 1;
constexpr int kLastElement = 6;
constexpr int kTopLayer = 253;

constexpr Real kSwingShake = 14;
constexpr int kFlashFullScreen = 0;
constexpr Real kFlashPower = 0.5;
constexpr Real kFlashSpeed = 2;
constexpr Real kFlashDepth = 10;

constexpr ZoomSettings kZoom = {.hold = 2, .factor = 1.05, .in = 1, .out = 15};

constexpr TrailSettings slash_trail(Real scale, Real speed) {
    return {.dx = 50,
            .tilt_x = 35,
            .tilt_y = 25,
            .angle = -15,
            .xscale = -scale,
            .yscale = scale,
            .speed = speed,
            .pace = TrailPace::attack_bonus,
            .sweep = 380,
            .direction = -1,
            .top_layer = kTopLayer};
}
constexpr TrailSettings kWideTrail = slash_trail(1.8, 6);
constexpr TrailSettings kInnerTrail = slash_trail(1.3, 5.5);

constexpr BoxSettings kCut = {.xoffset = 76,
                              .yoffset = -36,
                              .xscale = 156,
                              .yscale = 146,
                              .shape = 1,
                              .angle = 35,
                              .time = 15,
                              .target_max = 8,
                              .team = kTeamOthers,
                              .damage = 1.75,
                              .buff = kSkillCurse,
                              .priority = 3,
                              .x_knock = 12,
                              .x_knock_dir = 1,
                              .y_knock = 1,
                              .y_knock_air = -24,
                              .motion = 24,
                              .target_stiff = 16,
                              .creater_stiff = 12,
                              .effect = 13,
                              .sound = 103,
                              .shake_y = 14};

int random_element() {
    return static_cast<int>(eng::game_rng().irandom_range(kFirstElement, kLastElement));
}

// The two trails in one drawn colour; the inner one is the move's.
void great_slash(sys_entity& e) {
    const int colour = random_element();
    TrailSettings wide = kWideTrail;
    TrailSettings inner = kInnerTrail;
    wide.colour = colour;
    inner.colour = colour;
    weapon_trail(e, wide);
    weapon_trail(e, inner);
}

// The darkening, drawn in the room under the actors, and the cut, whose
// element is drawn apart from the trails' colour.
void cut(sys_entity& e) {
    frame(e, 5);
    if (sys_screen_flash* f =
            re_effect_flash(kFlashFullScreen, eng::kBlack, kFlashPower, kFlashSpeed)) {
        f->draw_gui = 0;
        f->depth = kFlashDepth;
    }
    zoom_camera(e, kZoom);
    BoxSettings b = kCut;
    b.element = random_element();
    new_box(e, b);
}

constexpr auto kTimes = steady_times<10>();
constexpr std::array<MoveMoment, 10> kMoments = {
    [](sys_entity& e) {  // 0
        show(e, kElementalSlash, 0);
        e.e_skill_cast[0] = skill_level(e, kSkill);
        re_effect_call(&e, kEffectCastFlash, 1, e.x, e.x, e.y, e.y);
        re_sound_control(&e, kSoundCodeCast, 1, 1);
        slide(e, -3);
        e.timeline_speed_orig += attack_speed_bonus(e);
    },
    [](sys_entity& e) {  // 1: the step in
        frame(e, 1);
        slide(e, 5);
    },
    [](sys_entity& e) {  // 2
        frame(e, 2);
        great_slash(e);
    },
    [](sys_entity& e) { frame(e, 3); },  // 3
    [](sys_entity& e) {                  // 4
        frame(e, 4);
        g2().shakescreen_y = kSwingShake;
    },
    [](sys_entity& e) { cut(e); },  // 5
    [](sys_entity& e) {             // 6
        frame(e, 6);
        speed_phase(e, kElementalSlash);
    },
    [](sys_entity& e) { frame(e, 7); },  // 7
    [](sys_entity& e) { frame(e, 8); },  // 8
    [](sys_entity& e) {                  // 9
        re_controll_key_atkreset(e);
        settle(e);
    },
};

}  // namespace

void pc1_elemental_slash(MoveBook& book) {
    book.fill("tl_pc_1_5_s_4_1", kTimes, kMoments);
}

}  // namespace vm
