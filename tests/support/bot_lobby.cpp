#include "tests/support/bot_lobby.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/skill_record.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/frontend/char_select.h"
#include "game/frontend/cutscene.h"
#include "game/frontend/lobby.h"
#include "game/frontend/lobby_map.h"
#include "game/frontend/lobby_mapinfo.h"
#include "game/frontend/lobby_panels.h"
#include "game/frontend/pause_overlay.h"
#include "game/frontend/title.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/option_summary.h"
#include "game/items/refine.h"
#include "game/screens/inven_window.h"
#include "game/screens/refine_popup.h"
#include "game/screens/scroll_list.h"
#include "game/screens/shop_popups.h"
#include "game/screens/shop_window.h"
#include "game/screens/skill_window.h"
#include "game/screens/stat_window.h"
#include "game/stage/result.h"
#include "game/stage/revive.h"
#include "game/stage/stage_controller.h"
#include "game/tutorial/tutorial_steps.h"
#include "game/widgets/button.h"
#include "game/widgets/popup.h"
#include "game/widgets/zui_main.h"
#include "tests/support/game_run.h"

namespace vm::test {
namespace {

constexpr int kTabMap = 0, kTabCharacter = 1, kTabSkill = 2, kTabInventory = 3, kTabShop = 4;
constexpr std::array<int, 5> kTabRooms = {kRoomLobby, kRoomCharacter, kRoomSkill, kRoomInventory,
                                          kRoomShop};
// The inventory's categories that are worn: weapon, armour, pet.
constexpr int kWornSlots = 3;
// A message popup takes this long to open before its buttons answer.
constexpr int kPopupOpenFrames = 14;
// Refining stops at this level: a failure further up costs more than it brings.
constexpr int kRefineUpTo = 4;
// The health potions a visit tops the character up to.
constexpr int kPotionsWanted = 10;
// The shop's item ids of a health potion and a rune.
constexpr int kHealthPotion = 1;
constexpr int kRune = 50;
// The gold runes leave for the next visits' equipment, beyond twice the
// equipment's own reserve.
constexpr int kRuneReserve = 3000;
// The levels the shop's newest wearable piece may lag behind the character
// before the stock is reloaded.
constexpr int kStaleStockLevels = 3;

eng::Runtime& rt_of(GameRun& g) {
    return g.run();
}

template <class T>
T* first(GameRun& g) {
    return rt_of(g).world.first<T>();
}

bool pressable(eng::InstId id) {
    const ZuiWidget* w = zui_get(id);
    return w != nullptr && zui_on(w->__visible) && zui_on(w->__enabled);
}

// The worth of an inventory row as its line shows it: the item level first,
// then the grade and the refine level.
int item_worth(int level, int grade, int refine) {
    return level * 10 + grade * 25 + refine * 12;
}

int inven_worth(int slot) {
    const __database& db = database();
    const auto s = static_cast<std::size_t>(slot);
    return item_worth(db.inven_level(s), db.inven_grade_type(s), db.inven_refine_value(s));
}

// The inventory category of an equipment item id (0 weapon, 1 armour, 2 pet),
// -1 for the others.
int equip_kind(int item_id) {
    if (item_id < 10000 || item_id >= 40000) return -1;
    return item_id / 10000 - 1;
}

bool wearable(int item_id, int character) {
    const __database& db = database();
    const int row = db.item_row(item_id);
    if (row < 0) return false;
    return x_item_equip_check(db.item_equip(static_cast<std::size_t>(row)), character) == 1;
}

int worn_worth(int kind) {
    const int slot = database().equip_index[static_cast<std::size_t>(kind)];
    return slot < 0 ? -1 : inven_worth(slot);
}

// The most a piece of the kind that the character holds and may wear is worth
// (-1 with none): the shop buys only above it.
int best_held(int kind) {
    const __database& db = database();
    int best = -1;
    for (int s = 0; s < db.invencount; ++s) {
        const int item = db.inven_index(static_cast<std::size_t>(s));
        if (equip_kind(item) == kind && wearable(item, sv_get(sv_char)))
            best = std::max(best, inven_worth(s));
    }
    return best;
}

// A lobby tutorial's step is waiting for the player.
bool tutorial_step_open(const eng::World& world) {
    return world.exists_type<m_tutorial_action_button>() ||
           world.exists_type<m_tutorial_action_full>() ||
           world.exists_type<m_tutorial_action_delay>();
}

// A row whose centre line lies there is shown whole, as the first row is at
// the top of the list and the last one at the bottom.
bool row_in_view(const ScrollListShape& shape, eng::Real centre) {
    return centre >= shape.first_centre - 1 && centre <= shape.height - shape.first_centre + 1;
}

int character() {
    return sv_get(sv_char);
}

int character_level() {
    return sv_get(g2().sv_char_offset + cb_level);
}

// The gold that brings `revives` revive offers on easy at the character's
// level: before each offer the gold left after the revives paid so far must
// be above that offer's threshold.
int revive_reserve(int revives) {
    const int level = character_level();
    int paid = 0, reserve = 0;
    for (int n = 0; n < revives; ++n) {
        reserve = std::max(reserve, static_cast<int>(re_revive_threshold(level, 0, n)) + paid + 1);
        paid += re_revive_price(level, n, 0);
    }
    return reserve;
}

// The runes the next refine of the worn weapon and of the worn armour take
// (those below the refine level the lobby player stops at, and no more than a
// few levels behind the character: an older piece is soon replaced), less the
// runes at hand.
int runes_wanted() {
    const __database& db = database();
    std::int64_t need = 0;
    for (int kind = 0; kind < 2; ++kind) {
        const int worn = db.equip_index[static_cast<std::size_t>(kind)];
        if (worn < 0) continue;
        const auto s = static_cast<std::size_t>(worn);
        if (db.inven_refine_value(s) >= kRefineUpTo) continue;
        if (db.inven_level(s) + kStaleStockLevels < character_level()) continue;
        need += re_get_refine_rune_cost(db.inven_level(s), db.inven_refine_value(s),
                                        re_get_grade_size(db.inven_grade_type(s)));
    }
    return static_cast<int>(need) - sv_get(sv_item);
}

}  // namespace

LobbyBot::LobbyBot(GameRun& game, LobbyBotOptions options) : game_(game), options_(options) {}

int LobbyBot::room() const {
    return game_.run().rooms.current();
}

void LobbyBot::note(const std::string& line) {
    log_ += line;
    log_ += '\n';
}

void LobbyBot::fail(const std::string& line) {
    why_ = line;
    note("failed: " + line);
}

// --- touches ---------------------------------------------------------------------------------

void LobbyBot::tap_gui(eng::Real x, eng::Real y, int settle_frames) {
    eng::Runtime& r = game_.run();
    const eng::Real to_window = static_cast<eng::Real>(r.os.display_size().w) / r.gfx.gui_width();
    game_.feed("0 touch down 0 " + std::to_string(x * to_window) + " " +
               std::to_string(y * to_window) + "\n1 touch up 0\n");
    game_.frames(2 + settle_frames);
}

bool LobbyBot::tap(eng::InstId widget, int settle_frames) {
    const ZuiWidget* w = zui_get(widget);
    if (w == nullptr || !zui_on(w->__visible)) return false;
    const eng::Real x = w->__dx - w->__ax * w->__sx + w->__width * w->__sx / 2;
    const eng::Real y = w->__dy - w->__ay * w->__sy + w->__height * w->__sy / 2;
    tap_gui(x, y, settle_frames);
    return true;
}

void LobbyBot::drag_gui(eng::Real x, eng::Real y, eng::Real dy) {
    eng::Runtime& r = game_.run();
    const eng::Real k = static_cast<eng::Real>(r.os.display_size().w) / r.gfx.gui_width();
    constexpr int kSteps = 12;
    std::string s = "0 touch down 0 " + std::to_string(x * k) + " " + std::to_string(y * k) + "\n";
    for (int i = 1; i <= kSteps; ++i)
        s += std::to_string(i) + " touch move 0 " + std::to_string(x * k) + " " +
             std::to_string((y + dy * i / kSteps) * k) + "\n";
    // Held still before the release, so the list barely coasts on.
    s += std::to_string(kSteps + 25) + " touch up 0\n";
    game_.feed(s);
    game_.frames(kSteps + 60);
}

// --- tutorials and popups --------------------------------------------------------------------

bool LobbyBot::answer_overlays() {
    eng::World& world = game_.run().world;
    // A button step: its copy of the control lies where the control was
    // drawn; the copy is made a few frames after the step.
    if (auto* step = world.first<m_tutorial_action_button>()) {
        if (step->__childs == 0) {
            game_.frames(6);
            return true;
        }
        for (eng::InstId c : step->__child) {
            if (dynamic_cast<const o_zui_button*>(zui_get(c)) == nullptr) continue;
            note("tutorial: press the highlighted control");
            tap(c, 10);
            return true;
        }
        game_.frames(6);
        return true;
    }
    if (world.first<m_tutorial_action_full>() != nullptr) {
        note("tutorial: tap to go on");
        eng::Runtime& r = game_.run();
        tap_gui(r.gfx.gui_width() / 2, r.gfx.gui_height() / 2, 10);
        return true;
    }
    if (world.first<m_tutorial_action_delay>() != nullptr) {
        game_.frames(5);
        return true;
    }
    // The top message popup, once open: its first button.
    o_ui_popup_message* top = nullptr;
    world.for_each<o_ui_popup_message>([&](o_ui_popup_message& m) {
        if (top == nullptr || m.id() == ui_popup_stack_top()) top = &m;
    });
    if (top != nullptr) {
        const eng::InstId id = top->id();
        game_.frames(kPopupOpenFrames);
        auto* m = world.get<o_ui_popup_message>(id);
        if (m == nullptr) return true;
        const eng::InstId first_button = m->button_select[0];
        if (pressable(first_button)) {
            note("popup: first button");
            tap(first_button, 12);
        } else {
            // A notice without buttons closes by itself or by a tap.
            tap(id, 12);
        }
        return true;
    }
    return false;
}

bool LobbyBot::wait_until(const std::function<bool()>& done, int max_frames) {
    const std::int64_t end = game_.run().frame_count() + max_frames;
    while (game_.run().frame_count() < end) {
        if (done()) return true;
        if (!answer_overlays()) game_.frames(1);
    }
    return done();
}

bool LobbyBot::lobby_settled() {
    const int r = room();
    if (std::find(kTabRooms.begin(), kTabRooms.end(), r) == kTabRooms.end()) return false;
    eng::World& world = game_.run().world;
    const parent_lobby* root = world.first<parent_lobby>();
    if (root == nullptr || root->animate < 1 || root->opening != 1) return false;
    if (tutorial_step_open(world) || world.exists_type<o_ui_popup>()) return false;
    return true;
}

bool LobbyBot::settle(int max_frames) {
    if (wait_until([&] { return lobby_settled(); }, max_frames)) {
        // A tutorial may start a few frames after the slide ended.
        game_.frames(15);
        if (lobby_settled()) return true;
        return wait_until([&] { return lobby_settled(); }, max_frames);
    }
    fail("the lobby did not settle in room " + std::to_string(room()));
    return false;
}

bool LobbyBot::go_tab(int tab) {
    if (!settle()) return false;
    if (room() == kTabRooms[static_cast<std::size_t>(tab)]) return true;
    const m_bottom_panel* bar = first<m_bottom_panel>(game_);
    if (bar == nullptr || !tap(bar->button[static_cast<std::size_t>(tab)])) {
        fail("no tab bar for tab " + std::to_string(tab));
        return false;
    }
    const int target = kTabRooms[static_cast<std::size_t>(tab)];
    if (!wait_until([&] { return room() == target; }, 600)) {
        fail("tab " + std::to_string(tab) + " did not open room " + std::to_string(target));
        return false;
    }
    return settle();
}

// --- the front -------------------------------------------------------------------------------

bool LobbyBot::title_to_tutorial(int chosen) {
    if (!title_to_lobby()) return false;
    if (room() == kRoomTutorial0) return true;
    if (room() != kRoomCharSelect) {
        fail("the title of a fresh save led to room " + std::to_string(room()));
        return false;
    }
    auto window_ready = [&] {
        const auto* w = first<m_char_window>(game_);
        return w != nullptr && pressable(w->button_select[static_cast<std::size_t>(chosen)]);
    };
    if (!wait_until(window_ready, 600)) {
        fail("character select did not open");
        return false;
    }
    // Its window is ready once it has been drawn in place.
    game_.frames(40);
    tap(first<m_char_window>(game_)->button_select[static_cast<std::size_t>(chosen)], 30);
    note("character select: character " + std::to_string(chosen));
    for (int tries = 0; tries < 5 && room() == kRoomCharSelect; ++tries) {
        const auto* w = first<m_char_window>(game_);
        if (w != nullptr && pressable(w->button_accept) &&
            !game_.run().world.exists_type<o_ui_popup>())
            tap(w->button_accept, 30);
        wait_until([&] { return room() != kRoomCharSelect; }, 200);
    }
    if (!wait_until([&] { return room() == kRoomTutorial0; }, 900)) {
        fail("the first choice did not lead into the tutorial room");
        return false;
    }
    return true;
}

bool LobbyBot::title_to_lobby() {
    if (!wait_until([&] { return room() == kRoomTitle; }, 900)) {
        fail("no title");
        return false;
    }
    game_.frames(120);
    eng::Runtime& r = game_.run();
    for (int tries = 0; tries < 10 && room() == kRoomTitle; ++tries) {
        if (!r.world.exists_type<o_ui_popup>())
            tap_gui(r.gfx.gui_width() / 2, r.gfx.gui_height() / 2, 60);
        else
            answer_overlays();
    }
    note("title touched");
    const bool left = wait_until(
        [&] {
            const int n = room();
            return n == kRoomCharSelect || n == kRoomLobby || n == kRoomTutorial0;
        },
        900);
    if (!left) fail("the title did not lead on");
    return left;
}

bool LobbyBot::answer_result(int max_frames) {
    const bool cards = wait_until(
        [&] {
            const auto* res = first<sys_result_obj>(game_);
            return res != nullptr && res->score_phase == 3;
        },
        max_frames);
    if (!cards) {
        fail("no reward cards");
        return false;
    }
    game_.feed("0 touch up 0\n0 key up 88\n0 key up 67\n");
    game_.frames(10);
    const int start = room();
    const auto* res = first<sys_result_obj>(game_);
    if (res != nullptr) tap(res->button_reward[1], 30);
    note("result: the middle card");
    const bool out = wait_until(
        [&] {
            if (room() != start) return true;
            const auto* now = first<sys_result_obj>(game_);
            if (now != nullptr && pressable(now->exit_button)) tap(now->exit_button, 30);
            return room() != start;
        },
        max_frames);
    if (!out) fail("the result screen did not let go");
    return out;
}

bool LobbyBot::leave_stage(int max_frames) {
    eng::World& world = game_.run().world;
    // Whatever the stage bot held is let go first.
    game_.feed("0 touch up 0\n0 touch up 1\n0 key up 88\n0 key up 67\n");
    game_.frames(5);
    const std::int64_t end = game_.run().frame_count() + max_frames;
    while (room() != kRoomLobby && game_.run().frame_count() < end) {
        const o_ui_pause* pause = world.first<o_ui_pause>();
        if (pause == nullptr) {
            if (room() >= kRoomFirstMap && room() <= kRoomTutorial1) {
                game_.feed("0 key down 8\n2 key up 8\n");
                game_.frames(60);
            } else {
                game_.frames(1);
            }
            continue;
        }
        if (!world.exists_type<o_ui_popup_message>()) {
            tap(pause->button_exit, 30);
        } else {
            answer_overlays();
        }
        game_.frames(10);
    }
    note("stage left through the pause");
    return room() == kRoomLobby;
}

bool LobbyBot::play_cutscene(int max_frames) {
    if (room() != kRoomCutscene) return true;
    eng::Runtime& r = game_.run();
    const std::int64_t end = r.frame_count() + max_frames;
    while (room() == kRoomCutscene && r.frame_count() < end) {
        if (r.world.first<o_ui_cutscene>() != nullptr)
            tap_gui(r.gfx.gui_width() / 2, r.gfx.gui_height() / 2, 40);
        else
            game_.frames(1);
    }
    note("cutscene turned");
    return room() != kRoomCutscene;
}

// --- the map ---------------------------------------------------------------------------------

bool LobbyBot::start_stage(int act, int stage, int difficulty) {
    if (!go_tab(kTabMap)) return false;
    eng::World& world = game_.run().world;
    auto* map = world.first<m_lobby_map>();
    if (map == nullptr) {
        fail("no adventure map");
        return false;
    }
    const eng::InstId map_id = map->id();
    auto get_map = [&] { return world.get<m_lobby_map>(map_id); };
    if (map->selected != 0) tap(map->button[0], 20);
    map = get_map();
    if (map == nullptr) return false;
    if (map->aselected != act - 1) {
        if (!tap(map->abutton[static_cast<std::size_t>(act - 1)], 20)) {
            fail("act " + std::to_string(act) + " is not open on the map");
            return false;
        }
    }
    map = get_map();
    if (map == nullptr) return false;
    if (!pressable(map->sbutton[static_cast<std::size_t>(stage - 1)])) {
        fail("stage " + std::to_string(act) + "-" + std::to_string(stage) + " is not open");
        return false;
    }
    tap(map->sbutton[static_cast<std::size_t>(stage - 1)], 20);
    auto* info = world.first<m_lobby_mapinfo>();
    if (info == nullptr || info->sact != act - 1 || info->sstage != stage - 1) {
        fail("the stage info window does not show " + std::to_string(act) + "-" +
             std::to_string(stage));
        return false;
    }
    if (info->difftype != difficulty) {
        tap(info->button_diff[static_cast<std::size_t>(difficulty)], 30);
        // A change of difficulty makes a new window.
        info = world.first<m_lobby_mapinfo>();
        if (info == nullptr || info->difftype != difficulty) {
            fail("difficulty " + std::to_string(difficulty) + " could not be chosen");
            return false;
        }
    }
    note("map: start " + std::to_string(act) + "-" + std::to_string(stage));
    tap(info->button_start, 5);
    const bool left = wait_until(
        [&] {
            const int n = room();
            return n != kRoomLobby;
        },
        900);
    if (!left) {
        // The start may have been refused: the inventory is full.
        fail("Start did not leave the lobby");
        return false;
    }
    return true;
}

// --- the lobby's windows ---------------------------------------------------------------------

void LobbyBot::visit() {
    if (!settle()) return;
    // Gear first, what it leaves for the skills.
    if (options_.equip || options_.refine || options_.sell) manage_inventory();
    if (options_.shop) shop_equipment();
    if (options_.equip) manage_inventory();
    if (options_.stats) spend_stat_points();
    if (options_.skills) learn_skills();
    go_tab(kTabMap);
}

void LobbyBot::spend_stat_points() {
    if (sv_get(g2().sv_char_offset + cb_free_points) <= 0) return;
    if (!go_tab(kTabCharacter)) return;
    eng::World& world = game_.run().world;
    const auto* w = world.first<m_stat_window>();
    if (w == nullptr) return;
    const eng::InstId id = w->id();
    // STR, VIT, DEX, INT: a fighter's share of each point, by character.
    constexpr std::array<std::array<int, 4>, 3> kShare = {
        {{5, 3, 2, 0}, {2, 3, 1, 4}, {2, 3, 5, 0}}};
    const auto& share = kShare[static_cast<std::size_t>(std::clamp(character(), 0, 2))];
    int placed = 0;
    while (true) {
        w = world.get<m_stat_window>(id);
        if (w == nullptr || w->bpoints <= 0) break;
        // The stat furthest below its share of what is placed.
        int best = 0;
        double lack = -1e9;
        int total = 0;
        for (std::size_t k = 0; k < 4; ++k) total += w->bpoint[k];
        for (std::size_t k = 0; k < 4; ++k) {
            if (share[k] == 0) continue;
            const double l = share[k] * (total + 1) / 10.0 - w->bpoint[k];
            if (l > lack) {
                lack = l;
                best = static_cast<int>(k);
            }
        }
        if (!tap(w->button_stats[static_cast<std::size_t>(best)], 2)) break;
        if (++placed > 400) break;
    }
    w = world.get<m_stat_window>(id);
    if (w == nullptr || placed == 0) return;
    tap(w->button_confirm, 4);
    wait_until([&] { return !world.exists_type<o_ui_popup>(); }, 300);
    note("stats: " + std::to_string(placed) + " points placed");
}

void LobbyBot::learn_skills() {
    if (!go_tab(kTabSkill)) return;
    eng::World& world = game_.run().world;
    const auto* w = world.first<m_skill_window>();
    if (w == nullptr) return;
    const eng::InstId id = w->id();
    auto window = [&] { return world.get<m_skill_window>(id); };
    const int reserve = std::max(sv_get(sv_gold) * options_.skill_reserve_percent / 100,
                                 revive_reserve(options_.revives_kept));
    const DbSkill& table = g2().db_skill;
    auto learn_level = [&](int skill) { return table.num(skill, SkillCol::skill_learn_level); };
    // Brings list position p of the shown tab into view; its centre line on
    // the GUI layer, or a negative number when it is not shown.
    auto reveal_row = [&](int p) -> eng::Real {
        const ZuiWidget* list = zui_get(window()->check_sprite);
        if (list == nullptr) return -1;
        const eng::Real top = list->__dy - list->__ay * list->__sy;
        for (int tries = 0; tries < 6; ++tries) {
            const eng::Real centre = scroll_row_centre(*window(), kSkillListShape, p);
            if (row_in_view(kSkillListShape, centre)) break;
            drag_gui(list->__dx - list->__ax * list->__sx + 40, top + kSkillListShape.height / 2,
                     centre < kSkillListShape.first_centre ? 120 : -120);
        }
        const eng::Real centre = scroll_row_centre(*window(), kSkillListShape, p);
        if (centre <= 0 || centre >= kSkillListShape.height) return -1;
        return top + centre;
    };
    // One pass over the tabs: new skills learned (the newest first, as they
    // are the strongest), or the learned ones raised up to two levels each.
    auto buy_pass = [&](bool upgrades) {
        for (std::size_t tab = 0; tab < kSkillTabs; ++tab) {
            if (window() == nullptr) return;
            tap(window()->button_category[tab], 6);
            std::vector<int> order;
            for (int p = 0; p < window()->entrycount; ++p) order.push_back(p);
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                return learn_level(window()->at(a)) > learn_level(window()->at(b));
            });
            for (const int p : order) {
                if (window() == nullptr) return;
                const int skill = window()->at(p);
                if ((re_pc_learn_skill_check(skill, 0) == 1) != upgrades) continue;
                const eng::Real y = reveal_row(p);
                const ZuiWidget* list = zui_get(window()->check_sprite);
                if (y < 0 || list == nullptr) continue;
                tap_gui(list->__dx - list->__ax * list->__sx + 40, y, 4);
                if (window() == nullptr || window()->selected != p) continue;
                for (int buys = 0; buys < (upgrades ? 2 : 1) && window() != nullptr; ++buys) {
                    if (!pressable(window()->skill_purchase)) break;
                    const bool learned = re_pc_learn_skill_check(skill, 0) == 1;
                    const int price =
                        skill_next_price(skill, learned, re_pc_learn_skill_check(skill, 1));
                    if (price < 0 || price > sv_get(sv_gold) - reserve) break;
                    tap(window()->skill_purchase, 4);
                    const int gold = sv_get(sv_gold);
                    wait_until([&] { return !world.exists_type<o_ui_popup>(); }, 300);
                    if (sv_get(sv_gold) >= gold) break;
                    note("skills: bought skill " + std::to_string(skill));
                }
            }
        }
    };
    buy_pass(false);
    // A locked slot is opened when the gold beyond the reserve pays for it:
    // its question is answered Yes.
    if (window() == nullptr) return;
    tap(window()->button_category[0], 6);
    for (int s = 0; window() != nullptr && s < window()->max_skill_slot; ++s) {
        if (g2().p_e_skill[static_cast<std::size_t>(s)] != kSkillSlotLocked) continue;
        if (skill_slot_unlock_price() > sv_get(sv_gold) - reserve) break;
        tap(window()->skill_select[static_cast<std::size_t>(s)], kPopupOpenFrames);
        wait_until([&] { return !world.exists_type<o_ui_popup>(); }, 300);
        if (g2().p_e_skill[static_cast<std::size_t>(s)] == kSkillSlotLocked) break;
        note("skills: slot " + std::to_string(s) + " opened");
    }
    for (int round = 0; round < 3; ++round) buy_pass(true);
    // The open slots hold the newest learned actives: one not in a slot goes
    // into an empty slot, else in place of a slotted one it outranks.
    if (window() == nullptr) return;
    tap(window()->button_category[0], 6);
    std::vector<int> learned;
    for (int p = 0; p < window()->entrycount; ++p)
        if (re_pc_learn_skill_check(window()->at(p), 0) == 1) learned.push_back(p);
    std::stable_sort(learned.begin(), learned.end(), [&](int a, int b) {
        return learn_level(window()->at(a)) > learn_level(window()->at(b));
    });
    for (const int p : learned) {
        if (window() == nullptr) return;
        const int skill = window()->at(p);
        const auto& slots = g2().p_e_skill;
        if (std::find(slots.begin(), slots.end(), skill) != slots.end()) continue;
        int target = -1;
        for (int s = 0; s < window()->max_skill_slot && target < 0; ++s)
            if (slots[static_cast<std::size_t>(s)] == kSkillSlotEmpty) target = s;
        for (int s = 0; s < window()->max_skill_slot && target < 0; ++s) {
            const int held = slots[static_cast<std::size_t>(s)];
            if (held >= 0 && learn_level(held) < learn_level(skill)) target = s;
        }
        if (target < 0) break;
        const eng::Real centre = reveal_row(p);
        if (centre < 0) continue;
        // The row's equip button: the one drawn nearest the row's centre line.
        eng::InstId button = eng::kNoone;
        eng::Real nearest = 1e9;
        for (eng::InstId b : window()->skill_equip) {
            const ZuiWidget* bw = zui_get(b);
            if (bw == nullptr || !pressable(b)) continue;
            const eng::Real y = bw->__dy - bw->__ay * bw->__sy + bw->__height * bw->__sy / 2;
            if (std::abs(y - centre) < nearest) {
                nearest = std::abs(y - centre);
                button = b;
            }
        }
        if (button == eng::kNoone || nearest > kSkillListShape.pitch / 2) continue;
        tap(button, 4);
        if (window() == nullptr || window()->equipindex != skill) continue;
        tap(window()->skill_select[static_cast<std::size_t>(target)], 6);
        note("skills: skill " + std::to_string(skill) + " into slot " + std::to_string(target));
    }
}

