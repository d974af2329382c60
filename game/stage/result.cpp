/*
 * Runs the result screen at the end of a run, from the score count to the way out of the room.
 * re_sys_result_call creates the widget, sets which rewards are due and fires its first event;
 * from then on on_step drives it through score_phase: 0 fades in, 1 counts the score, 2 counts the
 * experience, 3 offers three cards and 4 shows the exit buttons. Countdowns in the time array,
 * measured in HUD ticks, move it from one phase to the next. Rewards are granted at once and the
 * counting is display alone. Mode runs skip the cards.
 */
#include "game/stage/result.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/assets/sprites_frontend.h"
#include "game/assets/sprites_stage_flow.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/save_file.h"
#include "game/core/sound.h"
#include "game/core/utilities.h"
#include "game/core/value_store.h"
#include "game/effects/effect_objects.h"
#include "game/items/database.h"
#include "game/items/drop_choice.h"
#include "game/items/gold_booking.h"
#include "game/items/inventory.h"
#include "game/items/option_summary.h"
#include "game/items/options.h"
#include "game/items/progression.h"
#include "game/stage/modes.h"
#include "game/stage/stage_map_controller.h"
#include "game/stage/stage_numbers.h"
#include "game/stage/wave_manager.h"
#include "game/stage_ui/control_pad.h"
#include "game/stage_ui/hud_get_item.h"
#include "game/text/languages.h"
#include "game/widgets/button.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

// In front of the stage interface (-10000001) and its HUD pieces.
constexpr eng::Real kResultDepth = -10000003;
// Added to fade for each HUD tick, so the count starts after about 15 ticks, at 1.5, and the fade
// is complete after about 30, at 3.
constexpr eng::Real kFadeStep = 0.1;
constexpr eng::Real kFadeTop = 3;
constexpr eng::Real kCountStart = 1.5;
// HUD ticks between two steps of a running number. The waits below, up to kAutoExit, are in the
// same unit.
constexpr eng::Real kCountEvery = 2;
constexpr eng::Real kExpCountDelay = 10;
constexpr eng::Real kBeforeChoice = 60;
constexpr eng::Real kAfterPick = 160;
constexpr eng::Real kAutoExit = 900;
constexpr eng::Colour kCardGrey = 6710886;
constexpr eng::Colour kInventoryFullColour = 255;
constexpr int kSoundCount = 5;
constexpr int kSoundCardA = 17;
constexpr int kSoundCardB = 18;
constexpr int kSoundPick = 204;
constexpr int kLightRays = 12;
constexpr int kEpicGrade = 4;
constexpr int kItemLevelMax = 72;
constexpr int kCharacterWithoutScenes = 2;
// The value 4 of the act's scene flags: its end scene was shown.
constexpr int kEndingSeenBit = 4;
// Goes to x_get_stage as its third argument, where it selects the act's flag set; the value
// returned is then tested bit by bit.
constexpr int kSceneFlags = 99;
// The last map of each act's sixth stage, acts 1 to 4.
constexpr int kActFinalRooms[] = {30, 48, 66, 84};
constexpr std::string_view kCarryOver = "sys_pc_info_obj";

bool tutorial_room() {
    const int room = eng::rt().rooms.current();
    return room == kRoomTutorial0 || room == kRoomTutorial1;
}

// Tests the two concrete modes by their controllers, so a further mode would have to be added here
// to skip the cards and to be saved on leaving.
bool mode_room() {
    return eng::rt().world.exists_type<sys_mode_defence>() ||
           eng::rt().world.exists_type<sys_mode_survival>();
}

int character_level() {
    return sv_get(g2().sv_char_offset + cb_level);
}

// The run's maps cleared, 3 after a whole stage.
eng::Real maps_cleared() {
    return g2().stage_score[0][0];
}

