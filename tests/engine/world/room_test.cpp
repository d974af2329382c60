#include "engine/world/room.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace {

std::vector<std::string> g_log;

class rm_thing : public eng::Instance {
  public:
    int hp = 5;
    std::string tag;

  protected:
    void on_create() override {
        g_log.push_back("create " + tag + std::to_string(eng::rt().rooms.current()));
    }
    void on_destroy() override { g_log.push_back("destroy"); }
    void on_room_start() override {
        g_log.push_back("room start " + std::to_string(eng::rt().rooms.current()));
    }
    void on_room_end() override {
        g_log.push_back("room end " + std::to_string(eng::rt().rooms.current()));
    }
};

class rm_keeper final : public rm_thing {
  public:
    rm_keeper() { persistent = true; }
};

class RoomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::define_type<rm_thing>("rm_thing");
        eng::define_type<rm_keeper, rm_thing>("rm_keeper");
        g_log.clear();
        for (int n : {0, 1, 2, 5}) {
            eng::RoomDef r;
            r.number = n;
            r.name = "rm_" + std::to_string(n);
            r.width = 100 * (n + 1);
            r.tile_layers.push_back(
                {1000000, true, {{3, 0, 0, 16, 16, 32, 0, 1, 1, eng::kWhite, 1}}});
            r.instances.push_back({eng::type_of<rm_thing>(), 10, 20, [n](eng::Instance& i) {
                                       auto& t = static_cast<rm_thing&>(i);
                                       g_log.push_back("placed code saw hp " +
                                                       std::to_string(t.hp));
                                       t.hp = 100 + n;
                                   }});
            r.creation_code = [] { g_log.push_back("room code"); };
            run.rooms.define(std::move(r));
        }
    }
    std::vector<rm_thing*> things() {
        std::vector<rm_thing*> out;
        run.world.for_each<rm_thing>([&](rm_thing& t) { out.push_back(&t); });
        return out;
    }
    eng::Runtime run;
};

TEST_F(RoomTest, RoomsAreFoundByNumberAndNameInOrder) {
    EXPECT_EQ(run.rooms.find("rm_2"), 2);
    EXPECT_EQ(run.rooms.find("rm_9"), -1);
    EXPECT_EQ(run.rooms.name(5), "rm_5");
    EXPECT_EQ(run.rooms.name(4), "");
    EXPECT_EQ(run.rooms.next(2), 5);
    EXPECT_EQ(run.rooms.next(5), -1);
    EXPECT_EQ(run.rooms.previous(0), -1);
    eng::RoomDef dup;
    dup.number = 7;
    dup.name = "rm_2";
    EXPECT_FALSE(run.rooms.define(dup));
    EXPECT_FALSE(run.rooms.goto_room(4));
    EXPECT_FALSE(run.rooms.change_pending());
}

TEST_F(RoomTest, EnteringARoomCreatesPlacementsThenRunsRoomCodeThenRoomStart) {
    run.start();
    EXPECT_EQ(g_log, (std::vector<std::string>{"create 0", "placed code saw hp 5", "room code",
                                               "room start 0"}));
    EXPECT_EQ(run.rooms.current(), 0);
    EXPECT_EQ(run.rooms.current_name(), "rm_0");
    EXPECT_EQ(run.rooms.width(), 100);
    EXPECT_EQ(things().at(0)->hp, 100);
}

TEST_F(RoomTest, TwoRequestsInOneFrameLeaveOnceForTheLastAtTheFrameEnd) {
    run.start();
    class rm_asker final : public eng::Instance {
      protected:
        void on_step() override {
            if (asked) return;
            asked = true;
            eng::rt().rooms.goto_room(1);
            eng::rt().rooms.goto_room(2);
            room_after_request = eng::rt().rooms.current();
        }
        void on_end_step() override { room_in_end_step = eng::rt().rooms.current(); }

      public:
        bool asked = false;
        int room_after_request = -1, room_in_end_step = -1;
    };
    eng::define_type<rm_asker>("rm_asker");
    auto* asker = run.world.create<rm_asker>(0, 0);
    asker->persistent = true;
    g_log.clear();
    run.frame();
    EXPECT_EQ(asker->room_after_request, 0);  // nothing changes inside the frame
    EXPECT_EQ(asker->room_in_end_step, 0);
    EXPECT_EQ(run.rooms.current(), 2);
    // Room 1 was never entered; room 0 ended once.
    EXPECT_EQ(g_log, (std::vector<std::string>{"room end 0", "create 2", "placed code saw hp 5",
                                               "room code", "room start 2"}));
}