namespace {

// Brings list position p of an item window into view by dragging; false when
// it could not.
template <class Window>
bool reveal(LobbyBot& bot, GameRun& game, eng::InstId window_id, int p) {
    for (int tries = 0; tries < 8; ++tries) {
        auto* w = game.run().world.get<Window>(window_id);
        if (w == nullptr) return false;
        const ZuiWidget* list = zui_get(w->check_sprite);
        if (list == nullptr) return false;
        const eng::Real centre = scroll_row_centre(*w, kItemListShape, p);
        if (row_in_view(kItemListShape, centre)) return true;
        const eng::Real top = list->__dy - list->__ay * list->__sy;
        const eng::Real left = list->__dx - list->__ax * list->__sx;
        const eng::Real want = centre - kItemListShape.height / 2;
        bot.drag_gui(
            left + 100, top + kItemListShape.height / 2,
            std::clamp(-want, -kItemListShape.height / 2 + 10, kItemListShape.height / 2 - 10));
    }
    return false;
}

// The shown row button of a set array that carries the item.
template <std::size_t N>
eng::InstId row_button(const std::array<eng::InstId, N>& buttons, int item) {
    for (eng::InstId b : buttons) {
        const auto* lb = dynamic_cast<const o_ui_list_button*>(zui_get(b));
        if (lb != nullptr && lb->item_id == item && pressable(b)) return b;
    }
    return eng::kNoone;
}

}  // namespace

