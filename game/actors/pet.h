#pragma once

#include <array>
#include <optional>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

class sys_entity;

// A companion floating after an actor: the player's equipped pet (pet items
// 30000-30009) or character 2's elemental wisp (types 100-105, 99 + its
// element). It is no actor: boxes never hit it and it has no logic tick. It
// acts per frame, scaled by the game clock's delta, so it stands still at
// game speed 0. What it does in a fight (attack, guard, support) is its
// owner's pet kind, read from the owner's pet slot, not the pet's own.
class sys_pet final : public eng::Instance {
  public:
    using Real = eng::Real;

    sys_pet();

    // The owner actor, -4 none.
    eng::InstId creater_id = eng::kNoone;
    // 0 an equipped pet; for a wisp, the actor that cast it.
    eng::InstId pet_id = 0;
    // 30000-30009 the pet items, 100-105 the wisps; any other the default look.
    int pet_type = 0;
    // The instance it chases, -4 to follow its owner; the one followed this frame.
    eng::InstId target_id = eng::kNoone;
    eng::InstId output_id = eng::kNoone;
    // Its station beside the followed instance and the easing divisors.
    Real creater_x_offset = 70;
    Real creater_y_offset = 0;
    Real chase_power_x = 25;
    Real chase_power_y = 25;
    // The smoothed station and the phase of the bob (radians).
    Real vx = 0;
    Real vy = 0;
    Real shadow_cycle = 0;
    // In frames of game time, -1 off: 0 the attack or guard cooldown, 1 the
    // support period, 2 the chase time.
    std::array<Real, 3> time{-1, -1, -1};

    // The look: the body (0) and two overlays (1, 2; -1 none), each with its
    // frame speed, frame counter, tint and additive flag; the glow.
    int sprite_index_1 = -1;
    int sprite_index_2 = -1;
    Real image_speed_0 = 1, image_speed_1 = 0, image_speed_2 = 0;
    Real image_index_0 = 0, image_index_1 = 0, image_index_2 = 0;
    eng::Colour image_blend_0 = eng::kWhite, image_blend_1 = eng::kWhite,
                image_blend_2 = eng::kWhite;
    int image_add_blend_0 = 0, image_add_blend_1 = 0, image_add_blend_2 = 0;
    int sprite_effect = -1;
    eng::Colour effect_blend = eng::kWhite;
    Real effect_xscale = 1;
    Real effect_yscale = 1;

    // Its own particle system (drawn one depth step in front of it), the
    // emitter over its box, its own particle type and the type it streams
    // (-1 none).
    int supporter_part_system = -1;
    int emitter1 = -1;
    int particle1 = -1;
    int particle_output = -1;

    // 0 back to following its owner, 1 the look of pet_type.
    static void events(eng::EventTable<sys_pet>& e) {
        e.user(0, &sys_pet::follow);
        e.user(1, &sys_pet::take_look);
    }

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
    void on_destroy() override;
    void on_room_end() override;

  private:
    void follow();
    void take_look();
    void support_check();
    void free_particles();
};

// The look of a pet item (30000-30009): the body and up to two overlays (-1
// none) with their frame speeds, the glow image with its tint and scale, the
// layers' scale and opacity, and the battle particle type it streams (-1 the
// pet's own). The three fairies (30000-30002) draw their own glow behind the
// body; the others one shared glow over their layers, the last in the hues.
struct PetItemLook {
    std::array<int, 3> layer{-1, -1, -1};
    std::array<eng::Real, 3> speed{};
    int glow = -1;
    eng::Colour glow_blend = eng::kWhite;
    eng::Real glow_scale = 1;
    eng::Real scale = 1;
    eng::Real alpha = 1;
    int stream = -1;
    bool glow_behind = false;
    bool rainbow = false;
};
// Empty for an id that is no pet item.
std::optional<PetItemLook> pet_item_look(int item);

// Hue 0-255 (taken modulo 255) at full saturation and value.
eng::Colour hue_colour(eng::Real hue);

// Creates a pet for the owner (its pc_pet_id names it from now on) at the
// owner's place with the pet id and type; answers it, or 0 when the owner
// does not exist.
eng::InstId re_pet_create(eng::InstId owner, eng::InstId pet_id, int pet_type);

// Removes every pet whose pet id is the given one (an actor's id for the
// wisps it cast, 0 for the player's equipped pet); each one's owner loses
// its pc_pet_id link, even when it has another pet left.
void re_pet_delete(eng::InstId pet_id);

// Every pet of the pet id chases the target for `time` frames, keeping the
// offsets with the easing divisors.
void re_pet_chase(eng::InstId pet_id, eng::InstId target, eng::Real time, eng::Real x_offset,
                  eng::Real y_offset, eng::Real x_divisor, eng::Real y_divisor);

// The wisp's shot, for the calling actor's attack moves: while its wisp buff
// has ticks left and its pet exists, a wisp ball of the pet's element from
// the pet toward the nearest foe ahead within reach (600 px across, under 100
// px up or down), leaving within 15 degrees of level.
void re_tl_wisp_shot(sys_entity& caster);

}  // namespace vm
