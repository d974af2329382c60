// The summon moves: a caster calls monsters tied to it, up to the cap of its
// move. Each member counts the caster's summons (one pool for all its
// summon moves and its champion copies) and, with room under the cap, makes
// 1..room spawn points along its width, each drawing its own kind; the
// points spawn one game tick later. The members differ only in cap, kinds
// and what the summons are given.

#include <array>
#include <string_view>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/items/options.h"
#include "game/moves/monsters/monster_moves.h"
#include "game/moves/move_book.h"
#include "game/moves/move_table.h"
#include "game/moves/move_vocabulary.h"
#include "game/stage/entity_dummy.h"

namespace vm {

namespace {

using eng::Real;

// The kinds a summon draws from: the type for each draw index with its
// weight. No weight at all means no draw: always the first type.
struct Kinds {
    std::array<int, 4> types{};
    std::array<Real, 4> weights{};
};

// Which kinds a member uses: its own, or by the player's level (the act-1
// boss summon).
enum class KindsBy { member, player_level };

struct Member {
    std::string_view timeline;
    std::array<Real, 2> times = {0, 1};
    int cap = 0;
    Kinds kinds;
    KindsBy by = KindsBy::member;
    Real patrol_range = 64;
    Real grade = 0.8;
    Real hp = 1.2;
    Opt<Real> hit_recovery = {};
    // Type 1027's special opens with the white burst.
    bool opens_white = false;
};

constexpr Kinds kAct1Mix = {{1000, 1002, 1003, 1004}, {10, 50, 25, 15}};
// 1020 under draws 1 and 2: weight 75.
constexpr Kinds kAct3Mix = {{1023, 1020, 1020, 1024}, {10, 50, 25, 15}};

constexpr Member kA16 = {.timeline = "tl_e_a1_6_m", .cap = 8, .kinds = kAct1Mix, .grade = 0.5};
constexpr Member kA26 = {.timeline = "tl_e_a2_6_m", .cap = 3, .kinds = {{1011, 1012}, {20, 80}}};
constexpr Member kA36 = {.timeline = "tl_e_a3_6_m", .cap = 5, .kinds = {{1024}, {}}};
constexpr Member kA375 = {.timeline = "e_a3_7_5s0_tl",
                          .cap = 6,
                          .kinds = kAct3Mix,
                          .patrol_range = 128,
                          .hit_recovery = 0.75,
                          .opens_white = true};
constexpr Member kA46 = {.timeline = "tl_e_a4_6_m", .cap = 8, .kinds = {{1034}, {}}, .grade = 0.6};
constexpr Member kBossA1 = {
    .timeline = "tl_e_boss_m_a1", .cap = 5, .kinds = kAct1Mix, .by = KindsBy::player_level};
constexpr Member kBossA2 = {
    .timeline = "tl_e_boss_m_a2", .cap = 5, .kinds = {{1011, 1010, 1018, 1012}, {10, 50, 25, 15}}};
constexpr Member kBossA3 = {.timeline = "tl_e_boss_m_a3", .cap = 5, .kinds = kAct3Mix};
constexpr Member kBossA4 = {
    .timeline = "tl_e_boss_m_a4", .cap = 5, .kinds = {{1035, 1030, 1031, 1033}, {10, 50, 25, 15}}};

// The act-1 boss brings only the weakest kinds to a beginner: by the level
// of the player's actor, read once per cast; the full mix at any other level
// or with no player actor.
Kinds boss_a1_kinds() {
    const auto* player = eng::rt().world.get<sys_entity>(g2().player_id);
    const Real level = player != nullptr ? player->e_status_0[1][1] : 0;
    Kinds k = kAct1Mix;
    if (level == 1) k.weights = {0, 100, 0, 0};
    if (level == 2) k.weights = {0, 80, 20, 0};
    return k;
}

int draw_kind(const Kinds& k) {
    const auto& w = k.weights;
    if (w[0] + w[1] + w[2] + w[3] <= 0) return k.types[0];
    const int i = re_get_option_per(w[0], w[1], w[2], w[3], 0, 0);
    return k.types[static_cast<std::size_t>(i)];
}

void summon(sys_entity& e, const Member& m) {
    if (m.opens_white) white_burst(e);
    const int room = m.cap - count_summons(e, m.cap);
    if (room <= 0) return;
    const Kinds kinds = m.by == KindsBy::player_level ? boss_a1_kinds() : m.kinds;
    const auto n = eng::game_rng().irandom_range(1, room);
    for (std::int64_t k = 0; k < n; ++k) {
        entity_dummy& p = summon_point(e);
        p.spawn_id = draw_kind(kinds);
        p.summoner_id = e.id();
        p.patrol_target_fix = e.id();
        p.is_patrol = 1;
        p.patrol_x_range_fix = m.patrol_range;
        p.time = 1;
        p.is_chaser = 1;
        p.pos_fix = 1;
        p.grade_per = m.grade;
        p.hp_per = m.hp;
        if (m.hit_recovery.set) p.hrecover_per = m.hit_recovery.value;
        p.is_not_drop = kNoDropAll;
        p.spawn_time = 1;
    }
}

void run_moment(sys_entity& e, const Member& m, std::size_t k) {
    if (k == 0)
        summon(e, m);
    else
        ability_end(e);
}

}  // namespace

void monster_summons(MoveBook& book) {
    fill_table<kA16, run_moment>(book);
    fill_table<kA26, run_moment>(book);
    fill_table<kA36, run_moment>(book);
    fill_table<kA375, run_moment>(book);
    fill_table<kA46, run_moment>(book);
    fill_table<kBossA1, run_moment>(book);
    fill_table<kBossA2, run_moment>(book);
    fill_table<kBossA3, run_moment>(book);
    fill_table<kBossA4, run_moment>(book);
}

}  // namespace vm
