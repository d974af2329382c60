/*
 * Builds a lobby room around one main window and runs it until the room ends. root_build makes the
 * frame, then the window, puts it at the start of its slide and starts the tutorial if its bit is
 * still clear; on_step then moves the slide on. The four room classes differ only in window type,
 * tutorial bit and script.
 */
#include "game/screens/lobby_rooms.h"

#include "engine/runtime/runtime.h"
#include "engine/world/room.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/tutorial/tutorial_runner.h"
#include "game/tutorial/tutorial_texts.h"

namespace vm {

namespace {

constexpr eng::Real kWindowDepth = -10;

}  // namespace

// --- roots ---------------------------------------------------------------------------

void lobby_window_root::on_step() {
    lobby_slide();
}

void lobby_window_root::on_room_end() {
    // The lookup gives null when no window was made or it is already gone, and the root's own
    // ending still runs.
    if (auto* w = eng::rt().world.get<parent_lobby_window>(window)) w->leave_room();
    parent_lobby::on_room_end();
}

void lobby_window_root::root_build() {
    frame_build();
    popup_exit = eng::kNoone;
    const eng::View& v = eng::rt().rooms.view();
    __width = v.w;
    __height = v.h;
    if (ZuiWidget* w = zui_create(*this, v.w / 2, v.h / 2 - 14, window_type(), kWindowDepth)) {
        window = w->id();
        // The resting height is noted before slide_windows shifts the window.
        window_y_orig = w->__y;
    }
    // Placed for the first frame of the slide: above the view.
    slide_windows(lobby_slide_offset(animate));
    if ((g2().game_tutorial & tutorial_bit()) == 0) tutorial_start(tutorial_script());
}

unsigned m_stat::tutorial_bit() const {
    return kTutorialStatShown;
}
int m_stat::tutorial_script() const {
    return kTutorialScriptStatM;
}
unsigned m_skill::tutorial_bit() const {
    return kTutorialSkillShown;
}
int m_skill::tutorial_script() const {
    return kTutorialScriptSkillM;
}
unsigned m_inven::tutorial_bit() const {
    return kTutorialInvenShown;
}
int m_inven::tutorial_script() const {
    return kTutorialScriptInven;
}
unsigned m_shop::tutorial_bit() const {
    return kTutorialShopShown;
}
int m_shop::tutorial_script() const {
    return kTutorialScriptShop;
}

}  // namespace vm
