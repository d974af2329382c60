#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/skill_record.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/items/database.h"
#include "tests/support/bot.h"
#include "tests/support/bot_lobby.h"
#include "tests/support/game_run.h"

namespace vm {
namespace {

int room(test::GameRun& game) {
    return game.run().rooms.current();
}

// Runs frames until the room is `until` or n frames passed.
bool frames_until(test::GameRun& game, int until, int n) {
    for (int i = 0; i < n && room(game) != until; ++i) game.frames(1);
    return room(game) == until;
}

// The enemies still standing, one line each (type, place, HP, motion state,
// hurt and invincibility timers): what a stuck run was facing.
std::string standing(test::GameRun& game) {
    std::string lines;
    game.run().world.for_each<sys_entity>([&](sys_entity& e) {
        if (e.t_id != 1 || e.e_status_1[1] <= 0) return;
        char line[200];
        std::snprintf(line, sizeof line,
                      "    enemy type %d at %.0f,%.0f: HP %.0f, stand %.1f, hurt %.0f, "
                      "invincible %.0f, visible %d\n",
                      e.e_id, static_cast<double>(e.x), static_cast<double>(e.y),
                      static_cast<double>(e.e_status_1[1]), static_cast<double>(e.e_stand),
                      static_cast<double>(e.e_motion_delay), static_cast<double>(e.e_invincible),
                      e.visible ? 1 : 0);
        lines += line;
    });
    return lines;
}

// What the character wears (weapon, armour: item level, grade, refine level)
// and the skills it has learned: what a lobby visit left it with.
std::string gear() {
    const __database& db = database();
    std::string out;
    for (int kind = 0; kind < 2; ++kind) {
        const int slot = db.equip_index[static_cast<std::size_t>(kind)];
        out += kind == 0 ? "weapon " : ", armour ";
        if (slot < 0) {
            out += "none";
            continue;
        }
        const auto s = static_cast<std::size_t>(slot);
        out += "lv " + std::to_string(db.inven_level(s)) + " grade " +
               std::to_string(db.inven_grade_type(s)) + " +" +
               std::to_string(db.inven_refine_value(s));
    }
    int learned = 0;
    for (int id = 0; id < kDbSkillRows; ++id)
        if (g2().db_skill.num(id, SkillCol::skill_owner) == sv_get(sv_char) &&
            re_pc_learn_skill_check(id, 0) == 1)
            ++learned;
    return out + ", " + std::to_string(learned) + " skills";
}

constexpr int kStageFrames = 60 * 60 * 20;  // 20 minutes of game time per attempt
constexpr int kAttempts = 10;

// Plays a stage from its start by the stage bot until it leaves map `map`
// of the stage: cleared when it walked on to the next map, lost when the game
// went back to the lobby first.
test::BotRunReport play_to_the_end_of_map(test::GameRun& game, int act, int stage, int map) {
    const int until = kRoomFirstMap + 18 * (act - 1) + 3 * (stage - 1) + map;
    test::Bot bot(game);
    test::BotRunReport r;
    r.outcome = test::BotOutcome::timeout;
    r.room = until;
    bool in_map = false;
    for (; r.frames < kStageFrames; ++r.frames) {
        bot.step();
        const int n = room(game);
        if (n == until) {
            in_map = true;
        } else if (n == kRoomLobby || in_map) {
            r.outcome =
                in_map && n != kRoomLobby ? test::BotOutcome::cleared : test::BotOutcome::lost;
            break;
        }
    }
    if (r.outcome != test::BotOutcome::cleared)
        r.why = "map " + std::to_string(map) + " (room " + std::to_string(until) + ") not cleared";
    return r;
}

// What the campaign reached: the last stage cleared and whether the act 4
// ending was shown.
struct CampaignResult {
    int act = 0, stage = 0;
    bool ending = false;
    std::string why;
    // The runs the stage bot got stuck in, one line each.
    std::string stuck;
};

// Where a campaign stops: after stage `act`-`stage`, or, with `map` 0 or 1,
// once the bot has cleared that map of the stage and walked on to the next
// (the run then ends inside the stage).
struct Stop {
    int act = 4, stage = 6, map = -1;
    bool whole_stage() const { return map < 0 || map >= 2; }
};

// A fresh save through the title, the first choice of character 0 and both
// tutorial rooms, then the story on easy from act 1 stage 1, one stage after
// another up to `stop`, the lobby used between stages.
CampaignResult play_campaign(test::GameRun& game, Stop stop) {
    const int last_act = stop.act, last_stage = stop.stage;
    CampaignResult out;
    game.boot();
    test::LobbyBot lobby(game);
    auto failed = [&](const std::string& why) {
        out.why = why + "\n" + lobby.why() + "\nlobby log tail:\n" +
                  lobby.log().substr(lobby.log().size() > 3000 ? lobby.log().size() - 3000 : 0);
        return out;
    };
    if (!lobby.title_to_tutorial(0)) return failed("the front");
    // A stage bot per stage: its counts (deaths, the revives it has taken
    // against its allowance) are a run's own.
    const test::BotRunReport tutorial = test::Bot(game).play_stage(kStageFrames);
    std::printf("tutorial rooms: %s, %d frames\n", test::bot_outcome_name(tutorial.outcome),
                tutorial.frames);
    if (tutorial.outcome != test::BotOutcome::cleared)
        return failed("the tutorial rooms: " + tutorial.why);
    if (!lobby.settle()) return failed("the first lobby");
    if (std::getenv("CAMPAIGN_DEBUG") != nullptr) {
        const __database& db = database();
        std::printf("gold %d level %d\n", sv_get(sv_gold), sv_get(g2().sv_char_offset + cb_level));
        for (int s = 0; s < db.invencount; ++s)
            std::printf("inv %d: id %d lv %d grade %d refine %d\n", s, db.inven_index(s),
                        db.inven_level(s), db.inven_grade_type(s), db.inven_refine_value(s));
        std::printf("worn %d %d %d\n", db.equip_index[0], db.equip_index[1], db.equip_index[2]);
        for (int r = 0; r < db.shopcount; ++r)
            std::printf("shop %d: id %d lv %d grade %d cost %d cat %d\n", r,
                        db.shop_rows[r].shop_index, db.shop_rows[r].shop_level,
                        db.shop_rows[r].shop_grade_type, db.shop_rows[r].shop_costvalue,
                        db.shop_rows[r].shop_category);
    }

    auto name = [](int act, int stage) {
        return std::to_string(act) + "-" + std::to_string(stage);
    };
    // A lobby visit and the map's Start.
    auto visit_and_start = [&](int act, int stage) {
        const std::size_t seen = lobby.log().size();
        lobby.visit();
        // What the visit did, without the popups' answers.
        const std::string visit = lobby.log().substr(seen);
        for (std::size_t at = 0; at < visit.size();) {
            const std::size_t end = visit.find('\n', at);
            const std::string line = visit.substr(at, end - at);
            at = end == std::string::npos ? visit.size() : end + 1;
            if (line.rfind("popup", 0) != 0) std::printf("  lobby: %s\n", line.c_str());
        }
        std::printf("  wears %s; potions %d\n", gear().c_str(),
                    sv_get(sv_potion + 10 * sv_get(sv_char)));
        return lobby.start_stage(act, stage, 0);
    };
    // One stage from the lobby: a lobby visit, the map's Start, the act 1
    // opening's pages when they come, the stage, and the ending scene after an
    // act's last stage.
    auto play = [&](int act, int stage, const char* what,
                    int stop_map = -1) -> std::optional<test::BotRunReport> {
        if (!lobby.settle()) {
            // A new player's first lobby visit plays the map tutorial, which
            // ends by pressing Start on act 1's first stage itself.
            const int n = room(game);
            const bool started = n == kRoomLoading || n == kRoomCutscene ||
                                 (n >= kRoomFirstMap && n <= kRoomLastMap);
            if (act != 1 || stage != 1 || !started) return std::nullopt;
            std::printf("  lobby: the map tutorial started 1-1\n");
        } else if (!visit_and_start(act, stage)) {
            return std::nullopt;
        }
        frames_until(game, kRoomCutscene, 100);
        lobby.play_cutscene();
        const test::BotRunReport r = stop_map < 0
                                         ? test::Bot(game).play_stage(kStageFrames)
                                         : play_to_the_end_of_map(game, act, stage, stop_map);
        if (stop_map >= 0) {
            std::printf("stage %d-%d %s, to the end of map %d: %s, level %d, %d frames%s%s\n", act,
                        stage, what, stop_map, test::bot_outcome_name(r.outcome),
                        sv_get(g2().sv_char_offset + cb_level), r.frames, r.why.empty() ? "" : ": ",
                        r.why.c_str());
        } else {
            std::printf(
                "stage %d-%d %s: %s, level %d, %d frames, %d kills, %d deaths, %d revives, "
                "gold %lld (%d now), mean frame %.0f us%s%s\n",
                act, stage, what, test::bot_outcome_name(r.outcome),
                sv_get(g2().sv_char_offset + cb_level), r.frames, r.kills, r.deaths, r.revives,
                static_cast<long long>(r.gold), sv_get(sv_gold), r.mean_frame_us,
                r.why.empty() ? "" : ": ", r.why.c_str());
        }
        std::fflush(stdout);
        // A stage the bot makes no headway in is given up through the pause,
        // as a player would, and counts as lost; the campaign notes it.
        if (r.outcome == test::BotOutcome::stuck || r.outcome == test::BotOutcome::timeout) {
            out.stuck += "  " + name(act, stage) + ": " + r.why + "\n" + standing(game);
            std::printf("%s", standing(game).c_str());
            if (!lobby.leave_stage()) return std::nullopt;
        }
        if (room(game) == kRoomCutscene) {
            if (act == 4 && stage == 6 && g2().map_status == kRoomLastMap) out.ending = true;
            lobby.play_cutscene();
        }
        return r;
    };

    for (int act = 1; act <= last_act; ++act) {
        for (int stage = 1; stage <= (act == last_act ? last_stage : 6); ++stage) {
            bool cleared = false;
            for (int attempt = 1; attempt <= kAttempts && !cleared; ++attempt) {
                // After a loss, the stage before is played once more for its
                // experience and gold, as a player would.
                if (attempt > 1 && (act > 1 || stage > 1)) {
                    const int pa = stage > 1 ? act : act - 1, ps = stage > 1 ? stage - 1 : 6;
                    const auto grind = play(pa, ps, "again");
                    if (!grind) return failed("the start of " + name(pa, ps));
                }
                const bool last = act == last_act && stage == last_stage;
                const auto r = play(act, stage, ("attempt " + std::to_string(attempt)).c_str(),
                                    last && !stop.whole_stage() ? stop.map : -1);
                if (!r) return failed("the start of " + name(act, stage));
                cleared = r->outcome == test::BotOutcome::cleared;
            }
            if (!cleared)
                return failed("stage " + name(act, stage) + " was lost " +
                              std::to_string(kAttempts) + " times; stuck runs:\n" + out.stuck);
            out.act = act;
            out.stage = stage;
        }
    }
    if (stop.whole_stage()) lobby.settle();
    if (!out.stuck.empty()) std::printf("stuck runs given up:\n%s", out.stuck.c_str());
    return out;
}

// What a second start must read back of the campaign's progress.
struct Progress {
    int level = 0, exp = 0, gold = 0, items = 0;
    int last_cleared = 0;
    bool operator==(const Progress&) const = default;
};

Progress progress() {
    Progress p;
    p.level = sv_get(sv_char_block(0) + cb_level);
    p.exp = sv_get(sv_char_block(0) + cb_exp);
    p.gold = sv_get(sv_gold);
    p.items = database().invencount;
    for (int act = 1; act <= 4; ++act)
        for (int stage = 1; stage <= 6; ++stage)
            if ((x_get_stage(0, act, stage) & stage_cleared_flag(0)) != 0) ++p.last_cleared;
    return p;
}

void run_and_read_back(Stop stop) {
    const int last_act = stop.act, last_stage = stop.stage;
    test::GameRun game;
    const CampaignResult r = play_campaign(game, stop);
    ASSERT_EQ(r.act * 10 + r.stage, last_act * 10 + last_stage) << r.why;
    // A run that stops inside a stage has saved nothing of it yet.
    if (!stop.whole_stage()) return;
    if (last_act == 4 && last_stage == 6) {
        EXPECT_TRUE(r.ending) << "the act 4 ending scene was not shown";
        EXPECT_NE(x_get_stage(0, 4, 99) & 4, 0) << "the act 4 ending's flag";
    }
    const Progress before = progress();
    EXPECT_EQ(before.last_cleared, (last_act - 1) * 6 + last_stage);
    game.start();
    const Progress after = progress();
    EXPECT_EQ(after, before) << "the second start reads back level " << after.level << " exp "
                             << after.exp << " gold " << after.gold << " items " << after.items
                             << " stages " << after.last_cleared;
    // The ending's scene flag goes to disk with the next save, as every scene
    // flag does; the story's completion was saved with the last result.
    if (last_act == 4 && last_stage == 6) {
        EXPECT_NE(x_get_stage(0, 0, 0) & 1, 0) << "the story completed on easy";
    }
}

// The CI sample: the front and act 1's first two stages.
TEST(Campaign, SampleTheFrontAndActOnesFirstStagesAreReadBack) {
    run_and_read_back({1, 2});
}

// The whole story on easy, from a fresh save to the act 4 ending.
TEST(Campaign, AFreshSaveReachesTheActFourEndingOnEasyAndIsReadBack) {
    run_and_read_back({4, 6});
}

// A part of the story: from a fresh save up to the stage (or the map of a
// stage) that CAMPAIGN_PART names, "act-stage" or "act-stage-map" (map 0-2);
// scripts/campaign.sh part runs it.
TEST(Campaign, PartUpToTheNamedStage) {
    const char* part = std::getenv("CAMPAIGN_PART");
    if (part == nullptr) GTEST_SKIP() << "CAMPAIGN_PART names no stage";
    std::cmatch m;
    const bool named = std::regex_match(part, m, std::regex("([1-4])-([1-6])(?:-([0-2]))?"));
    ASSERT_TRUE(named) << "CAMPAIGN_PART \"" << part
                       << "\": act-stage (1-4, 1-6) or act-stage-map (map 0-2)";
    Stop stop{std::stoi(m[1].str()), std::stoi(m[2].str()),
              m[3].matched ? std::stoi(m[3].str()) : -1};
    run_and_read_back(stop);
}

}  // namespace
}  // namespace vm
