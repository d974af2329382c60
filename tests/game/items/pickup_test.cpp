/*
 * Pick-ups are run here through whole frames of a small room, from landing to being drawn in,
 * taken and removed. The fixture lays a floor and a player at half health; each test places an
 * item, sets its value, speed or timer, runs some frames and then reads the item, the player's
 * status or the shared stores. An item's is_get goes from -1 through 0, collectable, to 1, taken,
 * while time[0] holds back the magnet. Taken items remove themselves, so ids are saved beforehand.
 * Drop rolls are checked by replaying the shared generator.
 */
#include "game/items/pickups.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/rng.h"
#include "engine/world/object_type.h"
#include "game/actors/blocks.h"
#include "game/core/value_store.h"
#include "game/items/database.h"
#include "game/items/drop_choice.h"
#include "game/items/inventory.h"
#include "game/items/options.h"
#include "game/stage_ui/hud_game_msg.h"
#include "game/text/languages.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

// The y of the floor's top edge. Smaller values are higher up, so an item at rest on the floor has
// its bbox_bottom here.
constexpr eng::Real kFloor = 400;

// A floor across the room and the player standing on it at x 200, with
// 1000 HP and SP, half of each left.
class PickUp : public test::ActorRoom {
  protected:
    void SetUp() override {
        test::ActorRoom::SetUp();
        place<block_0>(0, kFloor, 800, kFloor + 32);
        pc = &actor_at(0, 200, kFloor, 0, 1);
        pc->e_status_1 = {1000, 500, 1000, 500, 100, 0};
        g2().record = 1;
    }
    // A pick-up made as re_item_create makes it, without the launch.
    template <class T>
    T& lay(eng::Real x, eng::Real y, eng::Real value) {
        // The value is assigned before the two events, so that they already see it. An item that
        // needs another field set first cannot come through here; see the orb test.
        T* p = run.world.create<T>(x, y);
        p->value = value;
        p->event_user(0);
        p->event_user(1);
        return *p;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) run.frame();
    }
    // By id: a pick-up that is gone must not be read.
    bool exists(eng::InstId id) const { return run.world.get(id) != nullptr; }
    sys_entity* pc = nullptr;
};

TEST_F(PickUp, ABrokenBoxThrowsItsPayoutIntoTheRoomWhereItComesToRest) {
    sys_entity& box = actor_at(100, 600, kFloor, 1);
    // Read now, because the box is gone by the time the coins are counted.
    const eng::Real gold = box.e_drop[0][2];
    ASSERT_GT(gold, 0);
    box.e_status_1[1] = 0;
    box.log_attacker = pc->id();
    const eng::InstId box_id = box.id();
    frames(3);
    ASSERT_FALSE(exists(box_id));
    EXPECT_EQ(count<item_item>(), 1) << "the box always throws equipment";
    eng::Real coins = 0;
    run.world.for_each<item_gold>([&coins](item_gold& c) { coins += c.value; });
    EXPECT_GE(coins, gold) << "piles rounded up";
    frames(240);
    run.world.for_each<parent_item>([](parent_item& p) {
        EXPECT_EQ(p.wspeed_gravity, 0) << p.type_name() << " at rest";
        EXPECT_NEAR(p.bbox_bottom(), kFloor, 1) << p.type_name();
    });
}

TEST_F(PickUp, ACoinIsTakenOnlyOnceItIsCollectableAndTheMagnetHasCaughtIt) {
    sv_set(sv_gold, 100);
    auto& coin = lay<item_gold>(200, kFloor, 25);
    const eng::InstId coin_id = coin.id();
    // 28 frames stop just short of the 30 ticks and the next 4 carry the coin just past them, so
    // both sides of the limit are seen.
    frames(28);
    EXPECT_EQ(coin.is_get, -1) << "touching the player before 30 ticks";
    EXPECT_EQ(sv_get(sv_gold), 100);
    frames(4);
    EXPECT_EQ(coin.is_get, 1);
    EXPECT_EQ(sv_get(sv_gold), 125);
    EXPECT_EQ(g2().stage_score[4][0], 1);
    EXPECT_EQ(g2().stage_score[4][1], 25);
    frames(60);
    EXPECT_FALSE(exists(coin_id)) << "faded out";

    // Collectable but not yet caught: it lies under the player untaken.
    auto& held = lay<item_gold>(200, kFloor, 10);
    // A wait of 1000 outlasts the 60 frames below, so the coin turns collectable while the magnet
    // has had no chance to catch it.
    held.time[0] = 1000;
    frames(60);
    EXPECT_EQ(held.is_get, 0);
    EXPECT_EQ(sv_get(sv_gold), 125);
}

