#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "engine/world/instance.h"

namespace vm {

// The parent of the weapon layers drawn over a character-scheme actor: a
// separate instance per layer that copies the body's pose when the body is
// drawn (so the back layer, drawn before its body, shows the pose of the
// previous frame). The actor names its two in e_layer_id (0 back, 1 front);
// the motion changes set their sprites. Each has a particle system of its
// own, not drawn automatically, for its refine glow.
class layer_parent_obj : public eng::Instance {
  public:
    layer_parent_obj();

    // Copied from the owner at every draw of the owner.
    int motion_blur = 0;
    eng::Real e_blen = 0;
    eng::Real e_bdir = 0;
    eng::Real e_angle_power = 0;
    // The owner's hit flash and light flash counts, its super-armor time,
    // its weapon element (1-6) and its invincibility count (the blink).
    eng::Real dark_flash = 0;
    eng::Real light_flash = 0;
    eng::Real super_armor = 0;
    int element = 0;
    eng::Real blink = 0;

    // Refine level of the equipped weapon, for its glow, and the glow's
    // phase (+2 per game tick).
    int grade_effect = 0;
    eng::Real effect_count = 0;
    // The fade of the layer's own hit-flash tint from white (0) to red (1).
    eng::Real log_element_value = 0;
    // 1 while the light-bringer buff runs.
    int is_lightbring = 0;
    // Weapon-enchant particles: on, the battle particle type and its count.
    int is_particle = 0;
    int particle_id = 0;
    eng::Real particle_size = -5;
    // Weapon-enchant glow: on, its colour, its phase step per draw, its
    // phase in degrees and its strength.
    int is_twinkle = 0;
    eng::Colour twinkle_color = 0;
    eng::Real twinkle_speed = 5;
    eng::Real twinkle_index = 0;
    eng::Real twinkle_power = 0.5;

    // Where the layer stood at its previous draw, the blur's reference.
    eng::Real previous_x = 0;
    eng::Real previous_y = 0;
    // Its own particle system and emitter; -1 once freed.
    int part_system = -1;
    int part_emitter = -1;

    // A layer shows a weapon only with a sprite of its own: the motions
    // without layer art show the blank sprite.
    bool has_sprite() const;

    // 0 frees the particle system, 1 game tick.
    static void events(eng::EventTable<layer_parent_obj>& e) {
        e.user(0, &layer_parent_obj::free_particles);
        e.user(1, &layer_parent_obj::game_tick);
    }

  protected:
    void on_create() override;
    void on_destroy() override;
    // Unless a texture-flush bounce keeps the room for the return.
    void on_room_end() override;
    void on_draw(eng::Gfx& g) override;

  private:
    void free_particles();
    void game_tick();
    void draw_lightbring(eng::Gfx& g);
    void draw_weapon(eng::Gfx& g);
};

// The back layer (drawn behind the body) and the front layer.
class e_layer_b_obj final : public layer_parent_obj {};
class e_layer_f_obj final : public layer_parent_obj {};

}  // namespace vm
