// What a few words of the tables mean, where a translation once read as
// something else or named one feature with two words.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/core/global2.h"
#include "game/text/languages.h"

namespace vm {
namespace {

bool holds_any(const std::string& text, const std::vector<std::string>& forms) {
    for (const auto& f : forms) {
        if (text.find(f) != std::string::npos) return true;
    }
    return false;
}

// Option 45 shortens the hurt time a hit inflicts: the label names recovery
// from the hurt state, in the word the table's skills use for that state
// (the counter guard that throws attackers into it, or the endure passive
// whose super armor ignores it), and never healing or a strike.
TEST(TableWording, HitRecoveryOptionNamesRecoveryFromTheHurtState) {
    const struct {
        int option;
        std::vector<std::string> hurt_state;
        std::vector<std::string> wrong;
    } cases[] = {
        {1, {"Taumel"}, {"Heilung", "Treffer"}},
        {2, {"retroce"}, {"golpe", "curaci", "Curaci"}},
        {4, {"равновеси"}, {"удар", "лечен", "исцел"}},
        {5, {"ambale"}, {"Atingid", "atingid", "Cura", "cura"}},
        {6, {"arsılma"}, {"yileş", "Vuruş", "vuruş"}},
        {7, {"경직"}, {"타격", "치유", "치료"}},
        {8, {"硬直"}, {"命中", "治疗"}},
    };
    global2_create();
    EXPECT_EQ(localize_create(0).LANG_ITEM_OPTION[45], "Hit Recovery Rate %%1");
    for (const auto& c : cases) {
        const auto& t = localize_create(c.option);
        const std::string& label = t.LANG_ITEM_OPTION[45];
        SCOPED_TRACE(std::to_string(c.option) + ": " + label);
        EXPECT_TRUE(holds_any(label, c.hurt_state));
        EXPECT_FALSE(holds_any(label, c.wrong));
        EXPECT_TRUE(holds_any(t.LANG_SKILL_DB[35][1] + t.LANG_SKILL_DB[53][1], c.hurt_state))
            << "the skills name the hurt state with the same word";
    }
}

// The fever gauge, the state it starts, the tip about what that state gives
// and the pad help's key combination are one feature with one name.
TEST(TableWording, FeverHasOneNameInTheTutorialTheTipAndThePadHelp) {
    const struct {
        int option;
        std::vector<std::string> word;
    } cases[] = {
        {0, {"fever", "Fever"}}, {1, {"Raserei"}}, {2, {"furia", "Furia"}},
        {4, {"ярост", "Ярост"}}, {5, {"Fúria"}},   {6, {"Öfke", "öfke"}},
        {7, {"피버"}},           {8, {"狂热"}},
    };
    global2_create();
    for (const auto& c : cases) {
        const auto& t = localize_create(c.option);
        SCOPED_TRACE(c.option);
        // Korean and English show the tip under the tutorial line itself.
        for (const std::string* text : {&t.LANG_TUTORIAL_M_9, &t.LANG_TIP[10], &t.LANG_PAD_BURST}) {
            EXPECT_TRUE(holds_any(*text, c.word)) << *text;
        }
    }
}

// Four tables name the training passive after the game, the other four by
// an ordinary word.
TEST(TableWording, OnlyKoreanEnglishPortugueseAndGermanNameSkill52AfterTheGame) {
    global2_create();
    for (const int option : {0, 1, 2, 4, 5, 6, 7, 8}) {
        const std::string& name = localize_create(option).LANG_SKILL_DB[52][0];
        const bool named_after_game = option == 0 || option == 1 || option == 5 || option == 7;
        EXPECT_EQ(holds_any(name, {"Vesmire", "베스미르"}), named_after_game)
            << option << ": " << name;
    }
}

}  // namespace
}  // namespace vm
