/*
 * Runs the character select room, from its buttons and showcase to unlocking and leaving. The root
 * creates the window, whose build makes the widgets and selects the saved character. A click leads
 * to select, which refreshes the texts, the actor and the accept button, or to accept, which
 * enters the room with an owned character or opens a popup. The popup's reply arrives in answer,
 * which checks the means again, pays, marks the character owned and calls after_unlock. Ownership,
 * gold and vouchers live in the save values, so each check reads them afresh.
 */
#include "game/frontend/char_select.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/actor_skills.h"
#include "game/assets/sprites_frontend.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/save_file.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/effects/effect_holder.h"
#include "game/frontend/backdrop.h"
#include "game/items/gold_notice.h"
#include "game/items/inventory.h"
#include "game/stage/entity_dummy.h"
#include "game/text/languages.h"
#include "game/text/text_rules.h"
#include "game/tutorial/tutorial_texts.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "game/widgets/panel.h"
#include "game/widgets/popup.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

// The delay between a selection and the showcase skill, restarted by each call of select.
constexpr int kShowcaseTicks = 60;
constexpr int kStarterPotions = 9;
// Colours are packed with red in the low byte, then green times 256 and blue times 65536.
constexpr eng::Colour kHintGreen = 102 + 255 * 256 + 102 * 65536;
constexpr eng::Colour kArtDimmed = 80 + 80 * 256 + 80 * 65536;
constexpr eng::Real kLeftStrip = 196;
// 480 - 352 gives a strip 128 high, so the accept button, half a strip up, is centred 64 above the
// bottom edge.
constexpr eng::Real kBottomStrip = 480 - kCharSelectFloorY;
constexpr eng::Real kColumnX = kLeftStrip / 2;
// The showcase actor falls in from above the view at this x, in front of the art.
constexpr eng::Real kShowcaseX = 272;
constexpr eng::Real kShowcaseY = -100;
constexpr eng::Real kShowcaseDepth = -4;

struct Showcase {
    int skill, motion;
};
// Indexed by character, which on_step takes from the actor's e_id.
constexpr std::array<Showcase, kCharacters> kShowcase = {{{14, 34}, {21, 33}, {65, 30}}};

// The texts of character c, as the screen shows them.
struct CharacterTexts {
    std::string name_line;
    std::string difficulty;
    std::string description;
    std::string hint_word;
    std::string hint;
};

// Character 2 takes its title, class description and unlock hint from different entries than the
// other two, hence the tests on c. The difficulty names are entries 42 to 44 of LANG_POPUP_DEC.
CharacterTexts texts_of(int c) {
    const __localize& t = loc();
    CharacterTexts x;
    const std::string& name = t.LANG_CHAR_NAME[c];
    x.name_line = eng::str::cat({c == 2 ? t.LANG_CHAR_TYPE[2] : t.LANG_CHAR_CLASS[c], " ", name});
    x.difficulty = t.LANG_POPUP_DEC[42 + c];
    x.description = eng::str::cat({t.LANG_CHAR_CLASS_DEC[c == 2 ? 1 : 0], "#", t.LANG_CHAR_DEC[c]});
    x.hint_word = c == 2 ? eng::str::cat({t.LANG_ACT1, "-1(", t.LANG_POPUP_DEC[42], ")"})
                         : eng::str::cat({t.LANG_ACT4, "(", t.LANG_POPUP_DEC[42], ")"});
    x.hint = x_string_pass_1(t.LANG_NEED_ACT_UNLOCK,
                             x_korean_name_filter(x.hint_word, t.LANG_LOCAL[0], t.LANG_LOCAL[1]));
    return x;
}

bool owned(int c) {
    return sv_get(sv_char_block(c) + cb_owned) >= 1;
}

// Types of other subsystems the screen clears away when they exist.
void destroy_named(std::string_view type) {
    // Looking the type up by name avoids depending on its header, and a name that is not
    // registered is simply passed over.
    const eng::TypeId t = eng::types().find(type);
    if (t != eng::kNoType) eng::rt().world.destroy_type(t);
}