// Lowers or raises a reward by a tenth and rounds down: 101 becomes 90 at difficulty 0 and 111 at
// difficulty 2. Other difficulties return the value unrounded, so callers pass a whole number
// already.
eng::Real by_difficulty(eng::Real v) {
    switch (g2().stage_difficulty) {
        case 0:
            return std::floor(v * 0.9);
        case 2:
            return std::floor(v * 1.1);
        default:
            return v;
    }
}

// Looks the type up by name and does nothing if it is not registered. Each way out of the screen
// calls it after asking for the room change.
void end_carry_over() {
    const eng::TypeId t = eng::types().find(kCarryOver);
    if (t != eng::kNoType) eng::rt().world.destroy_type(t);
}

// Cuts the fraction off instead of rounding, so 12.9 is shown as 12.
std::string whole(eng::Real v) {
    return std::to_string(static_cast<std::int64_t>(v));
}

o_zui_button* button(eng::InstId id) {
    return eng::rt().world.get<o_zui_button>(id);
}

}  // namespace

// Adds up weighted counters of the run and subtracts two penalties, never going below 0. With 100,
// 3 and 2 in the added cells and 10 and 5 in the subtracted ones it gives 100 + 30 + 50 - (20 +
// 20) = 140.
eng::Real result_story_score() {
    const auto& s = g2().stage_score;
    return std::max(0.0, s[1][3] + 10 * s[2][2] + 25 * s[3][0] - (2 * s[2][3] + 4 * s[2][5]));
}

// Kind 0 also loses 50 for each unit of s[5][0]; on_create passes 1 for survival and 0 for another
// mode. The floor at 0 matters to the count, which starts at 0 and only goes up.
eng::Real x_calculate_score_mode(int kind) {
    const auto& s = g2().stage_score;
    eng::Real score = s[1][3] + 50 * s[2][2] + 75 * s[3][0] - 2 * s[2][3];
    if (kind == 0) score -= 50 * s[5][0];
    return std::max(0.0, score);
}

// The step shrinks with the remaining gap and, for a gap of 1 or more, is never larger than it, so
// a whole target is hit exactly. A gap of 1234 takes one step of 789, four of 89, nine of 9 and
// eight of 1: 22 steps.
eng::Real result_count_step(eng::Real gap) {
    if (gap > 1000000) return 456789;
    if (gap > 100000) return 56789;
    if (gap > 10000) return 6789;
    if (gap > 1000) return 789;
    if (gap > 100) return 89;
    if (gap > 10) return 9;
    return 1;
}

// The two shares add up to 100. In a story run the integer division makes pairs of levels share a
// step: level 10 gives (10 - 2) / 2 = 4 steps, so 20 for gold and 80 for an item. The clamp keeps
// the gold share from falling below 5.
RewardOdds result_reward_odds(RewardRun run, int character_level) {
    switch (run) {
        case RewardRun::tutorial:
            return {100, 0};
        case RewardRun::other:
            return {60, 40};
        case RewardRun::story:
            break;
    }
    // From 40 to 60 at level 3 or below, 5 gold less each two levels, 5 to
    // 95 above 15.
    const int steps = std::clamp((character_level - 2) / 2, 0, 7);
    const eng::Real gold = 40 - 5 * steps;
    return {gold, 100 - gold};
}

// Does nothing without a root widget or when the widget cannot be created. The screen is placed at
// the right end of the GUI with its anchor at 1, so it reaches back to the left from there.
void re_sys_result_call(int exp_flag, int item_flag) {
    o_zui_main* root = zui_main();
    if (root == nullptr) return;
    auto* result = zui_create<sys_result_obj>(*root, g2().device_gui_w, 0, kResultDepth);
    if (result == nullptr) return;
    result->__anchorx = 1;
    result->__anchory = 0;
    // on_create sets both flags to 0, so they are filled in after the creation and before the
    // event is fired.
    result->exp_check = exp_flag;
    result->item_check = item_flag;
    result->event_user(6);
}

