/*
 * Checks the session object's lifetime and debug text, and the store link for three systems. Each
 * case builds its own eng::Runtime, acts through the world, a frame or a direct call, and then
 * reads what the runtime's recorders kept.
 */
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/session.h"
#include "game/core/utilities.h"

namespace vm {
namespace {

TEST(LoginRecord, ASecondSessionLeavesExactlyTheNewest) {
    eng::Runtime run;
    auto* first = run.world.create<x_session>(0, 0);
    // The id is copied while the first session still exists; the next create removes that session,
    // so first isn't used again.
    const eng::InstId first_id = first->id();
    auto* second = run.world.create<x_session>(0, 0);
    EXPECT_FALSE(run.world.exists(first_id));
    EXPECT_EQ(run.world.count(eng::type_of<x_session>()), 1);
    EXPECT_EQ(run.world.first<x_session>(), second);
    EXPECT_TRUE(second->persistent);
    EXPECT_EQ(second->user_logged, 0);
    EXPECT_EQ(second->session_busy, 0);
}

TEST(LoginRecord, Alarm0EndsIt) {
    eng::Runtime run;
    auto* s = run.world.create<x_session>(0, 0);
    // An alarm of 1 runs out within the single frame below.
    s->alarm[0] = 1;
    run.frame();
    EXPECT_EQ(run.world.count(eng::type_of<x_session>()), 0);
}

TEST(LoginRecord, DeveloperLineShowsOnlyInDebugBuilds) {
    eng::Runtime run;
    global2_create();
    auto* s = run.world.create<x_session>(0, 0);
    s->user_name = "Player12345678";
    // The text is the same in both builds; only drawing it depends on NDEBUG.
    EXPECT_EQ(s->debug_line(), "x_session on : Player12345678");
    run.frame();
    const auto texts = run.recorder.commands(eng::DrawOp::text);
#ifdef NDEBUG
    EXPECT_TRUE(texts.empty());
#else
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "x_session on : Player12345678");
    // 65280 is 0x00FF00, pure green.
    EXPECT_EQ(texts[0].state.colour, 65280u);
    EXPECT_EQ(texts[0].state.font, g2().FONT_12);
    EXPECT_EQ(texts[0].x, 16);
    EXPECT_EQ(texts[0].y, 64);
#endif
}

TEST(StoreLink, OpensThePageOfTheOsItRunsOn) {
    for (const auto os : {eng::OsType::Android, eng::OsType::Ios, eng::OsType::Windows}) {
        eng::RuntimeOptions options;
        options.os.type = os;
        // A new runtime for each system starts with no recorded calls, so the count of one belongs
        // to this pass.
        eng::Runtime run(options);
        x_store_webpage();
        const auto& calls = run.os.calls();
        if (os == eng::OsType::Windows) {
            EXPECT_TRUE(calls.empty());
        } else {
            ASSERT_EQ(calls.size(), 1u);
            const char* want = os == eng::OsType::Ios ? "open_link 1" : "open_link 0";
            // rfind from position 0 is a prefix test: only the start of the call is compared, not
            // the link after it.
            EXPECT_EQ(calls[0].rfind(want, 0), 0u) << calls[0];
        }
    }
}

}  // namespace
}  // namespace vm
