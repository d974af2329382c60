#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The lobby tutorial scripts by number.
inline constexpr int kTutorialScriptMap = 319;
inline constexpr int kTutorialScriptAct2nMode = 320;
inline constexpr int kTutorialScriptStat = 321;
inline constexpr int kTutorialScriptStatM = 322;
inline constexpr int kTutorialScriptSkill = 323;
inline constexpr int kTutorialScriptSkillM = 324;
inline constexpr int kTutorialScriptInven = 325;
inline constexpr int kTutorialScriptShop = 326;
// A test sequence on the map room's controls; nothing starts it.
inline constexpr int kTutorialScriptBasic = 327;

// A script builds the step widget of the given step (1, 2, 3 ...) under the
// widget root and answers it, or answers none (-4) to end the tutorial.
using TutorialScript = eng::InstId (*)(int step);

// The script behind a number; the tutorials install theirs. Setting nullptr
// removes it.
void tutorial_script_set(int number, TutorialScript script);
// Runs the numbered script for the step; a number without a script makes no
// step, so its tutorial ends at once.
eng::InstId tutorial_script_run(int number, int step);

// The runner of one lobby tutorial: each advance (user event 0) ends the
// current step's widget, runs the script for the next step and ends the
// runner when the script made no widget. Persistent: a runner and its step
// outlive a change of room.
class m_tutorial final : public eng::Instance {
  public:
    m_tutorial() { persistent = true; }
    int script = -1;
    int step = 0;
    eng::InstId stepobject = eng::kNoone;

    static void events(eng::EventTable<m_tutorial>& e) { e.user(0, &m_tutorial::advance); }

  private:
    void advance();
};

// Makes a runner for the script and advances it to its first step. Answers
// whether the runner still stands (its script made a step).
bool tutorial_start(int script);

// A step widget's step is done: advances every runner once (one broadcast for
// all). A runner started during the broadcast is not advanced by it.
void tutorial_step_done();

}  // namespace vm