void sys_result_obj::on_create() {
    eng::Runtime& r = eng::rt();
    global2& g = g2();
    r.input.clear();
    // Fills the table that retry() falls back on when it gets no first map for the room.
    x_init_act_data(act_map);
    if (r.rng.irandom(1) == 1) {
        __database& db = database();
        db.event_user(0);
        db.event_user(1);
    }
    exp_check = item_check = 0;
    get_exp = get_exp_out = 0;
    if (const auto* mode = r.world.first<sys_mode_maneger>()) {
        battle_score =
            x_calculate_score_mode(mode->is_a(eng::type_of<sys_mode_survival>()) ? 1 : 0);
    } else {
        battle_score = result_story_score();
        // Act and stage are taken from the comma-separated stage_last. They serve retry() alone,
        // and a mode run leaves them as they were.
        nact = static_cast<int>(eng::str::to_real(string_extract(g.stage_last, ",", 1)));
        nstage = static_cast<int>(eng::str::to_real(string_extract(g.stage_last, ",", 2)));
    }
    battle_score_out = 0;
    get_time = re_get_time_value(g.stage_score[1][0]);
    score_phase = 0;
    item_log_name.clear();
    item_log_color = eng::kWhite;
    item_log_sprite = -1;
    header_dec = loc().LANG_SYS_RESULT[0];
    g.interface_view = 0;
    re_control_pad(0);
    fade = 0;
    // Both shown numbers are 0 at this point and no experience has been granted, so the text
    // starts with the time and score rows.
    texts();
    // A timer counts while it is above 0, so -1 leaves it off until a phase arms it.
    time.fill(-1);
}

// Lays the screen over the whole GUI and creates its buttons hidden; on_step reveals them once
// their phase is reached. The replay button exists only where a stage controller runs, so other
// code must expect button_replay to be unset.
void sys_result_obj::init() {
    const global2& g = g2();
    const __localize& t = loc();
    __width = g.device_gui_w;
    __height = g.device_gui_h;
    const eng::Real w = __width, h = __height;
    auto panel_button = [&](eng::Real at_y, const std::string& caption) {
        auto* b = zui_create<o_ui_button>(*this, w / 2, at_y, 0);
        b->__width = 144;
        b->__height = 48;
        b->caption = caption;
        b->caption_scale = 0.9;
        b->__visible = 0;
        zui_button_set_callback(*b, ui_button_callback_object, id());
        return b->id();
    };
    button_close = exit_button = panel_button(h - 64, t.LANG_EXIT);
    if (eng::rt().world.exists_type<sys_stage_maneger>())
        button_replay = panel_button(h - 120, t.LANG_RETRY);
    // The cards stand 110 apart around the middle, at -110, 0 and +110. At a width of 80 that
    // leaves 30 between neighbours.
    for (int i = 0; i < 3; ++i) {
        auto* b = zui_create<o_zui_button>(*this, w / 2 + 110 * (i - 1), h - 150, 0);
        b->__width = 80;
        b->__height = 105;
        b->sprite = kRewardCardSprite;
        b->sprite_xscale = b->sprite_yscale = 0.7;
        b->image_index = 0;
        b->image_speed = 0;
        b->__visible = 0;
        zui_button_set_callback(*b, ui_button_callback_object, id());
        button_reward[static_cast<std::size_t>(i)] = b->id();
    }
}

// Pays out once: exp_check goes back to 0 at the end, so a repeated event changes nothing.
// Tutorial rooms return early, and a run without a wave controller gets 0, which also drops the
// experience row from the text.
void sys_result_obj::grant_exp() {
    if (exp_check != 1 || tutorial_room()) return;
    get_exp_out = 0;
    global2& g = g2();
    if (eng::rt().world.exists_type<sys_wave_maneger>()) {
        const int level = g.stage_lv;
        const eng::Real u = eng::rt().rng.random_range(0.95, 1.05);
        // Uses the stage's level, not the character's. At level 10 with 3 maps and u = 1, the
        // first part is 0.0495 of the next level's experience and the second ceil(240) x 5 = 1200;
        // if that level needs 10000, the sum is about 1695. Fewer maps shrink the first part
        // alone.
        get_exp = std::floor(re_get_next_exp(level) * (maps_cleared() * 0.33) * 0.05 +
                             std::ceil(level * 24 * u) * 5);
        get_exp = by_difficulty(get_exp);
        re_stat_get_exp(g.player_id, get_exp);
    } else {
        get_exp = 0;
    }
    texts();
    exp_check = 0;
}

