/*
 * Runs the skill window: a scrolling list of one category, the row of equip slots, the purchase
 * button and the info pane. build() creates the widgets once; each HUD tick then scrolls the list
 * and lays a fixed number of row sets over the entries in view. Button presses reach click()
 * through lastbutton, and popup answers reach answer() through lastpopup. The parts share selected
 * (a list position), equipindex (the skill id waiting for a slot, or -1) and the skill_status and
 * skill_getlevel caches. show_rows reads the caches, so info_pane has to run after the list or a
 * skill's level changes.
 */
#include "game/screens/skill_window.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/assets/sprites_frontend.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/save_file.h"
#include "game/core/utilities.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/frontend/lobby.h"
#include "game/items/gold_notice.h"
#include "game/items/skill_shop.h"
#include "game/screens/lobby_lists.h"
#include "game/text/languages.h"
#include "game/text/text_rules.h"
#include "game/widgets/label.h"
#include "game/widgets/panel.h"
#include "game/widgets/popup.h"
#include "game/widgets/sprite.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

constexpr eng::Real kWindowWidth = 624;
constexpr eng::Real kWindowHeight = 328;
constexpr eng::Real kListX = 10;
constexpr eng::Real kListY = 70;
constexpr eng::Real kListWidth = 300;
constexpr eng::Real kStripHeight = 48;
constexpr eng::Real kStripAlpha = 0.275;
constexpr eng::Real kEquippedAlpha = 0.2;
constexpr eng::Real kIconX = 28;
constexpr eng::Real kIconSize = 52;
constexpr eng::Real kTextX = 60;
constexpr eng::Real kLevelScale = 0.8;
constexpr eng::Real kEquipX = 260;
constexpr eng::Real kCaptionScale = 0.9;
// Two-line rows: the name above the centre line, the second line below it.
constexpr eng::Real kNameRise = -7;
// Used together with kNameRise by two_lines in show_rows; a row with just a name keeps it on the
// centre line.
constexpr eng::Real kLevelDrop = 9;
// The equip button's row is found 10 px above the pointer's offset.
constexpr eng::Real kEquipRowOffset = 10;
constexpr eng::Real kSlotX = 40;
// Slot i sits at 40 + 45 * i, so the third one is at 130; its ring uses the same place.
constexpr eng::Real kSlotPitch = 45;
constexpr eng::Real kSlotY = 296;
constexpr eng::Real kSlotScale = 0.7;
constexpr eng::Real kRingScale = 0.6;
constexpr eng::Real kRingStart = 36;
// Degrees per HUD tick, so a full turn takes 144 ticks.
constexpr eng::Real kRingTurn = 2.5;
constexpr eng::Real kTabX = 52;
constexpr eng::Real kTabPitch = 80;
constexpr eng::Real kTabY = 53;
// A jump to a skill scrolls its row near the list's middle.
constexpr eng::Real kJumpLift = 201.0 / 2 - 36;

constexpr eng::Colour kGreen = 65280;
constexpr eng::Colour kDarkGrey = 6316128;
constexpr eng::Colour kGrey = 10526880;
constexpr eng::Colour kRed = 3158271;
constexpr eng::Colour kOrange = 26367;

// The pulse of a newly learnable skill: one every 60 HUD ticks.
constexpr eng::Real kPulseDegreesPerTick = 6;

// The three tabs show the categories Active, Action, Passive.
int category_of_tab(int k) {
    // Counts down from the active kind, so the three kinds must stay consecutive numbers with
    // active the highest.
    return kSkillKindActive - k;
}
// The same subtraction undoes itself: tab 1 gives active - 1, and active - (active - 1) is 1
// again.
int tab_of_category(int c) {
    return kSkillKindActive - c;
}

// Callers check the result for null before they touch the widget.
template <class T>
T* get(eng::InstId id) {
    return eng::rt().world.get<T>(id);
}

// An id that names no widget is passed over silently, so callers need no check of their own.
void show(eng::InstId id, bool on) {
    if (ZuiWidget* w = zui_get(id)) w->__visible = on ? 1 : 0;
}

void place(eng::InstId id, eng::Real y) {
    if (ZuiWidget* w = zui_get(id)) w->__y = y;
}

int sprite_named(std::string_view name) {
    return eng::rt().assets.find_sprite(name);
}

int skill_cell(int skill, SkillCol col) {
    return g2().db_skill.num(skill, col);
}

int character_level() {
    return sv_get(g2().sv_char_offset + cb_level);
}

// The slots also hold the empty and locked markers, so the argument must be a real skill id.
bool in_a_slot(int skill) {
    const SkillSlots& s = g2().p_e_skill;
    return std::find(s.begin(), s.end(), skill) != s.end();
}

// A panel button's look by the role its state gives it.
void set_look(eng::InstId id, int look) {
    if (auto* b = get<o_zui_button>(id)) b->sprite = look;
}

