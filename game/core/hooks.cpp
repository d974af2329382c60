#include "game/core/hooks.h"

namespace vm {

CoreHooks& core_hooks() {
    static CoreHooks hooks;
    return hooks;
}

}  // namespace vm
