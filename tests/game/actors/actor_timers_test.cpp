/*
 * Checks the parts of an actor that run on counters or on its hp: cooldowns, the end of a hurt,
 * invincibility, the hit flash, death and its payout, a boss kill, the name tooltip, the HUD tick
 * and healing. The fixture lays a floor at 400 and swaps the three actor hooks for loggers, so a
 * test can read what was asked of them and in what order. User event 1 is the logic tick and user
 * event 2 the HUD tick; tests raise them by hand, so no time passes in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/str.h"
#include "game/actors/actor_heal.h"
#include "game/actors/actor_hooks.h"
#include "game/actors/actor_motion.h"
#include "game/actors/blocks.h"
#include "game/core/frame_sync.h"
#include "game/core/sound.h"
#include "game/effects/effect_objects.h"
#include "game/effects/screen_flash.h"
#include "game/stage_ui/hud_number.h"
#include "game/stage_ui/stage_interface.h"
#include "game/text/languages.h"
#include "game/widgets/tooltip.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

// What the hooks to the layers above were asked.
struct HookLog {
    std::vector<std::string> calls;
};
// Gives the free functions below a way to the running test's log. It is null outside SetUp and
// TearDown, so the hooks must be put back before the log goes.
HookLog* g_log = nullptr;

// Writes its arguments in call order. A line ending in 90 1.50 1 60 1 0 thus means hold 90, zoom
// 1.50, in 1, out 60, held 1 and on_screen 0.
void log_zoom(eng::InstId actor, eng::Real hold, eng::Real zoom, eng::Real in, eng::Real out,
              int held, int on_screen) {
    g_log->calls.push_back(eng::str::cat(
        {"zoom ", std::to_string(actor), " ", eng::str::from_real(hold), " ",
         eng::str::from_real(zoom), " ", eng::str::from_real(in), " ", eng::str::from_real(out),
         " ", std::to_string(held), " ", std::to_string(on_screen)}));
}
void log_drop(sys_entity& self, int type) {
    // An actor already destroyed when its payout is asked for adds a last word to the line. A test
    // that compares the whole line therefore also proves that the payout came first.
    g_log->calls.push_back(eng::str::cat({"drop ", std::to_string(self.id()), " ",
                                          std::to_string(type), self.alive() ? "" : " gone"}));
}
void log_update() {
    g_log->calls.push_back("player update");
}

class Timers : public test::ActorRoom {
  protected:
    void SetUp() override {
        test::ActorRoom::SetUp();
        place<block_0>(0, 400, 800, 432);
        g_log = &log;
        saved = actor_hooks();
        actor_hooks() = ActorHooks{log_zoom, log_drop, log_update};
    }
    void TearDown() override {
        actor_hooks() = saved;
        g_log = nullptr;
    }

    // Ticks until the actor is gone; how many it took, or -1 within the limit.
    static int ticks_to_die(sys_entity& e, int limit) {
        // Read before the first tick, since the tick may destroy the actor. The loop returns at
        // that tick and does not touch it again.
        const eng::InstId id = e.id();
        for (int t = 1; t <= limit; ++t) {
            tick(e);
            if (!eng::rt().world.exists(id)) return t;
        }
        return -1;
    }

    HookLog log;
    ActorHooks saved;
};

TEST_F(Timers, ASlotCooldownTurnsReadyAfterItsTimePlusOneAndFlashesOnlyTheHudsButton) {
    auto* hud = run.world.create<sys_interface>(0, 0);
    g2().sys_interface_id = hud->id();
    sys_entity& shown = actor_at(0, 200, 400, 0);
    sys_entity& other = actor_at(1002, 500, 400);
    // Chooses whose buttons the HUD shows; the other actor runs the same cooldowns without being
    // shown.
    g2().interface_id = shown.id();
    for (sys_entity* e : {&shown, &other}) {
        e->e_skill_time[2] = 180;
        e->e_sp_time = 180;
    }
    const std::string ready = "play " + std::to_string(sound_of_code(6));
    // After tick t the slot reads 180 - t, so it passes through 0 at tick 180 and only tick 181
    // makes it -1, which means ready.
    for (int t = 1; t <= 181; ++t) {
        run.audio.clear_calls();
        tick(shown);
        tick(other);
        const bool last = t == 181;
        EXPECT_EQ(shown.e_skill_time[2], last ? -1 : 180 - t) << t;
        EXPECT_EQ(hud->skill_effect[2], last ? 10 : -1) << t;
        EXPECT_EQ(hud->sp_effect, last ? 10 : -1) << t;
        const std::vector<std::string> p = plays();
        // One sound for the slot and one for the sp time, both from the shown actor. The other
        // actor gets ready in the same tick, so any sound of its own would raise the count.
        EXPECT_EQ(std::count(p.begin(), p.end(), ready), last ? 2 : 0) << t;
    }
    EXPECT_EQ(other.e_skill_time[2], -1);
    EXPECT_EQ(hud->skill_effect[0], -1);
}

TEST_F(Timers, AHurtEndsOnTheGroundIntoSettlingAndIsHeldInTheAirUntilTheLanding) {
    sys_entity& e = actor_at(0, 200, 300, 0, 1);
    re_e_motion(e, motion::kHurt, 1, 1, 0);
    e.e_stand = 4;
    e.e_motion_delay = 1;
    e.e_skill_limit = 1;
    e.e_mc_skill = 1;
    e.ratio_sspeed = 2;
    e.key_input_attack_pressed = 1;
    int airborne = 0;
    // The landing tick leaves the loop without the checks inside, because it already ends the
    // hurt.
    while (e.is_ground == 0 && airborne++ < 60) {
        tick(e);
        if (e.is_ground == 0) {
            EXPECT_EQ(e.e_motion_delay, 1);
            EXPECT_EQ(e.e_stand, 4);
        }
    }
    // The landing tick is the one that ends it.
    EXPECT_EQ(e.e_motion_delay, -1);
    EXPECT_EQ(e.e_stand, 0.5);
    EXPECT_EQ(e.timeline_index, -1);
    // 30 ticks, the first of them counted in the same tick.
    EXPECT_EQ(e.e_invincible, 29);
    EXPECT_EQ(e.ratio_sspeed, 1);
    EXPECT_EQ(e.e_skill_limit + e.e_mc_skill + e.key_input_attack_pressed, 0);
}

TEST_F(Timers, AnAiActorsHurtEndEndsItsAfterAttackTime) {
    sys_entity& e = actor_at(1002, 200, 400);
    // The after-attack time matters only to an actor with an AI, so the test first makes sure that
    // this type has one.
    ASSERT_GT(e.e_ai[0][0], 0);
    e.e_ai_atk_b_time = 50;
    e.e_motion_delay = 0;
    e.hit_b_damage_stock = 4;
    tick(e);
    EXPECT_EQ(e.e_ai_atk_b_time, 0);
    EXPECT_EQ(e.hit_b_damage_stock, 0);
    // Unlike the player in the test above, this actor gets no invincible time when its hurt ends.
    EXPECT_EQ(e.e_invincible, -1);
}

TEST_F(Timers, InvincibilityNeverRunsOutInMidJump) {
    sys_entity& e = actor_at(0, 200, 400, 0, 1);
    e.image_alpha = 0.5;
    e.e_invincible = 0;
    // The time is at 0 and would end in this tick, but the actor is rising, so it starts again at
    // 30. The same 0 on the ground below ends as -1.
    e.wspeed = -10;
    tick(e);
    EXPECT_EQ(e.e_invincible, 30);
    EXPECT_EQ(e.image_alpha, 1);
    e.y = 400;
    e.wspeed = 0;
    e.e_invincible = 0;
    tick(e);
    EXPECT_EQ(e.e_invincible, -1);
}

TEST_F(Timers, TheHitFlashFadesTowardsRedAndStartsWhiteAgainWhenItEnds) {
    sys_entity& e = actor_at(1002, 200, 400);
    e.e_hit_flash = 2;
    tick(e);
    EXPECT_DOUBLE_EQ(e.log_element_value, 0.2);
    EXPECT_EQ(e.e_hit_flash, 1);
    // The last tick takes the flash from 1 straight to -1, its off value, and puts the colour mix
    // back to 0.
    tick(e);
    EXPECT_EQ(e.log_element_value, 0);
    EXPECT_EQ(e.e_hit_flash, -1);
}

TEST_F(Timers, AnActorWithNoHpDiesOnTheFirstTickOnTheGroundOutsideHitStopAndFever) {
    struct Case {
        const char* name;
        eng::Real y, stiff, fever;
        int dies_at;  // -1: not within 40 ticks
    };
    // A hit-stop of 3 holds the death for three ticks, so it comes on the fourth. The fever of 100
    // outlasts the 40 ticks that are run.
    const Case cases[] = {
        {"on the ground", 400, -1, -1, 1},
        {"in hit-stop until it ends", 400, 3, -1, 4},
        {"in fever", 400, -1, 100, -1},
    };
    for (const Case& c : cases) {
        sys_entity& e = actor_at(1002, 200, c.y);
        e.e_status_1[1] = 0;
        e.e_stiff = c.stiff;
        e.e_buff[kBuffFever][0] = c.fever;
        const eng::InstId id = e.id();
        log.calls.clear();
        EXPECT_EQ(ticks_to_die(e, 40), c.dies_at) << c.name;
        if (c.dies_at > 0) {
            EXPECT_EQ(log.calls, std::vector<std::string>{"drop " + std::to_string(id) + " 1002"})
                << c.name;
        }
        // The actor in fever is still there after its ticks and has to be removed by hand.
        if (run.world.exists(id)) run.world.destroy(id);
    }
}

TEST_F(Timers, AnActorKilledInTheAirDiesOnItsLandingTick) {
    sys_entity& e = actor_at(1002, 200, 300);
    e.e_status_1[1] = 0;
    const eng::InstId id = e.id();
    int t = 0;
    while (run.world.exists(id) && t++ < 60) {
        // Taken before the tick. If the actor started in the air and still exists afterwards, it
        // must not have landed, because the landing tick itself has to kill it.
        const bool airborne = e.bbox_bottom() < 399;
        tick(e);
        if (airborne && run.world.exists(id)) {
            EXPECT_EQ(e.is_ground, 0);
        }
    }
    EXPECT_FALSE(run.world.exists(id));
    // Shows that it really fell for a while and did not die at once in the air.
    EXPECT_GT(t, 10);
}

TEST_F(Timers, ADeathPlaysTheTypesSoundPaysOutAndTakesTheSummonsAlong) {
    sys_entity& e = actor_at(1002, 200, 400);
    sys_entity& summon = actor_at(1000, 300, 400);
    sys_entity& stranger = actor_at(1000, 400, 400);
    // The stranger has the same type but no summoner, so only this link decides who goes along.
    summon.summoner_id = e.id();
    e.e_sound[8] = 10;  // the landing call's sound stands in for a death sound
    e.e_status_1[1] = 0;
    run.audio.clear_calls();
    const int ghosts = count<eff_afterimage_obj>();
    tick(e);
    EXPECT_FALSE(run.world.exists(e.id()));
    EXPECT_FALSE(run.world.exists(summon.id()));
    EXPECT_TRUE(run.world.exists(stranger.id()));
    EXPECT_FALSE(plays().empty());
    // Its own two ghosts and the summon's.
    EXPECT_EQ(count<eff_afterimage_obj>() - ghosts, 3);
}

TEST_F(Timers, DeathDustAtTheLowPresetStopsOnceTheCapLives) {
    struct Case {
        const char* name;
        int low_mode, live, min_made, max_made;
    };
    // The cap is looked at before the burst, not for each piece: with 14 alive a death still makes
    // 2 to 5 and may pass 15. The middle preset ignores it even at 40.
    const Case cases[] = {
        {"low, under the cap", 0, 14, 2, 5},
        {"low, at the cap", 0, 15, 0, 0},
        {"middle, past the cap", 1, 40, 2, 5},
    };
    for (const Case& c : cases) {
        g2().low_mode = c.low_mode;
        g2().death_dust_count = c.live;
        sys_entity& e = actor_at(1002, 200, 400);
        e.e_status_1[1] = 0;
        // Dust of earlier rows may still be there, so only the difference counts. The global count
        // is set by hand and need not match the instances.
        const int before = count<eff_deathdust>();
        tick(e);
        const int made = count<eff_deathdust>() - before;
        EXPECT_GE(made, c.min_made) << c.name;
        EXPECT_LE(made, c.max_made) << c.name;
        EXPECT_EQ(g2().death_dust_count, c.live + made) << c.name;
        EXPECT_EQ(g2().shakescreen_y, 15) << c.name;
        g2().shakescreen_y = 0;
    }
}

TEST_F(Timers, ThePlayersDeathLeavesItsCorpseAndZoomsAndTheBoxLeavesNothing) {
    sys_entity& pc = actor_at(0, 200, 400, 0, 1);
    const eng::InstId id = pc.id();
    // Read while the player still stands; the corpse has to lie at the foot of its mask.
    const eng::Real bottom = pc.bbox_bottom();
    pc.e_status_1[1] = 0;
    log.calls.clear();
    tick(pc);
    auto* corpse = run.world.first<eff_player_die_obj>();
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->sprite_index, run.assets.find_sprite("pc_0_d_spr"));
    EXPECT_EQ(corpse->y, bottom);
    ASSERT_FALSE(log.calls.empty());
    EXPECT_EQ(log.calls[0], "zoom " + std::to_string(id) + " 2 1 1 1 1 0");

    sys_entity& box = actor_at(100, 500, 400);
    box.e_status_1[1] = 0;
    // The player's death may have left ghosts, so the box is held to the difference. The dust
    // below is checked as a total and covers both deaths.
    const int ghosts = count<eff_afterimage_obj>();
    tick(box);
    EXPECT_EQ(count<eff_afterimage_obj>(), ghosts);
    EXPECT_EQ(count<eff_deathdust>(), 0);
}

TEST_F(Timers, ABossKillThrowsItsWholeTeamAwayFromTheirAttackersToDieOnLanding) {
    sys_entity& boss = actor_at(1002, 400, 400);
    sys_entity& left_of_attacker = actor_at(1002, 200, 400);
    sys_entity& steady = actor_at(1027, 600, 400);
    sys_entity& hero = actor_at(0, 300, 400, 0);
    boss.is_boss = 1;
    // The hero at 300 stands between the two: the boss at 400 is thrown right with 12 and the
    // actor at 200 left with -12.
    boss.log_attacker = hero.id();
    left_of_attacker.log_attacker = hero.id();
    // With these two set the actor is not thrown at all and keeps both speeds at 0, though it gets
    // the hurt and loses its hp like the others.
    steady.e_entity[1][0] = 1;
    steady.e_entity[1][1] = 1;
    boss.e_status_1[1] = 0;
    log.calls.clear();
    tick(boss);

    EXPECT_EQ(boss.killcam_create, 1);
    EXPECT_EQ(count<sys_killcam>(), 1);
    EXPECT_EQ(count<eff_light_line>(), 20);
    EXPECT_EQ(count<sys_screen_flash>(), 1);
    EXPECT_EQ(g2().shakescreen_y, 30);
    ASSERT_FALSE(log.calls.empty());
    EXPECT_EQ(log.calls[0], "zoom " + std::to_string(boss.id()) + " 90 1.50 1 60 1 0");
    struct Want {
        const sys_entity* a;
        eng::Real sspeed, wspeed, hurt;
    };
    // Pushed away from its own attacker, or from the boss without one; the
    // boss's own tick has counted its hurt time once already.
    const Want wants[] = {
        {&boss, 12, -16, 4}, {&left_of_attacker, -12, -16, 5}, {&steady, 0, 0, 5}};
    for (const Want& w : wants) {
        EXPECT_EQ(w.a->e_status_1[1], 0);
        EXPECT_EQ(w.a->e_stand, 4);
        EXPECT_EQ(w.a->e_gravity, 1);
        EXPECT_EQ(w.a->e_motion_delay, w.hurt);
        EXPECT_EQ(w.a->sspeed, w.sspeed);
        EXPECT_EQ(w.a->wspeed, w.wspeed);
    }
    EXPECT_GT(hero.e_status_1[1], 0);
    // The kill tick only throws the boss; it goes later, by the same rule as any actor without hp
    // that lands.
    EXPECT_TRUE(run.world.exists(boss.id()));

    // Each dies as it lands, with a payout of its own; the kill camera once.
    log.calls.clear();
    std::vector<eng::InstId> team = {boss.id(), left_of_attacker.id(), steady.id()};
    for (int t = 0; t < 120; ++t)
        for (eng::InstId id : team)
            if (auto* a = run.world.get<sys_entity>(id)) tick(*a);
    for (eng::InstId id : team) EXPECT_FALSE(run.world.exists(id));
    EXPECT_EQ(std::count_if(log.calls.begin(), log.calls.end(),
                            [](const std::string& c) { return c.rfind("drop ", 0) == 0; }),
              3);
    EXPECT_EQ(count<sys_killcam>(), 1);
}

TEST_F(Timers, TheNameTooltipShowsOnceInTheColourOfTheLevelGap) {
    struct Case {
        int gap;
        eng::Colour colour;
    };
    // The gap is taken from the current character's level, which the room set to 10. Levels 13 and
    // 14 share one colour, and from 11 downwards all the rows share another.
    const Case cases[] = {{5, 16711935}, {4, 255},      {3, 255},      {2, 65535},
                          {1, 16777215}, {0, 16777215}, {-3, 16777215}};
    for (const Case& c : cases) {
        sys_entity& e = actor_at(1002, 200, 400);
        e.e_status_0_name = "Goblin";
        e.e_status_0[1][1] = 10 + c.gap;
        e.event_user(2);
        // The second call must find the tooltip of the first and not add another.
        e.event_user(2);
        std::vector<sys_ui_tooltip*> tips;
        run.world.for_each<sys_ui_tooltip>([&](sys_ui_tooltip& t) {
            // Tooltips of earlier rows may still exist, so only those of this actor count.
            if (t.tooltip_id == e.id()) tips.push_back(&t);
        });
        ASSERT_EQ(tips.size(), 1u) << c.gap;
        EXPECT_EQ(tips[0]->tooltip_color, c.colour) << c.gap;
        EXPECT_EQ(tips[0]->tooltip_string,
                  "Goblin " + loc().LANG_LV + eng::str::from_real(10 + c.gap))
            << c.gap;
        run.world.destroy(e.id());
    }
}

TEST_F(Timers, TheHudTickHidesAnActorOffScreenAndRingsSeenAllies) {
    sys_entity& pc = actor_at(0, 200, 400, 0, 1);
    sys_entity& ally = actor_at(1, 300, 400, 0);
    // Past the right edge of the 800 px wide room and so out of view.
    sys_entity& far = actor_at(1002, 1200, 400);
    for (sys_entity* e : {&pc, &ally, &far}) e->event_user(2);
    EXPECT_TRUE(ally.visible);
    EXPECT_EQ(ally.is_team, 1);
    EXPECT_EQ(ally.team_blend, 16739072);
    // The player is on the same side as the ally but gets no ring of its own.
    EXPECT_EQ(pc.is_team, 0);
    EXPECT_FALSE(far.visible);
    EXPECT_EQ(far.view_info, 0);
    for (eng::InstId layer : ally.e_layer_id) {
        if (layer > 0) {
            EXPECT_TRUE(run.world.get(layer)->visible);
        }
    }
}

TEST_F(Timers, HealingCapsAtTheMaximumAndShowsTheAmountGiven) {
    struct Case {
        const char* kind;
        std::size_t cell;  // its maximum is the cell before
        eng::Real start, amount;
        int show;
        bool heals;
    };
    // From 10, a heal of 5 wants 15, while one of 1e9 stops at the maximum. The fury row asks for
    // no number and still heals. The mp row is a kind that is not known: the value stays and no
    // number appears, although one was asked for.
    const Case cases[] = {
        {"hp", 1, 10, 5, 1, true},    {"hp", 1, 10, 1e9, 1, true}, {"sp", 3, 0, 1e9, 1, true},
        {"fury", 5, 0, 1e9, 0, true}, {"mp", 3, 0, 5, 1, false},
    };
    sys_entity& e = actor_at(1002, 200, 400);
    for (const Case& c : cases) {
        e.e_status_1[c.cell] = c.start;
        // Numbers of earlier rows may still be up, so only new ones are counted.
        const int numbers = count<sys_hud_num>();
        re_entity_heal(e.id(), c.kind, c.amount, c.show);
        const eng::Real want =
            c.heals ? std::min(c.start + c.amount, e.e_status_1[c.cell - 1]) : c.start;
        EXPECT_EQ(e.e_status_1[c.cell], want) << c.kind;
        EXPECT_EQ(count<sys_hud_num>() - numbers, c.heals ? c.show : 0) << c.kind;
    }
    // Nothing to compare here: the call only has to return when the id names no actor.
    re_entity_heal(12345, "hp", 5, 1);  // no such actor
}

}  // namespace
}  // namespace vm
