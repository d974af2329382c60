/*
 * Builds and runs the settings popup from two tables, one for the option rows and one for the page
 * tabs. Opening it copies the options of global2 into the popup's check fields and creates the
 * widgets of all pages at once; changing page just shows and hides them. A click arrives as user
 * event 0 with the widget's id in lastbutton, and the handler compares that with the stored ids to
 * find the row, tab or language. Changes go straight into global2, and the save is written through
 * user event 6.
 */
#include "game/frontend/options_popup.h"

#include <cmath>
#include <string_view>

#include "engine/core/log.h"
#include "engine/gfx/gfx.h"
#include "engine/platform/os.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "game/core/quality.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/save_file.h"
#include "game/core/sound.h"
#include "game/frontend/lobby.h"
#include "game/frontend/pad_popup.h"
#include "game/frontend/terms_viewer.h"
#include "game/text/languages.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "game/widgets/panel.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

// How a click changes the value: on_off flips between 0 and 1, while quality and size step through
// 0, 1 and 2 and wrap round.
enum class Switch { on_off, quality, size };

struct OptionRow {
    OptionPage page;
    // LANG_OPTION[option_text], or the scalar text when option_text is -1.
    int option_text;
    // Must be set when option_text is -1, because row_label then reads through it.
    std::string __localize::*scalar_text;
    Switch kind;
    // The popup's copy of the option. It doubles as the image index of the row's switch.
    int m_popup_setting::*check;
    // The option of global2: an integer (on/off and quality) or a UI size.
    int global2::*field;
    // Goes with kind: size rows set size_field and leave field null, the other rows do the
    // opposite. flip_option follows the pointer that kind calls for without testing it.
    eng::Real global2::*size_field;
    std::string_view on_line, off_line;
    // Run after the new value is stored, and for on_off rows only; null means that storing the
    // value is enough.
    void (*switched_on)();
    void (*switched_off)();
    // Shown only where the device can vibrate.
    bool needs_vibration;
};

constexpr int kSoundOnCode = 20000;
constexpr int kMusicTrack = 1;
constexpr int kVibrationEffect = 82;

// Switching sound off unloads the sounds, so they are loaded again before the control call.
void sound_on() {
    re_sound_load_all();
    re_sound_control(nullptr, kSoundOnCode, 0, 1);
}

void music_on() {
    re_music_load_all();
    re_music_control(kMusicTrack, "play");
}

// Stops the playing instance by the id kept in global2, besides unloading the music.
void music_off() {
    re_music_unload_all();
    eng::rt().audio.stop_instance(g2().music_id);
}

// Turning the 30-frame mode off must not leave a frame undrawn; turning it on
// lets the frame clock skip from the next frame on.
void drawing_on() {
    eng::rt().set_draw_enabled(true);
}

// Turning the pad option on opens the pad popup over the lobby; without a widget root the option
// still changes but no popup appears.
void open_pad_help() {
    if (o_zui_main* root = zui_main())
        lobby_open_popup(*root, eng::type_of<m_popup_pad>(), kPadPopupDepth, 0);
}

void vibrate_once() {
    eng::rt().os.vibrate(kVibrationEffect);
}

using P = m_popup_setting;
using G = global2;

