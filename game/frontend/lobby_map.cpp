/*
 * Shows the adventure map and the special modes as two pages of one window and keeps the stage
 * info window in step with the selection. The selection is selected (page), aselected (act or
 * mode) and sselected (stage), loaded from the text global2.stage_last. build makes the fixed
 * parts, page_setup and story_controls make the buttons of a page, and click handles presses, both
 * real ones and those the code makes through click_on. The free functions answer from the stage
 * map which stages and difficulties are open.
 */
#include "game/frontend/lobby_map.h"

#include <algorithm>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "game/core/utilities.h"
#include "game/core/value_store.h"
#include "game/frontend/lobby.h"
#include "game/frontend/lobby_mapinfo.h"
#include "game/frontend/lobby_panels.h"
#include "game/stage/stage_numbers.h"
#include "game/text/languages.h"
#include "game/text/text_rules.h"
#include "game/widgets/button.h"
#include "game/widgets/panel.h"
#include "game/widgets/sprite.h"
#include "game/widgets/tooltip.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

constexpr eng::Real kWidth = 380;
constexpr eng::Real kHeight = 320;
// The centre is half the window's size; the node offsets are added to it.
constexpr eng::Real kCentreX = 190;
constexpr eng::Real kCentreY = 160;
constexpr eng::Colour kMarkerOrange = 44799;
constexpr eng::Colour kDarkened = 3355443;
constexpr eng::Colour kPathGrey = 11184810;
constexpr eng::Real kNodeSize = 48;

// Node offsets from the window's centre, per act and stage.
constexpr std::array<std::array<std::array<int, 2>, 6>, 4> kNodeOffsets = {{
    {{{-82, -88}, {-40, -50}, {37, -53}, {56, 3}, {0, 34}, {76, 62}}},
    {{{-95, -55}, {-7, -66}, {79, -53}, {94, 15}, {39, 67}, {-32, 54}}},
    {{{-79, 88}, {-48, 49}, {-76, 12}, {-47, -36}, {2, -59}, {50, -68}}},
    {{{49, 78}, {89, -6}, {25, -71}, {-73, -40}, {-49, 48}, {12, 8}}},
}};

// Stages 1, 2, 4 and 5 share one node image; stage 3 has a second, stage 6 a third.
constexpr std::array<std::string_view, 6> kNodeArt = {"s_ui_map_node_0", "s_ui_map_node_0",
                                                      "s_ui_map_node_1", "s_ui_map_node_0",
                                                      "s_ui_map_node_0", "s_ui_map_node_2"};

// Member pointers instead of strings, so the words follow the language in use when they are read.
constexpr std::array<std::string __localize::*, 4> kActWords = {
    &__localize::LANG_ACT1, &__localize::LANG_ACT2, &__localize::LANG_ACT3, &__localize::LANG_ACT4};

int sprite_named(std::string_view name) {
    return eng::rt().assets.find_sprite(name);
}

// stage_last is "page,act,stage" with indexes from 0, so for "0,0,5" field 2 gives 5.
// stage_last_of writes the same form.
int stage_last_field(int index) {
    return static_cast<int>(eng::str::to_real(string_extract(g2().stage_last, ",", index)));
}

std::string stage_last_of(int page, int act, int stage) {
    return eng::str::cat(
        {std::to_string(page), ",", std::to_string(act), ",", std::to_string(stage)});
}

int index_of(const auto& ids, eng::InstId w) {
    // Empty slots hold kNoone, so without the second test a search for kNoone would match the
    // first empty slot instead of giving -1.
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == w && w != eng::kNoone) return static_cast<int>(i);
    return -1;
}

o_zui_button* map_button(ZuiWidget& parent, eng::Real x, eng::Real y, eng::Real size,
                         std::string_view art, int frame) {
    auto* b = zui_create<o_zui_button>(parent, x, y, 0);
    b->__width = size;
    b->__height = size;
    b->sprite = sprite_named(art);
    b->image_index = frame;
    b->image_speed = 0;
    // Clicks are reported to the parent by id, where click() sorts them by lastbutton.
    zui_button_set_callback(*b, ui_button_callback_object, parent.id());
    return b;
}

// Hides and disables together, so a control that cannot be seen cannot be pressed either. A null
// widget is accepted.
void set_shown(ZuiWidget* w, bool on) {
    if (w == nullptr) return;
    w->__visible = on ? 1 : 0;
    w->__enabled = on ? 1 : 0;
}

}  // namespace

