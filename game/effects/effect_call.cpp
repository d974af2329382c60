/*
 * Turns an effect number into particle bursts. re_effect_call() looks the number up in a sorted
 * table of recipes, works out for each burst how many particles the given power yields, and sends
 * them to the hit or the general particle function. Some recipes also re-aim or recolour a
 * particle type just before the burst that needs it. The types are shared through g2(), so such a
 * change stays in place until another recipe sets it again.
 */
#include "game/effects/effect_call.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/effects/effect_particle.h"
#include "game/effects/particle_types.h"

namespace vm {

namespace {

using eng::Real;

// These four builders name the count rules that recipe_count() applies: fixed ignores the power,
// while the others multiply k by it.
constexpr RecipeBurst fixed(int type, int n) {
    return {type, RecipeCount::fixed, static_cast<Real>(n)};
}
constexpr RecipeBurst up(int type, Real k) {
    return {type, RecipeCount::up, k};
}
constexpr RecipeBurst upto(int type, Real k) {
    return {type, RecipeCount::upto, k};
}
constexpr RecipeBurst times(int type, Real k) {
    return {type, RecipeCount::times, k};
}

// The five streak angles: any, upright, level, rising to the right, rising
// to the left.
struct Angles {
    Real lo, hi;
};
constexpr Angles kAny = {0, 359};
constexpr Angles kUpright = {80, 100};
constexpr Angles kLevel = {170, 190};
constexpr Angles kRight = {25, 65};
constexpr Angles kLeft = {115, 155};

constexpr int kFlash = 3;
constexpr int kRing = 1;

// The bursts run in order and the first empty one ends the recipe, so unused slots must come last.
constexpr EffectRecipe plain(int id, std::array<RecipeBurst, 3> bursts) {
    return {id, bursts, RecipeChange::none, 0, 0, 0, 0};
}
// A hit with a streak: flashes, the ring, then the streak re-aimed.
constexpr EffectRecipe streak_hit(int id, int flashes, Angles a) {
    // The 2 after the change is the index of the burst it comes before, here the streak. It has to
    // point at a filled slot, because the loop stops at an empty one and the change would not be
    // made.
    return {id,
            {fixed(kFlash, flashes), fixed(kRing, 1), fixed(kPartStreak, 1)},
            RecipeChange::streak_range,
            2,
            a.lo,
            a.hi,
            0};
}
// A critical slash: two lines and two streaks along one angle.
constexpr EffectRecipe critical_slash(int id, Angles a) {
    // Index 0 sets the angle before the first burst, so that the lines and the streaks both get
    // it.
    return {id,
            {fixed(kPartCritStreak, 2), fixed(kPartCritLine, 2), {}},
            RecipeChange::slash_angle,
            0,
            a.lo,
            a.hi,
            0};
}
// A pet action: sparks, the emblem in its colour, the flare.
constexpr EffectRecipe pet_action(int id, eng::Colour colour) {
    return {id,
            {up(29, 10), fixed(kPartEmblem, 1), fixed(28, 1)},
            RecipeChange::emblem_colour,
            1,
            0,
            0,
            colour};
}
constexpr std::array<RecipeBurst, 3> kLightHit = {fixed(kFlash, 1), fixed(kRing, 1), {}};
constexpr std::array<RecipeBurst, 3> kFireStrike = {up(51, 2), up(52, 4), up(53, 2)};

constexpr eng::Colour kEmblemRed = 255;
constexpr eng::Colour kEmblemBlue = 16711680;
constexpr eng::Colour kEmblemGreen = 65280;
constexpr eng::Colour kWhite = 16777215;

// Must stay in ascending order of id, since effect_recipe() finds entries by binary search. Gaps
// between the ids are fine.
constexpr auto kRecipes = std::to_array<EffectRecipe>({
    plain(0, {upto(kFlash, 2), fixed(kRing, 1), {}}),
    streak_hit(5, 2, kAny),
    streak_hit(6, 2, kUpright),
    streak_hit(7, 2, kLevel),
    streak_hit(8, 2, kRight),
    streak_hit(9, 2, kLeft),
    plain(10, {fixed(kFlash, 1), {}, {}}),
    plain(11, {fixed(119, 2), fixed(120, 2), {}}),
    critical_slash(12, kAny),
    critical_slash(13, kUpright),
    critical_slash(14, kLevel),
    critical_slash(15, kRight),
    critical_slash(16, kLeft),
    plain(100, kLightHit),
    plain(101, kLightHit),
    plain(102, kLightHit),
    plain(103, kLightHit),
    plain(104, kLightHit),
    streak_hit(105, 1, kAny),
    streak_hit(106, 1, kUpright),
    streak_hit(107, 1, kLevel),
    streak_hit(108, 1, kRight),
    streak_hit(109, 1, kLeft),
    plain(110, {times(110, 2), {}, {}}),
    plain(111, {times(109, 2), {}, {}}),

    plain(1000, {up(19, 10), up(20, 2), up(21, 3)}),
    plain(1001, {up(22, 10), up(23, 2), up(24, 3)}),
    plain(1002, {fixed(93, 3), fixed(94, 1), fixed(95, 1)}),
    plain(1004, kFireStrike),
    pet_action(1010, kEmblemRed),
    pet_action(1011, kEmblemBlue),
    pet_action(1012, kEmblemGreen),
    plain(1013, {fixed(77, 2), fixed(78, 2), fixed(79, 2)}),
    plain(1014, kFireStrike),
    plain(1015, {up(54, 2), up(55, 4), up(56, 2)}),
    plain(1016, {up(62, 5), up(63, 2), {}}),
    plain(1017, {up(64, 5), up(65, 2), {}}),
    plain(1018, {up(66, 10), up(67, 1), {}}),
    plain(1019, {up(68, 5), up(69, 2), up(70, 2)}),
    plain(1020, {up(86, 10), {}, {}}),
    plain(1021, {up(88, 25), up(89, 25), up(90, 2)}),
    plain(1022, {fixed(104, 4), fixed(105, 3), {}}),
    plain(1023, {upto(51, 2), upto(52, 4), upto(53, 2)}),
    plain(1024, {upto(54, 1), upto(55, 2), upto(56, 1)}),
    plain(1025, {upto(62, 3), upto(63, 2), {}}),
    plain(1026, {upto(64, 3), upto(65, 2), {}}),
    plain(1027, {upto(66, 3), upto(67, 1), {}}),
    plain(1028, {upto(68, 3), upto(69, 2), upto(70, 2)}),
});
// A recipe added or removed has to be counted here too. The check covers the number of entries,
// not their order.
static_assert(kRecipes.size() == 48);

// k·p carries the rounding of a binary product (10 · 0.7 is a hair above 7):
// counts are taken as if it were exact.
constexpr Real kCountSlack = 1e-9;

// Translates a recipe's particle number into the id of the live type. The index isn't checked, so
// it has to lie within part_particle.
int part_type(int id) {
    return g2().part_particle[static_cast<std::size_t>(id)];
}

void apply_change(const EffectRecipe& r, eng::Particles& p) {
    switch (r.change) {
        case RecipeChange::none:
            return;
        case RecipeChange::streak_range:
            // Sets a range, so each streak takes its own angle between lo and hi.
            p.type_orientation(part_type(kPartStreak), r.lo, r.hi, 0, 0, false);
            return;
        case RecipeChange::slash_angle: {
            // One angle is drawn per call and used as both ends of the range for both types, which
            // makes all lines and streaks of the slash parallel. For kUpright that may be 93, and
            // all of them then stand at 93 degrees.
            const auto angle = static_cast<Real>(p.rng().irandom_range(r.lo, r.hi));
            p.type_orientation(part_type(kPartCritLine), angle, angle, 0, 0, false);
            p.type_orientation(part_type(kPartCritStreak), angle, angle, 0, 0, false);
            return;
        }
        case RecipeChange::emblem_colour:
            p.type_colour3(part_type(kPartEmblem), r.colour, kWhite, kEmblemRed);
            return;
    }
}

}  // namespace

std::span<const EffectRecipe> effect_recipes() {
    return kRecipes;
}

// Null for an unknown number, such as 1003. Otherwise the pointer leads into the constant table,
// so it stays valid and must not be freed.
const EffectRecipe* effect_recipe(int effect) {
    const auto* it = std::lower_bound(kRecipes.begin(), kRecipes.end(), effect,
                                      [](const EffectRecipe& r, int id) { return r.id < id; });
    return it != kRecipes.end() && it->id == effect ? &*it : nullptr;
}

// Turns a burst's rule and the power into a whole number of particles. A negative power counts as
// 0, except for fixed bursts, which don't look at it.
int recipe_count(const RecipeBurst& b, Real power, eng::Rng& rng) {
    if (b.rule == RecipeCount::fixed) return static_cast<int>(b.k);
    const Real v = std::max<Real>(0, b.k * power);
    switch (b.rule) {
        case RecipeCount::up:
            // Rounds up, so even a small power gives at least one particle: k = 10 at power 0.75
            // is 7.5 and gives 8, at power 0.01 it gives 1, and at power 0 none.
            return static_cast<int>(std::ceil(v - kCountSlack));
        case RecipeCount::upto:
            // The upper end is included: k = 3 at power 1 gives 0 to 3 particles, so the burst may
            // stay empty.
            return static_cast<int>(rng.irandom(std::floor(v + kCountSlack)));
        case RecipeCount::times: {
            const Real whole = std::floor(v + kCountSlack);
            const Real fraction = v - whole;
            // The fraction is the chance of one more: k = 2 at power 1.3 is 2.6, so 2 particles,
            // and a third in six calls out of ten. For a whole result the test stops before
            // next_unit(), and no random number is used up.
            return static_cast<int>(whole) + (fraction > kCountSlack && rng.next_unit() < fraction);
        }
        case RecipeCount::fixed:
            break;
    }
    return 0;
}

// An unknown effect number is ignored. The four coordinates are the edges of the area in which the
// particles appear, and they are the same for each burst of the recipe.
void re_effect_call(const eng::Instance* /*source*/, int effect, Real power, Real x1, Real x2,
                    Real y1, Real y2) {
    const EffectRecipe* r = effect_recipe(effect);
    // Before start-up has built the shared systems, there is nothing to burst into.
    if (r == nullptr || !eng::has_rt() || g2().part_system_hit < 0) return;
    eng::Particles& p = eng::rt().particles;
    // The number alone chooses the path: effects below kEffectFrontFirst burst evenly over the
    // rectangle, the others over the ellipse inside it, gathered towards the middle.
    const bool hit = effect < kEffectFrontFirst;
    for (std::size_t i = 0; i < r->bursts.size(); ++i) {
        const RecipeBurst& b = r->bursts[i];
        if (b.type < 0) break;
        const int count = recipe_count(b, power, p.rng());
        // Applied directly before its burst, so that the particles about to be made already get
        // the new angle or colour.
        if (r->change != RecipeChange::none && static_cast<std::size_t>(r->change_before) == i)
            apply_change(*r, p);
        if (hit)
            re_effect_hit(b.type, count, x1, x2, y1, y2, kRegionRectangle, kSpreadEven);
        else
            re_effect_particle(b.type, 0, count, x1, x2, y1, y2, kRegionEllipse, kSpreadGaussian);
    }
}

}  // namespace vm