// Top to bottom within each page.
// clang-format off
constexpr std::array<OptionRow, kOptionRows> kRows = {{
    {kPageSystem, 0, nullptr, Switch::on_off, &P::sound_check, &G::sound_option, nullptr,
     "Sound ON", "Sound OFF", sound_on, re_sound_unload_all, false},
    {kPageSystem, 1, nullptr, Switch::on_off, &P::music_check, &G::music_option, nullptr,
     "Music ON", "Music OFF", music_on, music_off, false},
    {kPageSystem, 4, nullptr, Switch::on_off, &P::fps_check, &G::fps_option, nullptr,
     "30FPS SET", "60FPS SET", drawing_on, drawing_on, false},
    {kPageSystem, 10, nullptr, Switch::on_off, &P::sync_check, &G::sync_option, nullptr,
     "FRAME SKIP ON", "FRAME SKIP OFF", nullptr, nullptr, false},
    {kPageSystem, 2, nullptr, Switch::quality, &P::low_mode, &G::low_mode, nullptr,
     "", "", nullptr, nullptr, false},
    {kPageGameplay, 6, nullptr, Switch::on_off, &P::auto_fire_check, &G::auto_fire_option, nullptr,
     "AUTO FIRE ON", "AUTO FIRE OFF", nullptr, nullptr, false},
    {kPageGameplay, 8, nullptr, Switch::on_off, &P::auto_hp_check, &G::auto_hppotion_option, nullptr,
     "AUTO HPPOTION ON", "AUTO HPPOTION OFF", nullptr, nullptr, false},
    {kPageGameplay, 9, nullptr, Switch::on_off, &P::auto_mp_check, &G::auto_mppotion_option, nullptr,
     "AUTO MPPOTION ON", "AUTO MPPOTION OFF", nullptr, nullptr, false},
    {kPageGameplay, 5, nullptr, Switch::on_off, &P::action_key_check, &G::action_key_option, nullptr,
     "ACTION KEY CHANGE ON", "ACTION KEY CHANGE OFF", nullptr, nullptr, false},
    {kPageGameplay, -1, &__localize::LANG_OPTION_UI_MOVE_SIZE, Switch::size, &P::move_size_check,
     nullptr, &G::move_size_option, "", "", nullptr, nullptr, false},
    {kPageGameplay, -1, &__localize::LANG_OPTION_UI_ITEM_SIZE, Switch::size, &P::item_size_check,
     nullptr, &G::item_size_option, "", "", nullptr, nullptr, false},
    {kPageGameplay, -1, &__localize::LANG_OPTION_UI_BATTLE_SIZE, Switch::size, &P::action_size_check,
     nullptr, &G::action_size_option, "", "", nullptr, nullptr, false},
    {kPageOthers, 7, nullptr, Switch::on_off, &P::pad_check, &G::pad_option, nullptr,
     "PAD ON", "PAD OFF", open_pad_help, nullptr, false},
    {kPageOthers, 3, nullptr, Switch::on_off, &P::haptic_check, &G::haptic_option, nullptr,
     "Haptic ON", "Haptic OFF", vibrate_once, nullptr, true},
}};
// clang-format on

// The UI sizes behind the size indices; a click moves one index on.
constexpr std::array<eng::Real, 3> kUiSizes = {0.8, 0.9, 1.0};

// Sizes are stored as hundredths, so they are compared as such.
int size_index(eng::Real size) {
    // Rounding absorbs floating-point error, so 0.9 gives 90 and index 1. A stored 0.85 gives 85
    // and falls through to index 2, and the next click then moves it to index 0, size 0.8.
    const auto hundredths = std::llround(size * 100);
    if (hundredths == 80) return 0;
    if (hundredths == 90) return 1;
    return 2;
}

struct OptionTab {
    std::string __localize::*caption;
    OptionPage page;
};
// The order here is the order on screen, which differs from the page numbers: Language is page 3
// but the third tab, Others is page 2 but the fourth. Code must therefore read the page from the
// entry and not use the tab's index.
constexpr std::array<OptionTab, kOptionTabs> kTabs = {{
    {&__localize::LANG_OPTION_SYSTEM, kPageSystem},
    {&__localize::LANG_OPTION_GAMEPLAY, kPageGameplay},
    {&__localize::LANG_OPTION_LANGUAGE, kPageLanguage},
    {&__localize::LANG_OPTION_ETC, kPageOthers},
}};

constexpr eng::Real kWidth = 420;
constexpr eng::Real kHeight = 400;
constexpr eng::Real kTabX = 66;
constexpr eng::Real kTabTop = 76;
constexpr eng::Real kTabStep = 46;
constexpr eng::Real kPageLeft = 124;
constexpr eng::Real kLabelRight = 286;
constexpr eng::Real kSwitchX = 347;
constexpr eng::Real kRowTop = 76;
constexpr eng::Real kRowStep = 40;
constexpr eng::Real kLangTop = 78;
constexpr eng::Real kLangStep = 44;
constexpr eng::Real kLangNoteY = 334;
constexpr eng::Real kBottomY = 372;

