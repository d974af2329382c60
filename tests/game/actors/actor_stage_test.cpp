#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/world/object_type.h"
#include "game/actors/actor_hooks.h"
#include "game/actors/blocks.h"
#include "game/actors/stage_links.h"
#include "game/core/fields.h"
#include "game/core/room_change.h"
#include "game/effects/effect_objects.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

// Stand-ins for the stage flow's objects, with the fields the actors reach,
// for as long as the stage does not define the real ones.
class wave_standin final : public eng::Instance {
  public:
    eng::Real kill_count = 0;
};
class stage_standin final : public eng::Instance {
  public:
    std::array<eng::Real, 12> time{};
};
class spawn_standin final : public eng::Instance {};
class dispenser_standin final : public eng::Instance {
  public:
    eng::Real spawn_count = 0;
};
class portal_standin final : public eng::Instance {
  public:
    // The sprite gives the portal an extent, which the portal test widens through image_xscale.
    portal_standin() { sprite_index = kBlockSprite; }
    eng::Real move_check = 0;
    eng::Real goto_map = 0;
};

// At its room's end it destroys the actor named, as an owner might.
class room_end_destroyer final : public eng::Instance {
  public:
    eng::InstId target = eng::kNoone;

  protected:
    void on_room_end() override { eng::rt().world.destroy(target); }
};

// A member pointer cannot name one element of an array, so the field table is given these
// functions for time[11] and time[8].
eng::Real& timer_11(stage_standin& s) {
    return s.time[11];
}
eng::Real& timer_8(stage_standin& s) {
    return s.time[8];
}

// The stage's own type when it has one; else a stand-in of that name with
// the fields the actors reach (a real type keeps its own field table).
template <class T, class Fields>
void standin(const StageType& as, Fields fields) {
    if (as.id() == eng::kNoType) fields(FieldTable<T>(eng::define_type<T>(as.name())));
}

void define_standins() {
    standin<wave_standin>(kWaveManager, [](FieldTable<wave_standin> t) {
        t.number("kill_count", &wave_standin::kill_count);
    });
    standin<stage_standin>(kStageController, [](FieldTable<stage_standin> t) {
        t.number("time[11]", &timer_11).number("time[8]", &timer_8);
    });
    standin<spawn_standin>(kSpawnPoint, [](FieldTable<spawn_standin>) {});
    // Belongs to these tests alone, so there is no real type to give way to and no check.
    eng::define_type<room_end_destroyer>("room_end_destroyer");
    standin<dispenser_standin>(kDispenser, [](FieldTable<dispenser_standin> t) {
        t.number("spawn_count", &dispenser_standin::spawn_count);
    });
    standin<portal_standin>(kExitPortal, [](FieldTable<portal_standin> t) {
        t.number("move_check", &portal_standin::move_check)
            .number("goto_map", &portal_standin::goto_map);
    });
}

// The loggers are free functions and know no fixture, so they find the running test's list here.
// It is set only between SetUp and TearDown; a logger called outside that span would write through
// null.
std::vector<std::string>* g_calls = nullptr;
void log_zoom(eng::InstId, eng::Real hold, eng::Real, eng::Real, eng::Real, int, int) {
    g_calls->push_back("zoom " + std::to_string(static_cast<int>(hold)));
}
void log_update() {
    g_calls->push_back("player update");
}

class Stage : public test::ActorRoom {
  protected:
    void SetUp() override {
        test::ActorRoom::SetUp();
        // Has to come before a test calls make(), which looks up the type ids that are defined
        // here.
        define_standins();
        place<block_0>(0, 400, 800, 432);
        // Copied before the loggers go in. The game booted with the fixture's members, so this
        // copy holds the game's own hooks; one test puts one of them back to see its real effect.
        saved = actor_hooks();
        g_calls = &calls;
        actor_hooks().re_camera_zoom = log_zoom;
        actor_hooks().x_player_entity_update = log_update;
        actor_hooks().re_entity_drop = nullptr;
    }
    void TearDown() override {
        actor_hooks() = saved;
        g_calls = nullptr;
    }

    // Hides the base helper and fixes y at 400, the top of the floor, so actors start out
    // standing.
    sys_entity& actor_at(int type, eng::Real x, int team = 1, int is_player = 0) {
        return ActorRoom::actor_at(type, x, 400, team, is_player);
    }
    eng::Instance& make(const StageType& t, eng::Real x = 0, eng::Real y = 0) {
        return *run.world.create(t.id(), x, y);
    }

    std::vector<std::string> calls;
    ActorHooks saved;
};

