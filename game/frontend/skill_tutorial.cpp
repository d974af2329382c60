#include "game/frontend/skill_tutorial.h"

#include <array>

#include "game/frontend/lobby_panels.h"
#include "game/text/languages.h"
#include "game/text/localize.h"
#include "game/tutorial/tutorial_runner.h"
#include "game/tutorial/tutorial_steps.h"
#include "game/tutorial/tutorial_texts.h"

namespace vm {

namespace {

using K = TutorialStepKind;
using C = TutorialCaption;

// The Skill tab of the bottom panel.
constexpr std::size_t kSkillTab = 2;

// The tab press slides the lobby out and changes room during the wait that
// follows; the wait's end starts the window tutorial in the skill room.
constexpr std::array kSkill{
    TutorialStep{.kind = K::wait, .delay = 45},
    TutorialStep{.kind = K::tap,
                 .caption = C::bottom,
                 .text = [] { return loc().LANG_TUTORIAL_SKILL[0]; },
                 .also = [] { tutorial_flag_set_once(kTutorialSkillShown); }},
    TutorialStep{.kind = K::press,
                 .caption = C::top,
                 .text = [] { return tutorial_select_prompt(loc().LANG_SKILL); },
                 .target = [] { return tutorial_control(&m_bottom_panel::button, kSkillTab); }},
    TutorialStep{.kind = K::wait, .delay = 45},
    TutorialStep{.kind = K::end, .also = [] { tutorial_start(kTutorialScriptSkillM); }},
};

}  // namespace

eng::InstId tutorial_script_skill(int step) {
    return tutorial_play(kSkill, step);
}

void skill_tutorial_install() {
    tutorial_script_set(kTutorialScriptSkill, tutorial_script_skill);
}

}  // namespace vm
