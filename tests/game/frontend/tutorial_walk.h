#pragma once

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/tutorial/tutorial_runner.h"
#include "game/tutorial/tutorial_steps.h"
#include "game/widgets/button.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace vm::frontend_test {

// Follows the tutorials as a player would, on a fixture of the front end's
// (the lobby's, or the screens' over it): each step is ended the way its
// widget asks (a wait waited out, a tap anywhere, a press on the copied
// control), so the screens get only what the tutorial lets through.
template <class Base>
class TutorialWalkOn : public Base {
  protected:
    // Any script's runner, where a test names none.
    static constexpr int kAnyScript = -1;

    // The runner playing the script, or none.
    m_tutorial* runner(int script = kAnyScript) {
        m_tutorial* found = nullptr;
        this->run().world.template for_each<m_tutorial>([&](m_tutorial& r) {
            if (found == nullptr && (script == kAnyScript || r.script == script)) found = &r;
        });
        return found;
    }
    // The step the script's runner stands at, 0 when none plays it.
    int step_of(int script = kAnyScript) {
        const m_tutorial* r = runner(script);
        return r == nullptr ? 0 : r->step;
    }
    // The step widgets standing.
    int overlays() {
        return this->template count<m_tutorial_action_full>() +
               this->template count<m_tutorial_action_button>() +
               this->template count<m_tutorial_action_delay>();
    }
    // The current step widget's child of the type, or null.
    template <class T>
    T* step_child(int script = kAnyScript) {
        const m_tutorial* r = runner(script);
        const ZuiWidget* w = r == nullptr ? nullptr : zui_get(r->stepobject);
        if (w == nullptr) return nullptr;
        for (const eng::InstId c : w->__child)
            if (auto* child = dynamic_cast<T*>(zui_get(c))) return child;
        return nullptr;
    }
    // The copy a press step put up of its control, once it has (5 frames on).
    o_zui_button* copied_control(int script) {
        const m_tutorial* r = runner(script);
        if (r == nullptr ||
            this->run().world.template get<m_tutorial_action_button>(r->stepobject) == nullptr)
            return nullptr;
        return step_child<o_zui_button>(script);
    }
    // A tap step's tap, where no control is.
    void tap_anywhere() { this->tap_at(tap_x, tap_y); }
    // Presses the control that the current press step copies over it, once
    // the copy is up.
    void press(eng::InstId control) {
        this->frames(5);
        this->tap(control);
    }

    // Ends the current step of the script's runner as its widget asks.
    void follow(int script) {
        const m_tutorial* r = runner(script);
        ASSERT_NE(r, nullptr) << "no runner of script " << script;
        const int step = r->step;
        const eng::InstId widget = r->stepobject;
        const eng::InstId id = r->id();
        eng::World& world = this->run().world;
        if (world.get<m_tutorial_action_delay>(widget) != nullptr) {
            for (int n = 0; n < 200 && world.exists(id) && step_of(script) == step; ++n)
                this->frames(1);
        } else if (world.get<m_tutorial_action_full>(widget) != nullptr) {
            this->frames(1);
            tap_anywhere();
        } else if (world.get<m_tutorial_action_button>(widget) != nullptr) {
            this->frames(6);
            o_zui_button* copy = copied_control(script);
            ASSERT_NE(copy, nullptr) << "step " << step << " copied no control";
            this->tap(copy->id());
        } else {
            FAIL() << "step " << step << " of script " << script << " has no step widget";
        }
        ASSERT_TRUE(!world.exists(id) || step_of(script) == step + 1)
            << "step " << step << " of script " << script << " did not end";
    }
    // Runs frames until the script's runner reaches the step (at most 120),
    // ending no step itself.
    void until_step(int step, int script = kAnyScript) {
        for (int i = 0; i < 120 && runner(script) != nullptr && step_of(script) < step; ++i)
            this->frames(1);
        ASSERT_EQ(step_of(script), step);
    }
    // Follows the script's runner until it stands at the step.
    void walk_to(int script, int step) {
        while (step_of(script) != 0 && step_of(script) < step && !this->HasFatalFailure())
            follow(script);
        ASSERT_EQ(step_of(script), step);
    }
    // Follows the script's runner to its end.
    void walk_out(int script) {
        for (int n = 0; n < 40 && runner(script) != nullptr && !this->HasFatalFailure(); ++n)
            follow(script);
        ASSERT_EQ(runner(script), nullptr);
    }

    // Where a tap step is tapped: the middle of the screen unless a fixture
    // picks another point clear of its screen's controls.
    eng::Real tap_x = 400, tap_y = 240;
};

using TutorialWalk = TutorialWalkOn<FrontendTest>;

}  // namespace vm::frontend_test
