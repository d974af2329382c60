#include "engine/runtime/runtime.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"

namespace eng {
namespace {
Runtime* g_current = nullptr;
}  // namespace

Runtime& rt() {
    if (g_current == nullptr) {
        std::fputs("eng::rt() called with no Runtime\n", stderr);
        std::abort();
    }
    return *g_current;
}

bool has_rt() { return g_current != nullptr; }

Runtime::Runtime(RuntimeOptions options) : rng(game_rng()) {
    rng.set_seed(options.seed);
    clear_log();
    previous_ = g_current;
    g_current = this;
}

Runtime::~Runtime() {
    if (g_current == this) g_current = previous_;
}

void Runtime::run(int frames) {
    for (int i = 0; i < frames && !quit_; ++i) frame();
}

void Runtime::frame() {
    for (Instance* i : world.snapshot(kAll)) {
        i->xprevious = i->x;
        i->yprevious = i->y;
    }
    for (Instance* i : world.snapshot(kAll))
        if (i->alive() && i->active()) i->on_begin_step();
    for (Instance* i : world.snapshot(kAll)) {
        for (int a = 0; a < kAlarmCount; ++a) {
            if (!i->alive() || !i->active()) break;
            if (i->alarm[static_cast<std::size_t>(a)] <= 0) continue;
            if (--i->alarm[static_cast<std::size_t>(a)] == 0) {
                i->alarm[static_cast<std::size_t>(a)] = -1;
                i->on_alarm(a);
            }
        }
    }
    for (Instance* i : world.snapshot(kAll))
        if (i->alive() && i->active()) i->on_step();
    timelines.advance_all(world);
    for (Instance* i : world.snapshot(kAll))
        if (i->alive() && i->active()) i->on_end_step();
    if (draw_enabled_) {
        for (Instance* i : world.snapshot(kAll))
            if (i->alive() && i->active() && i->visible) i->on_draw(gfx);
        for (Instance* i : world.snapshot(kAll))
            if (i->alive() && i->active() && i->visible) i->on_draw_gui(gfx);
    }
    world.collect();
    ++frames_;
}

}  // namespace eng
