#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/gfx.h"
#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/effects/ripple.h"
#include "game/effects/screen_flash.h"
#include "game/effects/screen_passes.h"
#include "tests/game/effects/effect_thing.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

using eng::Real;

constexpr eng::Colour kNeutral = 8421504;

// The real game, one game tick a frame, in a room of the test's own whose
// name picks the screen filter's preset, with its view off the origin.
class ScreenPasses : public ::testing::Test {
  protected:
    void SetUp() override {
        run = &game.boot();
        g2().sync_option = 0;
    }

    void enter(const std::string& name) {
        eng::RoomDef room;
        room.number = next_room_++;
        room.name = name;
        room.width = 2400;
        room.height = 960;
        run->rooms.define(std::move(room));
        run->rooms.goto_room(next_room_ - 1);
        run->frame();
        ASSERT_EQ(run->rooms.current_name(), name);
        run->rooms.view().x = 300;
        run->rooms.view().y = 120;
    }
    // The last frame's GUI pass, from its marker on.
    std::vector<eng::DrawCmd> gui_commands() const {
        std::vector<eng::DrawCmd> out;
        bool gui = false;
        for (const eng::DrawCmd& c : run->recorder.commands()) {
            if (c.op == eng::DrawOp::pass_gui) gui = true;
            if (gui) out.push_back(c);
        }
        return out;
    }
    std::vector<eng::DrawCmd> into(int target) const {
        std::vector<eng::DrawCmd> out;
        for (const eng::DrawCmd& c : run->recorder.commands())
            if (c.state.target == target && c.op != eng::DrawOp::pass_world &&
                c.op != eng::DrawOp::pass_gui)
                out.push_back(c);
        return out;
    }
    int map_particles() const { return run->particles.particle_count(g2().map_part_system_front); }

    test::GameRun game;
    eng::Runtime* run = nullptr;
    int next_room_ = 960;
};

