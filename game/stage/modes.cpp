/*
 * Holds what the two wave modes share: the formulas for waves, limits, gaps and rewards, and the
 * base controller that counts the timers. on_create() derives wave, stage level and difficulty
 * from the chosen start step; on_step() then runs start() once and afterwards, step by step,
 * watch(), check_loss() and the timers that came due, through methods the modes supply. To send a
 * monster a mode calls monster_point(), adjusts the point if it wants and passes it to spawn().
 * The counters set by schedule_wave() are used up by monster_point(), and lose() stops everything.
 */
#include "game/stage/modes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/assets/sprites_stage_flow.h"
#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/stage/ally_order.h"
#include "game/stage/bounty_crate.h"
#include "game/stage/carry_over.h"
#include "game/stage/entity_dummy.h"
#include "game/stage/result.h"
#include "game/stage/stage_controller.h"
#include "game/stage_ui/hud_banner.h"
#include "game/stage_ui/hud_game_msg.h"
#include "game/text/languages.h"
#include "game/text/localize.h"
#include "game/widgets/button.h"
#include "game/widgets/panel.h"

namespace vm {

namespace {

using eng::Real;

constexpr int kWavesPerStep = 6;
constexpr int kLastStartWave = 72;
constexpr Real kStartFrames = 2;
constexpr Real kFirstWaveTicks = 60;

// A boss's type by the character's level: the first row it has reached.
struct BossRow {
    int from_level;
    std::array<int, 4> types;
    // How many of the types are filled in. The rest are 0 and must stay out of the draw.
    std::size_t count;
};
constexpr BossRow kMidBossRows[] = {{21, {1007, 1016, 1026, 1036}, 4},
                                    {15, {1007, 1016, 1026}, 3},
                                    {9, {1007, 1016}, 2},
                                    {3, {1007}, 1}};
// Below level 6 no row fits and mode_boss_choices() answers an empty span.
constexpr BossRow kBossRows[] = {
    {24, {1008, 1017, 1037}, 3}, {12, {1008, 1017}, 2}, {6, {1008}, 1}};
// Added to a boss's level, HP, attack and defence factors.
constexpr std::array<Real, 4> kMidBossAdditions = {0.5, 0.75, -0.35, -0.35};
constexpr std::array<Real, 4> kBossAdditions = {0.75, 1, -0.5, -0.5};
// Sizes some kinds are drawn at.
struct KindScale {
    int type;
    Real scale;
};
constexpr KindScale kKindScales[] = {{1017, 1.5}, {1037, 0.9}};

// Every mode monster pays a tenth of its orbs and buff pick-ups and no
// experience, gold or equipment.
constexpr Real kMonsterDrops = 0.1;
constexpr int kMonsterNoDrop = 2 | 4 | 8;

struct AllyChance {
    int from_level;
    int percent;
};
// The first row reached counts, so the levels must fall from row to row: level 25 gets 3 percent,
// level 9 gets 16.
constexpr AllyChance kAllyChances[] = {{30, 1}, {20, 3}, {10, 8}, {1, 16}};
constexpr int kCalledChance = 100;
constexpr Real kCalledReturnTime = 300;

constexpr eng::Colour kBannerBand = 1118498;
constexpr eng::Colour kBannerGlow = 255;
constexpr Real kBossBannerY = 120;
constexpr Real kBannerTicks = 120;

constexpr Real kCrateScale = 0.75;
constexpr Real kLabelIcon = 24;
constexpr Real kLabelPadding = 40;
constexpr Real kLabelHeight = 42;

int character_level() {
    return sv_get(g2().sv_char_offset + cb_level);
}

Real sin_degrees(Real d) {
    return std::sin(d * std::numbers::pi / 180);
}

// 1 + the sum of the three slots when any of them is above 0, else 1.
Real bonus_factor(const std::array<double, 3>& bonus) {
    // A negative slot counts only beside a positive one: 0.2 and -0.1 give 1.1, while -0.1 alone
    // gives 1.
    if (std::none_of(bonus.begin(), bonus.end(), [](double b) { return b > 0; })) return 1;
    return 1 + bonus[0] + bonus[1] + bonus[2];
}

}  // namespace

// Step 0 starts at wave 1 with start_wave 1. Step 1 starts at wave 6 and step 12 or more at wave
// 72, both with start_wave 0. start_wave then rises with wave, so it tells how far this run has
// come, whatever wave it began at.
ModeStart mode_start(int step) {
    const int wave = std::clamp(kWavesPerStep * step, 1, kLastStartWave);
    return {wave, wave == 1 ? 1 : 0};
}

// The level overrules the given difficulty from 25 on (1) and from 49 on (2); up to 24 the given
// one stands.
int mode_tier(int level, int difficulty) {
    if (level > 48) return 2;
    if (level > 24) return 1;
    return difficulty;
}

// Grows with the wave and with the length of the run, each up to a cap. Wave 1 of a fresh run
// gives 5 + 1 + 0 = 6, a start at wave 6 gives 5 + 5 - 1 = 9, and the most is 15, from start_wave
// 6 on.
int mode_enemy_limit(int wave, int start_wave) {
    return 5 + std::min(wave, 5) + std::min(start_wave - 1, 5);
}

WaveSchedule mode_wave_schedule(int wave, int start_wave, eng::Rng& rng) {
    WaveSchedule s;
    s.champ_spawn = 1;
    // Odd multiples of three, such as waves 3, 9 and 15, have 2 to 4 champions instead of 1. The
    // generator is drawn from in those waves only.
    if (wave % 3 == 0 && wave % 2 == 1)
        s.champ_spawn += 1 + static_cast<int>(rng.irandom_range(0, 2));
    // Bosses follow start_wave, not wave, so a late start does not meet one at once: a mid boss at
    // 5, a boss at 11, a mid boss at 17, a boss at 23.
    if (start_wave % 6 == 5) {
        if (start_wave % 12 == 5)
            s.mid_boss_spawn = 1;
        else
            s.boss_spawn = 1;
    }
    return s;
}

// Rows must be in falling order of from_wave, each with at least one entry, as size() - 1 would
// wrap on an empty one. The second draw is made only for a pair.
int mode_base_pick(std::span<const ModePickRow> rows, int wave, eng::Rng& rng) {
    for (const ModePickRow& row : rows) {
        if (wave < row.from_wave) continue;
        const ModePick& p = row.entries[static_cast<std::size_t>(
            rng.irandom_range(0, static_cast<Real>(row.entries.size() - 1)))];
        if (p.b == 0) return p.a;
        return rng.irandom_range(0, 1) == 0 ? p.a : p.b;
    }
    // A wave below all rows gets the first type of the last row, and an empty table gives 0.
    return rows.empty() || rows.back().entries.empty() ? 0 : rows.back().entries[0].a;
}

// A character of level 10 gets 1007 or 1016 as mid boss and 1008 as boss. An empty answer means
// the level is too low for that kind, and the caller must check for it before drawing.
std::span<const int> mode_boss_choices(bool mid_boss, int character_level) {
    const std::span<const BossRow> rows =
        mid_boss ? std::span<const BossRow>(kMidBossRows) : std::span<const BossRow>(kBossRows);
    for (const BossRow& r : rows)
        if (character_level >= r.from_level) return {r.types.data(), r.count};
    return {};
}

int mode_ally_chance(int character_level) {
    for (const AllyChance& c : kAllyChances)
        if (character_level >= c.from_level) return c.percent;
    return 0;
}

// The gap shrinks along a quarter sine and stops at wave 6, where the angle reaches 90: 250 ticks
// at wave 2, 200 from wave 6 on. A round that began a wave adds 180.
Real survival_round_gap(int wave, bool wave_began) {
    return (wave_began ? 180 : 0) + 300 - 100 * sin_degrees(std::min(90, 15 * wave));
}

// Reaches its shortest at wave 3: 260 ticks at wave 1, 220 from wave 3 on.
Real defence_round_gap(int wave) {
    return 300 - 80 * sin_degrees(std::min(90, 30 * wave));
}

Real survival_crate_exp(int level, int difficulty, Real u, const std::array<double, 3>& bonus) {
    Real d = 0.75;
    if (difficulty == 1) d *= 1.25;
    if (difficulty == 2) d *= 1.4;
    Real e = std::ceil(std::min(level, 80) * 24 * d * u);
    if (bonus_factor(bonus) != 1) e = std::ceil(e * bonus_factor(bonus));
    return 15 * e;
}

// The base is at least 8, which carries the first levels: level 1 at difficulty 0 with u of 1 has
// 8 instead of 3, and 15 * round(8 / 3) = 45. Level 10 gives 15 * 10 = 150.
Real defence_crate_gold(int level, int difficulty, Real u, const std::array<double, 3>& bonus) {
    Real d = 1;
    if (difficulty == 1) d *= 1.25;
    if (difficulty == 2) d *= 1.3;
    Real g = std::ceil(std::max<Real>(8, std::min(level, 80) * 3 * d) * u);
    if (bonus_factor(bonus) != 1) g = std::ceil(g * bonus_factor(bonus));
    return 15 * eng::round_nearest(g / 3);
}

void sys_mode_maneger::on_create() {
    sys_game_parent_obj::on_create();
    global2& g = g2();
    g.stage_lv = 1;
    // Anything that is not the survival mode counts as mode 1.
    g.stage_mode = is_a(eng::type_of<sys_mode_survival>()) ? 2 : 1;
    g.record = 0;
    const ModeStart s = mode_start(g.wave_status);
    wave = s.wave;
    start_wave = s.start_wave;
    g.stage_lv = wave;
    // Reads the stage level, so it must follow its assignment. A start at wave 30 is tier 1
    // whatever was chosen; a start at wave 18 keeps the chosen difficulty.
    g.stage_difficulty = mode_tier(g.stage_lv, g.stage_difficulty);
    enemy_limit = 10;
    champ_spawn = boss_spawn = mid_boss_spawn = 0;
    spawn_count = 0;
    enemy_size = 0;
    lose_check = 0;
    // A timer at 0 or below is off and is skipped by on_step().
    time.fill(-1);
    time[kStartTimer] = kStartFrames;
    score_x = g.device_gui_w / 2;
    score_y = 35;
    wave_label();
}

// A timer that an action of this step arms counts from the next frame.
void sys_mode_maneger::on_step() {
    sys_game_parent_obj::on_step();
    if (lose_check == 1) return;
    Real& start_time = time[kStartTimer];
    bool start_due = false;
    if (start_time > 0) {
        // Counts whole steps, unlike the timers below, which go down by delta_current. From 2,
        // start() runs in the second step.
        start_time -= 1;
        start_due = start_time <= 0;
    }
    constexpr std::array<int, 3> kCounted = {kWaveTimer, kSpawnTimer, kRecountTimer};
    // What is due is noted before any action runs, so an action that sets a timer does not have it
    // counted down in the same step.
    std::array<bool, kCounted.size()> due{};
    for (std::size_t k = 0; k < kCounted.size(); ++k) {
        Real& t = time[static_cast<std::size_t>(kCounted[k])];
        if (t <= 0) continue;
        t -= delta_current;
        due[k] = t <= 0;
    }
    if (start_due) start();
    // Before start() has run there is no stone id to look up, and check_loss() would take that for
    // a loss.
    if (start_time > 0) return;
    watch();
    check_loss();
    // lose() has switched the timers off, but due was filled before that; without this return a
    // timer that ran out in this step would still act.
    if (lose_check == 1) return;
    for (std::size_t k = 0; k < kCounted.size(); ++k)
        if (due[k]) run_timer(kCounted[k]);
}

void sys_mode_maneger::run_timer(int index) {
    switch (index) {
        case kWaveTimer:
            wave_timer();
            break;
        case kSpawnTimer:
            spawn_timer();
            break;
        case kRecountTimer:
            event_user(0);
            break;
        default:
            break;
    }
}

void sys_mode_maneger::start() {
    enemy_t_id = 1;
    event_user(0);
    event_user(2);
    time[kWaveTimer] = kFirstWaveTicks;
    ally_roll();
}

// Works once per run, as later calls find lose_check set. If a result object already exists, the
// game-over timers and the difficulty are left alone, but the mode stops all the same.
void sys_mode_maneger::lose(Real banner, Real decision) {
    if (lose_check == 1) return;
    sys_game* game = stage_controller();
    if (game != nullptr && !eng::rt().world.exists_type<sys_result_obj>()) {
        game->time[kTimerGameOver] = banner;
        game->time[kTimerAfterDeath] = decision;
        g2().stage_difficulty = 0;
    }
    time.fill(-1);
    g2().record = 0;
    lose_check = 1;
}

// Characters, with type ids up to 999, are not counted. With unsummoned_only an actor that has a
// summoner is left out too.
int sys_mode_maneger::count_team(int team, int except, bool unsummoned_only) const {
    int n = 0;
    eng::rt().world.for_each<sys_entity>([&](const sys_entity& a) {
        if (a.t_id != team || a.e_id <= 999 || a.e_id == except) return;
        if (unsummoned_only && a.summoner_id > 0) return;
        ++n;
    });
    return n;
}

void sys_mode_maneger::recount() {
    // -1 as the excepted type leaves out nobody further.
    enemy_size = count_team(enemy_t_id, -1, true);
}

void sys_mode_maneger::wave_label() {
    s_string = "WAVE " + std::to_string(wave);
    eng::Gfx& g = eng::rt().gfx;
    const int font = g.font();
    // The width depends on the font in use, so the label's font is set for measuring and the
    // former one put back.
    g.set_font(g2().FONT_DEFUALT_16);
    s_width = kLabelIcon + g.string_width(s_string);
    g.set_font(font);
    // Left edge that centres icon and text together on score_x: at 480 with a width of 104 it is
    // 428.
    d_x = eng::round_nearest(score_x - s_width / 2);
}

void sys_mode_maneger::on_draw_gui(eng::Gfx& g) {
    if (g2().record != 1) return;
    const Real w = s_width + kLabelPadding;
    g.set_colour(eng::kWhite);
    g.set_alpha(1);
    x_ui_draw_panel(kSpritePanelDefault, 0, score_x - w / 2, score_y - kLabelHeight / 2, w,
                    kLabelHeight);
    g.draw_sprite(kWaveTimerSprite, 0, d_x, score_y);
    g.set_font(g2().FONT_DEFUALT_16);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::middle);
    g.draw_text(d_x + kLabelIcon, score_y, s_string);
    g.set_valign(eng::VAlign::top);
}

