/*
 * Checks the skill window: its lists, prices, slots and info pane, and that what is learned there
 * reaches the save. The fixture gives a character an exact skill book and slot row before the room
 * is entered, and the tests then work on the window's lists and buttons. Picking a skill for a
 * slot is a state of its own, held in equipindex, where -1 means that nothing is picked. The slots
 * exist twice, as the row in use and as the character's row in skill_table, and the two must
 * agree. The last test uses scripted input and a second start in place of the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/data/equip_bonus.h"
#include "game/data/skill_book.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/screens/skill_window.h"
#include "game/text/languages.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "game/widgets/sprite.h"
#include "tests/game/screens/screens_fixture.h"
#include "tests/support/game_run.h"

namespace vm::screens_test {
namespace {

using Ids = std::vector<int>;
// Tabs run opposite to the window's category numbers: tab 0 shows category 2, tab 1 category 1 and
// tab 2 category 0.
constexpr int kTabActive = 0, kTabAction = 1, kTabPassive = 2;

// The skill window of a character with a book of its own: the skills given
// at the levels given (nothing else learned, slots 0-2 open and empty, 3-5
// locked), the window's tutorial already done.
class SkillWindow : public ScreensTest {
  protected:
    struct Learned {
        int skill, level;
    };
    void start_with(int character, int level, const std::vector<Learned>& book, int gold = 0) {
        start(character, level);
        g2().game_tutorial |= 8;
        // Has to follow start(), which boots a new game, and precede the loop below, which adds to
        // this empty book.
        g2().p_learn_skill = empty_skill_book();
        g2().p_e_skill = kDefaultSkillSlots;
        // Level 0 means learned but not yet upgraded; a skill that is not learned is left out of
        // the list altogether.
        for (const Learned& l : book) re_pc_skill_add(l.skill, l.level, 0);
        sv_set(sv_gold, gold);
    }
    void open_skills() {
        enter_open(kRoomSkill);
        frames(1);
    }
    m_skill_window& sk() { return *first<m_skill_window>(); }
    Ids listed() { return {sk().entry.begin(), sk().entry.begin() + sk().entrycount}; }
    o_ui_button& purchase() { return widget<o_ui_button>(sk().skill_purchase); }
    bool shown(eng::InstId id) { return zui_on(zui_get(id)->__visible); }
    void tab(int k) { tap(sk().button_category[static_cast<std::size_t>(k)]); }
    void slot(int i) { tap(sk().skill_select[static_cast<std::size_t>(i)]); }
    // Selects a skill as the tutorial does: its tab, its position, then the
    // purchase button and the info pane.
    void choose(int skill) {
        const int kind = g2().db_skill.num(skill, SkillCol::skill_kind);
        // Turns the kind into its tab by counting down from the active kind, so an active skill
        // gives tab 0.
        tab(kSkillKindActive - kind);
        const int at = sk().position_of(skill);
        // Stops before -1 could be written into the selection.
        ASSERT_GE(at, 0) << "skill " << skill << " is not listed";
        sk().selected = at;
        // Drops a pick still in progress, so it cannot influence what the button and the pane
        // show.
        sk().equipindex = -1;
        sk().event_user(2);
        sk().event_user(3);
    }
    // The row set showing a skill (the list scrolled to the top).
    std::size_t row_of(int skill) {
        const int at = sk().position_of(skill);
        EXPECT_GE(at, 0);
        // Only the first kSkillRowSets positions have widgets while the list is at its top; a
        // later skill would need scrolling first.
        EXPECT_LT(at, kSkillRowSets);
        return static_cast<std::size_t>(at);
    }
    void equip_button(int skill) { tap(sk().skill_equip[row_of(skill)]); }
    o_ui_button& equip_widget(int skill) {
        return widget<o_ui_button>(sk().skill_equip[row_of(skill)]);
    }
};

TEST_F(SkillWindow, ItOpensOnTheActiveTabAndTheTabsListTheirSkillsInShopOrder) {
    start_with(0, 1, {});
    open_skills();
    EXPECT_EQ(sk().category, 2);
    EXPECT_EQ(listed(), (Ids{10, 11, 12, 13, 14, 15, 16, 17, 19, 18}));
    // Ten rows of 50 less the visible height of 201 leave 299 to scroll.
    EXPECT_EQ(sk().scrollsize, 10 * 50 - 201);
    EXPECT_EQ(sk().max_skill_slot, 6);
    EXPECT_EQ(g2().skill_learn_hold, 0);
    const struct {
        int tab, category;
        Ids skills;
    } tabs[] = {{kTabAction, 1, {57, 2, 3, 5, 4, 7, 6}},
                {kTabPassive, 0, {51, 50, 54, 53, 52, 56}},
                {kTabActive, 2, {10, 11, 12, 13, 14, 15, 16, 17, 19, 18}}};
    for (const auto& c : tabs) {
        // Moved away from 0 on purpose, so that the reset by the tab change can be seen.
        sk().selected = 3;
        tab(c.tab);
        EXPECT_EQ(sk().category, c.category);
        EXPECT_EQ(listed(), c.skills);
        EXPECT_EQ(sk().selected, 0);
        // Exactly the chosen tab may look active, so the others are checked as well.
        for (int k = 0; k < kSkillTabs; ++k)
            EXPECT_EQ(widget<o_ui_button>(sk().button_category[static_cast<std::size_t>(k)]).sprite,
                      k == c.tab ? kSpritePanelAction : kSpritePanelDefault);
    }
}

TEST_F(SkillWindow, ThePurchaseButtonFollowsTheSelectedSkillsState) {
    // Skill 10 shows how the price grows with the level: 100, 180, 260, 340, which is 80 more each
    // time. At its maximum the next price is still displayed and only the button is disabled.
    const struct {
        const char* what;
        int skill;
        int level;  // -1 not learned
        int char_level;
        const char* title;
        const char* caption;
        bool enabled;
    } cases[] = {
        {"learn price", 11, -1, 5, "Learn ", "300", true},
        {"first upgrade", 10, 0, 5, "Upgrade ", "100", true},
        {"second upgrade", 10, 1, 5, "Upgrade ", "180", true},
        {"third upgrade", 10, 2, 5, "Upgrade ", "260", true},
        {"active at its maximum", 10, 3, 5, "Upgrade ", "340", false},
        {"passive at its maximum", 50, 10, 5, "Upgrade ", "5625", false},
        {"passive upgrade", 53, 1, 5, "Upgrade ", "1125", true},
        {"learn level above the character's", 12, -1, 5, "Learn ", "600", false},
        {"learned action", 2, 0, 5, "Learn ", "80", false},
        {"action to learn", 3, -1, 5, "Learn ", "160", true},
    };
    for (const auto& c : cases) {
        std::vector<Learned> book;
        // -1 keeps the skill out of the book, while 0 puts it in as learned without an upgrade.
        if (c.level >= 0) book.push_back({c.skill, c.level});
        // Gold stays at the default 0, so the enabled cases also show that the button's state does
        // not depend on having enough; that is checked on the tap.
        start_with(0, c.char_level, book);
        open_skills();
        choose(c.skill);
        EXPECT_EQ(purchase().caption_title, c.title) << c.what;
        EXPECT_EQ(purchase().caption, c.caption) << c.what;
        EXPECT_EQ(zui_on(purchase().__enabled), c.enabled) << c.what;
        EXPECT_EQ(purchase().sprite, c.enabled ? kSpritePanelAction : kSpritePanelDisabled)
            << c.what;
    }
}

TEST_F(SkillWindow, LearningAndUpgradingAskFirstThenTakeTheGoldAndSave) {
    start_with(0, 5, {{10, 1}}, 1000);
    open_skills();
    choose(10);
    tap(sk().skill_purchase);
    o_ui_popup_message* q = message();
    ASSERT_NE(q, nullptr);
    // The question names the level to be reached, so level 1 asks for Lv.2 at the price of the
    // second upgrade.
    EXPECT_EQ(message_text(*q), "Do you want to buy Barrage Lv.2 with 180Gold?");
    const int saved = saves();
    answer(0);
    // With 1 as its second argument the check answers the level, with 0 whether the skill is
    // learned at all.
    EXPECT_EQ(re_pc_learn_skill_check(10, 1), 2);
    // 1000 less 180.
    EXPECT_EQ(sv_get(sv_gold), 820);
    EXPECT_EQ(saves(), saved + 1);
    // The button already offers the following upgrade, so the purchase refreshed it without a new
    // selection.
    EXPECT_EQ(purchase().caption, "260");
    EXPECT_EQ(sk().skill_getlevel[0], 2);

    // A skill not learned yet is named; No changes nothing.
    choose(11);
    tap(sk().skill_purchase);
    q = message();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(message_text(*q), "Do you want to buy Fire Shield with 300Gold?");
    answer(1);
    EXPECT_EQ(re_pc_learn_skill_check(11, 0), 0);
    EXPECT_EQ(sv_get(sv_gold), 820);

    // Gold that no longer covers the price when Yes comes: the notice, and
    // nothing is bought.
    tap(sk().skill_purchase);
    ASSERT_NE(message(), nullptr);
    // One below the price of 300, after the question had come up with 820 in hand.
    sv_set(sv_gold, 299);
    answer(0);
    EXPECT_EQ(re_pc_learn_skill_check(11, 0), 0);
    EXPECT_EQ(sv_get(sv_gold), 299);
    ASSERT_NE(message(), nullptr) << "the gold shortfall notice";
    // Closes the notice; the wait after it clears the screen, so the next tap reaches the purchase
    // button.
    answer(0);
    until_no_popup();

    // Short of gold when pressed: the notice at once.
    tap(sk().skill_purchase);
    q = message();
    ASSERT_NE(q, nullptr);
    // The window keeps this notice in popup_charge, apart from the question, which the slot test
    // finds in popup.
    EXPECT_EQ(q->id(), sk().popup_charge);
}

TEST_F(SkillWindow, ALockedSlotCostsByHowManyAreOpenWhicheverIsChosenAndAPickSurvivesTheQuestion) {
    start_with(0, 5, {{10, 0}}, 20000);
    open_skills();
    // The pick begins before any slot is unlocked, so that each question could disturb it.
    equip_button(10);
    ASSERT_EQ(sk().equipindex, 10);
    const struct {
        int slot;
        const char* text;
        int gold_after;
    } unlocks[] = {{5, "Do you want to buy Skill Slot with 2500Gold?", 17500},
                   {3, "Do you want to buy Skill Slot with 5000Gold?", 12500},
                   {4, "Do you want to buy Skill Slot with 10000Gold?", 2500}};
    // The order 5, 3, 4 separates the price from the slot's number: it is 2500, 5000 and 10000 by
    // the count already open, taking 20000 gold down to 17500, 12500 and 2500.
    for (const auto& u : unlocks) {
        slot(u.slot);
        o_ui_popup_message* q = message();
        ASSERT_NE(q, nullptr) << "slot " << u.slot;
        EXPECT_EQ(message_text(*q), u.text);
        EXPECT_EQ(q->id(), sk().popup);
        const int saved = saves();
        answer(0);
        // The question must be gone before the next slot is tapped.
        until_no_popup();
        EXPECT_EQ(g2().p_e_skill[static_cast<std::size_t>(u.slot)], kSkillSlotEmpty);
        // Checked in both places, since an unlock written only to the row in use would be missing
        // from the character's own table.
        EXPECT_EQ(g2().skill_table[0][static_cast<std::size_t>(u.slot)], kSkillSlotEmpty);
        EXPECT_EQ(sv_get(sv_gold), u.gold_after);
        EXPECT_EQ(saves(), saved + 1);
        EXPECT_EQ(sk().equipindex, 10) << "the pick stays";
    }
}

TEST_F(SkillWindow, APickStartsOnARowsButtonAndEndsInASlotOrOnATapATabOrAnyEquipButton) {
    start_with(0, 30, {{10, 0}, {11, 0}, {12, 1}});
    // Set before the room is entered, so the window opens with skill 10 already equipped.
    g2().p_e_skill[0] = 10;
    open_skills();
    frames(1);
    EXPECT_EQ(equip_widget(10).caption, "Unequip");
    EXPECT_EQ(equip_widget(10).sprite, kSpritePanelDisabled);
    EXPECT_TRUE(shown(sk().equip_effect[row_of(10)]));
    EXPECT_EQ(equip_widget(11).caption, "Equip");
    EXPECT_FALSE(shown(sk().skill_equip[row_of(13)])) << "not learned";

    // The pick: Select on its row, rings on the open slots only.
    equip_button(11);
    EXPECT_EQ(sk().equipindex, 11);
    EXPECT_EQ(sk().selected, 0) << "the selection does not move";
    frames(1);
    EXPECT_EQ(equip_widget(11).caption, "Select");
    EXPECT_EQ(equip_widget(11).sprite, kSpritePanelDefault);
    // Slots 0 to 2 are open and get a ring; 3 to 5 are locked and cannot take the pick.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(shown(sk().skill_light[static_cast<std::size_t>(i)]), i < 3) << "ring " << i;

    // An occupied slot takes it; the skill it held leaves the slots.
    slot(0);
    EXPECT_EQ(sk().equipindex, -1);
    // -1 is an open, empty slot and -2 a locked one. Skill 10 is pushed out and does not move to
    // the next empty slot.
    EXPECT_EQ(g2().p_e_skill, (SkillSlots{11, -1, -1, -2, -2, -2}));
    EXPECT_EQ(g2().skill_table[0], g2().p_e_skill);
    // The rings and captions follow on the next frame, while the slots themselves changed with the
    // tap.
    frames(1);
    EXPECT_FALSE(shown(sk().skill_light[0]));
    EXPECT_EQ(equip_widget(10).caption, "Equip");

    // Ended by any equip button, a tap on a row, or a tab.
    equip_button(12);
    ASSERT_EQ(sk().equipindex, 12);
    // While a pick is in progress another row's button only ends it; it does not start a pick of
    // its own.
    equip_button(10);
    EXPECT_EQ(sk().equipindex, -1);
    equip_button(12);
    ASSERT_EQ(sk().equipindex, 12);
    tap(sk().skill_label[row_of(13)]);
    EXPECT_EQ(sk().equipindex, -1);
    // Unlike an equip button, a tap on the row also moves the selection.
    EXPECT_EQ(sk().selected, sk().position_of(13));
    equip_button(12);
    ASSERT_EQ(sk().equipindex, 12);
    // The active tab is already showing, and choosing it again must still end the pick.
    tab(kTabActive);
    EXPECT_EQ(sk().equipindex, -1);

    // An equipped skill's button unequips it; equipping reaches the file at
    // room end.
    equip_button(11);
    EXPECT_EQ(sk().equipindex, -1);
    // The slot becomes empty, not locked, so it can take another skill at once.
    EXPECT_EQ(g2().p_e_skill[0], kSkillSlotEmpty);
    g2().skill_learn_notice = 6;
    // Taken after the slot changes, so the one write counted below belongs to leaving the room.
    const int saved = saves();
    tap(sk().button_close);
    frames(40);
    EXPECT_EQ(run().rooms.current(), kRoomLobby);
    EXPECT_EQ(g2().skill_learn_notice, 0);
    EXPECT_EQ(saves(), saved + 1);
}

TEST_F(SkillWindow, ASlotHoldingASkillJumpsToItsTabAndScrollsItIntoView) {
    start_with(0, 30, {{10, 0}, {19, 2}});
    g2().p_e_skill[1] = 19;
    open_skills();
    // Starts from another tab, so the slot has to change the tab as well as the selection.
    tab(kTabPassive);
    ASSERT_EQ(sk().category, 0);
    slot(1);
    EXPECT_EQ(sk().category, 2);
    EXPECT_EQ(sk().selected, 8);
    // Skill 19 is at position 8, and 8 rows of 50 would be 400, which is cut to the scroll range
    // of 299.
    EXPECT_EQ(sk().scrolly, 299);
    EXPECT_EQ(sk().selected_skill(), 19);
    EXPECT_EQ(widget<o_ui_button>(sk().button_category[kTabActive]).sprite, kSpritePanelAction);
    EXPECT_EQ(widget<o_ui_button>(sk().button_category[kTabPassive]).sprite, kSpritePanelDefault);
    EXPECT_EQ(purchase().caption, "6240");
    // An empty slot without a pick does nothing.
    slot(2);
    EXPECT_EQ(sk().selected, 8);
}

TEST_F(SkillWindow, CharacterTwoHasThreeFixedSlotsAndNoEquipButtons) {
    start_with(2, 5, {});
    // start_with() left this character an empty book, so its own default skills and slots have to
    // be brought back.
    re_pc_skill_default_call();
    open_skills();
    frames(1);
    EXPECT_EQ(g2().skill_learn_hold, 1);
    EXPECT_EQ(sk().max_skill_slot, 3);
    // Slots beyond the character's three have no widget at all, so there is nothing to tap there.
    EXPECT_EQ(sk().skill_select[3], eng::kNoone);
    EXPECT_EQ(listed(), (Ids{64, 65, 63}));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(shown(sk().skill_equip[i])) << "row " << i;
    slot(0);
    EXPECT_EQ(sk().selected_skill(), 63);
    // Tapping a fixed slot selects its skill in the list but leaves the slot's content alone.
    EXPECT_EQ(g2().p_e_skill[0], 63);
    tab(kTabAction);
    for (std::size_t i = 0; i < kSkillRowSets; ++i) EXPECT_FALSE(shown(sk().skill_equip[i]));
    // From the Action tab, so this also shows that a fixed slot leads back to the active list.
    slot(1);
    EXPECT_EQ(sk().category, 2);
    EXPECT_EQ(sk().selected_skill(), 64);
}

TEST_F(SkillWindow, TheNewSkillPulseMarksOnlyUnlearnedSkillsOfTheNoticedLevel) {
    start_with(0, 10, {{10, 0}, {12, 0}});
    // With this notice skill 13 pulses; skill 12 is learned, and learned skills stay plain.
    g2().skill_learn_notice = 9;
    open_skills();
    frames(7);
    // Returns a copy of the widget, so each call is a snapshot of that moment and must be made
    // again after more frames.
    auto icon = [&](int skill) { return widget<o_ui_sprite>(sk().skill_sprite[row_of(skill)]); };
    auto name = [&](int skill) { return widget<o_ui_label>(sk().skill_label[row_of(skill)]); };
    // Kept for comparison with a later frame; the two checks below rule out the plain colours of
    // learned and unlearned skills.
    const eng::Colour pulsing = icon(13).image_blend;
    EXPECT_NE(pulsing, eng::kWhite);
    EXPECT_NE(pulsing, 6316128u);
    EXPECT_EQ(name(13).caption_color, pulsing);
    // Moves on to another point of the pulse, where the colour must differ from the one stored.
    frames(15);
    EXPECT_NE(icon(13).image_blend, pulsing) << "it pulses";
    EXPECT_EQ(icon(11).image_blend, 6316128u) << "unlearned, another level";
    EXPECT_EQ(name(11).caption_color, 10526880u);
    EXPECT_EQ(icon(10).image_blend, eng::kWhite) << "learned";
    EXPECT_EQ(name(12).caption_color, eng::kWhite) << "learned";
    // Above the character's level: the red requirement line.
    const o_ui_label& need = widget<o_ui_label>(sk().skill_level[row_of(14)]);
    EXPECT_TRUE(zui_on(need.__visible));
    EXPECT_EQ(need.caption, "Lv.12 Requires");
    EXPECT_EQ(need.caption_color, 3158271u);
    EXPECT_EQ(name(14).caption_color, 3158271u);
    // A learned active above level 0 shows its level; at 0 no second line.
    EXPECT_FALSE(zui_on(widget<o_ui_label>(sk().skill_level[row_of(10)]).__visible));
    EXPECT_EQ(widget<o_ui_label>(sk().skill_level[row_of(12)]).caption, "");
}

TEST_F(SkillWindow, AnEmptyListAndASlotOfAnUnlistedSkillReadNothingPastTheList) {
    start_with(0, 5, {{10, 0}, {8, 0}}, 5000);
    g2().p_e_skill[1] = 8;  // offered to nobody
    open_skills();
    slot(1);
    // The window still goes to the tab of the skill's kind, although the skill is not in that
    // list.
    EXPECT_EQ(sk().category, 1);
    EXPECT_EQ(sk().position_of(8), -1);
    EXPECT_EQ(sk().selected, 0);
    EXPECT_EQ(sk().scrolly, 0);
    // When the position is -1 the selection falls back to the first row, which here is skill 57.
    EXPECT_EQ(sk().selected_skill(), 57);

    // Changed on the open window, because an empty list is needed without a character that has
    // one.
    sk().char_id = 7;  // offered nothing
    // The tab is already the one shown, but tapping it builds the list anew for the changed id.
    tab(kTabAction);
    ASSERT_EQ(sk().entrycount, 0);
    // With no entries a tap on the list must not turn into a selection.
    tap_at(200, 200);
    frames(2);
    EXPECT_EQ(sk().selected_skill(), -1);
    EXPECT_FALSE(zui_on(purchase().__enabled));
    EXPECT_EQ(sk().string_seffect, "");
    tap(sk().skill_purchase);
    // With nothing selected the purchase button must not open a question.
    EXPECT_EQ(count<o_ui_popup_message>(), 0);
}

// The pane's texts by skill, learned level and equipment bonus.
TEST_F(SkillWindow, TheInfoPaneDescribesTheSkillWithItsNumbersPerLevel) {
    // The green marks effects raised by equipment. Skill 10 gains 1 hit and 25 % damage per level,
    // so level 1 with a bonus of 1 counts as 2 and shows +2 and +50 %; level 3 without a bonus
    // shows +3 and +75 %.
    constexpr eng::Colour kWhite = eng::kWhite, kLightGreen = 10092441;
    // A passive's first level adds nothing: skill 53 gains 2 % per level after it, so level 3
    // shows +4 % and announces +6 %, while skill 50 at level 10 shows 9 times 2, or +18 %. A null
    // text means that the case does not check that part.
    const struct {
        const char* what;
        int skill;
        int level;  // -1 not learned
        int trait;  // trait skill of the worn weapon, 0 none
        const char* basic;
        const char* added;
        const char* next;
        eng::Colour added_colour;
    } cases[] = {
        {"skill 12 not learned", 12, -1, 0,
         "[Basic Effect]#MP Cost : 190#Cool Down : 4s#Hit Rate : 4#Total Damage : 190%#",
         "[Addition Effect]#", "", kWhite},
        {"skill 10 at level 1 with a trait weapon", 10, 1, 10,
         "[Basic Effect]#MP Cost : 150#Cool Down : 3s#Total Damage : 150%#",
         "[Addition Effect]#Barrage Lv.1+1#Hit Rate : +2#Total Damage : +50%#",
         "Barrage Lv.2#Hit Rate : +2#Total Damage : +50%#", kLightGreen},
        {"skill 10 at level 3", 10, 3, 0, nullptr,
         "[Addition Effect]#Barrage Lv.3#Hit Rate : +3#Total Damage : +75%#", "", kWhite},
        {"skill 11 at level 0", 11, 0, 0,
         "[Basic Effect]#MP Cost : 170#Cool Down : 3.50s#Damage Reduction : 40%#Duration : "
         "2.14s#Damage : 170%#",
         "[Addition Effect]#",
         "Protect Lv.1#Damage Reduction : +6%#Duration : +0.71s#Damage : +0%#", kWhite},
        {"skill 11 at level 0 with a bonus", 11, 0, 11, nullptr,
         "[Addition Effect]#Protect Lv.0+1#Damage Reduction : +6%#Duration : +0.71s#Damage : "
         "+0%#",
         "Protect Lv.1#Damage Reduction : +6%#Duration : +1.43s#Damage : +0%#", kLightGreen},
        {"skill 14's basic lines in the level form", 14, -1, 0,
         "[Basic Effect]#MP Cost : 230#Cool Down : 5s#Hit Rate : +4#Total Damage : +230%#",
         "[Addition Effect]#", "", kWhite},
        {"passive 53 at level 3", 53, 3, 0,
         "[Basic Effect]#Activation Chance : 2%#Duration : 0.20s#",
         "[Addition Effect]#Activation Chance : +4%#Duration : +0.20s#",
         "Activation Chance : +6%#Duration : +0.30s#", kWhite},
        {"passive 53 at level 1", 53, 1, 0, nullptr, "[Addition Effect]#",
         "Activation Chance : +2%#Duration : +0.10s#", kWhite},
        {"passive 50 at level 10", 50, 10, 0, nullptr, "[Addition Effect]#Recovery Effect : +18%#",
         "", kWhite},
        {"passive 54 at level 2", 54, 2, 0, "[Basic Effect]#Activation Chance : 1.50%#",
         "[Addition Effect]#Activation Chance : +1.50%#", "Activation Chance : +3%#", kWhite},
        {"action 6", 6, 0, 0, "[Basic Effect]#", nullptr, "", kWhite},
        {"action 36", 36, -1, 0, "[Basic Effect]#", nullptr, "", kWhite},
        {"action 66", 66, 0, 0, "[Basic Effect]#", nullptr, "", kWhite},
        {"action 33", 33, -1, 0, "[Basic Effect]#Damage : 100%#Damage : 50%#", nullptr, "", kWhite},
        {"back step 57", 57, 0, 0, "[Basic Effect]#Cool Down : 3s#", nullptr, "", kWhite},
        {"a trait item on an unlearned skill", 12, -1, 12, nullptr, "[Addition Effect]#", "",
         kWhite},
    };
    for (const auto& c : cases) {
        std::vector<Learned> book;
        if (c.level >= 0) book.push_back({c.skill, c.level});
        // Skills 33 and 36 belong to character 1 and 66 to character 2; with the wrong character
        // choose() would not find them in the list.
        const int character = c.skill == 33 || c.skill == 36 ? 1 : c.skill == 66 ? 2 : 0;
        start_with(character, 30, book);
        if (c.trait > 0) {
            // The last option carries the trait skill, so the weapon raises just the skill under
            // test.
            x_inventory_add_ext(10000, "1:0|2:0|3:100|42:1:" + std::to_string(c.trait), 1, 0);
            // Worn directly through the database and before the window opens, so that the window's
            // equipment bonuses include it.
            database().equip_index[0] = database().invencount - 1;
        }
        open_skills();
        if (c.trait > 0) {
            // If the bonus did not reach the window, the texts below would fail for a reason
            // unrelated to them.
            ASSERT_EQ(sk().e_status_item[0][kBonusTraitSkill], c.trait) << c.what;
        }
        choose(c.skill);
        if (c.basic != nullptr) {
            EXPECT_EQ(sk().string_seffect, c.basic) << c.what;
        }
        if (c.added != nullptr) {
            EXPECT_EQ(sk().string_aeffect, c.added) << c.what;
        }
        EXPECT_EQ(sk().string_neffect, c.next) << c.what;
        EXPECT_EQ(sk().string_aeffect_blend, c.added_colour) << c.what;
        EXPECT_EQ(sk().string_neffect_blend, 10066329u) << c.what;
        // Both parts must have a height even when a case adds no effect lines, because their
        // headings remain.
        EXPECT_GT(sk().info1height, 0) << c.what;
        EXPECT_GT(sk().info2height, 0) << c.what;
    }
}

TEST_F(SkillWindow, TheTypeLineNamesCategoryDamageTypeAndTheAccountBoundMark) {
    start_with(0, 30, {{57, 0}});
    open_skills();
    const struct {
        int skill;
        const char* head;
        const char* type;
        const char* bound;
    } cases[] = {{53, "Passive", "Normal", "Account Exclusive"},
                 {57, "Action", "Normal", ""},
                 {10, "Active", "Physical", ""},
                 {11, "Active", "Magical", ""}};
    for (const auto& c : cases) {
        // Changes the tab when needed, so the cases can mix kinds within one opened window.
        choose(c.skill);
        EXPECT_EQ(sk().string_stype_h, c.head) << c.skill;
        EXPECT_EQ(sk().string_stype, c.type) << c.skill;
        EXPECT_EQ(sk().string_sbound, c.bound) << c.skill;
        // Entry 1 of a skill's texts is its description; entry 2, used below for skill 57, is its
        // command.
        EXPECT_EQ(sk().string_sdec, loc().LANG_SKILL_DB[c.skill][1]);
    }
    choose(57);
    EXPECT_EQ(sk().string_aeffect, "[Command]#" + loc().LANG_SKILL_DB[57][2]);
    // An action has no levels to buy, so its maximum is 0, while skill 10 can be raised to 3.
    EXPECT_EQ(sk().active_max_lv, 0);
    choose(10);
    EXPECT_EQ(sk().active_max_lv, 3);
}

// A player's visit by input alone: the Action tab, learn; the Active tab,
// learn and equip into slot 1; unlock slot 3; a second start reads it all.
TEST(SkillRoad, LearnEquipAndUnlockAreInTheSaveOfTheNextStart) {
    test::GameRunOptions o;
    o.os.display = o.os.window = {800, 480};
    test::GameRun game(o);
    game.boot_to(kRoomLobby, 0);
    // Marks the tutorials as done, so none of them gets in the way of the scripted input.
    g2().game_tutorial = 0xFF;
    sv_set(sv_gold, 5000);
    // The level and gold are given beforehand, so the script needs only taps in the skill window
    // and the way there and back.
    sv_set(sv_char_block(0) + cb_level, 5);
    re_pc_skill_default_call();
    game.frames(30);
    const std::string script = input_script("skill_road.input");
    // An unreadable script comes back empty; without this check the game would simply run with no
    // input and fail further down.
    ASSERT_FALSE(script.empty());
    game.feed(script);
    game.frames(300);
    // The script must have left the skill room again before the second start.
    EXPECT_EQ(game.run().rooms.current(), kRoomLobby);

    // From here on the values are those read back by the new start, not the ones left in memory by
    // the visit.
    game.start();
    EXPECT_EQ(re_pc_learn_skill_check(2, 0), 1);
    EXPECT_EQ(re_pc_learn_skill_check(11, 0), 1);
    // Skill 11 is learned, as the line above shows, but its level is still 0.
    EXPECT_EQ(re_pc_learn_skill_check(11, 1), 0);
    // Skill 10 comes from the defaults, 11 was equipped next to it, and slot 3 changed from locked
    // to empty.
    EXPECT_EQ(g2().skill_table[0], (SkillSlots{10, 11, -1, -1, -2, -2}));
    // The two skills cost 80 and 300 and the first extra slot 2500, so 2120 remain.
    EXPECT_EQ(sv_get(sv_gold), 5000 - 80 - 300 - 2500);
}

}  // namespace
}  // namespace vm::screens_test
