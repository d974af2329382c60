/*
 * Stores scripts keyed to step times and runs them on instances as each one's position moves along
 * its timeline. define sorts the moments by time, which advance relies on to find its starting
 * point by binary search. Progress lives in the instance, so one definition can serve many
 * instances at once.
 */
#include "engine/world/timeline.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/world/instance.h"
#include "engine/world/world.h"

namespace eng {

bool Timelines::define(int number, std::string_view name, std::vector<Moment> moments) {
    if (number < 0 || get(number) != nullptr || (!name.empty() && find(name) != -1)) {
        log_debug("timeline refused, number or name taken: " + std::to_string(number) + " " +
                  std::string(name));
        return false;
    }
    // Moments with equal times keep the order they were given in, because the sort is stable.
    std::stable_sort(moments.begin(), moments.end(),
                     [](const Moment& a, const Moment& b) { return a.time < b.time; });
    const auto at = static_cast<std::size_t>(number);
    // Numbers may come in any order: defining 5 first makes slots 0 to 5, and the unfilled ones
    // keep number -1.
    if (defs_.size() <= at) defs_.resize(at + 1);
    defs_[at] = TimelineDef{number, std::string(name), std::move(moments)};
    return true;
}

const TimelineDef* Timelines::get(int number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= defs_.size()) return nullptr;
    const TimelineDef& d = defs_[static_cast<std::size_t>(number)];
    return d.number == number ? &d : nullptr;
}

int Timelines::find(std::string_view name) const {
    for (const auto& d : defs_)
        if (d.number >= 0 && d.name == name) return d.number;
    return -1;
}

void Timelines::advance(Instance& inst) const {
    if (!inst.timeline_running) return;
    const TimelineDef* tl = get(inst.timeline_index);
    if (tl == nullptr) return;
    const auto& moments = tl->moments;
    if (inst.timeline_loop && !moments.empty() &&
        inst.timeline_position.value() > moments.back().time)
        inst.timeline_position.set_quietly(0);

    const Real p0 = inst.timeline_position.value();
    const Real s = inst.timeline_speed;
    const int index = inst.timeline_index;
    if (s > 0) {
        auto it = std::lower_bound(moments.begin(), moments.end(), p0,
                                   [](const Moment& m, Real t) { return m.time < t; });
        // With p0 = 2 and s = 1.5, moments at 2 and 3 run but one at 3.5 waits for the next frame,
        // which starts there.
        for (; it != moments.end() && it->time < p0 + s; ++it) {
            const auto writes = inst.timeline_position.writes();
            if (it->run) it->run(inst);
            if (!inst.alive() || !inst.active()) return;
            if (inst.timeline_position.writes() != writes || inst.timeline_index != index) return;
            // Leaves the loop but still advances the position, so moments left in this window are
            // passed over when the timeline is started again.
            if (!inst.timeline_running) break;
        }
    }
    inst.timeline_position.set_quietly(p0 + s);
}

void Timelines::advance_all(World& world) const {
    const World::Walk walk(world, kAll);
    for (Instance* i : walk.list())
        if (i->alive() && i->active()) advance(*i);
}

}  // namespace eng
