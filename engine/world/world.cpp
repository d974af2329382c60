/*
 * Owns the instances of a run and answers lookups by id, by type and in creation order. order_
 * holds the memory, while by_id_ and by_type_ hold plain pointers to the alive ones; insert and
 * unlink keep the three in step and tell the watcher. Creating, copying and restoring end in
 * insert; destroying and taking pass through unlink. A destroyed instance keeps its memory in
 * order_ until collect, so pointers in a running walk stay valid. Code that calls handlers on
 * several instances goes over a Walk, because a handler can change the lists beneath it.
 */
#include "engine/world/world.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace eng {
namespace {
bool by_id(const Instance* a, const Instance* b) {
    return a->id() < b->id();
}
}  // namespace

void World::undefined_type() {
    std::fputs("World::create<T>: the class's object type was never defined (define_type)\n",
               stderr);
    std::abort();
}

World::~World() {
    // Handlers never run on tear-down: the run is over, not the instances' lives.
    for (auto& i : order_) i->alive_ = false;
}

Instance* World::create(TypeId type, Real x, Real y) {
    return spawn(type, x, y, nullptr);
}

Instance* World::create_depth(TypeId type, Real x, Real y, Real depth) {
    return spawn(type, x, y, &depth);
}

// The id, type and position are set before insert, which sorts by id and files by type. The
// creation handler runs last, when lookups already find the instance; if it destroys itself there,
// the returned pointer still holds until collect.
Instance* World::spawn(TypeId type, Real x, Real y, const Real* depth) {
    auto made = types().make(type);
    if (!made) {
        log_debug("instance_create: unknown object type " + std::to_string(type));
        return nullptr;
    }
    Instance* inst = made.get();
    if (depth != nullptr) inst->depth = *depth;
    inst->id_ = next_id_++;
    inst->type_ = type;
    inst->world_ = this;
    inst->x = inst->xstart = inst->xprevious = x;
    inst->y = inst->ystart = inst->yprevious = y;
    insert(std::move(made));
    inst->on_create();
    return inst;
}

// Takes the first unused buffer: an outer walk gets buffer 0, one nested in it buffer 1. The
// buffers sit behind unique_ptr so that growing walks_ for a nested walk does not move the vector
// an outer walk refers to. Walks must end in reverse order of their start, since the destructor
// just lowers the count.
World::Walk::Walk(const World& world, TypeId type)
    : world_(world), list_([&world]() -> std::vector<Instance*>& {
          if (world.walks_in_use_ == world.walks_.size())
              world.walks_.push_back(std::make_unique<std::vector<Instance*>>());
          return *world.walks_[world.walks_in_use_++];
      }()) {
    world_.snapshot_into(type, list_);
}

void World::set_watcher(WorldWatcher* watcher) {
    watcher_ = watcher;
    if (watcher_ == nullptr) return;
    for (auto& i : order_)
        if (i->alive_) watcher_->instance_added(*i);
}

void World::insert(std::unique_ptr<Instance> inst) {
    Instance* p = inst.get();
    p->bind_shape_fields();
    ++population_changes_;
    const auto t = static_cast<std::size_t>(p->type_);
    if (by_type_.size() <= t) by_type_.resize(t + 1);
    auto& list = by_type_[t];
    list.insert(std::upper_bound(list.begin(), list.end(), p, by_id), p);
    by_id_[p->id_] = p;
    // A new id is the highest so far and goes at the end. An instance put back with its old id
    // needs the search: 100003 lands between 100001 and 100005.
    if (order_.empty() || order_.back()->id_ < p->id_) {
        order_.push_back(std::move(inst));
    } else {
        auto at = std::upper_bound(
            order_.begin(), order_.end(), p->id_,
            [](InstId id, const std::unique_ptr<Instance>& e) { return id < e->id_; });
        order_.insert(at, std::move(inst));
    }
    if (watcher_ != nullptr) watcher_->instance_added(*p);
}

