#pragma once

namespace vm {

// What the stage interface runs of the stage flow above it. The stage
// installs the hooks when it registers; an empty hook is skipped.
struct StageUiHooks final {
    // Pauses the stage (1) or closes the pause overlay (0).
    void (*re_sys_pause_call)(int on) = nullptr;
};

StageUiHooks& stage_ui_hooks();

}  // namespace vm
