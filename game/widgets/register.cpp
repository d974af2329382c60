/*
 * Enters the widget object types into the game's registry, each C++ class paired with the name
 * string it is known by. It then gives the popups their place in the HUD tick.
 */
#include "game/widgets/register.h"

#include "game/core/registry.h"
#include "game/widgets/black.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "game/widgets/loading.h"
#include "game/widgets/popup.h"
#include "game/widgets/sprite.h"
#include "game/widgets/tooltip.h"
#include "game/widgets/zui_main.h"

namespace vm {

void widgets_register(GameRegistry& reg) {
    reg.type<o_zui_main>("o_zui_main");
    reg.type<o_zui_button>("o_zui_button");
    // The second type argument names the base type, and that base is registered before the type
    // that derives from it.
    reg.type<o_ui_button, o_zui_button>("o_ui_button");
    reg.type<o_zui_button_turbo, o_zui_button>("o_zui_button_turbo");
    reg.type<o_ui_label>("o_ui_label");
    reg.type<o_ui_label_surface>("o_ui_label_surface");
    reg.type<o_ui_sprite>("o_ui_sprite");
    reg.type<o_ui_sprite_stretched>("o_ui_sprite_stretched");
    reg.type<o_ui_particle>("o_ui_particle");
    reg.type<o_ui_loading>("o_ui_loading");
    reg.type<o_ui_black>("o_ui_black");
    reg.type<o_ui_popup>("o_ui_popup");
    reg.type<o_ui_popup_message, o_ui_popup>("o_ui_popup_message");
    reg.type<sys_ui_tooltip>("sys_ui_tooltip");

    // Event 9 is the slot popup_tick is bound to on o_ui_popup.
    reg.hud_tick_event<o_ui_popup>(HudTick::popups, 9);
}

}  // namespace vm
