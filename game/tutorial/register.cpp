#include "game/tutorial/register.h"

#include "game/core/registry.h"
#include "game/tutorial/tutorial_runner.h"

namespace vm {

void tutorial_register(GameRegistry& reg) {
    reg.type<m_tutorial>("m_tutorial");
}

}  // namespace vm
