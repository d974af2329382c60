/*
 * Plays the character choice room in the real game. A test boots, writes the saved values that
 * decide ownership and payment, opens the room, then selects and accepts characters by touch and
 * reads back widgets, saved values and the room reached. Most state goes in before the room opens,
 * because the window builds its caption, price and hint from it. A popup stands between accept and
 * unlock, so a test waits for it and answers it before it looks at the result. The last tests
 * watch the showcase actor and record the attack boxes it makes.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/actors/actor.h"
#include "game/actors/actor_skills.h"
#include "game/actors/attack_box.h"
#include "game/assets/sprites_frontend.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/frontend/char_select.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace vm::frontend_test {
namespace {

// The count runs over the whole log, so tests take it before a step and compare the difference
// afterwards.
int saves() {
    const auto& lines = eng::log_lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), "SAVED!"));
}

// Writes the flag straight into the value store, at the base of the character's block plus the
// field's offset, so no choice or payment has to be played.
void own(int c) {
    sv_set(sv_char_block(c) + cb_owned, 1);
}

class CharSelect : public FrontendTest {
  protected:
    // A game whose first character was chosen long ago: character 0 owned.
    void later_game() {
        // Bit 0 is what accepting the first choice leaves set. Ownership goes with it, so both are
        // written to give the state a real earlier choice would have left.
        g2().game_tutorial = 1;
        own(0);
    }
    // The two extra frames matter because a tap aims at the position where a widget was last
    // drawn, so the window must have been drawn before anything is pressed.
    void open() {
        enter(kRoomCharSelect);
        frames(2);
    }
    // Looked up again at each call, so it stays valid across boots. There is no null check: the
    // room must be open.
    m_char_window& window() { return *first<m_char_window>(); }
    o_ui_button& accept_button() { return *run().world.get<o_ui_button>(window().button_accept); }
    o_ui_label& hint() { return *run().world.get<o_ui_label>(window().label_needact); }
    // Selects character c as a click of its button does, and lets the
    // texture flush pass.
    void pick(int c) {
        // The tap itself takes two frames. Another character sends the game through the flush room
        // and back, and the four further frames cover that return.
        tap(window().button_select[static_cast<std::size_t>(c)]);
        frames(4);
    }
    // Waiting for the popup costs 12 frames. Without a popup, or if its first child is no label,
    // the result is empty, so a comparison fails where a dereference would crash.
    std::string question() {
        const o_ui_popup_message* m = message();
        if (m == nullptr) return "";
        const auto* label = run().world.get<o_ui_label>(m->__child.front());
        return label != nullptr ? label->caption : "";
    }
};

TEST_F(CharSelect, TheAcceptButtonFollowsOwnershipVouchersAndGold) {
    struct Case {
        const char* what;
        bool later;
        int character;
        bool owned, voucher;
        int gold;
        std::string caption;
        bool icon, enabled;
        int panel;
        bool hint;
    };
    // The price is 20000, so 20000 and 19999 are the two sides of the limit. Ownership and a
    // voucher are both tried with no gold at all, which shows that neither looks at the price.
    // Character 2 cannot be the first choice, even though 5000 gold is at hand.
    const std::vector<Case> cases = {
        {"first choice", false, 0, false, false, 5000, "Select", false, true, kSpritePanelAction,
         false},
        {"first choice of the third", false, 2, false, false, 5000, "Unavailable", false, false,
         kSpritePanelDisabled, true},
        {"owned", true, 0, true, false, 0, "Select", false, true, kSpritePanelAction, false},
        {"a voucher", true, 1, false, true, 0, "Available", false, true, kSpritePanelHighlight,
         false},
        {"enough gold", true, 1, false, false, 20000, "20000", true, true, kSpritePanelHighlight,
         true},
        {"too little gold", true, 1, false, false, 19999, "20000", true, false,
         kSpritePanelDisabled, true},
    };
    for (const Case& c : cases) {
        boot();
        if (c.later) later_game();
        if (c.owned) own(c.character);
        // The arguments are character, act, stage and value: character 0 has value 1 at act 4,
        // stage 6, which is enough for a voucher.
        if (c.voucher) x_set_stage(0, 4, 6, 1);
        sv_set(sv_gold, c.gold);
        // The window opens on the current character, so setting it here spares a selection and its
        // flush.
        sv_set(sv_char, c.character);
        open();
        EXPECT_EQ(window().selectchar, c.character) << c.what;
        const o_ui_button& b = accept_button();
        EXPECT_EQ(b.caption, c.caption) << c.what;
        // A header of -1 means no icon; the coin appears just where the caption is a price.
        EXPECT_EQ(b.header, c.icon ? kSpriteGoldIcon : -1) << c.what;
        EXPECT_EQ(zui_on(b.__enabled), c.enabled) << c.what;
        EXPECT_EQ(b.sprite, c.panel) << c.what;
        EXPECT_EQ(zui_on(hint().__visible), c.hint) << c.what;
    }
}

TEST_F(CharSelect, TheHintNamesTheStageThatUnlocksTheCharacter) {
    boot();
    open();
    // Two selections in one open window show that the hint is rewritten with each, and is not left
    // over from the character shown first.
    pick(2);
    EXPECT_EQ(hint().caption, "Clear Act 1-1(Easy) and use this for free unlock.");
    pick(1);
    EXPECT_EQ(hint().caption, "Clear Act 4(Easy) and use this for free unlock.");
    const auto* name = run().world.get<o_ui_label>(window().label_char_name);
    EXPECT_TRUE(name->caption.ends_with("(Normal)"));
}

TEST_F(CharSelect, TheFirstChoiceIsFreeGivesPotionsAndLeadsToTheTutorial) {
    boot();
    open();
    pick(1);
    tap(window().button_accept);
    // More text follows the # in the first choice's question. The later voucher question is the
    // bare sentence, and its test compares it whole.
    EXPECT_TRUE(question().starts_with("Do you want to select this character?#"));
    const int before = saves();
    answer(0);
    // All three characters receive the potions, not just the chosen one. Their slots lie ten
    // apart, so character 1's two are at sv_potion + 10 and + 11.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(sv_get(sv_potion + 10 * c), 9) << c;
        EXPECT_EQ(sv_get(sv_potion + 10 * c + 1), 9) << c;
    }
    EXPECT_EQ(sv_get(sv_char_block(1) + cb_owned), 1);
    EXPECT_EQ(sv_get(sv_char_block(0) + cb_owned), 0);
    EXPECT_EQ(sv_get(sv_char), 1);
    // A new game holds 5000 gold, and the free choice leaves it untouched.
    EXPECT_EQ(sv_get(sv_gold), 5000);
    EXPECT_EQ(g2().game_tutorial & 1, 1u);
    EXPECT_GE(saves(), before + 1);
    EXPECT_EQ(g2().stage_difficulty, 0);
    EXPECT_EQ(g2().map_status, kRoomTutorial0);
    EXPECT_EQ(g2().preload_check, 1);
    EXPECT_EQ(x_get_stage(1, 1, 1) & 1, 1);
    ASSERT_EQ(count<sys_screen_fade_in>(), 1);
    EXPECT_EQ(first<sys_screen_fade_in>()->room_move, kRoomTutorial0);
    // The character changed since the screen opened: its room end saves again.
    const int at_yes = saves();
    frames(30);
    EXPECT_EQ(saves(), at_yes + 1);
}

TEST_F(CharSelect, AVoucherIsTakenFromTheFurthestCharacterTiesToTheFirst) {
    struct Case {
        int value0, value2;
        int spent;
    };
    // The higher value at act 4, stage 6 pays: 3 against 11 spends character 2's voucher, 11
    // against 3 spends character 0's, and 5 against 5 falls to the lower index.
    for (Case c : {Case{3, 11, 2}, Case{11, 3, 0}, Case{5, 5, 0}}) {
        boot();
        later_game();
        x_set_stage(0, 4, 6, c.value0);
        x_set_stage(2, 4, 6, c.value2);
        EXPECT_EQ(x_char_voucher(), c.spent);
        open();
        pick(1);
        tap(window().button_accept);
        EXPECT_EQ(question(), "Do you want to select this character?");
        answer(0);
        EXPECT_EQ(sv_get(sv_char_block(1) + cb_owned), 1);
        // Spending is recorded as bit 0 of stage 0 in the payer's act 4; the stage 6 value that
        // earned the voucher is not what marks it used.
        EXPECT_EQ(x_get_stage(c.spent, 4, 0) & 1, 1) << c.value0 << " " << c.value2;
        // With payers 0 and 2, the expression 2 - spent names the other one, whose voucher must
        // still be there.
        EXPECT_EQ(x_get_stage(2 - c.spent, 4, 0), 0);
        EXPECT_EQ(sv_get(sv_gold), 5000);
        // A later unlock stays on the screen, offering the character now.
        EXPECT_EQ(run().rooms.current(), kRoomCharSelect);
        EXPECT_EQ(accept_button().caption, "Select");
    }
}

TEST_F(CharSelect, ASpentVoucherGivesNoSecondOne) {
    boot();
    later_game();
    x_set_stage(0, 4, 6, 2 | 4 | 8);
    // This is the mark a spent voucher leaves. It outweighs whatever stage 6 holds, here 2 + 4 + 8
    // = 14, and -1 reports that nobody can pay.
    x_set_stage(0, 4, 0, 1);
    EXPECT_EQ(x_char_voucher(), -1);
}

TEST_F(CharSelect, WithoutAVoucherTwentyThousandGoldBuysTheCharacter) {
    boot();
    later_game();
    // Exactly the price, so the purchase must leave 0.
    sv_set(sv_gold, 20000);
    open();
    pick(2);
    tap(window().button_accept);
    EXPECT_EQ(question(), "Do you want to buy this character?");
    answer(0);
    EXPECT_EQ(sv_get(sv_gold), 0);
    EXPECT_EQ(sv_get(sv_char_block(2) + cb_owned), 1);
}

TEST_F(CharSelect, AYesThatCanNoLongerPayUnlocksNothing) {
    boot();
    later_game();
    sv_set(sv_gold, 20000);
    open();
    pick(2);
    tap(window().button_accept);
    // Called for its waiting time: the popup is fully open before the gold drops. The means to pay
    // must therefore be checked again at the answer, and not just when the button was pressed.
    message();
    sv_set(sv_gold, 100);
    answer(0);
    EXPECT_EQ(sv_get(sv_gold), 100);
    EXPECT_EQ(sv_get(sv_char_block(2) + cb_owned), 0);
}

TEST_F(CharSelect, AStaleAcceptWithNothingToPayWithShowsTheShortfall) {
    boot();
    later_game();
    sv_set(sv_gold, 100);
    open();
    pick(1);
    // At 100 gold the accept button is disabled and a tap would do nothing, so the press is handed
    // to the window directly: lastbutton says which button, and the event handles it.
    window().lastbutton = window().button_accept;
    window().event_user(0);
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(first<o_ui_popup_message>()->id(), window().popup_charge);
    answer(0);
    EXPECT_EQ(sv_get(sv_char_block(1) + cb_owned), 0);
}

TEST_F(CharSelect, AcceptingTheCurrentCharacterGoesToItsRoomWithoutASave) {
    boot();
    later_game();
    // Values that differ from the expected result, so that the reset on leaving shows.
    g2().stage_last = "0,2,3";
    g2().stage_difficulty = 1;
    open();
    tap(window().button_accept);
    EXPECT_EQ(g2().stage_last, "0,0,0");
    EXPECT_EQ(g2().stage_difficulty, 0);
    ASSERT_EQ(count<sys_screen_fade_in>(), 1);
    EXPECT_EQ(first<sys_screen_fade_in>()->room_move, kRoomCharacter);
    // Taken after the tap, so that just the end of the room is measured. The current character did
    // not change, so that end writes no save.
    const int before = saves();
    frames(30);
    EXPECT_NE(run().rooms.current(), kRoomCharSelect);
    EXPECT_EQ(saves(), before);
}

TEST_F(CharSelect, AnotherCharacterBouncesThroughTheFlushRoomAndKeepsTheScreen) {
    boot();
    open();
    auto& w = window();
    // Lets the selection animation reach its end value of 90. A lower value later then proves that
    // the new selection restarted it.
    frames(30);
    EXPECT_EQ(w.selectanimate, 90);
    // The id is kept because the window must be the same instance after the bounce, not a new one
    // built by entering the room again.
    const eng::InstId id = w.id();
    tap(w.button_select[1]);
    EXPECT_EQ(count<event_textureclean>(), 1);
    EXPECT_EQ(run().rooms.current(), kRoomFlush);
    frames(1);
    EXPECT_EQ(run().rooms.current(), kRoomCharSelect);
    frames(2);
    EXPECT_EQ(count<event_textureclean>(), 0);
    ASSERT_NE(zui_get(id), nullptr);
    EXPECT_EQ(window().selectchar, 1);
    EXPECT_LT(window().selectanimate, 90);
    // The tree still hangs under the root, and the buttons still answer.
    EXPECT_EQ(zui_main()->__childs, 1);
    pick(0);
    EXPECT_EQ(window().selectchar, 0);
    // Pressing the shown character again only restarts the showcase.
    tap(window().button_select[0]);
    EXPECT_EQ(count<event_textureclean>(), 0);
    EXPECT_EQ(window().time, 60);
}

TEST_F(CharSelect, TheShowcaseActorPerformsItsSkillSixtyTicksAfterTheSelection) {
    boot();
    open();
    ASSERT_EQ(count<sys_entity>(), 1);
    const eng::InstId id = first<sys_entity>()->id();
    // Fetches the actor by id each time, so that an actor destroyed in between gives null and not
    // a dangling pointer.
    auto actor = [&] { return run().world.get<sys_entity>(id); };
    EXPECT_EQ(actor()->e_id, 0);
    EXPECT_EQ(actor()->t_id, 1);
    EXPECT_EQ(actor()->e_direction, 1);
    EXPECT_EQ(actor()->depth, -4);
    frames(55);
    ASSERT_NE(actor(), nullptr) << "the actor fell out of the room";
    // It fell in from above the view onto the floor.
    EXPECT_GT(actor()->y, 0);
    EXPECT_LE(actor()->y, kCharSelectFloorY);
    // Stand 5 is the skill stance: absent after 55 frames and present after 60, with the skill key
    // going down one frame later.
    EXPECT_NE(actor()->e_stand, 5);
    EXPECT_EQ(actor()->key_input_skill_use_1, 0);
    frames(5);
    ASSERT_NE(actor(), nullptr);
    EXPECT_EQ(actor()->e_stand, 5);
    EXPECT_EQ(re_entity_learn_skill_check(*actor(), 14, 1), 3);
    frames(1);
    EXPECT_EQ(actor()->key_input_skill_use_1, 1);
    // A new selection replaces the actor.
    pick(1);
    ASSERT_EQ(count<sys_entity>(), 1);
    EXPECT_EQ(first<sys_entity>()->e_id, 1);
}

// Rapid Slash at level 3: six slashes, then the finisher.
TEST_F(CharSelect, TheShowcaseOfCharacterZeroSlashesSixTimesBeforeItsFinisher) {
    boot();
    open();
    const eng::InstId id = first<sys_entity>()->id();
    std::vector<eng::InstId> boxes;
    std::vector<int> effects;
    // A box lives for more than one frame, so its id is remembered and each box counts once, in
    // order of appearance. 400 frames leave room for the whole skill.
    for (int n = 0; n < 400; ++n) {
        frames(1);
        run().world.for_each<sys_deter>([&](const sys_deter& b) {
            if (b.d_id_creater != id ||
                std::find(boxes.begin(), boxes.end(), b.id()) != boxes.end())
                return;
            boxes.push_back(b.id());
            effects.push_back(b.d_type_effect);
        });
    }
    // Two rounds of 9, 9, 7 are the six slashes, and 13 is the finisher.
    EXPECT_EQ(effects, (std::vector<int>{9, 9, 7, 9, 9, 7, 13}));
}

// Character 1's showcase holds its key through Lightning Bolt at level 3:
// five weak bolts (a quarter of the attack), then one strong one.
TEST_F(CharSelect, TheShowcaseOfCharacterOneThrowsFiveWeakBoltsAndThenAStrongOne) {
    boot();
    open();
    pick(1);
    const sys_entity* actor = first<sys_entity>();
    ASSERT_NE(actor, nullptr);
    ASSERT_EQ(actor->e_id, 1);
    const eng::InstId id = actor->id();
    // Dividing by the attack value makes the result independent of the character's stats. It is
    // read before the loop, while the actor is known to exist.
    const eng::Real attack = actor->e_status_3[0];
    std::vector<eng::InstId> boxes;
    std::vector<eng::Real> damages;
    for (int n = 0; n < 400; ++n) {
        frames(1);
        run().world.for_each<sys_deter>([&](const sys_deter& b) {
            if (b.d_id_creater != id ||
                std::find(boxes.begin(), boxes.end(), b.id()) != boxes.end())
                return;
            boxes.push_back(b.id());
            damages.push_back(b.d_target_damage / attack);
        });
    }
    // Exact comparison works here because a quarter and one have exact binary forms.
    EXPECT_EQ(damages, (std::vector<eng::Real>{0.25, 0.25, 0.25, 0.25, 0.25, 1}));
}

}  // namespace
}  // namespace vm::frontend_test