void LobbyBot::shop_equipment() {
    eng::World& world = game_.run().world;
    const int c = character();
    // Potions come before a revive: they spend only down to the share kept
    // back; equipment leaves the gold for the revives too.
    const int potion_floor = sv_get(sv_gold) * options_.shop_reserve_percent / 100;
    const int budget_floor = std::max(potion_floor, revive_reserve(options_.revives_kept));
    // Runes come last, from gold well beyond what equipment may spend.
    const int rune_floor = 2 * budget_floor + kRuneReserve;
    // Whether the stock holds something worth buying: a better piece for a
    // worn slot that fits the character's level.
    auto wanted = [&](int row) {
        const __database& db = database();
        const ShopRow& r = db.shop_rows[static_cast<std::size_t>(row)];
        const int kind = equip_kind(r.shop_index);
        if (kind < 0 || kind >= 2 || !wearable(r.shop_index, c)) return false;
        if (r.shop_level > character_level()) return false;
        if (r.shop_costvalue > sv_get(sv_gold) - budget_floor) return false;
        return item_worth(r.shop_level, r.shop_grade_type, 0) > best_held(kind);
    };
    bool any = false;
    for (int row = 0; row < database().shopcount; ++row) any = any || wanted(row);
    // A stock a few levels behind the character is reloaded, as its newest
    // pieces are no better than what it wears.
    int newest = 0;
    for (int row = 0; row < database().shopcount; ++row) {
        const ShopRow& r = database().shop_rows[static_cast<std::size_t>(row)];
        const int kind = equip_kind(r.shop_index);
        if (kind >= 0 && kind < 2 && wearable(r.shop_index, c))
            newest = std::max(newest, r.shop_level);
    }
    const bool stale = newest + kStaleStockLevels <= character_level() &&
                       sv_get(sv_gold) - shop_reload_price(character_level()) > budget_floor;
    const int health_slot = sv_potion + 10 * c;
    const bool potions = sv_get(health_slot) < kPotionsWanted / 2;
    const int runes = runes_wanted();
    if (!any && !potions && !stale && runes <= 0) return;
    if (!go_tab(kTabShop)) return;
    const auto* w = world.first<m_shop_window>();
    if (w == nullptr) return;
    const eng::InstId id = w->id();
    auto window = [&] { return world.get<m_shop_window>(id); };
    for (int tab = 0; tab < 2 && (any || stale); ++tab) {
        if (window() == nullptr) return;
        tap(window()->button_category[static_cast<std::size_t>(tab)], 6);
        if (tab == 0 && stale && pressable(window()->button_reload_list)) {
            tap(window()->button_reload_list, 4);
            wait_until([&] { return !world.exists_type<o_ui_popup>(); }, 400);
            note("shop: stock reloaded at level " + std::to_string(character_level()));
            if (window() == nullptr) return;
            tap(window()->button_category[1], 6);
            tap(window()->button_category[0], 6);
        }
        // The best wanted row of this tab.
        auto row_worth = [](int row) {
            const ShopRow& r = database().shop_rows[static_cast<std::size_t>(row)];
            return item_worth(r.shop_level, r.shop_grade_type, 0);
        };
        int best = -1, best_pos = -1;
        for (int p = 0; p < window()->entrycount; ++p) {
            const int row = window()->at(p);
            if (row < 0 || row >= database().shopcount || !wanted(row)) continue;
            if (best < 0 || row_worth(row) > row_worth(best)) {
                best = row;
                best_pos = p;
            }
        }
        if (best < 0 || database().invencount >= sv_get(sv_inven_size)) continue;
        if (!reveal<m_shop_window>(*this, game_, id, best_pos)) continue;
        const eng::InstId buy = row_button(window()->item_price, best);
        if (buy == eng::kNoone) continue;
        const int items = database().invencount;
        tap(buy, 4);
        wait_until([&] { return !world.exists_type<o_ui_popup>(); }, 400);
        if (database().invencount > items) note("shop: bought shop row " + std::to_string(best));
    }
    // A count popup of the consumables tab (potions, runes): the row of the
    // item opened, the count raised while `want` more are wanted and the gold
    // above `floor` pays, then bought (its question answered Yes) and closed.
    auto buy_count = [&]<class Popup>(int item, int want, int floor, const char* what) {
        tap(window()->button_category[2], 6);
        for (int p = 0; window() != nullptr && p < window()->entrycount; ++p) {
            const int row = window()->at(p);
            if (row < 0 || row >= database().shopcount) continue;
            if (database().shop_rows[static_cast<std::size_t>(row)].shop_index != item) continue;
            if (!reveal<m_shop_window>(*this, game_, id, p)) return;
            const eng::InstId buy = row_button(window()->item_price, row);
            if (buy == eng::kNoone) return;
            tap(buy, 12);
            auto* popup = world.first<Popup>();
            if (popup == nullptr) return;
            const eng::InstId pid = popup->id();
            game_.frames(kPopupOpenFrames);
            for (int n = 0; n < want; ++n) {
                popup = world.get<Popup>(pid);
                if (popup == nullptr || popup->purchase_count >= want) break;
                const int price = popup->goods().price;
                if (price * (popup->purchase_count + 1) > sv_get(sv_gold) - floor) break;
                tap(popup->button_count_up, 2);
            }
            popup = world.get<Popup>(pid);
            if (popup != nullptr &&
                popup->goods().price * popup->purchase_count <= sv_get(sv_gold) - floor) {
                const int gold = sv_get(sv_gold);
                const int count = popup->purchase_count;
                tap(popup->button_purchase, 4);
                wait_until([&] { return !world.exists_type<o_ui_popup_message>(); }, 300);
                if (sv_get(sv_gold) < gold) note("shop: " + std::to_string(count) + " " + what);
            }
            popup = world.get<Popup>(pid);
            if (popup != nullptr) tap(popup->button_close, 20);
            return;
        }
    };
    // Health potions for the stage bot, with what is left over.
    if (potions && window() != nullptr)
        buy_count.template operator()<m_shop_popup_potion>(
            kHealthPotion, kPotionsWanted - sv_get(health_slot), potion_floor, "health potions");
    // Runes for the next refine of the worn weapon and armour, from the gold
    // the equipment may spend.
    if (runes > 0 && window() != nullptr)
        buy_count.template operator()<m_shop_popup_rune>(kRune, runes, rune_floor, "runes");
}

