#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/types.h"
#include "engine/world/instance.h"
#include "engine/world/object_type.h"

namespace eng {

class Assets;

// The target "every instance" of a user event or an activation.
inline constexpr InstId kAll = -3;

// What an index over a world's instances (the collision index) hears: an
// instance entering the world (created, copied or put back with its room),
// leaving it (destroyed or taken away with its room; its memory lasts until
// the end of the frame), and a change to one of its shape fields.
class WorldWatcher {
  public:
    virtual void instance_added(Instance& inst) = 0;
    virtual void instance_removed(Instance& inst) = 0;
    virtual void shape_changed(Instance& inst) = 0;

  protected:
    WorldWatcher() = default;
    ~WorldWatcher() = default;
};

// Every live instance of the run, in creation order.
//
// Creation order is id order: ids strictly increase from 100001, a copy takes
// a fresh id, and nothing is ever renumbered. A destroyed instance leaves
// every lookup as soon as its destroy handler returns, but its memory stays
// until the end of the frame, so a snapshot being walked never dangles.
// Deactivated instances are found by nothing and run nothing until activated.
class World final {
  public:
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Creates an instance at (x, y) and runs its creation handler before
    // returning. The class's own constructor sets the type's defaults (depth,
    // sprite, persistent ...); create_depth overrides the depth first.
    Instance* create(TypeId type, Real x, Real y);
    Instance* create_depth(TypeId type, Real x, Real y, Real depth);
    // The class's type must be defined (define_type); creating an undefined
    // one is a programming error that stops the program with a message.
    template <class T>
    T* create(Real x, Real y) {
        return static_cast<T*>(checked(create(type_of<T>(), x, y)));
    }
    template <class T>
    T* create_depth(Real x, Real y, Real depth) {
        return static_cast<T*>(checked(create_depth(type_of<T>(), x, y, depth)));
    }

    // Runs the destroy handler at once; while it runs the instance is still
    // found, counted and reached by user events, and once it returns nothing
    // finds it. Unknown, destroyed or deactivated ids do nothing, and so does
    // a second destroy from inside the handler.
    void destroy(InstId id);
    // Every instance of the type and its children (kAll: every instance).
    void destroy_type(TypeId type);

    // A copy with every field and the same type, without its creation handler;
    // a fresh id and the last place in creation order. kNoone when id is not found.
    InstId copy(InstId id);

    bool exists(InstId id) const { return get(id) != nullptr; }
    bool exists_type(TypeId type) const { return nth(type, 0) != nullptr; }
    // The same two by class; a class whose type is not defined has no
    // instances to find or destroy.
    template <class T>
    bool exists_type() const {
        const TypeId t = type_of<T>();
        return t != kNoType && exists_type(t);
    }
    template <class T>
    void destroy_type() {
        const TypeId t = type_of<T>();
        if (t != kNoType) destroy_type(t);
    }
    int count(TypeId type) const;
    // The n-th (from 0) active instance of the type and its children in creation order.
    Instance* nth(TypeId type, int n) const;
    Instance* get(InstId id) const;
    template <class T>
    T* get(InstId id) const {
        return dynamic_cast<T*>(get(id));
    }
    template <class T>
    T* first() const {
        return static_cast<T*>(nth(type_of<T>(), 0));
    }

    // The active instances of the type and its children (kAll: all), in
    // creation order, as they are now.
    std::vector<Instance*> snapshot(TypeId type) const;
    // The same into a caller's vector (cleared first), so queries that run
    // many times a tick reuse one buffer.
    void snapshot_into(TypeId type, std::vector<Instance*>& out) const;
    // The first active instance of every instance (kAll only) in creation
    // order for which pred holds, without a snapshot; for the collision
    // queries, whose predicates change no instance. Null when none.
    template <class Pred>
    Instance* find_active(Pred&& pred) const {
        for (const auto& i : order_)
            if (i->alive() && i->active() && pred(*i)) return i.get();
        return nullptr;
    }
    // Every alive instance of the type and its children, active or not, in
    // no particular order: f(inst) answers true to stop, and the walk answers
    // whether it was stopped. For the collision index, whose callers change
    // no instance on the way.
    template <class F>
    bool each_alive_of(TypeId type, F&& f) const {
        for (TypeId t : types().family(type)) {
            const auto ti = static_cast<std::size_t>(t);
            if (ti >= by_type_.size()) continue;
            for (Instance* i : by_type_[ti])
                if (i->alive_ && f(*i)) return true;
        }
        return false;
    }
    // How many alive instances of the type and its children there are, active or not.
    int alive_count(TypeId type) const;
    // A snapshot (as above) in one of the world's own buffers, handed back
    // when the walk ends, so the walks of a frame allocate nothing; walks may
    // nest (a user event that broadcasts another).
    class Walk final {
      public:
        Walk(const World& world, TypeId type);
        ~Walk() { --world_.walks_in_use_; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        const std::vector<Instance*>& list() const { return list_; }

      private:
        const World& world_;
        std::vector<Instance*>& list_;
    };