// Builds labels and values as two parallel columns with "#" ending each row, so a row must be
// added to both or the lines drift apart. It has to be called again after a shown number changes.
void sys_result_obj::texts() {
    const __localize& t = loc();
    result_message = t.LANG_SYS_RESULT[1] + "#" + t.LANG_SYS_RESULT[2] + "#";
    result_value = get_time + "#" + whole(battle_score_out) + "#";
    if (get_exp != 0) {
        result_message += t.LANG_SYS_RESULT[3] + "#";
        result_value += whole(get_exp_out) + "#";
    }
}

// Updates the player record before the file is written, in the same order as the resume step after
// a pause.
void sys_result_obj::save() {
    global2& g = g2();
    x_player_entity_update();
    x_save_to_file();
    if (g.need_review == 1) g.need_review = 2;
}

// Draws the card's reward, gold or an item, and shows it on a label rising from the picked card.
// pick() must have set c_x and c_y first. Clearing item_check at the end limits the screen to one
// reward.
void sys_result_obj::roll_card() {
    if (item_check != 1) return;
    eng::Runtime& r = eng::rt();
    global2& g = g2();
    eng::Rng& rng = r.rng;
    re_sound_control(this, kSoundCardA, 0, 1);
    re_sound_control(this, kSoundCardB, 0, 1);
    const int level = character_level();
    const int stage_level = g.stage_lv;
    RewardOdds odds;
    int gold = 0;
    if (tutorial_room()) {
        odds = result_reward_odds(RewardRun::tutorial, level);
        gold = 1;
    } else if (eng::rt().world.exists_type<sys_wave_maneger>()) {
        odds = result_reward_odds(RewardRun::story, level);
        const eng::Real u = rng.random_range(0.9, 1.1);
        // With stage level 10, 3 maps and u = 1 this is floor(235 x 0.99) = 232 gold, then 208 at
        // difficulty 0 or 255 at difficulty 2.
        gold = static_cast<int>(
            by_difficulty(std::floor((35 + 20 * stage_level) * (maps_cleared() * 0.33) * u)));
    } else {
        odds = result_reward_odds(RewardRun::other, level);
    }
    // The gold factor is drawn before the reseed; the choice between gold and item and the item
    // draws that follow come from the new seed.
    rng.reseed();
    const eng::Real roll = rng.random(odds.gold + odds.item);

    auto* label = r.world.create_depth<sys_hud_get_item>(c_x, c_y, depth - 1);
    label->vspeed = -5;
    if (roll < odds.gold) {
        re_get_coin(this, gold);
        label->item_sprite = kSpriteGoldIcon;
        label->item_size = 1;
        label->item_string = std::to_string(gold) + "G";
    } else {
        // Either two below or one above the stage's level, at even odds. At stage level 1 the draw
        // of -1 is raised to 1, and at 72 the draw of 73 is cut to 72.
        const int item_level =
            std::clamp(rng.choose({stage_level - 2, stage_level + 1}), 1, kItemLevelMax);
        int grade = re_get_grade_per(35, 50, 10, 5);
        const int character = sv_get(sv_char);
        int item = re_clac_item_drop(character);
        // The epic chance falls as the character's level rises. irandom includes its upper end, so
        // a limit of 10 passes on 11 of 101 values and a limit of 2 on 3 of 101. A hit replaces
        // both the grade and the item drawn above.
        const int epic = level <= 3 ? 10 : level <= 6 ? 6 : level <= 12 ? 4 : level <= 24 ? 3 : 2;
        if (rng.irandom(100) <= epic) {
            grade = kEpicGrade;
            item = re_clac_epicitem_drop();
        }
        const __database& db = database();
        // An unknown item falls back to the first row, which exists only if the table has rows.
        // The size test covers an empty table, where the name stays empty and the sprite is -1.
        const auto row = static_cast<std::size_t>(db.item_row_or_first(item));
        const bool known = row < db.item_rows.size();
        item_log_name = known ? db.item_name(row) : std::string{};
        item_log_color = re_get_grade_color(grade);
        item_log_sprite = known ? db.item_sprite(row) : -1;
        const std::string stats =
            re_item_option_generate(item, grade, character, level, item_level);
        if (x_inventory_add_ext(item, stats, item_level, 1) == 1) {
            label->item_sprite = item_log_sprite;
            label->item_string = item_log_name;
            label->item_color = item_log_color;
        } else {
            // The inventory is at its hard limit: the card says so rather
            // than showing an item that never arrived.
            eng::log_error("sys_result_obj: the inventory refused reward item " +
                           std::to_string(item));
            label->item_string = loc().LANG_POPUP_DEC[6];
            label->item_color = kInventoryFullColour;
        }
    }
    texts();
    item_check = 0;
}

