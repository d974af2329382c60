#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/widgets/popup.h"
#include "tests/support/game_run.h"

namespace vm::stage_test {

// The real game booted to its logo room; enter() takes it into a room at the
// end of the next frame, a stage room with what its level file places.
class StageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::clear_log();
        game_run_.boot();
    }

    eng::Runtime& run() { return game_run_.run(); }
    void enter(int room) {
        ASSERT_TRUE(run().rooms.goto_room(room));
        run().frame();
        ASSERT_EQ(run().rooms.current(), room);
    }

    // Answers the open message popup with its button i and lets it close.
    void answer(int i) {
        auto* popup = run().world.first<o_ui_popup_message>();
        ASSERT_NE(popup, nullptr);
        popup->lastbutton = popup->button_select[static_cast<std::size_t>(i)];
        const eng::InstId asked = popup->id();
        popup->event_user(0);
        for (int n = 0; n < 60 && run().world.exists(asked); ++n) run().frame();
    }
    // Whether the game said it saved since the log was last cleared.
    bool saved() const {
        const auto& lines = eng::log_lines();
        return std::find(lines.begin(), lines.end(), "SAVED!") != lines.end();
    }

    test::GameRun game_run_;
};

}  // namespace vm::stage_test