// Shared by the white selection strip and the green strips of equipped rows. A strip starts hidden
// at y 0; show_rows moves it to its row before showing it.
o_ui_sprite_stretched& strip(ZuiWidget& list, eng::Colour colour, eng::Real alpha) {
    auto* s = zui_create<o_ui_sprite_stretched>(list, kListWidth / 2, 0, 3);
    s->__width = kListWidth;
    s->__height = kStripHeight;
    s->sprite_index = sprite_named("s_ui_window_highlight");
    s->image_speed = 0;
    s->image_blend = colour;
    s->image_alpha = alpha;
    s->__enabled = 0;
    s->__visible = 0;
    return *s;
}

// Starts hidden and without a caption; show_rows sets the text, colour and height of the row it
// currently serves.
o_ui_label& row_label(ZuiWidget& list, eng::Real scale) {
    auto* l = zui_create<o_ui_label>(list, kTextX, 0, 0);
    l->caption_halign = 0;
    l->caption_scale = scale;
    l->__visible = 0;
    return *l;
}

std::string digits(long long n) {
    return std::to_string(n);
}

// The question for both a skill and a slot: the template takes the thing's name first, then the
// price with its currency word.
std::string ask_text(std::string_view what, int price) {
    const __localize& t = loc();
    return x_string_pass_2(t.LANG_POPUP_DEC[15],
                           x_korean_name_filter(what, t.LANG_LOCAL[0], t.LANG_LOCAL[1]),
                           digits(price) + t.LANG_COST[0]);
}

}  // namespace

// --- building ----------------------------------------------------------------------------

void m_skill_window::build() {
    // The order matters: the state is reset, then widgets are created, then the functions that
    // look widgets up by stored id may run. The category is set before refill reads it, and
    // info_pane comes after refill because it sizes its caches by entrycount.
    const __localize& t = loc();
    global2& g = g2();
    __width = kWindowWidth;
    __height = kWindowHeight;
    image_speed = 0;
    list_reset();
    pressed = 0;
    scrolling = 0;
    pressy = 0;
    selected = 0;
    active_max_lv = 3;
    char_id = sv_get(sv_char);
    // The hold, set for character 2, cuts the slots to three and keeps the equip buttons of the
    // rows hidden.
    g.skill_learn_hold = char_id == 2 ? 1 : 0;
    re_pc_item_calc(*this);
    // The window derives from SkillInfoTexts; assigning through the cast clears just those
    // inherited texts and colours.
    static_cast<SkillInfoTexts&>(*this) = SkillInfoTexts{};
    info1height = 0;
    info2height = 0;

    if (auto* close = lobby_close_button(*this, 602, 23, 32)) {
        auto* b = static_cast<o_zui_button*>(close);
        b->sprite_xscale = 0.8;
        b->sprite_yscale = 0.8;
        button_close = b->id();
    }

    auto* list = zui_create<o_ui_sprite>(*this, kListX, kListY, 0);
    // With both anchors at 0 the list's position is its top left corner, the point draw() starts
    // the rows from.
    list->__anchorx = 0;
    list->__anchory = 0;
    list->__width = kListWidth;
    list->__height = kSkillListShape.height;
    list->__auto = 0;
    check_sprite = list->id();
    select_sprite = strip(*list, eng::kWhite, kStripAlpha).id();
    const int no_image = sprite_named("i_skill_noimg_spr");
    // A set is not tied to a skill. The parallel id arrays share the index i, and show_rows gives
    // set i a new entry as the list scrolls.
    for (std::size_t i = 0; i < kSkillRowSets; ++i) {
        o_ui_sprite_stretched& green = strip(*list, kGreen, kEquippedAlpha);
        equip_effect[i] = green.id();
        auto* icon = zui_create<o_ui_sprite_stretched>(*list, kIconX, 0, 0);
        icon->__width = kIconSize;
        icon->__height = kIconSize;
        icon->sprite_index = no_image;
        icon->image_speed = 0;
        icon->__enabled = 0;
        icon->__visible = 0;
        skill_sprite[i] = icon->id();
        skill_label[i] = row_label(*list, 1).id();
        skill_level[i] = row_label(*list, kLevelScale).id();
        auto* equip = zui_create<o_ui_button>(*list, kEquipX, 0, -1);
        equip->__width = 70;
        equip->__height = 32;
        equip->caption = t.LANG_EQUIP;
        equip->caption_scale = kCaptionScale;
        equip->__visible = 0;
        // The buttons made here report to the window through the same callback, so click() tells
        // them apart by comparing ids.
        zui_button_set_callback(*equip, ui_button_callback_object, id());
        skill_equip[i] = equip->id();
    }
    // Placeholders until info_pane fills in the real values: show_rows takes -1 as not learned.
    skill_status.assign(kSkillRowSets, -1);
    skill_getlevel.assign(kSkillRowSets, -1);

    // Loops over the slot buttons must stop at max_skill_slot, since no widgets are created for
    // the entries beyond it.
    max_skill_slot = g.skill_learn_hold == 1 ? 3 : kSkillSlotButtons;
    const int ring_art = sprite_named("s_ui_skill_select");
    for (std::size_t i = 0; i < static_cast<std::size_t>(max_skill_slot); ++i) {
        const eng::Real at_x = kSlotX + kSlotPitch * static_cast<eng::Real>(i);
        auto* slot = zui_create<o_zui_button>(*this, at_x, kSlotY, 0);
        slot->__width = 40;
        slot->__height = 40;
        slot->image_speed = 0;
        zui_button_set_callback(*slot, ui_button_callback_object, id());
        skill_select[i] = slot->id();
        auto* ring = zui_create<o_ui_sprite>(*this, at_x, kSlotY, -1);
        ring->sprite_index = ring_art;
        ring->image_speed = 0;
        ring->image_xscale = kRingScale;
        ring->image_yscale = kRingScale;
        // Rings start 36 degrees apart from slot to slot and turn at the same speed, so they keep
        // that spread.
        ring->image_angle = kRingStart * static_cast<eng::Real>(i);
        ring->blend_mode = 1;
        ring->__enabled = 0;
        ring->__visible = 0;
        skill_light[i] = ring->id();
    }
    // Needs the ids stored in skill_select by the loop above.
    slot_icons();

    auto* buy = zui_create<o_ui_button>(*this, 550, kSlotY, 0);
    buy->__width = 128;
    buy->__height = 42;
    // A placeholder; purchase_button writes the real title and price at the end of build().
    buy->caption_title = " ";
    buy->header = kSpriteGoldIcon;
    buy->caption_scale = kCaptionScale;
    zui_button_set_callback(*buy, ui_button_callback_object, id());
    skill_purchase = buy->id();

    for (std::size_t k = 0; k < kSkillTabs; ++k) {
        auto* tab =
            zui_create<o_ui_button>(*this, kTabX + kTabPitch * static_cast<eng::Real>(k), kTabY, 0);
        tab->__width = 80;
        tab->__height = 32;
        tab->caption = t.LANG_SYS_TYPE[category_of_tab(static_cast<int>(k))];
        tab->caption_scale = kCaptionScale;
        // The first tab is drawn as chosen here, which matches the active category set below
        // without a call to choose_category.
        tab->sprite = k == 0 ? kSpritePanelAction : kSpritePanelDefault;
        zui_button_set_callback(*tab, ui_button_callback_object, id());
        button_category[k] = tab->id();
    }
    category = kSkillKindActive;
    refill();

    // -1 means no skill is waiting for a slot. The popup ids are cleared so that answer() cannot
    // match an old one.
    equipindex = -1;
    popup = popup_purchase = popup_charge = eng::kNoone;
    hud_tick();
    purchase_button();
    info_pane();
}

