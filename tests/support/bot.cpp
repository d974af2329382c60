#include "tests/support/bot.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/blocks.h"
#include "game/actors/buff.h"
#include "game/actors/projectiles/enemy_shot.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/options.h"
#include "game/items/pickups.h"
#include "game/items/progression.h"
#include "game/stage/exit_portal.h"
#include "game/stage/game_over.h"
#include "game/stage/modes.h"
#include "game/stage/result.h"
#include "game/stage/revive.h"
#include "game/stage/wave_gate.h"
#include "game/stage_ui/stage_interface.h"
#include "game/widgets/popup.h"
#include "game/widgets/zui_main.h"

namespace vm::test {

namespace {

using eng::Real;

double thread_us() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

// Cells of e_status_1.
constexpr std::size_t kMaxHp = 0, kHp = 1, kMaxSp = 2, kSp = 3, kMaxFury = 4, kFury = 5;
constexpr int kBuffFever = 16;
constexpr int kEnemyTeam = 1;
constexpr int kFirstMonsterType = 1000;

// e_stand values.
constexpr Real kAirborne = 3;
constexpr Real kHurt = 4;
constexpr Real kActing = 5;
constexpr Real kRunning = 2;
// A goal further than this is run to.
constexpr Real kRunFrom = 420;

// How near each character strikes from: the sword, the sword and spells,
// the bow.
constexpr std::array<Real, 3> kReach = {70, 90, 240};
// Frames between attack presses: the combo goes on while they keep coming.
constexpr int kAttackEvery = 6;
constexpr int kSkillEvery = 24;
constexpr int kPageEvery = 90;
constexpr int kPotionEvery = 90;
constexpr int kJumpHold = 14;
constexpr int kJumpEvery = 30;
// A monster's shot is watched from this far off, within this much above or
// below the player's box; struck down when it arrives within so many frames,
// else jumped within so many.
constexpr Real kShotWatch = 320;
constexpr Real kShotBand = 16;
constexpr int kStrikeShotEta = 6;
constexpr int kJumpShotEta = 14;
// An SP potion is drunk for a skill that waits for SP only with a monster
// this near.
constexpr Real kSkillFrom = 300;
// A monster this fast toward the player charges: it is waited for and struck
// this many of its frames before it arrives.
constexpr Real kRushSpeed = 6;
constexpr Real kRushLead = 4;
// The drill turret: it never moves nor turns and fires a drill every half
// second that flies 1000 px from its muzzle 75 px ahead, 20 px above its feet.
constexpr int kDrillTurret = 1032;
constexpr Real kDrillReach = 1075;
constexpr Real kDrillAbove = 20;
constexpr Real kDrillLaneHeight = 48;
// A turret is gone for this far behind it and struck from no nearer than this.
constexpr Real kBehindTurret = 64;
constexpr Real kTurretMinGap = 32;
// In front of a turret and nearer than this, the player jumps over it.
constexpr Real kJumpOverTurret = 160;
// A drop through a platform is checked this many frames on; one that failed
// sends the player over the platform's end, this far past it, for a while.
constexpr int kDropCheck = 20;
constexpr int kDownBeforeDrop = 3;
constexpr Real kPastEdge = 40;
constexpr int kDropBlocked = 300;
// A monster acting with the player this far ahead of it (or this little
// behind) may strike it.
constexpr Real kStrikeReach = 180;
constexpr Real kStrikeBehind = 16;
constexpr int kBackStepEvery = 30;
// A monster this near counts as in front whichever way the player faces.
constexpr Real kTurnFrom = 24;
// A drop further than this is left for later.
constexpr Real kDropReach = 360;
// Frames a screen is up before the bot answers it, and between tries.
constexpr int kScreenSettle = 40;
constexpr int kTapRetry = 45;
// Frames of input kept for a stuck or timeout message.
constexpr std::int64_t kLogFrames = 180;

bool is_stage_room(int room) {
    return room >= kRoomFirstMap && room <= kRoomTutorial1;
}

bool is_mode_room(int room) {
    return room == kRoomDefence || room == kRoomSurvival;
}

Real hp_of(const sys_entity& e) {
    return e.e_status_1[kHp];
}

// Whether the drills of a turret fly through a place where the player's
// feet would be: ahead of it on its floor, no wall between.
bool in_drill_lane(const eng::Collision& col, const sys_entity& turret, Real x, Real y) {
    const Real ahead = (x - turret.x) * turret.e_direction;
    if (ahead < 0 || ahead > kDrillReach || std::abs(y - turret.y) > kDrillLaneHeight) return false;
    const Real line_y = turret.y - kDrillAbove;
    return col.collision_line(turret.x, line_y, x, line_y, eng::type_of<block_0>(), true,
                              nullptr) == nullptr;
}

// The experience the current character has earned in all, over its levels.
std::int64_t total_exp() {
    const int block = g2().sv_char_offset;
    const int level = sv_get(block + cb_level);
    std::int64_t sum = sv_get(block + cb_exp);
    for (int l = 1; l < level; ++l) sum += std::max(0, re_get_next_exp(l));
    return sum;
}

const ZuiWidget* shown_widget(eng::InstId id) {
    const ZuiWidget* w = zui_get(id);
    if (w == nullptr || !zui_on(w->__visible) || !zui_on(w->__enabled)) return nullptr;
    return w;
}

}  // namespace

const char* bot_outcome_name(BotOutcome outcome) {
    switch (outcome) {
        case BotOutcome::cleared:
            return "cleared";
        case BotOutcome::lost:
            return "lost";
        case BotOutcome::stuck:
            return "stuck";
        case BotOutcome::timeout:
            return "timeout";
    }
    return "?";
}

// This frame's input script, built as the bot decides.
struct Bot::Inputs {
    std::string script;
    void add(const std::string& line) { script += "0 " + line + "\n"; }
};

void bot_start(GameRun& game, const BotStart& start) {
    game.options().launch = eng::Launch{start.room, start.character};
    game.start();
    // The start-up has set the launch's room change going; the room's
    // creation reads these when it comes.
    const int block = sv_char_block(start.character);
    if (start.level > 0) {
        sv_set(block + cb_level, start.level);
        sv_set(block + cb_exp, 0);
        const int points = 2 * (start.level - 1);
        const int attack = start.character == 2 ? cb_dex : start.character == 1 ? cb_int : cb_str;
        sv_set(block + attack, points - points / 2);
        sv_set(block + cb_vit, points / 2);
        sv_set(block + cb_free_points, 0);
        // A weapon and armour of the character's level, as the shop sells
        // them; character 2 fights with its attack upgrade level instead.
        const int item_level = std::clamp(start.level, 1, 72);
        const int weapon = start.character == 0 ? 10000 : start.character == 1 ? 10100 : -1;
        for (const int item : {weapon, 20000}) {
            if (item < 0) continue;
            const std::string stats =
                re_item_option_generate(item, 0, start.character, start.level, item_level);
            if (x_inventory_add_ext(item, stats, item_level, 0) != 1) continue;
            x_lobby_item_equip(database().invencount - 1);
        }
        x_equip_to_table();
        if (start.character == 2) sv_set(block + cb_special, start.level);
        for (int kind = 0; kind < 2; ++kind) sv_set(sv_potion + 10 * start.character + kind, 10);
        // Every skill the character may learn by now, the latest actives in
        // the six slots.
        const DbSkill& db = g2().db_skill;
        std::vector<int> actives;
        for (int id = 0; id < kDbSkillRows; ++id) {
            if (db.num(id, SkillCol::skill_owner) != start.character) continue;
            if (db.num(id, SkillCol::skill_learn_level) > start.level) continue;
            if (re_shop_skill_buy(id) != 1) continue;
            if (db.num(id, SkillCol::skill_kind) == kSkillKindActive) actives.push_back(id);
        }
        std::ranges::stable_sort(actives, std::greater<>{},
                                 [&](int id) { return db.num(id, SkillCol::skill_learn_level); });
        for (std::size_t slot = 0; slot < 6 && slot < actives.size(); ++slot) {
            if (slot >= 3) skill_slot_unlock(static_cast<int>(slot));
            skill_slot_equip(static_cast<int>(slot), actives[slot]);
        }
    }
    g2().stage_difficulty = start.difficulty;
}

Bot::Bot(GameRun& game, BotOptions options) : game_(game), options_(options) {}

void Bot::press(Inputs& in, int key) {
    if (keys_[static_cast<std::size_t>(key)]) return;
    keys_[static_cast<std::size_t>(key)] = true;
    key_frames_[static_cast<std::size_t>(key)] = 1;
    last_key_ = key;
    last_key_frame_ = frame_;
    in.add("key down " + std::to_string(key));
}

void Bot::hold(Inputs& in, int key, bool on) {
    const auto k = static_cast<std::size_t>(key);
    if (keys_[k] == on) return;
    keys_[k] = on;
    key_frames_[k] = 0;
    in.add(std::string(on ? "key down " : "key up ") + std::to_string(key));
}

// The touch pad held by touch 1 at an offset from its centre, in parts of
// its radius (dx right, dy down), so the game reads the direction the finger
// points.
void Bot::pad_toward(Inputs& in, int dx, int dy) {
    const sys_interface* ui = stage_interface();
    if (ui == nullptr) return;
    const Real reach = ui->pad_radius * 0.6;
    const Real len = std::hypot(static_cast<Real>(dx), static_cast<Real>(dy));
    if (len == 0) return pad_release(in);
    const Real gx = ui->stick_offset_x + reach * dx / len;
    const Real gy = ui->stick_offset_y + reach * dy / len;
    const Real x = ui->pad_ratio_x != 0 ? gx / ui->pad_ratio_x : gx;
    const Real y = ui->pad_ratio_y != 0 ? gy / ui->pad_ratio_y : gy;
    if (pad_down_ && std::abs(x - pad_x_) < 0.5 && std::abs(y - pad_y_) < 0.5) return;
    std::ostringstream s;
    s << (pad_down_ ? "touch move 1 " : "touch down 1 ") << x << ' ' << y;
    in.add(s.str());
    pad_down_ = true;
    pad_x_ = x;
    pad_y_ = y;
}

void Bot::pad_release(Inputs& in) {
    if (!pad_down_) return;
    pad_down_ = false;
    in.add("touch up 1");
}

void Bot::release_all(Inputs& in) {
    pad_release(in);
    for (int k = 0; k < 256; ++k) hold(in, k, false);
    jump_hold_ = 0;
}

// A tap of touch 0 on a widget's middle where it was last drawn, in the
// window's pixels; let go on the next frame.
void Bot::tap_widget(Inputs& in, eng::InstId widget) {
    const ZuiWidget* w = zui_get(widget);
    if (w == nullptr || ui_down_) return;
    eng::Runtime& r = game_.run();
    const Real to_window = static_cast<Real>(r.os.display_size().w) / r.gfx.gui_width();
    const Real x = (w->__dx - w->__ax * w->__sx + w->__width * w->__sx / 2) * to_window;
    const Real y = (w->__dy - w->__ay * w->__sy + w->__height * w->__sy / 2) * to_window;
    std::ostringstream s;
    s << "touch down 0 " << x << ' ' << y;
    in.add(s.str());
    ui_down_ = true;
    ui_wait_ = kTapRetry;
}

// The screens that wait for an answer. True while one is up: the fight
// waits.
bool Bot::answer_screens(Inputs& in) {
    eng::Runtime& r = game_.run();
    eng::World& w = r.world;
    const int room = r.rooms.current();
    if (ui_wait_ > 0) --ui_wait_;
    const bool can_tap = ui_wait_ == 0 && !ui_down_;

    if (room == kRoomCutscene) {
        release_all(in);
        if (can_tap) {
            const Real cx = r.os.display_size().w / 2.0, cy = r.os.display_size().h / 2.0;
            std::ostringstream s;
            s << "touch down 0 " << cx << ' ' << cy;
            in.add(s.str());
            ui_down_ = true;
            ui_wait_ = kTapRetry;
        }
        return true;
    }

    if (auto* offer = w.first<sys_revive_obj>()) {
        release_all(in);
        ++screen_seen_;
        const auto* popup = w.get<o_ui_popup_message>(offer->popup_revive);
        if (popup != nullptr && screen_seen_ > kScreenSettle && can_tap) {
            const bool take = revives_ < options_.revives_allowed;
            const eng::InstId button = popup->button_select[take ? 0 : 1];
            if (shown_widget(button) != nullptr) {
                if (take) {
                    ++revives_;
                    revive_gold_ += offer->cost;
                }
                tap_widget(in, button);
            }
        }
        return true;
    }

    if (auto* result = w.first<sys_result_obj>()) {
        release_all(in);
        ++screen_seen_;
        if (screen_seen_ > kScreenSettle && can_tap) {
            if (result->score_phase == 3) {
                if (shown_widget(result->button_reward[1]) != nullptr)
                    tap_widget(in, result->button_reward[1]);
            } else if (result->score_phase == 4) {
                if (shown_widget(result->button_close) != nullptr)
                    tap_widget(in, result->button_close);
            }
        }
        return true;
    }

    // Any other question in a stage: its first button.
    if (auto* popup = w.get<o_ui_popup_message>(ui_popup_stack_top())) {
        release_all(in);
        ++screen_seen_;
        if (screen_seen_ > kScreenSettle && can_tap && shown_widget(popup->button_select[0]))
            tap_widget(in, popup->button_select[0]);
        return true;
    }
    screen_seen_ = 0;
    return false;
}

void Bot::fight(Inputs& in) {
    eng::Runtime& r = game_.run();
    eng::World& w = r.world;
    const global2& g = g2();
    const sys_entity* me = w.get<sys_entity>(g.player_id);
    if (me == nullptr || hp_of(*me) <= 0 || g.control_check != 1) {
        release_all(in);
        return;
    }
    const eng::Collision& col = r.collision;
    if (options_.trace != nullptr) trace_hits(*me);
    const int character = std::clamp(me->e_id, 0, 2);
    const Real reach = kReach[static_cast<std::size_t>(character)];

    // The nearest monster standing, by the way there (height counts double).
    const sys_entity* foe = nullptr;
    Real best = std::numeric_limits<Real>::max();
    w.for_each<sys_entity>([&](sys_entity& o) {
        if (o.t_id != kEnemyTeam || hp_of(o) <= 0 || o.e_id < kFirstMonsterType) return;
        const Real d = std::abs(o.x - me->x) + 2 * std::abs(o.y - me->y);
        if (d < best) {
            best = d;
            foe = &o;
        }
    });

    // A drill turret whose line of fire the player stands in comes first:
    // it fires for as long as it stands. It is fought from behind.
    Real turret_gap = std::numeric_limits<Real>::max();
    w.for_each<sys_entity>([&](sys_entity& o) {
        if (o.e_id != kDrillTurret || o.t_id != kEnemyTeam || hp_of(o) <= 0) return;
        if (!in_drill_lane(col, o, me->x, me->y)) return;
        const Real gap = std::abs(o.x - me->x);
        if (gap < turret_gap) {
            turret_gap = gap;
            foe = &o;
        }
    });

    // Else where to go: a drop near by, the open gate, the shown portal.
    Real goal_x = me->x, goal_y = me->y;
    bool going = false;
    if (foe != nullptr) {
        goal_x = foe->x;
        if (foe->e_id == kDrillTurret) goal_x -= foe->e_direction * kBehindTurret;
        goal_y = foe->y;
        going = true;
    } else {
        Real near = kDropReach;
        w.for_each<parent_item>([&](parent_item& item) {
            const Real d = std::abs(item.x - me->x);
            if (d < near && std::abs(item.y - me->y) < 200) {
                near = d;
                goal_x = item.x;
                goal_y = item.y;
                going = true;
            }
        });
        if (!going) {
            w.for_each<parent_wave_gate>([&](parent_wave_gate& gate) {
                if (gate.gate_state != 1 || going) return;
                goal_x = gate.x;
                goal_y = me->y;
                going = true;
            });
        }
        if (!going) {
            if (const auto* portal = w.first<entity_warp_point>();
                portal != nullptr && portal->visible) {
                goal_x = portal->x;
                goal_y = portal->y;
                going = true;
            }
        }
    }

    // A drop through a platform that left the player on it (a solid under
    // it): the way down is over the platform's nearer end.
    if (drop_frame_ >= 0 && frame_ - drop_frame_ >= kDropCheck) {
        drop_frame_ = -1;
        const auto* platform = w.get(drop_platform_);
        if (platform != nullptr && me->y <= drop_from_y_ + 4) {
            const eng::BBox box = platform->bbox();
            const bool left = std::abs(me->x - box.left) < std::abs(box.right - me->x);
            edge_goal_x_ = left ? box.left - kPastEdge : box.right + kPastEdge;
            drop_blocked_until_ = frame_ + kDropBlocked;
        }
    }
    const bool drop_blocked = frame_ < drop_blocked_until_;
    if (drop_blocked && going && goal_y - me->y > 96) goal_x = edge_goal_x_;

    const Real dx = goal_x - me->x;
    const Real dy = goal_y - me->y;
    const int side = dx < 0 ? -1 : 1;
    const bool grounded = me->is_ground == 1 && me->e_stand != kAirborne;
    // Where the foe stands, for the strikes (the goal may be beside it).
    const Real aim_dx = foe != nullptr ? foe->x - me->x : dx;
    const int aim_side = aim_dx < 0 ? -1 : 1;
    // A turret is struck from behind, not so near that the combo's lunges
    // carry the player past it into its line of fire.
    const bool behind = foe == nullptr || foe->e_id != kDrillTurret ||
                        (foe->x - me->x) * foe->e_direction >= kTurretMinGap;
    // A monster charging at the player: waited for, struck as it comes.
    const bool rushing = foe != nullptr && std::abs(dy) < 96 &&
                         foe->sspeed * (me->x - foe->x) > 0 && std::abs(foe->sspeed) >= kRushSpeed;
    const Real strike_from = reach + (rushing ? std::abs(foe->sspeed) * kRushLead : 0);
    const bool close =
        foe != nullptr && behind && std::abs(aim_dx) <= strike_from && std::abs(dy) < 120;
    const bool busy = me->e_stand == kActing || me->e_stand == kHurt;

    // Potions first: the pad must be let go for a potion button to count.
    if (potion_clock_ > 0) --potion_clock_;
    const Real max_hp = me->e_status_1[kMaxHp];
    const bool hp_low = max_hp > 0 && hp_of(*me) * 100 < max_hp * options_.potion_below_percent;
    // An equipped active skill whose cooldown is over.
    auto cooled = [&](std::size_t slot) {
        const int skill = me->e_skill[slot];
        if (skill < 0 || (slot >= 3 && skill == 0)) return false;
        if (g.db_skill.num(skill, SkillCol::skill_kind) == kSkillKindPassive) return false;
        return me->e_skill_time[slot] < 0;
    };
    auto ready = [&](std::size_t slot) {
        return cooled(slot) && me->e_status_1[kSp] >= entity_skill_sp_cost(*me, me->e_skill[slot]);
    };
    // SP runs out, or a skill is ready but for its SP with a monster near.
    bool sp_short = false;
    if (options_.use_skills && foe != nullptr && std::abs(dx) < kSkillFrom) {
        for (std::size_t slot = 0; slot < 6; ++slot)
            if (cooled(slot) && !ready(slot)) sp_short = true;
    }
    const bool sp_out = me->e_status_1[kMaxSp] > 0 &&
                        (sp_short || me->e_status_1[kSp] * 100 < me->e_status_1[kMaxSp] * 15);
    const int potion_key = hp_low ? g.key_item_use_1 : sp_out ? g.key_item_use_2 : -1;
    const std::size_t kind = hp_low ? 0 : 1;
    const int potions = sv_get(sv_potion + 10 * sv_get(sv_char) + static_cast<int>(kind));
    if (potion_key >= 0 && potion_clock_ == 0 && g.consume_limit[kind] > 0 && potions > 0) {
        pad_release(in);
        press(in, potion_key);
        potion_clock_ = kPotionEvery;
        return;
    }

    // Fever when the gauge is full.
    if (options_.use_fever && foe != nullptr && me->e_status_1[kMaxFury] > 0 &&
        me->e_status_1[kFury] >= me->e_status_1[kMaxFury] && me->e_buff[kBuffFever][0] <= 0)
        press(in, g.key_fever);

    // Skills whose cooldown is over and whose SP is covered, near a monster.
    if (skill_clock_ > 0) --skill_clock_;
    if (page_clock_ > 0) --page_clock_;
    if (options_.use_skills && foe != nullptr && std::abs(dx) < reach * 3 && std::abs(dy) < 160 &&
        skill_clock_ == 0 && !busy) {
        const int page = me->pc_skill_switch == 1 ? 1 : 0;
        const int keys[3] = {g.key_skill_0, g.key_skill_1, g.key_skill_2};
        bool cast = false;
        for (std::size_t j = 0; j < 3 && !cast; ++j) {
            if (!ready(static_cast<std::size_t>(page) * 3 + j)) continue;
            press(in, keys[j]);
            ++skill_presses_;
            cast = true;
        }
        if (cast) {
            skill_clock_ = kSkillEvery;
        } else if (page_clock_ == 0) {
            const std::size_t other = page == 0 ? 3 : 0;
            if (ready(other) || ready(other + 1) || ready(other + 2)) {
                press(in, g.key_skill_change);
                page_clock_ = kPageEvery;
            }
        }
    }

    // The monsters' shot flying at the player at its height that arrives
    // first: struck down when it is about to arrive (turned to), else jumped.
    int shot_eta = std::numeric_limits<int>::max();
    int shot_side = 0;  // the side it comes from
    const eng::BBox body = me->bbox();
    w.for_each<sys_projectile_parent_obj>([&](sys_projectile_parent_obj& p) {
        const auto* shot = dynamic_cast<const enemy_shot*>(&p);
        if (shot == nullptr || shot->t_id != kEnemyTeam || shot->speed_power == 0) return;
        if (shot->y < body.top - kShotBand || shot->y > body.bottom + kShotBand) return;
        const Real speed = shot->speed_power;
        const Real gap = speed > 0 ? body.left - shot->x : shot->x - body.right;
        if (gap < -kShotBand || gap > kShotWatch) return;
        const int eta = static_cast<int>(std::max<Real>(0, gap) / std::abs(speed));
        if (eta < shot_eta) {
            shot_eta = eta;
            shot_side = speed > 0 ? -1 : 1;
        }
    });

    const bool hurt = me->e_stand == kHurt;
    // The nearest monster striking toward the player, or winding up to, near
    // enough to reach it, while the bot is not striking (its blows stop a
    // monster's move), or one under armour that blows do not stop: jumped
    // over (unarmoured) or stepped back from (the back step when it is
    // ready, else a jump away).
    const sys_entity* striker = nullptr;
    w.for_each<sys_entity>([&](sys_entity& o) {
        if (o.t_id != kEnemyTeam || hp_of(o) <= 0 || o.e_id < kFirstMonsterType) return;
        if (o.e_stand != kActing || o.e_id == kDrillTurret) return;
        const Real ahead = (me->x - o.x) * o.e_direction;
        if (ahead < -kStrikeBehind || ahead > kStrikeReach || std::abs(o.y - me->y) > 96) return;
        const bool armoured = o.e_buff[kBuffSuperArmor][0] > 0;
        if (!armoured && me->e_stand == kActing) return;
        if (striker == nullptr || std::abs(o.x - me->x) < std::abs(striker->x - me->x))
            striker = &o;
    });
    if (back_step_clock_ > 0) --back_step_clock_;
    bool dodge = false;
    if (striker != nullptr && !hurt && grounded) {
        const int from = striker->x < me->x ? -1 : 1;
        const bool armoured = striker->e_buff[kBuffSuperArmor][0] > 0;
        const bool can_step =
            me->e_sp_time <= -1 && (me->e_stand != kActing || me->e_mc_skill >= 1);
        const bool can_jump = me->e_stand != kActing && jump_clock_ == 0;
        if (!armoured && can_jump) {
            // An unarmoured strike comes too soon to step out of its reach
            // (its lunge follows a back step): jumped straight up, over it.
            pad_release(in);
            hold(in, g.key_jump, true);
            jump_hold_ = kJumpHold;
            jump_clock_ = kJumpEvery;
            dodge = true;
        } else if (can_step && back_step_clock_ == 0) {
            // The back step hops away from the way the pad points.
            pad_toward(in, from, 0);
            press(in, g.key_sp);
            back_step_clock_ = kBackStepEvery;
            dodge = true;
        } else if (can_jump) {
            pad_toward(in, -from, 0);
            hold(in, g.key_jump, true);
            jump_hold_ = kJumpHold;
            jump_clock_ = kJumpEvery;
            dodge = true;
        }
    }

    // Jumps: a shot coming, a wall or a pit ahead, a monster above; down
    // through a platform toward one below.
    if (jump_clock_ > 0) --jump_clock_;
    if (jump_hold_ > 0 && --jump_hold_ == 0) hold(in, g.key_jump, false);
    bool down = false;
    bool guard = false;  // this frame's pad and attack go to a shot or a dodge
    if (dodge) {
        guard = true;
    } else if (shot_side != 0 && !hurt && shot_eta <= kStrikeShotEta) {
        const bool facing_shot = (me->e_direction > 0) == (shot_side > 0);
        if (!facing_shot && me->e_stand != kActing) pad_toward(in, shot_side, 0);
        if (attack_clock_ == 0 && (facing_shot || me->e_stand != kActing)) {
            press(in, g.key_attack);
            attack_clock_ = kAttackEvery;
        }
        guard = true;
    } else if (shot_side != 0 && grounded && jump_clock_ == 0 && !busy &&
               shot_eta <= kJumpShotEta && shot_eta > kStrikeShotEta) {
        hold(in, g.key_jump, true);
        jump_hold_ = kJumpHold;
        jump_clock_ = kJumpEvery;
    } else if (going && grounded && jump_clock_ == 0 && !close) {
        const Real step = me->vertical_limit;
        const Real ahead = side * (std::abs(me->sspeed) + 24);
        const bool wall = !col.place_free(*me, me->x + ahead, me->y - step);
        const bool pit =
            col.place_free(*me, me->x + side * (std::abs(me->sspeed) + 48), me->y + step + 32);
        const bool above = dy < -96 && std::abs(dx) < 260;
        // In front of a turret it is jumped over, its muzzle passed in the air.
        const Real before_turret =
            foe != nullptr && foe->e_id == kDrillTurret ? (me->x - foe->x) * foe->e_direction : -1;
        const bool over_turret = before_turret > 0 && before_turret < kJumpOverTurret;
        const bool below =
            dy > 96 && std::abs(dx) < 200 && me->local_passsolid != eng::kNoone && !drop_blocked;
        if (below) {
            // The pad held down first: the jump then drops through.
            down = true;
            if (down_frames_ >= kDownBeforeDrop) {
                drop_frame_ = frame_;
                drop_from_y_ = me->y;
                drop_platform_ = me->local_passsolid;
                hold(in, g.key_jump, true);
                jump_hold_ = 2;
                jump_clock_ = kJumpEvery;
            }
        } else if (wall || pit || above || over_turret) {
            hold(in, g.key_jump, true);
            jump_hold_ = kJumpHold;
            jump_clock_ = kJumpEvery;
        }
    }

    // The pad toward the goal; near the monster, turned to it and striking.
    if (attack_clock_ > 0) --attack_clock_;
    down_frames_ = down ? down_frames_ + 1 : 0;
    if (guard) {
    } else if (down) {
        pad_toward(in, 0, 1);
    } else if (close) {
        const bool facing = (me->e_direction > 0) == (aim_dx >= 0);
        const bool upper = dy < -48 && attacks_ % 3 == 2;
        const bool air_down = me->e_stand == kAirborne && dy > 32;
        if (!facing || std::abs(aim_dx) > reach * 0.6)
            pad_toward(in, aim_side, 0);
        else if (upper)
            pad_toward(in, 0, -1);
        else if (air_down)
            pad_toward(in, 0, 1);
        else
            pad_release(in);
        // The sword character turned away in a combo (which the pad does not
        // turn) lets the combo end so that it turns. Character 1 keeps
        // pressing: the sweep lost maps with it (and character 2 strikes
        // from afar).
        const bool turned_away = character == 0 && !facing && std::abs(aim_dx) > kTurnFrom && busy;
        if (attack_clock_ == 0 && !turned_away) {
            press(in, g.key_attack);
            attack_clock_ = kAttackEvery;
            ++attacks_;
        }
    } else if (rushing) {
        if ((me->e_direction > 0) != (aim_dx >= 0))
            pad_toward(in, aim_side, 0);
        else
            pad_release(in);
        run_phase_ = 0;
    } else if (going && std::abs(dx) > 8) {
        // Far off on the ground: a double tap on the pad runs.
        if (run_phase_ == 0 && grounded && std::abs(dx) > kRunFrom && me->e_stand != kRunning &&
            !busy) {
            pad_release(in);
            run_phase_ = 1;
        } else if (run_phase_ == 1 || run_phase_ == 3) {
            pad_toward(in, side, 0);
            ++run_phase_;
        } else if (run_phase_ == 2) {
            pad_release(in);
            run_phase_ = 3;
        } else {
            pad_toward(in, side, 0);
            if (run_phase_ == 4 && me->e_stand != kRunning) run_phase_ = 5;
            if (run_phase_ >= 5 && ++run_phase_ > 60) run_phase_ = 0;
            if (run_phase_ == 4 && std::abs(dx) < kRunFrom / 2) run_phase_ = 0;
        }
    } else {
        pad_release(in);
    }
}

// A line for each hit the player took since the last step: its HP, what it
// was doing (its e_stand before the hit), what hit it (the attacker's type
// and state, where it stands from the player), how many monsters stand
// within 200 px, the HP potions the run has left, whether the player faced
// the attacker, and the last key the bot pressed and how long ago.
void Bot::trace_hits(const sys_entity& me) {
    const Real hp = hp_of(me);
    if (trace_hp_ > 0 && hp < trace_hp_) {
        eng::World& w = game_.run().world;
        const auto* a = w.get<sys_entity>(me.log_attacker);
        int crowd = 0;
        w.for_each<sys_entity>([&](sys_entity& o) {
            if (o.t_id == kEnemyTeam && hp_of(o) > 0 && std::abs(o.x - me.x) < 200 &&
                std::abs(o.y - me.y) < 150)
                ++crowd;
        });
        std::fprintf(
            options_.trace,
            "frame %lld hit -%.0f hp %.0f/%.0f was %.1f at %.0f,%.0f by %d stand %.1f "
            "dx %.0f dy %.0f crowd %d potions %d facing %d key %d %lld ago\n",
            static_cast<long long>(frame_), trace_hp_ - hp, hp, me.e_status_1[kMaxHp], trace_stand_,
            static_cast<double>(me.x), static_cast<double>(me.y), a != nullptr ? a->e_id : -1,
            a != nullptr ? a->e_stand : -1.0, a != nullptr ? static_cast<double>(a->x - me.x) : 0.0,
            a != nullptr ? static_cast<double>(a->y - me.y) : 0.0, crowd, g2().consume_limit[0],
            a != nullptr && (me.e_direction > 0) == (a->x >= me.x) ? 1 : 0, last_key_,
            static_cast<long long>(frame_ - last_key_frame_));
    }
    trace_hp_ = hp;
    trace_stand_ = me.e_stand;
}

void Bot::log_inputs(const std::string& script) {
    if (!script.empty()) log_.emplace_back(frame_, script);
    while (!log_.empty() && log_.front().first < frame_ - kLogFrames) log_.pop_front();
}

void Bot::step() {
    Inputs in;
    if (ui_down_) {
        in.add("touch up 0");
        ui_down_ = false;
    }
    // A pressed key is let go on the next frame.
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        if (keys_[k] && key_frames_[k] > 0 && --key_frames_[k] == 0) {
            keys_[k] = false;
            in.add("key up " + std::to_string(k));
        }
    }
    const int room = game_.run().rooms.current();
    if (!answer_screens(in)) {
        if (is_stage_room(room))
            fight(in);
        else
            release_all(in);
    }
    if (!in.script.empty()) game_.feed(in.script);
    log_inputs(in.script);
    const auto wall0 = std::chrono::steady_clock::now();
    const double t0 = thread_us();
    game_.frames(1);
    last_frame_us_ = thread_us() - t0;
    last_frame_wall_us_ =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wall0).count();
    ++frame_;
    count_falls();
}

