/*
 * Tests how a weapon's art number becomes the sprites drawn behind and in front of a character.
 * motion_code cuts a code out of the body sprite's name, weapon_layer_name joins it with type,
 * class, art number and side, and a SpriteLookup turns the result into a number or -1.
 * re_pc_equip_sprite does this for the motion rows of an actor, re_pc_get_weapon_spr for a single
 * code in the preview array. Most lookups use the real art; FixtureArt stands in where some art
 * has to be absent. The last test works on global records, which it sets up first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/data/equip_layer.h"
#include "game/data/motion_pc.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/item_table.h"
#include "tests/game/data/motion_fixture.h"

namespace vm {
namespace {

TEST(MotionCode, FieldOfTheNameSplitAtUnderscores) {
    // Fields count from 0, so "spr_pc_1_c3g" has c3g in field 3. A field past the end and an empty
    // one both give an empty code. Two underscores in a row enclose an empty field instead of
    // merging, which is why "a__b" has b in field 2.
    const struct {
        const char* name;
        int field;
        const char* code;
    } cases[] = {
        {"pc_0_0_spr", 2, "0"},
        {"pc_0_2_spr", 2, "2"},
        {"pc_0_d_spr", 2, "d"},
        {"spr_pc_1_0", 3, "0"},
        {"spr_pc_1_d", 3, "d"},
        {"spr_pc_1_c3g", 3, "c3g"},
        {"all_blank_spr", 2, "spr"},
        {"pc_0", 2, ""},
        {"", 3, ""},
        {"pc_0_", 2, ""},
        {"a__b", 1, ""},
        {"a__b", 2, "b"},
    };
    for (const auto& c : cases) EXPECT_EQ(motion_code(c.name, c.field), c.code) << c.name;
}

TEST(WeaponLayerName, PartsJoinedInOrder) {
    EXPECT_EQ(weapon_layer_name(0, "0", "w", 10000, 0), "spr_pc_0_0_w_10000_0");
    EXPECT_EQ(weapon_layer_name(0, "0", "w", 10000, 1), "spr_pc_0_0_w_10000_1");
    EXPECT_EQ(weapon_layer_name(1040, "2", "w", 10000, 1), "spr_npc_1040_2_w_10000_1");
    // An empty class still keeps its separator, hence the double underscore. Art numbers outside
    // 10000 to 19999 get such names.
    EXPECT_EQ(weapon_layer_name(999, "d", "", 5, 0), "spr_pc_999_d__5_0");
    EXPECT_EQ(weapon_art_class(10000), "w");
    EXPECT_EQ(weapon_art_class(19999), "w");
    EXPECT_EQ(weapon_art_class(9999), "");
    EXPECT_EQ(weapon_art_class(20000), "");
}

// A small art set in which every name is spelled out.
class FixtureArt final : public SpriteLookup {
  public:
    explicit FixtureArt(std::map<int, std::string> sprites) : sprites_(std::move(sprites)) {}
    // The view points into the map's own string, so it is valid only while this object lives.
    std::string_view sprite_name(int number) const override {
        const auto it = sprites_.find(number);
        return it == sprites_.end() ? std::string_view{} : it->second;
    }
    // Scans in number order, so the lowest number would win if two sprites shared a name.
    int find_sprite(std::string_view name) const override {
        for (const auto& [n, s] : sprites_)
            if (s == name) return n;
        return -1;
    }

  private:
    std::map<int, std::string> sprites_;
};

// Fills in the body sprites from character 0's table; the tests then equip weapons against their
// own small art sets.
ActorSprites pc0_rows() {
    ActorSprites a;
    re_pc_0_entity_sprite_db(a);
    return a;
}

TEST(EquipLayer, StartingWeaponsGiveTheDefaultFrontLayersAndNoBackLayer) {
    const ActorSprites pc0 = test::built(0);
    const ActorSprites pc1 = test::built(1);
    EXPECT_EQ(pc0.e_layer.get(motion::kIdle, kLayerFront), kPc0DefaultFrontLayer);
    EXPECT_EQ(pc1.e_layer.get(motion::kIdle, kLayerFront), kPc1DefaultFrontLayer);
    const ActorArtLookup art;
    EXPECT_EQ(pc0.e_layer.get(motion::kRun, kLayerFront), art.find_sprite("spr_pc_0_2_w_10000_1"));
    EXPECT_EQ(pc1.e_layer.get(motion::kRun, kLayerFront), art.find_sprite("spr_pc_1_2_w_10100_1"));
    for (int m = 0; m < kCommonMotionRows; ++m) {
        EXPECT_EQ(pc0.e_layer.get(m, kLayerBack), -1) << m;
        const bool has_body = pc0.e_sprite.row(m).sprite >= 0;
        EXPECT_EQ(pc0.e_layer.get(m, kLayerFront) >= 0, has_body) << m;
    }
}

TEST(EquipLayer, CharacterTwoNeverGetsLayerSprites) {
    ActorSprites pc2 = test::built(2);
    // The result 1 says only that there was an actor to work on, not that a layer was found.
    EXPECT_EQ(re_pc_equip_sprite(&pc2, 2, 10000, ActorArtLookup{}), 1);
    EXPECT_EQ(pc2.e_layer, LayerTable{});
}

TEST(EquipLayer, DoubleWearsOnlyArtNamedForItsType) {
    const ActorArtLookup art;
    const ActorSprites dbl = test::built(1040);
    EXPECT_EQ(dbl.e_layer.get(motion::kIdle, kLayerFront),
              art.find_sprite("spr_npc_1040_0_w_10000_1"));
    EXPECT_NE(dbl.e_layer.get(motion::kIdle, kLayerFront), kPc0DefaultFrontLayer);

    // The same rows against an art set that holds only character 0's layer.
    FixtureArt pc_only({{266, "pc_0_0_spr"}, {297, "spr_pc_0_0_w_10000_1"}});
    ActorSprites a = pc0_rows();
    // Type 1040 asks for spr_npc_1040_0_w_10000_1, which this set lacks, and there is no fallback
    // to the character's art. The same rows equipped as type 0 then find 297.
    re_pc_equip_sprite(&a, 1040, 10000, pc_only);
    EXPECT_EQ(a.e_layer.get(motion::kIdle, kLayerFront), -1);
    re_pc_equip_sprite(&a, 0, 10000, pc_only);
    EXPECT_EQ(a.e_layer.get(motion::kIdle, kLayerFront), 297);
}

TEST(EquipLayer, WeaponLackingOneMotionsArtShowsNoWeaponThereOnly) {
    FixtureArt art({{266, "pc_0_0_spr"},
                    {269, "pc_0_2_spr"},
                    {273, "pc_0_d_spr"},
                    {500, "spr_pc_0_0_w_10005_0"},
                    {501, "spr_pc_0_0_w_10005_1"},
                    {503, "spr_pc_0_d_w_10005_1"}});
    ActorSprites a = pc0_rows();
    // Each motion and side is looked up separately. Sprites 266, 269 and 273 give the codes 0, 2
    // and d: idle has both layers, run has none and hurt has only the front one.
    re_pc_equip_sprite(&a, 0, 10005, art);
    EXPECT_EQ(a.e_layer.get(motion::kIdle, kLayerBack), 500);
    EXPECT_EQ(a.e_layer.get(motion::kIdle, kLayerFront), 501);
    EXPECT_EQ(a.e_layer.get(motion::kRun, kLayerFront), -1);
    EXPECT_EQ(a.e_layer.get(motion::kHurt, kLayerBack), -1);
    EXPECT_EQ(a.e_layer.get(motion::kHurt, kLayerFront), 503);
}

TEST(EquipLayer, RowWithoutASpriteGetsNoLayerEvenUnderTheEmptyCode) {
    // A sprite under the empty code must not leak onto blank rows.
    FixtureArt art({{266, "pc_0_0_spr"}, {600, "spr_pc_0__w_10000_1"}});
    ActorSprites a = pc0_rows();
    // A blank row has sprite -1, whose name and therefore code are empty. Without a check for it
    // the name would come out as spr_pc_0__w_10000_1 and the row would wrongly get 600.
    re_pc_equip_sprite(&a, 0, 10000, art);
    EXPECT_EQ(a.e_layer.get(motion::kDoubleJump, kLayerFront), -1);
    EXPECT_EQ(a.e_layer.get(41, kLayerBack), -1);
}

TEST(EquipLayer, ArtOutsideTheWeaponClassRewritesOnlyTheBackLayer) {
    FixtureArt art({{266, "pc_0_0_spr"}, {700, "spr_pc_0_0__42_0"}});
    ActorSprites a = pc0_rows();
    // 123 and 456 are markers left by an earlier weapon. Art 42 has no class, so the front 123
    // survives, while the back column is rewritten throughout and 456 becomes -1 for want of art.
    a.e_layer.set(motion::kIdle, kLayerFront, 123);
    a.e_layer.set(motion::kWalk, kLayerBack, 456);
    re_pc_equip_sprite(&a, 0, 42, art);
    EXPECT_EQ(a.e_layer.get(motion::kIdle, kLayerBack), 700);
    EXPECT_EQ(a.e_layer.get(motion::kIdle, kLayerFront), 123);
    EXPECT_EQ(a.e_layer.get(motion::kWalk, kLayerBack), -1);
}

TEST(EquipLayer, EquippedWeaponWearsTheArtOfItsItemRecord) {
    Database db;
    item_table_fill(db, ItemTexts{});
    const ActorArtLookup art;
    const struct {
        int type;
        int item;
        const char* idle_front;
        const char* attack_front;
    } cases[] = {
        {0, 10000, "spr_pc_0_0_w_10000_1", "spr_pc_0_a0_w_10000_1"},
        {0, 10007, "spr_pc_0_0_w_10007_1", "spr_pc_0_a0_w_10007_1"},
        {1, 10100, "spr_pc_1_0_w_10100_1", "spr_pc_1_a0_w_10100_1"},
        // Six of character 1's weapons wear another weapon's art.
        {1, 10103, "spr_pc_1_0_w_10109_1", "spr_pc_1_a0_w_10109_1"},
        {1, 10110, "spr_pc_1_0_w_10107_1", "spr_pc_1_a0_w_10107_1"},
    };
    for (const auto& c : cases) {
        // The art number comes from the item's record, not from its id: item 10103 is drawn with
        // art 10109.
        const int insprite =
            db.item_insprite(static_cast<std::size_t>(db.item_row_or_first(c.item)));
        ActorSprites a = test::built(c.type);
        re_pc_equip_sprite(&a, c.type, insprite, art);
        EXPECT_EQ(a.e_layer.get(motion::kIdle, kLayerFront), art.find_sprite(c.idle_front))
            << c.item;
        EXPECT_EQ(a.e_layer.get(motion::kAttack1, kLayerFront), art.find_sprite(c.attack_front))
            << c.item;
        // A name missing from the art would make both sides of the check above -1 and let it pass,
        // so -1 is ruled out here.
        EXPECT_NE(a.e_layer.get(motion::kAttack1, kLayerFront), -1) << c.item;
        EXPECT_EQ(a.e_layer.get(motion::kIdle, kLayerBack), -1) << c.item;
    }
}

TEST(EquipLayer, NoActorAnswersZeroAndOtherTypesAreLeftAlone) {
    EXPECT_EQ(re_pc_equip_sprite(nullptr, 0, 10000, ActorArtLookup{}), 0);
    EXPECT_EQ(re_pc_0_equip_sprite_db(nullptr, 0, 10000, ActorArtLookup{}), 0);
    EXPECT_EQ(re_pc_1_equip_sprite_db(nullptr, 1, 10100, ActorArtLookup{}), 0);
    ActorSprites goblin = test::built(1002);
    // A type that wears no weapon art keeps its empty layer table even with a valid art number.
    re_pc_equip_sprite(&goblin, 1002, 10000, ActorArtLookup{});
    EXPECT_EQ(goblin.e_layer, LayerTable{});
}

// The previews of all three characters, as the new game sets them.
using EquipSprW = std::array<std::array<int, 2>, 3>;
// The first index is the character, the second the side: 0 behind, 1 in front. -1 means no sprite,
// so character 2 starts without either.
constexpr EquipSprW kEquipSprWDefaults{
    {{-1, kPc0DefaultFrontLayer}, {-1, kPc1DefaultFrontLayer}, {-1, -1}}};

TEST(WeaponPreview, EquippedWeaponShowsItsOwnArt) {
    const ActorArtLookup art;
    EquipSprW spr = kEquipSprWDefaults;
    re_pc_get_weapon_spr("2", 0, 10005, spr, art);
    EXPECT_EQ(spr[0][0], -1);
    EXPECT_EQ(spr[0][1], art.find_sprite("spr_pc_0_2_w_10005_1"));
    EXPECT_NE(spr[0][1], -1);
    // Only the current character's row changes.
    EXPECT_EQ(spr[1], kEquipSprWDefaults[1]);
}

TEST(WeaponPreview, NoWeaponOrMissingArtFallsBackToTheStartingFrontSprite) {
    const ActorArtLookup art;
    // The fives are markers that show which entries were written.
    EquipSprW spr{{{5, 5}, {5, 5}, {5, 5}}};
    re_pc_get_weapon_spr("0", 0, std::nullopt, spr, art);
    EXPECT_EQ(spr[0][0], -1);
    EXPECT_EQ(spr[0][1], kPc0DefaultFrontLayer);
    re_pc_get_weapon_spr("0", 1, 77777, spr, art);
    EXPECT_EQ(spr[1][0], -1);
    EXPECT_EQ(spr[1][1], kPc1DefaultFrontLayer);
    // The fallback is the starting weapon's art for the requested code, not the fixed idle sprite.
    re_pc_get_weapon_spr("2", 1, std::nullopt, spr, art);
    EXPECT_EQ(spr[1][1], art.find_sprite("spr_pc_1_2_w_10100_1"));
    // The fallback is looked up by name too, so an unknown code still ends in -1.
    re_pc_get_weapon_spr("no_such_code", 0, std::nullopt, spr, art);
    EXPECT_EQ(spr[0][1], -1);
}

TEST(WeaponPreview, CharacterTwoKeepsNoneAndBadCharactersChangeNothing) {
    const ActorArtLookup art;
    EquipSprW spr = kEquipSprWDefaults;
    re_pc_get_weapon_spr("0", 2, 10000, spr, art);
    EXPECT_EQ(spr[2][0], -1);
    EXPECT_EQ(spr[2][1], -1);
    const EquipSprW before = spr;
    // 3 and -1 lie outside the three rows of the array, so nothing may be written for them.
    re_pc_get_weapon_spr("0", 3, 10000, spr, art);
    re_pc_get_weapon_spr("0", -1, std::nullopt, spr, art);
    EXPECT_EQ(spr, before);
}

TEST(WeaponPreview, WritesTheGlobalRecordsPreviewFields) {
    const ActorArtLookup art;
    global2 g;
    EXPECT_EQ(g.equip_spr_w[0][1], kPc0DefaultFrontLayer);
    EXPECT_EQ(g.equip_spr_w[1][1], kPc1DefaultFrontLayer);
    re_pc_get_weapon_spr("2", 0, std::nullopt, g.equip_spr_w, art);
    EXPECT_EQ(g.equip_spr_w[0][1], art.find_sprite("spr_pc_0_2_w_10000_1"));
    re_pc_get_weapon_spr("0", 2, 10000, g.equip_spr_w, art);
    EXPECT_EQ(g.equip_spr_w[1][1], kPc1DefaultFrontLayer);
}

// The loading screen and the stat window preview the current character's
// equipped weapon from the run's records.
TEST(WeaponPreview, ReadsTheCurrentCharacterAndItsEquippedWeapon) {
    // The one-argument call takes character, weapon and target array from global records, so those
    // have to be filled before it runs.
    global2_create();
    x_database_init(ItemTexts{});
    const ActorArtLookup art;
    sv_set(sv_char, 1);
    x_inventory_add(10103, "", 1);
    // This is a position in the inventory, not an item id; 0 is the entry just added.
    database().equip_index[0] = 0;
    re_pc_get_weapon_spr("2");
    EXPECT_EQ(g2().equip_spr_w[1][0], -1);
    EXPECT_EQ(g2().equip_spr_w[1][1], art.find_sprite("spr_pc_1_2_w_10109_1"));
    EXPECT_EQ(g2().equip_spr_w[0][1], kPc0DefaultFrontLayer);

    // -1 means nothing is equipped, so the starting weapon is shown again.
    database().equip_index[0] = -1;
    re_pc_get_weapon_spr("0");
    EXPECT_EQ(g2().equip_spr_w[1][1], kPc1DefaultFrontLayer);

    // An entry the inventory lacks reads as row 0, which has no weapon art.
    database().equip_index[0] = 7;
    re_pc_get_weapon_spr("2");
    EXPECT_EQ(g2().equip_spr_w[1][1], art.find_sprite("spr_pc_1_2_w_10100_1"));
}

}  // namespace
}  // namespace vm