// Blends each 8-bit channel on its own, since blending the packed number would carry from one
// channel into the next. With t in 0 to 1, a channel going from 255 to 80 at 0.4 becomes 255 - 70
// = 185.
eng::Colour toward(eng::Colour from, eng::Colour to, eng::Real t) {
    eng::Colour out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const eng::Real a = (from >> shift) & 255;
        const eng::Real b = (to >> shift) & 255;
        out |= static_cast<eng::Colour>(eng::round_nearest(a + (b - a) * t)) << shift;
    }
    return out;
}

o_ui_button* button(eng::InstId id) {
    return eng::rt().world.get<o_ui_button>(id);
}

}  // namespace

int x_char_voucher() {
    int chosen = -1;
    int best = 0;
    for (int i = 0; i < kCharacters; ++i) {
        const int value = x_get_stage(i, 4, 6);
        // A voucher counts while its value is positive and its spent mark at (i, 4, 0) is not set;
        // answer sets that mark when it uses one.
        if (value <= 0 || x_get_stage(i, 4, 0) > 0) continue;
        // The strict comparison keeps the earlier character on a tie: values 2, 5, 5 choose index
        // 1.
        if (chosen < 0 || value > best) {
            chosen = i;
            best = value;
        }
    }
    return chosen;
}

// --- root ---------------------------------------------------------------------------

void m_char::screen_build() {
    eng::Runtime& r = eng::rt();
    r.set_draw_enabled(true);
    r.world.create<sys_screen_fade_out>(0, 0);
    const eng::TypeId carry = eng::types().find("sys_pc_info_obj");
    if (carry != eng::kNoType) r.world.destroy_type(carry);
    popup_exit = eng::kNoone;
    const eng::View& v = r.rooms.view();
    __width = v.w;
    __height = v.h;
    window = zui_create<m_char_window>(*this, v.w / 2, v.h / 2, -2)->id();
}

void m_char::on_room_end() {
    // Looked up by id, so a window that is already gone is skipped.
    if (auto* w = eng::rt().world.get<m_char_window>(window)) w->leave_room();
    parent_lobby::on_room_end();
}

// --- window -------------------------------------------------------------------------

void m_char_window::hud_tick() {
    const eng::Real d = delta_hud_current;
    // The slide takes 90 / 5 = 18 ticks, and only then does the art darken, over another 1 / 0.05
    // = 20. select restarts both when the character changes.
    if (selectanimate < 90)
        selectanimate = std::min(90.0, selectanimate + 5 * d);
    else
        selectanimate2 = std::min(1.0, selectanimate2 + 0.05 * d);
    // on_step sets e_stand to 5 when the countdown ends, so the skill key reads as held from then
    // on and as released before.
    eng::rt().world.for_each<sys_entity>(
        [](sys_entity& e) { e.key_input_skill_use_1 = e.e_stand == 5 ? 1 : 0; });
}

void m_char_window::click() {
    // Selecting only changes what is shown; the unlock itself waits for the popup's answer.
    for (int i = 0; i < kCharacters; ++i)
        if (lastbutton == button_select[static_cast<std::size_t>(i)]) select(i);
    if (lastbutton == button_accept) accept();
}

void m_char_window::make_sparks() {
    eng::Particles& p = eng::rt().particles;
    const eng::View& v = eng::rt().rooms.view();
    spark_type = p.type_create();
    p.type_shape(spark_type, eng::PartShape::spark);
    p.type_size(spark_type, 0.05, 0.15, -0.001, 0);
    p.type_colour2(spark_type, 16777215, 6737151);
    p.type_alpha3(spark_type, 0, 1, 0);
    p.type_speed(spark_type, 1.5, 3, -0.03, 0);
    p.type_direction(spark_type, 30, 70, 0, 0);
    p.type_blend(spark_type, true);
    p.type_life(spark_type, 30, 60);
    // Both systems share one particle type but are drawn by hand, because on_draw needs one behind
    // the art and draw_gui the other over the panels.
    auto make = [&](int& system, int& emitter) {
        system = p.system_create();
        p.system_automatic_draw(system, false);
        emitter = p.emitter_create(system);
        // The sparks start in the lowest 30 percent of the view: in one 480 high, from 336 down to
        // 480 below its top.
        p.emitter_region(emitter, v.x, v.x + v.w, v.y + v.h * 0.7, v.y + v.h,
                         eng::PartRegion::rectangle, eng::PartDistribution::linear);
        p.emitter_stream(emitter, spark_type, 1);
    };
    make(spark_back, spark_emitter_back);
    make(spark_front, spark_emitter_front);
}

