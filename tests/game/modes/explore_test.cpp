/*
 * Plays the survival room by script and prints how its mode develops, with entering the room as
 * the one thing asserted, so the result is read from the output. The loop steps one frame at a
 * time and ends at wave 3, when no mode object is found, or after 12000 frames.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/stage/modes.h"
#include "game/stage/stage_controller.h"
#include "engine/core/log.h"
#include "tests/support/game_run.h"
#include "tests/support/quick_play.h"

namespace vm {
TEST(Explore, Run) {
    for (int room : {kRoomSurvival}) {
    test::GameRun game;
    game.boot_to(kRoomLobby, 0);
    // The level is stored before the room change, so it is already in place when the survival room
    // starts.
    sv_set(g2().sv_char_offset + cb_level, 12);
    ASSERT_TRUE(game.run().rooms.goto_room(room));
    game.frames(1);
    int last_wave = 0;
    for (int f = 0; f < 12000; ++f) {
        game.frames(1);
        auto* m = game.run().world.first<sys_mode_maneger>();
        if (!m) { printf("no mode at %d\n", f); break; }
        // Every 20th frame, lists team 1 entities above the room or within 40 of either side; the
        // value printed as vx is the view's x, not a speed.
        game.run().world.for_each<sys_entity>([&](sys_entity& e){ if (e.t_id==1 && (e.y < 0 || e.x < 40 || e.x > game.run().rooms.state().width-40) && f%20==0) printf("  f %d e %d at %.0f,%.0f vx %.0f\n", f, e.e_id, (double)e.x, (double)e.y, (double)game.run().rooms.view().x); });
        if (auto* pl = game.run().world.get<sys_entity>(g2().player_id)) { if (f < 5) pl->x = 100; }
        if (f % 200 == 0) test::quick_play_step(game.run());
        if (m->wave != last_wave || f % 1000 == 0) {
            int actors = 0, team1 = 0;
            game.run().world.for_each<sys_entity>([&](sys_entity& e){ ++actors; team1 += e.t_id==1; });
            printf("f %d wave %d sw %d lv %d diff %d size %d limit %d count %d actors %d t1 %d rec %d\n", f, m->wave, m->start_wave, g2().stage_lv, g2().stage_difficulty, m->enemy_size, m->enemy_limit, m->spawn_count, actors, team1, g2().record);
            last_wave = m->wave;
        }
        if (m->wave >= 3) break;
    }
    for (auto& l : eng::log_lines()) if (l.find("no floor")!=std::string::npos || l.find("mode")!=std::string::npos) printf("log: %s\n", l.c_str());
    }
}
}
