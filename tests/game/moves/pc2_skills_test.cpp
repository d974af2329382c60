#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/actors/buff.h"
#include "game/actors/pet.h"
#include "game/actors/strikes/arrow_shower.h"
#include "game/effects/light_ray.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

constexpr int kSummonWisp = 63;
constexpr int kMotionSummonWisp = 28;
constexpr int kTlSummonWisp = 60;
constexpr int kDancingEdge = 64;
constexpr int kArrowShower = 65;
constexpr int kMotionArrowShower = 30;
constexpr int kTlArrowShower = 62;

// A box the caster made, as it stood in the frame it was first seen.
struct Box {
    eng::InstId id;
    eng::Real xoffset, xscale, yscale, damage, target_stiff, creater_stiff, motion, time;
    int target_max, effect, shape;
    bool stored;  // the move's deter_id[0]
};

class Pc2Skills : public MoveRoom {
  protected:
    // Character 2, the player's actor, with the skill at the level and SP
    // for any cast, at an attack speed of 1.
    sys_entity& caster(int skill, int level, eng::Real x = 400) {
        sys_entity& e = actor(2, x, 0, 1);
        entity_skill_add(e, skill, level, 0);
        e.e_status_1[2] = e.e_status_1[3] = 100000;
        e.e_status_3_orig[4] = 1;
        e.e_status_3[4] = 1;
        return e;
    }
    // Casts and plays frames until the move is over (or `frames` ran).
    void cast(sys_entity& e, int skill, int frames = 600) {
        ASSERT_EQ(re_entity_skill_cast(e, skill), 1);
        const int tl = e.timeline_index;
        for (int n = 0; n < frames && e.timeline_index == tl; ++n) game.frames(1);
    }
    // The same, collecting every box the caster made in the order they appeared.
    std::vector<Box> cast_boxes(sys_entity& e, int skill, int frames = 600) {
        EXPECT_EQ(re_entity_skill_cast(e, skill), 1);
        const int tl = e.timeline_index;
        std::vector<Box> boxes;
        seen(e, boxes);
        for (int n = 0; n < frames && e.timeline_index == tl; ++n) {
            game.frames(1);
            seen(e, boxes);
        }
        return boxes;
    }
    void seen(const sys_entity& e, std::vector<Box>& boxes) const {
        run.world.for_each<sys_deter>([&](sys_deter& b) {
            if (b.d_id_creater != e.id()) return;
            for (const Box& s : boxes)
                if (s.id == b.id()) return;
            boxes.push_back({b.id(), b.d_coord_xoffset, b.d_trans_x_scale, b.d_trans_y_scale,
                             b.d_target_damage, b.d_target_stiff, b.d_creater_stiff,
                             b.d_target_motion, b.d_time, b.d_target_max, b.d_type_effect,
                             b.d_trans_shape, e.deter_id[0] == b.id()});
        });
    }
    // A wall 32 px wide and 300 px high whose near face is at x.
    eng::InstId wall_at(eng::Real x, int side) {
        auto* wall = run.world.create<block_0>(side > 0 ? x : x - 32, kFloorY - 300);
        wall->image_xscale = 32.0 / kBlockSpriteSize;
        wall->image_yscale = 300.0 / kBlockSpriteSize;
        return wall->id();
    }
    const sys_pet* wisp_of(const sys_entity& e) const {
        return run.world.get<sys_pet>(e.pc_pet_id);
    }
};

// --- Summon Wisp ----------------------------------------------------------------

struct Rays {
    eng::Colour start, mid, end;
    bool operator==(const Rays&) const = default;
};