TEST_F(RoomTest, LeavingDiscardsRoomInstancesWithoutDestroyHandlers) {
    run.start();
    auto* keeper = run.world.create<rm_keeper>(0, 0);
    auto* placed = things().at(0);
    const auto placed_id = placed->id();
    run.world.deactivate(placed_id);  // deactivated ones go too, with their room end
    const auto extra_id = run.world.create<rm_thing>(0, 0)->id();
    g_log.clear();
    run.rooms.goto_room(1);
    run.frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"room end 0", "room end 0", "room end 0", "create 1",
                                               "placed code saw hp 5", "room code", "room start 1",
                                               "room start 1"}));
    EXPECT_FALSE(run.world.exists(extra_id));
    run.world.activate(placed_id);
    EXPECT_FALSE(run.world.exists(placed_id));
    EXPECT_TRUE(run.world.exists(keeper->id()));  // persistent: lives on, gets both events
    EXPECT_EQ(run.world.count(eng::type_of<rm_thing>()), 2);
}

// An actor's cleanup runs from its room end as its user event 15; a pause
// may have deactivated it, and an earlier room end may deactivate it too.
class rm_sleeper final : public eng::Instance {
  public:
    static inline std::vector<std::string> ends;
    std::string tag;
    eng::InstId put_to_sleep = eng::kNoone;

    static void events(eng::EventTable<rm_sleeper>& e) { e.user(15, &rm_sleeper::cleanup); }

  protected:
    void on_room_end() override {
        event_user(15);
        eng::rt().world.deactivate(put_to_sleep);
    }

  private:
    void cleanup() { ends.push_back(tag + (eng::rt().world.exists(id()) ? " found" : " lost")); }
};

TEST_F(RoomTest, ADeactivatedInstanceRemovedByARoomChangeRunsItsRoomEndOnce) {
    eng::define_type<rm_sleeper>("rm_sleeper");
    rm_sleeper::ends.clear();
    run.start();
    auto make = [&](const char* tag, bool persistent) {
        auto* s = run.world.create<rm_sleeper>(0, 0);
        s->tag = tag;
        s->persistent = persistent;
        return s;
    };
    auto* paused = make("paused", false);
    auto* first = make("first", false);
    auto* later = make("later", false);
    auto* kept = make("kept asleep", true);  // not removed: sleeps through the change
    first->put_to_sleep = later->id();
    run.world.deactivate(paused->id());
    run.world.deactivate(kept->id());
    run.rooms.goto_room(1);
    run.frame();
    EXPECT_EQ(rm_sleeper::ends,
              (std::vector<std::string>{"paused found", "first found", "later found"}));
    EXPECT_EQ(run.world.count(eng::type_of<rm_sleeper>()), 0);
    run.world.activate(kept->id());
    EXPECT_TRUE(run.world.exists(kept->id()));

    // A persistent room keeps its deactivated instances as they are, room end unrun.
    rm_sleeper::ends.clear();
    run.world.destroy(kept->id());
    auto* asleep = make("asleep", false);
    run.world.deactivate(asleep->id());
    run.rooms.set_persistent(true);
    run.rooms.goto_room(2);
    run.frame();
    EXPECT_TRUE(rm_sleeper::ends.empty());
}

