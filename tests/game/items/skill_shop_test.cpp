/*
 * Checks the skill shop from its offers to a paid purchase. re_shop_skill_on fills a list for a
 * character and category, skill_next_price gives the price from what the learned book holds, and
 * re_shop_skill_buy learns or raises a skill. re_shop_skill_purchase wraps these steps with the
 * gold check, the notice and the save. The first fixture needs only the global tables, while the
 * second adds a runtime with its own data directory, because popups need a world and saves need
 * files.
 */
#include "game/items/skill_shop.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "game/widgets/popup.h"
#include "game/widgets/zui_main.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using Ids = std::vector<int>;

// Only the first entrycount entries count; the storage behind them can still hold an earlier,
// longer list.
Ids shown(const LobbyList& list) {
    return Ids(list.entry.begin(), list.entry.begin() + list.entrycount);
}

class SkillShop : public ::testing::Test {
  protected:
    // The global record comes first because the tables filled next live in it, and the character
    // is chosen once they are ready.
    void SetUp() override {
        global2_create();
        re_db_skill_init();
        re_pc_skill_init();
        re_pc_equip_skill_init();
        re_shop_skill_init();
        x_set_character(0);
    }
    // The price of the next purchase as the skill window asks for it.
    static int next_price(int id) {
        // Query 0 tells whether the skill is learned and query 1 its level. Both are needed, since
        // an active skill that was just learned is still at level 0.
        return skill_next_price(id, re_pc_learn_skill_check(id, 0) == 1,
                                re_pc_learn_skill_check(id, 1));
    }
    LobbyList list;
};

TEST_F(SkillShop, EachCharactersOffersComeInTheirShownOrder) {
    struct Case {
        int character, category;
        Ids order;
    };
    // Category 0 is the same for the three characters, while categories 1 and 2 differ. The orders
    // are not sorted by id, so sorting the list would break them.
    const Case cases[] = {
        {0, 0, {51, 50, 54, 53, 52, 56}},
        {1, 0, {51, 50, 54, 53, 52, 56}},
        {2, 0, {51, 50, 54, 53, 52, 56}},
        {0, 1, {57, 2, 3, 5, 4, 7, 6}},
        {1, 1, {58, 30, 33, 31, 32, 36}},
        {2, 1, {59, 66, 60, 61, 62}},
        {0, 2, {10, 11, 12, 13, 14, 15, 16, 17, 19, 18}},
        {1, 2, {21, 20, 27, 22, 23, 24, 25, 26, 28, 29}},
        {2, 2, {64, 65, 63}},
        // Any other category, or a character without offers, lists nothing.
        {0, 3, {}},
        {0, -1, {}},
        {3, 1, {}},
        {-1, 2, {}},
    };
    for (const Case& c : cases) {
        // One list serves all the cases, so a case that lists nothing must also clear what the
        // previous one left.
        re_shop_skill_on(list, c.character, c.category);
        EXPECT_EQ(shown(list), c.order)
            << "character " << c.character << " category " << c.category;
    }
}

