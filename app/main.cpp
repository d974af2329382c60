#include <string>
#include <vector>

#include "engine/backend/sdl/platform.h"
#include "engine/runtime/options.h"
#include "engine/runtime/program.h"
#include "game/startup/game.h"

int main(int argc, char** argv) {
#ifdef VESMIRE_DEVTOOLS
    // A developer build: the hot-key tool is made at start-up, and Escape
    // reaches it as its own key rather than as the back key.
    const auto registration = vm::game_register_developer;
    const auto frontend = eng::sdl::make_developer_frontend;
#else
    const auto registration = vm::game_register;
    const auto frontend = eng::sdl::make_frontend;
#endif
    return eng::run_program(std::vector<std::string>(argv + 1, argv + argc), registration, frontend,
                            vm::game_info());
}