int sprite_named(std::string_view name) {
    return eng::rt().assets.find_sprite(name);
}

template <class T>
T* widget(eng::InstId id) {
    return eng::rt().world.get<T>(id);
}

// An id with no live widget is ignored.
void show(eng::InstId id, bool on) {
    if (ZuiWidget* w = zui_get(id)) w->__visible = on ? 1 : 0;
}

// Android and Windows devices vibrate; the others have no use for the row.
bool device_vibrates() {
    const eng::OsType os = eng::rt().os.type();
    return os == eng::OsType::Android || os == eng::OsType::Windows;
}

// Returns a reference into the text table, not a copy. The sound row reads LANG_OPTION[0]; the
// size rows hold -1 and go through scalar_text.
const std::string& row_label(const OptionRow& row, const __localize& t) {
    return row.option_text >= 0 ? t.LANG_OPTION[row.option_text] : t.*row.scalar_text;
}

int switch_sprite(Switch kind) {
    switch (kind) {
        case Switch::on_off:
            return sprite_named("s_ui_option_switch");
        case Switch::quality:
            return sprite_named("s_ui_option_quality");
        case Switch::size:
            return sprite_named("s_ui_option_size");
    }
    return -1;
}

// Makes a button that reports its clicks to the owner. With image_speed 0 the image stays on the
// index it is given, which the language buttons rely on to show their own flag.
o_ui_button* panel_button(ZuiWidget& owner, eng::Real x, eng::Real y, eng::Real w, eng::Real h) {
    auto* b = zui_create<o_ui_button>(owner, x, y, 0);
    b->__width = w;
    b->__height = h;
    b->image_speed = 0;
    zui_button_set_callback(*b, ui_button_callback_object, owner.id());
    return b;
}

// Serves the language buttons as well as the page tabs: both show the current choice by their
// sprite.
void set_tab_look(eng::InstId id, bool selected) {
    if (auto* b = widget<o_ui_button>(id))
        b->sprite = sprite_named(selected ? "s_ui_tab_selected" : "s_ui_tab");
}

}  // namespace

