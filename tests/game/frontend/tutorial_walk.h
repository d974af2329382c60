#pragma once

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/tutorial/tutorial_runner.h"
#include "game/tutorial/tutorial_steps.h"
#include "game/widgets/button.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace vm::frontend_test {

// Follows the lobby tutorials as a player would: each step is ended the way
// its widget asks (a wait waited out, a tap anywhere, a press on the copied
// control), so the screens get only what the tutorial lets through.
class TutorialWalk : public FrontendTest {
  protected:
    // The runner playing the script, or none.
    m_tutorial* runner(int script) {
        m_tutorial* found = nullptr;
        run().world.for_each<m_tutorial>([&](m_tutorial& r) {
            if (r.script == script) found = &r;
        });
        return found;
    }
    // The step the script's runner stands at, 0 when none plays it.
    int step_of(int script) {
        const m_tutorial* r = runner(script);
        return r == nullptr ? 0 : r->step;
    }
    // The copy a press step put up of its control, once it has (5 frames on).
    o_zui_button* copied_control(int script) {
        const m_tutorial* r = runner(script);
        const auto* w =
            r == nullptr ? nullptr : run().world.get<m_tutorial_action_button>(r->stepobject);
        if (w == nullptr) return nullptr;
        for (const eng::InstId c : w->__child)
            if (auto* b = run().world.get<o_zui_button>(c)) return b;
        return nullptr;
    }
    // Ends the current step of the script's runner as its widget asks.
    void follow(int script) {
        const m_tutorial* r = runner(script);
        ASSERT_NE(r, nullptr) << "no runner of script " << script;
        const int step = r->step;
        const eng::InstId widget = r->stepobject;
        const eng::InstId id = r->id();
        if (run().world.get<m_tutorial_action_delay>(widget) != nullptr) {
            for (int n = 0; n < 200 && run().world.exists(id) && step_of(script) == step; ++n)
                frames(1);
        } else if (run().world.get<m_tutorial_action_full>(widget) != nullptr) {
            frames(1);
            tap_at(400, 240);
        } else if (run().world.get<m_tutorial_action_button>(widget) != nullptr) {
            frames(6);
            o_zui_button* copy = copied_control(script);
            ASSERT_NE(copy, nullptr) << "step " << step << " copied no control";
            tap(copy->id());
        } else {
            FAIL() << "step " << step << " of script " << script << " has no step widget";
        }
        ASSERT_TRUE(!run().world.exists(id) || step_of(script) == step + 1)
            << "step " << step << " of script " << script << " did not end";
    }
    // Follows the script's runner until it stands at the step.
    void walk_to(int script, int step) {
        while (step_of(script) != 0 && step_of(script) < step && !HasFatalFailure()) follow(script);
        ASSERT_EQ(step_of(script), step);
    }
    // Follows the script's runner to its end.
    void walk_out(int script) {
        for (int n = 0; n < 40 && runner(script) != nullptr && !HasFatalFailure(); ++n)
            follow(script);
        ASSERT_EQ(runner(script), nullptr);
    }
};

}  // namespace vm::frontend_test