// Each drawn element summons the wisp of its type (99 + element) under buff 23
// for 600 + 100 x level ticks, with ten rays in the element's colours; the six
// elements come about equally often.
TEST_F(Pc2Skills, SummonWispDrawsAnElementAndSummonsItsWispWithItsRays) {
    const std::map<int, Rays> rays = {
        {1, {65535, 4235519, 255}},          {2, {16776960, 16777215, 16711680}},
        {3, {16711680, 16777215, 16776960}}, {4, {65280, 16777215, 32768}},
        {5, {16711680, 16777215, 8388736}},  {6, {255, 16777215, 65535}},
    };
    for (const int level : {0, 3}) {
        SCOPED_TRACE(level);
        sys_entity& e = caster(kSummonWisp, level);
        std::map<int, int> drawn;
        constexpr int kCasts = 600;
        for (int n = 0; n < kCasts; ++n) {
            start(e, kMotionSummonWisp);
            ASSERT_EQ(e.timeline_index, kTlSummonWisp);
            run.world.destroy_type(eng::type_of<eff_light_line>());
            moments(e, 0, 2);
            const auto& buff = e.e_buff[kBuffWisp];
            EXPECT_EQ(buff[0], 600 + 100 * level);
            const int element = static_cast<int>(buff[1]);
            ASSERT_GE(element, 1);
            ASSERT_LE(element, 6);
            ++drawn[element];
            const sys_pet* wisp = wisp_of(e);
            ASSERT_NE(wisp, nullptr);
            EXPECT_EQ(wisp->pet_type, 99 + element);
            EXPECT_EQ(count<sys_pet>(), 1) << "the last wisp is replaced";
            std::vector<Rays> seen;
            run.world.for_each<eff_light_line>([&](const eff_light_line& r) {
                seen.push_back({r.blend_start, r.blend_mid, r.blend_end});
            });
            ASSERT_EQ(seen.size(), 10u);
            for (const Rays& r : seen) EXPECT_EQ(r, rays.at(element)) << element;
        }
        ASSERT_EQ(drawn.size(), 6u);
        for (const auto& [element, n] : drawn) {
            EXPECT_GT(n, kCasts / 6 - 40) << element;
            EXPECT_LT(n, kCasts / 6 + 40) << element;
        }
        run.world.destroy(e.id());
    }
}

// A cast runs to the settle state; a recast while the wisp runs removes it,
// summons a new one and starts the time again; the wisp goes when its time is
// spent, 700 ticks after the summon at level 1.
TEST_F(Pc2Skills, SummonWispRecastReplacesTheWispAndItLastsItsTime) {
    sys_entity& e = caster(kSummonWisp, 1);
    cast(e, kSummonWisp);
    EXPECT_NE(e.timeline_index, kTlSummonWisp);
    EXPECT_EQ(e.e_stand, 0.5) << "settling";
    const eng::InstId first = e.pc_pet_id;
    ASSERT_NE(wisp_of(e), nullptr);
    game.frames(100);
    const eng::Real left = e.e_buff[kBuffWisp][0];
    EXPECT_LT(left, 600);
    cast(e, kSummonWisp);
    ASSERT_NE(wisp_of(e), nullptr);
    EXPECT_NE(e.pc_pet_id, first);
    EXPECT_EQ(run.world.get<sys_pet>(first), nullptr);
    EXPECT_EQ(count<sys_pet>(), 1);
    EXPECT_GT(e.e_buff[kBuffWisp][0], left);
    // Counted from the summon at moment 2.
    const eng::Real remaining = e.e_buff[kBuffWisp][0];
    game.frames(static_cast<int>(remaining) - 2);
    EXPECT_NE(wisp_of(e), nullptr);
    game.frames(4);
    EXPECT_EQ(wisp_of(e), nullptr);
    EXPECT_EQ(count<sys_pet>(), 0);
}

// --- Dancing Edge ---------------------------------------------------------------

// The freeze box rides 20 px behind through the dash, then 3 + L path cuts and
// the final cut, each a new band h wide either side of the point h behind
// the actor, h half the distance dashed; mirrored facing left. The super
// armor lasts from the cast to the end.
TEST_F(Pc2Skills, DancingEdgeCutsThePathThreeTimesAndOncePerLevelThenFinishes) {
    for (const int level : {0, 1, 3}) {
        for (const int dir : {1, -1}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " facing " << dir);
            sys_entity& e = caster(kDancingEdge, level, 800);
            e.e_direction = dir;
            eng::Real start_x = 0;
            bool armored = true;
            std::vector<Box> boxes;
            ASSERT_EQ(re_entity_skill_cast(e, kDancingEdge), 1);
            const int tl = e.timeline_index;
            for (int n = 0; n < 200; ++n) {
                game.frames(1);
                seen(e, boxes);
                if (e.timeline_index != tl) break;
                if (start_x == 0 && e.deter_id[0] != eng::kNoone) start_x = e.lith_temp;
                armored = armored && e.e_buff[kBuffSuperArmor][0] > 0;
            }
            EXPECT_TRUE(armored);
            EXPECT_LE(e.e_buff[kBuffSuperArmor][0], 0) << "ended with the move";
            EXPECT_EQ(e.e_stand, 0.5) << "settling";
            const eng::Real h = e.lith_temp;
            EXPECT_GT(h, 50);
            ASSERT_EQ(boxes.size(), 1u + 3 + level + 1);
            const Box& freeze = boxes.front();
            EXPECT_TRUE(freeze.stored);
            EXPECT_EQ(freeze.xoffset, -20 * dir);
            EXPECT_EQ(freeze.xscale, 20);
            EXPECT_EQ(freeze.damage, 0);
            EXPECT_EQ(freeze.target_stiff, 70);
            EXPECT_EQ(freeze.motion, 0);
            EXPECT_EQ(freeze.time, 30);
            for (std::size_t k = 1; k < boxes.size(); ++k) {
                const Box& b = boxes[k];
                const bool last = k + 1 == boxes.size();
                SCOPED_TRACE(k);
                EXPECT_FALSE(b.stored);
                EXPECT_EQ(b.xoffset, -h * dir);
                EXPECT_EQ(b.xscale, h);
                EXPECT_EQ(b.yscale, 150);
                EXPECT_EQ(b.shape, 0);
                EXPECT_EQ(b.target_max, 10);
                EXPECT_EQ(b.time, 1);
                EXPECT_EQ(b.motion, 5);
                EXPECT_EQ(b.damage, last ? 200 : 50);
                EXPECT_EQ(b.target_stiff, last ? 25 : 20);
                EXPECT_EQ(b.creater_stiff, last ? 8 : 2);
                EXPECT_EQ(b.effect, last ? 12 : 5);
            }
            EXPECT_NEAR(h, std::abs(e.x - start_x) * 0.5, 10) << "the cutting slide is short";
            run.world.destroy_type(eng::type_of<sys_deter>());
            run.world.destroy(e.id());
        }
    }
}

