/*
 * Checks the voice numbers that the sound fill gives each type and the reset of the element grid.
 * Of the eleven sound cells, those for attack, hurt and death are compared with the case, and the
 * others must hold -1, which stands for no sound.
 */
#include "game/data/entity_sound.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vm {
namespace {

struct SoundCase {
    int type;
    Real attack, hurt, death;
    friend void PrintTo(const SoundCase& c, std::ostream* os) { *os << "type " << c.type; }
};

class SoundsByType : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundsByType, VoicesMatchAndUnusedCellsStayNone) {
    EntityTables e;
    re_entity_sound_init(e, GetParam().type);
    // Walking over all the cells, and not just the three voices, also catches a voice stored in
    // the wrong cell.
    for (int i = 0; i < 11; ++i) {
        const auto c = static_cast<std::size_t>(i);
        if (i == kSoundAttack)
            EXPECT_EQ(e.e_sound[c], GetParam().attack);
        else if (i == kSoundHurt)
            EXPECT_EQ(e.e_sound[c], GetParam().hurt);
        else if (i == kSoundDeath)
            EXPECT_EQ(e.e_sound[c], GetParam().death);
        else
            EXPECT_EQ(e.e_sound[c], -1) << "cell " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Types, SoundsByType,
    testing::Values(SoundCase{0, -1, 1009, 1010}, SoundCase{1, -1, 1011, 1012},
                    SoundCase{2, -1, 1013, 1014}, SoundCase{1021, 5003, 5004, 5005},
                    SoundCase{1051, 5000, 5001, 5002}, SoundCase{1016, 5006, 5007, 5008},
                    SoundCase{1037, 5009, 5010, 5011}, SoundCase{1024, 5012, 5013, 5014},
                    SoundCase{1006, -1, -1, -1}, SoundCase{1040, -1, -1, -1},
                    SoundCase{100, -1, -1, -1}, SoundCase{1052, -1, -1, -1}));

TEST(Element, GridIsAllZero) {
    EntityTables e;
    // The grid is filled with 3 beforehand, so the zeros must come from the fill and cannot be
    // left over from construction.
    for (auto& row : e.e_element) row.fill(3);
    re_entity_element_init(e, 1000);
    for (const auto& row : e.e_element) EXPECT_EQ(row, (std::array<Real, 2>{0, 0}));
}

}  // namespace
}  // namespace vm
