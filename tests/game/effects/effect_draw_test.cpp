/*
 * Checks what the effect drawing helpers and effect objects hand to the renderer, by reading back
 * recorded draw commands instead of pixels. Some tests call a helper straight on the game's gfx
 * after clearing the recorder; others create an object, let a whole frame run it and draw it, and
 * then read that frame's commands. The recorder holds one frame at a time, so commands have to be
 * read before the next frame or clear. Expected numbers are worked out by hand from the inputs,
 * and several tests also check that shader, blend mode and transform are back at their defaults
 * afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/effects/afterimage.h"
#include "game/effects/death_effects.h"
#include "game/effects/motion_blur.h"
#include "game/effects/slash_streak.h"
#include "game/effects/slash_trail.h"
#include "game/effects/sprite_draw.h"
#include "game/effects/trail_rune.h"
#include "game/effects/weapon_spin.h"
#include "tests/game/effects/effect_thing.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

// The real game, booted, in an empty room of its own; draws are called
// straight into the recorder.
class EffectDraw : public ::testing::Test {
  protected:
    static constexpr int kRoom = 951;

    // The room has to be defined before it can be entered, and a frame runs before the check that
    // it is the current one. The recorder is cleared last, so that a test calling a draw helper
    // directly does not count commands left by that first frame.
    void SetUp() override {
        eng::RoomDef room;
        room.number = kRoom;
        room.name = "effect_draw_room";
        run.rooms.define(std::move(room));
        run.rooms.goto_room(kRoom);
        run.frame();
        ASSERT_EQ(run.rooms.current(), kRoom);
        sprite = run.assets.find_sprite("mask_pc_spr");
        run.recorder.begin_frame();
    }

    std::vector<eng::DrawCmd> sprites() const { return run.recorder.commands(eng::DrawOp::sprite); }
    // The sprite draws of one sprite in the last frame.
    std::vector<eng::DrawCmd> draws_of(int of) const {
        std::vector<eng::DrawCmd> out;
        for (const eng::DrawCmd& c : sprites())
            if (c.sprite == of) out.push_back(c);
        return out;
    }
    // Where a point of a recorded draw lands through its transform.
    static std::array<eng::Real, 2> through(const eng::DrawCmd& c, eng::Real px, eng::Real py) {
        return c.state.transform.apply(px, py);
    }
    std::vector<eng::DrawCmd> uniforms() const {
        return run.recorder.commands(eng::DrawOp::uniform);
    }

    test::GameRun game;
    // Declared after game, because members are initialised in order of declaration and this
    // reference comes from booting it.
    eng::Runtime& run = game.boot();
    int sprite = -1;
};

// A moving sprite is replaced by a row of faint copies reaching back along its way, a turning one
// by a fan of copies. The number of copies is the way divided by 2 px or the turn divided by 4
// degrees, and each copy has the opacity times 2 over that number.
TEST_F(EffectDraw, MotionBlurCopiesStandAlongTheTrailAndNoneInPlace) {
    // One expected copy: its horizontal distance from the draw position at x 100, its angle and
    // its opacity.
    struct Copy {
        eng::Real dx, angle, alpha;
    };
    struct Case {
        const char* name;
        eng::Real length, spin, alpha;
        std::vector<Copy> want;
    };
    // The copies of a pure turn, farthest first. For a spin of -60 and n of 15 they stand at -60,
    // -56 and so on to -4, each at opacity 2/15; the loop stops before 0, so none stands at the
    // resting angle.
    const auto turned = [](eng::Real spin, int n) {
        std::vector<Copy> out;
        for (int i = n; i > 0; --i) out.push_back({0, spin * i / n, 2.0 / n});
        return out;
    };
    // Ten px give 10 / 2 = 5 copies at 1 x 2 / 5 = 0.4. Five px give a count of 2.5, so the
    // opacity is 0.5 x 2 / 2.5 = 0.4 and the steps 2.5, 1.5 and 0.5 put three copies at -5, -3 and
    // -1. With neither way nor turn there is no count to divide by, and the sprite is drawn once
    // at its own opacity.
    const Case cases[] = {
        {"ten px of way",
         10,
         0,
         1,
         {{-10, 0, 0.4}, {-8, 0, 0.4}, {-6, 0, 0.4}, {-4, 0, 0.4}, {-2, 0, 0.4}}},
        {"a turn of -60", 0, -60, 1, turned(-60, 15)},
        {"a turn of +60", 0, 60, 1, turned(60, 15)},
        {"two px: one copy at twice the opacity", 2, 0, 0.3, {{-2, 0, 0.6}}},
        {"a fractional count ends at its remainder",
         5,
         0,
         0.5,
         {{-5, 0, 0.4}, {-3, 0, 0.4}, {-1, 0, 0.4}}},
        {"neither: drawn once, plainly", 0, 0, 0.7, {{0, 0, 0.7}}},
    };
    for (const Case& c : cases) {
        run.recorder.begin_frame();
        // The trail points back to the left.
        re_effect_draw_motionblur(run.gfx, sprite, 0, 100, 50, 1, 1, 0, eng::kWhite, c.alpha,
                                  c.length, 180, c.spin);
        const auto got = sprites();
        ASSERT_EQ(got.size(), c.want.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, 100 + c.want[i].dx, 1e-9) << c.name << " copy " << i;
            EXPECT_NEAR(got[i].y, 50, 1e-9) << c.name;
            EXPECT_NEAR(got[i].angle, c.want[i].angle, 1e-9) << c.name << " copy " << i;
            EXPECT_NEAR(got[i].alpha, c.want[i].alpha, 1e-9) << c.name << " copy " << i;
        }
    }
}

// Level and phase together decide whether a glow is drawn at all. Without one, a single plain
// sprite is expected and no shader uniform is set; with one, six draws in a fixed order.
TEST_F(EffectDraw, TheRefineGlowSwingsWithThePhaseInItsLevelsTintAsFractions) {
    struct Case {
        const char* name;
        int level;
        eng::Real phase;
        eng::Real glow;  // 0: no glow drawn
        std::vector<float> tint;
        eng::Real offset;
    };
    const Case cases[] = {
        {"level 9 at 270", 9, 270, 0.5, {150 / 255.0f, 0, 1, 1}, 3},
        {"level 9 at 90", 9, 90, 0, {}, 0},
        {"level 3 at 270", 3, 270, 0.25, {0, 96 / 255.0f, 1, 1}, 1},
        {"level 3 at 0", 3, 0, 0, {}, 0},
        {"level 1 at 0", 1, 0, 0.1, {1, 1, 1, 1}, 1},
        {"level 0", 0, 270, 0, {}, 0},
        {"outside the table", 10, 270, 0, {}, 0},
    };
    // Any live instance will do as the caller here. The two -1 arguments stand where the burst
    // test below passes its particle system and emitter.
    eng::Instance& caller = *run.world.first<global2>();
    for (const Case& c : cases) {
        run.recorder.begin_frame();
        re_draw_grade_sprite(run.gfx, caller, sprite, 0, 100, 50, 1, 1, 0, eng::kWhite, 0.9, -1, -1,
                             c.level, 0, c.phase);
        const auto got = sprites();
        if (c.glow == 0) {
            ASSERT_EQ(got.size(), 1u) << c.name;
            EXPECT_EQ(got[0].alpha, 0.9) << c.name;
            EXPECT_TRUE(uniforms().empty()) << c.name;
            continue;
        }
        // An outline of four, the sprite, one more copy in place.
        ASSERT_EQ(got.size(), 6u) << c.name;
        const eng::Real o = c.offset;
        // Where the five glow copies belong: right, left, below and above by the offset, then in
        // place. The sprite itself is draw 4 and has no row here, which is why draw 5 is looked up
        // as row 4.
        const eng::Real want[5][2] = {
            {100 + o, 50}, {100 - o, 50}, {100, 50 + o}, {100, 50 - o}, {100, 50}};
        for (int i : {0, 1, 2, 3, 5}) {
            const eng::DrawCmd& d = got[static_cast<std::size_t>(i)];
            EXPECT_NEAR(d.alpha, c.glow, 1e-12) << c.name << " copy " << i;
            EXPECT_EQ(d.state.blend, eng::BlendMode::add) << c.name;
            EXPECT_EQ(d.state.shader, g2().shader_color) << c.name;
            EXPECT_EQ(d.x, want[i == 5 ? 4 : i][0]) << c.name << " copy " << i;
            EXPECT_EQ(d.y, want[i == 5 ? 4 : i][1]) << c.name << " copy " << i;
        }
        // The sprite lies between the outline and the last glow copy, drawn with its own opacity,
        // normal blending and no tint shader. The order matters, since the outline must be under
        // it and the last copy over it.
        EXPECT_EQ(got[4].alpha, 0.9) << c.name;
        EXPECT_EQ(got[4].state.blend, eng::BlendMode::normal) << c.name;
        EXPECT_NE(got[4].state.shader, g2().shader_color) << c.name;
        for (const eng::DrawCmd& u : uniforms()) EXPECT_EQ(u.values, c.tint) << c.name;
        // A shader or blend mode left set would carry over into whatever is drawn next.
        EXPECT_EQ(run.gfx.state().shader, g2().shader_bypass);
        EXPECT_EQ(run.gfx.state().blend, eng::BlendMode::normal);
    }
}

// Sparkles come at random, so the counts are tested against wide bounds around the expected mean:
// 400 / 18 is about 22 for the fire case, and 400 / 8 = 50 for level 3.
TEST_F(EffectDraw, AurasAndSparklesBurstIntoTheCallersOwnSystem) {
    eng::Particles& p = run.particles;
    eng::Instance& caller = *run.world.first<global2>();
    struct Case {
        const char* name;
        int level, element;
        int at_least, at_most;  // particles after 400 draws
    };
    const Case cases[] = {
        {"no element, no sparkle", 0, 0, 0, 0},
        {"fire: one in 18", 0, 1, 8, 40},
        {"level 3 sparkles one in 8", 3, 0, 25, 80},
        {"outside the table", 12, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case gets a system of its own, so its count starts at zero. With automatic drawing
        // off, a recorded particle draw of this system can only come from the helper's own call.
        const int system = p.system_create();
        p.system_automatic_update(system, false);
        p.system_automatic_draw(system, false);
        const int emitter = p.emitter_create(system);
        run.recorder.begin_frame();
        for (int i = 0; i < 400; ++i)
            re_draw_grade_sprite(run.gfx, caller, sprite, 0, 100, 50, 1, 1, 0, eng::kWhite, 1,
                                 system, emitter, c.level, c.element, 90);
        EXPECT_GE(p.particle_count(system), c.at_least) << c.name;
        EXPECT_LE(p.particle_count(system), c.at_most) << c.name;
        // The script draws the caller's system, which draws nothing by itself.
        const auto drawn = run.recorder.commands(eng::DrawOp::particles);
        if (p.particle_count(system) > 0) {
            ASSERT_FALSE(drawn.empty()) << c.name;
            EXPECT_EQ(drawn.back().index, system) << c.name;
        }
        p.system_destroy(system);
    }
}

// The rune's phase grows by its speed times the frame's delta, and opacity, depth and lifetime are
// all checked against a phase summed up separately here.
TEST_F(EffectDraw, ARuneOrbitsOnceFollowingItsInstanceAndPassesInFrontOnTheNearHalf) {
    eng::Instance& followed = *run.world.first<global2>();
    followed.x = 200;
    followed.y = 300;
    auto* rune = run.world.create<eff_trail_rune>(200, 290);
    rune->follow_check = followed.id();
    rune->y_offset = -10;
    rune->image_depth = 5;
    rune->effect_speed = 4;
    // The id is kept because the loop must ask whether the rune still exists before reading
    // through its pointer, which may not be used once the rune is gone.
    const eng::InstId id = rune->id();
    int frames = 0;
    eng::Real phase = 0;
    while (run.world.exists(id)) {
        // Moved before the frame, so the position check below also shows that the rune catches up
        // within the same frame.
        followed.x += 1;
        run.frame();
        ++frames;
        phase += 4 * delta_current;
        if (!run.world.exists(id)) break;
        EXPECT_DOUBLE_EQ(rune->effect_power, phase);
        // Half the phase makes one arch over the whole orbit: invisible at 0, full at 180 and
        // invisible again at 360.
        EXPECT_DOUBLE_EQ(rune->image_alpha, std::fabs(eng::dsin(phase / 2)));
        // A lower depth is drawn in front. From an image_depth of 5 the rune goes to 4 between 90
        // and 270 and to 6 elsewhere.
        EXPECT_EQ(rune->depth, phase > 90 && phase < 270 ? 4 : 6) << phase;
        EXPECT_EQ(rune->x, followed.x);
        EXPECT_EQ(rune->y, 290);
    }
    // Gone in the frame whose step carried it past 360, about 90 ticks on.
    EXPECT_GT(phase, 360);
    // The phase before the last step was still within the orbit, so the rune ended at the first
    // step past 360 and not later. At a delta of exactly 1, frame 90 lands on 360 and frame 91
    // passes it, hence the tolerance of one frame.
    EXPECT_LE(phase - 4 * delta_current, 360);
    EXPECT_NEAR(frames, 90, 1);
}

TEST_F(EffectDraw, ATiltedDrawTurnsThenScalesThenTiltsAndRestoresTheTransform) {
    struct Case {
        const char* name;
        eng::Real xscale, tilt_x, tilt_y, spin;
        // Where the points 10 px above and 10 px right of (100, 50) land.
        std::array<eng::Real, 2> above, right;
    };
    // A tilt of 60 shrinks one axis by cos 60 = 0.5, so 10 px above becomes 5. The spin case fixes
    // the order: the point above turns to 10 px left and is then doubled to x 80, while the point
    // on the right turns to 10 px above, which the horizontal scale leaves at y 40. Scaling first
    // would give (90, 50) and (100, 30).
    const Case cases[] = {
        {"tilt x 60: half height", 1, 60, 0, 0, {100, 45}, {110, 50}},
        {"tilt y 60: half width", 1, 0, 60, 0, {100, 40}, {105, 50}},
        {"spin 90, then twice as wide", 2, 0, 0, 90, {80, 50}, {100, 40}},
        {"flat", 1, 0, 0, 0, {100, 40}, {110, 50}},
    };
    for (const Case& c : cases) {
        run.recorder.begin_frame();
        re_draw_sprite_ext_3d(run.gfx, sprite, 0, 100, 50, c.xscale, 1, 30, 255, 0.5, c.tilt_x,
                              c.tilt_y, c.spin);
        const auto got = sprites();
        ASSERT_EQ(got.size(), 1u) << c.name;
        EXPECT_EQ(got[0].x, 100) << c.name;
        // If the draw carried the scale as well, it would be applied twice.
        EXPECT_EQ(got[0].xscale, 1) << c.name << ": the scale is the transform's";
        EXPECT_EQ(got[0].angle, 30) << c.name;
        EXPECT_EQ(got[0].colour, 255u) << c.name;
        const auto above = through(got[0], 100, 40), right = through(got[0], 110, 50);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(above[k], c.above[k], 1e-9) << c.name;
            EXPECT_NEAR(right[k], c.right[k], 1e-9) << c.name;
        }
        EXPECT_EQ(run.gfx.transform(), eng::Mat4::identity()) << c.name;
    }
}

// Angles run counterclockwise from the right while y grows downwards, so the quarter from 0 to 90
// covers the upper right of the sprite's box.
TEST_F(EffectDraw, APieSliceFansFromTheCentreThroughEveryCornerBetweenItsAngles) {
    const eng::SpriteInfo& s = *run.assets.sprite(sprite);
    const eng::Real hw = s.width / 2.0, hh = s.height / 2.0;
    run.recorder.begin_frame();
    EXPECT_TRUE(draw_sprite_pie(run.gfx, sprite, 0, 100, 200, 0, 90, 1, 1, eng::kWhite, 1));
    auto prims = run.recorder.commands(eng::DrawOp::primitive);
    ASSERT_EQ(prims.size(), 1u);
    EXPECT_EQ(prims[0].prim, eng::PrimKind::triangle_fan);
    // Position and then texture coordinates, in fan order: the centre, the right edge's middle,
    // the upper right corner and the top edge's middle. Without the corner the slice would be cut
    // off along a straight line.
    const std::vector<std::array<eng::Real, 4>> quarter = {{100, 200, 0.5, 0.5},
                                                           {100 + hw, 200, 1, 0.5},
                                                           {100 + hw, 200 - hh, 1, 0},
                                                           {100, 200 - hh, 0.5, 0}};
    ASSERT_EQ(prims[0].vertices.size(), quarter.size());
    for (std::size_t i = 0; i < quarter.size(); ++i) {
        const eng::Vertex& v = prims[0].vertices[i];
        EXPECT_NEAR(v.x, quarter[i][0], 1e-9) << i;
        EXPECT_NEAR(v.y, quarter[i][1], 1e-9) << i;
        EXPECT_NEAR(v.u, quarter[i][2], 1e-9) << i;
        EXPECT_NEAR(v.v, quarter[i][3], 1e-9) << i;
    }

    run.recorder.begin_frame();
    EXPECT_TRUE(draw_sprite_pie(run.gfx, sprite, 0, 100, 200, 0, 360, 2, 1, eng::kWhite, 1));
    prims = run.recorder.commands(eng::DrawOp::primitive);
    ASSERT_EQ(prims.size(), 1u);
    // Four corners and four edge middles make eight stops, and the one at 0 comes again at 360 to
    // close the fan. Vertex 4 is then the upper left corner, after the centre and the stops at 0,
    // 45 and 90.
    EXPECT_EQ(prims[0].vertices.size(), 10u) << "the centre and nine stops round the box";
    EXPECT_NEAR(prims[0].vertices[4].x, 100 - 2 * hw, 1e-9) << "at 135, twice as wide";

    run.recorder.begin_frame();
    // Equal start and end angles leave nothing to fill: the call returns false and records no
    // primitive.
    EXPECT_FALSE(draw_sprite_pie(run.gfx, sprite, 0, 100, 200, 30, 30, 1, 1, eng::kWhite, 1));
    EXPECT_TRUE(run.recorder.commands(eng::DrawOp::primitive).empty());
}

TEST_F(EffectDraw, ASlashTrailDrawsTheLayersItsColourIdShowsInItsTiltedPlane) {
    g2().sync_option = 0;
    // One expected layer; angle_lag is how many degrees it trails behind the slash's own angle.
    struct Layer {
        int sprite;
        eng::Colour colour;
        bool additive;
        eng::Real angle_lag;
    };
    struct Case {
        const char* name;
        int colour_id;
        std::vector<Layer> want;
    };
    const Case cases[] = {
        {"8: the middle layer alone, in white", 8, {{251, 16777215, true, 15}}},
        {"7: a white under-layer and a dark green middle",
         7,
         {{249, 16777215, false, 15}, {251, 3701289, true, 15}}},
        {"0: all three, the top twice",
         0,
         {{249, 16730202, false, 15},
          {251, 16767117, true, 15},
          {250, 16767117, true, 0},
          {250, 16767117, true, 0}}},
    };
    test::effect_test_thing& creator = test::effect_thing(run, 400, 240);
    for (const Case& c : cases) {
        eff_trail_slash* t = re_effect_slash_call(creator, c.colour_id, 400, 240, 60, 20, 10, -1, 1,
                                                  10, 360, -1, eng::kNoone);
        run.frame();
        std::vector<eng::DrawCmd> got;
        // Narrowed to the three layer sprites, so that other sprites drawn in the same frame do
        // not disturb the count.
        for (const eng::DrawCmd& d : sprites())
            if (d.sprite >= 249 && d.sprite <= 251) got.push_back(d);
        ASSERT_EQ(got.size(), c.want.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            const Layer& w = c.want[i];
            EXPECT_EQ(got[i].sprite, w.sprite) << c.name << " layer " << i;
            EXPECT_EQ(got[i].colour, w.colour) << c.name << " layer " << i;
            EXPECT_EQ(got[i].state.blend, w.additive ? eng::BlendMode::add : eng::BlendMode::normal)
                << c.name;
            EXPECT_NEAR(got[i].angle, -(t->image_angle - w.angle_lag), 1e-9) << c.name;
            EXPECT_EQ(got[i].xscale, -1) << c.name << ": mirrored";
            // The normally blended under-layer has half the trail's opacity, the additive layers
            // the whole of it.
            EXPECT_NEAR(got[i].alpha, t->image_alpha * (w.additive ? 1 : 0.5), 1e-12) << c.name;
            // The 60 given at the call appears as -60 in the expected plane, while the 20 keeps
            // its sign.
            EXPECT_EQ(got[i].state.transform, tilted_about(400, 240, 1, 1, -60, 20, 0)) << c.name;
        }
        // Destroyed so that the next case's frame shows one trail only.
        t->instance_destroy();
    }
}

// The dark copy is blended normally at twice the height and half opacity; the bright ones are
// additive, the first of them twice as wide. blend_double_2 decides whether the second bright copy
// follows.
TEST_F(EffectDraw, AStreakDrawsItsDarkCopyAndOneOrTwoBrightOnes) {
    for (const int doubled : {1, 0}) {
        auto* s = run.world.create<slash_upper_effect_obj>(400, 240);
        s->image_blend_1 = 100;
        s->image_blend_2 = 200;
        s->blend_double_2 = doubled;
        s->shot_dir = 270;
        // With fading and movement off, the object's fields and position after the frame are still
        // those it was drawn with.
        s->image_alpha_speed = 0;
        s->move_speed = 0;
        run.frame();
        const auto got = draws_of(s->sprite_index);
        ASSERT_EQ(got.size(), doubled == 1 ? 3u : 2u);
        const eng::Real h = s->image_xscale, v = s->image_yscale;
        EXPECT_EQ(got[0].colour, 100u);
        EXPECT_EQ(got[0].state.blend, eng::BlendMode::normal);
        EXPECT_EQ(got[0].xscale, h);
        EXPECT_EQ(got[0].yscale, 2 * v);
        EXPECT_EQ(got[0].alpha, 0.5);
        EXPECT_EQ(got[1].colour, 200u);
        EXPECT_EQ(got[1].state.blend, eng::BlendMode::add);
        EXPECT_EQ(got[1].xscale, 2 * h);
        // Drawn 25 px above the object, whose shot_dir of 270 points down.
        EXPECT_EQ(got[1].y, 240 - 25);
        EXPECT_EQ(got[1].angle, 270);
        if (doubled == 1) {
            EXPECT_EQ(got[2].yscale, v);
        }
        s->instance_destroy();
    }
}

// The blur's rule of 4 degrees a copy applies here too: a turn of 90 gives a count of 22.5, hence
// 23 copies at opacity 2 / 22.5.
TEST_F(EffectDraw, ASpinningWeaponOfAStillOwnerIsDrawnAs23TurnedCopies) {
    g2().sync_option = 0;
    test::effect_test_thing& owner = test::effect_thing(run, 300, 300);
    auto* spin = run.world.create<eff_weapon_spin>(347, 280);
    spin->creater_id = owner.id();
    spin->x_offset = 47;
    spin->y_offset = -20;
    spin->sprite_index = sprite;
    // Facing right with an attack-speed bonus of 0.5: -60 x 1.5.
    spin->image_angle_power = -90;
    const eng::InstId spin_id = spin->id();
    run.frame();
    const auto got = draws_of(sprite);
    ASSERT_EQ(got.size(), 23u);
    for (std::size_t k = 0; k < got.size(); ++k) {
        // The steps run from 22.5 down to 0.5, so the angles go from -90 - 90 = -180 to -90 - 2 =
        // -92, farthest copy first.
        const eng::Real i = 22.5 - static_cast<eng::Real>(k);
        EXPECT_NEAR(got[k].angle, -90 + -90 * i / 22.5, 1e-9) << k;
        EXPECT_NEAR(got[k].alpha, 2 / 22.5, 1e-12) << k;
        // The owner's x of 300 plus the x_offset of 47.
        EXPECT_EQ(got[k].x, 347);
    }
    owner.instance_destroy();
    run.frame();
    EXPECT_FALSE(run.world.exists(spin_id)) << "gone with its creator";
}

TEST_F(EffectDraw, AJitteringAfterimageDrawsTwoHalfCopiesAndTheShaderTintsAsFractions) {
    test::effect_test_thing& source = test::effect_thing(run, 300, 300);
    source.sprite_index = sprite;
    const eng::Colour tint = eng::make_colour(255, 0, 0);
    auto* a = re_effect_afterimage_call(source, 300, 300, 2, 0, 1, 1, 0.01, 0, tint, 3, 0, -1, 0);
    run.frame();
    const auto got = draws_of(sprite);
    std::vector<eng::DrawCmd> copies;
    // The source uses the same sprite, so fully opaque draws are left out and just the faint
    // copies counted.
    for (const eng::DrawCmd& d : got)
        if (d.alpha < 1) copies.push_back(d);
    ASSERT_EQ(copies.size(), 2u);
    for (const eng::DrawCmd& d : copies) {
        // Two copies share the opacity, each taking half. Their place and scale are jittered, so
        // those are held to bounds, 3 px and 0.05, and not to exact values.
        EXPECT_NEAR(d.alpha, a->image_alpha / 2, 1e-12);
        EXPECT_LE(std::fabs(d.x - 300), 3);
        EXPECT_LE(std::fabs(d.y - 300), 3);
        EXPECT_LE(std::fabs(d.xscale - 1), 0.05);
        EXPECT_EQ(d.state.shader, g2().shader_color);
    }
    const auto u = uniforms();
    ASSERT_FALSE(u.empty());
    // The shader takes its colour as fractions, so the tint's 255, 0, 0 arrives as 1, 0, 0 with an
    // alpha of 1.
    EXPECT_EQ(u.back().values, (std::vector<float>{1, 0, 0, 1}));
    EXPECT_EQ(run.gfx.state().shader, g2().shader_bypass);
}

TEST_F(EffectDraw, TheFallenCharacterBlinksForItsFirst120FramesThenLies) {
    auto* corpse = run.world.create<eff_player_die_obj>(300, 300);
    corpse->sprite_index = sprite;
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) {
        run.frame();
        shown.push_back(!draws_of(sprite).empty());
    }
    // 119, 118, 117, 116 frames left.
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
    // That makes 124 frames in all, past the 120 of blinking. Two shown frames in a row are then
    // enough to tell lying from blinking, which would hide one of them.
    for (int i = 0; i < 120; ++i) run.frame();
    EXPECT_EQ(draws_of(sprite).size(), 1u);
    run.frame();
    EXPECT_EQ(draws_of(sprite).size(), 1u);
}

}  // namespace
}  // namespace vm
