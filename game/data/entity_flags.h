#pragma once

#include <cstddef>

#include "game/data/entity_tables.h"

namespace vm {

// Cells of e_entity that carry meaning, as [row, column].
struct EntityFlagCell {
    int row;
    int col;
};
inline constexpr EntityFlagCell kFlagNoGauge{0, 0};
inline constexpr EntityFlagCell kFlagSolid{0, 2};
inline constexpr EntityFlagCell kFlagFixedFacing{0, 3};
inline constexpr EntityFlagCell kFlagScheme{0, 5};
inline constexpr EntityFlagCell kFlagNoKnockX{1, 0};
inline constexpr EntityFlagCell kFlagNoKnockY{1, 1};
inline constexpr EntityFlagCell kFlagWobble{2, 0};
inline constexpr EntityFlagCell kFlagSuperArmor{2, 1};
inline constexpr EntityFlagCell kFlagMaterial{3, 0};

inline Real entity_flag(const EntityTables& e, EntityFlagCell c) {
    return e.e_entity[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.col)];
}

// Fills the type flags; a solid type also turns the actor's solid switch on.
void re_entity_type_init(EntityTables& e, int type);

}  // namespace vm