// A monster standing after the last frame that is still there with its HP
// gone has fallen. One that is gone altogether (a room change, a despawn) is
// not counted: a killed monster stays for its death.
void Bot::count_falls() {
    eng::World& w = game_.run().world;
    for (const eng::InstId id : standing_) {
        const auto* o = w.get<sys_entity>(id);
        if (o != nullptr && hp_of(*o) <= 0) ++fallen_;
    }
    standing_.clear();
    w.for_each<sys_entity>([&](sys_entity& o) {
        if (o.t_id == kEnemyTeam && hp_of(o) > 0 && o.e_id >= kFirstMonsterType)
            standing_.push_back(o.id());
    });
}

int Bot::current_wave() const {
    if (const auto* mode = game_.run().world.first<sys_mode_maneger>()) return mode->wave;
    return g2().stage_wave;
}

// What counts as progress: the room, the wave, the kills, every gate's state,
// the portal shown, the screens' phases.
std::uint64_t Bot::progress_mark() const {
    eng::World& w = game_.run().world;
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::int64_t v) { h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull; };
    mix(game_.run().rooms.current());
    mix(current_wave());
    mix(fallen_);
    w.for_each<parent_wave_gate>([&](parent_wave_gate& gate) { mix(gate.gate_state); });
    if (const auto* portal = w.first<entity_warp_point>()) mix(portal->visible ? 1 : 0);
    if (const auto* result = w.first<sys_result_obj>()) mix(100 + result->score_phase);
    if (w.first<sys_revive_obj>() != nullptr) mix(7);
    if (w.first<sys_gameover_obj>() != nullptr) mix(8);
    if (const auto* me = w.get<sys_entity>(g2().player_id)) mix(hp_of(*me) > 0 ? 1 : 0);
    return h;
}

