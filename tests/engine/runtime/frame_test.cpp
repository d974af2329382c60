/*
 * Runs the runtime frame by frame and checks what a game can observe: the order of handlers, alarm
 * counting, motion, draw order, async results, scripted input, sound time and replay from a seed.
 * Small instance types write lines to the shared g_log or values to their own fields, and the
 * tests compare these with the results expected. FrameTest empties the log, defines the common
 * types and one room and starts the run before each test. A test then defines types of its own if
 * it needs them, creates instances and advances frames.
 */
#include "engine/runtime/runtime.h"
#include "engine/world/path_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Shared by the handlers of several types, which have no reference to the running test. SetUp
// empties it, and a test that compares a later frame alone has to clear it again.
std::vector<std::string> g_log;

// Notes every handler the frame runs on it.
class fr_probe : public eng::Instance {
  public:
    // Keeps the image still unless a test asks for movement; the order test sets the speed to 1 to
    // see by which point the image has advanced.
    fr_probe() { image_speed = 0; }

    // Alarm handlers are bound by number through this table, while the other handlers are virtual
    // overrides.
    static void events(eng::EventTable<fr_probe>& e) { e.alarm(2, &fr_probe::alarm_2); }

  protected:
    void on_begin_step() override { g_log.push_back("begin step"); }
    void alarm_2() { g_log.push_back("alarm 2"); }
    void on_step() override { g_log.push_back("step x=" + std::to_string(static_cast<int>(x))); }
    void on_outside_room() override { g_log.push_back("outside room"); }
    void on_collision(eng::Instance&) override { g_log.push_back("collision event"); }
    void on_outside_view(int v) override { g_log.push_back("outside view " + std::to_string(v)); }
    void on_end_step() override {
        g_log.push_back("end step x=" + std::to_string(static_cast<int>(x)) +
                        " xprevious=" + std::to_string(static_cast<int>(xprevious)));
    }
    void on_draw(eng::Gfx&) override {
        g_log.push_back("draw image=" + std::to_string(image_index));
    }
    void on_draw_gui(eng::Gfx&) override { g_log.push_back("draw gui"); }
};

class fr_counter final : public eng::Instance {
  public:
    int steps = 0;
    std::vector<std::int64_t> fired;  // frame numbers of alarm 0
    // Number of frames that the handler arms alarm 0 with again; 0 lets it fire just once.
    int rearm = 0;

    static void events(eng::EventTable<fr_counter>& e) { e.alarm(0, &fr_counter::alarm_0); }

  protected:
    void on_step() override { ++steps; }

  private:
    void alarm_0() {
        // frame_count() does not yet include the frame under way, so the first frame is noted as
        // 1.
        fired.push_back(eng::rt().frame_count() + 1);
        if (rearm > 0) alarm[0] = rearm;
    }
};

class fr_depth final : public eng::Instance {
  public:
    std::string tag;

  protected:
    void on_draw(eng::Gfx&) override { g_log.push_back("draw " + tag); }
    void on_draw_gui(eng::Gfx&) override { g_log.push_back("gui " + tag); }
};

class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::define_type<fr_probe>("fr_probe");
        eng::define_type<fr_counter>("fr_counter");
        eng::define_type<fr_depth>("fr_depth");
        g_log.clear();
        eng::RoomDef r;
        r.number = 0;
        r.name = "fr_room";
        // The view is as large as the room, so an instance that leaves the room on the right
        // leaves view 0 in the same frame.
        r.width = 100;
        r.height = 100;
        r.view.w = 100;
        r.view.h = 100;
        run.rooms.define(r);
        run.start();
    }
    eng::Runtime run;
};