// The widgets' shared callback leaves the pressed button in lastbutton. The replay id is checked
// against kNoone first, so an absent replay button cannot match an empty lastbutton.
void sys_result_obj::click() {
    if (lastbutton == button_close) {
        leave();
    } else if (button_replay != eng::kNoone && lastbutton == button_replay) {
        // Arms a timer instead of calling retry() here, so the room change is made from
        // run_timers().
        time[5] = 1;
    } else {
        for (int i = 0; i < 3; ++i)
            if (lastbutton == button_reward[static_cast<std::size_t>(i)]) pick(i);
    }
}

// Ends the run by its exit button. The cards are disabled first so that no reward can be picked
// while the room change is under way.
void sys_result_obj::leave() {
    for (const eng::InstId card : button_reward)
        if (auto* b = button(card)) b->__enabled = 0;
    global2& g = g2();
    // A mode run picks no card, and a card's pick is what saves a run.
    if (mode_room()) event_user(5);
    const int room = eng::rt().rooms.current();
    const int character = sv_get(sv_char);
    int act = 0;
    // Turns the room into its act: 30 gives 1, 48 gives 2, 66 gives 3, 84 gives 4, and another
    // room leaves 0.
    for (int k = 0; k < 4; ++k)
        if (room == kActFinalRooms[k]) act = k + 1;
    // The cutscene room is chosen only after an act's final map, for a character that has scenes,
    // and while the act's ending flag is still clear. map_status then carries the room just
    // finished.
    if (act != 0 && character != kCharacterWithoutScenes &&
        (x_get_stage(character, act, kSceneFlags) & kEndingSeenBit) == 0) {
        g.map_status = room;
        re_room_change(kRoomCutscene, 1);
    } else {
        re_room_change(g.room_lobby, 1);
    }
    end_carry_over();
}

void sys_result_obj::pick(int card) {
    eng::Runtime& r = eng::rt();
    // All three cards are disabled and greyed before the picked one is restored, so a second click
    // cannot draw another reward.
    for (const eng::InstId card_id : button_reward) {
        if (auto* b = button(card_id)) {
            b->__enabled = 0;
            b->image_blend = kCardGrey;
        }
    }
    auto* picked = button(button_reward[static_cast<std::size_t>(card)]);
    if (picked == nullptr) return;
    picked->image_index = 1;
    picked->image_blend = eng::kWhite;
    // The label and the light rays start from this point, so it is set before the reward event
    // below.
    c_x = picked->__x;
    c_y = picked->__y;
    re_sound_control(this, kSoundPick, 0, 1);
    eng::Rng& rng = r.rng;
    for (int i = 0; i < kLightRays; ++i) {
        // One deeper than the screen puts the rays behind the cards, while the reward label,
        // created at depth - 1, lies in front.
        auto* ray = r.world.create_depth<eff_light_line>(c_x, c_y, depth + 1);
        ray->angle_val = rng.random(360);
        ray->draw_side = 0;
        ray->draw_gui_side = 1;
        ray->blend_start =
            rng.choose({eng::Colour{16711680}, eng::Colour{255}, eng::Colour{32768}});
        ray->blend_mid = eng::kWhite;
        ray->blend_end = eng::kWhite;
        ray->xscale_max = rng.random_range(0.2, 0.4);
        ray->yscale_max = rng.random_range(0.5, 1);
        ray->effect_speed = static_cast<eng::Real>(rng.irandom_range(3, 6));
    }
    // The order matters: event 7 grants the reward and event 5 saves, so the file already contains
    // what the card gave.
    event_user(7);
    event_user(5);
    time[2] = kAfterPick;
}