BotRunReport Bot::play_stage(int max_frames) {
    BotRunReport report;
    // Deaths, revives and their gold count per stage: a stage played again
    // gets its revives again.
    deaths_ = 0;
    revives_ = 0;
    revive_gold_ = 0;
    eng::Runtime& r = game_.run();
    const std::int64_t gold_start = sv_get(sv_gold);
    const std::int64_t exp_start = total_exp();
    bool entered = false;
    bool cleared = false;
    const int fallen_start = fallen_;
    int kills = 0;
    int stage_room = -1;
    int wave = -1;
    std::uint64_t mark = progress_mark();
    int still = 0;
    double sum_us = 0;

    auto finish = [&](BotOutcome outcome, std::string why) {
        report.outcome = outcome;
        report.room = stage_room;
        report.wave = wave;
        report.deaths = deaths_;
        report.revives = revives_;
        report.kills = kills;
        report.gold = sv_get(sv_gold) - gold_start + revive_gold_;
        report.exp = total_exp() - exp_start;
        report.mean_frame_us = report.frames > 0 ? sum_us / report.frames : 0;
        std::ostringstream s;
        for (const auto& [frame, script] : log_) {
            std::istringstream lines(script);
            std::string line;
            while (std::getline(lines, line)) s << (frame - frame_) << line.substr(1) << "\n";
        }
        report.last_inputs = s.str();
        if (outcome != BotOutcome::cleared) {
            std::ostringstream w;
            w << bot_outcome_name(outcome) << " in room " << stage_room << " at wave " << wave
              << " after " << report.frames << " frames: " << why;
            report.why = w.str();
        }
        return report;
    };

    while (report.frames < max_frames) {
        const auto t0 = std::chrono::steady_clock::now();
        step();
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count();
        ++report.frames;
        sum_us += us;
        report.max_frame_us = std::max(report.max_frame_us, us);

        const int room = r.rooms.current();
        eng::World& w = r.world;
        if (is_stage_room(room)) {
            entered = true;
            stage_room = room;
            wave = current_wave();
            kills = fallen_ - fallen_start;
            const bool over = w.first<sys_gameover_obj>() != nullptr;
            if (over && !over_up_) ++deaths_;
            over_up_ = over;
            const sys_entity* me = w.get<sys_entity>(g2().player_id);
            if (!is_mode_room(room) && w.first<sys_result_obj>() != nullptr && !over &&
                me != nullptr && hp_of(*me) > 0)
                cleared = true;
        } else if (entered && room != kRoomLoading && room != kRoomFlush) {
            if (cleared) return finish(BotOutcome::cleared, "");
            return finish(BotOutcome::lost, deaths_ > 0 ? "the player fell and the run ended"
                                                        : "the game left the stage uncleared");
        }

        const std::uint64_t now = progress_mark();
        if (now != mark) {
            mark = now;
            still = 0;
        } else if (++still >= options_.stuck_frames) {
            std::ostringstream why;
            why << "no progress for " << still << " frames";
            if (const auto* me = w.get<sys_entity>(g2().player_id))
                why << ", the player at " << me->x << "," << me->y << " with " << hp_of(*me)
                    << " HP";
            int foes = 0;
            w.for_each<sys_entity>([&](sys_entity& o) {
                if (o.t_id == kEnemyTeam && hp_of(o) > 0) {
                    if (foes < 3) why << (foes == 0 ? ", monsters at " : " ") << o.x << "," << o.y;
                    ++foes;
                }
            });
            why << " (" << foes << " standing)";
            return finish(BotOutcome::stuck, why.str());
        }
    }
    return finish(BotOutcome::timeout, "the frame limit passed");
}

}  // namespace vm::test