TEST_F(Stage, TheCleanupTellsTheWaveManagerAndCountsOnlyKillsWithoutASummoner) {
    eng::Instance& waves = make(kWaveManager);
    eng::Instance& dispenser = make(kDispenser);
    stage_field_set(dispenser, "spawn_count", 2);
    struct Case {
        const char* name;
        bool by_dispenser, by_actor;
        // The wanted totals run on from row to row, since both objects live through the loop: the
        // kills go to 1 and stay there, and the spawns drop from 2 to 1 in the second row only.
        eng::Real kills, spawns;
    };
    const Case cases[] = {
        {"a monster of the wave", false, false, 1, 2},
        {"a dispenser's spawn", true, false, 1, 1},
        {"an actor's summon", false, true, 1, 1},
    };
    sys_entity& summoner = actor_at(1002, 600);
    for (const Case& c : cases) {
        sys_entity& e = actor_at(1000, 200);
        if (c.by_dispenser) e.summoner_id = dispenser.id();
        if (c.by_actor) e.summoner_id = summoner.id();
        // Put back to off, so that the 1 found below was set by this row's cleanup.
        waves.alarm[0] = -1;
        run.world.destroy(e.id());
        EXPECT_EQ(waves.alarm[0], 1) << c.name;
        EXPECT_EQ(stage_field(waves, "kill_count"), c.kills) << c.name;
        EXPECT_EQ(stage_field(dispenser, "spawn_count"), c.spawns) << c.name;
    }
}

TEST_F(Stage, ThePlayersCleanupArmsTheGameOverOnlyWhenItDiedInAWaveStage) {
    struct Case {
        const char* name;
        bool waves;
        eng::Real hp;
        // The wanted time[11], where 0 stands for a countdown that was not armed and therefore
        // still reads -1. Only a death (hp 0) with a wave manager present arms it at 120, and
        // time[8] at 390 with it.
        eng::Real banner;
    };
    const Case cases[] = {
        {"died in a wave stage", true, 0, 120},
        {"left alive (a room change)", true, 50, 0},
        {"died in a mode", false, 0, 0},
    };
    for (const Case& c : cases) {
        eng::Instance& stage = make(kStageController);
        eng::Instance* waves = c.waves ? &make(kWaveManager) : nullptr;
        sys_entity& pc = actor_at(0, 200, 0, 1);
        // Both point at the player beforehand, so that the cleanup can be seen to let go of them.
        // It does so in each row, whether or not the player died.
        g2().interface_id = pc.id();
        g2().camera_id = pc.id();
        pc.e_status_1[1] = c.hp;
        calls.clear();
        run.world.destroy(pc.id());
        // A countdown left alone stays off.
        EXPECT_EQ(stage_field(stage, "time[11]"), c.banner == 0 ? -1 : c.banner) << c.name;
        EXPECT_EQ(stage_field(stage, "time[8]"), c.banner == 0 ? -1 : 390) << c.name;
        EXPECT_EQ(calls, std::vector<std::string>{"player update"}) << c.name;
        EXPECT_EQ(g2().interface_id, eng::kNoone) << c.name;
        EXPECT_EQ(g2().camera_id, eng::kNoone) << c.name;
        run.world.destroy(stage.id());
        // A wave manager left over would turn the last row, a mode without waves, into a wave
        // stage.
        if (waves != nullptr) run.world.destroy(waves->id());
    }
}

TEST_F(Stage, ThePlayersEndWritesItsLevelAndExperienceBackFromTheActor) {
    // The logger writes nothing to the value store, so the game's own hook is needed here. The
    // fixture stored level 10, so reading 12 proves the write.
    actor_hooks().x_player_entity_update = saved.x_player_entity_update;
    ASSERT_NE(actor_hooks().x_player_entity_update, nullptr);
    sys_entity& pc = actor_at(0, 200, 0, 1);
    pc.e_status_0[1][1] = 12;
    pc.e_status_0[2][1] = 345;
    run.world.destroy(pc.id());
    EXPECT_EQ(sv_get(g2().sv_char_offset + cb_level), 12);
    EXPECT_EQ(sv_get(g2().sv_char_offset + cb_exp), 345);
}

TEST_F(Stage, APlayerFallingOutOfTheRoomAliveArmsTheGameOverLikeADeath) {
    eng::Instance& stage = make(kStageController);
    make(kWaveManager);
    sys_entity& pc = actor_at(0, 200, 0, 1);
    sys_entity& goblin = actor_at(1002, 300);
    // The room is 480 high, so 700 is well below it. Both actors still have their hp, which shows
    // that the fall alone removes them.
    for (sys_entity* e : {&pc, &goblin}) e->y = 700;
    const eng::InstId pc_id = pc.id();
    const eng::InstId goblin_id = goblin.id();
    // A whole frame is run because tick() only raises the actor's logic event.
    run.frame();
    EXPECT_FALSE(run.world.exists(pc_id));
    EXPECT_FALSE(run.world.exists(goblin_id));
    EXPECT_EQ(stage_field(stage, "time[11]"), 120);
    EXPECT_EQ(stage_field(stage, "time[8]"), 390);
}