void m_skill_window::refill() {
    re_shop_skill_on(*this, char_id, category);
    // The farthest scroll position: the height of all rows less the height of the view. It is
    // negative when the rows do not fill the view, so code that clamps to it must also clamp to 0.
    scrollsize = kSkillListShape.pitch * entrycount - kSkillListShape.height;
}

// Turns the selected position into a skill id. An empty list leaves selected at 0 but gives -1
// here, and callers treat that as nothing selected.
int m_skill_window::selected_skill() const {
    return selected >= 0 && selected < entrycount ? at(selected) : -1;
}

// The reverse of at(): the list position of a skill, or -1 when the current category does not hold
// it.
int m_skill_window::position_of(int skill_id) const {
    for (int n = 0; n < entrycount; ++n)
        if (at(n) == skill_id) return n;
    return -1;
}

// The user events that follow a change of the slots, the list or the
// selection: slot icons, purchase button, info pane.
void m_skill_window::refresh() {
    // The row widgets are not touched here; the next hud_tick lays them out from the caches
    // info_pane fills.
    slot_icons();
    purchase_button();
    info_pane();
}

// --- the HUD tick: scroll list, rows and rings ---------------------------------------------

void m_skill_window::hud_tick() {
    // Counted before the early returns, so the pulse clock runs on under a popup while list, rows
    // and rings stand still.
    ++frames_alive;
    if (lobby_popup_exists()) return;
    const ZuiWidget* list = zui_get(check_sprite);
    if (list == nullptr) return;
    // A result of 0 or more means a row was acted on: a skill waiting for a slot is dropped, and
    // the button and pane are redone. The slots have not changed, so their icons are left alone.
    if (scroll_list_tick(*this, kSkillListShape, *list) >= 0) {
        equipindex = -1;
        purchase_button();
        info_pane();
    }
    show_rows();
    const SkillSlots& slots = g2().p_e_skill;
    for (std::size_t i = 0; i < static_cast<std::size_t>(max_skill_slot); ++i) {
        auto* ring = get<o_ui_sprite>(skill_light[i]);
        if (ring == nullptr) continue;
        // Rings mark the slots a waiting skill can go to. Empty and filled slots both qualify;
        // locked ones do not.
        ring->__visible = equipindex >= 0 && slots[i] != kSkillSlotLocked ? 1 : 0;
        // Turned even while hidden, so the rings do not fall out of step with one another.
        ring->image_angle -= kRingTurn;
    }
}