// The draws come in a fixed order: the pick of "any" character, the chance,
// the order's own character, then the level cuts.
void sys_mode_maneger::ally_roll() {
    eng::World& world = eng::rt().world;
    global2& g = g2();
    eng::Rng& rng = eng::game_rng();
    sys_pc_info_obj* carry = world.first<sys_pc_info_obj>();
    const bool called = carry != nullptr && carry->call_item == 1;
    // -1 stands for any character. The pick is written back, so the order below uses the same one.
    if (called && carry->call_item_char == -1) carry->call_item_char = ally_other_character();
    // One ally per run by chance; a called one comes even after that.
    if (g.ally_is_spawn != 0 && !called) return;
    const int level = character_level();
    const int chance = called ? kCalledChance : mode_ally_chance(level);
    // Draws 1 to 100, so a chance of 16 passes on 1 to 16 and a called ally's 100 does not fail. A
    // failed roll returns before ally_is_spawn is set.
    if (1 + rng.irandom_range(0, 99) > chance) return;
    sys_entity* player = nullptr;
    world.for_each<sys_entity>([&](sys_entity& a) {
        if (player == nullptr && a.is_player == 1) player = &a;
    });
    if (player != nullptr) {
        auto* order = world.create<ally_create_obj>(player->x, player->y);
        order->creater_id = player->id();
        order->t_id = player->t_id;
        if (called) {
            order->spawn_id = carry->call_item_char;
            order->spawn_lv = level;
            order->atk_lv = level;
            order->def_lv = level + 5 + static_cast<Real>(rng.irandom_range(0, 5));
            order->return_time = kCalledReturnTime;
        } else {
            order->spawn_id = ally_other_character();
            order->spawn_lv = g.stage_lv - static_cast<Real>(rng.irandom_range(0, 2));
            // Both are taken from the level just drawn, not from the stage level: at stage 30 the
            // ally has level 28 to 30, attack level 18 to 30 and defence level 23 to 30.
            order->atk_lv = order->spawn_lv - static_cast<Real>(rng.irandom_range(0, 10));
            order->def_lv = order->spawn_lv - static_cast<Real>(rng.irandom_range(0, 5));
        }
        order->event_user(0);
    }
    g.ally_is_spawn = 1;
    if (!called) re_hud_game_msg(0, loc().LANG_ALLY_CALL, eng::kWhite, -1);
}

