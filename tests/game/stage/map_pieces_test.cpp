/*
 * Builds small scenes of wave gates, veils, door glows and conveyor tiles over a floor, runs them
 * frame by frame and checks their state, alpha, position and drawing. The fixture's helpers create
 * a piece and then fill in its fields, which have to be set before the next frame reads them.
 * Gates and veils are tied together by wave number, a glow to a gate by its position. Looped cases
 * share one world, so each case destroys what it leaves behind. Pieces that may vanish are
 * followed by id, because a reference to a destroyed instance must not be read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/gfx.h"
#include "game/assets/sprites_stage.h"
#include "game/core/fields.h"
#include "game/core/frame_sync.h"
#include "game/stage/conveyor_tile.h"
#include "game/stage/stage_door.h"
#include "game/stage/wave_gate.h"
#include "game/stage/wave_manager.h"
#include "game/stage/wave_veil.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

// The actor room with a floor (its top at y 400) and the game clock at
// exactly one game tick per frame.
class MapPieces : public test::ActorRoom {
  protected:
    // The base room comes first because the floor is placed into its world. With sync_option 0 the
    // frame counts below are also tick counts, which the fade and push numbers rely on.
    void SetUp() override {
        ActorRoom::SetUp();
        place<block_0>(0, 400, 800, 432);
        g2().sync_option = 0;
    }

    template <class Gate = parent_wave_gate>
    Gate& gate(eng::Real x, int wave, int state) {
        // The wave and state are written after creation, so they replace whatever the gate started
        // with. Its first frame already sees them.
        auto* g = run.world.create<Gate>(x, 272);
        g->wave = wave;
        g->gate_state = state;
        return *g;
    }
    template <class Veil>
    Veil& veil(eng::Real x, int wave) {
        auto* v = run.world.create<Veil>(x, 0);
        v->wave = wave;
        return *v;
    }
    sys_entity& player(eng::Real x) { return actor_at(0, x, 400, 0, 1); }
    // Frames until the instance is gone, at most `limit`.
    int frames_until_gone(eng::InstId id, int limit = 100) {
        // A frame runs before the first look, so the smallest result is 1, and frames the caller
        // ran earlier are not included. A result of -1 means the instance outlived the limit.
        for (int n = 1; n <= limit; ++n) {
            game.frames(1);
            if (!run.world.exists(id)) return n;
        }
        return -1;
    }
};

TEST_F(MapPieces, LevelsSetThePiecesFieldsByName) {
    auto& left = *run.world.create<stg_gate_left>(0, 0);
    // The result is compared with the number of pairs given, so a field that was not applied shows
    // up as a smaller count.
    EXPECT_EQ(fields_apply(left, {{"wave", 2.0},
                                  {"x_range", 32.0},
                                  {"y_range", 16.0},
                                  {"gate_view_hold", 1.0},
                                  {"gate_view_hold_dir", 120.0}}),
              5);
    EXPECT_EQ(left.wave, 2);
    EXPECT_EQ(left.gate_view_hold_dir, 120);
    auto& veil = *run.world.create<stg_gate_veil_right>(0, 0);
    EXPECT_EQ(fields_apply(veil, {{"wave", 3.0}}), 1);
    EXPECT_EQ(veil.wave, 3);
    auto& tile = *run.world.create<b_trap_mtile>(0, 0);
    EXPECT_EQ(fields_apply(tile, {{"m_direction", -1.0}, {"m_power", 3.0}, {"m_type", 1.0}}), 3);
    EXPECT_EQ(tile.m_direction, -1);
    EXPECT_EQ(tile.m_power, 3);
    EXPECT_EQ(tile.m_type, 1);
}

TEST_F(MapPieces, AnOpenGateSendsEveryGateOfItsWavePassingWhenThePlayerComesWithinItsRange) {
    struct Case {
        const char* name;
        int state;
        eng::Real gap;  // from the player's right edge to the gate's left edge
        bool passes;
    };
    const Case cases[] = {
        {"open, 65 px away", 1, 65, false},
        {"open, 64 px away: the ranges only touch", 1, 64, false},
        {"open, 63 px away", 1, 63, true},
        {"closed, 10 px away", 0, 10, false},
    };
    for (const Case& c : cases) {
        auto& near = gate(500, 1, c.state);
        // This gate is closed and far from the player, so it can reach state 2 only through the
        // other gate of its wave. The gate of wave 2 is open but must stay at 1.
        auto& far_side = gate(780, 1, 0);  // the same wave at the map's other side
        auto& next = gate(700, 2, 1);
        sys_entity& pc = player(100);
        game.frames(3);  // settled on the floor
        // Shifts the player by the distance between where its right edge should be and where it is
        // now. For a gate edge at 500 and a gap of 63 the right edge lands at 437, whatever the
        // width of the player's box.
        pc.x = pc.x + (near.bbox().left - c.gap - pc.bbox().right);
        game.frames(1);
        const int want = c.passes ? 2 : c.state;
        EXPECT_EQ(near.gate_state, want) << c.name;
        EXPECT_EQ(far_side.gate_state, c.passes ? 2 : 0) << c.name;
        EXPECT_EQ(next.gate_state, 1) << c.name;
        for (const eng::InstId id : {near.id(), far_side.id(), next.id(), pc.id()})
            run.world.destroy(id);
    }
}

TEST_F(MapPieces, APassingGateFadesATenthPerGameTickAndIsDestroyedBelow0) {
    struct Case {
        const char* name;
        bool left;
        int frames;
    };
    // Ten steps of 0.1 take alpha 1 down to about 0, which is not yet below it, so the eleventh
    // frame destroys the gate. From alpha 0.5 five steps reach about 0 and the sixth destroys it.
    const Case cases[] = {
        {"a gate at full alpha", false, 11},
        {"the left gate at half alpha", true, 6},
    };
    for (const Case& c : cases) {
        parent_wave_gate& g = c.left ? gate<stg_gate_left>(400, 1, 2) : gate(400, 1, 2);
        // The wave manager has to exist before the gate goes, because the gate's end sets its
        // alarm.
        auto& waves = *run.world.create<sys_wave_maneger>(0, 0);
        const eng::InstId id = g.id();
        game.frames(1);
        EXPECT_FALSE(g.solid) << c.name;
        // One frame has already run for the solid check, so one less remains.
        EXPECT_EQ(frames_until_gone(id), c.frames - 1) << c.name;
        EXPECT_EQ(waves.alarm[0], 1) << c.name;  // it looks at the waves next frame
        waves.instance_destroy();
    }
}

TEST_F(MapPieces, DuringAFreezeGatesVeilsAndDoorGlowsStopFading) {
    auto& g = gate(400, 1, 2);
    auto& door = *run.world.create<eff_stage_door_obj>(400, 272);
    auto& v = veil<stg_gate_veil_right>(300, 1);
    game.frames(2);
    // The two frames before this start the fades. The final check that the gate's alpha is below 1
    // proves there was a fade to stop.
    re_set_game_speed(0);
    const eng::Real gate_alpha = g.image_alpha, door_alpha = door.image_alpha;
    const eng::Real veil_alpha = v.image_alpha;
    game.frames(30);
    EXPECT_EQ(g.image_alpha, gate_alpha);
    EXPECT_EQ(door.image_alpha, door_alpha);
    EXPECT_EQ(v.image_alpha, veil_alpha);
    EXPECT_LT(gate_alpha, 1);
}

TEST_F(MapPieces, TheDoorGlowAtAPassingGateCollapsesAndIsDestroyedAt0) {
    auto& g = gate(400, 1, 0);
    auto& door = *run.world.create<eff_stage_door_obj>(400, 272);
    auto& elsewhere = *run.world.create<eff_stage_door_obj>(700, 272);
    game.frames(5);
    EXPECT_EQ(door.door_open, 0);
    g.gate_state = 2;
    // The glow loses an eighth per tick, starting in the frame that sees state 2. After 7 ticks
    // alpha is 1 - 0.875 = 0.125 and both scales have gone from 2 to 1.125.
    game.frames(7);
    EXPECT_EQ(door.door_open, 1);
    EXPECT_DOUBLE_EQ(door.image_alpha, 0.125);
    EXPECT_DOUBLE_EQ(door.sprite_xscale, 2 - 7 * 0.125);
    EXPECT_DOUBLE_EQ(door.sprite_yscale, 2 - 7 * 0.125);
    const eng::InstId id = door.id();
    // Eighths are exact in binary, so the eighth tick gives exactly 0. The glow goes at 0, while a
    // gate has to fall below it.
    game.frames(1);
    EXPECT_FALSE(run.world.exists(id));
    EXPECT_EQ(elsewhere.door_open, 0);
}

TEST_F(MapPieces, TheVeilsOfAGatesWaveFadeWithItAndGoWhenItGoes) {
    struct Case {
        const char* name;
        bool by_fade;
    };
    const Case cases[] = {{"the gate fades out", true}, {"the gate is destroyed", false}};
    for (const Case& c : cases) {
        auto& g = gate(400, 1, c.by_fade ? 2 : 0);
        auto& box = veil<stg_gate_veil_r>(500, 1);
        auto& right = veil<stg_gate_veil_right>(500, 1);
        auto& later = veil<stg_gate_veil_right>(600, 2);  // no gate of wave 2
        const std::vector<eng::InstId> ids = {box.id(), right.id()};
        game.frames(1);
        // The veils show the gate's new alpha in the same frame, without a frame of delay.
        EXPECT_DOUBLE_EQ(box.image_alpha, c.by_fade ? 0.9 : 1) << c.name;
        EXPECT_DOUBLE_EQ(right.image_alpha, c.by_fade ? 0.9 : 1) << c.name;
        if (c.by_fade)
            EXPECT_EQ(frames_until_gone(g.id()), 10) << c.name;
        else
            g.instance_destroy();
        // No frame runs between the gate's end and this check, so the veils must go together with
        // the gate, also when it is destroyed outright.
        for (const eng::InstId id : ids) EXPECT_FALSE(run.world.exists(id)) << c.name;
        EXPECT_DOUBLE_EQ(later.image_alpha, 1) << c.name;
        game.frames(20);
        EXPECT_TRUE(run.world.exists(later.id())) << c.name;
        later.instance_destroy();
    }
}

TEST_F(MapPieces, VeilsDrawOnlyWhileTheyReachIntoTheView) {
    struct Case {
        const char* name;
        bool box;
        eng::Real from_right;  // its x from the view's right edge
        bool drawn;
    };
    // The limits differ by kind: the right veil is still drawn with its x exactly on the view's
    // right edge, while the boxed veil has to overlap the view and is not drawn when it only
    // touches.
    const Case cases[] = {
        {"the right veil inside the view", false, -300, true},
        {"the right veil at the view's right edge", false, 0, true},
        {"the right veil past it", false, 1, false},
        {"the boxed veil overlapping the view", true, -100, true},
        {"the boxed veil beyond it", true, 0, false},
    };
    const eng::View& view = run.rooms.view();
    const eng::Real right = view.x + view.w, bottom = view.y + view.h;
    for (const Case& c : cases) {
        const eng::Real x = right + c.from_right;
        eng::Instance& v = c.box ? static_cast<eng::Instance&>(veil<stg_gate_veil_r>(x, 1))
                                 : veil<stg_gate_veil_right>(x, 1);
        // A value other than full alpha shows that the veil passes its own alpha on to the draw
        // command.
        v.image_alpha = 0.75;
        game.frames(1);
        const auto op = c.box ? eng::DrawOp::sprite : eng::DrawOp::sprite_stretched;
        const int sprite = c.box ? kVeilBoxSprite : kVeilSprite;
        std::vector<eng::DrawCmd> drawn;
        // Other instances may use the same draw operation, so only commands with the veil's sprite
        // count.
        for (const eng::DrawCmd& d : run.recorder.commands(op))
            if (d.sprite == sprite) drawn.push_back(d);
        ASSERT_EQ(drawn.size(), c.drawn ? 1u : 0u) << c.name;
        if (c.drawn && !c.box) {
            // From (x, 0) over the view's right and bottom coordinates, in black.
            EXPECT_EQ(drawn[0].x, x) << c.name;
            EXPECT_EQ(drawn[0].y, 0) << c.name;
            EXPECT_EQ(drawn[0].x2, right) << c.name;
            EXPECT_EQ(drawn[0].y2, bottom) << c.name;
            EXPECT_EQ(drawn[0].colour, eng::kBlack) << c.name;
            EXPECT_EQ(drawn[0].alpha, 0.75) << c.name;
        }
        v.instance_destroy();
    }
}

TEST_F(MapPieces, AConveyorTilePushesActorsOnTheGroundAndInTheAirOnlyIfItsTypeSaysSo) {
    struct Case {
        const char* name;
        bool airborne;
        int type, direction;
        eng::Real want_push;
    };
    // The sign of the push comes from m_direction and its size of 2 from the tile's own m_power,
    // which the cases leave alone. Only type 1 reaches an actor in the air.
    const Case cases[] = {
        {"on the ground", false, 0, 1, 2},
        {"on the ground, to the left", false, 0, -1, -2},
        {"in the air, ground only", true, 0, 1, 0},
        {"in the air, any actor", true, 1, 1, 2},
    };
    for (const Case& c : cases) {
        sys_entity& pc = player(300);
        game.frames(3);
        ASSERT_EQ(pc.is_ground, 1) << c.name;
        if (c.airborne) {
            // A frame has to pass after the lift before is_ground drops to 0. The tall tile used
            // for this case keeps the falling actor inside it.
            pc.y = 200;
            game.frames(1);
            ASSERT_EQ(pc.is_ground, 0) << c.name;
        }
        // Reaching 8 px into the actor's box from below its feet or around it.
        auto& tile = place<b_trap_mtile>(pc.x - 50, c.airborne ? 0 : 392, pc.x + 50, 400);
        tile.m_type = c.type;
        tile.m_direction = c.direction;
        const eng::Real x0 = pc.x;
        game.frames(1);
        // The tile only stores the push in this frame. The actor adds it to x in its own next
        // tick, so x is checked twice, first unchanged and then moved.
        EXPECT_EQ(pc.sspeed_fix, c.want_push) << c.name;
        EXPECT_EQ(pc.x, x0) << c.name;
        game.frames(1);
        EXPECT_EQ(pc.x, x0 + c.want_push) << c.name;  // its next tick moves it by the push
        tile.instance_destroy();
        pc.instance_destroy();
    }
}

}  // namespace
}  // namespace vm
