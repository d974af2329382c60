/*
 * Holds one set of hooks for the whole program, made on first use.
 */
#include "game/stage_ui/stage_ui_hooks.h"

namespace vm {

StageUiHooks& stage_ui_hooks() {
    static StageUiHooks hooks;
    return hooks;
}

}  // namespace vm
