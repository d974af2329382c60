#include "game/core/frame_sync.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/armour_aura.h"
#include "game/actors/attack_box.h"
#include "game/actors/equipment_layer.h"
#include "game/actors/projectile.h"
#include "game/core/gamepad.h"
#include "game/core/global2.h"
#include "game/core/hooks.h"
#include "game/core/rooms.h"
#include "game/effects/fever.h"
#include "game/frontend/lobby_window.h"
#include "game/stage/camera.h"
#include "game/stage_ui/level_up_burst.h"
#include "game/stage_ui/stage_interface.h"
#include "game/widgets/popup.h"
#include "tests/support/game_env.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

std::vector<std::string> g_trace;

// Children of the parent types, which every dispatch must reach too.
class fs_arrow final : public sys_projectile_parent_obj {};
class fs_shop_window final : public parent_lobby_window {};

// The real game in its logo room: the start-up's own clock runs the ticks.
class FrameClock : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::define_type<fs_arrow, sys_projectile_parent_obj>("fs_arrow");
        eng::define_type<fs_shop_window, parent_lobby_window>("fs_shop_window");
        g_trace.clear();
        core_hooks().part_system_update = [](int s) {
            g_trace.push_back("part " + std::to_string(s));
        };
        core_hooks().part_system_automatic_update = [](int s, bool on) {
            g_trace.push_back("auto " + std::to_string(s) + (on ? " on" : " off"));
        };
        clock = run.world.first<sys_frame_sync>();
        ASSERT_NE(clock, nullptr);
    }
    void TearDown() override { core_hooks() = test::registered_core_hooks(); }
    // Records the user events of the given type's instances from now on.
    void watch_ticks() {
        run.world.set_user_event_watch([](const eng::Instance& i, int n) {
            g_trace.push_back(i.type_name() + " " + std::to_string(n));
        });
    }
    // Game ticks and HUD ticks seen on one actor over the given frames.
    std::pair<int, int> count_ticks(int frames) {
        auto* actor = run.world.create<sys_entity>(0, 0);
        int game = 0, hud = 0;
        run.world.set_user_event_watch([&](const eng::Instance& i, int n) {
            if (i.id() != actor->id()) return;
            if (n == 1) ++game;
            if (n == 2) ++hud;
        });
        run.run(frames);
        run.world.set_user_event_watch({});
        return {game, hud};
    }

    test::GameRun game_run;
    eng::Runtime& run = game_run.boot();
    sys_frame_sync* clock = nullptr;
};

TEST_F(FrameClock, TicksPerFrameFollowFrameTimeGameSpeedAndFrameSkip) {
    struct Case {
        int sync_option;
        eng::Real game_speed;
        std::uint64_t frame_micros;
        int frames, game_ticks, hud_ticks;
        eng::Real delta;  // delta_current of the last frame
    };
    const Case cases[] = {
        // A 100 ms frame counts 6 ticks of time but runs 3 of each clock.
        {1, 60, 100000, 1, 3, 3, 3},
        {1, 60, 100000, 4, 12, 12, 3},
        // 8 ms frames: about every second frame has no game tick.
        {1, 60, 8000, 10, 5, 5, 0.48},
        // (16667 us is a hair over one tick: its first frame would run two.)
        {1, 30, 16666, 10, 5, 10, 16666.0 / (1000000.0 / 30)},
        {1, 0, 16666, 10, 0, 10, 0},
        // Frame skip off: the frame time does not matter.
        {0, 60, 100000, 10, 10, 10, 1},
        {0, 60, 8000, 10, 10, 10, 1},
        {0, 30, 100000, 10, 5, 10, 0.5},
        {0, 0, 16667, 10, 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sync " << c.sync_option << " speed " << c.game_speed
                                        << " micros " << c.frame_micros << " frames " << c.frames);
        clock->event_user(0);
        run.os.settings().frame_micros = c.frame_micros;
        clock->last_micros = run.os.timer_micros();
        g2().sync_option = c.sync_option;
        re_set_game_speed(c.game_speed);
        const auto [game, hud] = count_ticks(c.frames);
        EXPECT_EQ(game, c.game_ticks);
        EXPECT_EQ(hud, c.hud_ticks);
        EXPECT_NEAR(delta_current, c.delta, 1e-4);
        EXPECT_GT(g2().remind_step, -1);
        EXPECT_LE(g2().remind_step, 0);
        EXPECT_GT(g2().remind_step_hud, -1);
        EXPECT_LE(g2().remind_step_hud, 0);
    }
}

