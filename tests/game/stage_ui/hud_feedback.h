#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "tests/game/stage_ui/stage_room.h"

namespace vm::test {

// Runs the code it is given in its step and then goes: a piece made by it is
// made in the middle of a frame, as the game's own callers make theirs, and
// is drawn in that same frame before its first step.
class hud_feedback_maker final : public eng::Instance {
  public:
    static std::function<void()>& code() {
        static std::function<void()> c;
        return c;
    }

  protected:
    void on_step() override {
        if (code()) code()();
        code() = nullptr;
        instance_destroy();
    }
};

// A bare stage room with the HUD shown and one whole HUD tick a frame: the
// floating feedback of a fight, watched frame by frame in the recorder.
class HudFeedback : public StageRoom {
  protected:
    void SetUp() override {
        if (eng::type_of<hud_feedback_maker>() == eng::kNoType)
            eng::define_type<hud_feedback_maker>("hud_feedback_maker");
        enter();
        g2().interface_view = 2;
        // Whole ticks, one per frame, whatever the frame timer says.
        g2().sync_option = 0;
    }

    void frames(int n) { game.frames(n); }

    // The frame's draws of one kind.
    std::vector<eng::DrawCmd> draws(eng::DrawOp op) { return game.run().recorder.commands(op); }
    std::vector<eng::DrawCmd> texts(std::string_view text) {
        std::vector<eng::DrawCmd> out;
        for (const eng::DrawCmd& d : draws(eng::DrawOp::text))
            if (d.text == text) out.push_back(d);
        return out;
    }
    std::vector<eng::DrawCmd> sprites(std::string_view name) {
        const int spr = game.run().assets.find_sprite(name);
        std::vector<eng::DrawCmd> out;
        for (const eng::DrawCmd& d : draws(eng::DrawOp::sprite))
            if (d.sprite == spr) out.push_back(d);
        return out;
    }
    // Whether a draw went through the colour-blend shader, a white silhouette.
    static bool white(const eng::DrawCmd& d) { return d.state.shader == g2().shader_color; }

    // One frame in whose step `make` runs.
    void frame_making(std::function<void()> make) {
        hud_feedback_maker::code() = std::move(make);
        run().world.create<hud_feedback_maker>(0, 0);
        frames(1);
    }

    template <class T>
    int count() {
        return run().world.count(eng::type_of<T>());
    }
    template <class T>
    T* first() {
        return run().world.first<T>();
    }
};

}  // namespace vm::test
