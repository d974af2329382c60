#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/types.h"

namespace vm {

// Half up as the price tables expect: x written with 7 decimals, then the
// first decimal decides, so 2.49999999 (which shows as 2.5000000) gives 3.
// Callers pass 0 or more.
std::int64_t round2(eng::Real x);

// Field index (from 0) of text cut at every separator; "" when text holds no
// separator at all or index is past the last field.
std::string string_extract(std::string_view text, std::string_view separator, int index);

// Bit `bit` of value (0 or 1); a bit outside 0-62 reads 0.
int get_flag(std::int64_t value, int bit);
// 1 << bit, for OR-ing into a mask; a bit outside 0-62 gives 0.
std::int64_t set_flag(int bit);

// colour 1 -> 2 by t (clamped to 0..1), channel by channel, each rounded.
eng::Colour merge_color(eng::Colour c1, eng::Colour c2, eng::Real t);
// colour 1 -> 2 over t 0..0.5, then 2 -> 3 over t 0.5..1, channel by channel.
eng::Colour merge_color3(eng::Colour c1, eng::Colour c2, eng::Colour c3, eng::Real t);

// The Catmull-Rom spline through four values: p1 at t = 0, p2 at t = 1.
eng::Real x_catmull_rom(eng::Real p0, eng::Real p1, eng::Real p2, eng::Real p3, eng::Real t);

// One step of a rolling counter from shown towards target.
eng::Real x_number_chase(eng::Real shown, eng::Real target);

// Copies of fill in front of text until it is length characters long.
std::string x_string_fill_length(std::string_view text, std::string_view fill, int length);

// 1 when the value as lower-case text is "true" or "1".
int x_to_boolean(std::string_view value);
int x_to_boolean(eng::Real value);

// Every character but 0-9, A-Z, a-z and "." as "%" and two upper-case hex
// digits. Only character codes below 256 have such a form: a text holding any
// other character is refused (nullopt).
std::optional<std::string> x_uu_encode(std::string_view text);

// "\/" read as "/", then standard Base64 (padding optional); a character
// outside the alphabet refuses the text (nullopt).
std::optional<std::string> base64_decode2(std::string_view text);

// Time left as text: whole days, hours or minutes followed directly by the
// table's word, or the expired word.
std::string x_calculate_expire(eng::Real seconds);

// Opens the game's store page for the OS the game runs on (a build setting);
// nothing on any other OS.
void x_store_webpage();

// 1 when the pointer's room position lies strictly inside the rectangle
// (corners in any order), else 0.
int in_rectangle(eng::Real x1, eng::Real y1, eng::Real x2, eng::Real y2);

// A line on the debug output.
void x_log(std::string_view text);

// A screen title: the sprite's frame at the view's corner + (60, 70), then
// the caption with a black shadow, left-aligned and vertically centred at
// scale 1.8 (in the current run's draw pass).
void x_draw_title(int sprite, eng::Real frame, std::string_view caption);

// Makes caller the window's parent and puts the window one depth step in
// front of it; any window type with a `parent` field.
template <class Caller, class Window>
Window& x_lobby_window_add(const Caller& caller, Window& window) {
    window.parent = caller.id();
    window.depth = caller.depth - 1;
    return window;
}

// The spawner defaults, on any type with these fields.
template <class T>
void re_monster_create_init(T& self) {
    self.wave = 0;
    self.timer = 1;
    self.remain_check = 999999;
    self.chase_check = 0;
    self.pos_fix = 1;
    self.champion_check = 0;
    self.target_id = 0;
}

}  // namespace vm
