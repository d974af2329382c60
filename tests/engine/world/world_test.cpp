/*
 * Tests how the world creates, finds, copies, deactivates and destroys instances, and how user
 * events reach them. Small instance types append a line to a shared log from their handlers, so a
 * test can compare both what ran and in which order. The fixture registers the types and empties
 * the log before each test; many tests empty it again after their own setup, so that creation
 * lines stay out of the comparison. Frames advance only where a test calls run.frame(), which is
 * also when destroyed instances are freed.
 */
#include "engine/world/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"

namespace {

// Global because the handlers that write to it are members of instance types and cannot reach the
// fixture. It outlives each test, so SetUp has to clear it.
std::vector<std::string> g_events;

// Root of the family used by most tests. Its handlers log type_name(), the type the instance was
// created as, so an inherited handler run on a wt_grandchild still logs "wt_grandchild".
class wt_base : public eng::Instance {
  public:
    int hp = 10;
    int creates = 0;
    eng::InstId partner = eng::kNoone;

    static void events(eng::EventTable<wt_base>& e) {
        e.user(0, &wt_base::logged<0>);
        e.user(1, &wt_base::logged<1>);
        e.user(2, &wt_base::logged<2>);
        e.user(3, &wt_base::logged<3>);
        e.user(4, &wt_base::logged<4>);
        e.user(7, &wt_base::logged<7>);
    }

  protected:
    void on_create() override {
        ++creates;
        g_events.push_back("create " + type_name());
    }
    void on_destroy() override {
        g_events.push_back("destroy " + type_name());
        // A destroy handler that destroys itself again must not recurse.
        instance_destroy();
        // Records whether a lookup by id still succeeds while the destroy handler is running.
        g_events.push_back(world()->exists(id()) ? "still there" : "gone");
    }
    // The event table takes a member function without arguments, so the event number is carried as
    // a template argument, giving one function per number.
    template <int N>
    void logged() {
        g_events.push_back(type_name() + " user " + std::to_string(N));
    }
};

class wt_child : public wt_base {
  public:
    std::string label = "child";
};

// Replaces only event 3. Event 4 still reaches the handler of wt_base, two levels up the parent
// chain.
class wt_grandchild final : public wt_child {
  public:
    static void events(eng::EventTable<wt_grandchild>& e) { e.user(3, &wt_grandchild::own_3); }

  private:
    void own_3() { g_events.push_back("grandchild own 3"); }
};

// Stands outside the wt_base family and defines no events, so it shows that family lookups and
// type-wide events leave unrelated instances out.
class wt_other final : public eng::Instance {};

// Its creation handler creates another instance of its own type family.
class wt_spawner final : public eng::Instance {
  protected:
    void on_create() override { made = world()->create<wt_child>(1, 2)->id(); }