void m_popup_setting::setting_init() {
    event_inherited();
    const global2& g = g2();
    const __localize& t = loc();
    __width = kWidth;
    __height = kHeight;
    caption = t.LANG_SETTING;

    // The copies have to be taken before the rows are built, because each switch starts on the
    // image given by its check field.
    sound_check = g.sound_option;
    music_check = g.music_option;
    low_mode = g.low_mode;
    fps_check = g.fps_option;
    sync_check = g.sync_option;
    action_key_check = g.action_key_option;
    auto_fire_check = g.auto_fire_option;
    auto_hp_check = g.auto_hppotion_option;
    auto_mp_check = g.auto_mppotion_option;
    pad_check = g.pad_option;
    haptic_check = g.haptic_option;
    move_size_check = size_index(g.move_size_option);
    item_size_check = size_index(g.item_size_option);
    action_size_check = size_index(g.action_size_option);
    popup_tutorial = eng::kNoone;

    button_close = lobby_close_button(*this, __width - 22, 22, 50)->id();

    // Counts the rows placed so far on each page, so every page starts again at the top. The auto
    // fire row is sixth in the table but first on its page, and gets y 76 just like the sound row.
    // Rows of different pages therefore overlap, and page_refresh must keep the other pages
    // hidden.
    std::array<int, kOptionTabs> rows_on_page{};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const OptionRow& row = kRows[i];
        const int r = rows_on_page[static_cast<std::size_t>(row.page)]++;
        const eng::Real row_y = kRowTop + kRowStep * r;
        auto* label = zui_create<o_ui_label>(*this, kLabelRight, row_y, 0);
        label->caption = row_label(row, t);
        label->caption_halign = 2;
        label->caption_scale = 1;
        label_option[i] = label->id();

        auto* s = zui_create<o_zui_button>(*this, kSwitchX, row_y, 0);
        s->__width = 106;
        s->__height = 50;
        s->sprite = switch_sprite(row.kind);
        s->image_speed = 0;
        s->image_index = this->*row.check;
        zui_button_set_callback(*s, ui_button_callback_object, id());
        button_option[i] = s->id();
    }

    const int flags = sprite_named("s_ui_lang_flag");
    // The middle of the page area: (124 + 420 - 16) / 2 = 264, which puts the two language columns
    // at x 194 and 334.
    const eng::Real page_mid = (kPageLeft + __width - 16) / 2;
    for (int i = 0; i < kLanguageButtons; ++i) {
        const eng::Real column_x = page_mid + (i % 2 == 0 ? -70 : 70);
        // Fills the grid row by row: button 5 is in the right column of the third row, at y 78 +
        // 44 * 2 = 166. Its index is also its flag image and the value stored in lang_option, so
        // the three must stay in step.
        auto* b = panel_button(*this, column_x, kLangTop + kLangStep * (i / 2), 134, 42);
        b->header = flags;
        b->image_index = i;
        button_lang_select[static_cast<std::size_t>(i)] = b->id();
        set_tab_look(b->id(), i == g.lang_option);
    }
    auto* note = zui_create<o_ui_label>(*this, page_mid, kLangNoteY, 0);
    note->caption = t.LANG_OPTION_LANGUAGE_INFO;
    note->caption_scale = 0.9;
    label_lang_info = note->id();

    // The order must match the three assignments from made below.
    const std::array<const std::string*, 3> bottom = {&t.LANG_SHOW_AGREEMENT, &t.LANG_TUTORIAL,
                                                      &t.LANG_QNA};
    std::array<eng::InstId, 3> made{};
    for (std::size_t i = 0; i < bottom.size(); ++i) {
        // The index is cast before 1 is taken off, since an unsigned 0 - 1 would wrap round. The
        // centres come out at x 76, 210 and 344.
        auto* b = panel_button(*this, __width / 2 + 134 * (static_cast<eng::Real>(i) - 1), kBottomY,
                               124, 40);
        b->caption = *bottom[i];
        made[i] = b->id();
    }
    button_agreement = made[0];
    button_tutorial = made[1];
    button_qna = made[2];

    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        auto* b =
            panel_button(*this, kTabX, kTabTop + kTabStep * static_cast<eng::Real>(i), 100, 40);
        b->caption = t.*kTabs[i].caption;
        b->caption_scale = 0.9;
        button_tab[i] = b->id();
    }

    // Comes last, because the refresh goes through the ids of the rows, tabs and language widgets
    // made above.
    page = kPageSystem;
    event_user(5);
}

// Brings the widgets in line with page. The close button and the three bottom buttons are left
// alone, so they stay up on every page.
void m_popup_setting::page_refresh() {
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        set_tab_look(button_tab[i], kTabs[i].page == page);
    const bool vibrates = device_vibrates();
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        // The vibration row is created on every device and merely hidden where it has no use. It
        // is last on its page, so hiding it leaves no gap; a row added after it would.
        const bool on = kRows[i].page == page && (vibrates || !kRows[i].needs_vibration);
        show(label_option[i], on);
        show(button_option[i], on);
    }
    for (const eng::InstId b : button_lang_select) show(b, page == kPageLanguage);
    show(label_lang_info, page == kPageLanguage);
}

// Advances one option, stores it in global2 and moves the switch image to match. Nothing is saved
// here: the new value reaches the save when the popup closes or a language pick writes it.
void m_popup_setting::flip_option(std::size_t row_index) {
    const OptionRow& row = kRows[row_index];
    global2& g = g2();
    int& check = this->*row.check;
    switch (row.kind) {
        case Switch::on_off: {
            // Any value of 1 or more counts as on and goes to 0.
            check = check >= 1 ? 0 : 1;
            g.*row.field = check;
            // The option is already stored at this point, so an action that reads global2 sees the
            // new value.
            void (*action)() = check == 1 ? row.switched_on : row.switched_off;
            if (action != nullptr) action();
            eng::log_debug(check == 1 ? row.on_line : row.off_line);
            break;
        }
        case Switch::quality:
            // Steps 0, 1, 2 and back to 0, as (2 + 1) % 3 is 0. The preset is applied at once.
            check = (check + 1) % 3;
            g.*row.field = check;
            quality_preset_apply(check);
            break;
        case Switch::size:
            check = (check + 1) % 3;
            // check is 0 to 2 after the modulo, which keeps it inside the three sizes.
            g.*row.size_field = kUiSizes[static_cast<std::size_t>(check)];
            break;
    }
    if (auto* s = widget<o_zui_button>(button_option[row_index])) s->image_index = check;
}