TEST_F(FrameClock, OneFrameRunsTheHudTickThenTheGameTickInTheirOrder) {
    global2& g = g2();
    g.sync_option = 0;
    g.part_system_front = 1;
    g.part_system_back = 2;
    g.part_system_hit = 3;
    g.map_part_system_front = 4;
    g.map_part_system_back = 5;
    // Made in the reverse of the order they run in, so creation order cannot
    // pass for the dispatch order.
    auto* lvup = run.world.create<eff_lvup>(0, 0);
    lvup->Sname = 8, lvup->Sname2 = 9;
    auto* fever = run.world.create<sys_fever_obj>(0, 0);
    fever->Sname_a = 6, fever->Sname_b = 7;
    run.world.create<sys_deter>(0, 0);
    run.world.create<fs_arrow>(0, 0);
    run.world.create<eff_armor_grade>(0, 0);
    run.world.create<layer_parent_obj>(0, 0);
    run.world.create<o_ui_popup>(0, 0);
    run.world.create<fs_shop_window>(0, 0);
    run.world.create<parent_lobby_window>(0, 0);
    run.world.create<sys_entity>(0, 0);
    run.world.create<sys_camera>(0, 0);
    run.world.create<sys_interface>(0, 0);
    watch_ticks();
    // Drawing off: the widget root's draw event is no tick.
    run.set_draw_enabled(false);
    run.frame();
    const std::vector<std::string> expected = {
        // HUD tick
        "sys_interface 1", "sys_gamepad 0", "sys_camera 1", "sys_entity 2", "fs_shop_window 9",
        "parent_lobby_window 9", "o_ui_popup 9",
        // game tick
        "sys_entity 1", "layer_parent_obj 1", "eff_armor_grade 1", "fs_arrow 1", "sys_deter 4",
        "part 1", "part 2", "part 3", "part 4", "part 5", "part 6", "part 7", "part 8", "part 9"};
    EXPECT_EQ(g_trace, expected);
    // The game tick set the overlay's flag, and its own step, after the
    // clock's, took it for the streaks of this frame.
    EXPECT_EQ(fever->is_particle_create, 0);
}

TEST_F(FrameClock, ResetStopsAutomaticParticleUpdatesAndRestoresFullSpeed) {
    global2& g = g2();
    g.part_system_front = 1;
    g.part_system_back = 2;
    g.part_system_hit = 3;
    g.map_part_system_front = 4;
    g.map_part_system_back = 5;
    auto* fever = run.world.create<sys_fever_obj>(0, 0);
    fever->Sname_a = 6, fever->Sname_b = 7, fever->is_particle_create = 1;
    auto* lvup = run.world.create<eff_lvup>(0, 0);
    lvup->Sname = 8, lvup->Sname2 = 9;
    re_set_game_speed(0);
    g.game_hud_speed = 20;
    g.remind_step = -0.5;
    delta_current = 0.25;
    run.set_draw_enabled(false);
    g_trace.clear();
    clock->event_user(0);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"auto 6 off", "auto 7 off", "auto 8 off",
                                                 "auto 9 off", "auto 1 off", "auto 2 off",
                                                 "auto 3 off", "auto 4 off", "auto 5 off"}));
    EXPECT_EQ(fever->is_particle_create, 0);
    EXPECT_TRUE(run.draw_enabled());
    EXPECT_EQ(g.game_speed, 60);
    EXPECT_EQ(g.game_hud_speed, 60);
    EXPECT_DOUBLE_EQ(g.delta_clock, 1000000.0 / 60);
    EXPECT_EQ(g.remind_step, 0);
    EXPECT_EQ(delta_current, 1);
    EXPECT_EQ(delta_hud_current, 1);
}

// Without a test watching, the clock drives the engine's own systems: the
// reset turns their per-frame update off, and they age once per game tick.
TEST_F(FrameClock, SharedParticleSystemsAgeOnlyInGameTicks) {
    core_hooks().part_system_update = part_system_update_engine;
    core_hooks().part_system_automatic_update = part_system_automatic_update_engine;
    eng::Particles& p = run.particles;
    const int ps = p.system_create();
    const int type = p.type_create();
    p.type_life(type, 3, 3);
    p.emitter_burst(p.emitter_create(ps), type, 5);
    g2().part_system_hit = ps;
    clock->event_user(0);
    g2().sync_option = 0;
    re_set_game_speed(0);
    run.run(5);  // no game tick: the burst stands still
    EXPECT_EQ(p.particle_count(ps), 5);
    re_set_game_speed(60);
    run.run(3);  // three game ticks: a life of 3 is over
    EXPECT_EQ(p.particle_count(ps), 0);
}