void m_skill_window::show_rows() {
    const __localize& t = loc();
    // Hidden first and shown again only if the selected entry is among the rows laid out below;
    // otherwise it would stay behind when that entry scrolls out of view.
    show(select_sprite, false);
    const int first = scroll_first_shown(*this, kSkillListShape);
    const int level_now = character_level();
    // Swings between 0 and 1: frame 0 gives 0.5, frame 15 gives 0, frame 45 gives 1, and frame 60
    // starts over.
    const eng::Real pulse = 0.5 - 0.5 * eng::dsin(kPulseDegreesPerTick * frames_alive);
    for (std::size_t i = 0; i < kSkillRowSets; ++i) {
        const int d = first + static_cast<int>(i);
        auto* icon = get<o_ui_sprite>(skill_sprite[i]);
        auto* name = get<o_ui_label>(skill_label[i]);
        auto* second = get<o_ui_label>(skill_level[i]);
        auto* equip = get<o_ui_button>(skill_equip[i]);
        if (icon == nullptr || name == nullptr || second == nullptr || equip == nullptr) continue;
        show(equip_effect[i], false);
        equip->__visible = 0;
        // A set past either end of the list is hidden, as when the category has fewer skills than
        // there are sets. Its strip and button were hidden just above.
        if (d < 0 || d >= entrycount) {
            icon->__visible = name->__visible = second->__visible = 0;
            continue;
        }
        const eng::Real centre = scroll_row_centre(*this, kSkillListShape, d);
        // All four go to the centre line first; two_lines then moves the name and the second label
        // apart where a second line is needed.
        for (ZuiWidget* w : {static_cast<ZuiWidget*>(icon), static_cast<ZuiWidget*>(name),
                             static_cast<ZuiWidget*>(second), static_cast<ZuiWidget*>(equip)})
            w->__y = centre;
        const int skill = at(d);
        const auto pos = static_cast<std::size_t>(d);
        // The size checks guard the time between a refill and the next info_pane, when the caches
        // may be shorter than the list.
        const bool learned = pos < skill_status.size() && skill_status[pos] == 1;
        const int level = pos < skill_getlevel.size() ? skill_getlevel[pos] : -1;
        const int learn_level = skill_cell(skill, SkillCol::skill_learn_level);
        const int kind = skill_cell(skill, SkillCol::skill_kind);
        auto two_lines = [&] {
            second->__visible = 1;
            second->__y = centre + kLevelDrop;
            name->__y = centre + kNameRise;
        };
        // The set may have served a two-line row on the last tick, so the second line starts
        // hidden and each case below turns it on.
        second->__visible = 0;
        if (!learned) {
            // The notice holds a learn level, so the unlearned skills of that level pulse
            // together.
            const bool fresh = g2().skill_learn_notice == learn_level;
            icon->image_blend = fresh ? merge_color(eng::kWhite, kGreen, pulse) : kDarkGrey;
            name->caption_color = fresh ? icon->image_blend : kGrey;
            // This comes after the pulse colours on purpose: a level still out of reach turns the
            // name red whatever was set before, while the icon keeps its colour.
            if (learn_level > level_now) {
                second->caption = x_string_pass_1(t.LANG_REQUIRES, t.LANG_LV + digits(learn_level));
                name->caption_color = second->caption_color = kRed;
                two_lines();
            }
        } else {
            icon->image_blend = eng::kWhite;
            name->caption_color = eng::kWhite;
        }
        icon->sprite_index = skill_cell(skill, SkillCol::skill_icon);
        name->caption = t.LANG_SKILL_DB[skill][0];
        icon->__visible = name->__visible = 1;
        if (learned) {
            // Equipped is tested before waiting, so a skill in a slot offers to be taken out. The
            // button keeps one of three looks: unequip, waiting for a slot, or equip.
            const bool equipped = in_a_slot(skill);
            if (equipped) {
                equip->caption = t.LANG_UNEQUIP;
                equip->sprite = kSpritePanelDisabled;
                place(equip_effect[i], centre);
                show(equip_effect[i], true);
            } else if (skill == equipindex) {
                equip->caption = t.LANG_SELECT;
                equip->sprite = kSpritePanelDefault;
            } else {
                equip->caption = t.LANG_EQUIP;
                equip->sprite = kSpritePanelAction;
            }
            // Passives and actions are learned but not put in slots from here, so they get no
            // button, and neither does any row under the hold.
            equip->__visible = kind == kSkillKindActive && g2().skill_learn_hold == 0 ? 1 : 0;
            second->caption_color = eng::kWhite;
            // An active at level 0 shows its name alone; a learned passive shows its level string
            // at any level.
            if (kind == kSkillKindActive && level > 0) {
                second->caption = t.LANG_SKILL_DB[skill][2] + " " +
                                  x_ui_popup_skill_level_string(skill, level, 0);
                two_lines();
            } else if (kind == kSkillKindPassive) {
                second->caption = x_ui_popup_skill_level_string(skill, level, 0);
                two_lines();
            }
        }
        // Compares list positions, not skill ids, because selected is a position.
        if (d == selected) {
            place(select_sprite, centre);
            show(select_sprite, true);
        }
    }
}