// Reads the current wave, so next_wave_level() has to come first. The counts are replaced, not
// added to: a champion or boss not sent in the last wave is dropped.
void sys_mode_maneger::schedule_wave() {
    enemy_limit = mode_enemy_limit(wave, start_wave);
    const WaveSchedule s = mode_wave_schedule(wave, start_wave, eng::game_rng());
    champ_spawn = s.champ_spawn;
    boss_spawn = s.boss_spawn;
    mid_boss_spawn = s.mid_boss_spawn;
}

void sys_mode_maneger::next_wave_level() {
    global2& g = g2();
    // Cleared before mode_tier() looks at it, so from the second wave on the chosen difficulty no
    // longer counts: 0 up to level 24, then 1, then 2 from 49.
    g.stage_difficulty = 0;
    g.stage_lv += 1;
    wave += 1;
    start_wave += 1;
    g.stage_difficulty = mode_tier(g.stage_lv, g.stage_difficulty);
}

// Prepares a point but spawns nothing, so the caller can still change it and must then call
// spawn(). A mid boss goes before a boss, and a champion comes only when neither is due. boss
// tells the caller which case it was.
entity_dummy& sys_mode_maneger::monster_point(Real at_x, Real at_y, int base_pick, bool& boss) {
    eng::Rng& rng = eng::game_rng();
    auto* point = eng::rt().world.create<entity_dummy>(at_x, at_y);
    point->spawn_id = base_pick;
    boss = mid_boss_spawn > 0 || boss_spawn > 0;
    if (boss) {
        const bool mid = mid_boss_spawn > 0;
        const std::span<const int> choices = mode_boss_choices(mid, character_level());
        // With no boss type for the level, the base pick stays but still gets the boss's factors
        // and banner.
        if (!choices.empty())
            point->spawn_id = choices[static_cast<std::size_t>(
                rng.irandom_range(0, static_cast<Real>(choices.size() - 1)))];
        point->e_status_etc = mid ? kMidBossAdditions : kBossAdditions;
        point->hud_boss = 2;
        re_hud_game_hmsg(kBossBannerY, loc().LANG_APPEARBOSS, eng::kWhite, kBannerBand, kBannerGlow,
                         1, kBannerTicks);
        (mid ? mid_boss_spawn : boss_spawn) -= 1;
    } else if (champ_spawn > 0) {
        point->champ_fix = 1;
        champ_spawn -= 1;
    }
    // Comes after the boss choice, since the size goes by the final type.
    for (const KindScale& k : kKindScales)
        if (point->spawn_id == k.type) point->image_xscale = point->image_yscale = k.scale;
    point->is_chaser = 1;
    point->pos_fix = 1;
    point->drop_per = kMonsterDrops;
    point->is_not_drop = kMonsterNoDrop;
    point->team_id = enemy_t_id;
    point->ai_x_sight_fix = static_cast<Real>(eng::rt().rooms.state().width);
    return *point;
}