// Starts the stage again from the first map known for this room and brings stage_last in line when
// a value for it exists. A negative answer means that the room has none, and the act table
// decides.
void sys_result_obj::retry() {
    global2& g = g2();
    g.preload_check = 1;
    const int room = eng::rt().rooms.current();
    const int first = re_stage_get_retry(room);
    if (first >= 0) {
        g.map_status = first;
        if (const std::optional<std::string> last = re_stage_get_last(room)) g.stage_last = *last;
    } else {
        // Each stage takes three columns of the table, so stage 2 starts at column 6. The clamps
        // keep both indexes inside it even if stage_last held something unexpected: a stage of 7
        // gives 21, cut to 15.
        const auto a = static_cast<std::size_t>(std::clamp(nact, 0, 3));
        const auto k = static_cast<std::size_t>(std::clamp(3 * nstage, 0, 15));
        g.map_status = act_map[a][k];
    }
    re_room_change(g.map_status, 0);
    end_carry_over();
}

// Moves one number a step closer to its target and either arms its own timer again or hands over
// to the next phase. A target of 0 hands over at once, without a step or a sound.
void sys_result_obj::count_step(int phase) {
    eng::Real& shown = phase == 1 ? battle_score_out : get_exp_out;
    const eng::Real target = phase == 1 ? battle_score : get_exp;
    if (shown < target) {
        shown += result_count_step(target - shown);
        texts();
        re_sound_control(this, kSoundCount, 0, 1);
    }
    if (shown < target) {
        time[phase == 1 ? 0 : 1] = kCountEvery;
    } else if (phase == 1) {
        score_phase = 2;
        time[1] = kExpCountDelay;
    } else {
        time[3] = kBeforeChoice;
    }
}

// Counts the running timers down and acts on those that reach 0. One that has run out stays at 0
// or below and so does not fire again. The local array has six slots, so time must not grow beyond
// that without it.
void sys_result_obj::run_timers() {
    const eng::Real h = delta_hud_current;
    // A timer one of these arms counts from the next frame on.
    std::array<bool, 6> running{};
    // Taken before the loop because a timer may arm a later one: when the score count ends in slot
    // 0 it sets slot 1 to 10, which would otherwise lose a frame's worth of ticks straight away.
    for (std::size_t i = 0; i < time.size(); ++i) running[i] = time[i] > 0;
    for (std::size_t i = 0; i < time.size(); ++i) {
        eng::Real& t = time[i];
        if (!running[i]) continue;
        t -= h;
        if (t > 0) continue;
        switch (i) {
            case 0:
                if (score_phase == 1) count_step(1);
                break;
            case 1:
                if (score_phase == 2) count_step(2);
                break;
            case 2:
                // The reward has been shown long enough: the cards give way to the exit buttons,
                // and slot 3 is armed again, now as the wait before the automatic return to the
                // lobby.
                score_phase = 4;
                for (const eng::InstId card : button_reward)
                    if (auto* b = button(card)) b->__visible = 0;
                time[3] = kAutoExit;
                break;
            case 3:
                // Slot 3 has two uses, told apart by the phase. In phase 2 it opens the cards, or
                // the exit buttons in a mode run; in phase 4 it leaves for the lobby.
                if (score_phase == 2) {
                    score_phase = mode_room() ? 4 : 3;
                } else if (score_phase == 4) {
                    re_room_change(g2().room_lobby, 1);
                    end_carry_over();
                }
                break;
            case 5:
                retry();
                break;
            default:
                break;
        }
    }
}

