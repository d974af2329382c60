#include "game/tutorial/register.h"

namespace vm {

void tutorial_register(GameRegistry& /*reg*/) {}

}  // namespace vm
