#include "game/core/global2.h"

namespace vm {

namespace {
std::unique_ptr<global2>& the_record() {
    static std::unique_ptr<global2> record;
    return record;
}
}  // namespace

global2& g2() {
    auto& r = the_record();
    if (!r) r = std::make_unique<global2>();
    return *r;
}

global2& global2_create() {
    the_record() = std::make_unique<global2>();
    return *the_record();
}

eng::Real delta_current = 1;
eng::Real delta_hud_current = 1;

}  // namespace vm