// Takes the instance out of both lookups but leaves its memory in order_, so the reference stays
// good for the watcher and the caller. The id and type must still be those it was inserted with,
// or its entries are not found.
void World::unlink(Instance& inst) {
    inst.alive_ = false;
    ++population_changes_;
    by_id_.erase(inst.id_);
    auto& list = by_type_[static_cast<std::size_t>(inst.type_)];
    auto at = std::lower_bound(list.begin(), list.end(), &inst, by_id);
    if (at != list.end() && *at == &inst) list.erase(at);
    has_dead_ = true;
    if (watcher_ != nullptr) watcher_->instance_removed(inst);
}

void World::destroy(InstId id) {
    Instance* inst = get(id);
    if (inst == nullptr || inst->destroying_) return;
    // Its handler runs as the instance it was (its user events, lookups of
    // its id): the cleanup it runs from there needs it.
    inst->destroying_ = true;
    inst->on_destroy();
    // Uses the pointer already held, not a second lookup, so an instance that deactivates itself
    // in its handler is still removed.
    unlink(*inst);
}

void World::destroy_type(TypeId type) {
    const Walk walk(*this, type);
    // An earlier destroy handler may have destroyed or deactivated a later instance of the
    // snapshot, hence the check at each turn.
    for (Instance* i : walk.list())
        if (i->alive_ && i->active_) destroy(i->id_);
}

InstId World::copy(InstId id) {
    Instance* from = get(id);
    if (from == nullptr) return kNoone;
    auto made = types().clone(from->type_, *from);
    if (!made) return kNoone;
    made->id_ = next_id_++;
    // A copy made inside one of the original's handlers is in none of them.
    made->destroying_ = false;
    made->running_ = Instance::Running{};
    // Read before the move, which leaves made empty.
    const InstId new_id = made->id_;
    insert(std::move(made));
    return new_id;
}

Instance* World::find_any(InstId id) const {
    auto it = by_id_.find(id);
    return it == by_id_.end() ? nullptr : it->second;
}

Instance* World::get(InstId id) const {
    Instance* i = find_any(id);
    return (i != nullptr && i->active_) ? i : nullptr;
}

void World::append_family(TypeId type, std::vector<Instance*>& out) const {
    const std::size_t start = out.size();
    int lists = 0;
    for (TypeId t : types().family(type)) {
        const auto ti = static_cast<std::size_t>(t);
        if (ti >= by_type_.size() || by_type_[ti].empty()) continue;
        ++lists;
        for (Instance* i : by_type_[ti])
            if (i->active_) out.push_back(i);
    }
    // Each list is already in id order, so a sort is needed just when several were joined: 100001,
    // 100004 from a parent and 100002 from a child. It starts at start to leave alone what the
    // caller had in out.
    if (lists > 1) std::sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), by_id);
}

std::vector<Instance*> World::snapshot(TypeId type) const {
    std::vector<Instance*> out;
    snapshot_into(type, out);
    return out;
}

void World::snapshot_into(TypeId type, std::vector<Instance*>& out) const {
    out.clear();
    if (type == kAll) {
        // by_id_ counts deactivated instances too, so this is an upper bound that spares regrowth.
        out.reserve(by_id_.size());
        for (const auto& i : order_)
            if (i->alive_ && i->active_) out.push_back(i.get());
        return;
    }
    append_family(type, out);
}

std::vector<Instance*> World::all_alive() const {
    std::vector<Instance*> out;
    out.reserve(by_id_.size());
    for (const auto& i : order_)
        if (i->alive_) out.push_back(i.get());
    return out;
}

int World::count(TypeId type) const {
    if (type == kAll) return static_cast<int>(size());
    int n = 0;
    for (TypeId t : types().family(type)) {
        const auto ti = static_cast<std::size_t>(t);
        if (ti >= by_type_.size()) continue;
        // These lists drop an instance as soon as it is unlinked, so the active flag is all that
        // needs testing.
        for (const Instance* i : by_type_[ti])
            if (i->active_) ++n;
    }
    return n;
}

int World::alive_count(TypeId type) const {
    if (type == kAll) return static_cast<int>(by_id_.size());
    std::size_t n = 0;
    for (TypeId t : types().family(type))
        if (static_cast<std::size_t>(t) < by_type_.size())
            n += by_type_[static_cast<std::size_t>(t)].size();
    return static_cast<int>(n);
}

