/*
 * Checks the camera's easing, look-ahead, shake, room limits and zoom requests against exact view
 * positions. The fixture boots the game at a fixed display size, and enter() makes an empty room
 * with a new camera. A test then names a target through re_camera_control or re_camera_zoom, which
 * write the followed ids into the shared globals, and advances the camera with tick(). Results are
 * read from the camera's fields and from the room's view. Most tests settle the camera first,
 * because it starts at the base size and eases to the default zoom.
 */
#include "game/stage/camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/assets/sprites_geometry.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/stage/wave_gate.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

// Something to follow: a 32 px box whose origin is its top-left corner.
class cam_target final : public eng::Instance {
  public:
    cam_target() { sprite_index = kBlockSprite; }
};

test::GameRunOptions on_5_by_3() {
    test::GameRunOptions o;
    // Display and window get the same size, so the base view doesn't depend on the machine that
    // runs the test.
    o.os.display = o.os.window = {800, 480};
    return o;
}

// The real game on a 5:3 display (base view 800 x 480, look-ahead 50 px) in
// an empty room of the test's size with a fresh camera. The camera ticks
// only when a test ticks it.
class Camera : public ::testing::Test {
  protected:
    static constexpr int kFirstRoom = 960;
    // Enough HUD ticks for the easing to settle to the pixel; a multiple of
    // 3, so the shake phases are back where they started.
    static constexpr int kSettle = 300;

    // The type has to be registered before target_at() can create an instance of it.
    void SetUp() override { eng::define_type<cam_target>("cam_target"); }

    sys_camera& enter(int width, int height) {
        // A room of its own for each call, so a table's cases start afresh.
        const int number = kFirstRoom + rooms_made;
        eng::RoomDef room;
        room.number = number;
        room.name = "camera_test_room_" + std::to_string(rooms_made++);
        room.width = width;
        room.height = height;
        run.rooms.define(std::move(room));
        run.rooms.goto_room(number);
        // A frame passes after the room is asked for, so the camera is created in the new room and
        // not in the one being left.
        run.frame();
        re_window_resize();
        cam = run.world.create<sys_camera>(0, 0);
        return *cam;
    }
    eng::Instance& target_at(eng::Real x, eng::Real y) {
        return *run.world.create<cam_target>(x, y);
    }
    // The target followed from now on, as the player's spawn makes it.
    void follow(const eng::Instance& target) { re_camera_control(0, target.id()); }
    void tick(int n = 1) {
        // User event 1 is one HUD tick of the camera.
        for (int i = 0; i < n; ++i) cam->event_user(1);
    }
    const eng::View& view() const { return run.rooms.view(); }

    test::GameRun game{on_5_by_3()};
    // Initialised from game, so it must stay declared after it.
    eng::Runtime& run = game.boot();
    sys_camera* cam = nullptr;
    int rooms_made = 0;
};

TEST_F(Camera, ItsCreationSetsTheSharedFieldsAndTheDefaultZoomShowsTheBaseSizeOver0_9) {
    // Values that creation has to overwrite; without them the zeros below could simply be what was
    // there before.
    g2().char_watch_leftright = 1;
    g2().shakescreen_x = 7;
    g2().camera_id = 123456;
    sys_camera& c = enter(3200, 960);
    const global2& g = g2();
    EXPECT_EQ(g.camera_id, eng::kNoone);
    EXPECT_EQ(g.char_watch_leftright, 0);
    EXPECT_EQ(g.shakescreen_x, 0);
    EXPECT_DOUBLE_EQ(g.leftright_viewrange, 50);
    EXPECT_DOUBLE_EQ(g.updown_viewrange, 50);
    EXPECT_EQ(c.originalw, 800);
    EXPECT_EQ(c.originalh, 480);
    follow(target_at(1600, 480));
    tick(kSettle);
    // 800 / 0.9 is 888.9 and 480 / 0.9 is 533.3, rounded to whole pixels. The port keeps the base
    // size, so the larger view is scaled down to it.
    EXPECT_EQ(view().w, 889);
    EXPECT_EQ(view().h, 533);
    EXPECT_EQ(view().port_w, 800);
    EXPECT_EQ(view().port_h, 480);
    EXPECT_EQ(c.x, view().x);
    EXPECT_EQ(c.y, view().y);
}

