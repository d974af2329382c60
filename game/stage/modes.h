#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/rng.h"
#include "engine/core/types.h"
#include "engine/world/events.h"
#include "game/stage/stage_room_parent.h"

namespace vm {

class entity_dummy;
class npc_bounty_crate_obj;

// The first wave of a mode run from the start step bought on the stage info
// window: wave 6 x step (1 to 72), and whether the run counts from wave 1.
struct ModeStart {
    int wave;
    int start_wave;
};
ModeStart mode_start(int step);

// The difficulty that follows a wave's level: 2 above 48, 1 above 24, else
// the one given (a wave change resets it to 0 first).
int mode_tier(int level, int difficulty);

// Enemies allowed alive in a wave: 5 + min(wave, 5) + min(start_wave - 1, 5).
int mode_enemy_limit(int wave, int start_wave);

// The champions, bosses and mid bosses a wave brings. The extra champions of
// waves 3, 9, 15, ... are drawn from the generator.
struct WaveSchedule {
    int champ_spawn = 0;
    int boss_spawn = 0;
    int mid_boss_spawn = 0;
};
WaveSchedule mode_wave_schedule(int wave, int start_wave, eng::Rng& rng);

// One entry of a mode's base pick: a type, or two at even odds (b 0: none).
struct ModePick {
    int a;
    int b = 0;
};
// The entries, at even odds, of the waves from `from_wave` on.
struct ModePickRow {
    int from_wave;
    std::span<const ModePick> entries;
};
// A wave's base pick from the first row whose wave it has reached (rows from
// the highest wave down).
int mode_base_pick(std::span<const ModePickRow> rows, int wave, eng::Rng& rng);

// The types a boss (or mid boss) is drawn from at the character's level;
// none below the first level of the table, and the base pick then stays.
std::span<const int> mode_boss_choices(bool mid_boss, int character_level);

// The chance in percent that an AI ally joins a mode run without the call.
int mode_ally_chance(int character_level);

// Game ticks to the next spawn round: survival 300 - 100 sin(min(90, 15 w)),
// 180 more in a round that began a wave; defence 300 - 80 sin(min(90, 30 w)).
eng::Real survival_round_gap(int wave, bool wave_began);
eng::Real defence_round_gap(int wave);

// The bounty crate of a new survival wave: the experience it pours in all,
// from the wave's level and difficulty, the draw u in [0.95, 1] and the
// experience bonus of the player's three equipment slots.
eng::Real survival_crate_exp(int level, int difficulty, eng::Real u,
                             const std::array<double, 3>& bonus);
// The bounty crate of a cleared defence wave: the gold it pours in all, from
// the new wave's level and difficulty, the draw u in [0.95, 1.05] and the
// gold bonus of the three slots.
eng::Real defence_crate_gold(int level, int difficulty, eng::Real u,
                             const std::array<double, 3>& bonus);

// The challenge modes' controllers. A mode run is recognised by an instance
// of sys_mode_maneger (or a child). Both run endless waves from the second
// frame of their room until the run is lost, and the stage controller then
// shows the game-over banner and opens the result screen.
//
// Three clocks: the start timer counts frames, the wave, spawn and recount
// timers count game ticks (a freeze holds the waves), the banners HUD ticks.
class sys_mode_maneger : public sys_game_parent_obj {
  public:
    int wave = 1;
    // Waves counted from the start: 1 from wave 1, else 0; +1 a wave.
    int start_wave = 1;
    int enemy_t_id = 0;
    int enemy_size = 0;
    int enemy_max = 25;
    int enemy_limit = 10;
    int enemy_spawn_min = 3;
    int enemy_spawn_max = 5;
    eng::Real spawn_delay = 300;
    int spawn_count = 0;
    int champ_spawn = 0;
    int boss_spawn = 0;
    int mid_boss_spawn = 0;
    // The wave label: its GUI centre, text, panel width and text's left x.
    eng::Real score_x = 0;
    eng::Real score_y = 35;
    std::string s_string;
    eng::Real s_width = 0;
    eng::Real d_x = 0;
    int lose_check = 0;
    // 0 the start, in frames; 1 the wave timer and 2 the spawn timer, in
    // game ticks (each mode's own); 11 the recount, in game ticks, which a
    // kill sets to 1. -1 off; one that runs out keeps its last value.
    std::array<eng::Real, 12> time;

    static constexpr int kStartTimer = 0;
    static constexpr int kWaveTimer = 1;
    static constexpr int kSpawnTimer = 2;
    static constexpr int kRecountTimer = 11;