TEST_F(PickUp, OutOfMagnetRangeItStaysWhereItLiesAndIsTestedAgainEveryFiveTicks) {
    auto& coin = lay<item_gold>(500, kFloor, 10);
    // At 32 frames the coin has just become collectable and been tested once in vain, 300 px from
    // the player, so its timer is back within 1..5.
    frames(32);
    EXPECT_EQ(coin.m_move, 0);
    EXPECT_GT(coin.time[0], 0);
    EXPECT_LE(coin.time[0], 5);
    EXPECT_EQ(coin.bbox_bottom(), kFloor);
    EXPECT_EQ(coin.x, 500);

    // The player's box comes within 64 px of the coin's.
    pc->x = 500 - 12 - 36 - 60;
    // The player now stands at x 392. The timer held at most 5, so five frames are sure to contain
    // one new test.
    frames(5);
    EXPECT_EQ(coin.m_move, 1);
    frames(30);
    EXPECT_EQ(coin.is_get, 1) << "flown to the player and taken";
}

TEST_F(PickUp, APickUpLandsOnAPlatformFromAboveAndPassesThroughItFromBelow) {
    auto& platform = place<block_jt_0>(400, 300, 600, 316);
    struct Case {
        const char* name;
        eng::Real y, wspeed, rests_on;
    };
    // The platform's top is at y 300. From 250 the coin falls onto it; from 310 it is already
    // below the top and drops on to the floor at 400; from 380 it rises through, turns and then
    // lands at 300.
    const Case cases[] = {
        {"falling onto it", 250, 0, 300},
        {"starting inside it", 310, 0, kFloor},
        {"thrown up through it", 380, -12, 300},
    };
    for (const Case& c : cases) {
        auto& coin = lay<item_gold>(500, c.y, 10);
        coin.time[0] = -1;  // the magnet stays off
        coin.wspeed = c.wspeed;
        frames(240);
        // Contact is made in whole pixels, so it may rest up to one short.
        EXPECT_NEAR(coin.bbox_bottom(), c.rests_on, 1) << c.name;
        EXPECT_EQ(coin.wspeed, 0) << c.name << ": the bounces have died out";
        EXPECT_EQ(coin.wspeed_gravity, 0) << c.name;
        // The platform must read as not solid between frames, even with a coin resting on it, or
        // it would block things coming from below.
        EXPECT_FALSE(platform.solid) << c.name;
        coin.instance_destroy();
    }
}

TEST_F(PickUp, EquipmentLandsOnceSpinningAndStopsForGood) {
    auto& item = lay<item_item>(600, 200, 0);
    item.time[0] = -1;
    item.sspeed = 4;
    frames(10);
    EXPECT_LT(item.item_angle, 0) << "spun against its way";
    EXPECT_GT(item.x, 600);
    frames(120);
    EXPECT_NEAR(item.bbox_bottom(), kFloor, 1);
    // Compared exactly, without a tolerance: a landed item may not creep even by a fraction of a
    // pixel.
    const eng::Real x = item.x;
    frames(30);
    EXPECT_EQ(item.x, x) << "no further physics once landed";
}

TEST_F(PickUp, AnEquipmentPickUpTheInventoryRefusesStaysOnTheGroundUntakenAndSaysSoOnce) {
    struct Case {
        int rows;
        bool taken;
    };
    // At the capacity (20) it is still taken; at the hard limit it is refused.
    for (const Case c : {Case{20, true}, Case{kInventoryMaxRows, false}}) {
        // The rows outlive a case, so they are sold off first, from the last one down to keep each
        // index valid. The first case alone leaves 21.
        auto& db = database();
        while (db.invencount > 0) x_inventory_sell(db.invencount - 1);
        for (int i = 0; i < c.rows; ++i) x_inventory_add_ext(20000, "", 1, 0);
        // Looks up the first panel afresh after each removal, until none is left. The panel found
        // after the pick-up is then its own and not one left by the case before.
        for (auto* panel = run.world.first<sys_hud_game_msg>(); panel != nullptr;
             panel = run.world.first<sys_hud_game_msg>())
            panel->instance_destroy();

        auto& item = lay<item_item>(200, kFloor, 0);
        const eng::InstId item_id = item.id();
        frames(120);
        auto* panel = run.world.first<sys_hud_game_msg>();
        ASSERT_NE(panel, nullptr);
        if (c.taken) {
            EXPECT_FALSE(exists(item_id));
            EXPECT_EQ(db.invencount, c.rows + 1);
            EXPECT_EQ(db.inven_rows.back().inven_renew, 1) << "marked new";
            EXPECT_EQ(panel->hud_type, 1);
            continue;
        }
        ASSERT_TRUE(exists(item_id));
        EXPECT_EQ(item.is_get, 0) << "not counted as taken";
        EXPECT_EQ(db.invencount, c.rows);
        EXPECT_EQ(item.bbox_bottom(), kFloor);
        EXPECT_EQ(panel->hud_string, loc().LANG_POPUP_DEC[6]);
        // The panel goes when its notice ends: only that one panel, with
        // nothing queued behind it, may show in the meantime.
        const eng::InstId told = panel->id();
        // Looked at after every single frame, since a second notice could come and go between two
        // wider checks. The id was saved because the panel itself may be destroyed on the way.
        for (int f = 0; f < 120; ++f) {
            frames(1);
            if (const auto* later = run.world.first<sys_hud_game_msg>()) {
                EXPECT_EQ(later->id(), told) << "told once";
                EXPECT_TRUE(later->a.empty()) << "told once";
            }
        }
        EXPECT_TRUE(exists(item_id));
    }
}