// A wall ahead stops the dash and narrows the cuts to half the distance
// actually dashed; walls on both sides hold the actor still, and the cuts
// have width 0 at its own place and hit nothing. An enemy in the dash path
// is frozen without damage, then cut by every band.
TEST_F(Pc2Skills, DancingEdgeCutsShortAfterAWallAndTakesADashOfNothing) {
    struct Case {
        const char* name;
        eng::Real wall_ahead;   // distance from the actor's x, 0 none
        eng::Real wall_behind;  // the same behind
        eng::Real max_h;
    };
    const Case cases[] = {
        {"open floor", 0, 0, 200},
        {"a wall 120 px ahead", 120, 0, 60},
        {"boxed in", 20, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_entity& e = caster(kDancingEdge, 1, 600);
        std::vector<eng::InstId> walls;
        if (c.wall_ahead > 0) walls.push_back(wall_at(e.bbox_right() + c.wall_ahead - 20, 1));
        if (c.wall_behind > 0) walls.push_back(wall_at(e.bbox_left() - c.wall_behind + 20, -1));
        game.frames(1);
        const eng::Real x0 = e.x;
        const std::vector<Box> boxes = cast_boxes(e, kDancingEdge);
        ASSERT_EQ(boxes.size(), 1u + 4 + 1);
        const eng::Real h = e.lith_temp;
        EXPECT_LE(h, c.max_h);
        if (c.max_h == 0) {
            EXPECT_NEAR(e.x, x0, 20);
            EXPECT_EQ(h, 0);
        } else {
            EXPECT_GT(h, c.max_h / 2);
        }
        for (std::size_t k = 1; k < boxes.size(); ++k) {
            EXPECT_EQ(boxes[k].xscale, h);
            EXPECT_EQ(boxes[k].xoffset, -h);
        }
        run.world.destroy_type(eng::type_of<sys_deter>());
        for (const eng::InstId w : walls) run.world.destroy(w);
        run.world.destroy(e.id());
    }
}

TEST_F(Pc2Skills, DancingEdgeFreezesWhatItPassesThenCutsItWithEveryBand) {
    sys_entity& e = caster(kDancingEdge, 1, 300);
    const sys_entity& passed = monster(1002, 420);
    const sys_entity& aside = monster(1002, 1400);
    std::map<eng::InstId, std::set<eng::InstId>> struck;  // box: the actors it hit
    std::vector<eng::InstId> order;
    bool frozen = false;
    ASSERT_EQ(re_entity_skill_cast(e, kDancingEdge), 1);
    const int tl = e.timeline_index;
    for (int n = 0; n < 300 && e.timeline_index == tl; ++n) {
        game.frames(1);
        frozen = frozen || passed.e_stiff > 20;
        run.world.for_each<sys_deter>([&](const sys_deter& b) {
            if (b.d_id_creater != e.id()) return;
            if (!struck.contains(b.id())) order.push_back(b.id());
            struck[b.id()].insert(b.check_id.begin(), b.check_id.end());
        });
    }
    EXPECT_TRUE(frozen);
    EXPECT_GT(e.x, passed.x);
    ASSERT_EQ(order.size(), 6u);
    for (const eng::InstId box : order) {
        EXPECT_TRUE(struck[box].contains(passed.id()));
        EXPECT_FALSE(struck[box].contains(aside.id()));
    }
    EXPECT_LE(passed.e_stiff, 25) << "the cuts' forced hit-stop replaced the freeze";
}

// --- Arrow Shower ---------------------------------------------------------------

// The charging arrow sits over the head and sinks a step a moment; the loose
// puts the rain controller 300 px ahead at the feet and the upper arrow 16 px
// behind and 280 px above, mirrored facing left. The controller rains 20 + 5L
// volleys of three arrows, the first 60 ticks after the loose and the rest 4
// to 8 ticks apart, and goes when they are spent.
TEST_F(Pc2Skills, ArrowShowerRainsTwentyVolleysAndFiveMorePerLevel) {
    for (const int level : {0, 1, 3}) {
        for (const int dir : {1, -1}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " facing " << dir);
            sys_entity& e = caster(kArrowShower, level, 800);
            e.e_direction = dir;
            start(e, kMotionArrowShower);
            ASSERT_EQ(e.timeline_index, kTlArrowShower);
            moment(e, 0);
            auto* seated = run.world.get<pro_elf_arrow_fake_s>(e.i_temp);
            ASSERT_NE(seated, nullptr);
            EXPECT_EQ(seated->x_offset, -16 * dir);
            EXPECT_EQ(seated->y_offset, -120);
            EXPECT_EQ(seated->image_angle, 90);
            EXPECT_EQ(count<eff_light_line>(), 10);
            moment(e, 1);
            EXPECT_EQ(seated->y_offset, -110);
            moment(e, 2);
            EXPECT_EQ(seated->y_offset, -100);
            moment(e, 3);
            EXPECT_EQ(count<pro_elf_arrow_fake_s>(), 0);
            const auto* rain = run.world.first<pro_arrowstrike_control>();
            ASSERT_NE(rain, nullptr);
            EXPECT_EQ(rain->x, e.x + 300 * dir);
            EXPECT_EQ(rain->y, e.bbox_bottom());
            EXPECT_EQ(rain->skill_lv, level);
            EXPECT_DOUBLE_EQ(rain->damage, 9);
            EXPECT_EQ(rain->creater_id, e.id());
            const auto* upper = run.world.first<pro_arrow_upper>();
            ASSERT_NE(upper, nullptr);
            EXPECT_EQ(upper->x, e.x - 16 * dir);
            EXPECT_EQ(upper->y, e.y - 280);
            moment(e, 4);
            EXPECT_EQ(e.e_stand, 0.5);

            run.world.destroy_type(eng::type_of<pro_arrow_strike>());
            std::set<eng::InstId> arrows;
            std::vector<int> volley_frames;
            for (int f = 1; f <= 600 && count<pro_arrowstrike_control>() > 0; ++f) {
                game.frames(1);
                const std::size_t before = arrows.size();
                run.world.for_each<pro_arrow_strike>(
                    [&](const pro_arrow_strike& a) { arrows.insert(a.id()); });
                if (arrows.size() > before) {
                    EXPECT_EQ(arrows.size() - before, 3u);
                    volley_frames.push_back(f);
                }
            }
            EXPECT_EQ(count<pro_arrowstrike_control>(), 0);
            ASSERT_EQ(volley_frames.size(), 20u + 5 * level);
            EXPECT_NEAR(volley_frames.front(), 60, 1);
            for (std::size_t k = 1; k < volley_frames.size(); ++k) {
                EXPECT_GE(volley_frames[k] - volley_frames[k - 1], 4);
                EXPECT_LE(volley_frames[k] - volley_frames[k - 1], 9);
            }
            run.world.destroy(e.id());
        }
    }
}