  public:
    eng::InstId made = eng::kNoone;
};

class WorldTest : public ::testing::Test {
  protected:
    // Runs before every test while the type registry is shared by the process, so it relies on a
    // repeated define_type keeping the same id. Parents are registered before the types that name
    // them.
    void SetUp() override {
        eng::define_type<wt_base>("wt_base");
        eng::define_type<wt_child, wt_base>("wt_child");
        eng::define_type<wt_grandchild, wt_child>("wt_grandchild");
        eng::define_type<wt_other>("wt_other");
        eng::define_type<wt_spawner>("wt_spawner");
        g_events.clear();
    }
    eng::Runtime run;
    // Must stay below run: members are initialised in declaration order, and this reference binds
    // to a part of run.
    eng::World& w = run.world;
};

TEST_F(WorldTest, TypeRegistryKnowsNamesParentsAndFamilies) {
    auto& reg = eng::types();
    const auto base = eng::type_of<wt_base>(), child = eng::type_of<wt_child>(),
               grand = eng::type_of<wt_grandchild>(), other = eng::type_of<wt_other>();
    EXPECT_EQ(reg.find("wt_child"), child);
    EXPECT_EQ(reg.find("no_such_type"), eng::kNoType);
    EXPECT_EQ(reg.name(grand), "wt_grandchild");
    EXPECT_EQ(reg.parent(grand), child);
    EXPECT_TRUE(reg.is_a(grand, base));
    EXPECT_TRUE(reg.is_a(child, child));
    EXPECT_FALSE(reg.is_a(base, child));
    EXPECT_FALSE(reg.is_a(other, base));
    // Defining again is harmless and keeps the id; a taken name is refused.
    EXPECT_EQ((eng::define_type<wt_child, wt_base>("wt_child")), child);
    EXPECT_EQ(reg.define("wt_base", eng::kNoType, nullptr, nullptr), eng::kNoType);
    EXPECT_EQ(reg.define("wt_no_factory", eng::kNoType, nullptr, nullptr), eng::kNoType);
    // A refused definition leaves no entry behind, so its name remains unknown.
    EXPECT_EQ(reg.find("wt_no_factory"), eng::kNoType);
    // user_event_target accepts either an instance id or a type id as a plain number, so the two
    // ranges must not overlap.
    EXPECT_GE(eng::kFirstInstanceId, static_cast<eng::InstId>(reg.size()));
}

TEST_F(WorldTest, IdsStartAt100001AndAreNeverReused) {
    auto* a = w.create<wt_base>(0, 0);
    auto* b = w.create<wt_base>(0, 0);
    EXPECT_EQ(a->id(), 100001);
    EXPECT_EQ(b->id(), 100002);
    w.destroy(b->id());
    run.frame();  // frees b's memory; its id stays used
    auto* c = w.create<wt_base>(0, 0);
    // Freeing 100002 does not hand it out again, and copies draw from the same counter: the new
    // instance gets 100003 and the copy 100004.
    EXPECT_EQ(c->id(), 100003);
    EXPECT_EQ(w.copy(a->id()), 100004);
    EXPECT_FALSE(w.exists(100002));
    EXPECT_FALSE(w.exists(eng::kNoone));
}

TEST_F(WorldTest, CreateRunsItsHandlerInsideTheCall) {
    auto* a = w.create<wt_child>(5, 6);
    ASSERT_EQ(g_events, (std::vector<std::string>{"create wt_child"}));
    EXPECT_EQ(a->creates, 1);
    EXPECT_EQ(a->x, 5);
    EXPECT_EQ(a->ystart, 6);
    EXPECT_EQ(a->object_index(), eng::type_of<wt_child>());
    // An instance made inside a creation handler exists when the outer create returns.
    auto* s = w.create<wt_spawner>(0, 0);
    EXPECT_TRUE(w.exists(s->made));
    EXPECT_LT(s->id(), s->made);  // the outer one took its id first
    EXPECT_EQ(w.create_depth<wt_base>(0, 0, -0.1)->depth, -0.1);
    // An unknown type yields null instead of an instance, so callers with an unchecked type must
    // test the result.
    EXPECT_EQ(w.create(eng::kNoType, 0, 0), nullptr);
}

TEST_F(WorldTest, DestroyRunsItsHandlerOnceAndAtOnce) {
    auto* a = w.create<wt_base>(0, 0);
    g_events.clear();
    w.destroy(a->id());
    // Inside its handler the instance is still found; after it, nothing finds it.
    EXPECT_EQ(g_events, (std::vector<std::string>{"destroy wt_base", "still there"}));
    // The pointer can still be read here because the memory is only released by a frame, and none
    // runs in this test.
    EXPECT_FALSE(a->alive());
    EXPECT_FALSE(w.exists(a->id()));
    w.destroy(a->id());
    EXPECT_EQ(g_events.size(), 2u);
    EXPECT_EQ(w.count(eng::type_of<wt_base>()), 0);
}

// The actor's cleanup is its user event 15, run from its destroy handler; it
// reads its own record and asks the world about its own id.
class wt_mortal final : public eng::Instance {
  public:
    // Separate from g_events, so SetUp does not clear it; each test that uses this type clears it
    // first.
    static inline std::vector<std::string> seen;
    int hp = 3;

    static void events(eng::EventTable<wt_mortal>& e) { e.user(15, &wt_mortal::cleanup); }

  protected:
    void on_step() override { seen.push_back("step"); }
    void on_destroy() override { event_user(15); }

  private:
    void cleanup() {
        eng::World& w = *world();
        // Puts everything the dying instance can observe into one line. The count still includes
        // the instance itself.
        seen.push_back("cleanup hp " + std::to_string(hp) + (alive() ? " alive" : " dead") +
                       (w.get(id()) == this ? " found" : " lost") + " count " +
                       std::to_string(w.count(object_index())));
        w.user_event(id(), 14);  // its own id still reaches it: 14 is not defined, harmless
    }
};

// Destroys the instance named by `victim` in its step, then looks for it.
class wt_killer final : public eng::Instance {
  public:
    eng::InstId victim = eng::kNoone;
    // Starts as true, so the check for false passes only if the step really ran and the lookup
    // failed.
    bool victim_found_after = true;