// Reached from both leave_room and on_destroy. Resetting the ids to -1 makes the second call do
// nothing, and the runtime test covers destruction after the runtime has gone.
void m_char_window::free_sparks() {
    if (!eng::has_rt()) return;
    eng::Particles& p = eng::rt().particles;
    if (spark_back >= 0) p.system_destroy(spark_back);
    if (spark_front >= 0) p.system_destroy(spark_front);
    if (spark_type >= 0) p.type_destroy(spark_type);
    spark_back = spark_front = spark_type = -1;
    spark_emitter_back = spark_emitter_front = -1;
}

void m_char_window::build() {
    global2& g = g2();
    const __localize& t = loc();
    const eng::View& v = eng::rt().rooms.view();
    g.interface_id = eng::kNoone;
    time = -1;
    image_speed = 0;
    __width = v.w;
    __height = v.h;
    make_sparks();

    char_id = sv_get(sv_char);
    charcount = kCharacters;
    // Stays 1 for the life of this window, even after the tutorial flag is set, because
    // after_unlock still has to recognise the first choice.
    first_select = (g.game_tutorial & kTutorialCharacterChosen) == 0 ? 1 : 0;
    charprice = {kCharacterPrice, kCharacterPrice, kCharacterPrice};
    // The saved id is forced into 0 to 2, since it indexes the texts, prices and buttons. char_id
    // keeps the raw value for the comparison in store_tables.
    selectchar = std::clamp(char_id, 0, kCharacters - 1);
    selectanimate = 0;
    selectanimate2 = 0;

    auto make_button = [this](eng::Real bx, eng::Real by, const std::string& caption) {
        auto* b = zui_create<o_ui_button>(*this, bx, by, 0);
        b->__width = 120;
        b->__height = 48;
        b->caption = caption;
        b->image_speed = 0;
        // All the buttons report to this window, where click tells them apart by id.
        zui_button_set_callback(*b, ui_button_callback_object, id());
        return b;
    };
    auto make_label = [this](eng::Real lx, eng::Real ly, int halign, int valign) {
        auto* l = zui_create<o_ui_label>(*this, lx, ly, 0);
        l->caption_halign = halign;
        l->caption_valign = valign;
        return l;
    };
    // No caption here, as refresh_accept writes it according to price and ownership.
    button_accept = make_button(kColumnX, v.h - kBottomStrip / 2, "")->id();
    label_char_dec = make_label(kLeftStrip + 20, v.h - kBottomStrip + 16, 0, 0)->id();
    auto* hint = make_label(kLeftStrip + 20, v.h - kBottomStrip - 18, 0, 1);
    hint->caption_color = kHintGreen;
    label_needact = hint->id();
    auto* name = make_label(v.w - 20, 36, 2, 1);
    name->caption_font = g.FONT_16;
    name->caption_scale = 1.2;
    label_char_name = name->id();
    auto* title = make_label(20, 36, 0, 1);
    title->caption_font = g.FONT_16;
    title->caption_scale = 1.2;
    title->caption = t.LANG_SELECT_CHAR;
    button_select[0] = make_button(kColumnX, 100, t.LANG_CHAR_NAME[0])->id();
    button_select[1] = make_button(kColumnX, 154, t.LANG_CHAR_NAME[1])->id();
    auto* heading = make_label(kColumnX, 214, 1, 1);
    heading->caption_font = g.FONT_16;
    heading->caption = t.LANG_CHAR_CLASS[2];
    button_select[2] = make_button(kColumnX, 254, t.LANG_CHAR_NAME[2])->id();

    // Has to follow the creation of the labels and buttons, which select looks up by id.
    // selectchar already equals the argument, so the first showing counts as no change and skips
    // the texture bounce.
    select(selectchar);
    popup_unlock = eng::kNoone;
    popup_charge = eng::kNoone;
    refresh_accept();
}

