#include "engine/world/instance.h"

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
    on_user(n);
}

void Instance::instance_destroy() {
    if (world_ != nullptr) world_->destroy(id_);
}

void Instance::on_draw(Gfx& g) {
    g.draw_self(*this);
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
