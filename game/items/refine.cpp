#include "game/items/refine.h"

#include <algorithm>
#include <array>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/options.h"

namespace vm {
namespace {

constexpr std::array<RefineChance, kRefineTop> kRefineChances = {{
    {100, 0},
    {90, 10},
    {80, 20},
    {70, 30},
    {60, 40},
    {50, 50},
    {40, 60},
    {30, 70},
    {30, 70},
}};

// p / q rounded half up, for p >= 0 and q > 0.
std::int64_t half_up(std::int64_t p, std::int64_t q) {
    return (2 * p + q) / (2 * q);
}

// p / q rounded up, for p >= 0 and q > 0.
std::int64_t ceiling(std::int64_t p, std::int64_t q) {
    return (p + q - 1) / q;
}

// A negative product (a level below 0) rounds to 0 or less, which the
// minimum of one then lifts.
std::int64_t half_up_at_least_one(std::int64_t p, std::int64_t q) {
    return p <= 0 ? 1 : std::max<std::int64_t>(1, half_up(p, q));
}

std::int64_t ceiling_signed(std::int64_t p, std::int64_t q) {
    if (p >= 0) return ceiling(p, q);
    return -((-p) / q);
}

}  // namespace

RefineChance refine_chance(int refine_level) {
    if (refine_level >= kRefineTop) return {};
    return kRefineChances[static_cast<std::size_t>(std::max(refine_level, 0))];
}

int re_pc_item_refine(int slot, int sure) {
    auto& db = database();
    if (slot < 0 || slot >= db.invencount) return 0;
    const auto s = static_cast<std::size_t>(slot);
    const auto r = eng::to_int(option_number(re_item_option_get_orig(db.inven_stats(s), "1", 1)));
    if (r >= kRefineTop) return 0;
    RefineChance chance = refine_chance(r);
    if (sure == 1) chance = {100, 0};
    const Real draw = eng::game_rng().random(chance.success + chance.failure);
    if (!(draw < chance.success)) return -1;
    db.inven_stats(s) = re_item_option_fix(db.inven_stats(s), "1", 1, static_cast<Real>(r + 1));
    x_inventory_refresh_stats(slot);
    return 1;
}

// 50 L / 500 x (0.75 + 0.25 g + e) x (1 + 0.25 r) = L (3 + g + 4e) (4 + r) / 160.
std::int64_t re_get_refine_rune_cost(int item_level, int refine_level, int grade_size) {
    const std::int64_t grade = 3 + grade_size + (grade_size == 3 ? 1 : 0);
    const std::int64_t p = std::int64_t{item_level} * grade * (4 + refine_level);
    return half_up_at_least_one(p, 160);
}

// 50 L (0.5 + 0.25 g) (0.8 + 0.2 r) = 5 L (2 + g) (4 + r) / 2.
std::int64_t re_pc_get_refine_price(int item_level, int refine_level, int grade_size) {
    const std::int64_t p = 5 * std::int64_t{item_level} * (2 + grade_size) * (4 + refine_level);
    return ceiling_signed(p, 2);
}

// 50 L / 110 x (0.8 + 0.3 g) x (1 + 0.25 r) = L (8 + 3 g) (4 + r) / 88.
std::int64_t re_pc_get_refine_cprice(int item_level, int refine_level, int grade_size) {
    const std::int64_t p = std::int64_t{item_level} * (8 + 3 * grade_size) * (4 + refine_level);
    return half_up_at_least_one(p, 88);
}

}  // namespace vm