// The first count is armed before run_timers() is called, so that timer already counts in the same
// frame. Phase 3 has no timer of its own and lasts until a card is picked.
void sys_result_obj::on_step() {
    const eng::Real h = delta_hud_current;
    if (fade < kFadeTop) fade += kFadeStep * h;
    if (score_phase == 0 && fade >= kCountStart) {
        score_phase = 1;
        time[0] = 1;
    }
    run_timers();
    if (score_phase == 3) {
        for (const eng::InstId card : button_reward)
            if (auto* b = button(card)) b->__visible = 1;
    } else if (score_phase == 4) {
        if (auto* b = button(button_close)) b->__visible = 1;
        if (auto* b = button(button_replay); b != nullptr && !tutorial_room()) b->__visible = 1;
    }
}

void sys_result_obj::take_down() {
    zui_destroy(*this);
}

// A room end that happens while textures are being cleaned fires no event, so the screen is not
// taken down by it.
void sys_result_obj::on_room_end() {
    if (!texture_clean_running()) event_user(4);
}

void sys_result_obj::on_destroy() {
    event_user(4);
}

// Derives its opacities from fade, so the parts appear one after another: the centre stripe from
// 0, the heading from 1 to 2 and the two text columns from 1.5 to 2.5.
void sys_result_obj::draw() {
    eng::Gfx& g = zui_gfx();
    const global2& gl = g2();
    const eng::Real a = fade;
    const eng::Real cx = __width / 2;
    const eng::Real head_y = __height * 0.2;
    const eng::Real column_y = head_y + 44;
    auto clamp01 = [](eng::Real v) { return std::clamp(v, 0.0, 1.0); };

    g.set_colour(eng::kWhite);
    g.set_alpha(clamp01(0.2 * a));
    g.draw_rectangle(cx - 120, 0, cx + 120, __height, false);
    const eng::Real head_alpha = clamp01(a - 1);
    g.set_colour(eng::kBlack);
    g.set_alpha(0.6 * head_alpha);
    g.draw_rectangle(0, head_y - 24, __width, head_y + 24, false);
    g.set_colour(eng::kWhite);
    g.set_alpha(0.15 * head_alpha);
    g.draw_rectangle(cx - 160, head_y - 18, cx + 160, head_y + 18, false);
    g.set_alpha(1);

    // Draws the text twice, in black one pixel right and two down, then in white on top. The
    // opacity travels in the options, so the global alpha is set back to 1 beforehand.
    auto shadowed = [&g](eng::Real px, eng::Real py, const std::string& text, eng::Real scale,
                         eng::Real alpha) {
        eng::TextOpts o;
        o.xscale = o.yscale = scale;
        o.alpha = alpha;
        g.set_colour(eng::kBlack);
        g.draw_text_ext(px + 1, py + 2, text, o);
        g.set_colour(eng::kWhite);
        g.draw_text_ext(px, py, text, o);
    };
    g.set_font(gl.FONT_16);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    shadowed(cx, head_y, header_dec, 1.5, head_alpha);

    const eng::Real column_alpha = clamp01(a - 1.5);
    g.set_font(gl.FONT_12);
    g.set_valign(eng::VAlign::top);
    g.set_halign(eng::HAlign::right);
    // Labels end 8 left of the centre and values begin 8 right of it. Both use the same font,
    // scale and top, which keeps their rows level.
    shadowed(cx - 8, column_y, result_message, 1.2, column_alpha);
    g.set_halign(eng::HAlign::left);
    shadowed(cx + 8, column_y, result_value, 1.2, column_alpha);
    g.set_colour(eng::kWhite);
}

}  // namespace vm
