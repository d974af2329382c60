// The big monsters' heavy strikes: long basic attacks that step the sprite a
// frame per moment, each with one mechanic of its own (a tripled rate, a
// blink, a dash with three boxes, a dash and a walk back, a slam, a slam
// that turns into a shock wave). A member is a frame per moment, the few
// moments that do more, and its boxes; every value of a box is scaled by the
// image scale.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/data/motion_table.h"
#include "game/effects/effect_particle.h"
#include "game/moves/monsters/monster_moves.h"
#include "game/moves/move_book.h"
#include "game/moves/move_box.h"
#include "game/moves/move_table.h"
#include "game/moves/move_vocabulary.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kAttackMotion = motion::kAttack1;
constexpr int kNoSound = -1;
constexpr int kKeep = -1;
constexpr int kNoBox = -1;
constexpr int kPuffCount = 10;
constexpr int kRockChips = 64;
constexpr Real kSlamShake = 12;

// What a moment does besides showing its frame, in this order: the slides,
// the armor given, the rate, the blur, the ground puff, the box (one of the
// member's), the shock wave, the shake, the sound, the debris, the blink
// and the armor ended. The last moment of every member then settles.
struct Extra {
    std::size_t moment = 0;
    Opt<Real> slide = {};
    Opt<Real> slide_by = {};
    Armor armor = Armor::none;
    Real armor_time = 0;
    int armor_overwrite = 0;
    bool triple_rate = false;
    Opt<int> blur = {};
    bool puff = false;
    int box = kNoBox;
    bool wave = false;
    Opt<Real> shake_y = {};
    int sound_code = kNoSound;
    int debris = 0;
    Opt<Real> blink = {};
    bool end_armor = false;
};

struct Member {
    std::string_view timeline;
    std::span<const Real> times;
    // The frame each moment shows (kKeep keeps it); moment 0 also puts
    // up the attack sprite.
    std::span<const int> frames;
    std::span<const Extra> extras;
    std::span<const BoxSettings> boxes;
    // What the shock wave changes on the live box.
    BoxSettings wave = {};
};

// The fields every heavy box shares.
constexpr BoxSettings heavy_box(BoxSettings b) {
    b.effect = 0;
    b.sound = 107;
    return strike_box(b);
}

// Rock chips over the width of the actor's box at its feet.
void debris(const sys_entity& e, int count) {
    const Real feet = e.bbox_bottom();
    re_effect_particle(kRockChips, 0, count, e.bbox_left(), e.bbox_right(), feet, feet,
                       kRegionRectangle, kSpreadEven);
}

void run_extra(sys_entity& e, const Member& m, const Extra& x) {
    if (x.slide.set) slide(e, x.slide.value);
    if (x.slide_by.set) slide_by(e, x.slide_by.value);
    super_armor(e, x.armor, x.armor_time, x.armor_overwrite);
    // The rate the move was started at, attack speed and all.
    if (x.triple_rate) e.timeline_speed_orig *= 3;
    if (x.blur.set) e.motion_blur = x.blur.value;
    if (x.puff && grounded(e)) feet_puff(e, kPuffCount);
    if (x.box != kNoBox)
        new_box(e, scaled_box(m.boxes[static_cast<std::size_t>(x.box)], kScaledBox, e));
    if (x.wave) renew_box(e, scaled_box(m.wave, kScaledBox, e));
    // Set outright, even over a larger shake.
    if (x.shake_y.set) g2().shakescreen_y = x.shake_y.value;
    if (x.sound_code != kNoSound) re_sound_control(&e, x.sound_code, 1, 1);
    if (x.debris > 0) debris(e, x.debris);
    if (x.blink.set) e.sspeed_fix = x.blink.value * facing(e);
    if (x.end_armor) end_super_armor(e);
}

void run_moment(sys_entity& e, const Member& m, std::size_t k) {
    if (k == 0) show_sprite(e, kAttackMotion);
    if (m.frames[k] != kKeep) frame(e, m.frames[k]);
    for (const Extra& x : m.extras)
        if (x.moment == k) run_extra(e, m, x);
    if (k + 1 == m.frames.size()) settle(e);
}

// --- e_a2_7_5_tl (1017): a slow overhead blow, three times as fast after the
// wind-up -----------------------------------------------------------------