  protected:
    void on_step() override {
        world()->destroy(victim);
        victim_found_after = world()->exists(victim);
    }
};

TEST_F(WorldTest, ADestroyHandlerRunsItsOwnUserEventAndReadsItsOwnId) {
    eng::define_type<wt_mortal>("wt_mortal");
    wt_mortal::seen.clear();
    auto* m = w.create<wt_mortal>(0, 0);
    w.create<wt_mortal>(0, 0);
    m->hp = 0;
    m->instance_destroy();
    // Two instances exist and the count during cleanup is still 2; it falls to 1 once the handler
    // has returned.
    EXPECT_EQ(wt_mortal::seen, (std::vector<std::string>{"cleanup hp 0 alive found count 2"}));
    EXPECT_EQ(w.count(eng::type_of<wt_mortal>()), 1);
    EXPECT_EQ(w.get(m->id()), nullptr);
    m->event_user(15);  // destroyed: runs nothing now
    EXPECT_EQ(wt_mortal::seen.size(), 1u);
}

TEST_F(WorldTest, AnInstanceDestroyedByAnotherInstancesHandlerRunsItsCleanupAndIsSkippedAtOnce) {
    eng::define_type<wt_mortal>("wt_mortal");
    eng::define_type<wt_killer>("wt_killer");
    wt_mortal::seen.clear();
    // The killer is created first so that its step comes before the victim's. In the other order
    // the victim would log "step" before dying.
    auto* k = w.create<wt_killer>(0, 0);
    k->victim = w.create<wt_mortal>(0, 0)->id();
    run.frame();
    // Its own step, later in the same phase, never ran.
    EXPECT_EQ(wt_mortal::seen, (std::vector<std::string>{"cleanup hp 3 alive found count 1"}));
    EXPECT_FALSE(k->victim_found_after);
}

TEST_F(WorldTest, FamilyLookupsFollowCreationOrder) {
    const auto base = eng::type_of<wt_base>(), child = eng::type_of<wt_child>();
    auto* c1 = w.create<wt_child>(0, 0);
    auto* b1 = w.create<wt_base>(0, 0);
    auto* g1 = w.create<wt_grandchild>(0, 0);
    w.create<wt_other>(0, 0);
    auto* c2 = w.create<wt_child>(0, 0);
    // Creation order is c1, b1, g1, the wt_other, c2. The base family has four of them, the child
    // family three (c1, g1, c2), and kAll counts all five.
    EXPECT_EQ(w.count(base), 4);
    EXPECT_EQ(w.count(child), 3);
    EXPECT_EQ(w.count(eng::kAll), 5);
    EXPECT_EQ(w.nth(base, 0), c1);
    EXPECT_EQ(w.nth(base, 1), b1);
    EXPECT_EQ(w.nth(base, 2), g1);
    EXPECT_EQ(w.nth(child, 2), c2);
    EXPECT_EQ(w.nth(child, 3), nullptr);
    EXPECT_TRUE(w.exists_type(eng::type_of<wt_grandchild>()));
    std::vector<eng::InstId> seen;
    w.for_each(child, [&](eng::Instance& i) { seen.push_back(i.id()); });
    EXPECT_EQ(seen, (std::vector<eng::InstId>{c1->id(), g1->id(), c2->id()}));
    // Typed lookups answer null for an instance of another class.
    EXPECT_EQ(w.get<wt_child>(c1->id()), c1);
    EXPECT_EQ(w.get<wt_child>(b1->id()), nullptr);
    EXPECT_EQ(w.get<wt_base>(g1->id()), g1);
    EXPECT_EQ(w.first<wt_child>(), c1);
}

TEST_F(WorldTest, IterationIsASnapshotThatSkipsTheDestroyed) {
    auto* a = w.create<wt_base>(0, 0);
    auto* b = w.create<wt_base>(0, 0);
    auto* c = w.create<wt_base>(0, 0);
    std::vector<eng::InstId> seen;
    w.for_each<wt_base>([&](wt_base& i) {
        seen.push_back(i.id());
        if (&i == a) {
            // b is already in the snapshot when it is destroyed, so the walk has to check each
            // instance again just before visiting it.
            w.destroy(b->id());
            w.create<wt_base>(0, 0);  // joins the next walk, not this one
        }
    });
    EXPECT_EQ(seen, (std::vector<eng::InstId>{a->id(), c->id()}));
    // a, c and the instance made during the walk.
    EXPECT_EQ(w.count(eng::type_of<wt_base>()), 3);
}

TEST_F(WorldTest, UserEventsOnOneInstanceOrAWholeFamily) {
    auto* b = w.create<wt_base>(0, 0);
    auto* g = w.create<wt_grandchild>(0, 0);
    w.create<wt_other>(0, 0);  // defines no user events: nothing happens
    g_events.clear();
    w.user_event(g->id(), 3);
    w.user_event(g->id(), 4);
    w.user_event_type(eng::type_of<wt_base>(), 7);
    w.user_event_type(eng::type_of<wt_other>(), 7);
    // The same call takes an instance id here and a type id on the next line; the type form
    // reaches g, since a wt_grandchild belongs to the wt_child family.
    w.user_event_target(b->id(), 1);
    w.user_event_target(eng::type_of<wt_child>(), 2);
    b->event_user(16);  // out of range: nothing
    EXPECT_EQ(g_events, (std::vector<std::string>{"grandchild own 3", "wt_grandchild user 4",
                                                  "wt_base user 7", "wt_grandchild user 7",
                                                  "wt_base user 1", "wt_grandchild user 2"}));
}

TEST_F(WorldTest, DeactivatedInstancesAreFoundByNothingAndRunNothing) {
    const auto base = eng::type_of<wt_base>();
    auto* a = w.create<wt_base>(0, 0);
    auto* b = w.create<wt_child>(0, 0);
    // An active instance would have this alarm counted down by the frame below, so a value still
    // at 1 shows that b was passed over.
    b->alarm[0] = 1;
    w.deactivate(b->id());
    g_events.clear();
    EXPECT_FALSE(w.exists(b->id()));
    EXPECT_EQ(w.get(b->id()), nullptr);
    EXPECT_EQ(w.count(base), 1);
    EXPECT_EQ(w.nth(base, 1), nullptr);
    EXPECT_FALSE(w.exists_type(eng::type_of<wt_child>()));
    EXPECT_EQ(w.snapshot(base), (std::vector<eng::Instance*>{a}));
    w.user_event_type(base, 0);
    w.user_event(b->id(), 0);
    // Even a direct call through a valid pointer runs nothing while the instance is inactive.
    b->event_user(0);
    w.destroy(b->id());  // cannot be found, so cannot be destroyed
    EXPECT_EQ(w.copy(b->id()), eng::kNoone);
    run.frame();
    EXPECT_EQ(g_events, (std::vector<std::string>{"wt_base user 0"}));
    EXPECT_EQ(b->alarm[0], 1);  // its alarm stood still

    w.activate_type(base);  // children included
    EXPECT_TRUE(w.exists(b->id()));
    EXPECT_EQ(w.nth(base, 1), b);
    // Takes a list of ids to keep; a is not on it and goes inactive, while b stays active.
    w.deactivate_all_except({b->id()});
    EXPECT_FALSE(w.exists(a->id()));
    EXPECT_TRUE(w.exists(b->id()));
    w.activate(a->id());
    EXPECT_EQ(w.count(base), 2);
}

// Covers base fields, fields of the derived classes and a std::string, which needs a real copy of
// the whole class rather than of its bytes.
TEST_F(WorldTest, CopyKeepsEveryFieldWithoutRunningCreate) {
    auto* a = w.create<wt_child>(3, 4);
    auto* later = w.create<wt_base>(0, 0);
    a->hp = 77;
    a->label = "edited";
    a->alarm[5] = 9;
    a->timeline_position = 2.5;
    a->partner = later->id();
    g_events.clear();
    const auto id = w.copy(a->id());
    auto* c = w.get<wt_child>(id);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(c->creates, 1);  // copied, not run again
    EXPECT_EQ(c->hp, 77);
    EXPECT_EQ(c->label, "edited");
    EXPECT_EQ(c->x, 3);
    EXPECT_EQ(c->alarm[5], 9);
    EXPECT_EQ(c->timeline_position, 2.5);
    // References to other instances are held as ids, so the copy points at the same partner as the
    // original.
    EXPECT_EQ(c->partner, later->id());
    EXPECT_EQ(c->object_index(), a->object_index());
    EXPECT_GT(c->id(), later->id());
    EXPECT_EQ(w.nth(eng::type_of<wt_base>(), 2), c);  // last in creation order
    // Changing the copy must leave the original at 77, which shows that the two share no storage
    // for hp.
    c->hp = 1;
    EXPECT_EQ(a->hp, 77);
}

}  // namespace