// --- clicks and answers --------------------------------------------------------------------

void m_skill_window::click() {
    const ZuiWidget* b = zui_get(lastbutton);
    // A disabled button does nothing. This is what stops a purchase after purchase_button has
    // switched its button off.
    if (b == nullptr || !zui_on(b->__enabled)) return;
    if (lastbutton == button_close) {
        // Closing goes through the lobby's first tab; the window does not destroy itself here.
        lobby_press_tab(0);
        return;
    }
    if (lastbutton == skill_purchase) {
        ask_purchase();
        return;
    }
    for (std::size_t k = 0; k < kSkillTabs; ++k) {
        if (lastbutton == button_category[k]) {
            // choose_category swaps the list alone. Scroll, selection and waiting skill are reset
            // here, before refresh() reads the new selection.
            choose_category(category_of_tab(static_cast<int>(k)));
            scrolly = 0;
            scrolling = 0;
            scrollspeed = 0;
            selected = 0;
            equipindex = -1;
            refresh();
            return;
        }
    }
    // The row buttons share one handler, which works out the row from the pointer and not from the
    // button's index.
    for (eng::InstId row : skill_equip) {
        if (lastbutton == row) {
            row_button_pressed();
            return;
        }
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(max_skill_slot); ++i) {
        if (lastbutton == skill_select[i]) {
            slot_pressed(static_cast<int>(i));
            return;
        }
    }
}

// Marks the tab and reloads the list, leaving scroll, selection and caches as they were. The
// caller must set selected and then run info_pane, since skill_status still describes the previous
// list.
void m_skill_window::choose_category(int category_shown) {
    const int chosen = tab_of_category(category_shown);
    for (std::size_t k = 0; k < kSkillTabs; ++k)
        set_look(button_category[k],
                 static_cast<int>(k) == chosen ? kSpritePanelAction : kSpritePanelDefault);
    category = category_shown;
    refill();
}

void m_skill_window::row_button_pressed() {
    // While a skill waits for a slot, a press on any row's button cancels the wait instead of
    // picking another skill.
    if (equipindex >= 0) {
        equipindex = -1;
        refresh();
        return;
    }
    const ZuiWidget* list = zui_get(check_sprite);
    // The empty list has to be ruled out here, as the clamp below needs an upper bound of at least
    // 0.
    if (list == nullptr || entrycount <= 0) return;
    // The screen height of the list's top edge: its drawn position less the scaled anchor.
    const eng::Real top = list->__dy - list->__ay * list->__sy;
    // Pointer height within the scrolled list, divided by the row pitch. With scrolly 0 and the
    // pointer 5 px under the top edge, 5 - 10 gives row -1, which the clamp turns into row 0.
    const int p =
        std::clamp(static_cast<int>(std::floor((scrolly - kEquipRowOffset + g2().__zui_my - top) /
                                               kSkillListShape.pitch)),
                   0, entrycount - 1);
    const int skill = at(p);
    if (in_a_slot(skill)) {
        // Taking a skill out happens at once, and the icons and pane follow.
        skill_slot_unequip(skill);
        refresh();
    } else {
        // Stores the skill id, not its position. Nothing is redone here: the next tick shows the
        // rings and the changed caption.
        equipindex = skill;
    }
}

