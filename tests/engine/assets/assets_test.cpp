#include "engine/assets/assets.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"

namespace {

class as_thing final : public eng::Instance {};

TEST(Assets, FoundByNumberAndNameAndRefusedWhenTaken) {
    eng::Runtime run;
    eng::SpriteInfo s;
    s.number = 22;
    s.name = "spr_mask";
    s.width = 72;
    s.height = 96;
    s.xorigin = 36;
    s.yorigin = 96;
    s.mask = eng::MaskKind::ellipse;
    EXPECT_TRUE(run.assets.define_sprite(s));
    EXPECT_FALSE(run.assets.define_sprite(s));
    s.number = 23;
    EXPECT_FALSE(run.assets.define_sprite(s));  // the name is taken
    s.name = "spr_empty";
    s.frames = 0;
    EXPECT_FALSE(run.assets.define_sprite(s));
    EXPECT_EQ(run.assets.find_sprite("spr_mask"), 22);
    EXPECT_EQ(run.assets.find_sprite("spr_pc_0_2_w_3_0"), -1);
    EXPECT_EQ(run.assets.sprite(22)->bbox.right, 71);  // an empty box means the whole image
    EXPECT_EQ(run.assets.sprite(21), nullptr);
    EXPECT_EQ(run.assets.sprite_name(22), "spr_mask");
    EXPECT_EQ(run.assets.sprite_name(-1), "");

    EXPECT_TRUE(run.define_sound({158, "bgm_title", 6, 90.0}));
    EXPECT_EQ(run.assets.find_sound("bgm_title"), 158);
    EXPECT_EQ(run.assets.sound(158)->group, 6);
    run.audio.load_group(6);
    EXPECT_NE(run.audio.play(158, 15, true), eng::kNoSoundHandle);  // the mixer knows it too
    EXPECT_EQ(run.assets.find_font("FONT_DEFUALT_12"), -1);
    EXPECT_EQ(run.assets.find_shader("sha_scroller"), -1);
}

// A name kept by number follows the catalogue it is asked of: it is found once
// defined, moves with a new catalogue, and a refused definition leaves the
// index as it was.
TEST(Assets, NamesKeptByNumberFollowTheirCatalogue) {
    static const eng::SpriteName kRing{"teamring_spr"};
    static const eng::AssetName kHit{eng::AssetKind::sound, "snd_hit"};
    eng::Runtime first;
    EXPECT_EQ(kRing.in(first.assets), -1);
    eng::SpriteInfo s;
    s.number = 7;
    s.name = "teamring_spr";
    ASSERT_TRUE(first.assets.define_sprite(s));
    EXPECT_EQ(kRing.in(first.assets), 7);  // defined after the first ask
    s.number = 8;
    EXPECT_FALSE(first.assets.define_sprite(s));  // the name stays sprite 7's
    EXPECT_EQ(first.assets.find_sprite("teamring_spr"), 7);
    EXPECT_EQ(first.assets.sprite(8), nullptr);

    eng::Runtime second;
    s.number = 3;
    ASSERT_TRUE(second.assets.define_sprite(s));
    EXPECT_TRUE(second.define_sound({40, "snd_hit", 1, 0.5}));
    EXPECT_EQ(kRing.in(second.assets), 3);
    EXPECT_EQ(kHit.in(second.assets), 40);
    EXPECT_EQ(kRing.in(first.assets), 7);
    EXPECT_EQ(kHit.in(first.assets), -1);
}

TEST(Assets, BoxesFollowOriginScaleAndAngle) {
    eng::Runtime run;
    eng::define_type<as_thing>("as_thing");
    eng::SpriteInfo box;
    box.number = 0;
    box.name = "b_s_attack_spr";
    box.width = 20;
    box.height = 20;
    box.xorigin = 10;
    box.yorigin = 10;
    run.assets.define_sprite(box);
    auto* a = run.world.create<as_thing>(100, 50);
    EXPECT_EQ(run.assets.bbox(*a).left, 100);  // no sprite: a point
    a->mask_index = 0;
    a->image_xscale = 3;  // a box of size 3 reaches 30 px to either side
    a->image_yscale = 0.5;
    auto b = run.assets.bbox(*a);
    EXPECT_EQ(b.left, 70);
    EXPECT_EQ(b.right, 130);
    EXPECT_EQ(b.top, 45);
    EXPECT_EQ(b.bottom, 55);
    a->image_angle = 90;
    b = run.assets.bbox(*a);
    EXPECT_NEAR(b.left, 95, 1e-9);
    EXPECT_NEAR(b.right, 105, 1e-9);
    EXPECT_NEAR(b.top, 20, 1e-9);
    EXPECT_NEAR(b.bottom, 80, 1e-9);
    EXPECT_NEAR(a->bbox_top(), 20, 1e-9);  // the same box, asked of the instance
    EXPECT_NEAR(a->bbox_right(), 105, 1e-9);
}

}  // namespace