// The stage map numbers acts from 1 and adds 10 per difficulty: act index 2 on difficulty 1 is
// entry 13. The stage argument counts from 1, unlike sselected.
bool lobby_stage_open(int character, int act_index, int stage, int difficulty) {
    return x_get_stage(character, act_index + 1 + 10 * difficulty, stage) != 0;
}

// A stage counts as passed when the one after it is open. After stage 6 that is stage 1 of the
// next act: act index 0 on easy looks at entry 2. Act 4 on easy looks at entry 5, which no
// difficulty uses for an act of its own.
bool lobby_stage_passed(int character, int act_index, int stage, int difficulty) {
    // Act 4's "next act" key exists only as the mark that its last stage was cleared.
    if (stage >= 6) return x_get_stage(character, act_index + 2 + 10 * difficulty, 1) != 0;
    return lobby_stage_open(character, act_index, stage + 1, difficulty);
}

// Easy is open from the start; bits 1 and 2 of the character's story entry open the next two
// difficulties. Any other number counts as closed.
bool lobby_difficulty_open(int character, int difficulty) {
    const int story = x_get_stage(character, 0, 0);
    if (difficulty == 0) return true;
    if (difficulty == 1) return (story & 1) != 0;
    return difficulty == 2 && (story & 2) != 0;
}

int lobby_stage_level(int act_index, int stage_index, int difficulty) {
    ActMap rooms{};
    x_init_act_data(rooms);
    const int a = std::clamp(act_index, 0, 3);
    const int s = std::clamp(stage_index, 0, 5);
    // Each stage takes three places in an act's row and the first one gives the level, so stage
    // index 5 reads place 15. The clamps turn an index out of range into the nearest valid act or
    // stage.
    return re_stage_get_lv(rooms[static_cast<std::size_t>(a)][static_cast<std::size_t>(3 * s)],
                           difficulty);
}

// Gathers the texts for the info window and the map title. On page 0 the second argument is an act
// and is clamped; on the other page it is a mode index used directly, so it must be in range.
StageCaptions lobby_stage_captions(int page, int act_or_mode, int stage_index) {
    const __localize& t = loc();
    StageCaptions c;
    if (page == 0) {
        const int a = std::clamp(act_or_mode, 0, 3);
        c.map_title = x_string_pass_1(t.LANG_ACT[a], t.*kActWords[static_cast<std::size_t>(a)]);
        c.caption = t.LANG_ADVENTURE_MODE;
        c.sub_caption = t.LANG_STAGE_NAME[a];
        const global2& g = g2();
        const int level = lobby_stage_level(a, stage_index, g.stage_difficulty);
        c.lv_caption = eng::str::cat({t.LANG_LV, std::to_string(level)});
        // The colour comes from comparing the character's own level with the stage's level.
        c.lv_color = lobby_level_colour(sv_get(g.sv_char_offset + cb_level), level);
    } else {
        c.caption = t.LANG_MODE[act_or_mode];
        c.sub_caption = t.LANG_MODE[act_or_mode];
        c.lv_caption = t.LANG_MODE_DEC[act_or_mode];
        c.lv_color = eng::kWhite;
        c.map_title = t.LANG_SP_STAGE[0];
    }
    return c;
}

int m_lobby_map::difficulty() const {
    return std::clamp(g2().stage_difficulty, 0, 2);
}

// Only the page is limited. Act and stage keep what the text says, which may be out of range, so
// they are tested before use or corrected in story_controls.
void m_lobby_map::read_stage_last() {
    selected = std::clamp(stage_last_field(0), 0, maxpage);
    aselected = stage_last_field(1);
    sselected = stage_last_field(2);
}