TEST_F(Camera, AShakeRunsRightStillLeftWhileItsAmplitudeFallsByOneAndIsCappedAt40) {
    enter(3200, 960);
    follow(target_at(1600, 480));
    tick(kSettle);
    const eng::Real rest_x = view().x, rest_y = view().y;
    // The shake runs in a cycle of three phases, and the offsets below hold just when it starts
    // from this one.
    EXPECT_EQ(cam->shakecxc, 1);

    g2().shakescreen_x = 15;
    std::vector<eng::Real> offsets;
    for (int i = 0; i < 16; ++i) {
        tick();
        offsets.push_back(view().x - rest_x);
        EXPECT_EQ(cam->x, view().x);
    }
    // The amplitude drops by one before it is used, so 15 gives 14 on the first tick. The third
    // tick would have 12 but is the still phase, hence 0, and the fourth goes on with -11. The
    // view moves opposite to the picture, so a negative offset shows as a shift to the right.
    const std::vector<eng::Real> want = {-14, 13, 0, -11, 10, 0, -8, 7, 0, -5, 4, 0, -2, 1, 0, 0};
    EXPECT_EQ(offsets, want);
    EXPECT_EQ(view().y, rest_y);

    g2().shakescreen_y = 50;
    tick();
    EXPECT_EQ(g2().shakescreen_y, 40);
}

TEST_F(Camera, TheViewLooksAheadToTheSideTheTargetFacesAndSlidesOverWhenItTurns) {
    enter(3200, 960);
    follow(target_at(1600, 480));
    g2().char_watch_leftright = 1;
    tick(kSettle);
    EXPECT_NEAR(cam->vx, 1650, 1e-6);
    EXPECT_EQ(view().x, 1206);  // round(1650 - 889 / 2 ...) of the unrounded width

    g2().char_watch_leftright = -1;
    tick();
    // The look-ahead point goes from 1650 to 1550, and one tick covers a fifteenth of that
    // distance, about 6.67. At that rate the remainder after 300 more ticks is around 1e-7, within
    // the tolerance used below.
    EXPECT_NEAR(cam->vx, 1650 - 100.0 / 15, 1e-6);
    tick(kSettle);
    EXPECT_NEAR(cam->vx, 1550, 1e-6);
    EXPECT_NEAR(cam->vy, 480, 1e-6);  // nothing looks ahead vertically
}

TEST_F(Camera, TheViewStaysInsideTheRoomAndANamedGateHoldsItsRightEdge) {
    struct Case {
        const char* name;
        int room_w, room_h;
        eng::Real x, y;
        eng::Real gate_dir;  // -1: no gate named
        bool gate_gone;
        eng::Real want_left, want_right, want_bottom;
    };
    // The settled view is 889 x 533.
    const Case cases[] = {
        {"near the left edge", 3200, 960, 100, 480, -1, false, 0, 889, 746},
        {"near the right edge", 3200, 960, 3150, 480, -1, false, 3200 - 889, 3200, 746},
        {"near the bottom", 3200, 960, 1600, 940, -1, false, 1156, 2045, 960},
        {"a room narrower than the view", 600, 400, 300, 200, -1, false, 0, 889, 533},
        {"a gate holding 96 px", 3200, 960, 1500, 480, 96, false, 1096 - 889, 1096, 746},
        {"a gate without a hold distance", 3200, 960, 1500, 480, 0, false, 1056, 1945, 746},
        {"a named gate that is gone", 3200, 960, 1500, 480, 96, true, 1056, 1945, 746},
    };
    for (const Case& c : cases) {
        enter(c.room_w, c.room_h);
        follow(target_at(c.x, c.y));
        if (c.gate_dir >= 0) {
            auto* gate = run.world.create<parent_wave_gate>(1000, 400);
            gate->gate_view_hold_dir = c.gate_dir;
            cam->current_gate_id = gate->id();
            // The camera still holds the gate's id after this, and an id that no longer resolves
            // must not limit the view.
            if (c.gate_gone) gate->instance_destroy();
        }
        tick(kSettle);
        EXPECT_EQ(view().x, c.want_left) << c.name;
        EXPECT_EQ(view().x + view().w, c.want_right) << c.name;
        EXPECT_EQ(view().y + view().h, c.want_bottom) << c.name;
    }
}