TEST_F(FrameClock, FramesWithoutGameTickStillMoveTimelinesAndAnimations) {
    run.os.settings().frame_micros = 8000;
    struct Actor {
        eng::Real e_stiff, timeline_orig, image_orig, angle_power, frozen;
        bool running;
        eng::Real timeline_speed, image_speed, angle;
    };
    // The angle spins in both frames: by the logic tick in the first, by the
    // clock in the second.
    const Actor table[] = {
        {-1, 2, 0, 0, -1, true, 0.96, 1, 0},
        {-1, 0, 0.5, 10, -1, true, 1, 0.24, -9.6},
        // a timeline takes precedence over the sprite's own rate
        {-1, 1, 0.5, 0, -1, true, 0.48, 1, 0},
        {5, 2, 0.5, 10, -1, false, 1, 0, 0},
        // frozen: stopped at speed 0, and still spinning
        {-1, 2, 0.5, 10, 30, false, 0, 0, -9.6},
    };
    std::vector<sys_entity*> actors;
    for (const Actor& a : table) {
        auto* e = run.world.create<sys_entity>(0, 0);
        e->e_stiff = a.e_stiff;
        e->timeline_speed_orig = a.timeline_orig;
        e->image_speed_orig = a.image_orig;
        e->e_angle_power = a.angle_power;
        e->e_buff[kBuffFrozen][0] = a.frozen;
        e->timeline_running = true;
        // Acting: the tick's physics starts no motion of its own.
        e->e_stand = 5;
        actors.push_back(e);
    }
    // The first 8 ms frame runs a game tick (the logic tick owns the rates
    // then), the second none: there the clock sets them.
    run.frame();
    EXPECT_NEAR(actors[0]->timeline_speed, 0.96, 1e-4);
    actors[0]->timeline_speed = 1;
    run.frame();
    ASSERT_LE(g2().remind_step, 0);
    for (std::size_t k = 0; k < actors.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(actors[k]->timeline_running, table[k].running);
        EXPECT_NEAR(actors[k]->timeline_speed, table[k].timeline_speed, 1e-4);
        EXPECT_NEAR(actors[k]->image_speed, table[k].image_speed, 1e-4);
        EXPECT_NEAR(actors[k]->e_angle, table[k].angle, 1e-4);
    }
}