// clang-format off
constexpr std::array<int, 30> kA27Frames = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
    10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    20, 21, 22, 23, 24, 25, 26, 27, 28, kKeep,
};
// clang-format on
constexpr auto kA27Times = steady_times<kA27Frames.size()>();
constexpr std::array<Extra, 2> kA27Extras = {{
    {.moment = 11, .triple_rate = true},
    {.moment = 15, .box = 0},
}};
constexpr std::array<BoxSettings, 1> kA27Boxes = {heavy_box({.xoffset = 32,
                                                             .yoffset = -16,
                                                             .xscale = 100,
                                                             .yscale = 100,
                                                             .time = 12,
                                                             .damage = 1,
                                                             .x_knock = 16,
                                                             .y_knock = 22,
                                                             .motion = 14,
                                                             .target_stiff = 12,
                                                             .creater_stiff = 10,
                                                             .shake_y = 6})};
constexpr Member kA27 = {"e_a2_7_5_tl", kA27Times, kA27Frames, kA27Extras, kA27Boxes};

// --- e_a3_2_5_tl (1022): a strike, then a blink 90 px ahead ---------------

// clang-format off
constexpr std::array<int, 20> kA32Frames = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
    10, 11, 12, 13, 14, 15, 16, 17, 18, 0,
};
// clang-format on
constexpr auto kA32Times = steady_times<kA32Frames.size()>();
constexpr std::array<Extra, 2> kA32Extras = {{
    {.moment = 6, .box = 0},
    {.moment = 19, .blink = 90},
}};
constexpr std::array<BoxSettings, 1> kA32Boxes = {heavy_box({.xoffset = 32,
                                                             .yoffset = -16,
                                                             .xscale = 36,
                                                             .yscale = 32,
                                                             .time = 15,
                                                             .damage = 1,
                                                             .x_knock = 16,
                                                             .y_knock_air = -6,
                                                             .motion = 15,
                                                             .target_stiff = 12,
                                                             .creater_stiff = 12,
                                                             .shake_y = 16})};
constexpr Member kA32 = {"e_a3_2_5_tl", kA32Times, kA32Frames, kA32Extras, kA32Boxes};

// --- tl_e_a4_3_5 (1033): a dash carrying two light boxes, then a third ---

// clang-format off
constexpr std::array<int, 15> kA43Frames = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
    10, 11, 12, 13, kKeep,
};
// clang-format on
constexpr auto kA43Times = steady_times<kA43Frames.size()>();
constexpr std::array<Extra, 7> kA43Extras = {{
    {.moment = 6, .slide = 16, .blur = 1, .sound_code = 214},
    {.moment = 7, .slide = 8},
    {.moment = 8, .slide = 8, .box = 0},
    {.moment = 9, .slide = 8},
    {.moment = 10, .slide = 8, .box = 0},
    {.moment = 11, .blur = 0},
    {.moment = 12, .box = 1},
}};
constexpr BoxSettings dash_box(Real damage, Real time, Real target_stiff, Real creater_stiff) {
    return heavy_box({.xoffset = 48,
                      .yoffset = 16,
                      .xscale = 64,
                      .yscale = 48,
                      .time = time,
                      .damage = damage,
                      .x_knock = 12,
                      .y_knock = 4,
                      .y_knock_air = 5,
                      .motion = 9,
                      .target_stiff = target_stiff,
                      .creater_stiff = creater_stiff,
                      .shake_y = 14});
}
constexpr std::array<BoxSettings, 2> kA43Boxes = {dash_box(0.15, 2, 2, 1), dash_box(0.6, 5, 5, 3)};
constexpr Member kA43 = {"tl_e_a4_3_5", kA43Times, kA43Frames, kA43Extras, kA43Boxes};

// --- tl_e_a4_5_5 (1035): a dash under half armor, then a walk back over the
// frames played backwards ---------------------------------------------------

// clang-format off
constexpr std::array<int, 18> kA45Frames = {
    0, 1, 2, 3, 4, 5, 6, 7, 8,
    7, 6, 5, 4, 3, 2, 1, 0,  // backwards, walking back
    kKeep,
};
// clang-format on
constexpr auto kA45Times = steady_times<kA45Frames.size()>();
constexpr std::array<Extra, 13> kA45Extras = {{
    {.moment = 0,
     .slide_by = 1.3,
     .armor = Armor::half,
     .armor_time = 300,
     .armor_overwrite = 1,
     .sound_code = 10032},
    {.moment = 4, .slide = 8, .blur = 1, .sound_code = 10033},
    {.moment = 6, .box = 0},
    {.moment = 8, .blur = 0},
    {.moment = 9, .slide = -2, .sound_code = 10032},
    {.moment = 10, .slide = -2},
    {.moment = 11, .slide = -2},
    {.moment = 12, .slide = -2},
    {.moment = 13, .slide = -2},
    {.moment = 14, .slide = -2},
    {.moment = 15, .slide = -2},
    {.moment = 16, .slide = -2},
    {.moment = 17, .end_armor = true},
}};
constexpr std::array<BoxSettings, 1> kA45Boxes = {heavy_box({.xoffset = 56,
                                                             .yoffset = 16,
                                                             .xscale = 72,
                                                             .yscale = 64,
                                                             .time = 10,
                                                             .damage = 1,
                                                             .x_knock = 8,
                                                             .y_knock = 18,
                                                             .motion = 12,
                                                             .target_stiff = 12,
                                                             .creater_stiff = 12,
                                                             .shake_y = 14})};
