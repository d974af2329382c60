#include "game/stage/pause.h"

#include <string_view>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/frame_sync.h"
#include "game/core/room_change.h"
#include "game/effects/screen_flash.h"
#include "game/stage/stage_controller.h"

namespace vm {

namespace {

// The pause overlay belongs to the front end, which builds on the stage.
constexpr std::string_view kPauseOverlay = "o_ui_pause";

// The core set by type name: each type covers its children (the language
// tables, the button kinds).
constexpr std::string_view kCoreSet[] = {
    "global2",
    "__database",
    "__localize",
    "sys_frame_sync",
    "sys_gamepad",
    "x_session",
    "o_zui_main",
    "o_zui_button",
    "o_ui_label",
    "o_ui_sprite",
    "o_ui_sprite_stretched",
    "o_ui_black",
};

template <class T>
void destroy_all() {
    const eng::TypeId t = eng::type_of<T>();
    if (t != eng::kNoType) eng::rt().world.destroy_type(t);
}

}  // namespace

void pause_core_set_activate() {
    eng::World& w = eng::rt().world;
    for (const std::string_view name : kCoreSet) {
        const eng::TypeId t = eng::types().find(name);
        if (t != eng::kNoType) w.activate_type(t);
    }
}

void re_sys_pause_call(int on) {
    eng::World& w = eng::rt().world;
    const eng::TypeId overlay_type = eng::types().find(kPauseOverlay);
    eng::Instance* overlay = overlay_type == eng::kNoType ? nullptr : w.nth(overlay_type, 0);
    if (on == 0) {
        if (auto* o = dynamic_cast<PauseOverlay*>(overlay)) o->opening = 0;
        return;
    }
    sys_game* controller = stage_controller();
    if (overlay != nullptr || controller == nullptr) return;
    destroy_all<sys_screen_fade_out>();
    destroy_all<sys_screen_flash>();
    destroy_all<sys_pause_after_obj>();
    w.deactivate_all_except({controller->id()});
    pause_core_set_activate();
    controller->time[kTimerPause] = 1;
}

void sys_pause_after_obj::on_create() {
    eng::Runtime& r = eng::rt();
    r.rooms.state().speed = 60;
    r.set_draw_enabled(true);
    alarm[0] = 1;
}

void sys_pause_after_obj::resume() {
    const eng::TypeId clock = eng::type_of<sys_frame_sync>();
    if (clock == eng::kNoType || !eng::rt().world.exists_type(clock))
        if (sys_game* controller = stage_controller()) controller->time[kTimerFrameClock] = 5;
    instance_destroy();
}

}  // namespace vm
