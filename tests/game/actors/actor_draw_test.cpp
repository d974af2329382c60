/*
 * Checks what drawing an actor sends out, from body tints, shadow and ring to super armour copies,
 * shaking, motion blur and weapon layers, and when an armour's aura sends its runes. The usual
 * path is to stand an actor on the floor, stop the game clock, write a few fields by hand, run a
 * frame and read back the recorded draw commands together with the fields the draw itself changed.
 * Some values carry over from one draw to the next, so the number of frames run before a check
 * matters. The tint order and the aura's table are tested by direct calls, without the floor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/gfx/gfx.h"
#include "game/actors/actor_draw.h"
#include "game/actors/actor_motion.h"
#include "game/actors/armour_aura.h"
#include "game/actors/equipment_layer.h"
#include "game/assets/sprites_actors.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/data/entity_flags.h"
#include "game/effects/trail_rune.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

using Blend = std::array<float, 4>;

// y grows downwards: the floor block reaches from 400 to 432, and an actor standing on it has its
// y at 400.
constexpr eng::Real kFloorTop = 400;
constexpr eng::Colour kRed = 255;

// Actors standing on a floor with the game clock stopped, so that every
// frame only draws what a test set up (the HUD tick still marks them seen).
class ActorDraw : public test::ActorRoom {
  protected:
    void SetUp() override {
        ActorRoom::SetUp();
        place<block_0>(0, kFloorTop, 800, 432);
    }

    sys_entity& standing(int type, eng::Real x, int team = 1) {
        sys_entity& e = actor_at(type, x, kFloorTop, team);
        // Settled on the floor, then the clock stops.
        run.frame();
        re_set_game_speed(0);
        run.frame();
        // The function returns a reference, and gtest's ASSERT macros need one that returns void,
        // so this can be no more than an EXPECT.
        EXPECT_EQ(e.is_ground, 1);
        return e;
    }

    // These are the commands of the latest frame alone: the loops below find a single body however
    // many frames have run.
    std::vector<eng::DrawCmd> sprites() const { return run.recorder.commands(eng::DrawOp::sprite); }
    std::vector<eng::DrawCmd> sprites_of(int sprite) const {
        std::vector<eng::DrawCmd> out;
        for (const eng::DrawCmd& c : sprites())
            if (c.sprite == sprite) out.push_back(c);
        return out;
    }
    // The uniform values set in this frame, in order.
    std::vector<std::vector<float>> uniforms() const {
        std::vector<std::vector<float>> out;
        for (const eng::DrawCmd& c : run.recorder.commands(eng::DrawOp::uniform))
            out.push_back(c.values);
        return out;
    }
    // The lookup is dereferenced at once, so the actor must have a live front layer, as character
    // 0 does.
    layer_parent_obj& front_layer(const sys_entity& e) const {
        return *run.world.get<layer_parent_obj>(e.e_layer_id[1]);
    }
};

std::vector<float> v(Blend b) {
    return {b.begin(), b.end()};
}

// The cases with two tints show which one yields: the light flash to the hit flash, frozen to the
// light flash and to burn, a champion's element to poison. Flashes carry strength 1, while the
// others take the flicker as their fourth value, so a flicker of 0 still returns a tint, one
// without strength.
TEST(BodyTint, TheFirstTintThatAppliesWinsInItsOrder) {
    struct Case {
        const char* name;
        std::function<void(sys_entity&)> set;
        eng::Real flicker;
        std::optional<Blend> want;
    };
    // Sets the time alone. The cases below show where it ends: 0 still tints, -1 does not.
    const auto buff = [](std::size_t row, eng::Real time) {
        return [row, time](sys_entity& e) { e.e_buff[row][0] = time; };
    };
    // The two functions are copied into the result, because the arguments are gone by the time a
    // case runs. In the burn and frozen case frozen is set first, so it is not the order of
    // setting that decides.
    const auto both = [](std::function<void(sys_entity&)> a, std::function<void(sys_entity&)> b) {
        return [a, b](sys_entity& e) { a(e), b(e); };
    };
    // Row 9 holds time, variant and element in its first three cells; variant 2 is tinted by its
    // element, variant 1 is not.
    const auto champion = [](eng::Real variant, eng::Real element) {
        return [variant, element](sys_entity& e) { e.e_buff[9] = {600, variant, element, -1, -1}; };
    };
    // The fade is taken off green and blue and stops at 0: 0.4 leaves 0.6, and 1.2 leaves 0 rather
    // than -0.2.
    const auto hit = [](eng::Real fade) {
        return [fade](sys_entity& e) {
            e.e_hit_flash = 4;
            e.log_element_value = fade;
        };
    };
    const auto light = [](sys_entity& e) { e.e_light_flash = 3; };
    const Case cases[] = {
        {"nothing", [](sys_entity&) {}, 0.5, std::nullopt},
        {"hit flash at the hit: white", hit(0), 0.5, Blend{1, 1, 1, 1}},
        {"hit flash fading", hit(0.4), 0.5, Blend{1, 0.6f, 0.6f, 1}},
        {"hit flash faded: red", hit(1.2), 0.5, Blend{1, 0, 0, 1}},
        {"hit flash over burn", both(hit(0), buff(10, 30)), 0.5, Blend{1, 1, 1, 1}},
        {"light flash", light, 0.5, Blend{1, 1, 1, 1}},
        {"hit flash over light flash", both(light, hit(1)), 0.5, Blend{1, 0, 0, 1}},
        {"light flash over frozen", both(light, buff(11, 30)), 0.5, Blend{1, 1, 1, 1}},
        {"burn from time 0", buff(10, 0), 0.5, Blend{1, 0, 0, 0.5}},
        {"burn and frozen: burn", both(buff(11, 30), buff(10, 30)), 0.5, Blend{1, 0, 0, 0.5}},
        {"frozen", buff(11, 30), 0.5, Blend{0, 1, 1, 0.5}},
        {"electrocution", buff(12, 30), 0.5, Blend{0, 0, 1, 0.5}},
        {"poison", buff(13, 30), 0.5, Blend{0, 1, 0, 0.5}},
        {"cursed", buff(14, 30), 0.5, Blend{1, 0, 1, 0.5}},
        {"stunned", buff(15, 30), 0.5, Blend{1, 1, 0, 0.5}},
        {"flicker off this frame", buff(15, 30), 0, Blend{1, 1, 0, 0}},
        {"fire champion", champion(2, 1), 0.5, Blend{1, 0, 0, 0.5}},
        {"light champion", champion(2, 6), 0.5, Blend{1, 1, 0, 0.5}},
        {"poison over a champion", both(champion(2, 3), buff(13, 5)), 0.5, Blend{0, 1, 0, 0.5}},
        {"champion of another variant", champion(1, 3), 0.5, std::nullopt},
        {"stun over", buff(15, -1), 0.5, std::nullopt},
    };
    for (const Case& c : cases) {
        sys_entity e;
        c.set(e);
        const auto got = entity_body_tint(e, c.flicker);
        // From here on both sides hold a tint or neither does, so one test covers the two
        // dereferences in the loop.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.name;
        if (!got) continue;
        for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ((*got)[i], (*c.want)[i]) << c.name;
    }
}

TEST_F(ActorDraw, AStatusTintReachesTheColourShaderAroundTheBodyOnly) {
    sys_entity& e = standing(1000, 300);
    e.e_buff[13][0] = 60;  // poison
    std::set<float> strengths;
    for (int i = 0; i < 20; ++i) {
        run.frame();
        const auto body = sprites_of(e.sprite_index);
        ASSERT_EQ(body.size(), 1u);
        EXPECT_EQ(body[0].state.shader, g2().shader_color);
        const auto u = uniforms();
        ASSERT_EQ(u.size(), 1u);
        EXPECT_EQ(u[0][0], 0);
        EXPECT_EQ(u[0][1], 1);
        EXPECT_EQ(u[0][2], 0);
        strengths.insert(u[0][3]);
        // The shadow under it is drawn plainly, before the tint.
        EXPECT_NE(sprites().front().state.shader, g2().shader_color);
    }
    // The flicker: half strength or none, drawn anew each frame.
    EXPECT_EQ(strengths, (std::set<float>{0, 0.5f}));
}

TEST_F(ActorDraw, AnInvincibleActorBlinksByCountAndItsWeaponLayerHidesOnEvenCounts) {
    sys_entity& e = standing(0, 300, 0);
    const int weapon = front_layer(e).sprite_index;
    ASSERT_EQ(weapon, kPc0DefaultFrontLayer);
    for (const eng::Real count : {30.0, 29.0, 2.0, 1.0}) {
        // With the clock stopped the count does not run down by itself, so it is set for each
        // frame: 30 gives alpha 0.5 and no weapon, 29 gives alpha 1 and the weapon.
        e.e_invincible = count;
        run.frame();
        const bool even = std::fmod(count, 2) == 0;
        EXPECT_EQ(e.image_alpha, even ? 0.5 : 1) << count;
        const auto layer = sprites_of(weapon);
        EXPECT_EQ(layer.size(), even ? 0u : 1u) << count;
        if (!layer.empty()) {
            EXPECT_EQ(layer[0].alpha, 1) << count;
        }
    }
}

TEST_F(ActorDraw, AWobblingMonsterLosesAFifteenthPerFrameAndStopsBelowAThousandth) {
    sys_entity& e = standing(1000, 300);
    ASSERT_EQ(entity_flag(e, kFlagWobble), 1);
    e.w_power = 0.3;
    e.w_val = 0;
    eng::Real power = 0.3;
    // Each frame leaves 14/15 of the power, so 0.3 needs 83 frames to fall below 0.001.
    while (power >= 0.001) {
        // Taken before the frame, because the draw works out its offsets from the old w_val and
        // power and lowers the power afterwards: the first frame uses 0.3 and leaves 0.28.
        const eng::Real p = e.w_val * 180 / eng::kPi;
        run.frame();
        EXPECT_DOUBLE_EQ(e.image_xscale_out, std::sin(p) * power);
        EXPECT_DOUBLE_EQ(e.image_yscale_out, std::cos(p) * power);
        power -= power / 15;
        EXPECT_DOUBLE_EQ(e.w_power, power);
    }
    // The power is now under the limit, and it takes this further draw to set it and the offsets
    // to 0.
    run.frame();
    EXPECT_EQ(e.w_power, 0);
    EXPECT_EQ(e.w_val, 0);
    EXPECT_EQ(e.image_xscale_out, 0);
    EXPECT_EQ(e.image_yscale_out, 0);
    // The offsets of the draw before shape this one: the body ends at its
    // own scale.
    run.frame();
    EXPECT_EQ(sprites_of(e.sprite_index).at(0).xscale, e.e_direction);
    EXPECT_EQ(sprites_of(e.sprite_index).at(0).yscale, 1);
}

TEST_F(ActorDraw, OneActorWithBothLayersDrawsShadowRingBodyAndLayersInDepthOrder) {
    sys_entity& e = standing(0, 300.4, 0);
    // Character art has a front layer only; give this one a back layer too.
    auto* back = run.world.create<e_layer_b_obj>(e.x, e.y);
    e.e_layer_id[0] = back->id();
    const int back_art = run.assets.find_sprite("spr_pc_0_0_w_10001_1");
    ASSERT_GE(back_art, 0);
    e.e_layer.set(motion::kIdle, kLayerBack, back_art);
    // The back layer was made after the idle motion had started, so the motion is equipped once
    // more to make it take up the new art.
    re_e_equip_motion(e, motion::kIdle);
    e.is_team = 1;
    e.team_blend = 16739072;
    e.e_direction = -1;
    // Two frames with different poses, 2 and then 5, tell a layer that copies this frame's pose
    // from one that still has the last.
    e.image_index = 2;
    run.frame();
    e.image_index = 5;
    run.frame();

    const int shadow = run.assets.find_sprite("shadow_spr");
    const int ring = run.assets.find_sprite("teamring_spr");
    const int body = e.sprite_index;
    const int front = front_layer(e).sprite_index;
    std::vector<int> order;
    for (const eng::DrawCmd& c : sprites())
        if (c.sprite == shadow || c.sprite == ring || c.sprite == body || c.sprite == front ||
            c.sprite == back_art)
            order.push_back(c.sprite);
    // The greater depth is drawn first: the back layer lies at the actor's depth plus 0.1, the
    // front one at minus 0.1, and shadow and ring come between back layer and body.
    EXPECT_EQ(order, (std::vector<int>{back_art, shadow, ring, body, front}));

    const eng::DrawCmd s = sprites_of(shadow).at(0);
    EXPECT_EQ(s.x, 300);
    EXPECT_EQ(s.y, e.bbox_bottom());
    EXPECT_DOUBLE_EQ(s.xscale, 1);  // the 72 px mask of the characters
    EXPECT_EQ(s.yscale, 2);
    EXPECT_EQ(s.colour, eng::kBlack);
    EXPECT_EQ(s.alpha, 0.5);
    const eng::DrawCmd r = sprites_of(ring).at(0);
    EXPECT_EQ(r.state.blend, eng::BlendMode::add);
    EXPECT_DOUBLE_EQ(r.xscale, 1.5);
    EXPECT_EQ(r.yscale, 3);
    EXPECT_EQ(r.colour, 16739072u);
    EXPECT_EQ(r.alpha, 0.8);

    const eng::DrawCmd b = sprites_of(body).at(0);
    EXPECT_EQ(b.x, 300);
    EXPECT_EQ(b.y, kFloorTop);
    EXPECT_EQ(b.xscale, -1);
    EXPECT_EQ(b.frame, 5);
    // The ring was drawn additively, so the blend mode has to be back to normal before the body.
    EXPECT_EQ(b.state.blend, eng::BlendMode::normal);
    // The front layer shows this frame's pose, the back one, drawn before
    // the body copies it, the pose of the frame before.
    const eng::DrawCmd f = sprites_of(front).at(0);
    EXPECT_EQ(f.x, 300);
    EXPECT_EQ(f.y, kFloorTop);
    EXPECT_EQ(f.xscale, -1);
    EXPECT_EQ(f.frame, 5);
    EXPECT_EQ(sprites_of(back_art).at(0).frame, 2);
    EXPECT_DOUBLE_EQ(back->depth, e.depth + 0.1);
    EXPECT_DOUBLE_EQ(front_layer(e).depth, e.depth - 0.1);

    // A fixed facing mirrors the body whatever e_direction says; the layer
    // follows e_direction.
    e.e_entity[0][3] = 1;
    run.frame();
    EXPECT_EQ(sprites_of(body).at(0).xscale, 1);
    EXPECT_EQ(sprites_of(front).at(0).xscale, -1);
    // Off the ground there is neither shadow nor ring.
    e.is_ground = 0;
    run.frame();
    EXPECT_TRUE(sprites_of(shadow).empty());
    EXPECT_TRUE(sprites_of(ring).empty());
}

TEST_F(ActorDraw, OnlySeenAlliesAndBossesStandInARing) {
    const int ring = run.assets.find_sprite("teamring_spr");
    sys_entity& e = standing(1000, 300);
    // A want of -1 stands for no ring. In the last case both fields are set, and the team's colour
    // is the one drawn.
    for (const auto& [is_team, is_boss, want] :
         {std::tuple{0, 0, -1}, std::tuple{0, 1, 255}, std::tuple{1, 2, 16739072}}) {
        e.is_team = is_team;
        e.team_blend = 16739072;
        e.is_boss = is_boss;
        run.frame();
        const auto r = sprites_of(ring);
        if (want < 0) {
            EXPECT_TRUE(r.empty());
        } else {
            ASSERT_EQ(r.size(), 1u);
            EXPECT_EQ(r[0].colour, static_cast<eng::Colour>(want));
        }
    }
}

TEST_F(ActorDraw, FullSuperArmourShowsRedGhostsAndAHitAddsACopyShrinkingFromOneAndAHalf) {
    sys_entity& e = standing(1000, 300);
    e.e_buff[kBuffSuperArmor][0] = 1;  // permanent: the time stays at 1
    e.e_buff[kBuffSuperArmor][1] = -1;
    const auto red_copies = [&] {
        std::vector<eng::DrawCmd> out;
        for (const eng::DrawCmd& c : sprites_of(e.sprite_index))
            if (c.colour == kRed) out.push_back(c);
        return out;
    };
    run.frame();
    auto ghosts = red_copies();
    ASSERT_EQ(ghosts.size(), 3u);
    for (const eng::DrawCmd& g : ghosts) {
        EXPECT_EQ(g.alpha, 0.6);
        EXPECT_EQ(g.state.shader, g2().shader_color);
        EXPECT_LE(std::fabs(g.x - e.round_x), 3);
        EXPECT_LE(std::fabs(g.y - e.round_y), 3);
        EXPECT_GE(std::fabs(g.xscale), 0.95);
        EXPECT_LE(std::fabs(g.xscale), 1.05);
    }
    EXPECT_EQ(uniforms().at(0), v({1, 0, 0, 1}));
    // The body itself is plain again, and a time of 1 never pulses.
    EXPECT_NE(sprites_of(e.sprite_index).back().state.shader, g2().shader_color);

    for (const auto& [flash, scale] : {std::pair{10.0, 1.5}, std::pair{2.0, 0.8}}) {
        e.e_hit_flash = flash;
        run.frame();
        ghosts = red_copies();
        // The copy for the hit is drawn before the three ghosts and at full alpha, where they have
        // 0.6. It gets smaller as the flash runs out, from 1.5 at 10 to 0.8 at 2.
        ASSERT_EQ(ghosts.size(), 4u);
        EXPECT_EQ(ghosts[0].alpha, 1);
        EXPECT_DOUBLE_EQ(std::fabs(ghosts[0].xscale), scale);
        EXPECT_DOUBLE_EQ(ghosts[0].yscale, scale);
    }
}

TEST_F(ActorDraw, ASuperArmourTimeThatIsAMultipleOfThreePulsesRedAdditively) {
    sys_entity& e = standing(1000, 300);
    // 6 is a multiple of three and draws three copies, 5 is not. 0 divides by three as well but
    // draws none, so the time must also be above 0.
    for (const auto& [time, copies] :
         {std::pair{6.0, 3u}, std::pair{5.0, 0u}, std::pair{0.0, 0u}}) {
        e.e_buff[kBuffSuperArmor][0] = time;
        e.e_buff[kBuffSuperArmor][1] = 50;
        run.frame();
        unsigned red = 0;
        for (const eng::DrawCmd& c : sprites_of(e.sprite_index))
            if (c.colour == kRed) {
                ++red;
                EXPECT_EQ(c.state.blend, eng::BlendMode::add);
                EXPECT_EQ(c.alpha, 1);
            }
        EXPECT_EQ(red, copies) << time;
    }
}

TEST_F(ActorDraw, ASkiddingActorShakesBackByItsSpeedAndAHitOneByTwiceItsSpeeds) {
    sys_entity& e = standing(0, 300, 0);
    struct Case {
        const char* name;
        eng::Real stand, shake, sspeed, wspeed;
        std::set<eng::Real> want_x, want_y;
    };
    // Skidding moves the body by 0 or minus the speed, so 4 gives 0 or -4. A hit uses twice the
    // speed on both axes: 3 and -2 give 0 or 6 and 0 or -4. Where both apply the hit wins.
    const Case cases[] = {
        {"skidding", 2.5, -1, 4, 0, {0, -4}, {0}},
        {"hit", 4, 5, 3, -2, {0, 6}, {0, -4}},
        {"hit and skidding: the hit", 2.5, 5, 3, -2, {0, 6}, {0, -4}},
        {"neither", 0, -1, 3, -2, {0}, {0}},
    };
    for (const Case& c : cases) {
        e.e_stand = c.stand;
        e.e_shake = c.shake;
        e.sspeed = c.sspeed;
        e.wspeed = c.wspeed;
        std::set<eng::Real> xs, ys;
        // The offset is picked anew in each frame; the sets gather the values met, and forty
        // frames are enough to meet both.
        for (int i = 0; i < 40; ++i) {
            run.frame();
            xs.insert(e.shake_x);
            ys.insert(e.shake_y);
            const eng::DrawCmd b = sprites_of(e.sprite_index).at(0);
            EXPECT_EQ(b.x, e.round_x + e.shake_x);
            // The weapon goes with the shaking body.
            EXPECT_EQ(sprites_of(front_layer(e).sprite_index).at(0).x, b.x) << c.name;
        }
        EXPECT_EQ(xs, c.want_x) << c.name;
        EXPECT_EQ(ys, c.want_y) << c.name;
    }
}

TEST_F(ActorDraw, ABlurredBodyIsDrawnAlongItsWayBackAndItsLayerStaysOnIt) {
    sys_entity& e = standing(0, 300, 0);
    e.e_shake = 5;
    e.sspeed = 6;
    // This frame may leave a shake offset behind, which the blurred draw must set back to 0.
    run.frame();
    e.motion_blur = 1;
    e.previous_x = e.x - 10;
    e.previous_y = e.y;
    run.frame();
    const auto body = sprites_of(e.sprite_index);
    // Ten pixels of way: copies at 10, 8, 6, 4 and 2 px back, none in place.
    ASSERT_EQ(body.size(), 5u);
    for (std::size_t i = 0; i < body.size(); ++i) {
        EXPECT_DOUBLE_EQ(body[i].x, e.round_x - 10 + 2.0 * static_cast<double>(i));
        EXPECT_DOUBLE_EQ(body[i].alpha, 0.4);
    }
    EXPECT_EQ(e.shake_x, 0);
    EXPECT_EQ(front_layer(e).x, e.round_x);
    EXPECT_EQ(front_layer(e).motion_blur, 1);
}

TEST_F(ActorDraw, AWeaponLayersHitFlashStartsWhiteAtEveryHit) {
    sys_entity& e = standing(0, 300, 0);
    layer_parent_obj& layer = front_layer(e);
    const auto layer_tint = [&] {
        // The body's tint comes first, then the layer's own.
        const auto u = uniforms();
        return u.size() >= 2 ? u[1] : std::vector<float>{};
    };
    // The second round is the real check. Three frames bring the layer's fade to 0.6, so without a
    // reset the next hit would start at 0.4 instead of white.
    for (int hit = 0; hit < 2; ++hit) {
        e.e_hit_flash = 10;
        e.log_element_value = 0;
        for (const float f : {1.0f, 0.8f, 0.6f}) {
            run.frame();
            EXPECT_EQ(layer_tint(), v({1, f, f, 1})) << "hit " << hit;
        }
        e.e_hit_flash = -1;
        run.frame();
        EXPECT_EQ(layer.log_element_value, 0);
        EXPECT_TRUE(uniforms().empty());
    }
    e.e_light_flash = 5;
    run.frame();
    EXPECT_EQ(uniforms().at(1), v({1, 1, 1, 1}));
}

TEST_F(ActorDraw, AWeaponLayersParticleSystemIsItsOwnAndGoesWithIt) {
    sys_entity& e = standing(0, 300, 0);
    const layer_parent_obj& layer = front_layer(e);
    // Kept by value, because the layer is gone once its actor is destroyed and the reference may
    // not be read then.
    const int system = layer.part_system;
    ASSERT_TRUE(run.particles.system_exists(system));
    EXPECT_TRUE(run.particles.emitter_exists(layer.part_emitter));
    EXPECT_TRUE(run.particles.auto_drawn().empty() ||
                std::none_of(run.particles.auto_drawn().begin(), run.particles.auto_drawn().end(),
                             [system](const auto& s) { return s.system == system; }));
    e.instance_destroy();
    EXPECT_FALSE(run.particles.system_exists(system));
}

// Tint flicker, shake and super armour ghosts vary at random. If they took their numbers from the
// game's generator, the course of the game would depend on how many frames were drawn.
TEST_F(ActorDraw, DrawingLeavesTheGamesGeneratorWhereItWas) {
    sys_entity& e = standing(1000, 300);
    e.e_buff[10][0] = 30;  // a flickering tint
    e.e_shake = 20;        // a shaking body
    e.e_buff[kBuffSuperArmor] = {1, -1, -1, -1, -1};
    // Draws from a copy of the generator, so that looking at the next number does not use it up.
    const auto next = [] { return eng::Rng(eng::game_rng()).next_u64(); };
    const std::uint64_t before = next();
    run.run(5);
    EXPECT_EQ(next(), before);
}

TEST(ArmourAura, EachRefineLevelTakesItsRowOfTheTable) {
    struct Row {
        int level;
        eng::Real delay, speed;
        eng::Colour blend;
        eng::Real alpha;
        int part;
        eng::Real power;
    };
    const Row rows[] = {
        {0, 180, 2, 16777215, 1, -1, 0},   {1, 180, 2, 16777215, 0.5, -1, 0},
        {2, 180, 2, 16777215, 1, -1, 0},   {3, 90, 2, 16744448, 1, 114, -40},
        {5, 90, 2, 16744448, 1, 114, -40}, {6, 45, 3, 33023, 1, 115, -35},
        {8, 45, 3, 33023, 1, 115, -35},    {9, 25, 4, 16711935, 1, 116, -30},
    };
    test::GameRun game;
    eng::Runtime& run = game.boot();
    for (const Row& r : rows) {
        auto* aura = run.world.create<eff_armor_grade>(0, 0);
        // A new aura starts with the delay of level 0. Event 0 turns grade_item into the row's
        // values, so the level has to be set before it.
        EXPECT_EQ(aura->grade_delay, 180);
        aura->grade_item = r.level;
        aura->event_user(0);
        EXPECT_EQ(aura->grade_delay, r.delay) << r.level;
        EXPECT_EQ(aura->grade_speed, r.speed) << r.level;
        EXPECT_EQ(aura->grade_blend, r.blend) << r.level;
        EXPECT_EQ(aura->grade_alpha, r.alpha) << r.level;
        EXPECT_EQ(aura->grade_part_id, r.part) << r.level;
        EXPECT_EQ(aura->grade_part_power, r.power) << r.level;
        EXPECT_EQ(aura->time, 2) << r.level;
    }
}

TEST_F(ActorDraw, ARefineNineArmourSendsAMagentaRuneEvery25TicksUntilItsWearerIsGone) {
    sys_entity& e = standing(0, 300, 0);
    auto* aura = run.world.create<eff_armor_grade>(e.x, e.y);
    aura->creater_id = e.id();
    aura->grade_item = 9;
    aura->event_user(0);
    // The aura removes itself in the tick that finds its wearer gone, so its id is kept for the
    // check and the pointer is not used after that.
    const eng::InstId aura_id = aura->id();
    std::vector<int> rune_ticks;
    // event_user(1) is the aura's tick, called by hand without frames. The counter starts at 2 and
    // the delay is 25, so runes come at ticks 2, 27 and 52, and the next would be 77, past the
    // end.
    for (int tick = 1; tick <= 60; ++tick) {
        const int before = count<eff_trail_rune>();
        aura->event_user(1);
        if (count<eff_trail_rune>() > before) rune_ticks.push_back(tick);
    }
    EXPECT_EQ(rune_ticks, (std::vector<int>{2, 27, 52}));
    const auto* rune = run.world.first<eff_trail_rune>();
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(rune->follow_check, e.id());
    EXPECT_EQ(rune->image_blend_m, 16711935u);
    EXPECT_EQ(rune->effect_speed, 4);
    EXPECT_EQ(rune->y_offset, -10);
    EXPECT_EQ(rune->y, e.y - 10);
    EXPECT_EQ(rune->image_depth, e.depth);
    EXPECT_EQ(rune->angle_check, e.e_direction);

    e.instance_destroy();
    aura->event_user(1);
    EXPECT_FALSE(run.world.exists(aura_id));
}

}  // namespace
}  // namespace vm
