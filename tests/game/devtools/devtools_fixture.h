#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/devtools/debug_tool.h"
#include "tests/support/game_run.h"

namespace vm::test {

// The game as a developer build runs it: the start hook has made the tool.
class DevTools : public ::testing::Test {
  protected:
    DevTools() { game.options().developer_build = true; }

    eng::Runtime& run() { return game.run(); }
    sys_debug_tool& tool() {
        auto* t = run().world.first<sys_debug_tool>();
        EXPECT_NE(t, nullptr);
        return *t;
    }

    // One press and release of a key (its handler runs in the first frame).
    void press(int code) {
        const std::string c = std::to_string(code);
        game.feed("0 key down " + c + "\n1 key up " + c + "\n");
        game.frames(2);
    }
    void answers(std::initializer_list<std::int64_t> values) {
        for (const std::int64_t v : values) run().os.queue_integer_answer(v);
    }

    // Character 0 in act 1's first map, its player actor made.
    sys_entity& enter_stage() {
        game.options().launch = eng::Launch{story_map_room(1, 1, 0), 0};
        game.start();
        for (int n = 0; n < 600 && g2().player_id == eng::kNoone; ++n) game.frames(1);
        game.frames(1);
        auto* p = run().world.get<sys_entity>(g2().player_id);
        EXPECT_NE(p, nullptr);
        return *p;
    }

    bool recorded(std::string_view call) {
        const auto& calls = run().os.calls();
        return std::ranges::find(calls, std::string(call)) != calls.end();
    }

    GameRun game;
};

}  // namespace vm::test