TEST_F(FrameTest, HandlersRunInThePlatformOrder) {
    eng::SpriteInfo spr;
    spr.number = 0;
    spr.name = "spr_probe";
    spr.frames = 3;
    run.assets.define_sprite(spr);
    // Starts 2 px from the right edge. With hspeed 5 it goes from 98 to 103 in this one frame,
    // past the width of 100, which brings on both outside events.
    auto* p = run.world.create<fr_probe>(98, 10);
    p->sprite_index = 0;
    // Armed with 1 it is due in the next frame, the only one this test runs.
    p->alarm[2] = 1;
    p->hspeed = 5;
    p->image_speed = 1;
    // The moment sits at position 0, so it is due in the first frame in which the timeline runs.
    run.timelines.define(0, "tl_probe",
                         {{0, [](eng::Instance&) { g_log.push_back("timeline moment"); }}});
    p->timeline_index = 0;
    p->timeline_running = true;
    // The probe is made to collide with itself: one instance is enough to show that the event runs
    // inside the collision phase, and the single call logs a single line.
    run.set_collision_phase([p](eng::Runtime& r) {
        g_log.push_back("collision");
        r.collision_event(*p, *p);
    });
    run.frame();
    // x is 98 in the step and 103 in the end step while xprevious is still 98, so the built-in
    // motion falls between the two. The image index of 1 in the draw line shows that image_speed
    // has been added once by then.
    EXPECT_EQ(g_log, (std::vector<std::string>{
                         "begin step", "alarm 2", "step x=98", "timeline moment", "collision",
                         "collision event", "outside room", "outside view 0",
                         "end step x=103 xprevious=98", "draw image=1.000000", "draw gui"}));
}

TEST_F(FrameTest, AlarmsCountPlainFrames) {
    // Armed with n, an alarm fires in the n-th frame after; 0 and -1 are off;
    // re-armed inside its own handler it fires again n frames later.
    struct Case {
        int set;
        int rearm;
        std::vector<std::int64_t> fired;
    };
    // In the last case the alarm starts at 2 and its handler sets it to 2 again, so it fires in
    // frames 2, 4, 6 and 8 of the eight that are run.
    const Case cases[] = {{1, 0, {1}}, {3, 0, {3}}, {0, 0, {}}, {-1, 0, {}}, {2, 2, {2, 4, 6, 8}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        // Each case gets its own frame count from 0. As the newest runtime this one is also what
        // eng::rt() gives to the handler. The types defined in SetUp serve it too, as define_type
        // is not tied to one runtime.
        eng::Runtime fresh;
        auto* a = fresh.world.create<fr_counter>(0, 0);
        a->alarm[0] = c.set;
        a->rearm = c.rearm;
        fresh.run(8);
        EXPECT_EQ(a->fired, c.fired);
    }
}

TEST_F(FrameTest, DeactivatedInstancesRunNothingAndDrawNothing) {
    auto* a = run.world.create<fr_depth>(0, 0);
    a->tag = "a";
    auto* c = run.world.create<fr_counter>(0, 0);
    c->alarm[0] = 1;
    // Takes out both instances at once: the one that would log its drawing and the one that would
    // count steps and fire its alarm.
    run.world.deactivate_type(eng::kAll);
    run.run(3);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(c->steps, 0);
    EXPECT_TRUE(c->fired.empty());
    run.world.activate(c->id());
    run.frame();
    EXPECT_EQ(c->steps, 1);
    // The alarm stood still while its instance was deactivated. Armed with 1 before frame 1, it
    // fires in frame 4, the first frame that the instance takes part in.
    EXPECT_EQ(c->fired, (std::vector<std::int64_t>{4}));
}

TEST_F(FrameTest, DrawingFollowsDepthAndCanBeSwitchedOffForWholeFrames) {
    // A larger depth is drawn earlier and so ends up further back. Equal depths keep the order of
    // creation, which puts mid-old before mid-new, and -0.1 is enough to come after both, so
    // depths must not be rounded to whole numbers.
    const std::pair<double, const char*> made[] = {
        {0, "mid-old"}, {10, "back"}, {-0.1, "front"}, {0, "mid-new"}};
    for (const auto& [depth, tag] : made) run.world.create_depth<fr_depth>(0, 0, depth)->tag = tag;
    // Has no tag, so a bare "draw " or "gui " line in the log would give it away if it were drawn.
    run.world.create_depth<fr_depth>(0, 0, -50)->visible = false;
    auto* steps = run.world.create<fr_counter>(0, 0);
    run.frame();
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"draw back", "draw mid-old", "draw mid-new", "draw front",
                                        "gui back", "gui mid-old", "gui mid-new", "gui front"}));
    g_log.clear();
    run.set_draw_enabled(false);
    run.run(2);
    EXPECT_TRUE(g_log.empty());
    // Steps go on while drawing is off: one frame before and two without drawing make three.
    EXPECT_EQ(steps->steps, 3);
    run.set_draw_enabled(true);
    run.frame();
    EXPECT_EQ(g_log.size(), 8u);
}