TEST_F(FrameClock, ThirtyFrameModeDrawsEverySecondFrameWhileBothClocksRun) {
    clock->frame_counter = 0;  // as when it was made
    g2().fps_option = 1;
    g2().sync_option = 0;
    std::vector<bool> drawn;
    int game = 0, hud = 0;
    auto* actor = run.world.create<sys_entity>(0, 0);
    run.world.set_user_event_watch([&](const eng::Instance& i, int n) {
        if (i.id() == actor->id()) (n == 1 ? game : hud) += 1;
    });
    for (int f = 0; f < 6; ++f) {
        const auto before = run.recorder.total();
        run.frame();
        drawn.push_back(run.recorder.total() != before);
    }
    EXPECT_EQ(drawn, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(game, 6);
    EXPECT_EQ(hud, 6);
}

TEST_F(FrameClock, KillcamFreezesThenRunsAtHalfSpeedOnceThenEnds) {
    // The freeze counts HUD-tick units: 90 frames at one per frame, 30 at
    // three per frame (100 ms frames), however slow the frames are.
    struct Case {
        int sync_option;
        std::uint64_t micros;
        int freeze_end_frame, slow_end_frame;
    };
    for (const Case c : {Case{0, 16667, 90, 209}, Case{1, 100000, 30, 69}}) {
        SCOPED_TRACE(c.micros);
        clock->event_user(0);
        g2().sync_option = c.sync_option;
        run.os.settings().frame_micros = c.micros;
        clock->last_micros = run.os.timer_micros();
        const eng::InstId cam = run.world.create<sys_killcam>(0, 0)->id();
        EXPECT_EQ(g2().game_speed, 0);
        const auto [game_in_freeze, hud_in_freeze] = count_ticks(c.freeze_end_frame - 1);
        EXPECT_EQ(game_in_freeze, 0);
        EXPECT_EQ(hud_in_freeze, (c.freeze_end_frame - 1) * (c.sync_option == 0 ? 1 : 3));
        EXPECT_EQ(g2().game_speed, 0);
        run.frame();
        EXPECT_EQ(g2().game_speed, 30);
        run.run(c.slow_end_frame - c.freeze_end_frame - 1);
        EXPECT_EQ(g2().game_speed, 30);
        EXPECT_TRUE(run.world.exists(cam));
        run.frame();
        EXPECT_FALSE(run.world.exists(cam));
        EXPECT_EQ(g2().game_speed, 60);
        run.run(200);
        EXPECT_EQ(g2().game_speed, 60);
    }
}

TEST_F(FrameClock, SlowcamAndKillcamTogetherTheLaterWriteWinsTheFirstEndRestores) {
    g2().sync_option = 0;
    auto* slow = run.world.create<sys_slowcam>(0, 0);
    EXPECT_EQ(slow->slow_power, 0);
    EXPECT_EQ(slow->slow_time, 1);
    EXPECT_EQ(slow->time, -1);
    slow->slow_power = 0.5;
    slow->slow_time = 20;
    slow->event_user(0);
    EXPECT_EQ(g2().game_speed, 30);
    run.run(5);
    run.world.create<sys_killcam>(0, 0);
    EXPECT_EQ(g2().game_speed, 0);
    run.run(15);
    EXPECT_EQ(run.world.count(eng::type_of<sys_slowcam>()), 0);
    EXPECT_EQ(g2().game_speed, 60);
    EXPECT_EQ(run.world.count(eng::type_of<sys_killcam>()), 1);
}

TEST_F(FrameClock, SlowcamStartedByItsAlarm) {
    g2().sync_option = 0;
    auto* slow = run.world.create<sys_slowcam>(0, 0);
    slow->slow_power = 0;
    slow->slow_time = 3;
    slow->alarm[0] = 1;
    run.frame();
    EXPECT_EQ(g2().game_speed, 0);
    run.run(3);
    EXPECT_EQ(run.world.count(eng::type_of<sys_slowcam>()), 0);
    EXPECT_EQ(g2().game_speed, 60);
}

TEST_F(FrameClock, LeavingTheRoomDuringAKillcamRestoresFullSpeed) {
    ASSERT_EQ(run.rooms.current(), kRoomLogo);
    g2().sync_option = 0;
    run.world.create<sys_killcam>(0, 0);
    run.run(10);
    EXPECT_EQ(g2().game_speed, 0);
    run.rooms.goto_room(kRoomTitle);
    run.frame();
    EXPECT_EQ(run.world.count(eng::type_of<sys_killcam>()), 0);
    EXPECT_EQ(g2().game_speed, 60);
    EXPECT_EQ(g2().remind_step, 0);
    EXPECT_EQ(delta_current, 1);
    const auto [game, hud] = count_ticks(3);
    EXPECT_EQ(game, 3);
    EXPECT_EQ(hud, 3);
}

TEST(GameSpeed, DeltaClockFollowsTheSpeedAndIsZeroWhenStopped) {
    global2_create();
    for (const auto& [speed, clock] :
         {std::pair{60.0, 1000000.0 / 60}, {30.0, 1000000.0 / 30}, {0.0, 0.0}, {-5.0, 0.0}}) {
        re_set_game_speed(speed);
        EXPECT_EQ(g2().game_speed, speed);
        EXPECT_DOUBLE_EQ(g2().delta_clock, clock);
        re_set_hud_speed(speed);
        EXPECT_DOUBLE_EQ(g2().delta_hud_clock, clock);
    }
}

TEST(GameSpeed, TimeValueIsMinutesAndTwoDigitSeconds) {
    const std::pair<eng::Real, const char*> cases[] = {
        {0, "0:00"},    {29, "0:00"},   {30, "0:01"},     {590, "0:10"},
        {3599, "1:00"}, {7530, "2:06"}, {36000, "10:00"}, {216000, "60:00"}};
    for (const auto& [frames, text] : cases) EXPECT_EQ(re_get_time_value(frames), text) << frames;
}

}  // namespace
}  // namespace vm