// The Inventory tab on the category of the slot's item, with the slot's row
// scrolled into view: the window, or null (and a note) when it cannot be shown.
m_inven_window* LobbyBot::inventory_row(int slot) {
    const __database& db = database();
    eng::World& world = game_.run().world;
    if (slot < 0 || slot >= db.invencount) return nullptr;
    const int kind = equip_kind(db.inven_index(static_cast<std::size_t>(slot)));
    if (kind < 0 || !go_tab(kTabInventory)) return nullptr;
    m_inven_window* w = world.first<m_inven_window>();
    if (w == nullptr) return nullptr;
    const eng::InstId id = w->id();
    if (w->category != kind) tap(w->button_category[static_cast<std::size_t>(kind)], 6);
    w = world.get<m_inven_window>(id);
    if (w == nullptr) return nullptr;
    const auto end = w->entry.begin() + w->entrycount;
    const auto at = std::find(w->entry.begin(), end, slot);
    if (at == end) {
        note("inventory: slot " + std::to_string(slot) + " is not listed");
        return nullptr;
    }
    if (!reveal<m_inven_window>(*this, game_, id, static_cast<int>(at - w->entry.begin()))) {
        note("inventory: slot " + std::to_string(slot) + " could not be scrolled to");
        return nullptr;
    }
    return world.get<m_inven_window>(id);
}