// Sets up the window and restores the selection in stage_last. Difficulty is settled before
// max_act is counted, and the marker is made before the pages, which resize it.
void m_lobby_map::build() {
    __anchorx = 0.5;
    __anchory = 0.5;
    __width = kWidth;
    __height = kHeight;
    image_speed = 0;
    x_init_act_data(act_map);
    global2& g = g2();
    // The lobby leaves for the room in map_status when it slides out, so any old choice is
    // cleared.
    g.map_status = 0;
    map_info_window = eng::kNoone;
    char_id = sv_get(sv_char);

    button[0] = map_button(*this, 52, 184, 64, "s_ui_map_arrow", 0)->id();
    button[1] = map_button(*this, 328, 184, 64, "s_ui_map_arrow", 1)->id();

    // The stage info window falls back to easy from a difficulty that is not
    // open; the map must show the acts of the difficulty that window starts.
    if (!lobby_difficulty_open(char_id, g.stage_difficulty)) g.stage_difficulty = 0;
    max_act = 1;
    // Keeps the highest act whose first stage is open. With acts 1 and 2 open the result is 2; it
    // is never below 1.
    for (int i = 0; i < limit_act; ++i)
        if (lobby_stage_open(char_id, i, 1, difficulty())) max_act = i + 1;

    auto* marker = zui_create<o_ui_sprite>(*this, 0, 0, -1);
    marker->sprite_index = sprite_named("eff_mode_light_spr");
    marker->image_speed = 0;
    marker->image_blend = kMarkerOrange;
    marker->blend_mode = 1;
    // Disabled because it lies over the button it marks and must not be the one that is pressed.
    marker->__enabled = 0;
    mlight = marker->id();

    read_stage_last();
    page_setup();
    // page_setup presses the page's remembered button, which can change aselected and sselected.
    // The second read takes the selection from stage_last again, and story_controls then rebuilds
    // the nodes for that act.
    read_stage_last();
    if (selected == 0) {
        story_controls();
        if (sselected >= 0 && sselected < 6) click_on(sbutton[static_cast<std::size_t>(sselected)]);
    }
    // Made again for the final selection; make_info_window removes earlier ones, so just one
    // remains.
    make_info_window();
    if (selected == 0) {
        if (sselected >= 0 && sselected < 6)
            marker_to(sbutton[static_cast<std::size_t>(sselected)]);
    } else if (aselected >= 0 && aselected < max_mode) {
        marker_to(abutton[static_cast<std::size_t>(aselected)]);
    }
}

// Builds the controls of the page in selected. Just one arrow shows at a time: the first on the
// mode page, the second on the story page.
void m_lobby_map::page_setup() {
    const bool story = selected == 0;
    set_shown(zui_get(button[0]), !story);
    set_shown(zui_get(button[1]), story);
    // Act 1 counts as cleared when the first stage of act index 1 is open on easy, whatever
    // difficulty is chosen.
    const bool act1_cleared = lobby_stage_open(char_id, 1, 1, 0);
    for (eng::InstId id : button) {
        auto* b = eng::rt().world.get<o_zui_button>(id);
        if (b == nullptr) continue;
        b->image_blend = act1_cleared ? eng::kWhite : kDarkened;
        b->caption.clear();
        // Has to come after set_shown, which has just enabled the visible arrow.
        if (!act1_cleared) b->__enabled = 0;
    }
    if (!act1_cleared)
        if (auto* right = eng::rt().world.get<o_zui_button>(button[1]))
            right->caption = eng::str::cat({loc().LANG_CLEAR, "#", loc().LANG_ACT1});

    remove_controls();
    if (story) {
        story_controls();
    } else {
        const __localize& t = loc();
        // Defence opens with the last stage of act 1 on easy, survival with that of act 2.
        const std::array<bool, 2> open = {lobby_stage_open(char_id, 0, 6, 0),
                                          lobby_stage_open(char_id, 1, 6, 0)};
        const std::array<const std::string*, 2> act = {&t.LANG_ACT1, &t.LANG_ACT2};
        for (std::size_t i = 0; i < 2; ++i) {
            // The two buttons stand at x 142 and 238, even about the window's middle at 190.
            auto* b = map_button(*this, 142 + 96 * static_cast<eng::Real>(i), 296, 76,
                                 "s_ui_mode_button", static_cast<int>(i));
            if (!open[i]) {
                b->__enabled = 0;
                b->image_blend = kDarkened;
                b->caption = eng::str::cat({t.LANG_CLEAR, "#", *act[i]});
            }
            abutton[i] = b->id();
        }
        if (ZuiWidget* m = zui_get(mlight)) {
            // Full size for the mode buttons; story_controls shrinks the marker for the smaller
            // nodes.
            m->image_xscale = 1;
            m->image_yscale = 1;
        }
    }
    // Presses the act or mode last used on this page. click_on does not look at __enabled, so this
    // also works on a disabled button. With a single act open the slots hold kNoone and click
    // returns at once.
    const int keep = page_aselected[static_cast<std::size_t>(selected)];
    if (keep >= 0 && keep < static_cast<int>(abutton.size()))
        click_on(abutton[static_cast<std::size_t>(keep)]);
}

