/*
 * Cross-checks the actor art tables against the motion rows that refer to them and against the
 * engine's sprite catalogue. Rows hold sprite numbers, which find_actor_sprite and ActorArtLookup
 * turn into entries and names; weapon layers are then found by names built from the body's name,
 * so numbers and names both have to agree. Later tests register the same entries into eng::Assets
 * and expect equal data and the right collision box back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/runtime/runtime.h"
#include "game/assets/sprites_actors.h"
#include "game/data/equip_layer.h"
#include "tests/game/data/motion_fixture.h"

namespace vm {
namespace {

// Has no behaviour of its own; it only carries a mask and a scale for the bounding box test.
class art_probe final : public eng::Instance {};

TEST(ActorArt, EverySpriteAndMaskTheTablesNameExists) {
    for (int type : test::all_types()) {
        const ActorSprites a = test::built(type);
        EXPECT_NE(find_actor_sprite(a.e_mask), nullptr) << "mask of " << type;
        for (int m = 0; m < a.e_sprite.row_count(); ++m) {
            const int s = a.e_sprite.row(m).sprite;
            // A negative number marks a motion without a sprite, which is allowed; the mask above
            // has no such exception.
            if (s < 0) continue;
            EXPECT_NE(find_actor_sprite(s), nullptr) << type << " " << m;
        }
    }
}

TEST(ActorArt, NumbersAndNamesAreUniqueAcrossBodiesAndLayers) {
    // Both loops share these sets, so a layer that reuses a body's number or name fails as well.
    std::set<int> numbers;
    std::set<std::string, std::less<>> names;
    for (const ActorSpriteEntry& e : actor_sprites()) {
        EXPECT_TRUE(names.emplace(e.name).second) << e.name;
        EXPECT_TRUE(numbers.insert(e.number).second) << e.number;
    }
    for (const WeaponLayerEntry& l : weapon_layer_sprites()) {
        EXPECT_TRUE(names.emplace(l.name).second) << l.name;
        EXPECT_TRUE(numbers.insert(l.number).second) << l.number;
        EXPECT_NE(find_actor_sprite(l.body_sprite), nullptr) << l.name;
    }
}

TEST(ActorArt, MasksAreCentredOnXWithTheFeetAtTheOrigin) {
    for (int type : test::all_types()) {
        const ActorSpriteEntry* mask = find_actor_sprite(test::built(type).e_mask);
        ASSERT_NE(mask, nullptr) << type;
        EXPECT_EQ(mask->xorig * 2, mask->width) << mask->name;
        EXPECT_EQ(mask->yorig, mask->height) << mask->name;
        EXPECT_EQ(mask->mask, ActorMaskKind::rect) << mask->name;
    }
    // Shadows are sized from the mask width over 72.
    EXPECT_EQ(find_actor_sprite(kPcMaskSprite)->width, 72);
}

TEST(ActorArt, AttackBoxMasksAreTwentySquareAndCentred) {
    const struct {
        const char* name;
        ActorMaskKind kind;
    } cases[] = {{"b_s_attack_spr", ActorMaskKind::rect},
                 {"b_s_attack_r_spr", ActorMaskKind::ellipse}};
    for (const auto& c : cases) {
        const ActorSpriteEntry* e = find_actor_sprite(std::string_view(c.name));
        ASSERT_NE(e, nullptr) << c.name;
        // Half of 20 is 10, so scaling by v / 10 reaches v on each side, which the last test
        // relies on.
        EXPECT_EQ(e->width, 20);
        EXPECT_EQ(e->height, 20);
        EXPECT_EQ(e->xorig, 10);
        EXPECT_EQ(e->yorig, 10);
        EXPECT_EQ(e->mask, c.kind);
    }
    EXPECT_EQ(ActorArtLookup{}.find_sprite("all_blank_spr"), kBlankSprite);
}

TEST(ActorArt, CharacterBodiesCarryTheirMotionCode) {
    const ActorArtLookup art;
    EXPECT_EQ(art.sprite_name(266), "pc_0_0_spr");
    EXPECT_EQ(art.sprite_name(269), "pc_0_2_spr");
    EXPECT_EQ(art.sprite_name(273), "pc_0_d_spr");
    EXPECT_EQ(art.sprite_name(657), "spr_pc_1_0");
    EXPECT_EQ(art.sprite_name(659), "spr_pc_1_2");
    EXPECT_EQ(art.sprite_name(663), "spr_pc_1_d");
    EXPECT_EQ(art.sprite_name(kPc0DefaultFrontLayer), "spr_pc_0_0_w_10000_1");
    EXPECT_EQ(art.sprite_name(kPc1DefaultFrontLayer), "spr_pc_1_0_w_10100_1");
    EXPECT_EQ(art.sprite_name(-1), "");
    // A name without a match gives -1, just as an unknown number gives an empty name.
    EXPECT_EQ(art.find_sprite("spr_pc_0_0_w_10000_0"), -1);
    // Distinct motions of one character get distinct codes, so each can have
    // its own weapon art; shared sprites share it.
    for (int c : {0, 1}) {
        const ActorSprites a = test::built(c);
        // The names are laid out differently, pc_0_2_spr against spr_pc_1_2, so the code sits in
        // another field.
        const int field = c == 0 ? kPc0MotionCodeField : kPc1MotionCodeField;
        std::set<std::string> codes;
        std::set<int> bodies;
        for (int m = 0; m < kCommonMotionRows; ++m) {
            const int s = a.e_sprite.row(m).sprite;
            // Repeated sprites are skipped first, so a code that is already in the set must come
            // from a different sprite.
            if (s < 0 || !bodies.insert(s).second) continue;
            const std::string code = motion_code(art.sprite_name(s), field);
            EXPECT_FALSE(code.empty()) << s;
            EXPECT_TRUE(codes.insert(code).second) << "code " << code << " of " << s;
        }
    }
}

// The sum 12 x 29 + 29 + 12 x 28 is 713 layers; a new motion or weapon art changes that count.
TEST(ActorArt, WeaponLayersMatchTheBodyTheyAreDrawnOver) {
    // Every weapon art of both characters has a front layer for every motion.
    EXPECT_EQ(weapon_layer_sprites().size(), 12u * 29 + 29 + 12u * 28);
    const ActorArtLookup art;
    for (const WeaponLayerEntry& l : weapon_layer_sprites())
        EXPECT_EQ(art.find_sprite(l.name), l.number) << l.name;
}

TEST(ActorArt, RegistersIntoTheEngineCatalogue) {
    eng::Assets assets;
    ASSERT_EQ(register_actor_sprites(assets), 1);
    for (const ActorSpriteEntry& e : actor_sprites()) {
        const eng::SpriteInfo* s = assets.sprite(e.number);
        ASSERT_NE(s, nullptr) << e.name;
        EXPECT_EQ(s->name, e.name);
        EXPECT_EQ(s->width, e.width);
        EXPECT_EQ(s->yorigin, e.yorig);
        EXPECT_EQ(s->frames, e.frames);
    }
    for (const WeaponLayerEntry& l : weapon_layer_sprites()) {
        const eng::SpriteInfo* s = assets.sprite(l.number);
        ASSERT_NE(s, nullptr) << l.name;
        EXPECT_EQ(s->name, l.name);
        // A layer plays over its body, so it needs the same number of frames to stay in step.
        EXPECT_EQ(s->frames, find_actor_sprite(l.body_sprite)->frames) << l.name;
    }
    EXPECT_EQ(assets.sprite(kAttackMaskRoundSprite)->mask, eng::MaskKind::ellipse);
    // A second registration finds every number taken.
    EXPECT_EQ(register_actor_sprites(assets), 0);
}

TEST(ActorArt, BuildersSeeTheSameArtThroughTheEngine) {
    eng::Assets assets;
    register_actor_sprites(assets);
    const EngineArtLookup engine_art(assets);
    // Types 0, 1 and 1040 look up weapon layers by name, while 2 and 1002 end up with none, so
    // both outcomes are compared.
    for (int type : {0, 1, 2, 1040, 1002}) {
        ActorSprites a;
        re_entity_sprite_init(type, a, engine_art);
        EXPECT_EQ(a, test::built(type)) << type;
    }
}

// A box of size v reaches v px to either side, because the mask is scaled by
// a tenth of the size.
TEST(ActorArt, AttackMaskScaledByATenthOfTheBoxSizeSpansHalfExtents) {
    eng::define_type<art_probe>("art_probe");
    eng::Runtime run;
    // Comes after the Runtime is created, because the box below gets its mask from run.assets.
    register_actor_sprites();
    eng::Instance& box = *run.world.create<art_probe>(100, 50);
    box.mask_index = kAttackMaskSprite;
    // Scale 3 makes the 20 px mask 60 wide, so x runs from 100 - 30 to 100 + 30; scale 1.2 makes
    // it 24 high, so y runs from 38 to 62.
    box.image_xscale = 30 * 0.1;
    box.image_yscale = 12 * 0.1;
    const eng::BBox b = run.assets.bbox(box);
    EXPECT_NEAR(b.left, 70, 1e-9);
    EXPECT_NEAR(b.right, 130, 1e-9);
    EXPECT_NEAR(b.top, 38, 1e-9);
    EXPECT_NEAR(b.bottom, 62, 1e-9);
}

}  // namespace
}  // namespace vm
