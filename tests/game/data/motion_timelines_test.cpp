#include <gtest/gtest.h>

#include <set>

#include "game/moves/timeline_registry.h"
#include "tests/game/data/motion_fixture.h"

namespace vm {
namespace {

// The motion tables and the timeline registry are two views of one list: a
// number in a row must name a timeline, and only 55, 85 and 110 are left
// for nothing to start.
TEST(MotionTimelines, RowsNameEveryTimelineButTheThreeUnused) {
    std::set<int> named;
    for (int type : test::all_types()) {
        const ActorSprites a = test::built(type);
        for (int m = 0; m < a.e_sprite.row_count(); ++m) {
            const int tl = a.e_sprite.row(m).timeline;
            if (tl == kNoTimeline) continue;
            EXPECT_FALSE(move_timeline_name(tl).empty()) << type << " " << m;
            named.insert(tl);
        }
    }
    std::set<int> expected;
    for (int n = 0; n < kMoveTimelineCount; ++n)
        if (n != 55 && n != 85 && n != 110) expected.insert(n);
    EXPECT_EQ(named, expected);
}

TEST(MotionTimelines, FallingAndRisingOfEveryCharacterRunTheEmptyPoses) {
    for (int type : {0, 1, 2, 1040}) {
        const ActorSprites a = test::built(type);
        EXPECT_EQ(move_timeline_name(a.e_sprite.row(motion::kFalling).timeline),
                  "tl_pc_fall_empty");
        EXPECT_EQ(move_timeline_name(a.e_sprite.row(motion::kRising).timeline), "tl_pc_rise_empty");
        EXPECT_EQ(move_timeline_name(a.e_sprite.row(motion::kLanding).timeline), "pc_0_4_tl");
    }
}

}  // namespace
}  // namespace vm