void LobbyBot::manage_inventory() {
    const int c = character();
    const __database& db = database();
    eng::World& world = game_.run().world;
    // The best piece of a kind the character may wear at its level.
    auto best_of = [&](int kind) {
        int best = -1;
        for (int s = 0; s < db.invencount; ++s) {
            const int item = db.inven_index(static_cast<std::size_t>(s));
            if (equip_kind(item) != kind || !wearable(item, c)) continue;
            if (db.inven_level(static_cast<std::size_t>(s)) > character_level()) continue;
            if (best < 0 || inven_worth(s) > inven_worth(best)) best = s;
        }
        return best;
    };
    for (int kind = 0; kind < kWornSlots && options_.equip; ++kind) {
        const int best = best_of(kind);
        if (best < 0 || best == db.equip_index[static_cast<std::size_t>(kind)]) continue;
        if (inven_worth(best) <= worn_worth(kind)) continue;
        m_inven_window* w = inventory_row(best);
        const eng::InstId b = w == nullptr ? eng::kNoone : row_button(w->item_equipin, best);
        if (b == eng::kNoone) continue;
        tap(b, 6);
        note("inventory: wear slot " + std::to_string(best) + " as kind " + std::to_string(kind) +
             (db.equip_index[static_cast<std::size_t>(kind)] == best ? "" : " (refused)"));
    }
    // Refine the worn weapon and armour while runes are at hand.
    for (int kind = 0; kind < 2 && options_.refine; ++kind) {
        const int worn = db.equip_index[static_cast<std::size_t>(kind)];
        if (worn < 0 || db.inven_refine_value(static_cast<std::size_t>(worn)) >= kRefineUpTo)
            continue;
        if (sv_get(sv_item) <= 0) continue;
        m_inven_window* w = inventory_row(worn);
        const eng::InstId b = w == nullptr ? eng::kNoone : row_button(w->item_gradeup, worn);
        if (b == eng::kNoone) continue;
        tap(b, kPopupOpenFrames);
        auto* popup = world.first<o_ui_popup_refine>();
        if (popup == nullptr) continue;
        const eng::InstId pid = popup->id();
        if (popup->rune_cost <= sv_get(sv_item) && pressable(popup->button_grade_g)) {
            const int refine = db.inven_refine_value(static_cast<std::size_t>(worn));
            tap(popup->button_grade_g, 4);
            // The question, then the roll's animation.
            wait_until([&] { return !world.exists_type<o_ui_popup_message>(); }, 300);
            wait_until(
                [&] {
                    const auto* p = world.get<o_ui_popup_refine>(pid);
                    return p == nullptr || (p->refine_ani < 0 && pressable(p->button_close));
                },
                900);
            note("inventory: refined kind " + std::to_string(kind) + " from " +
                 std::to_string(refine) + " to " +
                 std::to_string(db.inven_refine_value(static_cast<std::size_t>(worn))));
        }
        popup = world.get<o_ui_popup_refine>(pid);
        if (popup != nullptr) tap(popup->button_close, 20);
        wait_until([&] { return world.get<o_ui_popup_refine>(pid) == nullptr; }, 200);
    }
    // Sell what is worn by no one and worth least, once the inventory is
    // three rows from full.
    const int capacity = sv_get(sv_inven_size);
    while (options_.sell && db.invencount >= capacity - 3) {
        int worst = -1;
        for (int s = 0; s < db.invencount; ++s) {
            if (std::find(db.equip_index.begin(), db.equip_index.end(), s) != db.equip_index.end())
                continue;
            if (equip_kind(db.inven_index(static_cast<std::size_t>(s))) < 0) continue;
            if (worst < 0 || inven_worth(s) < inven_worth(worst)) worst = s;
        }
        if (worst < 0) break;
        m_inven_window* w = inventory_row(worst);
        const eng::InstId b = w == nullptr ? eng::kNoone : row_button(w->item_price, worst);
        if (b == eng::kNoone) break;
        const int before = db.invencount;
        tap(b, 4);
        wait_until([&] { return !world.exists_type<o_ui_popup>(); }, 300);
        if (db.invencount >= before) break;
        note("inventory: sold a row, " + std::to_string(db.invencount) + " left");
    }
}

}  // namespace vm::test