TEST_F(SkillShop, OfferedSkillsCostTheirLearnAndUpgradePrices) {
    struct Case {
        int id, learn_level;
        Ids prices;  // learn, then each upgrade up to the maximum
    };
    // Ten purchases, each 500 dearer than the last: 625 + 9 * 500 = 5125.
    const Ids passive = {625, 1125, 1625, 2125, 2625, 3125, 3625, 4125, 4625, 5125};
    // A single price marks an action, which is learned once. For the actives the first upgrade
    // costs the same as learning, then 1.8 and 2.6 times that: skill 65 goes 1300, 1300, 2340,
    // 3380.
    const Case cases[] = {
        {51, 1, passive},
        {50, 1, passive},
        {54, 5, passive},
        {53, 5, passive},
        {52, 10, passive},
        {56, 10, passive},
        {57, 1, {0}},
        {2, 1, {80}},
        {3, 1, {160}},
        {5, 1, {320}},
        {4, 1, {480}},
        {7, 1, {640}},
        {6, 1, {800}},
        {58, 1, {0}},
        {30, 1, {80}},
        {33, 1, {160}},
        {31, 1, {320}},
        {32, 1, {480}},
        {36, 1, {800}},
        {59, 1, {0}},
        {66, 1, {0}},
        {60, 1, {80}},
        {61, 2, {160}},
        {62, 6, {480}},
        {10, 1, {100, 100, 180, 260}},
        {11, 3, {300, 300, 540, 780}},
        {12, 6, {600, 600, 1080, 1560}},
        {13, 9, {900, 900, 1620, 2340}},
        {14, 12, {1200, 1200, 2160, 3120}},
        {15, 15, {1500, 1500, 2700, 3900}},
        {16, 18, {1800, 1800, 3240, 4680}},
        {17, 21, {2100, 2100, 3780, 5460}},
        {19, 24, {2400, 2400, 4320, 6240}},
        {18, 27, {2700, 2700, 4860, 7020}},
        {21, 1, {100, 100, 180, 260}},
        {20, 3, {300, 300, 540, 780}},
        {27, 6, {600, 600, 1080, 1560}},
        {22, 9, {900, 900, 1620, 2340}},
        {23, 12, {1200, 1200, 2160, 3120}},
        {24, 15, {1500, 1500, 2700, 3900}},
        {25, 18, {1800, 1800, 3240, 4680}},
        {26, 21, {2100, 2100, 3780, 5460}},
        {28, 24, {2400, 2400, 4320, 6240}},
        {29, 27, {2700, 2700, 4860, 7020}},
        {64, 1, {800, 800, 1440, 2080}},
        {65, 1, {1300, 1300, 2340, 3380}},
        {63, 1, {300, 300, 540, 780}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g2().db_skill.num(c.id, SkillCol::skill_learn_level), c.learn_level) << c.id;
        Ids prices;
        for (std::size_t k = 0; k < c.prices.size(); ++k) {
            // The price is read before buying, because the purchase moves the skill on to its next
            // price.
            prices.push_back(next_price(c.id));
            ASSERT_EQ(re_shop_skill_buy(c.id), 1) << c.id << " purchase " << k;
        }
        EXPECT_EQ(prices, c.prices) << c.id;
        // At the top (or once an action is learned) nothing more is sold.
        EXPECT_EQ(re_shop_skill_buy(c.id), 0) << c.id;
    }
}

TEST_F(SkillShop, LearnedLevelsAndRefusedPurchases) {
    re_shop_skill_buy(51);
    EXPECT_EQ(re_pc_learn_skill_check(51, 1), 1);  // a passive starts at 1
    re_shop_skill_buy(12);
    EXPECT_EQ(re_pc_learn_skill_check(12, 0), 1);
    EXPECT_EQ(re_pc_learn_skill_check(12, 1), 0);  // an active at 0
    // Three upgrades lead from 0 to the top level 3, so an active takes four purchases with the
    // learning, and the next one is refused without changing the level.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(re_shop_skill_buy(12), 1);
    EXPECT_EQ(re_pc_learn_skill_check(12, 1), 3);
    EXPECT_EQ(re_shop_skill_buy(12), 0);
    EXPECT_EQ(re_pc_learn_skill_check(12, 1), 3);
    re_shop_skill_buy(2);
    EXPECT_EQ(re_shop_skill_buy(2), 0);  // an action is never raised
    EXPECT_EQ(re_pc_learn_skill_check(2, 1), 0);
    // -1 means nothing is left to buy, which keeps it apart from the price 0 of a free action.
    EXPECT_EQ(next_price(2), -1);

    // One book: a passive learned by character 0 is learned for character 2.
    x_set_character(2);
    // 1125 is the second price of a passive, so the level 1 bought by character 0 counts here.
    EXPECT_EQ(next_price(51), 1125);
}

TEST_F(SkillShop, ASecondFillForAShorterListKeepsOnlyTheNewLength) {
    re_shop_skill_on(list, 0, 2);
    ASSERT_EQ(list.entrycount, 10);
    re_shop_skill_on(list, 2, 2);
    EXPECT_EQ(list.entrycount, 3);
    EXPECT_EQ(shown(list), (Ids{64, 65, 63}));
    // Position 3 held skill 13 in the first list; past the new count it must read as -1.
    EXPECT_EQ(list.at(3), -1);
}