// No draw handler and no GUI draw of its own, like most instances; its
// child type has a GUI draw.
class fr_plain : public eng::Instance {
  public:
    std::string tag;

  protected:
    void on_draw(eng::Gfx&) override { g_log.push_back("draw " + tag); }
};
class fr_plain_child final : public fr_plain {
  protected:
    void on_draw_gui(eng::Gfx&) override { g_log.push_back("gui " + tag); }
};

// The passes keep their depth orders from frame to frame: whatever changes
// between frames (depths, equal depths, visibility, instances made,
// destroyed, deactivated and back), each frame draws as a sort of that
// frame's instances by depth would, and a type without a GUI draw of its own
// is passed by without losing its child type's.
TEST_F(FrameTest, TheDrawOrderFollowsEveryChangeFromFrameToFrame) {
    eng::define_type<fr_plain>("fr_plain");
    eng::define_type<fr_plain_child, fr_plain>("fr_plain_child");
    // The fixed seed makes the random changes the same in each run, so a failing frame can be
    // reproduced.
    eng::Rng rng(99);
    std::vector<eng::InstId> ids;
    int made = 0;
    // Makes an instance of one of three types and tags it with its creation number, by which the
    // log lines tell the instances apart. The types differ in their GUI draw: fr_depth and
    // fr_plain_child have one, fr_plain has none.
    auto make = [&] {
        const std::string tag = std::to_string(made++);
        eng::Instance* i = nullptr;
        switch (rng.irandom(2)) {
            case 0:
                i = run.world.create<fr_depth>(0, 0);
                static_cast<fr_depth*>(i)->tag = tag;
                break;
            case 1:
                i = run.world.create<fr_plain>(0, 0);
                static_cast<fr_plain*>(i)->tag = tag;
                break;
            default:
                i = run.world.create<fr_plain_child>(0, 0);
                static_cast<fr_plain*>(i)->tag = tag;
        }
        i->depth = static_cast<eng::Real>(rng.irandom(4));  // few depths: many ties
        ids.push_back(i->id());
    };
    for (int k = 0; k < 30; ++k) make();
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (int k = 0; k < 6; ++k) {
            // The upper bound of irandom is included, hence size() - 1. Ids of destroyed instances
            // stay in the list, so get() may find nothing, and the cases that use the instance
            // check for null first. Activating needs just the id, which lets it bring back an
            // instance that was deactivated earlier.
            const eng::InstId id = ids[static_cast<std::size_t>(rng.irandom(ids.size() - 1))];
            eng::Instance* i = run.world.get(id);
            switch (rng.irandom(5)) {
                case 0:
                    make();
                    break;
                case 1:
                    if (i != nullptr) i->instance_destroy();
                    break;
                case 2:
                    if (i != nullptr) run.world.deactivate(id);
                    break;
                case 3:
                    run.world.activate(id);
                    break;
                case 4:
                    if (i != nullptr) i->visible = !i->visible;
                    break;
                default:
                    if (i != nullptr) i->depth = static_cast<eng::Real>(rng.irandom(4));
            }
        }
        // What a sort of this frame's instances gives.
        std::vector<eng::Instance*> order = run.world.snapshot(eng::kAll);
        // A stable sort keeps the snapshot's order among equal depths. With only five depth values
        // there are many such ties, and an unstable sort would make the expected list arbitrary.
        std::stable_sort(
            order.begin(), order.end(),
            [](const eng::Instance* a, const eng::Instance* b) { return a->depth > b->depth; });
        std::vector<std::string> want;
        auto tag_of = [](const eng::Instance* i) {
            // fr_depth and fr_plain are unrelated types that each have a tag of their own.
            // Whatever is not an fr_depth here is an fr_plain or its child, which makes the
            // static_cast below valid.
            if (const auto* d = dynamic_cast<const fr_depth*>(i)) return d->tag;
            return static_cast<const fr_plain*>(i)->tag;
        };
        for (const eng::Instance* i : order)
            if (i->visible) want.push_back("draw " + tag_of(i));
        // A second loop, because the GUI pass starts only after the whole draw pass is done; the
        // lines of the two passes are not mixed per instance.
        for (const eng::Instance* i : order) {
            const bool gui = dynamic_cast<const fr_depth*>(i) != nullptr ||
                             dynamic_cast<const fr_plain_child*>(i) != nullptr;
            if (i->visible && gui) want.push_back("gui " + tag_of(i));
        }
        // The expected list is complete before the frame runs. This works because the handlers of
        // these types only log and change neither depth nor visibility.
        g_log.clear();
        run.frame();
        EXPECT_EQ(g_log, want);
    }
}

