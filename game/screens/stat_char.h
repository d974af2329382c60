#pragma once

#include "engine/core/types.h"
#include "engine/world/object_type.h"
#include "game/widgets/zui_main.h"

namespace vm {

// The stat window's picture of the current character as equipped: the
// standing pose with its weapon layers and their refine glow, the equipped
// pet floating beside it and the aura of the armour's refine level (runes
// and particles). The window sets the item fields and runs events 8, 6 and 7
// at every update of its derived values. Its three particle systems are its
// own, placed at its centre, drawn by itself and freed when it goes or the
// room ends.
class m_stat_char final : public ZuiWidget {
  public:
    m_stat_char();

    int character = 0;
    // The equipped weapon's refine level and element, the armour's refine
    // level and the pet's item id; 0 when none.
    int item_w_grade = 0;
    int item_w_ele = 0;
    int item_a_grade = 0;
    int item_p = 0;

    // Back weapon layer, front weapon layer, armour aura; one emitter each.
    int part_system_0 = -1;
    int part_system_1 = -1;
    int part_system_a = -1;
    int part_emitter_0 = -1;
    int part_emitter_1 = -1;
    int part_emitter_a = -1;

    // The aura: rune speed, frames between runes, rune colour and opacity,
    // the battle particle type over the figure (-1 none) and its burst count.
    eng::Real grade_speed = 2;
    eng::Real grade_delay = 180;
    eng::Colour grade_blend = eng::kWhite;
    eng::Real grade_alpha = 1;
    int grade_part_id = -1;
    eng::Real grade_part_power = 0;
    // The weapon glow's phase in degrees: 2 more every frame.
    eng::Real grade_phase = 0;

    // The pet: up to three layers (-1 none) with frame speeds and counters,
    // the glow, the layers' scale and opacity, and the bob's phase.
    int sprite_index_0 = -1;
    int sprite_index_1 = -1;
    int sprite_index_2 = -1;
    eng::Real image_speed_0 = 0, image_speed_1 = 0, image_speed_2 = 0;
    eng::Real image_index_0 = 0, image_index_1 = 0, image_index_2 = 0;
    int sprite_effect = -1;
    eng::Colour effect_blend = eng::kWhite;
    eng::Real effect_xscale = 1, effect_yscale = 1;
    eng::Real image_xscale_0 = 1, image_yscale_0 = 1, image_alpha_0 = 1;
    eng::Real shadow_cycle = 0;
    // 1 for the fairies, whose own glow is drawn behind them; 1 for the pet
    // whose glow runs through the hues.
    int pet_glow_behind = 0;
    int pet_rainbow = 0;

    // 14 build, 8 clear the item fields, 7 the pet's look, 6 the armour's
    // aura, 15 draw, 5 free the particle systems; alarm 0 the next rune.
    static void events(eng::EventTable<m_stat_char>& e) {
        e.user(14, &m_stat_char::build);
        e.user(8, &m_stat_char::clear_items);
        e.user(7, &m_stat_char::pet_look);
        e.user(6, &m_stat_char::armour_aura);
        e.user(15, &m_stat_char::draw);
        e.user(5, &m_stat_char::free_particles);
        e.alarm(0, &m_stat_char::rune);
    }

  protected:
    void on_destroy() override;
    void on_room_end() override;

  private:
    void build();
    void clear_items();
    void pet_look();
    void armour_aura();
    void draw();
    void free_particles();
    void rune();

    void draw_pet(eng::Gfx& g, eng::Real cx, eng::Real cy);
    void draw_weapon(eng::Gfx& g, int layer, int part_system, int emitter, eng::Real x,
                     eng::Real y);
};

}  // namespace vm
