/*
 * Turns a drop kind and a value into pick-ups thrown from an instance's position. re_item_create
 * selects by kind name, and launch creates the object and gives it its value and random speeds.
 * The user events run last, once the kind's own fields are filled in. An unknown kind creates
 * nothing.
 */
#include "game/items/item_create.h"

#include <array>
#include <cmath>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/effects/effect_particle.h"
#include "game/items/pickups.h"

namespace vm {

namespace {

constexpr std::array<int, 4> kCoinDenominations = {100, 50, 25, 10};
constexpr int kCoinGlintParticle = 32;
constexpr Real kOrbMagnetRange = 128;

// Launch speeds per kind: vertical (negative is up) and horizontal ranges.
struct Launch {
    Real up_from, up_to, side_from, side_to;
};
constexpr Launch kCoinLaunch = {-16, -6, -6, 6};
constexpr Launch kThingLaunch = {-12, -6, -6, 6};
constexpr Launch kOrbLaunch = {-6, 6, -6, 6};
constexpr Launch kBuffLaunch = {-6, -3, 0, 0};

template <class T>
T& launch(const eng::Instance& self, const Launch& l, Real value) {
    auto& rng = eng::game_rng();
    T* p = eng::rt().world.create<T>(self.x, self.y);
    p->value = value;
    p->wspeed = rng.random_range(l.up_from, l.up_to);
    // Equal ends are taken as they are without a draw, so a buff draws one speed here and the
    // other kinds two. A changed number of draws would shift later results of the shared
    // generator.
    p->sspeed = l.side_from == l.side_to ? l.side_from : rng.random_range(l.side_from, l.side_to);
    return *p;
}

void glint(const eng::Instance& p) {
    // Both x limits and both y limits are equal, so the region shrinks to the pick-up's own point.
    re_effect_particle(kCoinGlintParticle, 0, 1, p.x, p.x, p.y, p.y, kRegionRectangle, kSpreadEven);
}

template <class T>
void make_thing(const eng::Instance& self, Real value) {
    T& p = launch<T>(self, kThingLaunch, value);
    p.event_user(0);
    p.event_user(1);
    glint(p);
}

void make_orb(const eng::Instance& self, int effect, Real value) {
    auto& p = launch<item_orb>(self, kOrbLaunch, value);
    p.m_range = kOrbMagnetRange;
    p.effect_type = effect;
    p.event_user(0);
    p.event_user(1);
}

}  // namespace

std::vector<int> coin_split(int amount) {
    std::vector<int> coins;
    // Takes the largest coin that still fits: 187 becomes 100, 50, 25, 10 and 2, and 9 becomes
    // four 2s and a 1. The coins add up to the amount; zero or less gives an empty list.
    int left = amount > 0 ? amount : 0;
    for (const int d : kCoinDenominations) {
        for (; left >= d; left -= d) coins.push_back(d);
    }
    for (; left >= 2; left -= 2) coins.push_back(2);
    if (left == 1) coins.push_back(1);
    return coins;
}

void re_item_create(const eng::Instance& self, std::string_view kind, eng::Real value) {
    if (kind == "gold") {
        // The fraction is dropped before the split: 12.7 throws a 10 and a 2, and a value below 1
        // throws nothing.
        for (const int coin : coin_split(static_cast<int>(std::floor(value)))) {
            auto& c = launch<item_gold>(self, kCoinLaunch, coin);
            c.event_user(0);
            c.event_user(1);
        }
    } else if (kind == "item") {
        // The caller's value is not used for equipment; the pick-up gets 0.
        make_thing<item_item>(self, 0);
    } else if (kind == "consume") {
        make_thing<item_consume>(self, value);
    } else if (kind == "orb") {
        // Draws effect 0 or 1, the ones "horb" and "morb" fix, before launch draws the speeds.
        make_orb(self, static_cast<int>(eng::game_rng().irandom(1)), value);
    } else if (kind == "horb") {
        make_orb(self, 0, value);
    } else if (kind == "morb") {
        make_orb(self, 1, value);
    } else if (kind == "eorb") {
        make_orb(self, 2, value);
    } else if (kind == "buff") {
        auto& b = launch<item_buff>(self, kBuffLaunch, 0);
        // For a buff the value selects the effect, so launch is given 0, and user event 1 runs
        // without event 0.
        b.effect_type = static_cast<int>(value);
        b.event_user(1);
        glint(b);
    }
}

}  // namespace vm