constexpr Member kA45 = {"tl_e_a4_5_5", kA45Times, kA45Frames, kA45Extras, kA45Boxes};

// --- tl_e_a4_6_5 (1036): a ground slam under full armor --------------------

// clang-format off
constexpr std::array<int, 25> kA46Frames = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
    10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    20, 21, 22, 23, kKeep,
};
// clang-format on
constexpr auto kA46Times = steady_times<kA46Frames.size()>();
constexpr std::array<Extra, 4> kA46Extras = {{
    {.moment = 0, .armor = Armor::full, .armor_time = 300, .sound_code = 10032},
    {.moment = 5, .sound_code = 10033},
    {.moment = 11, .puff = true, .box = 0, .shake_y = kSlamShake, .sound_code = 211, .debris = 3},
    {.moment = 20, .end_armor = true},
}};
constexpr std::array<BoxSettings, 1> kA46Boxes = {heavy_box({.xoffset = 96,
                                                             .yoffset = 24,
                                                             .xscale = 96,
                                                             .yscale = 32,
                                                             .time = 15,
                                                             .damage = 1,
                                                             .x_knock = 12,
                                                             .y_knock = 4,
                                                             .y_knock_air = 5,
                                                             .motion = 9,
                                                             .target_stiff = 5,
                                                             .creater_stiff = 3,
                                                             .shake_y = 14})};
constexpr Member kA46 = {"tl_e_a4_6_5", kA46Times, kA46Frames, kA46Extras, kA46Boxes};

// --- tl_e_a4_7_5 (1037): a slam whose live box turns into a wide, low shock
// wave; armed anew, it keeps its hit list, so the wave hits only when the
// slam hit nobody -------------------------------------------------------

// clang-format off
constexpr std::array<int, 17> kA47Frames = {
    0, 1, 2, 3, kKeep, 4, 5,
    6, 7, 6, 5, 4, 3, 2, 1, 0,
    kKeep,
};
// clang-format on
constexpr auto kA47Times = steady_times<kA47Frames.size()>();
constexpr std::array<Extra, 4> kA47Extras = {{
    {.moment = 0, .sound_code = 10032},
    {.moment = 4, .sound_code = 213},
    {.moment = 5, .puff = true, .box = 0, .shake_y = kSlamShake, .sound_code = 120, .debris = 15},
    {.moment = 6, .wave = true},
}};
constexpr std::array<BoxSettings, 1> kA47Boxes = {heavy_box({.xoffset = 136,
                                                             .yoffset = 128,
                                                             .xscale = 64,
                                                             .yscale = 128,
                                                             .time = 20,
                                                             .damage = 1,
                                                             .x_knock = 12,
                                                             .y_knock = 4,
                                                             .y_knock_air = -16,
                                                             .motion = 9,
                                                             .target_stiff = 10,
                                                             .creater_stiff = 9,
                                                             .shake_y = 16})};
constexpr Member kA47 = {"tl_e_a4_7_5",
                         kA47Times,
                         kA47Frames,
                         kA47Extras,
                         kA47Boxes,
                         {.xscale = 128,
                          .yscale = 24,
                          .damage = 0.25,
                          .x_knock = 10,
                          .x_knock_air = 0,
                          .y_knock = 20,
                          .y_knock_air = 0}};

}  // namespace

void monster_heavy_strikes(MoveBook& book) {
    fill_table<kA27, run_moment>(book);
    fill_table<kA32, run_moment>(book);
    fill_table<kA43, run_moment>(book);
    fill_table<kA45, run_moment>(book);
    fill_table<kA46, run_moment>(book);
    fill_table<kA47, run_moment>(book);
}

}  // namespace vm
