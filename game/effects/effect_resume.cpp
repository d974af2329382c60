#include "game/effects/effect_resume.h"

namespace vm {

void re_effect_resume() {}

}  // namespace vm