// Clears both arrays, since abutton holds act buttons on one page and mode buttons on the other.
// Resetting the ids makes a second call harmless and keeps old ones from matching in click.
void m_lobby_map::remove_controls() {
    for (eng::InstId& id : sbutton) {
        if (ZuiWidget* w = zui_get(id)) zui_destroy(*w);
        id = eng::kNoone;
    }
    for (eng::InstId& id : abutton) {
        if (ZuiWidget* w = zui_get(id)) zui_destroy(*w);
        id = eng::kNoone;
    }
}

// Rebuilds the act buttons and the six nodes of the act in aselected. It may also correct the
// selection, so callers that show it elsewhere must read it afterwards.
void m_lobby_map::story_controls() {
    remove_controls();
    const int page = selected;
    // Corrected before the act buttons are made, so that the button marked as
    // shown is the act whose nodes are shown.
    if (aselected < 0 || aselected >= max_act) {
        aselected = 0;
        g2().stage_last = stage_last_of(page, 0, 0);
    }
    // With only one act there is nothing to choose and no button is made.
    if (max_act > 1) {
        for (int i = 0; i < max_act; ++i) {
            // Spaces the buttons 41 apart and centres the row on 190: three acts give 149, 190 and
            // 231.
            auto* b = zui_create<o_ui_button>(*this, 190 + 41 * i - 20.5 * (max_act - 1), 302, 0);
            b->__width = 36;
            b->__height = 36;
            b->caption = std::to_string(i + 1);
            b->caption_color = eng::kWhite;
            b->image_speed = 0;
            zui_button_set_callback(*b, ui_button_callback_object, id());
            if (i == aselected) {
                b->sprite = kSpritePanelAction;
                // The act on show stands out by its sprite and cannot be pressed again.
                b->__enabled = 0;
            }
            abutton[static_cast<std::size_t>(i)] = b->id();
        }
    }
    const auto& offsets = kNodeOffsets[static_cast<std::size_t>(aselected)];
    for (std::size_t i = 0; i < 6; ++i) {
        // Offsets become window coordinates: the first stage of act 1, at (-82, -88), lands on
        // (108, 72). draw joins these points with the path.
        sgrid[i] = {kCentreX + offsets[i][0], kCentreY + offsets[i][1]};
        const int stage = static_cast<int>(i) + 1;
        int frame = 0;
        bool shown = true;
        if (lobby_stage_open(char_id, aselected, stage, difficulty())) {
            frame = 1;
        } else {
            // A selected stage at or past a closed one falls back to the first. With stages 1 to 3
            // open and sselected at 4, the check at i = 3 sets it to 0.
            if (sselected >= static_cast<int>(i)) {
                sselected = 0;
                g2().stage_last = stage_last_of(page, 0, 0);
            }
            shown = false;
        }
        // Frame 0 is closed, 1 open and 2 open and passed.
        if (lobby_stage_passed(char_id, aselected, stage, difficulty())) ++frame;
        // Closed stages get a hidden node as well, so that the index in sbutton always equals the
        // stage index.
        auto* node = map_button(*this, sgrid[i][0], sgrid[i][1], kNodeSize, kNodeArt[i], frame);
        ssprite[i] = node->sprite;
        node->__visible = shown ? 1 : 0;
        if (frame == 0) node->__enabled = 0;
        sbutton[i] = node->id();
    }
    if (ZuiWidget* m = zui_get(mlight)) {
        m->image_xscale = 0.7;
        m->image_yscale = 0.7;
    }
}

// Replaces the stage info window with one for the present selection. Call it after the selection
// has been corrected, since it copies the values.
void m_lobby_map::make_info_window() {
    const StageCaptions c = lobby_stage_captions(selected, aselected, sselected);
    if (selected == 0) string1 = c.map_title;

    eng::World& w = eng::rt().world;
    w.for_each<m_lobby_mapinfo>([](m_lobby_mapinfo& info) { zui_destroy(info); });
    // The info window hangs on the room's root and not on the map, because the slide moves the two
    // in opposite directions. The map's parent and the widget root are fallbacks.
    ZuiWidget* room_root = w.first<m_lobby>();
    if (room_root == nullptr) room_root = zui_get(__parent);
    if (room_root == nullptr) room_root = zui_main();
    if (room_root == nullptr) return;
    const eng::Real vw = eng::rt().rooms.view().w;
    auto* info = zui_create<m_lobby_mapinfo>(*room_root,
                                             eng::round_nearest(vw / 2 + 190 * vw / 800), 238, -10);
    info->smode = selected;
    info->sact = aselected;
    info->sstage = sselected;
    info->caption = c.caption;
    info->sub_caption = c.sub_caption;
    info->lv_caption = c.lv_caption;
    info->lv_color = c.lv_color;
    // Raised after the fields are filled, so the window's handler finds the new values.
    info->event_user(5);
    map_info_window = info->id();
}

