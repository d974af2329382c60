#include <string>
#include <vector>

#include "engine/backend/sdl/platform.h"
#include "engine/runtime/options.h"
#include "engine/runtime/program.h"
#include "game/startup/game.h"

int main(int argc, char** argv) {
    return eng::run_program(std::vector<std::string>(argv + 1, argv + argc), vm::game_register,
                            eng::sdl::make_frontend, vm::game_info());
}
