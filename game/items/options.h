#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"

namespace vm {

using eng::Real;

// An option string is entries joined by "|", each entry fields joined by ":"
// (field 0 the option id). Readers take entries from the first on and stop at
// the first empty one; a text holding no "|" holds no entry at all, and an
// entry holding no ":" has no fields, so every reader of a field sees "".
using OptionEntry = std::vector<std::string>;
std::vector<OptionEntry> option_entries(std::string_view option_string);
std::string option_string_join(std::span<const OptionEntry> entries);

// A field as a number; a field that is not a number reads as 0.
Real option_number(std::string_view field);

// Rolls at or above these mark a perfect or a good option.
inline constexpr Real kPerfectRoll = 108;
inline constexpr Real kGoodRoll = 105;

// The text of that field of the first entry of that id; "" when absent.
std::string re_item_option_get_orig(std::string_view option_string, std::string_view option_id,
                                    int field_index);
// That field of every entry of that id replaced; only the entries before the
// first empty one are written back.
std::string re_item_option_fix(std::string_view option_string, std::string_view option_id,
                               int field_index, std::string_view value);
std::string re_item_option_fix(std::string_view option_string, std::string_view option_id,
                               int field_index, Real value);
// "★" for a perfect roll, "☆" for a good one, else "".
std::string re_item_option_get_grade(Real roll);

// Weighted draws; no reseed here (callers reseed before a series of draws).
int re_get_option_per(Real w0, Real w1, Real w2, Real w3, Real w4, Real w5);
int re_get_grade_per(Real common, Real magic, Real rare, Real unique);

// The index that a draw r in [0, sum of weights) lands on: the first k with
// r < w0 + ... + wk. Never an index of weight 0 while some weight is
// positive: a draw that lands past the end through rounding takes the last
// index of positive weight. All weights 0 answer the last index.
int weighted_index(std::span<const Real> weights, Real r);

// One random option of a template's pool.
struct OptionPoolEntry final {
    int id = 0;
    Real weight = 0;
    int layer = 0;
};
// The walk of one pool draw: only entries of positive weight are visited, and
// the walk ends on the last of them, so it never lands on an option already
// drawn nor runs off the end. -1 when no weight is positive.
int option_pool_pick(std::span<const OptionPoolEntry> pool, Real r);

// The candidates of a trait option for a character (0 or 1) and item level:
// actives twice, passives once.
std::vector<int> skill_option_pool(int character, Real item_level);

std::string re_item_option_rand(int option_id, int character, Real character_level,
                                Real item_level);
int re_get_skill_option(int character, Real item_level);
std::string re_item_option_create(std::string_view option_template, int random_options,
                                  int character, Real character_level, Real item_level);
std::string re_item_option_generate(int item_id, int grade, int character, Real character_level,
                                    Real item_level);

}  // namespace vm
