/*
 * Registers the four developer types under their script-visible names, the two windows with
 * o_ui_popup as an extra type argument.
 */
#include "game/devtools/register.h"

#include "game/core/registry.h"
#include "game/devtools/debug_menu.h"
#include "game/devtools/debug_tool.h"
#include "game/widgets/popup.h"

namespace vm {

void devtools_register(GameRegistry& reg) {
    reg.type<sys_debug_tool>("sys_debug_tool");
    reg.type<m_debug_menu_ingame, o_ui_popup>("m_debug_menu_ingame");
    reg.type<m_debug_menu, o_ui_popup>("m_debug_menu");
    reg.type<draw_line_delay>("draw_line_delay");
}

}  // namespace vm