void m_char_window::select(int c) {
    eng::Runtime& r = eng::rt();
    // Must be worked out before selectchar is overwritten. Clicking the current character again
    // respawns the actor and restarts the countdown, but leaves the art where it is.
    const bool changed = c != selectchar;
    if (changed) {
        selectanimate = 0;
        selectanimate2 = 0;
    }
    selectchar = c;
    const CharacterTexts shown = texts_of(c);
    if (auto* dec = r.world.get<o_ui_label>(label_char_dec)) dec->caption = shown.description;
    if (auto* name = r.world.get<o_ui_label>(label_char_name))
        name->caption = eng::str::cat({shown.name_line, "(", shown.difficulty, ")"});
    refresh_accept();

    // The previous showcase's projectiles and actors go before the new one is made, so two
    // characters never share the scene.
    destroy_named("pro_arrowstrike_control");
    destroy_named("pro_elf_arrow_fake_s");
    r.world.destroy_type(eng::type_of<sys_entity>());
    auto* spawn = r.world.create<entity_dummy>(kShowcaseX, kShowcaseY);
    // The settings are all in place before event 0 is raised on the dummy.
    spawn->spawn_id = c;
    spawn->pos_fix = 0;
    spawn->dir_fix = 1;
    spawn->spawn_effect_fix = -1;
    spawn->spawn_string_fix = -1;
    spawn->depth_fix = kShowcaseDepth;
    spawn->event_user(0);

    time = kShowcaseTicks;
    for (int i = 0; i < kCharacters; ++i)
        if (o_ui_button* b = button(button_select[static_cast<std::size_t>(i)]))
            b->sprite = i == c ? kSpritePanelHighlight : kSpritePanelDefault;
    if (changed) {
        // The new character's art goes in after a pass through the empty room.
        auto* bounce = r.world.create<event_textureclean>(0, 0);
        // The bounce ends the room too, but leave_room returns early while a texture flush runs,
        // so the window keeps its sparks and does not store its tables.
        bounce->event_user(0);
    }
}

void m_char_window::refresh_accept() {
    o_ui_button* b = button(button_accept);
    auto* hint = eng::rt().world.get<o_ui_label>(label_needact);
    // Without the button or the hint there is nothing to update, so a call that comes before build
    // has made them is harmless.
    if (b == nullptr || hint == nullptr) return;
    const __localize& t = loc();
    const int c = selectchar;
    hint->__visible = 0;
    hint->caption = texts_of(c).hint;
    // The price and gold icon are the starting look; the cases below replace the caption or drop
    // the icon where no gold is asked.
    b->caption = std::to_string(charprice[static_cast<std::size_t>(c)]);
    b->header = kSpriteGoldIcon;
    // Passing b->caption back in keeps the price, since assigning a string to itself leaves it
    // unchanged.
    auto look = [b](const std::string& caption, bool icon, bool enabled, int panel) {
        b->caption = caption;
        if (!icon) b->header = -1;
        b->__enabled = enabled ? 1 : 0;
        b->sprite = panel;
    };
    if (first_select == 1 || owned(c)) {
        // The first choice is free for characters 0 and 1, while character 2 is refused with its
        // hint shown, even if it is owned.
        if (first_select == 1 && c == 2) {
            look(t.LANG_SELECTIMP, false, false, kSpritePanelDisabled);
            hint->__visible = 1;
        } else {
            look(t.LANG_SELECT, false, true, kSpritePanelAction);
        }
    } else if (x_char_voucher() >= 0) {
        // A voucher is tested before gold, the same order in which answer spends them.
        look(t.LANG_SELECTPOS, false, true, kSpritePanelHighlight);
    } else if (sv_get(sv_gold) >= kCharacterPrice) {
        // Exactly 20000 gold is enough. The hint stays visible because the character can also be
        // earned by play.
        look(b->caption, true, true, kSpritePanelHighlight);
        hint->__visible = 1;
    } else {
        look(b->caption, true, false, kSpritePanelDisabled);
        hint->__visible = 1;
    }
}

