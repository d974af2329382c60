/*
 * Checks a crate that stays hidden until shown, opens once to a blow of the other team and then
 * pays out. The payout has two paths: equipment, potion and rune are decided by rolls at the
 * moment of opening, while gold and orbs appear piece by piece over the following frames. Tests of
 * the first path call open_by with scripted rolls and a sink that records the drops as text. Tests
 * of the second run real frames and watch for new pick-ups in the world.
 */
#include "game/stage/bounty_crate.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/actors/attack_box.h"
#include "game/items/pickups.h"
#include "tests/game/items/payout_rolls.h"
#include "tests/game/stage/wave_fixture.h"

namespace vm {
namespace {

using stage_test::WaveRoom;
using test::ScriptedRolls;

class BountyCrate : public WaveRoom {
  protected:
    // Crates placed by the level, in a room without waves: one at (500, 300)
    // and any others given.
    npc_bounty_crate_obj& enter_with_crate(const std::string& fields = "",
                                           std::vector<std::string> more = {}) {
        // The standard crate goes in front of the others, so that it is the first one made and
        // first() returns it. The given fields are pasted in as raw JSON members, without the
        // outer braces.
        more.insert(more.begin(), R"({"type": "npc_bounty_crate_obj", "x": 500, "y": 300)" +
                                      (fields.empty() ? "" : R"(, "fields": {)" + fields + "}") +
                                      "}");
        enter_level(more, false);
        return *run().world.first<npc_bounty_crate_obj>();
    }
    // An armed box of the team over the crate.
    sys_deter& box_of(int team, const npc_bounty_crate_obj& crate) {
        auto* b = run().world.create<sys_deter>(crate.x, crate.y - 32);
        b->d_tid_creater = team;
        b->d_trans_x_scale = b->d_trans_y_scale = 40;
        b->d_time = 5;
        // Team, size and time are set before this event arms the box.
        b->event_user(0);
        return *b;
    }
    // The frames in which pick-ups of the type first appear, and their values.
    template <class T>
    struct Appearances {
        std::set<eng::InstId> seen;
        std::vector<int> frames;
        eng::Real total = 0;
        void look(BountyCrate& t, int frame) {
            bool any = false;
            for (const T* p : t.all<T>()) {
                // insert() reports false for an id seen before, so a pick-up that lies there for
                // many frames adds its value once. Several new ones in the same frame give one
                // entry in frames.
                if (!seen.insert(p->id()).second) continue;
                total += p->value;
                any = true;
            }
            if (any) frames.push_back(frame);
        }
    };
};

TEST_F(BountyCrate, ItSettlesOnTheFloorHiddenAndClosedWithFiftyGoldInTwoToFourPieces) {
    // One crate starts above the floor and one inside it, so settling is tested in both
    // directions.
    enter_with_crate("", {R"({"type": "npc_bounty_crate_obj", "x": 900, "y": 420})"});
    const auto crates = all<npc_bounty_crate_obj>();
    ASSERT_EQ(crates.size(), 2u);
    for (const npc_bounty_crate_obj* crate : crates) {
        SCOPED_TRACE(crate->x);
        EXPECT_EQ(crate->y, kFloorY);  // from above, and out of the floor
        EXPECT_FALSE(crate->visible);
        EXPECT_EQ(crate->image_index, 0);
        EXPECT_GE(crate->gold_count, 2);
        EXPECT_LE(crate->gold_count, 4);
        // Indexed by the number of pieces, so the first two entries are fillers. Fifty gold is
        // shared out rounding up: 50 / 3 is 16.7 and gives 17, 50 / 4 is 12.5 and gives 13, so the
        // crate may pay slightly more than fifty.
        const int per_piece[] = {0, 0, 25, 17, 13};
        EXPECT_EQ(crate->gold_amount, per_piece[crate->gold_count]);
    }
}

TEST_F(BountyCrate, OnlyAShownCrateOpensOnceToABoxOfTheOtherTeam) {
    npc_bounty_crate_obj& crate = enter_with_crate();
    box_of(0, crate);
    run().frame();
    EXPECT_EQ(crate.open, 0);  // hidden

    // The first box is of the team that can open the crate. If it were still there, it would open
    // the crate as soon as it is shown, and the own-team check would fail.
    run().world.destroy_type(eng::type_of<sys_deter>());
    crate.visible = true;
    box_of(1, crate);
    run().frame();
    EXPECT_EQ(crate.open, 0);  // its own team's

    run().world.destroy_type(eng::type_of<sys_deter>());
    box_of(0, crate);
    run().frame();
    EXPECT_EQ(crate.open, 1);
    EXPECT_EQ(crate.image_index, 1);
    EXPECT_EQ(count<item_item>(), 1);  // equipment always

    // A second blow pays nothing more.
    const int drops = count<parent_item>();
    ScriptedRolls none({});
    test::Thrown thrown;
    EXPECT_FALSE(crate.open_by(0, eng::kNoone, none, thrown.sink()));
    EXPECT_TRUE(thrown.lines.empty());
    run().frame();
    EXPECT_GE(count<parent_item>(), drops);
    EXPECT_EQ(count<item_item>(), 1);
}

TEST_F(BountyCrate, TheDropsFollowTheirChancesWithFixedRolls) {
    using test::line;
    struct Case {
        const char* name;
        eng::Real item, consume, rune;
        std::vector<ScriptedRolls::Draw> rolls;
        std::vector<std::string> thrown;
    };
    const auto roll = ScriptedRolls::roll;
    // A drop happens when its roll is not above its chance: with 35, a roll of 35 passes and 36
    // fails, and with -1 even 0 fails. The rolls come in the order equipment, potion, rune. The
    // extra draw among three potions is made just when the potion's chance was met, so the second
    // case has no such draw.
    const Case cases[] = {
        {"every chance met at its edge",
         100,
         1,
         35,
         {roll(100), roll(1), ScriptedRolls::whole_of(0, 3, 2), roll(35)},
         {line("item", 0), line("consume", 5), line("consume", 50)}},
        {"just past the potion and the rune",
         100,
         1,
         35,
         {roll(100), roll(2), roll(36)},
         {line("item", 0)}},
        {"the first potion, no rune",
         100,
         1,
         35,
         {roll(0), roll(0), ScriptedRolls::whole_of(0, 3, 0), roll(99)},
         {line("item", 0), line("consume", 1)}},
        {"-1 never drops", -1, -1, -1, {roll(0), roll(0), roll(0)}, {}},
    };
    enter_with_crate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a crate of its own, since an opened one refuses further blows.
        auto& crate = *run().world.create<npc_bounty_crate_obj>(500, 300);
        crate.visible = true;
        crate.item_per = c.item;
        crate.consume_per = c.consume;
        crate.rune_per = c.rune;
        ScriptedRolls rolls(c.rolls);
        test::Thrown thrown;
        EXPECT_TRUE(crate.open_by(0, eng::kNoone, rolls, thrown.sink()));
        // Unused draws would mean that a roll was skipped, which the list of drops alone would not
        // show.
        EXPECT_TRUE(rolls.all_used());
        EXPECT_EQ(thrown.lines, c.thrown);
    }
}

TEST_F(BountyCrate, GoldAndOrbsPourEveryFiveFramesAndItEnds180FramesAfterTheLastPiece) {
    npc_bounty_crate_obj& crate = enter_with_crate(
        R"("gold_count": 3, "exp_count": 2, "exp_amount": 40, "item_per": -1,
           "consume_per": -1, "rune_per": -1)");
    crate.visible = true;
    crate.gold_amount = 17;
    const eng::InstId id = crate.id();
    ScriptedRolls rolls({ScriptedRolls::roll(0), ScriptedRolls::roll(0), ScriptedRolls::roll(0)});
    test::Thrown thrown;
    ASSERT_TRUE(crate.open_by(0, eng::kNoone, rolls, thrown.sink()));
    // Gold and orbs don't go through the sink at opening. With the three chances at -1 it stays
    // empty, so what appears below is the crate's own pouring.
    EXPECT_TRUE(thrown.lines.empty());
    Appearances<item_gold> gold;
    Appearances<item_orb> orbs;
    int ended = -1;
    // The limit lies just past the expected end at frame 191, so a crate that never goes away
    // fails the test without hanging it.
    for (int frame = 1; frame <= 200 && ended < 0; ++frame) {
        run().frame();
        gold.look(*this, frame);
        orbs.look(*this, frame);
        if (!run().world.exists(id)) ended = frame;
    }
    EXPECT_EQ(gold.frames, (std::vector<int>{1, 6, 11}));
    EXPECT_EQ(gold.total, 3 * 17);
    EXPECT_EQ(orbs.frames, (std::vector<int>{1, 6}));
    EXPECT_EQ(orbs.total, 2 * 40);
    // The gold decides the end, as its third piece comes at frame 11 and the second orb already at
    // frame 6.
    EXPECT_EQ(ended, 11 + 180);
}

}  // namespace
}  // namespace vm