void sys_mode_maneger::spawn(entity_dummy& point) {
    point.event_user(0);
    // Counted here rather than at the next recount, so the caps in the modes' loops hold within a
    // round.
    enemy_size += 1;
    spawn_count += 1;
}

// Gives a crate without gold and with its item, consume and rune values at -1. The caller puts in
// its own reward and then runs the crate's event 0.
npc_bounty_crate_obj& sys_mode_maneger::crate_at(Real at_x, Real at_y) const {
    auto* crate = eng::rt().world.create<npc_bounty_crate_obj>(at_x, at_y);
    crate->visible = true;
    crate->image_xscale = crate->image_yscale = kCrateScale;
    crate->gold_count = 0;
    crate->gold_amount = 0;
    crate->item_per = crate->consume_per = crate->rune_per = -1;
    return *crate;
}

std::array<double, 3> sys_mode_maneger::player_bonus(int column) const {
    std::array<double, 3> b{};
    const auto* player = eng::rt().world.get<sys_entity>(g2().player_id);
    // Without a player the slots stay 0 and bonus_factor() gives 1, so the reward is paid
    // unraised.
    if (player == nullptr) return b;
    for (std::size_t s = 0; s < b.size(); ++s)
        b[s] = player->e_status_item[s][static_cast<std::size_t>(column)];
    return b;
}

}  // namespace vm