TEST_F(SkillShop, ShopSkillTableFillsItsFirstFreeRowsUntilFull) {
    EXPECT_EQ(g2().shop_skill[0], (SkillBookRow{0, -1, -1, -1}));
    // Unlike a purchase, adding returns 0 when it worked and 1 when the table is full.
    EXPECT_EQ(re_shop_skill_add(10), 0);
    EXPECT_EQ(re_shop_skill_add(51), 0);
    EXPECT_EQ(g2().shop_skill[1], (SkillBookRow{1, 51, 0, 0}));
    // Two rows are taken, so ids 102 to 179 fill rows 2 to 79 and leave none free.
    for (int i = 2; i < 80; ++i) ASSERT_EQ(re_shop_skill_add(100 + i), 0);
    // A copy of the whole table, to show that the refused add wrote nowhere.
    const SkillBook before = g2().shop_skill;
    EXPECT_EQ(re_shop_skill_add(7), 1);
    EXPECT_EQ(g2().shop_skill, before);
}

class SkillPurchase : public SkillShop {
  protected:
    void SetUp() override {
        // The process id and test name keep test programs running side by side out of each other's
        // saves, and removing the directory first clears what an aborted run left.
        dir_ = fs::temp_directory_path() /
               ("vesmire_skill_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        eng::RuntimeOptions options;
        options.data_dir = dir_;
        run_ = std::make_unique<eng::Runtime>(options);
        // The runtime exists before the base setup runs, and the root object is made last, in its
        // world.
        SkillShop::SetUp();
        root_ = run_->world.create<o_zui_main>(0, 0);
    }
    // Message popups and what they say: title, text, first button's label.
    std::vector<std::vector<std::string>> notices() const {
        std::vector<std::vector<std::string>> out;
        for (eng::Instance* i : run_->world.snapshot(eng::type_of<o_ui_popup_message>())) {
            const auto& p = static_cast<const o_ui_popup_message&>(*i);
            std::vector<std::string> said = {p.caption};
            // Children of other kinds are passed over, so only labels add their text.
            for (eng::InstId c : p.__child)
                if (const auto* label = run_->world.get<o_ui_label>(c))
                    said.push_back(label->caption);
            // A missing first button gives an empty string, which then fails the comparison
            // instead of crashing.
            const auto* first = run_->world.get<o_zui_button>(p.button_select[0]);
            said.push_back(first != nullptr ? first->caption : "");
            said.push_back(p.button_select[1] == eng::kNoone ? "one button" : "more");
            out.push_back(said);
        }
        return out;
    }
    void TearDown() override {
        // The runtime goes first so that nothing is still using the directory when it is deleted;
        // root_ is invalid from here on.
        run_.reset();
        fs::remove_all(dir_);
    }
    bool saved() const {
        // Lets outstanding file work finish first, otherwise a save still on its way would look
        // like no save.
        run_->fs.settle();
        return fs::exists(dir_ / "p0.dat");
    }
    fs::path dir_;
    std::unique_ptr<eng::Runtime> run_;
    o_zui_main* root_ = nullptr;
};

TEST_F(SkillPurchase, AShortfallShowsTheNoticeAndChangesNothing) {
    // One short of the price, the closest amount that must be refused.
    sv_set(sv_gold, 299);
    EXPECT_EQ(re_shop_skill_purchase(*root_, 11, 300), 0);
    EXPECT_EQ(sv_get(sv_gold), 299);
    EXPECT_EQ(re_pc_learn_skill_check(11, 0), 0);
    EXPECT_FALSE(saved());
    const auto said = notices();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0],
              (std::vector<std::string>{"Re-confirm", "Gold Needed", "Confirm", "one button"}));
}

TEST_F(SkillPurchase, APurchaseTakesThePriceCopiesTheSlotsAndSaves) {
    sv_set(sv_gold, 1000);
    g2().p_e_skill = {10, -1, -1, -1, -2, -2};
    EXPECT_EQ(re_shop_skill_purchase(*root_, 11, 300), 1);
    EXPECT_EQ(sv_get(sv_gold), 700);
    EXPECT_EQ(re_pc_learn_skill_check(11, 0), 1);
    // The equipped slots are copied as part of the purchase, so the saved table matches what is in
    // use.
    EXPECT_EQ(g2().skill_table[0], g2().p_e_skill);
    EXPECT_TRUE(saved());
    // Exactly the gold held is enough.
    EXPECT_EQ(re_shop_skill_purchase(*root_, 11, 700), 1);
    EXPECT_EQ(sv_get(sv_gold), 0);
    EXPECT_EQ(re_pc_learn_skill_check(11, 1), 1);
    EXPECT_TRUE(notices().empty());
}

}  // namespace
}  // namespace vm
