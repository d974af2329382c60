#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/gfx/gfx.h"
#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/effects/effect_holder.h"
#include "tests/support/game_run.h"

namespace vm::test {

// What the shared particle systems hold, seen from a test: their counts, and
// what a system's live particles draw (built-in shape or sprite, colour,
// angle, alpha at their present age), in the running game.
class SharedParticles {
  public:
    eng::Particles& p() const { return eng::rt().particles; }
    int front() const { return p().particle_count(g2().part_system_front); }
    int hit() const { return p().particle_count(g2().part_system_hit); }
    // The five, in the order the game tick steps them.
    std::array<int, 5> systems() const {
        const global2& g = g2();
        return {g.part_system_front, g.part_system_back, g.part_system_hit, g.map_part_system_front,
                g.map_part_system_back};
    }
    std::array<int, 5> counts() const {
        std::array<int, 5> out{};
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = p().particle_count(systems()[i]);
        return out;
    }
    std::vector<eng::ParticleQuad> drawn(int system) const {
        eng::Runtime& run = eng::rt();
        run.recorder.begin_frame();
        run.gfx.draw_particles(system);
        std::vector<eng::ParticleQuad> out;
        for (const eng::DrawCmd& c : run.recorder.commands(eng::DrawOp::particles))
            out.insert(out.end(), c.particles.begin(), c.particles.end());
        return out;
    }
    std::vector<eng::ParticleQuad> drawn_with_sprite(int system, int sprite) const {
        std::vector<eng::ParticleQuad> out;
        for (const eng::ParticleQuad& q : drawn(system))
            if (q.sprite == sprite) out.push_back(q);
        return out;
    }
    // n particles of the battle type straight into the front or hit system.
    void fill_front(int n, int type = kLongLived) const {
        const global2& g = g2();
        p().emitter_burst(g.part_emitter_front[0], g.part_particle[type], n);
    }
    void fill_hit(int n, int type = kLongLived) const {
        const global2& g = g2();
        p().emitter_burst(g.part_emitter_hit[0], g.part_particle[type], n);
    }
    void clear() const { effect_shared_systems_clear(); }

    // Warm rising sparkles: 45 to 60 steps.
    static constexpr int kLongLived = 19;
};

}  // namespace vm::test
