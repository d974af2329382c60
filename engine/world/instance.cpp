/*
 * Runs an instance's numbered events and reports changes of its shape to its world. Handlers come
 * from the type registry; run_slot notes which type's handler is running, so that event_inherited
 * can go on from there. The shape fields report nothing until bind_shape_fields has pointed them
 * at the instance.
 */
#include "engine/world/instance.h"

#include "engine/core/log.h"
#include "engine/gfx/gfx.h"
#include "engine/world/object_type.h"
#include "engine/world/world.h"

namespace eng {

bool Instance::is_a(TypeId ancestor) const {
    return types().is_a(type_, ancestor);
}

const std::string& Instance::type_name() const {
    return types().name(type_);
}

void Instance::event_user(int n) {
    if (!alive_ || !active_ || n < 0 || n >= kUserEventCount) return;
    if (world_ != nullptr && world_->user_event_watch()) world_->user_event_watch()(*this, n);
    run_event(EventKind::user, n);
}

void Instance::run_event(EventKind kind, int n) {
    const EventSlot* s = types().event(type_, kind, n);
    if (s != nullptr && s->fn != nullptr) run_slot(kind, n, *s);
}

void Instance::event_inherited() {
    if (running_.kind == EventKind::none) {
        log_debug("event_inherited outside a user event or alarm of " + type_name());
        return;
    }
    // Goes on from the handler's own type, not from type_. If C derives from B and B from A, and B
    // defines the handler, a C instance goes on to A's; starting at C's parent would run B's again
    // without end.
    const EventSlot* s = types().event(types().parent(running_.owner), running_.kind, running_.n);
    if (s != nullptr && s->fn != nullptr) run_slot(running_.kind, running_.n, *s);
}

// The slot is a copy: a handler may define types, which moves the registry's table.
void Instance::run_slot(EventKind kind, int n, EventSlot slot) {
    const Running outer = running_;
    running_ = Running{kind, n, slot.owner};
    (this->*slot.fn)();
    // Put back so that a handler which ran another event here can still call event_inherited for
    // its own.
    running_ = outer;
}

void Instance::instance_destroy() {
    if (world_ != nullptr) world_->destroy(id_);
}

void Instance::on_draw(Gfx& g) {
    g.draw_self(*this);
}

void Instance::on_draw_gui(Gfx& /*g*/) {
    plain_gui_draw_ran_ = true;
}

void Instance::bind_shape_fields() {
    for (ShapeField<Real>* f : {&x, &y, &image_xscale, &image_yscale, &image_angle})
        f->owner_ = this;
    sprite_index.owner_ = this;
    mask_index.owner_ = this;
    solid.owner_ = this;
}

void Instance::shape_changed() {
    if (shape_dirty_ || world_ == nullptr) return;
    shape_dirty_ = true;
    world_->shape_changed(*this);
}

BBox Instance::bbox() const {
    if (world_ != nullptr && world_->assets() != nullptr) return world_->assets()->bbox(*this);
    return {x, y, x, y};
}

}  // namespace eng