TEST_F(Camera, ControlMakesTheInstanceTheControlledTargetAndPutsTheViewOnItAtOnce) {
    enter(3200, 960);
    const eng::Instance& far = target_at(2400, 600);
    // Neither a first argument of 1 nor an id that names no instance may change the target.
    re_camera_control(1, far.id());
    EXPECT_EQ(g2().camera_id, eng::kNoone);
    re_camera_control(0, 999999999);
    EXPECT_EQ(g2().camera_id, eng::kNoone);

    re_camera_control(0, far.id());
    const global2& g = g2();
    EXPECT_EQ(g.interface_id, far.id());
    EXPECT_EQ(g.camera_id, far.id());
    EXPECT_EQ(g.camera_id_orig, far.id());
    // No tick has run: 2400 - 800 / 2 is 2000, and 600 - 480 / 2 is 360.
    EXPECT_EQ(view().x, 2000);  // centred on it at the base size the camera starts at
    EXPECT_EQ(view().y, 360);

    // Moved inward so that a view of the target size fits in the room.
    const eng::Instance& corner = target_at(3190, 950);
    re_camera_control(0, corner.id());
    EXPECT_EQ(view().x + view().w, 3200);
    EXPECT_EQ(view().y + view().h, 960);
}

TEST_F(Camera, AZoomRequestIsTakenOrRefusedByItsHeldAndOnScreenFlags) {
    struct Request {
        eng::Real factor;
        int held, on_screen;
        bool target_off_screen;
    };
    struct Case {
        const char* name;
        bool first;  // a held request runs already
        Request request;
        bool taken;
    };
    // A request is refused in two cases: it is not held while a held one runs, or it asks for the
    // on-screen test and its target is outside the view. The last row shows that being off screen
    // doesn't matter without that test.
    const Case cases[] = {
        {"not held, nothing running", false, {1.1, 0, 0, false}, true},
        {"not held, while a held one runs", true, {1.1, 0, 0, false}, false},
        {"held, while a held one runs", true, {1.2, 1, 0, false}, true},
        {"on screen", false, {1.1, 0, 1, false}, true},
        {"off screen, with the on-screen test", false, {1.1, 0, 1, true}, false},
        {"off screen, without the test", false, {1.1, 1, 0, true}, true},
    };
    for (const Case& c : cases) {
        enter(3200, 960);
        const eng::Instance& player = target_at(1600, 480);
        follow(player);
        tick(kSettle);
        const eng::Instance& boss = target_at(1700, 480);
        if (c.first) re_camera_zoom(boss.id(), 90, 1.5, 1, 60, 1, 0);
        // Read after the first request, so that a refusal is compared with the state that request
        // left behind.
        const eng::InstId before_target = g2().camera_id;
        const eng::Real before_zoom = cam->zoom_target;

        // The settled view reaches from 1156 to 2045, so a target at 1500 is inside it and one at
        // 3000 is outside.
        const eng::Instance& other = target_at(c.request.target_off_screen ? 3000 : 1500, 480);
        re_camera_zoom(other.id(), 15, c.request.factor, 15, 20, c.request.held,
                       c.request.on_screen);
        if (c.taken) {
            EXPECT_EQ(g2().camera_id, other.id()) << c.name;
            // The factor is relative to the default zoom of 0.9, so 1.1 gives a target of 0.99.
            EXPECT_DOUBLE_EQ(cam->zoom_target, c.request.factor * 0.9) << c.name;
            EXPECT_EQ(cam->zoom_is_hold, c.request.held) << c.name;
            EXPECT_EQ(cam->time, 15) << c.name;
        } else {
            EXPECT_EQ(g2().camera_id, before_target) << c.name;
            EXPECT_EQ(cam->zoom_target, before_zoom) << c.name;
        }
    }
}