void m_popup_setting::pick_language(int lang) {
    for (int i = 0; i < kLanguageButtons; ++i)
        set_tab_look(button_lang_select[static_cast<std::size_t>(i)], i == lang);
    g2().lang_option = lang;
    // Setting the alarm again restarts the count, so several quick picks end in one save, 5 frames
    // after the last.
    alarm[0] = 5;
}

// Finds the clicked widget by its id and stops at the first match. A button added to the popup
// needs a branch here, or its click does nothing.
void m_popup_setting::click() {
    if (lastbutton == button_close) {
        close();
        return;
    }
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        if (lastbutton != button_tab[i]) continue;
        page = kTabs[i].page;
        event_user(5);
        return;
    }
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (lastbutton != button_option[i]) continue;
        flip_option(i);
        return;
    }
    for (int i = 0; i < kLanguageButtons; ++i) {
        if (lastbutton != button_lang_select[static_cast<std::size_t>(i)]) continue;
        pick_language(i);
        return;
    }
    const __localize& t = loc();
    if (lastbutton == button_agreement) {
        open_terms_viewer();
    } else if (lastbutton == button_tutorial) {
        // The question is answered later, through user event 10; its id is kept so that answer can
        // tell it from other popups.
        if (auto* q = ui_popup_message(*this, t.LANG_TUTORIAL, t.LANG_POPUP_TUTORIAL, 2, t.LANG_YES,
                                       t.LANG_NO, ""))
            popup_tutorial = q->id();
    } else if (lastbutton == button_qna) {
        eng::Os& os = eng::rt().os;
        os.open_link(os.type() == eng::OsType::Ios ? eng::BuildLink::SupportMailIos
                                                   : eng::BuildLink::SupportMailOther);
    }
}

void m_popup_setting::answer() {
    if (lastpopup != popup_tutorial) return;
    const auto* q = widget<o_ui_popup_message>(lastpopup);
    // Forgotten before the choice is looked at, so a "no" clears it too and the question can be
    // asked again.
    popup_tutorial = eng::kNoone;
    // Button 0 is the first choice, LANG_YES; any other answer leaves the settings popup open.
    if (q == nullptr || q->button != 0) return;
    global2& g = g2();
    // The mode and map are set before the room change is requested, and close comes last, so its
    // save is written after these changes.
    g.stage_difficulty = 0;
    g.game_mode = 0;
    g.map_status = kRoomTutorial0;
    re_room_change(kRoomTutorial0, 0);
    g.preload_check = 1;
    close();
}

// Writes the save, then disables the popup and clears opening; it does not destroy the instance
// itself.
void m_popup_setting::close() {
    event_user(6);
    __enabled = 0;
    opening = 0;
}

void m_popup_setting::write_save() {
    x_save(g2().FILE_SAVE[0]);
}

// Goes through the same user event as close, so both saves take one path.
void m_popup_setting::save_timer() {
    event_user(6);
}

void m_popup_setting::setting_draw() {
    o_ui_popup_draw(*this);
    eng::Gfx& g = zui_gfx();
    g.set_colour(eng::kWhite);
    const int sunken = sprite_named("s_ui_panel_sunken");
    // Drawn after the popup's own frame, so the panels lie on top of it. The outer one spans x 10
    // to 410 behind tabs and page, and the inner one, x 124 to 404, frames the page alone. Both
    // end above the bottom buttons at y 372.
    x_ui_draw_panel(sunken, 0, 10, 48, __width - 20, 302);
    x_ui_draw_panel(sunken, 0, kPageLeft, 54, __width - 16 - kPageLeft, 290);
}

}  // namespace vm
