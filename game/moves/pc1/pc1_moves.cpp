/*
 * Gathers character 1's moves by passing one book through the family functions, which fill in
 * their own timelines. Two helpers shared by the moves turn an instance's bounding box into the
 * region of a particle burst or an effect.
 */
#include "game/moves/pc1/pc1_moves.h"

#include "engine/world/instance.h"
#include "game/effects/effect_call.h"
#include "game/effects/effect_particle.h"

namespace vm {

void pc1_moves(MoveBook& book) {
    pc1_ground_combo(book);
    pc1_running_air(book);
    pc1_locomotion(book);
    pc1_moon_splitter(book);
    pc1_lightning_bolt(book);
    pc1_sword_gust(book);
    pc1_frozen_orb(book);
    pc1_storm_spin(book);
    pc1_thorns_of_light(book);
    pc1_spiral_stab(book);
    pc1_flaming_lence(book);
    pc1_iron_halo(book);
    pc1_elemental_slash(book);
}

void box_burst(const eng::Instance& i, int type, int count) {
    re_effect_particle(type, 0, count, i.bbox_left(), i.bbox_right(), i.bbox_top(), i.bbox_bottom(),
                       kRegionEllipse, kSpreadGaussian);
}

void effect_over_box(const eng::Instance& i, int effect, eng::Real power) {
    // The edges go in as left, right, top, bottom; a move that wants a single point passes x, x,
    // y, y to the same call.
    re_effect_call(&i, effect, power, i.bbox_left(), i.bbox_right(), i.bbox_top(), i.bbox_bottom());
}

}  // namespace vm
