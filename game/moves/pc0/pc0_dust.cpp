/*
 * Throws up dust at an actor's edges, and does nothing while it is off the ground.
 */
#include "game/moves/pc0/pc0_dust.h"

namespace vm {

void small_edge_dust(sys_entity& e) {
    if (grounded(e)) dust_both_edges(e, kSmallDust, {-50, 25}, 2);
}

void heavy_dust_behind(sys_entity& e) {
    if (!grounded(e)) return;
    for (const DustSettings& d : kHeavyDust) dust_behind(e, d, {-50, 50});
}

}  // namespace vm