TEST_F(RoomTest, APersistentRoomComesBackExactlyAsItWasLeft) {
    run.start();
    auto* placed = things().at(0);
    const auto placed_id = placed->id();
    placed->hp = 42;
    placed->x = 77;
    placed->alarm[3] = 9;
    const auto gone_id = run.world.create<rm_thing>(0, 0)->id();
    run.world.destroy(gone_id);
    auto* asleep = run.world.create<rm_thing>(0, 0);
    asleep->tag = "asleep";
    run.world.deactivate(asleep->id());
    run.rooms.tile_layer_hide(1000000);
    run.rooms.state().background_colour = 0x123456;
    run.rooms.set_persistent(true);
    run.rooms.goto_room(5);
    run.frame();
    EXPECT_FALSE(run.world.exists(placed_id));
    const auto later_id = things().at(0)->id();  // room 5's own placed instance
    g_log.clear();

    run.rooms.goto_room(0);
    run.frame();
    // No creation handlers, no placement or room code: only room start again.
    EXPECT_EQ(g_log, (std::vector<std::string>{"room end 5", "room start 0"}));
    auto* back = run.world.get<rm_thing>(placed_id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->hp, 42);
    EXPECT_EQ(back->x, 77);
    EXPECT_EQ(back->alarm[3], 8);  // it ran in the frame that left the room
    EXPECT_FALSE(run.world.exists(gone_id));
    EXPECT_FALSE(run.world.exists(asleep->id()));  // still deactivated
    run.world.activate(asleep->id());
    auto* woken = run.world.get<rm_thing>(asleep->id());
    ASSERT_NE(woken, nullptr);
    EXPECT_EQ(woken->tag, "asleep");
    EXPECT_FALSE(run.world.exists(later_id));
    EXPECT_FALSE(run.rooms.state().tile_layers.at(0).visible);
    EXPECT_EQ(run.rooms.state().background_colour, 0x123456u);
    EXPECT_TRUE(run.rooms.persistent());
    // Creation order is kept: the restored instances are older than anything made since.
    const auto fresh = run.world.create<rm_thing>(0, 0)->id();
    EXPECT_EQ(run.world.nth(eng::type_of<rm_thing>(), 0)->id(), placed_id);
    EXPECT_EQ(run.world.nth(eng::type_of<rm_thing>(), 2)->id(), fresh);

    // Made non-persistent again, the next visit builds it afresh.
    run.rooms.set_persistent(false);
    run.rooms.goto_room(1);
    run.frame();
    run.rooms.goto_room(0);
    run.frame();
    EXPECT_FALSE(run.world.exists(placed_id));
    EXPECT_EQ(things().at(0)->hp, 100);
    EXPECT_TRUE(run.rooms.state().tile_layers.at(0).visible);
}

TEST_F(RoomTest, NextRestartAndGameRestart) {
    run.start();
    run.rooms.goto_next();
    run.frame();
    EXPECT_EQ(run.rooms.current(), 1);
    auto first_id = things().at(0)->id();
    run.rooms.restart();
    run.frame();
    EXPECT_EQ(run.rooms.current(), 1);
    EXPECT_GT(things().at(0)->id(), first_id);  // made afresh, with a new id

    const auto keeper_id = run.world.create<rm_keeper>(0, 0)->id();
    int starts = 0;
    run.set_start_hook([&](eng::Runtime&) { ++starts; });
    run.set_draw_enabled(false);
    run.game_restart();
    g_log.clear();
    run.frame();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(run.rooms.current(), 0);
    EXPECT_FALSE(run.world.exists(keeper_id));  // persistent ones go too
    EXPECT_TRUE(run.draw_enabled());
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"room end 1", "room end 1", "create 0",
                                        "placed code saw hp 5", "room code", "room start 0"}));
    EXPECT_GT(things().at(0)->id(), keeper_id);
}

TEST_F(RoomTest, TileLayersAreFoundHiddenShownAndDeleted) {
    run.start();
    auto& rooms = run.rooms;
    EXPECT_TRUE(rooms.tile_layer_exists(1000000));
    const eng::Tile* t = rooms.tile_at(1000000, 40, 8);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->image, 3);
    EXPECT_EQ(rooms.tile_at(1000000, 48, 8), nullptr);  // the tile spans 32..47
    EXPECT_EQ(rooms.tile_at(999999, 40, 8), nullptr);
    EXPECT_TRUE(rooms.tile_layer_hide(1000000));
    EXPECT_FALSE(rooms.state().tile_layers[0].visible);
    EXPECT_TRUE(rooms.tile_layer_show(1000000));
    EXPECT_TRUE(rooms.tile_layer_delete(1000000));
    EXPECT_FALSE(rooms.tile_layer_exists(1000000));
    EXPECT_FALSE(rooms.tile_layer_hide(1000000));
    rooms.background(3).visible = true;
    EXPECT_TRUE(rooms.state().backgrounds[3].visible);
}

