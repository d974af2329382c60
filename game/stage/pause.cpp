#include "game/stage/pause.h"

#include <string_view>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/save_file.h"
#include "game/core/sound.h"
#include "game/effects/effect_draw_switch.h"
#include "game/effects/fever.h"
#include "game/effects/screen_flash.h"
#include "game/items/progression.h"
#include "game/stage/stage_controller.h"
#include "game/stage_ui/control_pad.h"

namespace vm {

namespace {

// The pause overlay belongs to the front end, which builds on the stage.
constexpr std::string_view kPauseOverlay = "o_ui_pause";
// The fever loop is the sound behind this code.
constexpr int kFeverLoopCode = 12;
// The stage interface's user event that shows its controls.
constexpr int kShowControls = 6;
constexpr int kFrameClockRepair = 5;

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

// Fever keeps the music paused until it ends, so only its loop comes back.
void resume_music_or_fever() {
    eng::Audio& audio = eng::rt().audio;
    if (eng::rt().world.exists_type<sys_fever_obj>()) {
        audio.resume_sound(sound_of_code(kFeverLoopCode));
        return;
    }
    const eng::SoundHandle music = g2().music_id;
    if (audio.is_paused(music)) audio.resume(music);
}

}  // namespace

void pause_core_set_activate() {
    eng::World& w = eng::rt().world;
    for (const std::string_view name : kCoreSet) {
        const eng::TypeId t = eng::types().find(name);
        if (t != eng::kNoType) w.activate_type(t);
    }
}

void pause_sounds() {
    eng::Audio& audio = eng::rt().audio;
    audio.pause(g2().music_id);
    audio.pause_sound(sound_of_code(kFeverLoopCode));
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
    eng::rt().world.destroy_type<sys_screen_fade_out>();
    eng::rt().world.destroy_type<sys_screen_flash>();
    eng::rt().world.destroy_type<sys_pause_after_obj>();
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
    global2& g = g2();
    if (!eng::rt().world.exists_type<sys_frame_sync>())
        if (sys_game* controller = stage_controller())
            controller->time[kTimerFrameClock] = kFrameClockRepair;
    re_effect_draw(1);
    if (eng::rt().world.exists_type<sys_screen_fade_in>()) {
        re_control_pad(0);
        g.interface_view = 0;
        x_player_entity_update();
        x_save_to_file();
    } else {
        re_control_pad(1);
        g.interface_view = 2;
        if (eng::Instance* hud = eng::rt().world.get(g.sys_interface_id))
            hud->event_user(kShowControls);
    }
    resume_music_or_fever();
    instance_destroy();
}

}  // namespace vm
