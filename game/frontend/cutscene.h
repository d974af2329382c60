#pragma once

namespace vm {

// Creation code of the cutscene room. The scenes' pages are not made yet, so
// every scene is passed over as a scene already seen is: straight on to the
// loading room, without a fade, on the way to the room the scene leads to:
// act 1's first map after its opening (global2.map_status 13), else the lobby.
// No scene flag is set, since nothing was shown.
void sys_x_cutscene_room_code();

}  // namespace vm