void m_char_window::accept() {
    global2& g = g2();
    const __localize& t = loc();
    const int c = selectchar;
    // An owned character needs no question: it becomes the current one and the room changes at
    // once.
    if (owned(c)) {
        g.stage_last = "0,0,0";
        g.stage_difficulty = 0;
        x_set_character(c);
        re_room_change(kRoomCharacter, 0);
        return;
    }
    // Remembers which character the question is about, so that answer does not depend on the
    // selection at the time of the reply.
    unlock_index = c;
    std::string text;
    if (x_char_voucher() >= 0) {
        text = t.LANG_POPUP_CHAR_SELECT;
    } else if (sv_get(sv_gold) >= kCharacterPrice) {
        text = t.LANG_POPUP_CHAR_BUY;
    } else if (first_select == 1) {
        const CharacterTexts act4 = texts_of(0);
        text = eng::str::cat({t.LANG_POPUP_CHAR_SELECT, "#",
                              x_string_pass_1(t.LANG_POPUP_CHAR_SELECT_F,
                                              x_korean_name_filter(act4.hint_word, t.LANG_LOCAL[0],
                                                                   t.LANG_LOCAL[1]))});
    } else {
        // The notice's id is kept so that answer can recognise its closing and do nothing more.
        if (auto* p = ui_gold_shortfall_notice(*this)) popup_charge = p->id();
        return;
    }
    if (auto* p = ui_popup_message(*this, t.LANG_POPUP_NAME[8], text, 2, t.LANG_YES, t.LANG_NO, ""))
        popup_unlock = p->id();
}

void m_char_window::answer() {
    const eng::InstId p = lastpopup;
    if (p == popup_charge) {
        popup_charge = eng::kNoone;
        return;
    }
    // A reply from any other popup is ignored. The id is cleared first, so one question is acted
    // on once.
    if (p != popup_unlock) return;
    popup_unlock = eng::kNoone;
    const auto* q = eng::rt().world.get<o_ui_popup_message>(p);
    // Button 0 is the yes button; any other result leaves the save untouched.
    if (q == nullptr || q->button != 0) return;

    const int c = unlock_index;
    // Asked again: the gold may have been spent meanwhile.
    const int voucher = x_char_voucher();
    const bool by_gold = sv_get(sv_gold) >= kCharacterPrice;
    const bool first = first_select == 1;
    if (first) {
        for (int i = 0; i < kCharacters; ++i) {
            // Each character has a block of 10 potion values, of which the first two are filled:
            // for character 2 these are offsets 20 and 21. All three characters get them,
            // whichever was chosen.
            sv_set(sv_potion + 10 * i + 0, kStarterPotions);
            sv_set(sv_potion + 10 * i + 1, kStarterPotions);
        }
    }
    // Nothing pays for the unlock any more, so the character stays locked.
    if (voucher < 0 && !by_gold && !first) return;
    sv_set(sv_char_block(c) + cb_owned, 1);
    // The first choice spends neither voucher nor gold. Otherwise a voucher goes before gold, and
    // the one spent may belong to another character than c, as x_char_voucher picks by value.
    if (!first) {
        if (voucher >= 0)
            x_flag_stage(voucher, 4, 0, 1);
        else
            sv_add(sv_gold, -kCharacterPrice);
    }
    tutorial_flag_set(kTutorialCharacterChosen);
    // Ownership is already stored here, so the button changes from a price to a plain select.
    refresh_accept();
    after_unlock();
}

void m_char_window::after_unlock() {
    store_tables();
    // A later unlock stays on this screen; only the first choice goes straight on to the tutorial
    // with the new character.
    if (first_select != 1) return;
    global2& g = g2();
    const int c = unlock_index;
    x_set_character(c);
    g.stage_difficulty = 0;
    g.game_mode = 0;
    g.map_status = kRoomTutorial0;
    x_flag_stage(c, 1, 1, kStageUnlocked);
    re_room_change(kRoomTutorial0, 0);
    g.preload_check = 1;
}

