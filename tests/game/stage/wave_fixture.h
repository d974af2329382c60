#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/stage/level_file.h"
#include "game/stage/stage_rooms.h"
#include "tests/game/stage/stage_fixture.h"

namespace vm::stage_test {

// A small fixture room read through the level loader: 2000 x 600 with a
// floor along y 400, the stage controller, the story map controller (and so
// a wave manager) unless the room is to be a plain one, then the test's own
// instances, each a JSON object of the level format. Character 0 at level 10
// is current.
class WaveRoom : public StageTest {
  protected:
    static constexpr int kRoom = 220;
    static constexpr double kFloorY = 400;

    void SetUp() override {
        StageTest::SetUp();
        x_set_character(0);
        sv_set(g2().sv_char_offset + cb_owned, 1);
        sv_set(g2().sv_char_offset + cb_level, 10);
    }

    static std::string level_text(const std::vector<std::string>& instances, bool story) {
        std::string text = R"({"room": 220, "name": "wave_fixture_room", "width": 2000,
            "height": 600, "instances": [{"type": "sys_game", "x": 0, "y": 0},
            {"type": "block_0", "x": 0, "y": 400, "w": 2000, "h": 32})";
        if (story) text += R"(, {"type": "sys_stage_maneger", "x": 0, "y": 0})";
        for (const std::string& i : instances) text += ", " + i;
        return text + "]}";
    }

    // Defines the room and enters it; its placed instances exist on return,
    // and the wave manager looks at the map in the next frame.
    void enter_level(const std::vector<std::string>& instances, bool story = true) {
        std::string why;
        const auto room = read_level(level_text(instances, story), "fixture", &why);
        ASSERT_TRUE(room) << why;
        ASSERT_TRUE(run().rooms.define(stage_room_def(*room)));
        enter(kRoom);
    }

    template <class T>
    int count() {
        return run().world.count(eng::type_of<T>());
    }
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        run().world.for_each<T>([&](T& t) { found.push_back(&t); });
        return found;
    }
    // The actors of the team, oldest first.
    std::vector<sys_entity*> team(int t) {
        std::vector<sys_entity*> found;
        run().world.for_each<sys_entity>([&](sys_entity& e) {
            if (e.t_id == t) found.push_back(&e);
        });
        return found;
    }
    // Ends every monster as a kill: its cleanup counts it.
    void kill_team(int t) {
        for (sys_entity* e : team(t)) run().world.destroy(e->id());
    }
};

}  // namespace vm::stage_test