TEST_F(FrameTest, AnInstanceCreatedInAPhaseJoinsTheNextPhase) {
    class fr_maker final : public eng::Instance {
      protected:
        void on_begin_step() override {
            // The check keeps it to one instance however many frames run. The id is kept so that
            // the test can look the new instance up after the frame.
            if (made == eng::kNoone) made = world()->create<fr_counter>(0, 0)->id();
        }

      public:
        eng::InstId made = eng::kNoone;
    };
    eng::define_type<fr_maker>("fr_maker");
    auto* m = run.world.create<fr_maker>(0, 0);
    run.frame();
    // Made in begin step of this frame: it takes part from the step on.
    EXPECT_EQ(run.world.get<fr_counter>(m->made)->steps, 1);
}

TEST_F(FrameTest, BuiltInMotionAppliesFrictionAndGravityBeforeMoving) {
    auto* slide = run.world.create<fr_counter>(0, 0);
    // Friction is taken off before the move: the speeds of the four frames are 2, 1, 0 and 0, so x
    // ends at 2 + 1 = 3.
    slide->hspeed = 3;
    slide->friction = 1;  // slows to a stop, never backwards
    auto* fall = run.world.create<fr_counter>(0, 0);
    // Gravity is added before the move as well, so the speeds are 0.5, 1, 1.5 and 2 and y ends at
    // 5. The positions are compared with a small tolerance, because a direction given as an angle
    // may leave a rounding residue in x.
    fall->gravity = 0.5;  // direction 270 is straight down the screen
    run.run(4);
    EXPECT_DOUBLE_EQ(slide->hspeed, 0);
    EXPECT_DOUBLE_EQ(slide->x, 2 + 1);
    EXPECT_DOUBLE_EQ(fall->vspeed, 2);
    EXPECT_NEAR(fall->y, 0.5 + 1 + 1.5 + 2, 1e-9);
    EXPECT_NEAR(fall->x, 0, 1e-9);
}

TEST_F(FrameTest, AsyncResultsArriveAtTheStartOfTheNextFrame) {
    class fr_async final : public eng::Instance {
      protected:
        void on_async(const eng::AsyncEvent& e) override { statuses.push_back(e.status); }
        // 99 is a marker for the step: -1 in front of it in the result shows that the async event
        // runs earlier in the frame.
        void on_step() override { statuses.push_back(99); }

      public:
        std::vector<int> statuses;
    };
    eng::define_type<fr_async>("fr_async");
    auto* a = run.world.create<fr_async>(0, 0);
    // Posting only queues the result; no handler runs before the next frame.
    run.post_async({.status = -1});
    EXPECT_TRUE(a->statuses.empty());
    run.frame();
    EXPECT_EQ(a->statuses, (std::vector<int>{-1, 99}));
}

