#pragma once

namespace eng {
class Runtime;
}

namespace vm {

// The front end and the lobby frame: their object types, their art and the
// rooms their screens fill (the logo, the title, the character select and
// the Map tab).
void frontend_define_types();
void frontend_register(eng::Runtime& run);

}  // namespace vm