// Cast for real, the move ends while the rain goes on and strikes the
// monster standing under it; a second cast runs a second controller.
TEST_F(Pc2Skills, ArrowShowerCastRainsOnWithoutTheMoveAndTwoCastsOverlap) {
    sys_entity& e = caster(kArrowShower, 1, 400);
    sys_entity& m = monster(1002, 700);
    cast(e, kArrowShower);
    EXPECT_NE(e.timeline_index, kTlArrowShower);
    EXPECT_EQ(e.e_stand, 0.5) << "settling";
    EXPECT_EQ(count<pro_arrowstrike_control>(), 1);
    cast(e, kArrowShower);
    EXPECT_EQ(count<pro_arrowstrike_control>(), 2);
    std::set<eng::InstId> hits;  // the arrows' boxes that struck the monster
    for (int f = 0; f < 600 && count<pro_arrowstrike_control>() > 0; ++f) {
        game.frames(1);
        run.world.for_each<sys_deter>([&](const sys_deter& b) {
            if (b.d_id_creater == e.id() && b.has_hit(m.id())) hits.insert(b.id());
        });
    }
    EXPECT_EQ(count<pro_arrowstrike_control>(), 0);
    EXPECT_GT(hits.size(), 10u);
}

}  // namespace
}  // namespace vm
