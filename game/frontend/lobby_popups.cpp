/*
 * Gives the options and tip popups their shared frame: a size, a title and a close button whose
 * click disables the popup and sets opening to 0.
 */
#include "game/frontend/lobby_popups.h"

#include "engine/world/object_type.h"
#include "game/frontend/lobby.h"
#include "game/text/languages.h"

namespace vm {

void lobby_frame_popup::frame_init() {
    event_inherited();
    // Must come before the close button, whose x is taken from __width.
    popup_size();
    button_close = lobby_close_button(*this, __width - 22, 22, 50)->id();
}

void lobby_frame_popup::click() {
    if (lastbutton == button_close) {
        __enabled = 0;
        opening = 0;
    }
}

void m_popup_setting::popup_size() {
    __width = 560;
    __height = 360;
    caption = loc().LANG_SETTING;
}

void m_popup_tip::popup_size() {
    __width = 560;
    __height = 184;
    caption = "TIP";
}

}  // namespace vm