// The cases are tried in order: a locked slot asks to be unlocked even while a skill waits, then a
// waiting skill is put in, and last a filled slot jumps the list to its skill.
void m_skill_window::slot_pressed(int slot) {
    const int held = g2().p_e_skill[static_cast<std::size_t>(slot)];
    if (held == kSkillSlotLocked) {
        ask_unlock(slot);
        return;
    }
    if (equipindex >= 0) {
        skill_slot_equip(slot, equipindex);
        // Cleared once the skill is placed, so the next slot press is no longer an equip.
        equipindex = -1;
        refresh();
        return;
    }
    if (held == kSkillSlotEmpty) return;
    choose_category(skill_cell(held, SkillCol::skill_kind));
    scrollspeed = 0;
    // A skill the list does not hold (a slot of a skill no longer offered)
    // leaves the list at its top.
    const int j = position_of(held);
    selected = std::max(j, 0);
    // Lifts the row by 64.5 px, then keeps the result between 0 and scrollsize. Row 0 would give
    // -64.5 and becomes 0; the outer max also covers a short list, whose scrollsize is negative.
    scrolly =
        j < 0 ? 0 : std::max(0.0, std::min(kSkillListShape.pitch * j - kJumpLift, scrollsize));
    // The slots are unchanged, so this runs two of refresh()'s three steps.
    purchase_button();
    info_pane();
}

void m_skill_window::ask_purchase() {
    const int skill = selected_skill();
    if (skill < 0) return;
    const __localize& t = loc();
    const bool learned = re_pc_learn_skill_check(skill, 0) == 1;
    const int level = re_pc_learn_skill_check(skill, 1);
    const int price = skill_next_price(skill, learned, level);
    // A negative price means there is nothing to buy, and no question is raised.
    if (price < 0) return;
    // Tested before asking so the player is not offered something out of reach; answer() tests
    // again with the gold held at that time.
    if (sv_get(sv_gold) < price) {
        if (auto* n = ui_gold_shortfall_notice(*this)) popup_charge = n->id();
        return;
    }
    // A learned skill is asked about by its next level (level 3 asks for 4), a new one by its name
    // alone.
    const std::string what = learned ? t.LANG_SKILL_DB[skill][2] + " " +
                                           x_ui_popup_skill_level_string(skill, level + 1, 0)
                                     : t.LANG_SKILL_DB[skill][0];
    auto* q = ui_popup_message(*this, t.LANG_POPUP_NAME[8], ask_text(what, price), 2, t.LANG_YES,
                               t.LANG_NO, "");
    if (q == nullptr) return;
    // The popup carries skill and price itself, so answer() acts on what was asked and not on
    // whatever is selected by then.
    q->creator_values["skill"] = skill;
    q->creator_values["price"] = price;
    popup_purchase = q->id();
}

void m_skill_window::ask_unlock(int slot) {
    const __localize& t = loc();
    // No gold check here: answer() makes it once the player has agreed.
    const int price = skill_slot_unlock_price();
    auto* q = ui_popup_message(*this, t.LANG_POPUP_NAME[8], ask_text(t.LANG_POPUP_DEC[20], price),
                               2, t.LANG_YES, t.LANG_NO, "");
    if (q == nullptr) return;
    q->creator_values["slot"] = slot;
    q->creator_values["price"] = price;
    // Kept apart from popup_purchase, since answer() tells the two questions apart by comparing
    // these ids.
    popup = q->id();
}

void m_skill_window::answer() {
    // The shortfall notice's answer changes nothing.
    if (lastpopup != popup && lastpopup != popup_purchase) return;
    const auto* q = get<o_ui_popup_message>(lastpopup);
    // Button 0 is the first choice, "yes"; any other answer leaves everything as it was.
    if (q == nullptr || q->button != 0) return;
    // A missing key reads as -1, and for the price that ends the answer below.
    auto carried = [&](const char* key) {
        const auto it = q->creator_values.find(key);
        return it == q->creator_values.end() ? -1 : static_cast<int>(it->second);
    };
    const int price = carried("price");
    if (price < 0) return;
    const int gold = sv_get(sv_gold);
    if (price > gold) {
        if (auto* n = ui_gold_shortfall_notice(*this)) popup_charge = n->id();
        return;
    }
    if (lastpopup == popup) {
        // A slot that is no longer locked is not paid for.
        if (skill_slot_unlock(carried("slot")) != 1) return;
        // Gold is taken only after the unlock has reported success, and the file is saved once
        // both changes are made.
        sv_set(sv_gold, gold - price);
        x_save_to_file();
        refresh();
    } else if (re_shop_skill_purchase(*this, carried("skill"), price) == 1) {
        // This branch takes no gold itself; the price was handed to re_shop_skill_purchase. The
        // new level changes both the next price and the caches, so both are redone.
        purchase_button();
        info_pane();
    }
}

// --- slot icons, purchase button, info pane ------------------------------------------------

void m_skill_window::slot_icons() {
    const SkillSlots& slots = g2().p_e_skill;
    const int empty = sprite_named("i_skill_empty_spr");
    const int locked = sprite_named("i_skill_lock_spr");
    for (std::size_t i = 0; i < static_cast<std::size_t>(max_skill_slot); ++i) {
        auto* b = get<o_zui_button>(skill_select[i]);
        if (b == nullptr) continue;
        b->sprite_xscale = kSlotScale;
        b->sprite_yscale = kSlotScale;
        b->image_index = 0;
        const int held = slots[i];
        // The two markers are sorted out before skill_cell, which expects a real skill id.
        b->sprite = held == kSkillSlotEmpty    ? empty
                    : held == kSkillSlotLocked ? locked
                                               : skill_cell(held, SkillCol::skill_icon);
    }
}

