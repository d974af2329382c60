/*
 * Fills one book with character 0's moves and the shared locomotion by handing it to sixteen
 * family functions in turn; a new family needs its call here.
 */
#include "game/moves/pc0/pc0_moves.h"

namespace vm {

void pc0_moves(MoveBook& book) {
    pc0_ground_combo(book);
    pc0_running_air(book);
    pc0_ground_commands(book);
    pc0_air_commands(book);
    pc0_locomotion(book);
    pc0_back_step(book);
    pc0_rising_slash(book);
    pc0_fire_shield(book);
    pc0_spin_cleave(book);
    pc0_dark_gate(book);
    pc0_rapid_slash(book);
    pc0_icycle_edge(book);
    pc0_slash_rush(book);
    pc0_lightening_wave(book);
    pc0_moment_slash(book);
    pc0_light_bringer(book);
}

}  // namespace vm