TEST_F(Stage, LeavingTheRoomAtTheSidesOrTheTopKeepsTheActor) {
    sys_entity& e = actor_at(1002, 200);
    const eng::InstId id = e.id();
    // Both are outside the 800 px wide room, one on each side.
    for (eng::Real x : {-300.0, 1200.0}) {
        e.x = x;
        run.frame();
        EXPECT_TRUE(run.world.exists(id)) << x;
    }
    e.x = 200;
    e.y = -300;
    run.frame();
    EXPECT_TRUE(run.world.exists(id));
}

TEST_F(Stage, TheRoomsEndRunsTheCleanupOnceAndATextureFlushBounceNone) {
    eng::RoomDef other;
    other.number = kActorRoom + 1;
    other.name = "other_test_room";
    run.rooms.define(other);
    eng::Instance& waves = make(kWaveManager);
    // Has to outlive the room changes, since its kill count is what tells how often the cleanup
    // ran.
    waves.persistent = true;
    sys_entity& e = actor_at(1002, 200);

    // The bounce holds the room: the actor is kept untouched.
    auto* bounce = run.world.create<event_textureclean>(0, 0);
    bounce->persistent = true;
    // A persistent room keeps its instances while another one is current, so the actor can be
    // found again on the way back.
    run.rooms.state().persistent = true;
    run.rooms.goto_room(kActorRoom + 1);
    run.frame();
    EXPECT_EQ(stage_field(waves, "kill_count"), 0);
    run.world.destroy(bounce->id());
    run.rooms.goto_room(kActorRoom);
    run.frame();
    EXPECT_EQ(run.world.count(eng::type_of<sys_entity>()), 1);

    // Its room's end runs the cleanup; being destroyed afterwards by another
    // instance's room end does not run it again. A deactivated actor (a
    // pause) ends with its room all the same.
    auto* destroyer = run.world.create<room_end_destroyer>(0, 0);
    destroyer->target = e.id();
    sys_entity& paused = actor_at(1002, 400);
    run.world.deactivate(paused.id());
    run.rooms.state().persistent = false;
    run.rooms.goto_room(kActorRoom + 1);
    run.frame();
    EXPECT_EQ(run.world.count(eng::type_of<sys_entity>()), 0);
    // One for the actor and one for the paused actor. A second cleanup of the destroyer's target
    // would make it 3.
    EXPECT_EQ(stage_field(waves, "kill_count"), 2);
}

TEST_F(Stage, AnAllyOnTheShownExitPortalVanishesAndThePlayerLeavesThroughItOnce) {
    eng::Instance& portal = make(kExitPortal, 150, 350);
    portal.image_xscale = 3;
    stage_field_set(portal, "goto_map", 14);
    portal.visible = false;
    sys_entity& pc = actor_at(0, 200, 0, 1);
    sys_entity& ally = actor_at(1, 210, 0);
    sys_entity& enemy = actor_at(1002, 220, 1);
    const eng::InstId ally_id = ally.id();
    tick(pc);
    tick(ally);
    EXPECT_TRUE(run.world.exists(ally_id));  // hidden while the map is not cleared
    EXPECT_TRUE(calls.empty());

    portal.visible = true;
    // The enemy touches the portal while it is shown and must stay; the last check of the test
    // looks for it.
    tick(enemy);
    tick(ally);
    EXPECT_FALSE(run.world.exists(ally_id));
    auto* flash = run.world.first<eff_stage_spawn_obj>();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->image_blend, 16739072);
    EXPECT_EQ(run.world.count(eng::type_of<eff_afterimage_obj>()), 1);

    // Three ticks on the portal give one zoom: once move_check is 1, the leaving does not start
    // again.
    tick(pc, 3);
    EXPECT_EQ(calls, std::vector<std::string>{"zoom 90"});
    EXPECT_EQ(stage_field(portal, "move_check"), 1);
    EXPECT_EQ(g2().interface_view, 0);
    EXPECT_TRUE(run.world.exists(enemy.id()));
}

TEST_F(Stage, ABossKillEndsTheSpawnPointsAndPokesTheWaveManager) {
    eng::Instance& waves = make(kWaveManager);
    make(kSpawnPoint);
    make(kSpawnPoint);
    sys_entity& boss = actor_at(1002, 400);
    boss.is_boss = 2;
    boss.e_status_1[1] = 0;
    tick(boss);
    EXPECT_EQ(run.world.count(kSpawnPoint.id()), 0);
    // A boss kill sets 2 here, where the cleanup of an actor sets 1.
    EXPECT_EQ(waves.alarm[0], 2);
}

}  // namespace
}  // namespace vm