// The game's fades make the first request of a frame win although the engine
// keeps the last: a forced second request ends the first fade at once, whose
// destroy handler sends the game on to the first request's room, and the new
// fade is discarded with the room it was made in.
class rm_fade final : public eng::Instance {
  public:
    int room_move = -1;
    static inline int next_room = -1;

  protected:
    void on_destroy() override {
        next_room = room_move;
        eng::rt().rooms.goto_room(5);  // the loading room
    }
};

void fixture_room_change(int room, bool force) {
    auto& w = eng::rt().world;
    auto* fade = w.first<rm_fade>();
    if (fade != nullptr && !force) return;
    if (fade != nullptr) w.destroy(fade->id());
    w.create<rm_fade>(0, 0)->room_move = room;
}

TEST_F(RoomTest, AForcedSecondRequestInAFrameStillGoesToTheFirstRoom) {
    eng::define_type<rm_fade>("rm_fade");
    run.start();
    fixture_room_change(1, false);
    fixture_room_change(2, true);
    run.frame();
    EXPECT_EQ(run.rooms.current(), 5);
    EXPECT_EQ(rm_fade::next_room, 1);
    EXPECT_FALSE(run.world.exists_type(eng::type_of<rm_fade>()));
}

// The texture-flush bounce: a persistent helper makes the room persistent,
// hops to an empty room and, one frame later, back, with drawing off.
class rm_bounce final : public eng::Instance {
  public:
    rm_bounce() { persistent = true; }
    int return_room = -1;

    static void events(eng::EventTable<rm_bounce>& e) {
        e.user(0, &rm_bounce::start);
        e.alarm(0, &rm_bounce::go_back);
        e.alarm(1, &rm_bounce::finish);
    }

  private:
    void start() {
        auto& r = eng::rt();
        r.set_draw_enabled(false);
        alarm[0] = 1;
        alarm[1] = 2;
        r.rooms.set_persistent(true);
        return_room = r.rooms.current();
        r.rooms.goto_room(5);
    }
    void go_back() { eng::rt().rooms.goto_room(return_room); }
    void finish() {
        auto& r = eng::rt();
        r.set_draw_enabled(true);
        r.rooms.set_persistent(false);
        instance_destroy();
    }
};

TEST_F(RoomTest, TheFlushBounceComesBackToTheRoomAsItWas) {
    eng::define_type<rm_bounce>("rm_bounce");
    run.start();
    auto* placed = things().at(0);
    placed->hp = 1;
    const auto placed_id = placed->id();
    const auto bounce_id = run.world.create<rm_bounce>(0, 0)->id();
    // The character select starts it from a handler of its own, after the alarms of that frame.
    bool started = false;
    run.set_collision_phase([&](eng::Runtime& r) {
        if (!started) r.world.user_event(bounce_id, 0);
        started = true;
    });
    run.frame();
    EXPECT_EQ(run.rooms.current(), 5);
    EXPECT_FALSE(run.draw_enabled());
    run.frame();
    EXPECT_EQ(run.rooms.current(), 0);
    auto* back = run.world.get<rm_thing>(placed_id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->hp, 1);
    EXPECT_TRUE(run.rooms.persistent());
    run.frame();
    EXPECT_TRUE(run.draw_enabled());
    EXPECT_FALSE(run.rooms.persistent());
    EXPECT_FALSE(run.world.exists(bounce_id));
    EXPECT_EQ(run.rooms.current(), 0);
}

}  // namespace

// A loading in three parts: each part done is logged with its loading's
// number, and the room it makes is as wide as the parts its steps did.
class rm_loading final : public eng::RoomLoading {
  public:
    explicit rm_loading(int n) : n_(n) {}
    bool step() override {
        if (parts_ == 3) return false;
        g_log.push_back("part " + std::to_string(++parts_) + " of " + std::to_string(n_));
        ++stepped_;
        return true;
    }
    bool finish(eng::RoomDef& def, std::string& /*why*/) override {
        const int ahead = stepped_;
        while (step()) {
        }
        def.width = 100 * n_ + ahead;
        return true;
    }

  private:
    int n_;
    int parts_ = 0;
    int stepped_ = 0;
};