TEST_F(ScreenPasses, EachRoomNameHasItsFilterPreset) {
    struct Case {
        const char* room;
        ScreenFilterPreset want;
    };
    const Case cases[] = {
        {"act_1_def_room", {1, 1114116, 0.8, -25, -25, 0}},
        {"act_2_suv_room", {1, 1245713, 0.8, 0, 0, 0}},
        {"act_1_1_0_room", {1, 1245713, 0.8, -25, -25, 0}},
        {"act_2_4_1_room", {0.5, 458769, 0.8, 0, 0, 0}},
        {"act_3_6_2_room", {1, 1114116, 0.8, -35, 0, -25}},
        {"act_4_1_0_room", {1, 1114116, 0.8, 0, -25, -25}},
        {"tutorial_0_room", {1, 1245713, 0.8, -25, -25, 0}},
        {"tutorial_1_room", {1, 1114116, 0.8, -25, -25, 0}},
        {"test_room", {1, 1245713, 0, 0, 0, 0}},
        {"act_5_1_0_room", {1, 1245713, 0, 0, 0, 0}},
        {"actor_test_room", {1, 1245713, 0, 0, 0, 0}},
        {"act_x_room", {1, 1245713, 0, 0, 0, 0}},
        {"act_room", {1, 1245713, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(screen_filter_preset(c.room), c.want) << c.room;
}

// The filter draws its border over the whole GUI layer, then its dots
// additively in the room's colour; a room outside the acts gets the border
// alone.
TEST_F(ScreenPasses, TheFilterDrawsItsBorderAndItsRoomsDots) {
    struct Case {
        const char* room;
        bool dots;
    };
    for (const Case c : {Case{"act_3_test_room", true}, Case{"filter_test_room", false}}) {
        SCOPED_TRACE(c.room);
        enter(c.room);
        run->world.create<sys_screenfilter>(0, 0);
        run->frame();
        const int border = run->assets.find_sprite("i_border_tb_spr");
        const int dots = run->assets.find_sprite("spr_i_screen_dot");
        std::vector<eng::DrawCmd> drawn;
        for (const eng::DrawCmd& d : gui_commands())
            if (d.op == eng::DrawOp::sprite_stretched) drawn.push_back(d);
        ASSERT_EQ(drawn.size(), c.dots ? 2u : 1u);
        EXPECT_EQ(drawn[0].sprite, border);
        EXPECT_EQ(drawn[0].alpha, 1);
        EXPECT_EQ(drawn[0].x2, g2().device_gui_w);
        EXPECT_EQ(drawn[0].y2, g2().device_gui_h);
        if (c.dots) {
            EXPECT_EQ(drawn[1].sprite, dots);
            EXPECT_EQ(drawn[1].colour, 1114116);
            EXPECT_EQ(drawn[1].alpha, 0.8);
            EXPECT_EQ(drawn[1].state.blend, eng::BlendMode::add);
        }
    }
}

// The ambience bursts one game tick after the filter's creation and every 3
// from then on, never while the game stands still, with the front map
// system drawn at a tenth of the view's offset; at the low preset the
// filter makes no emitter and no ambience.
TEST_F(ScreenPasses, TheAmbienceBurstsEveryThreeGameTicksAndNotAtTheLowPreset) {
    enter("act_1_test_room");
    auto* filter = run->world.create<sys_screenfilter>(0, 0);
    ASSERT_GE(filter->bg_emitter, 0);
    // A mote of each kind and a shaft at every burst.
    filter->bg_insect_power = 1;
    filter->bg_shine_y_power = 1;
    std::vector<int> counts;
    for (int tick = 1; tick <= 7; ++tick) {
        run->frame();
        counts.push_back(map_particles());
    }
    EXPECT_EQ(counts, (std::vector<int>{4, 4, 4, 8, 8, 8, 12}));
    re_set_game_speed(0);
    for (int n = 0; n < 10; ++n) run->frame();
    EXPECT_EQ(map_particles(), 12);
    run->world.destroy(filter->id());

    g2().map_effect = 0;
    auto* low = run->world.create<sys_screenfilter>(0, 0);
    EXPECT_EQ(low->bg_emitter, -1);
    EXPECT_EQ(low->time, -1);
    re_set_game_speed(60);
    for (int n = 0; n < 10; ++n) run->frame();
    EXPECT_EQ(map_particles(), 12);
    EXPECT_EQ(low->time, -1);
}

// The distortion pass renders the view into its target and draws that
// through sha_ScreenFlex, with the flex target on its sampler, replacing
// what lies beneath, before any other GUI drawing; it clears the flex target
// only after a frame a ripple drew into. A lost target is made again, and
// freeing gives the view back to the screen and removes the ripples.
TEST_F(ScreenPasses, ThePassDrawsFirstRemakesALostTargetAndClearsTheFlexOnlyAfterARipple) {
    enter("act_1_test_room");
    global2& g = g2();
    g.ripple_effect_check = 1;
    run->world.create<sys_screenfilter>(0, 0);
    re_effect_flash(0, eng::kWhite, 1, 1);
    auto* pass = run->world.create<sys_postprocess>(0, 0);
    ASSERT_TRUE(run->recorder.target_exists(g.surface));
    ASSERT_TRUE(run->recorder.target_exists(g.flexsurface));
    EXPECT_EQ(run->rooms.view().target, g.surface);
    EXPECT_EQ(g.flextexture, g.flexsurface);
    const int flex_shader = run->assets.find_shader("sha_ScreenFlex");
    EXPECT_EQ(g.uflextexture, run->gfx.shader_sampler(flex_shader, "u_vFlexTexture"));

    const auto check_frame = [&](bool flex_cleared) {
        const std::vector<eng::DrawCmd> gui = gui_commands();
        std::size_t first = 1;
        while (first < gui.size() &&
               (gui[first].op == eng::DrawOp::sampler || gui[first].op == eng::DrawOp::uniform))
            ++first;
        ASSERT_LT(first, gui.size());
        const eng::DrawCmd& d = gui[first];
        EXPECT_EQ(d.op, eng::DrawOp::draw_target);
        EXPECT_EQ(d.target, g.surface);
        EXPECT_EQ(d.state.shader, flex_shader);
        EXPECT_EQ(d.state.blend_src, eng::BlendFactor::one);
        EXPECT_EQ(d.state.blend_dst, eng::BlendFactor::zero);
        bool cleared = false;
        for (const eng::DrawCmd& c : into(g.flexsurface))
            if (c.op == eng::DrawOp::clear && c.colour == kNeutral) cleared = true;
        EXPECT_EQ(cleared, flex_cleared);
    };
    run->frame();
    check_frame(false);

    const test::effect_test_thing& owner = test::effect_thing(*run, 500, 300);
    re_effect_ripple_call(owner.id(), 0, 500, 300, 6, 6, 25, 25, 20, owner.id());
    ASSERT_EQ(run->world.count(eng::type_of<eff_ripple>()), 1);
    run->set_draw_enabled(false);
    run->frame();
    EXPECT_EQ(into(g.flexsurface).size(), 1u) << "the ripple's push";
    EXPECT_EQ(g.screen_flex, 1);
    run->set_draw_enabled(true);
    run->frame();
    check_frame(true);
    EXPECT_EQ(g.screen_flex, 0);

    run->recorder.lose_all_targets();
    const int lost = g.surface;
    run->frame();
    EXPECT_NE(g.surface, lost);
    EXPECT_TRUE(run->recorder.target_exists(g.surface));
    EXPECT_TRUE(run->recorder.target_exists(g.flexsurface));
    EXPECT_EQ(run->rooms.view().target, g.surface);

    const int surface = g.surface;
    run->world.destroy(pass->id());
    EXPECT_EQ(run->rooms.view().target, -1);
    EXPECT_FALSE(run->recorder.target_exists(surface));
    EXPECT_EQ(run->world.count(eng::type_of<eff_ripple>()), 0);
}

// Ripples come only while the distortion switch is on; one grows toward its
// target scales by its easing divisors, fades once wider than 0.75, follows
// its instance at the offset it was made at, and goes below 0.05.
TEST_F(ScreenPasses, ARippleIsMadeOnlyWithTheSwitchOnAndGrowsFollowsAndFades) {
    enter("ripple_test_room");
    test::effect_test_thing& owner = test::effect_thing(*run, 500, 300);
    re_effect_ripple_call(owner.id(), 0, 510, 280, 6, 6, 25, 25, 20, owner.id());
    EXPECT_EQ(run->world.count(eng::type_of<eff_ripple>()), 0);
    g2().ripple_effect_check = 1;
    re_effect_ripple_call(owner.id(), 0, 510, 280, 6, 4, 25, 10, 20, owner.id());
    eff_ripple* r = run->world.first<eff_ripple>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->x_offset, 10);
    EXPECT_EQ(r->y_offset, -20);
    owner.x = 700;
    run->frame();
    EXPECT_DOUBLE_EQ(r->image_xscale, 6.0 / 25);
    EXPECT_DOUBLE_EQ(r->image_yscale, 4.0 / 10);
    EXPECT_EQ(r->x, 710);
    for (Real xs = r->image_xscale; xs <= 0.75;) {
        xs += (6 - xs) / 25;
        run->frame();
        ASSERT_DOUBLE_EQ(r->image_xscale, xs);
        EXPECT_DOUBLE_EQ(r->image_alpha, xs > 0.75 ? 0.95 : 1);
    }
    const eng::InstId id = r->id();
    int fading = 0;
    for (; run->world.exists(id) && fading < 200; ++fading) run->frame();
    // 0.95^n is below 0.05 from n = 59 on.
    EXPECT_EQ(fading, 58);
}

// The baker draws, into one room-sized image, each tile of its layers that
// a probe point falls on, once, then hides the layers; a tile smaller than
// the probe step that no point falls on is not baked but hidden all the
// same. It draws its image at its place; a lost image is baked again while
// the layers were only hidden, and stays lost once they were deleted.
TEST_F(ScreenPasses, TheTileBakerBakesWhatItsProbesFindAndHidesOrDeletesTheLayers) {
    enter("bake_test_room");
    const int image = run->assets.find_sprite("bg_act1_tile_0");
    ASSERT_GE(image, 0);
    eng::TileLayer layer;
    layer.depth = 1000000;
    layer.tiles.push_back({image, 0, 0, 64, 64, 0, 0});
    layer.tiles.push_back({image, 64, 0, 8, 8, 100, 100});
    run->rooms.state().tile_layers.push_back(layer);

    for (const int after : {1, 2}) {
        SCOPED_TRACE(after);
        run->rooms.state().tile_layers.back().visible = true;
        auto* baker = run->world.create<sys_surface_tile>(0, 0);
        baker->scan_min = 32;
        baker->scan_x = baker->scan_y = 0;
        baker->scan_width = 2400;
        baker->scan_height = 960;
        baker->scan_after = after;
        run->recorder.begin_frame();
        baker->event_user(0);
        const std::vector<eng::DrawCmd> baked = into(baker->tile_surface);
        int tiles = 0;
        for (const eng::DrawCmd& c : baked)
            if (c.op == eng::DrawOp::sprite_part) {
                ++tiles;
                EXPECT_EQ(c.part_w, 64);
            }
        EXPECT_EQ(tiles, 1);
        if (after == 1) {
            EXPECT_FALSE(run->rooms.state().tile_layers.back().visible);
        } else {
            EXPECT_FALSE(run->rooms.tile_layer_exists(1000000));
        }
        run->frame();
        EXPECT_EQ(baker->alarm[0], -1) << "a bake cancels the pending one";
        const int kept = baker->tile_surface;
        run->recorder.lose_all_targets();
        run->frame();
        EXPECT_EQ(run->recorder.target_exists(baker->tile_surface), after == 1);
        if (after == 1) {
            EXPECT_NE(baker->tile_surface, kept);
        }
        run->world.destroy(baker->id());
    }
}

}  // namespace
}  // namespace vm
