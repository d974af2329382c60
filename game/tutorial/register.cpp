/*
 * Binds the tutorial classes to the string names the registry knows them by: the m_tutorial
 * family, the coach-mark overlay, the stage hints with their markers, and the combo trainer.
 */
#include "game/tutorial/register.h"

#include "game/core/registry.h"
#include "game/tutorial/coach_mark.h"
#include "game/tutorial/tuto_combo.h"
#include "game/tutorial/tuto_manager.h"
#include "game/tutorial/tutorial_runner.h"
#include "game/tutorial/tutorial_steps.h"

namespace vm {

void tutorial_register(GameRegistry& reg) {
    reg.type<m_tutorial>("m_tutorial");
    reg.type<m_tutorial_action_full>("m_tutorial_action_full");
    reg.type<m_tutorial_action_button>("m_tutorial_action_button");
    reg.type<m_tutorial_action_delay>("m_tutorial_action_delay");
    reg.type<m_tutorial_desc_full>("m_tutorial_desc_full");
    reg.type<m_tutorial_desc_bottom>("m_tutorial_desc_bottom");
    reg.type<m_tutorial_desc_top>("m_tutorial_desc_top");
    reg.type<m_tutorial_sub_highlight>("m_tutorial_sub_highlight");
    reg.type<o_ui_popup_help>("o_ui_popup_help");
    reg.type<sys_tuto_maneger>("sys_tuto_maneger");
    reg.type<sys_tuto_interface>("sys_tuto_interface");
    // The three texts are bound by name to the members that sys_tuto_parent::on_draw prints, so a
    // renamed member must be changed here too.
    reg.type<sys_tuto_parent>("sys_tuto_parent")
        .text("message", &sys_tuto_parent::message)
        .text("message_left", &sys_tuto_parent::message_left)
        .text("message_right", &sys_tuto_parent::message_right);
    // The second type argument names the base class, whose on_create or on_draw these classes call
    // from their own overrides.
    reg.type<sys_tuto_skill_1, sys_tuto_parent>("sys_tuto_skill_1");
    reg.type<sys_tuto_fever, sys_tuto_parent>("sys_tuto_fever");
    reg.type<sys_tuto_combo>("sys_tuto_combo");
}

}  // namespace vm