TEST_F(FrameTest, QuitEndsTheRunAfterTheFrame) {
    auto* a = run.world.create<fr_counter>(0, 0);
    a->alarm[0] = 2;
    class fr_quitter final : public eng::Instance {
      public:
        static void events(eng::EventTable<fr_quitter>& e) { e.alarm(0, &fr_quitter::quit); }

      private:
        void quit() { eng::rt().game_end(); }
    };
    eng::define_type<fr_quitter>("fr_quitter");
    // Due in frame 2, like the counter's alarm. Alarms run before the step, so the counter's two
    // steps show that frame 2 is still finished after game_end() was called in the middle of it.
    run.world.create<fr_quitter>(0, 0)->alarm[0] = 2;
    run.run(100);
    EXPECT_EQ(run.frame_count(), 2);
    EXPECT_EQ(a->steps, 2);
}

TEST_F(FrameTest, ThousandsOfHeadlessFramesRun) {
    for (int i = 0; i < 50; ++i) run.world.create<fr_counter>(0, 0);
    run.run(5000);
    EXPECT_EQ(run.frame_count(), 5000);
    // The timer is the sum of the fixed frame lengths, 5000 * 16667 = 83,335,000 us, however long
    // the test really takes.
    EXPECT_EQ(run.os.timer_micros(), 5000u * 16667u);
}

TEST_F(FrameTest, FrameRateReadoutsImageRequestsAndThePointerInTheRoom) {
    run.run(60);  // 60 frames of 16,667 us pass one second of frame time
    EXPECT_EQ(run.fps(), 60);
    EXPECT_EQ(run.last_frame_micros(), 16667u);
    run.os.script_frame_micros({100000});
    run.frame();
    EXPECT_EQ(run.last_frame_micros(), 100000u);
    // This rate comes from measured work time, which differs between machines, so no exact value
    // can be expected until the clock is replaced below.
    EXPECT_GT(run.fps_real(), 0);
    // On a fixed work clock (1/1024 s a reading) the rate is the same every run.
    double now = 0;
    // A result of 1024 means that the work of a frame is measured between two readings that follow
    // each other. A further reading in between would halve the rate. 1/1024 is exact in binary, so
    // the comparison needs no tolerance.
    run.set_work_clock([&now] { return now += 1.0 / 1024; });
    run.frame();
    EXPECT_EQ(run.fps_real(), 1024);

    class fr_image final : public eng::Instance {
      protected:
        void on_async(const eng::AsyncEvent& e) override {
            if (e.kind == eng::AsyncKind::image_loaded) got.push_back({e.request, e.status});
        }

      public:
        std::vector<std::pair<std::int64_t, int>> got;
    };
    eng::define_type<fr_image>("fr_image");
    auto* w = run.world.create<fr_image>(0, 0);
    // The returned number comes back in the event's request field, which is how a game matches a
    // result to its request.
    const auto req = run.load_image("https://example.com/notice.png");
    EXPECT_TRUE(w->got.empty());
    run.frame();
    EXPECT_EQ(w->got, (std::vector<std::pair<std::int64_t, int>>{{req, -1}}));  // never fetched

    // The touch is at the centre of the display and so maps to the centre of the 100 x 100 view:
    // 200 + 50 = 250 across and 0 + 50 = 50 down.
    run.rooms.view().x = 200;  // a 100 px view over the 1280 x 720 display
    run.input.touch_down(0, 640, 360);
    run.frame();
    EXPECT_DOUBLE_EQ(run.pointer_room_x(), 250);
    EXPECT_DOUBLE_EQ(run.pointer_room_y(), 50);

    // The small grid has 10 x 4 cells, so (9, 3) is its last cell and column 10 counts as blocked
    // for lying outside. The huge one would need 40 million cells and comes out empty instead.
    const eng::PathGrid small(0, 0, 10, 4, 32, 32), huge(0, 0, 20000, 2000, 1, 1);
    EXPECT_EQ(small.width(), 10);
    EXPECT_FALSE(small.blocked(9, 3));
    EXPECT_TRUE(small.blocked(10, 0));
    EXPECT_TRUE(huge.empty());
}

