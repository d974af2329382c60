#pragma once

#include "engine/world/events.h"
#include "engine/world/instance.h"

namespace vm {

// The wave manager of a story or tutorial map, made by the stage map
// controller; a story map is recognised by it. It spawns nothing itself: it
// starts the spawn points whose wave has come and whose kills were made,
// opens the next wave's gate once nothing of the wave is left, advances the
// wave (global2.stage_wave) once no gate stands in the way, and tells the
// stage controller when the map is finished. At the map's start it marks the
// champions and rolls the bounty crate, and three frames later an ally.
//
// It looks at the map only when poked: whatever changed the wave (a spawn, a
// death, a gate's end) sets its evaluation timer (alarm 0) to 1 frame, and
// any number of pokes in a frame give one evaluation in the next.
class sys_wave_maneger final : public eng::Instance {
  public:
    sys_wave_maneger();

    // Deaths of actors without a summoner, any team, since the wave began;
    // raised by each actor's cleanup.
    int kill_count = 0;
    // 1 once an evaluation of this wave found something left or a gate.
    int player_in_wave = 0;
    int finished = 0;
    // 0 waiting or a gate just opened, 1 spawn points started, 2 a wave was
    // just counted over, 3 the map is finished. The in-stage tutorial reads it.
    int wave_state = 0;
    // The team whose actors are the enemies.
    int enemy_t_id = 1;
    // The last evaluation's two results: something left, a gate stands.
    int object_state = 0;
    int gate_state = 0;

    static constexpr int kEvaluationAlarm = 0;
    // Frames until a finished map without a player is looked at again.
    static constexpr int kNoPlayerRecheck = 30;
    static constexpr int kMapStartAlarm = 1;
    static constexpr int kAllyAlarm = 2;

    // 0 the wave evaluation; 1 the map is finished.
    static void events(eng::EventTable<sys_wave_maneger>& e) {
        e.user(0, &sys_wave_maneger::evaluate);
        e.user(1, &sys_wave_maneger::map_finished);
        e.alarm(kEvaluationAlarm, &sys_wave_maneger::evaluation_due);
        e.alarm(kMapStartAlarm, &sys_wave_maneger::map_start);
        e.alarm(kAllyAlarm, &sys_wave_maneger::ally_roll);
    }

  protected:
    void on_create() override;
    // A developer overlay, only while the manager is made visible.
    void on_draw_gui(eng::Gfx& g) override;

  private:
    void evaluation_due();
    void evaluate();
    void map_finished();
    void map_start();
    void champion_picks();
    void bounty_roll();
    void ally_roll();
    void open_next_gates();
};

}  // namespace vm