    sys_mode_maneger() { time.fill(-1); }

    // 0 the recount; 2 the wave label.
    static void events(eng::EventTable<sys_mode_maneger>& e) {
        e.user(0, &sys_mode_maneger::recount);
        e.user(2, &sys_mode_maneger::wave_label);
    }

  protected:
    void on_create() override;
    void on_step() override;
    // The wave label, while the run's statistics count.
    void on_draw_gui(eng::Gfx& g) override;

    // The second frame: the enemies' team, a recount, the wave label, the
    // wave timer, the ally roll.
    virtual void start();
    virtual void wave_timer() {}
    virtual void spawn_timer() {}
    // Every frame from the start on, before the loss test.
    virtual void watch() {}
    // Ends the run when it is lost (lose()).
    virtual void check_loss() {}
    virtual void recount();

    // The run is lost: the stage controller shows the game-over banner after
    // `banner` and decides after `decision` HUD ticks, unless a result screen
    // is open already; then the controller does nothing more.
    void lose(eng::Real banner, eng::Real decision);
    void wave_label();
    void ally_roll();
    // The wave's limit, champions and bosses.
    void schedule_wave();
    // A wave's change of level: difficulty 0, level, wave and start wave +1,
    // then the tier.
    void next_wave_level();
    // Enemies without a summoner of the team, type ids above 999 but `except`.
    int count_team(int team, int except, bool unsummoned_only) const;
    // The code-made spawn point of one mode monster at (x, y) with every
    // setting the modes share; `boss` tells whether a boss or mid boss took
    // the place of the base pick. spawn() runs it and counts it.
    entity_dummy& monster_point(eng::Real at_x, eng::Real at_y, int base_pick, bool& boss);
    void spawn(entity_dummy& point);
    // A bounty crate shown at once at (x, y), at scale 0.75 and with no
    // equipment, potion or rune; the caller fills its gold or orbs and runs it.
    npc_bounty_crate_obj& crate_at(eng::Real at_x, eng::Real at_y) const;
    // An equipment bonus column of the player's three slots (0 each
    // without a player).
    std::array<double, 3> player_bonus(int column) const;

  private:
    void run_timer(int index);
};

// The survival mode: desert monsters drop in at both edges of the view in
// ever faster spawn rounds; every 25 spawns a new wave with a champion, now
// and then a boss, and a crate of experience. Lost when the player is gone.
class sys_mode_survival final : public sys_mode_maneger {
  public:
    // How far past the view's edges monsters appear and strays are put back.
    eng::Real spawn_dist = 200;

    sys_mode_survival() { enemy_max = 25; }

  protected:
    void wave_timer() override;
    void spawn_timer() override;
    void check_loss() override;

  private:
    void put_back_strays();
    void begin_wave();
    // The band monsters may stand in: the view widened by spawn_dist, cut
    // to the room.
    std::array<eng::Real, 2> band() const;
};

// The defence mode: the player guards a stone (type 1052) with three goblin
// guards against act 1 monsters from the room's spawn markers; a wave of 15
// ends in a clear with a crate of gold and a heal for the stone. Lost when
// the stone or the player is gone.
class sys_mode_defence final : public sys_mode_maneger {
  public:
    int ally_t_id = 0;
    int ally_size = 0;
    int max_ally = 3;
    eng::InstId def_id = 0;
    eng::Real def_x = 0;
    eng::Real def_y = 0;
    // The stone's lowest HP seen so far.
    eng::Real def_hp = 0;
    // The room's spawn markers in room order, and those for bosses.
    std::vector<eng::InstId> spawn_point_id;
    int spawner_count = 0;
    std::vector<eng::InstId> boss_spawn_point_id;
    int boss_spawner_count = 0;
    int rand_spawn = 0;

    sys_mode_defence() { enemy_max = 15; }

    // 1 the guards.
    static void events(eng::EventTable<sys_mode_defence>& e) {
        e.user(1, &sys_mode_defence::guards);
    }

  protected:
    // The markers are collected and the stone stands once every placed
    // instance of the room exists.
    void on_room_start() override;
    void start() override;
    void wave_timer() override;
    void spawn_timer() override;
    void watch() override;
    void check_loss() override;
    void recount() override;

  private:
    void guards();
    void wave_clear();
    // Every actor of the player's side, but the player characters and AI
    // allies when `guards_only`, vanishes (the stone too unless guards_only).
    void vanish_side(bool guards_only);
};

}  // namespace vm
