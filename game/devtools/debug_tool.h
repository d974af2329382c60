#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "engine/world/events.h"
#include "engine/world/instance.h"

namespace eng {
class Runtime;
}

namespace vm {

// The developer hot-key tool: one persistent instance that a developer build
// makes at start-up and after every game restart (devtools_install_tool). It
// answers the hot keys and mouse buttons below in every room and changes game
// state directly; it never writes the save file, so what it changes is saved
// by the next save normal play makes. The pause deactivates it like every
// instance outside the pause's keep-list.
class sys_debug_tool final : public eng::Instance {
  public:
    sys_debug_tool();

    int debug_god_toggle = 0;
    // The hit-box view (the overlay text, attack boxes and actors' debug draw).
    int debug_deter_toggle = 0;
    // Direction of the next stage unlock toggle: 1 unlock everything, 0 reset.
    int debug_map_toggle = 0;
    int debug_movie_mode = 0;
    // 1 hides every actor and equipment layer.
    int debug_char_draw = 0;
    // Act and stage of the last jump or statistics dialog.
    int get_act = 1;
    int get_stage = 1;

    // --- the level-design statistics run ---
    int debug_count_instance = 0;
    // Actors counted per map, and the design count per map.
    std::array<int, 3> debug_stage_count{};
    std::array<eng::Real, 3> debug_stage_count_lvd{};
    // Experience and gold drop of one regular actor of map 0.
    eng::Real debug_monster_one_exp = 0;
    eng::Real debug_monster_one_gold = 0;

    // 5 value dialog, 6 stage unlock toggle, 7 reset; alarms 0 and 1 the
    // statistics run's spawn and count, 2 the ally configuration.
    static void events(eng::EventTable<sys_debug_tool>& e) {
        e.user(5, &sys_debug_tool::value_dialog);
        e.user(6, &sys_debug_tool::stage_unlock_toggle);
        e.user(7, &sys_debug_tool::reset);
        e.alarm(0, &sys_debug_tool::stats_spawn);
        e.alarm(1, &sys_debug_tool::stats_count);
        e.alarm(2, &sys_debug_tool::ally_configure);
    }

  protected:
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void value_dialog();
    void stage_unlock_toggle();
    void reset();
    // Page Up: the statistics run's start (its dialogs, then map 0).
    void stats_start();
    void stats_spawn();
    void stats_count();
    void ally_configure();

    void keys();
    void mouse();
    void ally_spawn(int character);
    void refill_player() const;
    void hit_box_view(bool on);
    void tile_test();
    void tile_bake() const;
    void room_jump();
    void restart_game();
};

// A developer build's start hook: the one tool at start-up and after every
// game restart. The release program never installs it.
void devtools_install_tool(eng::Runtime& run);

}  // namespace vm
