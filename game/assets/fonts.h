#pragma once

#include "engine/assets/assets.h"

namespace vm {

// The text fonts 0-15: each language's six slots (name tags, buff names, the
// default and the main font, each small and large) on its script's set.
void register_text_fonts(eng::Assets& into);

}  // namespace vm
