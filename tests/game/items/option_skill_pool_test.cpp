/*
 * Checks which skills an item option may name for a character and an item level. skill_option_pool
 * gives the whole list and is compared entry by entry, while re_get_skill_option and
 * re_item_option_rand draw from it, so their results are gathered over many calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/data/skill_book.h"
#include "game/items/options.h"

namespace vm {
namespace {

class SkillOptionPool : public ::testing::Test {
  protected:
    // The pools are read from the skill book, which therefore has to be filled before any draw.
    void SetUp() override { re_db_skill_init(); }
};

TEST_F(SkillOptionPool, ByCharacterAndItemLevel) {
    struct Case {
        int character;
        Real level;
        std::vector<int> pool;
    };
    // A character's own skills are listed twice and the shared ones from 50 up once, so at level 1
    // skill 10 fills two of four places. Level 0 leaves the pool empty.
    const std::vector<Case> cases = {
        {0, 1, {10, 10, 50, 51}},
        {1, 1, {21, 21, 50, 51}},
        {0, 9, {10, 10, 11, 11, 12, 12, 13, 13, 50, 51, 53, 54}},
        {1, 10, {20, 20, 21, 21, 22, 22, 27, 27, 50, 51, 52, 53, 54, 56}},
        {0, 72, {10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16,
                 16, 17, 17, 18, 18, 19, 19, 50, 51, 52, 53, 54, 56}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(skill_option_pool(c.character, c.level), c.pool)
            << "character " << c.character << " level " << c.level;
    }
}

TEST_F(SkillOptionPool, CharacterTwoDrawsFromTheFirstOrSecondCharactersPool) {
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(re_get_skill_option(2, 1));
    // The union of both level 1 pools: 10 from the first character, 21 from the second, and 50 and
    // 51 from either.
    EXPECT_EQ(seen, (std::set<int>{10, 21, 50, 51}));
}

TEST_F(SkillOptionPool, TraitOptionsOfGeneratedItemsNameAPoolSkill) {
    for (int i = 0; i < 300; ++i) {
        const std::string v = re_item_option_rand(42, 0, 1, 1);
        // The value reads "roll:skill", so the skill starts after the first colon.
        const std::string skill = v.substr(v.find(':') + 1);
        EXPECT_TRUE(skill == "10" || skill == "50" || skill == "51") << v;
    }
}

}  // namespace
}  // namespace vm