// Creates a drop, then winds the generator back and makes the same draws by hand. An added,
// missing or reordered draw shifts the later ones, so the order is tested along with the results.
TEST_F(PickUp, AnEquipmentDropRollsLevelGradeIdAndTheEpicChanceInOrder) {
    auto& rng = eng::game_rng();
    g2().stage_lv = 30;
    int epics = 0;
    for (std::uint64_t entropy = 1; entropy <= 300; ++entropy) {
        rng.set_entropy_source([entropy] { return entropy; });
        const eng::Rng before = rng;
        auto& item = lay<item_item>(600, 100, 0);

        // Restoring the copy and reseeding from the same fixed entropy puts the generator where
        // the item's own rolls began.
        rng = before;
        rng.reseed();
        const int level = 30 + static_cast<int>(rng.irandom_range(-2, 1));
        int grade = re_get_grade_per(76, 18, 4, 2);
        // The plain id is drawn even when an epic one replaces it, because the epic chance comes
        // after it in the sequence.
        int id = re_clac_item_drop(0);
        // Character 0 at level 10: an epic chance of 2.
        if (rng.irandom(100) <= 2) {
            grade = 4;
            id = re_clac_epicitem_drop();
            ++epics;
        }
        EXPECT_EQ(item.item_lv, level) << entropy;
        EXPECT_EQ(item.item_grade, grade) << entropy;
        EXPECT_EQ(item.item_id, id) << entropy;
        EXPECT_EQ(item.char_id, 0);
        EXPECT_EQ(item.char_lv, 10);
        item.instance_destroy();
    }
    // The generator is shared by the whole program, so the fixed source must not stay behind for
    // later tests.
    rng.set_entropy_source({});
    EXPECT_GT(epics, 0) << "the epic branch was rolled";
}

TEST_F(PickUp, InTheChallengeModesAnEquipmentDropIsNeverOfGradeThreeOrFour) {
    run.world.create(eng::types().find("sys_mode_survival"), 0, 0);
    for (int i = 0; i < 300; ++i) {
        auto& item = lay<item_item>(600, 100, 0);
        EXPECT_LE(item.item_grade, 2);
        item.instance_destroy();
    }
}

TEST_F(PickUp, AnOrbHealsItsShareOfTheMaximumByTheLifeItHasLeft) {
    struct Case {
        const char* name;
        int effect;
        eng::Real magnet_after;
        eng::Real hp, sp;
    };
    // Strength 0.03 lives 297 ticks: caught at once it heals
    // ceil(1000 x 0.03 x 297 / 300) = 30; caught 40 ticks after becoming
    // collectable, ceil(1000 x 0.03 x 257 / 300) = 26.
    const Case cases[] = {
        {"health at once", 0, 30, 530, 500},
        {"mana at once", 1, 30, 500, 530},
        {"health left lying", 0, 70, 526, 500},
    };
    for (const Case& c : cases) {
        pc->e_status_1[1] = 500;
        pc->e_status_1[3] = 500;
        // Made directly and not through lay, because effect_type has to be set before
        // event_user(1) runs.
        auto* orb = run.world.create<item_orb>(200, kFloor - 40);
        orb->value = 0.03;
        orb->effect_type = c.effect;
        orb->event_user(1);
        // Sets how long the magnet waits: 30 lets it catch the orb as soon as it is collectable,
        // 70 leaves it lying 40 ticks longer.
        orb->time[0] = c.magnet_after;
        frames(static_cast<int>(c.magnet_after) + 4);
        EXPECT_EQ(orb->is_get, 1) << c.name;
        EXPECT_EQ(pc->e_status_1[1], c.hp) << c.name;
        EXPECT_EQ(pc->e_status_1[3], c.sp) << c.name;
    }
}

TEST_F(PickUp, ABuffPickUpRenewsAShortBuffAndIsUsedUpByALongerOne) {
    struct Case {
        eng::Real running;  // ticks left of attack up; -1 off
        eng::Real after_at_least, after_at_most;
    };
    // The pick-up brings 300 ticks at strength 5. A buff that is off or has 200 left is replaced,
    // and reads 290 or more since it was taken within the last few of the 34 frames. One with 900
    // left keeps its strength of 3 and merely runs down, to about 866.
    const Case cases[] = {{-1, 290, 300}, {200, 290, 300}, {900, 850, 900}};
    for (const Case& c : cases) {
        pc->e_buff[0] = {c.running, 3, -1, -1, -1};
        auto& buff = lay<item_buff>(200, kFloor - 50, 0);
        frames(34);
        EXPECT_EQ(buff.is_get, 1);
        EXPECT_GE(pc->e_buff[0][0], c.after_at_least) << c.running;
        EXPECT_LE(pc->e_buff[0][0], c.after_at_most) << c.running;
        EXPECT_EQ(pc->e_buff[0][1], c.running > 300 ? 3 : 5) << c.running;
    }
}

}  // namespace
}  // namespace vm
