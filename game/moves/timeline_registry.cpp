#include "game/moves/timeline_registry.h"

#include "engine/runtime/runtime.h"

namespace vm {

namespace {

struct MoveTimeline {
    std::string_view name;
    MoveMomentSource moments = nullptr;
};

// Indexed by timeline number. A move set fills a timeline by naming the
// function that makes its moments here.
constexpr std::array<MoveTimeline, kMoveTimelineCount> kTimelines = {{
    {"e_entity_hurt_tl", nullptr},          // 0
    {"tl_pc_0_5_a0", nullptr},              // 1
    {"tl_pc_0_5_a1", nullptr},              // 2
    {"tl_pc_0_5_a2", nullptr},              // 3
    {"tl_pc_0_5_air", nullptr},             // 4
    {"tl_pc_0_5_ad", nullptr},              // 5
    {"e_player_skill_0_0_tl", nullptr},     // 6
    {"e_player_skill_0_1_tl", nullptr},     // 7
    {"e_player_skill_1_0_tl", nullptr},     // 8
    {"e_player_skill_1_1_tl", nullptr},     // 9
    {"e_player_skill_2_0_tl", nullptr},     // 10
    {"e_player_skill_2_1_tl", nullptr},     // 11
    {"e_player_skill_3_0_tl", nullptr},     // 12
    {"e_player_skill_3_1_tl", nullptr},     // 13
    {"e_player_skill_4_0_tl", nullptr},     // 14
    {"e_player_skill_4_1_tl", nullptr},     // 15
    {"pc_0_backstep_tl", nullptr},          // 16
    {"tl_pc_0_5_c_0", nullptr},             // 17
    {"tl_pc_0_5_c_1", nullptr},             // 18
    {"tl_pc_0_5_c_2_g", nullptr},           // 19
    {"tl_pc_0_5_c_3", nullptr},             // 20
    {"tl_pc_0_5_c_4", nullptr},             // 21
    {"tl_pc_0_5_c_5", nullptr},             // 22
    {"pc_0_2_tl", nullptr},                 // 23
    {"pc_0_3_tl", nullptr},                 // 24
    {"tl_pc_fall_empty", nullptr},          // 25
    {"tl_pc_rise_empty", nullptr},          // 26
    {"pc_0_4_tl", nullptr},                 // 27
    {"pc_0_9_tl", nullptr},                 // 28
    {"pc_0_8_tl", nullptr},                 // 29
    {"tl_pc_1_5_a0", nullptr},              // 30
    {"tl_pc_1_5_a1", nullptr},              // 31
    {"tl_pc_1_5_a2", nullptr},              // 32
    {"tl_pc_1_5_ad", nullptr},              // 33
    {"tl_pc_1_5_air", nullptr},             // 34
    {"tl_pc_1_5_s_0_0", nullptr},           // 35
    {"tl_pc_1_5_s_0_1", nullptr},           // 36
    {"tl_pc_1_5_s_1_0", nullptr},           // 37
    {"tl_pc_1_5_s_1_1", nullptr},           // 38
    {"tl_pc_1_5_s_2_0", nullptr},           // 39
    {"tl_pc_1_5_s_2_1", nullptr},           // 40
    {"tl_pc_1_5_s_3_0", nullptr},           // 41
    {"tl_pc_1_5_s_3_1", nullptr},           // 42
    {"tl_pc_1_5_s_4_0", nullptr},           // 43
    {"tl_pc_1_5_s_4_1", nullptr},           // 44
    {"tl_pc_1_5_c_0", nullptr},             // 45
    {"tl_pc_1_5_c_1", nullptr},             // 46
    {"tl_pc_1_5_c_3_a", nullptr},           // 47
    {"tl_pc_1_5_c_3_g", nullptr},           // 48
    {"tl_pc_1_5_c_4", nullptr},             // 49
    {"tl_pc_1_5_c_5", nullptr},             // 50
    {"tl_pc_1_backstep", nullptr},          // 51
    {"tl_pc_1_2", nullptr},                 // 52
    {"tl_pc_1_3", nullptr},                 // 53
    {"tl_pc_1_8", nullptr},                 // 54
    {"tl_pc_1_5_c_3_g_old", nullptr},       // 55
    {"tl_pc_2_backstep", nullptr},          // 56
    {"tl_pc_2_5_c0", nullptr},              // 57
    {"tl_pc_2_5_c1", nullptr},              // 58
    {"tl_pc_2_5_c2", nullptr},              // 59
    {"tl_pc_2_5_s_0_0", nullptr},           // 60
    {"tl_pc_2_5_s_1_0", nullptr},           // 61
    {"tl_pc_2_5_s_2_0", nullptr},           // 62
    {"tl_pc_2_5_a0", nullptr},              // 63
    {"tl_pc_2_5_a1", nullptr},              // 64
    {"tl_pc_2_5_a2", nullptr},              // 65
    {"tl_pc_2_5_ad", nullptr},              // 66
    {"tl_pc_2_5_air", nullptr},             // 67
    {"tl_pc_2_3", nullptr},                 // 68
    {"tl_pc_2_2", nullptr},                 // 69
    {"e_a1_8_5s0_tl", nullptr},             // 70
    {"e_a1_8_5_tl", nullptr},               // 71
    {"e_a1_7_5_tl", nullptr},               // 72
    {"e_a1_7_4_tl", nullptr},               // 73
    {"e_a1_0_5_tl", nullptr},               // 74
    {"tl_e_a1_6_m", nullptr},               // 75
    {"e_entity_super_attack_tl", nullptr},  // 76
    {"e_a2_4_5_tl", nullptr},               // 77
    {"e_a2_0_5_tl", nullptr},               // 78
    {"e_a2_7_5_tl", nullptr},               // 79
    {"e_a2_7_5s0_tl", nullptr},             // 80
    {"e_a2_6_5_tl", nullptr},               // 81
    {"e_a2_2_5_tl", nullptr},               // 82
    {"tl_e_a2_6_m", nullptr},               // 83
    {"e_a3_2_5_tl", nullptr},               // 84
    {"e_a3_0_5_tl", nullptr},               // 85
    {"e_a3_4_5_tl", nullptr},               // 86
    {"e_a3_6_5_tl", nullptr},               // 87
    {"e_a3_6_4_tl", nullptr},               // 88
    {"tl_e_a3_6_m", nullptr},               // 89
    {"e_a3_7_h_tl", nullptr},               // 90
    {"e_a3_7_5s0_tl", nullptr},             // 91
    {"e_a3_3_5_tl", nullptr},               // 92
    {"tl_e_a4_0_5", nullptr},               // 93
    {"tl_e_a4_1_5", nullptr},               // 94
    {"tl_e_a4_2_0n5", nullptr},             // 95
    {"tl_e_a4_3_5", nullptr},               // 96
    {"tl_e_a4_5_5", nullptr},               // 97
    {"tl_e_a4_6_5", nullptr},               // 98
    {"tl_e_a4_7_5", nullptr},               // 99
    {"tl_e_a4_7_5s0", nullptr},             // 100
    {"tl_e_a4_6_m", nullptr},               // 101
    {"e_entity_air_start_tl", nullptr},     // 102
    {"e_entity_attack_tl", nullptr},        // 103
    {"e_entity_bow_tl", nullptr},           // 104
    {"e_entity_dash_attack_tl", nullptr},   // 105
    {"e_swarm_jump_m_tl", nullptr},         // 106
    {"e_swarm_jump_tl", nullptr},           // 107
    {"e_swarm_move_tl", nullptr},           // 108
    {"tl_e_champ_i", nullptr},              // 109
    {"tl_e_champ_empty", nullptr},          // 110
    {"tl_e_champ_h", nullptr},              // 111
    {"tl_e_champ_m", nullptr},              // 112
    {"tl_e_boss_m_a1", nullptr},            // 113
    {"tl_e_boss_m_a2", nullptr},            // 114
    {"tl_e_boss_m_a3", nullptr},            // 115
    {"tl_e_boss_m_a4", nullptr},            // 116
    {"tl_e_champ_s", nullptr},              // 117
}};

constexpr std::array<std::string_view, kMoveTimelineCount> names_of() {
    std::array<std::string_view, kMoveTimelineCount> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = kTimelines[i].name;
    return out;
}
constexpr auto kNames = names_of();

}  // namespace

std::string_view move_timeline_name(int number) {
    if (number < 0 || number >= kMoveTimelineCount) return {};
    return kNames[static_cast<std::size_t>(number)];
}

int find_move_timeline(std::string_view name) {
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    return -1;
}

const std::array<std::string_view, kMoveTimelineCount>& move_timeline_names() {
    return kNames;
}

MoveMomentSource move_timeline_source(int number) {
    if (number < 0 || number >= kMoveTimelineCount) return nullptr;
    return kTimelines[static_cast<std::size_t>(number)].moments;
}

int register_move_timelines(eng::Timelines& into) {
    for (int n = 0; n < kMoveTimelineCount; ++n) {
        const MoveTimeline& t = kTimelines[static_cast<std::size_t>(n)];
        if (!into.define(n, t.name, t.moments ? t.moments() : MoveMoments{})) return 0;
    }
    return 1;
}

int register_move_timelines() {
    return register_move_timelines(eng::rt().timelines);
}

}  // namespace vm
