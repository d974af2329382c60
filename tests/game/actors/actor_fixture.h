#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/attack_box.h"
#include "game/assets/sounds.h"
#include "game/assets/sprites_actors.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/moves/timeline_registry.h"
#include "game/stage_ui/hud_number.h"
#include "game/stage_ui/stage_interface.h"

namespace vm::test {

// A run with the actor art, sounds and move timelines, the skill table and
// an empty book, and character 0 current at the given level.
class ActorRun : public ::testing::Test {
  protected:
    void SetUp() override {
        global2_create();
        register_actor_sprites(run.assets);
        register_move_timelines(run.timelines);
        register_sounds(run);
        re_sound_load_all();
        re_db_skill_init();
        re_pc_skill_init();
        re_pc_equip_skill_init();
        x_database_init();
        set_character(0, 10);
    }

    static void set_character(int character, int level) {
        x_set_character(character);
        sv_set(g2().sv_char_offset + cb_owned, 1);
        sv_set(g2().sv_char_offset + cb_level, level);
    }

    sys_entity& create(int type, int is_player = 0, int team = 1) {
        const eng::InstId id = re_entity_create(400, 240, type, team, is_player, -1);
        return *run.world.get<sys_entity>(id);
    }

    // The sound numbers played since the calls were last cleared.
    std::vector<std::string> plays() const {
        std::vector<std::string> out;
        for (const std::string& c : run.audio.calls())
            if (c.rfind("play ", 0) == 0) out.push_back(c.substr(0, c.find(" priority")));
        return out;
    }

    eng::Runtime run;
};

}  // namespace vm::test