void m_char_window::store_tables() {
    x_table_to_equip();
    x_table_to_skill();
    x_skill_to_table();
    re_pc_skill_default_call();
    // char_id is the character saved when the window was built, so this writes the file only if
    // the current character has changed since.
    if (sv_get(sv_char) != char_id) x_save_to_file();
}

void m_char_window::leave_room() {
    // The root and the window's own room end both call this, and left_ lets just one pass. It is
    // not set during a texture flush, so the real departure later still does its work.
    if (texture_clean_running() || left_) return;
    left_ = true;
    store_tables();
    effect_shared_systems_clear();
    free_sparks();
}

void m_char_window::on_room_end() {
    leave_room();
}

void m_char_window::on_destroy() {
    free_sparks();
}

void m_char_window::on_step() {
    if (spark_emitter_front >= 0) {
        // The front stream follows the frame time: a delta of 1.6 gives 2 sparks and 0.4 gives
        // none. The back emitter keeps the rate set in make_sparks.
        const int n = static_cast<int>(eng::round_nearest(delta_current));
        eng::rt().particles.emitter_stream(spark_emitter_front, spark_type, n);
    }
    // Zero or below means idle, so the showcase starts once per selection, in the step where the
    // countdown crosses zero.
    if (time <= 0) return;
    time -= delta_hud_current;
    if (time > 0) return;
    eng::rt().world.for_each<sys_entity>([](sys_entity& e) {
        const int c = e.e_id;
        // Actors whose id is not one of the three characters have no showcase entry and would
        // index past the table.
        if (c < 0 || c >= kCharacters) return;
        const Showcase& s = kShowcase[static_cast<std::size_t>(c)];
        e.e_stand = 5;
        re_entity_skill_add(e.id(), s.skill, 3, 0);
        re_e_motion(e, s.motion, 1, 1, 1);
    });
}

void m_char_window::on_draw(eng::Gfx& g) {
    draw_lobby_backdrop(g);
    if (spark_back >= 0) g.draw_particles(spark_back);
    const eng::View& v = eng::rt().rooms.view();
    const eng::Colour tint = toward(eng::kWhite, kArtDimmed, selectanimate2);
    // The sine makes the slide fast at first and slow at the end: 0 degrees puts the art at the
    // view's right edge, 30 degrees 125 to the left of it and 90 degrees the full 250.
    g.draw_sprite_ext(eng::rt().assets.find_sprite("s_ui_select_char"), selectchar,
                      v.x + v.w - 250 * eng::dsin(selectanimate), v.y + v.h, 1, 1, 0, tint, 1);
}

void m_char_window::draw_gui() {
    eng::Gfx& g = zui_gfx();
    const eng::Real w = __width;
    const eng::Real h = __height;
    g.set_colour(eng::kBlack);
    g.set_alpha(0.6);
    g.draw_rectangle(0, 0, kLeftStrip, h, false);
    g.set_alpha(0.5);
    g.draw_rectangle(0, h - kBottomStrip, w, h, false);
    g.set_alpha(0.4);
    g.draw_rectangle(0, 0, w, 64, false);
    g.set_alpha(1);
    g.set_colour(eng::kWhite);
    // The panels have to match the button positions in build: this one spans 64 to 182 around the
    // buttons at 100 and 154, the next 192 to 284 around the heading at 214 and the button at 254.
    x_ui_draw_panel(kSpritePanelDefault, 0, 18, 64, kLeftStrip - 36, 118);
    x_ui_draw_panel(kSpritePanelDefault, 0, 18, 192, kLeftStrip - 36, 92);
    x_ui_draw_panel(kSpritePanelDefault, 0, 8, h - kBottomStrip + 8, w - 16, kBottomStrip - 16);
    // Drawn last so that these sparks pass over the strips and panels.
    if (spark_front >= 0) g.draw_particles(spark_front);
}

void room_m_char_code() {
    // The resize comes before the root is made, as the screen takes its sizes from the view when
    // it is built.
    re_window_resize();
    lobby_room_root(eng::type_of<m_char>());
}

}  // namespace vm
