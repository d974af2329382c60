// The actors under the real renderer: the three characters and a monster
// standing on a floor in placeholder art, the first two with the weapon
// layer in front of them, drawn in a (virtual) display, written to a PNG and
// checked for what was drawn where; then the same scene with the art the
// build drew, for docs/screenshots.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/backend/sdl/platform.h"
#include "engine/backend/sdl/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/blocks.h"
#include "game/assets/sprites_actors.h"
#include "game/assets/sprites_geometry.h"
#include "game/core/frame_sync.h"
#include "tests/support/game_run.h"
#include "tests/support/gl_snapshot.h"
#include "tests/support/png_image.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using Rgb = test_support::Rgb;

constexpr int kW = 1100, kH = 480;
constexpr int kRoom = 952;
constexpr eng::Real kFloorTop = 400;
constexpr Rgb kBackground = {40, 44, 60};
constexpr Rgb kFloor = {120, 96, 64};

// The floor the blocks are, drawn: blocks themselves are never drawn.
class floor_view final : public eng::Instance {
  protected:
    void on_draw(eng::Gfx& g) override {
        g.set_colour(eng::make_colour(kFloor[0], kFloor[1], kFloor[2]));
        g.draw_rectangle(0, kFloorTop, kW - 1, kH - 1, false);
        g.set_colour(eng::kWhite);
    }
};

bool near(Rgb p, Rgb want, int tol = 6) {
    for (std::size_t i = 0; i < 3; ++i)
        if (std::abs(p[i] - want[i]) > tol) return false;
    return true;
}

TEST(ActorScreenshot, ThreeCharactersAndAMonsterStandOnAFloorWithTheirWeaponLayers) {
    std::string error;
    // Run under Xvfb by the test suite; a machine without any display skips.
    eng::sdl::GlWindow window;
    if (!test::open_snapshot_window(window, kW, kH, &error))
        GTEST_SKIP() << "no display for the renderer (" << error << ")";

    test::GameRunOptions options;
    options.os.display = options.os.window = {kW, kH};
    test::GameRun game(options);
    eng::Runtime& run = game.boot();
    eng::define_type<floor_view>("floor_view");
    eng::RoomDef room;
    room.number = kRoom;
    room.name = "actor_screenshot_room";
    room.width = kW;
    room.height = kH;
    room.view.w = kW;
    room.view.port_w = kW;
    room.background_colour = eng::make_colour(kBackground[0], kBackground[1], kBackground[2]);
    ASSERT_TRUE(run.rooms.define(std::move(room)));
    run.rooms.goto_room(kRoom);
    run.frame();
    ASSERT_EQ(run.rooms.current(), kRoom);

    auto* floor = run.world.create<block_0>(0, kFloorTop);
    floor->image_xscale = kW / static_cast<eng::Real>(kBlockSpriteSize);
    floor->image_yscale = (kH - kFloorTop) / kBlockSpriteSize;
    run.world.create_depth<floor_view>(0, 0, 100);
    struct Standing {
        int type;
        eng::Real x;
        int team;
    };
    const Standing cast[] = {{0, 150, 0}, {1, 420, 0}, {2, 690, 0}, {1000, 950, 1}};
    std::vector<eng::InstId> actors;
    for (const Standing& s : cast) {
        const eng::InstId id = re_entity_create(s.x, kFloorTop, s.type, s.team, 0, -1);
        run.world.get<sys_entity>(id)->e_direction = s.team == 0 ? 1 : -1;
        actors.push_back(id);
    }
    // They settle on the floor; then the clock stops, so the picture holds.
    run.run(3);
    re_set_game_speed(0);
    for (const eng::InstId id : actors) {
        const auto* e = run.world.get<sys_entity>(id);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->is_ground, 1) << e->e_id;
        ASSERT_EQ(e->y, kFloorTop) << e->e_id;
    }

    const fs::path dir =
        fs::temp_directory_path() / ("vesmire_actors_gl_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    eng::sdl::GlRenderer r(run.assets, run.gfx.display(), dir, VESMIRE_FONT_DIR);
    ASSERT_TRUE(r.init(window.gles(), &error)) << error;
    r.set_window_size(kW, kH);
    run.gfx.set_backend(r);
    run.gfx.resize_app_surface(kW, kH);
    run.gfx.set_gui_size(kW, kH);
    for (int i = 0; i < 2; ++i) {
        run.frame();
        ASSERT_TRUE(r.end_frame());
    }
    int w = 0, h = 0;
    const auto rgba = r.read_window(&w, &h);
    run.gfx.set_backend(run.recorder);
    std::error_code ec;
    fs::remove_all(dir, ec);
    // Left in the test's working folder (the build tree) to be looked at.
    const std::string file = "actors_on_floor_boxes.png";
    ASSERT_TRUE(eng::sdl::write_png(file, rgba, w, h, &error)) << error;
    const test_support::PngImage img(file);
    ASSERT_EQ(img.w, kW);
    ASSERT_EQ(img.h, kH);

    EXPECT_TRUE(near(img.rgb(5, 5), kBackground));
    EXPECT_TRUE(near(img.rgb(5, kH - 5), kFloor));
    const auto is = [](Rgb c) { return [c](Rgb p) { return near(p, c); }; };
    for (std::size_t i = 0; i < actors.size(); ++i) {
        const auto* e = run.world.get<sys_entity>(actors[i]);
        const int x = static_cast<int>(e->x);
        const int y = static_cast<int>(e->y);
        const eng::SpriteInfo* body = run.assets.sprite(e->sprite_index);
        ASSERT_NE(body, nullptr);
        // The body's box stands on the floor: no background inside it, the
        // floor right under it.
        const int top = y - body->height, left = x - body->width / 2;
        EXPECT_EQ(img.count(left + 2, top + 2, left + body->width - 2, y - 2, is(kBackground)), 0)
            << "the body of " << e->e_id;
        EXPECT_TRUE(near(img.rgb(left + 4, y + 20), kFloor)) << e->e_id;
        const Rgb body_colour = img.rgb(x - 60, y - 72);
        const Rgb at_blade = img.rgb(x + kLayerBlade.xorig * -1 + 50, y - kLayerBlade.yorig + 8);
        if (e->e_id == 0 || e->e_id == 1) {
            // The weapon layer: a box of its own over the body, ahead of the hands.
            EXPECT_FALSE(near(at_blade, body_colour, 12)) << "the weapon of " << e->e_id;
            EXPECT_FALSE(near(at_blade, kBackground, 12)) << "the weapon of " << e->e_id;
        } else {
            EXPECT_TRUE(near(at_blade, body_colour, 12)) << "no weapon layer on " << e->e_id;
        }
    }
    test::snapshot_scene(run, window, kW, kH, "actors_on_floor.png");
}

}  // namespace
}  // namespace vm