    // Runs f on each instance of the snapshot that is still alive and active
    // when its turn comes; instances created meanwhile are not visited.
    template <class F>
    void for_each(TypeId type, F&& f) const {
        const Walk walk(*this, type);
        for (Instance* i : walk.list())
            if (i->alive() && i->active()) f(*i);
    }
    template <class T, class F>
    void for_each(F&& f) const {
        const Walk walk(*this, type_of<T>());
        for (Instance* i : walk.list())
            if (i->alive() && i->active()) f(static_cast<T&>(*i));
    }

    // User event n of one instance.
    void user_event(InstId id, int n);
    // User event n of every instance of the type and its children, in creation order.
    void user_event_type(TypeId type, int n);
    // Either of the two: ids and type numbers never overlap; kAll is every instance.
    void user_event_target(std::int64_t target, int n);
    // Called with the instance and the event number just before each user
    // event runs, by whichever path; tests use it to see the order of a
    // dispatch. Empty: nothing is watched.
    void set_user_event_watch(std::function<void(const Instance&, int)> watch) {
        user_event_watch_ = std::move(watch);
    }
    const std::function<void(const Instance&, int)>& user_event_watch() const {
        return user_event_watch_;
    }

    void deactivate(InstId id);
    void deactivate_type(TypeId type);
    void activate(InstId id);
    void activate_type(TypeId type);
    // Deactivates every instance but the given ones.
    void deactivate_all_except(const std::vector<InstId>& keep);
    bool is_active(InstId id) const;

    // Active, alive instances.
    std::size_t size() const;
    // Counts the changes to the set of active instances (made, destroyed,
    // activated, deactivated, taken or put back): a pass that keeps an order
    // of them knows it still holds the same instances.
    std::uint64_t population_changes() const { return population_changes_; }
    InstId next_id() const { return next_id_; }

    // The one watcher (null: none). Setting one tells it of every instance
    // the world holds.
    void set_watcher(WorldWatcher* watcher);
    void shape_changed(Instance& inst) {
        if (watcher_ != nullptr) watcher_->shape_changed(inst);
    }

    // The catalogue instance boxes are measured with (the runtime sets it).
    void set_assets(const Assets* assets) { assets_ = assets; }
    const Assets* assets() const { return assets_; }

    // Frees the memory of destroyed instances. The frame calls it at its end.
    void collect();

    // For room changes: takes the instances that match out of the world
    // without running any handler (deactivated ones included), and puts such a
    // set back later with its ids and fields as they were.
    std::vector<std::unique_ptr<Instance>> take(const std::function<bool(const Instance&)>& which);
    void restore(std::vector<std::unique_ptr<Instance>> instances);

    // Every alive instance, deactivated ones too, in creation order.
    std::vector<Instance*> all_alive() const;

  private:
    static Instance* checked(Instance* made) {
        if (made == nullptr) undefined_type();
        return made;
    }
    [[noreturn]] static void undefined_type();
    Instance* spawn(TypeId type, Real x, Real y, const Real* depth);
    Instance* find_any(InstId id) const;
    void insert(std::unique_ptr<Instance> inst);
    void unlink(Instance& inst);
    void append_family(TypeId type, std::vector<Instance*>& out) const;

    std::vector<std::unique_ptr<Instance>> order_;  // creation order; dead ones until collect
    std::unordered_map<InstId, Instance*> by_id_;   // alive, active or not
    std::vector<std::vector<Instance*>> by_type_;   // alive per exact type, creation order
    InstId next_id_ = kFirstInstanceId;
    const Assets* assets_ = nullptr;
    bool has_dead_ = false;
    WorldWatcher* watcher_ = nullptr;
    std::uint64_t population_changes_ = 0;
    // The buffers of Walk, one per nesting level.
    mutable std::vector<std::unique_ptr<std::vector<Instance*>>> walks_;
    mutable std::size_t walks_in_use_ = 0;
    std::function<void(const Instance&, int)> user_event_watch_;
};

}  // namespace eng