void m_skill_window::purchase_button() {
    const __localize& t = loc();
    auto* b = get<o_ui_button>(skill_purchase);
    if (b == nullptr) return;
    const int skill = selected_skill();
    bool enabled = false;
    if (skill >= 0) {
        // Learned flag and level are read straight from re_pc_learn_skill_check, not from the
        // caches, so this works before info_pane has run.
        const bool learned = re_pc_learn_skill_check(skill, 0) == 1;
        const int level = re_pc_learn_skill_check(skill, 1);
        const int kind = skill_cell(skill, SkillCol::skill_kind);
        // Passives and actives have levels to raise; an action is learned once, so its title stays
        // on "learn".
        const bool growing = kind == kSkillKindPassive || kind == kSkillKindActive;
        b->caption_title = (learned && growing ? t.LANG_UPGRADE : t.LANG_LEARN) + " ";
        const int price = skill_next_price(skill, learned, level);
        // A learned action has nothing left to buy: its button keeps what it cost.
        b->caption = digits(price >= 0 ? price : skill_cell(skill, SkillCol::skill_price));
        // Three reasons switch the button off: the character's level is too low, a passive or
        // active is at its top level, or an action is already learned. The caption shows a price
        // in each case.
        if (skill_cell(skill, SkillCol::skill_learn_level) > character_level()) {
            enabled = false;
        } else if (kind != kSkillKindAction &&
                   level >= skill_cell(skill, SkillCol::skill_max_level)) {
            enabled = false;
        } else {
            enabled = !(learned && kind == kSkillKindAction);
        }
    } else {
        b->caption_title = t.LANG_LEARN + " ";
        b->caption.clear();
    }
    // click() tests this flag; the sprite and image below merely show it.
    b->__enabled = enabled ? 1 : 0;
    b->sprite = enabled ? kSpritePanelAction : kSpritePanelDisabled;
    b->image_index = enabled ? 0 : 1;
}

void m_skill_window::info_pane() {
    // Sized by the list, so index n matches at(n). The max keeps a negative count from turning
    // into a huge size.
    skill_status.assign(static_cast<std::size_t>(std::max(entrycount, 0)), 0);
    skill_getlevel.assign(skill_status.size(), 0);
    for (int n = 0; n < entrycount; ++n) {
        skill_status[static_cast<std::size_t>(n)] = re_pc_learn_skill_check(at(n), 0);
        skill_getlevel[static_cast<std::size_t>(n)] = re_pc_learn_skill_check(at(n), 1);
    }
    const int skill = selected_skill();
    SkillInfoTexts& texts = *this;
    if (skill < 0) {
        // Clears the inherited texts and heights so nothing of the last skill remains when the
        // list is empty.
        texts = SkillInfoTexts{};
        info1height = info2height = 0;
        return;
    }
    const bool learned = re_pc_learn_skill_check(skill, 0) == 1;
    // Each equipment slot whose skill trait names this skill adds one level, so two such items
    // make +2. A trait of 0 or less is passed over.
    int bonus = 0;
    if (learned)
        for (const auto& slot : e_status_item)
            if (const int trait = static_cast<int>(slot[kBonusTraitSkill]);
                trait > 0 && trait == skill)
                ++bonus;
    texts = skill_info_build(skill, learned, re_pc_learn_skill_check(skill, 1), bonus);
    active_max_lv = skill_cell(skill, SkillCol::skill_max_level);

    eng::Gfx& g = eng::rt().gfx;
    // Measuring depends on the current font, so it must be the one draw_pane sets before drawing
    // these texts.
    g.set_font(g2().FONT_12);
    eng::TextOpts o;
    o.wrap = kSkillInfoEffectWrap;
    // Wrapping and measuring work on unscaled text, and the height is then brought to drawing
    // scale: 60 measured becomes 45 on the pane. draw_pane uses it to place the next level's text.
    info2height = g.measure_text(string_aeffect, o).h * kSkillInfoTextScale;
    o.wrap = kSkillInfoDescriptionWrap;
    info1height = g.measure_text(string_sdec, o).h * kSkillInfoTextScale;
}

// --- drawing -------------------------------------------------------------------------------