Instance* World::nth(TypeId type, int n) const {
    if (n < 0) return nullptr;
    const Walk walk(*this, type);
    const auto& family = walk.list();
    return static_cast<std::size_t>(n) < family.size() ? family[static_cast<std::size_t>(n)]
                                                       : nullptr;
}

void World::user_event(InstId id, int n) {
    if (Instance* i = get(id)) i->event_user(n);
}

void World::user_event_type(TypeId type, int n) {
    const Walk walk(*this, type);
    for (Instance* i : walk.list()) i->event_user(n);
}

void World::user_event_target(std::int64_t target, int n) {
    // Ids start at kFirstInstanceId, so 100005 goes to one instance and a defined type number to
    // its family. A target that is neither, nor kAll, does nothing.
    if (target >= kFirstInstanceId) {
        user_event(target, n);
    } else if (target == kAll || types().defined(static_cast<TypeId>(target))) {
        user_event_type(static_cast<TypeId>(target), n);
    }
}

// The instance stays in by_id_ and by_type_, which is how activate can find it again, and the
// watcher is not told.
void World::deactivate(InstId id) {
    if (Instance* i = get(id)) {
        i->active_ = false;
        ++population_changes_;
    }
}

void World::deactivate_type(TypeId type) {
    const Walk walk(*this, type);
    for (Instance* i : walk.list()) i->active_ = false;
    // Counted once per call, even if the type had no active instance. An unchanged count therefore
    // means the same active set, but a changed one does not prove a difference.
    ++population_changes_;
}

void World::activate(InstId id) {
    if (Instance* i = find_any(id)) {
        i->active_ = true;
        ++population_changes_;
    }
}

void World::activate_type(TypeId type) {
    ++population_changes_;
    if (type == kAll) {
        for (auto& i : order_)
            if (i->alive_) i->active_ = true;
        return;
    }
    // Goes over the lists directly, because a Walk would leave out the very instances to be
    // activated. No handler runs here, so the lists cannot change on the way.
    for (TypeId t : types().family(type)) {
        const auto ti = static_cast<std::size_t>(t);
        if (ti >= by_type_.size()) continue;
        for (Instance* i : by_type_[ti]) i->active_ = true;
    }
}

// An instance named in keep is left as it is: one already deactivated is not activated.
void World::deactivate_all_except(const std::vector<InstId>& keep) {
    ++population_changes_;
    for (auto& i : order_) {
        if (!i->alive_) continue;
        if (std::find(keep.begin(), keep.end(), i->id_) == keep.end()) i->active_ = false;
    }
}

bool World::is_active(InstId id) const {
    return get(id) != nullptr;
}

std::size_t World::size() const {
    std::size_t n = 0;
    for (const auto& [id, i] : by_id_)
        if (i->active_) ++n;
    return n;
}

// Pointers to destroyed instances dangle after this, so it must not run while a walk or a handler
// may still use one.
void World::collect() {
    if (!has_dead_) return;
    std::erase_if(order_, [](const std::unique_ptr<Instance>& i) { return !i->alive_; });
    has_dead_ = false;
}

// The predicate runs while order_ already has emptied slots, so it must judge by the instance
// alone and not go over the world. Destroyed instances are skipped and stay for collect.
std::vector<std::unique_ptr<Instance>> World::take(
    const std::function<bool(const Instance&)>& which) {
    std::vector<std::unique_ptr<Instance>> out;
    for (auto& i : order_) {
        if (!i->alive_ || !which(*i)) continue;
        unlink(*i);
        i->alive_ = true;  // discarded from the world, not dead: a persistent room keeps it
        out.push_back(std::move(i));
    }
    // The slots moved from are null and must go before anything else walks order_, as the other
    // loops dereference each entry.
    std::erase_if(order_, [](const std::unique_ptr<Instance>& i) { return !i; });
    return out;
}

// The active flag is not touched, so an instance taken while deactivated comes back deactivated.
// Old ids put the set back in its former places, ahead of instances created since.
void World::restore(std::vector<std::unique_ptr<Instance>> instances) {
    for (auto& i : instances) {
        i->alive_ = true;
        i->world_ = this;
        insert(std::move(i));
    }
}

}  // namespace eng
