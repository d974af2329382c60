#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The stage camera; user event 1 is its HUD tick: shake, zoom, follow.
class sys_camera final : public eng::Instance {};

void sys_camera_define_type();

// Asks the camera to zoom on the actor by the factor over the zoom-in ticks,
// hold it and come back over the return ticks; with on_screen_only 1 an
// actor off screen is not zoomed on. The zoom comes with the camera's
// follow; until then the request changes nothing.
void re_camera_zoom(eng::InstId actor, eng::Real hold, eng::Real factor, eng::Real in_ticks,
                    eng::Real return_ticks, int held, int on_screen_only);

}  // namespace vm