void m_skill_window::draw() {
    eng::Gfx& g = zui_gfx();
    const int depth_art = sprite_named("s_ui_window_depth");
    const eng::Real h = kSkillListShape.height;
    g.set_colour(eng::kWhite);
    g.set_alpha(1);
    x_ui_draw_panel_16(sprite_named("s_ui_lobby_window"), 0, 0, 0, __width, __height);
    x_ui_draw_panel(depth_art, 4, 10, 34, 604, 238);
    g.set_alpha(0.5);
    x_ui_draw_panel(depth_art, 4, 10, 34, 300, 36);
    g.set_alpha(1);
    g.draw_sprite_stretched_ext(depth_art, 1, kListX, kListY, kListWidth, h, eng::kWhite, 1);
    g.draw_sprite_stretched_ext(depth_art, 2, kListX + kListWidth - 64, kListY, 64, h, eng::kWhite,
                                1);

    const eng::Real sx = __sx, sy = __sy;
    // The window's top left corner on screen, the drawn position less the scaled anchor; the list
    // is offset from it in scaled units.
    const eng::Real left = __dx - __ax * sx;
    const eng::Real top = __dy - __ay * sy;
    if (ZuiWidget* l = zui_get(check_sprite))
        scroll_list_draw_rows(*l, left + kListX * sx, top + kListY * sy, sx, sy);
    // The rows' draws moved the transform: back to the window's own.
    eng::Mat4 m;
    // Entries 0 and 5 hold the scale, 12 and 13 the shift. Without this reset the pane and title
    // would be drawn relative to the last row.
    m.m[0] = sx;
    m.m[5] = sy;
    m.m[12] = left;
    m.m[13] = top;
    g.set_transform(m);

    draw_pane();

    g.set_font(g2().FONT_12);
    g.set_colour(eng::kWhite);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    eng::TextOpts o;
    o.xscale = o.yscale = kCaptionScale;
    g.draw_text_ext(__width / 2, 16, loc().LANG_SKILL, o);
    // Left and top are put back so that later drawing does not inherit the centred alignment.
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

void m_skill_window::draw_pane() {
    const int skill = selected_skill();
    if (skill < 0) return;
    eng::Gfx& g = zui_gfx();
    g.set_colour(eng::kBlack);
    g.set_alpha(0.2);
    // The description box grows with its text and pushes the two lower boxes down, whose bottom
    // stays at 266. With info1height 30 it ends at 110, they start at 115 and their text at 119.
    g.draw_roundrect(314, 70, 609, 80 + info1height, 8, 8, false);
    g.draw_roundrect(314, 85 + info1height, 459, 266, 8, 8, false);
    g.draw_roundrect(464, 85 + info1height, 609, 266, 8, 8, false);
    g.set_alpha(1);
    g.set_colour(eng::kWhite);
    g.draw_sprite_ext(skill_cell(skill, SkillCol::skill_icon), 0, 332, 52, 0.5, 0.5, 0, eng::kWhite,
                      1);

    g.set_font(g2().FONT_12);
    eng::TextOpts type;
    type.xscale = type.yscale = kLevelScale;
    g.set_halign(eng::HAlign::right);
    g.set_valign(eng::VAlign::middle);
    const std::string type_line = string_stype_h + " " + string_stype;
    if (string_sbound.empty()) {
        g.draw_text_ext(604, 52, type_line, type);
    } else {
        // Both strings are two lines high, one with a blank second line and one with a blank
        // first, so centring on the same height puts the type above and the mark below in its own
        // colour.
        g.draw_text_ext(604, 52, type_line + "# ", type);
        g.set_colour(kOrange);
        g.draw_text_ext(604, 52, "#" + string_sbound, type);
        g.set_colour(eng::kWhite);
    }
    g.set_halign(eng::HAlign::left);
    g.draw_text(356, 52, loc().LANG_SKILL_DB[skill][0]);

    g.set_valign(eng::VAlign::top);
    eng::TextOpts body;
    body.xscale = body.yscale = kSkillInfoTextScale;
    body.wrap = kSkillInfoDescriptionWrap;
    g.draw_text_ext(318, 75, string_sdec, body);
    body.wrap = kSkillInfoEffectWrap;
    g.draw_text_ext(318, 89 + info1height, string_seffect, body);
    g.set_colour(string_aeffect_blend);
    g.draw_text_ext(468, 89 + info1height, string_aeffect, body);
    g.set_colour(string_neffect_blend);
    // Starts right below the added effects by their measured height; with a stale info2height the
    // two texts would overlap or leave a gap.
    g.draw_text_ext(468, 89 + info1height + info2height, string_neffect, body);
    g.set_colour(eng::kWhite);
}

// --- leaving -------------------------------------------------------------------------------

void m_skill_window::leave_room() {
    // Runs its work once per window. While textures are being cleaned it returns without setting
    // left_, so a later call can still do the work.
    if (left_ || texture_clean_running()) return;
    left_ = true;
    // Cleared before the save below, so the skills that were pulsing as new no longer do.
    g2().skill_learn_notice = 0;
    x_save_to_file();
}

}  // namespace vm
