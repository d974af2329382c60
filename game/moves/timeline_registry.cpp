/*
 * Holds the fixed table of move timeline names, where a name's position is its number, and serves
 * lookups both ways as well as the definition of the whole set. To register, the move sets first
 * fill a MoveBook, then the table is walked in order and each number is defined with its name and
 * the book's moments for it. The table is constexpr, so lookups need no set-up. Inserting a name
 * in the middle renumbers those after it, which would break whatever refers to a timeline by
 * number; a name added at the end needs kMoveTimelineCount raised with it.
 */
#include "game/moves/timeline_registry.h"

#include "engine/runtime/runtime.h"
#include "game/moves/move_book.h"

namespace vm {

namespace {

// Indexed by timeline number. The move sets fill the moments by these names
// (move_book.h).
constexpr std::array<std::string_view, kMoveTimelineCount> kNames = {{
    "e_entity_hurt_tl",          // 0
    "tl_pc_0_5_a0",              // 1
    "tl_pc_0_5_a1",              // 2
    "tl_pc_0_5_a2",              // 3
    "tl_pc_0_5_air",             // 4
    "tl_pc_0_5_ad",              // 5
    "e_player_skill_0_0_tl",     // 6
    "e_player_skill_0_1_tl",     // 7
    "e_player_skill_1_0_tl",     // 8
    "e_player_skill_1_1_tl",     // 9
    "e_player_skill_2_0_tl",     // 10
    "e_player_skill_2_1_tl",     // 11
    "e_player_skill_3_0_tl",     // 12
    "e_player_skill_3_1_tl",     // 13
    "e_player_skill_4_0_tl",     // 14
    "e_player_skill_4_1_tl",     // 15
    "pc_0_backstep_tl",          // 16
    "tl_pc_0_5_c_0",             // 17
    "tl_pc_0_5_c_1",             // 18
    "tl_pc_0_5_c_2_g",           // 19
    "tl_pc_0_5_c_3",             // 20
    "tl_pc_0_5_c_4",             // 21
    "tl_pc_0_5_c_5",             // 22
    "pc_0_2_tl",                 // 23
    "pc_0_3_tl",                 // 24
    "tl_pc_fall_empty",          // 25
    "tl_pc_rise_empty",          // 26
    "pc_0_4_tl",                 // 27
    "pc_0_9_tl",                 // 28
    "pc_0_8_tl",                 // 29
    "tl_pc_1_5_a0",              // 30
    "tl_pc_1_5_a1",              // 31
    "tl_pc_1_5_a2",              // 32
    "tl_pc_1_5_ad",              // 33
    "tl_pc_1_5_air",             // 34
    "tl_pc_1_5_s_0_0",           // 35
    "tl_pc_1_5_s_0_1",           // 36
    "tl_pc_1_5_s_1_0",           // 37
    "tl_pc_1_5_s_1_1",           // 38
    "tl_pc_1_5_s_2_0",           // 39
    "tl_pc_1_5_s_2_1",           // 40
    "tl_pc_1_5_s_3_0",           // 41
    "tl_pc_1_5_s_3_1",           // 42
    "tl_pc_1_5_s_4_0",           // 43
    "tl_pc_1_5_s_4_1",           // 44
    "tl_pc_1_5_c_0",             // 45
    "tl_pc_1_5_c_1",             // 46
    "tl_pc_1_5_c_3_a",           // 47
    "tl_pc_1_5_c_3_g",           // 48
    "tl_pc_1_5_c_4",             // 49
    "tl_pc_1_5_c_5",             // 50
    "tl_pc_1_backstep",          // 51
    "tl_pc_1_2",                 // 52
    "tl_pc_1_3",                 // 53
    "tl_pc_1_8",                 // 54
    "tl_pc_1_5_c_3_g_old",       // 55
    "tl_pc_2_backstep",          // 56
    "tl_pc_2_5_c0",              // 57
    "tl_pc_2_5_c1",              // 58
    "tl_pc_2_5_c2",              // 59
    "tl_pc_2_5_s_0_0",           // 60
    "tl_pc_2_5_s_1_0",           // 61
    "tl_pc_2_5_s_2_0",           // 62
    "tl_pc_2_5_a0",              // 63
    "tl_pc_2_5_a1",              // 64
    "tl_pc_2_5_a2",              // 65
    "tl_pc_2_5_ad",              // 66
    "tl_pc_2_5_air",             // 67
    "tl_pc_2_3",                 // 68
    "tl_pc_2_2",                 // 69
    "e_a1_8_5s0_tl",             // 70
    "e_a1_8_5_tl",               // 71
    "e_a1_7_5_tl",               // 72
    "e_a1_7_4_tl",               // 73
    "e_a1_0_5_tl",               // 74
    "tl_e_a1_6_m",               // 75
    "e_entity_super_attack_tl",  // 76
    "e_a2_4_5_tl",               // 77
    "e_a2_0_5_tl",               // 78
    "e_a2_7_5_tl",               // 79
    "e_a2_7_5s0_tl",             // 80
    "e_a2_6_5_tl",               // 81
    "e_a2_2_5_tl",               // 82
    "tl_e_a2_6_m",               // 83
    "e_a3_2_5_tl",               // 84
    "e_a3_0_5_tl",               // 85
    "e_a3_4_5_tl",               // 86
    "e_a3_6_5_tl",               // 87
    "e_a3_6_4_tl",               // 88
    "tl_e_a3_6_m",               // 89
    "e_a3_7_h_tl",               // 90
    "e_a3_7_5s0_tl",             // 91
    "e_a3_3_5_tl",               // 92
    "tl_e_a4_0_5",               // 93
    "tl_e_a4_1_5",               // 94
    "tl_e_a4_2_0n5",             // 95
    "tl_e_a4_3_5",               // 96
    "tl_e_a4_5_5",               // 97
    "tl_e_a4_6_5",               // 98
    "tl_e_a4_7_5",               // 99
    "tl_e_a4_7_5s0",             // 100
    "tl_e_a4_6_m",               // 101
    "e_entity_air_start_tl",     // 102
    "e_entity_attack_tl",        // 103
    "e_entity_bow_tl",           // 104
    "e_entity_dash_attack_tl",   // 105
    "e_swarm_jump_m_tl",         // 106
    "e_swarm_jump_tl",           // 107
    "e_swarm_move_tl",           // 108
    "tl_e_champ_i",              // 109
    "tl_e_champ_empty",          // 110
    "tl_e_champ_h",              // 111
    "tl_e_champ_m",              // 112
    "tl_e_boss_m_a1",            // 113
    "tl_e_boss_m_a2",            // 114
    "tl_e_boss_m_a3",            // 115
    "tl_e_boss_m_a4",            // 116
    "tl_e_champ_s",              // 117
}};

}  // namespace

// Numbers outside the table, such as 118 or the -1 that find_move_timeline gives for an unknown
// name, answer an empty view. The other views point at string literals and stay valid as long as
// the program runs.
std::string_view move_timeline_name(int number) {
    if (number < 0 || number >= kMoveTimelineCount) return {};
    // The range check has to come before this cast: a negative number would turn into a huge
    // unsigned index.
    return kNames[static_cast<std::size_t>(number)];
}

// Compares whole names, case included, from number 0 up: "tl_pc_1_5_c_3_g" gives 48 although entry
// 55 starts with the same text. If two entries were equal, the lower number would win.
int find_move_timeline(std::string_view name) {
    // Refused before the search, because a table entry left without a text would be an empty view
    // and would match.
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    return -1;
}

// Hands out the table itself, not a copy; the position in it is the timeline number.
const std::array<std::string_view, kMoveTimelineCount>& move_timeline_names() {
    return kNames;
}

// Stops at the first refusal without undoing anything: if number 30 is refused, 0 to 29 stay
// defined in `into`.
int register_move_timelines(eng::Timelines& into) {
    MoveBook book;
    // Has to run before the loop, which takes from the book whatever moments are there under each
    // number.
    fill_move_sets(book);
    for (int n = 0; n < kMoveTimelineCount; ++n)
        if (!into.define(n, kNames[static_cast<std::size_t>(n)], book.moments(n))) return 0;
    // Reached only after all 118 definitions were accepted.
    return 1;
}

// Needs a current run, whose timelines it passes to the overload above. Repeating the call on the
// same run answers 0 at once, since number 0 is already defined.
int register_move_timelines() {
    return register_move_timelines(eng::rt().timelines);
}

}  // namespace vm
