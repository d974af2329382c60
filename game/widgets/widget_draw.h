#pragma once

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"

namespace vm {

// Drawing helpers the widget types share.

// The colour moved the given fraction of the way to black (a pressed button
// is 0.3125 darker), channel by channel, rounded.
eng::Colour zui_darken(eng::Colour c, eng::Real amount);
inline constexpr eng::Real kPressedDarken = 0.3125;

// Alignment codes of the widget fields: 0 left or top, 1 centre, 2 right or bottom.
eng::HAlign zui_halign(int code);
eng::VAlign zui_valign(int code);

// The draw interface of the current run; draw handlers (user event 15) draw through it.
eng::Gfx& zui_gfx();
// A sprite's width and height in pixels, 0 for an unknown sprite.
int zui_sprite_width(int sprite);
int zui_sprite_height(int sprite);
// Width and height of a text in the font at the scale.
eng::TextSize zui_measure(int font, std::string_view text, eng::Real scale);

}  // namespace vm