void m_lobby_map::click_on(eng::InstId widget) {
    lastbutton = widget;
    click();
}

// Leaves the marker where it is when the target or the marker no longer exists.
void m_lobby_map::marker_to(eng::InstId widget) {
    ZuiWidget* target = zui_get(widget);
    ZuiWidget* marker = zui_get(mlight);
    if (target == nullptr || marker == nullptr) return;
    marker->__x = target->__x;
    marker->__y = target->__y;
}

void m_lobby_map::click() {
    const eng::InstId b = lastbutton;
    if (b == eng::kNoone) return;
    if (const int arrow = index_of(button, b); arrow >= 0) {
        // The page being left stores its selection before selected changes, because page_setup
        // reads the stored act or mode of the new page.
        page_aselected[static_cast<std::size_t>(selected)] = aselected;
        page_sselected[static_cast<std::size_t>(selected)] = sselected;
        selected = std::clamp(selected + (arrow == 0 ? -1 : 1), 0, maxpage);
        re_ui_tooltip_clear(-3);
        page_setup();
        return;
    }
    if (selected == 0) {
        if (const int act = index_of(abutton, b); act >= 0) {
            aselected = act;
            // The stored stage is used once. Leaving the story page on stage index 3 and coming
            // back selects 3 again; the next act button then starts at 0.
            sselected = page_sselected[0];
            page_sselected[0] = 0;
            // The nodes first: they correct a stage that the act does not
            // have open, which the stage info window must not offer.
            story_controls();
            make_info_window();
            if (sselected >= 0 && sselected < 6)
                marker_to(sbutton[static_cast<std::size_t>(sselected)]);
            return;
        }
        if (const int node = index_of(sbutton, b); node >= 0) {
            sselected = node;
            marker_to(b);
            make_info_window();
            g2().stage_last = stage_last_of(selected, aselected, sselected);
            return;
        }
        return;
    }
    // A mode moves the marker and renews the info window, but unlike a node it does not write
    // stage_last.
    if (const int mode = index_of(abutton, b); mode >= 0 && mode < max_mode) {
        aselected = mode;
        marker_to(b);
        make_info_window();
    }
}

// Draws the window's content and also animates the marker, which turns 2 degrees per drawn frame
// and flickers between half and full opacity.
void m_lobby_map::draw() {
    eng::Runtime& r = eng::rt();
    eng::Gfx& g = zui_gfx();
    if (ZuiWidget* m = zui_get(mlight)) {
        m->image_angle += 2;
        m->image_alpha = r.rng.random_range(0.5, 1);
    }
    g.set_colour(eng::kWhite);
    if (selected == 0) {
        g.draw_sprite(sprite_named("s_ui_map_preview"), aselected, 190, 163);
        // The path lines are drawn without the window's shader, which is set again once they are
        // done.
        g.reset_shader();
        // Each pass joins node i to the one before it and the loop ends at the first hidden node,
        // so three open stages in a row give two lines.
        for (std::size_t i = 1; i < 6; ++i) {
            ZuiWidget* node = zui_get(sbutton[i]);
            if (node == nullptr || !zui_on(node->__visible)) break;
            const auto& a = sgrid[i - 1];
            const auto& b = sgrid[i];
            g.set_colour(eng::kWhite);
            // A white line of width 6 under a grey one of width 3 leaves a white edge of 1.5 on
            // each side.
            g.draw_line(a[0], a[1], b[0], b[1], 6);
            g.set_colour(kPathGrey);
            g.draw_line(a[0], a[1], b[0], b[1], 3);
        }
        g.set_shader(g2().shader_bypass);
        g.set_colour(eng::kWhite);
    } else {
        g.draw_sprite(sprite_named("s_ui_mode_preview"), aselected, 190, 163);
        // The title of the mode page is set while drawing; on the story page make_info_window has
        // already stored it.
        string1 = loc().LANG_SP_STAGE[0];
    }
    // The title panel runs from 80 to 300, centred on 190 like the text on it.
    x_ui_draw_panel(kSpritePanelDefault, 0, 190 - 110, 0, 220, 30);
    g.set_font(g2().FONT_12);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::top);
    eng::TextOpts o;
    o.xscale = 0.8;
    o.yscale = 0.8;
    g.draw_text_ext(190, 10, string1, o);
    g.set_halign(eng::HAlign::left);
}

}  // namespace vm