TEST_F(RoomTest, ALoaderInPartsIsDoneAheadAPartACallAndItsPartsServeOnlyTheNextRequest) {
    int begun = 0;
    eng::RoomDef level;
    level.number = 7;
    level.name = "rm_level";
    level.load_in_parts = [&] { return std::make_unique<rm_loading>(++begun); };
    run.rooms.define(std::move(level));
    run.start();

    EXPECT_FALSE(run.rooms.load_ahead(1));  // a room without one
    g_log.clear();
    EXPECT_TRUE(run.rooms.load_ahead(7));
    EXPECT_TRUE(run.rooms.load_ahead(7));
    EXPECT_EQ(g_log, (std::vector<std::string>{"part 1 of 1", "part 2 of 1"}));
    // The request finishes what was begun: the last part only.
    g_log.clear();
    EXPECT_TRUE(run.rooms.goto_room(7));
    EXPECT_EQ(g_log, (std::vector<std::string>{"part 3 of 1"}));
    run.frame();
    EXPECT_EQ(run.rooms.width(), 102);

    // Parts are not kept past their request: the next entry starts anew...
    run.rooms.restart();
    run.frame();
    EXPECT_EQ(begun, 2);
    EXPECT_EQ(run.rooms.width(), 200);
    // ...nor past a request for another room, nor a restart of the game.
    EXPECT_TRUE(run.rooms.load_ahead(7));
    EXPECT_TRUE(run.rooms.goto_room(1));
    run.frame();
    EXPECT_TRUE(run.rooms.goto_room(7));
    run.frame();
    EXPECT_EQ(begun, 4);
    EXPECT_EQ(run.rooms.width(), 400);
    while (run.rooms.load_ahead(7)) {
    }
    EXPECT_FALSE(run.rooms.load_ahead(7));  // nothing left
    run.rooms.leave_for_restart();
    EXPECT_TRUE(run.rooms.enter(7));
    EXPECT_EQ(begun, 6);
    EXPECT_EQ(run.rooms.width(), 600);
}

TEST_F(RoomTest, ARoomWithALoaderIsMadeAnewAtEveryEntryAndRefusedWhenItFails) {
    int loads = 0;
    bool broken = false;
    eng::RoomDef level;
    level.number = 7;
    level.name = "rm_level";
    level.load = [&](eng::RoomDef& def, std::string& why) {
        if (broken) {
            why = "level file unreadable";
            return false;
        }
        ++loads;
        def.width = 640 + loads;
        def.instances.push_back({eng::type_of<rm_thing>(), 1, 2,
                                 [&](eng::Instance& i) { static_cast<rm_thing&>(i).hp = loads; }});
        return true;
    };
    run.rooms.define(std::move(level));
    run.start();

    // The loader runs when the change is asked for, once per entry.
    EXPECT_TRUE(run.rooms.goto_room(7));
    EXPECT_EQ(loads, 1);
    run.frame();
    EXPECT_EQ(run.rooms.current(), 7);
    EXPECT_EQ(run.rooms.width(), 641);
    EXPECT_EQ(things().at(0)->hp, 1);
    run.rooms.restart();
    run.frame();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(run.rooms.width(), 642);

    // A failing loader: the request is refused with its reason, said as an
    // error (a broken install shows without --log), and an earlier request
    // of the frame still holds.
    broken = true;
    eng::clear_log();
    std::FILE* errors = std::tmpfile();
    eng::set_log_error_stream(errors);
    EXPECT_TRUE(run.rooms.goto_room(1));
    EXPECT_FALSE(run.rooms.goto_room(7));
    eng::set_log_error_stream(nullptr);
    EXPECT_EQ(run.rooms.pending(), 1);
    ASSERT_FALSE(eng::log_lines().empty());
    EXPECT_NE(eng::log_lines().back().find("rm_level not entered: level file unreadable"),
              std::string::npos);
    std::rewind(errors);
    std::string said;
    for (int c; (c = std::fgetc(errors)) != EOF;) said += static_cast<char>(c);
    std::fclose(errors);
    EXPECT_NE(said.find("vesmire: room 7 rm_level not entered: level file unreadable"),
              std::string::npos)
        << said;
    run.frame();
    EXPECT_EQ(run.rooms.current(), 1);
    EXPECT_FALSE(run.rooms.enter(7));
    EXPECT_EQ(run.rooms.current(), 1);
}
