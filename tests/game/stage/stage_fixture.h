#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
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

    test::GameRun game_run_;
};

}  // namespace vm::stage_test
