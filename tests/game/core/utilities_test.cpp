/*
 * Checks the small helpers for numbers, text, colours, window order, title drawing and pointer
 * hits, mostly as tables of inputs and wanted results. Most cases need no set-up. The expiry texts
 * need the globals and a language first, and the drawing and pointer cases need a Runtime whose
 * view is set before the call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/utilities.h"
#include "game/text/languages.h"

namespace vm {
namespace {

// The value is taken to seven decimals first: 2.49999999 becomes 2.5000000 and goes up to 3, while
// 2.4999999 keeps its first decimal 4 and goes down to 2.
TEST(Round2, FirstOfSevenDecimalsDecidesHalfUp) {
    const struct {
        double x;
        std::int64_t want;
    } cases[] = {
        {2.5, 3}, {2.45, 2},      {0, 0},         {2.49999999, 3}, {2.4999999, 2},
        {0.5, 1}, {1234.5, 1235}, {7.0000001, 7}, {99.95, 100},    {3.4999, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(round2(c.x), c.want) << c.x;
}

TEST(Round2, ValuesWhereStdRoundAgreesOnlyByLuck) {
    // 0.1 x 25 is 2.5000000000000004 in doubles; 1.15 x 100 is 114.99999999999999.
    EXPECT_EQ(round2(0.1 * 25), 3);
    // To seven decimals this is 115.0000000; its first decimal is 0, so 115 stays.
    EXPECT_EQ(round2(1.15 * 100), 115);
}

// Casting a double that doesn't fit the integer type is undefined in C++, so the result has to be
// limited before the cast. 9.5e15 still fits and comes back exactly.
TEST(Round2, OutOfRangeValueSaturatesInsteadOfOverflowingTheCast) {
    EXPECT_EQ(round2(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(round2(-1e300), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(round2(9.5e15), std::int64_t{9500000000000000});
}

// Fields count from 0, and a separator may be longer than one character: "<>" splits a<>b<>c so
// that field 2 is c.
TEST(StringExtract, FieldsAndTheEmptyCases) {
    const struct {
        const char* text;
        const char* sep;
        int index;
        const char* want;
    } cases[] = {
        {"0,1,2", ",", 2, "2"},    {"0,1,2", ",", 0, "0"},     {"0,1,2", ",", 3, ""},
        {"abc", ",", 0, ""},       {"1:5|2:3", "|", 1, "2:3"}, {"1:5|2:3", "|", 0, "1:5"},
        {"a<>b<>c", "<>", 2, "c"}, {"a,,b", ",", 1, ""},       {"a,", ",", 1, ""},
        {"0,1", ",", -1, ""},      {"0,1", "", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(string_extract(c.text, c.sep, c.index), c.want)
            << c.text << " " << c.sep << " " << c.index;
    }
}

// 5 is binary 101, so bits 0 and 2 are set. set_flag gives the bit's value: 1 for bit 0 and 8 for
// bit 3, together 9. Bit positions out of range, such as -1 and 63, give 0.
TEST(Flags, GetAndSetBits) {
    EXPECT_EQ(get_flag(5, 0), 1);
    EXPECT_EQ(get_flag(5, 1), 0);
    EXPECT_EQ(get_flag(5, 2), 1);
    EXPECT_EQ(get_flag(5, -1), 0);
    EXPECT_EQ(set_flag(0) | set_flag(3), 9);
    EXPECT_EQ(set_flag(63), 0);
}

// The first half of the range blends colour one into colour two, the second half two into three.
// So 0.25 is halfway to 0x0000FF: 127.5, rounded to 128 or 0x80.
TEST(MergeColor3, BlendsThroughTheMiddleColour) {
    EXPECT_EQ(merge_color3(0x000000, 0x0000FF, 0xFFFFFF, 0), 0x000000u);
    EXPECT_EQ(merge_color3(0x000000, 0x0000FF, 0xFFFFFF, 0.25), 0x000080u);
    EXPECT_EQ(merge_color3(0x000000, 0x0000FF, 0xFFFFFF, 0.5), 0x0000FFu);
    EXPECT_EQ(merge_color3(0x000000, 0x0000FF, 0xFFFFFF, 1), 0xFFFFFFu);
}

// The curve runs from the second value at 0 to the third at 1; the outer two only shape it.
TEST(CatmullRom, PassesThroughItsMiddlePoints) {
    EXPECT_DOUBLE_EQ(x_catmull_rom(1, 0, 1, 0, 0.5), 0.5);
    EXPECT_DOUBLE_EQ(x_catmull_rom(3, 7, 9, 2, 0), 7);
    EXPECT_DOUBLE_EQ(x_catmull_rom(3, 7, 9, 2, 1), 9);
}

// The step depends on the gap: 6789 for 20000, 789 for 10000, 89 for 500, 9 for 50 and 1 for 5. It
// is subtracted when the target is lower, and an equal value stays put.
TEST(NumberChase, StepsShrinkNearTheTarget) {
    EXPECT_EQ(x_number_chase(0, 20000), 6789);
    EXPECT_EQ(x_number_chase(0, 10000), 789);
    EXPECT_EQ(x_number_chase(0, 500), 89);
    EXPECT_EQ(x_number_chase(0, 50), 9);
    EXPECT_EQ(x_number_chase(5, 10), 6);
    EXPECT_EQ(x_number_chase(20000, 0), 20000 - 6789);
    EXPECT_EQ(x_number_chase(7, 7), 7);
}

TEST(SmallTextUtilities, FillLengthCountsCharactersNotBytes) {
    EXPECT_EQ(x_string_fill_length("7", "0", 3), "007");
    // Two characters but six bytes in UTF-8: a byte count would find the text long enough and add
    // no zero.
    EXPECT_EQ(x_string_fill_length("가나", "0", 3), "0가나");
    EXPECT_EQ(x_string_fill_length("1234", "0", 3), "1234");
}

TEST(SmallTextUtilities, ToBoolean) {
    EXPECT_EQ(x_to_boolean("TRUE"), 1);
    EXPECT_EQ(x_to_boolean("1"), 1);
    EXPECT_EQ(x_to_boolean("yes"), 0);
    EXPECT_EQ(x_to_boolean(1.0), 1);
    // Only the number 1 counts as true, unlike C++'s own conversion, which takes any non-zero
    // value.
    EXPECT_EQ(x_to_boolean(2.0), 0);
}

TEST(SmallTextUtilities, UuEncodeBelow256AndRefusesTheRest) {
    EXPECT_EQ(x_uu_encode("a b.c/9"), "a%20b.c%2F9");
    // The code point U+00E9 is encoded as one byte, not as its two UTF-8 bytes.
    EXPECT_EQ(x_uu_encode("é"), "%E9");
    // U+AC00 is above 255 and doesn't fit two hex digits, so there is no result.
    EXPECT_EQ(x_uu_encode("가"), std::nullopt);
    EXPECT_EQ(x_uu_encode(""), "");
}

TEST(SmallTextUtilities, Base64WithEscapedSlashes) {
    EXPECT_EQ(base64_decode2("aGVsbG8="), "hello");
    EXPECT_EQ(base64_decode2("aGVsbG8"), "hello");
    // The literal holds one backslash before the slash, and the decoder skips it. Missing padding
    // is accepted too, but $ isn't in the alphabet and refuses the whole text.
    EXPECT_EQ(base64_decode2("Pz8\\/"), "???");
    EXPECT_EQ(base64_decode2("Pz8/"), "???");
    EXPECT_EQ(base64_decode2("a$b="), std::nullopt);
}

TEST(SmallTextUtilities, ExpireTextsJoinNumberAndWord) {
    global2_create();
    localize_create(0);
    // Only the largest unit is shown, and it is cut, not rounded: a day and a half gives 1.
    EXPECT_EQ(x_calculate_expire(86400 * 1.5), "1days left");
    EXPECT_EQ(x_calculate_expire(7200), "2hours left");
    EXPECT_EQ(x_calculate_expire(59), "0mins left");
    EXPECT_EQ(x_calculate_expire(0), "Expired");
}

TEST(SmallTextUtilities, ExpireTextOfAnOutOfRangeTimeSaturates) {
    global2_create();
    localize_create(0);
    EXPECT_EQ(x_calculate_expire(1e300),
              std::to_string(std::numeric_limits<std::int64_t>::max()) + "days left");
}

// Window and Caller have just the members that x_lobby_window_add uses here, so no world is
// needed.
struct Window {
    eng::InstId parent = eng::kNoone;
    double depth = 0;
};
struct Caller {
    eng::InstId id() const { return 100007; }
    double depth = -20;
};

TEST(LobbyWindowAdd, WindowSitsOneStepInFrontOfItsCaller) {
    Window w;
    const Caller c;
    EXPECT_EQ(&x_lobby_window_add(c, w), &w);
    EXPECT_EQ(w.parent, 100007);
    // A lower depth is in front, so one step nearer than -20 is -21.
    EXPECT_EQ(w.depth, -21);
}

TEST(DrawTitle, SpriteAtTheViewCornerAndCaptionWithShadow) {
    eng::Runtime run;
    run.rooms.view().x = 100;
    run.rooms.view().y = 40;
    x_draw_title(3, 0, "Shop");
    const auto texts = run.recorder.commands(eng::DrawOp::text);
    ASSERT_EQ(texts.size(), 2u);
    // The black shadow is recorded first so that the white caption covers it. The caption sits at
    // (100 + 10, 40 + 30), and the shadow two units lower.
    EXPECT_EQ(texts[0].state.colour, eng::kBlack);
    EXPECT_EQ(texts[0].y, 72);
    EXPECT_EQ(texts[1].state.colour, eng::kWhite);
    EXPECT_EQ(texts[1].x, 110);
    EXPECT_EQ(texts[1].y, 70);
    EXPECT_EQ(texts[1].xscale, 1.8);
}

TEST(InRectangle, PointerInsideStrictlyInRoomCoordinates) {
    eng::Runtime run;
    // The headless display is 1280 x 720 over the 800 x 480 view: display
    // (80, 30) is room (100 + 50, 20).
    run.rooms.view().x = 100;
    run.input.touch_down(0, 80, 30);
    run.input.begin_frame();
    const struct {
        double x1, y1, x2, y2;
        int want;
    } cases[] = {
        {140, 10, 160, 30, 1},  // (150, 20) inside
        {160, 30, 140, 10, 1},  // corners in either order
        {150, 10, 160, 30, 0},  // on the left edge: not strictly inside
        {70, 20, 90, 40, 0},    // where the pointer is on the display, not in the room
    };
    for (const auto& c : cases)
        EXPECT_EQ(in_rectangle(c.x1, c.y1, c.x2, c.y2), c.want) << c.x1 << "," << c.y1;
}

}  // namespace
}  // namespace vm