TEST_F(Camera, ABoxTouchingTheViewsEdgeCountsAsOnScreen) {
    enter(3200, 960);
    follow(target_at(1600, 480));
    tick(kSettle);
    const eng::Real right = view().x + view().w;
    // Its left edge on the view's right edge, then one pixel past it.
    const eng::Instance& edge = target_at(right, 480);
    const eng::Instance& past = target_at(right + 1, 480);
    // The box past the edge goes first. Its refusal leaves the camera as it was, so the second
    // request is judged against the same view.
    re_camera_zoom(past.id(), 15, 1.05, 15, 20, 0, 1);
    EXPECT_NE(g2().camera_id, past.id());
    re_camera_zoom(edge.id(), 15, 1.05, 15, 20, 0, 1);
    EXPECT_EQ(g2().camera_id, edge.id());
}

TEST_F(Camera, AZoomEasesInHoldsThenFollowsTheReturnTargetAndEasesBack) {
    enter(3200, 960);
    const eng::Instance& player = target_at(1600, 480);
    follow(player);
    tick(kSettle);
    const eng::Instance& portal = target_at(2000, 480);
    // The arguments after the target are the ticks until the return, the zoom factor, the ticks to
    // ease in and to ease back, and the held and on-screen flags.
    re_camera_zoom(portal.id(), 90, 1.5, 24, 12, 1, 0);
    tick(12);
    // The zoom goes from 0.9 to 0.9 * 1.5 = 1.35, a span of 0.45, and the smoothstep is at exactly
    // one half after 12 of 24 ticks.
    EXPECT_NEAR(cam->zoom_current, 0.9 + 0.45 * 0.5, 1e-9);  // half way on the smoothstep
    tick(12);
    EXPECT_DOUBLE_EQ(cam->zoom_current, 1.35);
    EXPECT_EQ(g2().camera_id, portal.id());
    // This makes 89 ticks in all, the last one before the hold ends. The time to ease in counts
    // towards the 90.
    tick(65);
    EXPECT_EQ(view().w, 593);  // 800 / 1.35: two thirds of the default width
    EXPECT_EQ(g2().camera_id, portal.id());
    tick();  // the 90th tick ends the hold
    EXPECT_EQ(g2().camera_id, player.id());
    EXPECT_EQ(cam->zoom_is_hold, 0);
    tick(12);
    EXPECT_DOUBLE_EQ(cam->zoom_current, 0.9);
}

TEST_F(Camera, AHoldOf0NeverEndsAndAHeldOneKeepsRefusingUnheldRequests) {
    enter(3200, 960);
    follow(target_at(1600, 480));
    const eng::Instance& boss = target_at(1700, 480);
    re_camera_zoom(boss.id(), 0, 1.5, 1, 60, 1, 0);
    tick(1000);
    EXPECT_EQ(g2().camera_id, boss.id());
    EXPECT_DOUBLE_EQ(cam->zoom_current, 1.35);
    // The original target is still the player, so even a request to go back to it is refused when
    // it is not held.
    re_camera_zoom(g2().camera_id_orig, 15, 1.1, 1, 30, 0, 0);
    EXPECT_EQ(g2().camera_id, boss.id());
}

TEST_F(Camera, WhenTheFollowedInstanceIsGoneTheViewStaysWhereItWas) {
    enter(3200, 960);
    eng::Instance& player = target_at(1600, 480);
    follow(player);
    tick(kSettle);
    const eng::Real x = view().x, y = view().y;
    // The globals still name the instance, but the id no longer resolves. The camera must keep its
    // last position and not drift towards the room's origin.
    player.instance_destroy();
    tick(kSettle);
    EXPECT_EQ(view().x, x);
    EXPECT_EQ(view().y, y);
}

}  // namespace
}  // namespace vm
