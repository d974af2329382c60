#pragma once

#include <initializer_list>
#include <string>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/actor_skills.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/stage_ui/stage_interface.h"
#include "tests/support/gl_snapshot.h"

namespace vm::test {

// The moves' screenshots: a scene played headless frame for frame, then the
// game clock stopped so that it holds while it is drawn in the renderer's
// window into a PNG in the test's working folder (the build tree), where
// docs/screenshots takes it from.
class MoveShots : public SnapshotTest {
  protected:
    MoveShots() : SnapshotTest(false) {}

    sys_entity* player() { return run().world.get<sys_entity>(g2().player_id); }

    // Launched into the stage room with the character, the player's actor
    // moved `forward` px on and settled on the ground a second (the camera
    // with it), invincible; null when it never came.
    sys_entity* settled_player(int room, int character, eng::Real forward = 0) {
        launch(room, character);
        if (player() == nullptr) return nullptr;
        player()->x += forward;
        frames(60);
        sys_entity* p = player();
        EXPECT_EQ(p->is_ground, 1);
        p->e_invincible = 1;
        return p;
    }
    // The settled player in act 1's first map facing right with SP to spare
    // (its maximum with it, so that the gauge stays in its frame) and the
    // skill at level 3, monsters standing still at the distances ahead.
    sys_entity* armed_player(int character, int skill, std::initializer_list<eng::Real> ahead,
                             eng::Real forward = 0) {
        sys_entity* p = settled_player(story_map_room(1, 1, 0), character, forward);
        if (p == nullptr) return nullptr;
        p->e_direction = 1;
        p->e_status_1[2] = p->e_status_1[3] = 100000;
        entity_skill_add(*p, skill, 3, 0);
        for (const eng::Real dx : ahead) standing_monster(*p, dx);
        return p;
    }
    // A monster of type 1002 standing still dx px ahead of the player, facing
    // left.
    sys_entity& standing_monster(const sys_entity& p, eng::Real dx) {
        auto& m = *run().world.get<sys_entity>(re_entity_create(p.x + dx, p.y, 1002, 1, 0, -1));
        m.e_ai[0][0] = -1;
        m.e_direction = -1;
        return m;
    }
    // The pad pushed down and the attack key tapped, as a player does.
    void down_attack() {
        const auto* hud = run().world.first<sys_interface>();
        ASSERT_NE(hud, nullptr);
        const eng::Real pad_x = hud->stick_offset_x / hud->pad_ratio_x;
        const eng::Real pad_down = (hud->stick_offset_y + 40) / hud->pad_ratio_y;
        feed("0 touch down 0 " + std::to_string(pad_x) + " " + std::to_string(pad_down) +
             "\n0 key down 88\n1 key up 88\n2 touch up 0\n");
    }
    // Frames until `done` holds, at most `limit`; answers whether it did.
    template <class Done>
    bool play_until(int limit, Done done) {
        for (int f = 0; f < limit && !done(); ++f) frames(1);
        return done();
    }
    // The game clock stopped, the scene drawn into the file.
    void still_shot(const std::string& file) {
        re_set_game_speed(0);
        shot(file);
    }
};

}  // namespace vm::test
