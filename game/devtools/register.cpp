#include "game/devtools/register.h"

namespace vm {

void devtools_register(GameRegistry& /*reg*/) {}

}  // namespace vm
