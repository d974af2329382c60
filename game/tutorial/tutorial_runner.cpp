/*
 * Maps script numbers to step functions and moves runners through them. Starting a tutorial makes
 * a runner and fires its user event 0; finishing a step fires it again on every runner. That event
 * destroys the old step's widget, then asks the script for the next, and the runner goes when none
 * is made.
 */
#include "game/tutorial/tutorial_runner.h"

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/widgets/zui_main.h"

namespace vm {

namespace {

std::map<int, TutorialScript>& scripts() {
    static std::map<int, TutorialScript> table;
    return table;
}

}  // namespace

void tutorial_script_set(int number, TutorialScript script) {
    if (script == nullptr)
        scripts().erase(number);
    else
        scripts()[number] = script;
}

eng::InstId tutorial_script_run(int number, int step) {
    const auto it = scripts().find(number);
    return it == scripts().end() ? eng::kNoone : it->second(step);
}

void m_tutorial::advance() {
    if (ZuiWidget* w = zui_get(stepobject)) zui_destroy(*w);
    ++step;
    stepobject = tutorial_script_run(script, step);
    if (stepobject == eng::kNoone) instance_destroy();
}

bool tutorial_start(int script) {
    auto* runner = eng::rt().world.create<m_tutorial>(0, 0);
    // The id is taken before the event, because the first advance may already destroy the runner.
    const eng::InstId id = runner->id();
    runner->script = script;
    eng::log_debug("tutorial " + std::to_string(script) + " starts");
    runner->event_user(0);
    return eng::rt().world.exists(id);
}

void tutorial_step_done() {
    eng::rt().world.for_each<m_tutorial>([](m_tutorial& r) { r.event_user(0); });
}

}  // namespace vm
