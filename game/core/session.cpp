/*
 * Makes the newest login record the sole survivor and draws its user name on the GUI layer where
 * visibility allows.
 */
#include "game/core/session.h"

#include "engine/gfx/gfx.h"
#include "engine/world/world.h"
#include "game/core/global2.h"

namespace vm {

namespace {
#ifdef NDEBUG
constexpr bool kDrawDebugLine = false;
#else
constexpr bool kDrawDebugLine = true;
#endif
constexpr eng::Colour kGreen = 65280;
}  // namespace

x_session::x_session() {
    persistent = true;
    visible = kDrawDebugLine;
}

std::string x_session::debug_line() const {
    return type_name() + " on : " + user_name;
}

void x_session::on_create() {
    eng::World* w = world();
    if (w == nullptr) return;
    // The loop walks a snapshot because it destroys instances as it goes; the identity test spares
    // the record being created.
    for (eng::Instance* other : w->snapshot(object_index())) {
        if (other != this) other->instance_destroy();
    }
}

void x_session::on_draw_gui(eng::Gfx& g) {
    g.set_colour(kGreen);
    g.set_font(g2().FONT_12);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::middle);
    g.draw_text(16, 64, debug_line());
}

}  // namespace vm