TEST_F(FrameTest, ScriptedInputAndSoundTimeFollowTheFrames) {
    class fr_keys final : public eng::Instance {
      protected:
        void on_step() override {
            const auto& in = eng::rt().input;
            seen.push_back(std::string(in.key_pressed(39) ? "p" : "") +
                           (in.key_held(39) ? "h" : "") + (in.key_released(39) ? "r" : ""));
        }

      public:
        std::vector<std::string> seen;
    };
    eng::define_type<fr_keys>("fr_keys");
    std::string error;
    // The first number of a script line is the frame, counted from 0.
    auto script = eng::InputScript::parse("0 key down 39\n2 key up 39\n", &error);
    ASSERT_TRUE(script) << error;
    run.set_input_script(std::move(*script));
    auto* k = run.world.create<fr_keys>(0, 0);
    run.define_sound({3, "se_hit", 0, 0.5});
    const auto h = run.audio.play(3, 0, false);
    run.run(4);
    // Pressed and released hold for one frame each. The key goes down in the first frame, which
    // gives "ph"; the second has only "h"; in the third it goes up and is no longer held, which
    // leaves "r".
    EXPECT_EQ(k->seen, (std::vector<std::string>{"ph", "h", "r", ""}));
    EXPECT_TRUE(run.audio.is_playing_instance(h));
    run.run(26);  // 30 frames of 1/60 s play the half-second sound out
    EXPECT_FALSE(run.audio.is_playing_instance(h));
}

// A small fixture game: walkers that roll where to go from the game
// generator, react to a scripted key and spawn one another.
class fr_walker final : public eng::Instance {
  public:
    static void events(eng::EventTable<fr_walker>& e) { e.alarm(0, &fr_walker::alarm_0); }

  protected:
    void on_step() override {
        auto& r = eng::rt();
        // The speed depends on both the generator and the key, so a change in either shows up in
        // the positions.
        hspeed = r.rng.random_range(-2, 2) + (r.input.key_held(39) ? 1 : 0);
        // The limit keeps the number of walkers from growing without end. A spawned walker lives 1
        // to 30 frames, until its alarm destroys it, while the five that the test makes are given
        // no alarm.
        if (r.rng.irandom(50) == 0 && r.world.count(eng::type_of<fr_walker>()) < 40)
            r.world.create<fr_walker>(x, y)->alarm[0] =
                static_cast<int>(r.rng.irandom_range(1, 30));
    }

  private:
    void alarm_0() { instance_destroy(); }
};

TEST_F(FrameTest, TheSameSeedAndInputReplayTheSameState) {
    eng::define_type<fr_walker>("fr_walker");
    auto play = [](std::uint64_t seed) {
        eng::RuntimeOptions o;
        o.seed = seed;
        // Newer than the fixture's run, so eng::rt() in the walkers' step means this one. It is
        // destroyed at the end of each call, and the next play starts from nothing but its seed.
        eng::Runtime r(o);
        std::string error;
        r.set_input_script(*eng::InputScript::parse("100 key down 39\n300 key up 39\n", &error));
        for (int i = 0; i < 5; ++i) r.world.create<fr_walker>(i * 10, 0);
        r.run(500);
        return r.state_hash();
    };
    const auto a = play(7);
    EXPECT_EQ(a, play(7));
    // Without this check a hash that is the same for every state would pass too.
    EXPECT_NE(a, play(8));
}

// Uses plain TEST, because the fixture would keep a runtime of its own alive and has_rt() could
// not be false at the end.
TEST(Runtime, TheNewestLiveRunIsCurrent) {
    auto a = std::make_unique<eng::Runtime>();
    auto b = std::make_unique<eng::Runtime>();
    EXPECT_EQ(&eng::rt(), b.get());
    a.reset();  // destroyed out of order: b stays current
    EXPECT_EQ(&eng::rt(), b.get());
    auto c = std::make_unique<eng::Runtime>();
    c.reset();
    EXPECT_EQ(&eng::rt(), b.get());
    b.reset();
    EXPECT_FALSE(eng::has_rt());
}

}  // namespace
