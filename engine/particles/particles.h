#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/rng.h"
#include "engine/core/types.h"

namespace eng {

class Assets;
class Gfx;

// Built-in particle looks. Each is a white image kParticleShapeSize pixels
// square centred on the particle, tinted by its colour; size 1 draws it at
// that size.
enum class PartShape {
    pixel,
    disk,
    square,
    line,
    star,
    circle,
    ring,
    sphere,
    flare,
    spark,
    explosion,
    cloud,
    smoke,
    snow
};
inline constexpr int kParticleShapeSize = 64;

// Emitter regions and how particles spread over them.
enum class PartRegion { rectangle, ellipse, diamond, line };
enum class PartDistribution { linear, gaussian, inverse_gaussian };

// Particle systems, their emitters and particle types.
//
// Handles are small numbers, never reused within a run; -1 is none. An
// unknown handle is refused with a log line and changes nothing; queries on
// it answer 0.
//
// A system holds live particles in its own coordinates: its position offsets
// both their drawing and its emitters' regions, so moving the system moves
// its particles. A step of a system advances every live particle once and
// then lets each streaming emitter emit. A particle of life n steps is gone
// after its n-th step; one made by a burst takes its first step at the
// system's next step, so a burst made during a game tick whose owner steps
// the system at the end of the tick has taken one step when the tick ends.
//
// A type is a shared record. A burst copies nothing from it but a reference
// to the values it has at that moment, so a change to a type applies to
// later bursts only; particles already made keep the values they were born
// with.
//
// Random numbers come from a generator of their own (seeded from the run's
// seed), so the game's generator does not depend on how many particles
// were made.
class Particles final {
  public:
    Particles(const Assets& assets, std::uint64_t seed);
    Particles(const Particles&) = delete;
    Particles& operator=(const Particles&) = delete;
    ~Particles();

    // Systems. A new system has depth 0, position (0, 0) and automatic update
    // and drawing on.
    int system_create();
    void system_destroy(int ps);
    bool system_exists(int ps) const;
    void system_depth(int ps, Real depth);
    Real system_get_depth(int ps) const;
    void system_position(int ps, Real x, Real y);
    void system_automatic_update(int ps, bool on);
    void system_automatic_draw(int ps, bool on);
    // Steps the system by hand (steps of 0 or less do nothing).
    void system_update(int ps, int steps = 1);
    // Removes every live particle; emitters and types stay.
    void system_clear(int ps);
    int particle_count(int ps) const;
    // Draws the live particles, oldest first, with the system's offset, as
    // one submission (Gfx::particle_quads).
    void system_draw(int ps, Gfx& g) const;

    // Emitters belong to a system and go with it. A new emitter is a point
    // at (0, 0) and streams nothing.
    int emitter_create(int ps);
    void emitter_destroy(int em);
    bool emitter_exists(int em) const;
    // The region from (xmin, ymin) to (xmax, ymax) in the system's
    // coordinates; a line runs from the first corner to the second.
    void emitter_region(int em, Real xmin, Real xmax, Real ymin, Real ymax, PartRegion shape,
                        PartDistribution distribution);
    // Makes count particles of the type now; -n makes one with a chance of
    // 1 in n; 0 makes none.
    void emitter_burst(int em, int type, int count);
    // Bursts count particles of the type (same rule) at every step of the
    // system; a count of 0 stops it.
    void emitter_stream(int em, int type, int count);

    // Types. A new type is a white, opaque size-1 pixel at rest that lives
    // 100 steps.
    int type_create();
    void type_destroy(int pt);
    bool type_exists(int pt) const;
    void type_shape(int pt, PartShape shape);
    // A sprite instead of a shape: its first frame, or a random frame per
    // particle; animate runs through the frames one per step, or once over
    // the life when stretch is set.
    void type_sprite(int pt, int sprite, bool animate, bool stretch, bool random_frame);
    // Start size drawn between min and max, growth per step, wiggle.
    void type_size(int pt, Real min, Real max, Real incr, Real wiggle);
    void type_scale(int pt, Real xscale, Real yscale);
    // One colour, or two or three stops over the life.
    void type_colour1(int pt, Colour c);
    void type_colour2(int pt, Colour c1, Colour c2);
    void type_colour3(int pt, Colour c1, Colour c2, Colour c3);
    void type_alpha1(int pt, Real a);
    void type_alpha2(int pt, Real a1, Real a2);
    void type_alpha3(int pt, Real a1, Real a2, Real a3);
    // Pixels per step: start speed between min and max, change per step, wiggle.
    void type_speed(int pt, Real min, Real max, Real incr, Real wiggle);
    // Degrees counter-clockwise: start direction, turn per step, wiggle.
    void type_direction(int pt, Real min, Real max, Real incr, Real wiggle);
    // Added to the velocity at every step, toward the direction (270 down).
    void type_gravity(int pt, Real amount, Real direction);
    // The drawn image's angle: start angle, turn per step, wiggle; relative
    // adds the direction of motion.
    void type_orientation(int pt, Real min, Real max, Real incr, Real wiggle, bool relative);
    void type_blend(int pt, bool additive);
    // Life in steps, drawn between min and max (whole numbers, at least 1).
    void type_life(int pt, int min, int max);

    // Frees every system, emitter and type (a game restart); handles made
    // afterwards are still new ones.
    void forget_all();

    // The frame's automatic update: steps once every system with automatic
    // update on, in creation order.
    void auto_update();
    struct DrawSlot {
        int system = -1;
        Real depth = 0;
    };
    // The systems with automatic drawing on, in creation order (into a
    // caller's list, cleared first).
    std::vector<DrawSlot> auto_drawn() const;
    void auto_drawn(std::vector<DrawSlot>& out) const;

    Rng& rng() { return rng_; }

    struct TypeValues;
    struct System;
    struct Emitter;

  private:
    System* system(int ps, const char* what);
    const System* system(int ps) const;
    Emitter* emitter(int em, const char* what);
    TypeValues* edit(int pt, const char* what);
    void emit(System& s, const Emitter& e, int type, int count);
    void step(System& s);

    const Assets& assets_;
    Rng rng_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<std::unique_ptr<Emitter>> emitters_;
    std::vector<std::shared_ptr<TypeValues>> types_;
};

}  // namespace eng
