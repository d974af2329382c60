/*
 * Plays a story scene as captioned still pictures, then moves on to the room the scene leads to.
 * init looks up the scene for global2.map_status in a constant table and copies the current
 * character's pages into the page vectors. on_step advances page_index on input, and draw_gui
 * paints the page that index names and starts the fade out once the index has passed the last
 * page. When there is nothing to play, page_count stays 0 and init leaves through event 6 instead.
 */
#include "game/frontend/cutscene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/text/languages.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

constexpr int kPromptTicks = 60;
constexpr int kPadAttack = 16;
// Used in the place of a stage number in the stage map, well above the stages 1 to 6 the map
// screen reads, so an act's seen flags never mix with its open stages.
constexpr int kSceneFlags = 99;
// The opening and the ending of act 1 share one stage map entry, so each kind has its own bit:
// having seen the opening (1) must not make the ending (4) count as seen.
constexpr int kOpeningBit = 1;
constexpr int kEndingBit = 4;
constexpr eng::Real kBlinkStep = 2;
constexpr eng::Real kPictureScale = 2;
constexpr eng::Colour kSepia = eng::make_colour(236, 196, 140);
constexpr eng::Real kPictureAlpha = 0.85;
constexpr eng::Colour kBorder = 2105376;
constexpr eng::Real kTextY = 0.85;
constexpr eng::Real kTextMargin = 32;
constexpr eng::Real kTextScale = 1.1;
constexpr eng::Real kBandHalfHeight = 34;
constexpr eng::Real kPromptInset = 22;
constexpr eng::Colour kGlow = eng::make_colour(120, 96, 48);
constexpr eng::Colour kShadow = eng::make_colour(20, 16, 10);

using Text = std::string __localize::*;

// The text is a pointer to a member of the language table, not a string, so the scene table can be
// constant and is bound to a language only when init reads it.
struct Page {
    Text text;
    int frame;
};

// One character's pages of a scene and the picture sheet they show.
struct Cast {
    std::string_view sheet;
    // How many of the five page slots are filled. The rest are zero-initialised with a null member
    // pointer as text, so a loop over pages must stop at count.
    int count;
    std::array<Page, 5> pages;
};

// One entry per map_status value that plays a scene. The act number selects the stage map entry
// holding the seen flags, and cast is indexed by character number, 0 or 1.
struct Scene {
    int map_status;
    int act;
    bool opening;
    std::array<Cast, 2> cast;
};

using L = __localize;

// clang-format off
constexpr Scene kScenes[] = {
    {13, 1, true, {{
        {"s_scene_a1_s_pc0", 5, {{{&L::LANG_SCENE_A1_S_PC0_1, 2}, {&L::LANG_SCENE_A1_S_PC0_2, 0},
                                  {&L::LANG_SCENE_A1_S_PC0_3, 1}, {&L::LANG_SCENE_A1_S_PC0_4, 2},
                                  {&L::LANG_SCENE_A1_S_PC0_5, 2}}}},
        {"s_scene_a1_s_pc1", 4, {{{&L::LANG_SCENE_A1_S_PC1_1, 0}, {&L::LANG_SCENE_A1_S_PC1_2, 1},
                                  {&L::LANG_SCENE_A1_S_PC1_3, 2}, {&L::LANG_SCENE_A1_S_PC1_4, 2}}}},
    }}},
    {30, 1, false, {{
        {"s_scene_a1_e_pc0", 3, {{{&L::LANG_SCENE_A1_E_PC0_1, 0}, {&L::LANG_SCENE_A1_E_PC0_2, 1},
                                  {&L::LANG_SCENE_A1_E_PC0_3, 0}}}},
        {"s_scene_a1_e_pc1", 3, {{{&L::LANG_SCENE_A1_E_PC1_1, 0}, {&L::LANG_SCENE_A1_E_PC1_2, 1},
                                  {&L::LANG_SCENE_A1_E_PC1_3, 0}}}},
    }}},
    {48, 2, false, {{
        {"s_scene_a2_e_pc0", 2, {{{&L::LANG_SCENE_A2_E_PC0_1, 1}, {&L::LANG_SCENE_A2_E_PC0_2, 2}}}},
        {"s_scene_a2_e_pc1", 3, {{{&L::LANG_SCENE_A2_E_PC1_1, 0}, {&L::LANG_SCENE_A2_E_PC1_2, 1},
                                  {&L::LANG_SCENE_A2_E_PC1_3, 2}}}},
    }}},
    {66, 3, false, {{
        {"s_scene_a3_e_pc0", 2, {{{&L::LANG_SCENE_A3_E_PC0_1, 0}, {&L::LANG_SCENE_A3_E_PC0_2, 1}}}},
        {"s_scene_a3_e_pc1", 2, {{{&L::LANG_SCENE_A3_E_PC1_1, 0}, {&L::LANG_SCENE_A3_E_PC1_2, 1}}}},
    }}},
    {84, 4, false, {{
        {"s_scene_a4_e_pc0", 3, {{{&L::LANG_SCENE_A4_E_PC0_1, 0}, {&L::LANG_SCENE_A4_E_PC0_2, 0},
                                  {&L::LANG_SCENE_A4_E_PC0_3, 0}}}},
        {"s_scene_a4_e_pc1", 3, {{{&L::LANG_SCENE_A4_E_PC1_1, 0}, {&L::LANG_SCENE_A4_E_PC1_2, 0},
                                  {&L::LANG_SCENE_A4_E_PC1_3, 0}}}},
    }}},
};
// clang-format on

const Scene* scene_of(int map_status) {
    // The result points into the constant table, so it stays valid for the whole run and must not
    // be freed.
    for (const Scene& s : kScenes)
        if (s.map_status == map_status) return &s;
    return nullptr;
}

}  // namespace

// Resets the page state, picks the scene and either fills the pages or leaves at once. Each early
// exit needs return_map set first, because event 6 reads it.
void o_ui_cutscene::init() {
    eng::Runtime& r = eng::rt();
    r.world.create<sys_screen_fade_out>(0, 0);
    r.audio.stop_all();
    page_index = 0;
    page_count = 0;
    page_spr.clear();
    page_img.clear();
    page_dec.clear();
    show_page_control = 0;
    time = kPromptTicks;
    blink = 0;
    const __localize& t = loc();
    show_text_next = t.LANG_CUTSCENE_NEXT;
    show_text_end = t.LANG_CUTSCENE_START;

    global2& g = g2();
    const int c = sv_get(sv_char);
    const Scene* scene = scene_of(g.map_status);
    if (scene == nullptr) {
        // Only the stage info window and the result screen send the player
        // here, with one of the scenes' rooms: anything else finds no scene.
        eng::log_debug(
            eng::str::cat({"cutscene: no scene for map_status ", std::to_string(g.map_status)}));
        return_map = g.room_lobby;
        event_user(6);
        return;
    }
    // An opening leads into the first map, an ending back to the lobby. Both this and
    // preload_check are set ahead of the seen test, so a skipped opening reaches the first map
    // with the same state as one that was watched.
    return_map = scene->opening ? kRoomFirstMap : g.room_lobby;
    if (scene->opening) g.preload_check = 1;
    const int bit = scene->opening ? kOpeningBit : kEndingBit;
    // The range test comes first: it guards the cast index below and keeps the stage map from
    // being asked about a character without a scene.
    if (c < 0 || c >= static_cast<int>(scene->cast.size()) ||
        (x_get_stage(c, scene->act, kSceneFlags) & bit) != 0) {
        event_user(6);
        return;
    }
    // Marked before the first page shows, so a scene left halfway still counts as seen.
    x_flag_stage(c, scene->act, kSceneFlags, bit);
    const Cast& cast = scene->cast[static_cast<std::size_t>(c)];
    // One sheet serves every page of the cast. The lookup is done once and its number repeated in
    // page_spr, while page_img holds the frame that differs.
    const int sheet = r.assets.find_sprite(cast.sheet);
    for (int i = 0; i < cast.count; ++i) {
        const Page& p = cast.pages[static_cast<std::size_t>(i)];
        page_spr.push_back(sheet);
        page_img.push_back(p.frame);
        // Copies the text in the language active now; a later language change would not reach
        // pages already loaded.
        page_dec.push_back(t.*p.text);
    }
    page_count = cast.count;
}

// Moves on without checking the end. page_index may reach page_count, which is the signal draw_gui
// waits for. The prompt is hidden and its delay starts again for the new page.
void o_ui_cutscene::turn_page() {
    ++page_index;
    show_page_control = 0;
    time = kPromptTicks;
}

// Reads the turn inputs, then runs the prompt delay. Input does not wait for the prompt, so a
// quick reader can turn a page before it appears.
void o_ui_cutscene::on_step() {
    const global2& g = g2();
    const eng::Input& in = eng::rt().input;
    // The pad's press mask lasts until the next HUD tick, which a frame may
    // not run: a press counts in the first frame that sees it.
    const bool pad_press = (g.gamepad_button_p & kPadAttack) != 0;
    const bool attack =
        g.gamepad_enabled != 0 ? pad_press && !pad_press_seen_ : in.key_pressed(g.key_attack);
    // Stored on every step, also while the pad is switched off. A mask that stays set for three
    // frames thus turns one page, and it must read clear once before the next press counts.
    pad_press_seen_ = pad_press;
    if (attack) turn_page();
    if (in.touch_pressed(0)) turn_page();
    if (time > 0) {
        time -= delta_hud_current;
        if (time <= 0) {
            // The last page gets the other prompt: with 5 pages, index 4 gives 2 and indexes 0 to
            // 3 give 1. Restarting the blink at 0 makes the prompt fade in from nearly invisible.
            show_page_control = page_index == page_count - 1 ? 2 : 1;
            blink = 0;
        }
    }
    blink += kBlinkStep;
}

// Paints back to front: black, picture, dot pattern, border, text band, page text and prompt. The
// end of the scene is tested last.
void o_ui_cutscene::draw_gui() {
    eng::Gfx& gfx = zui_gfx();
    eng::Runtime& r = eng::rt();
    const global2& gl = g2();
    const eng::Real w = __width;
    const eng::Real h = __height;
    // Holds the last page on screen after page_index has run past it, so the picture stays while
    // the fade runs. With no pages p is 0, and the p < page_count tests below keep the empty
    // vectors from being read.
    const int p = std::clamp(page_index, 0, std::max(0, page_count - 1));
    const auto pi = static_cast<std::size_t>(p);

    gfx.set_colour(eng::kBlack);
    gfx.draw_rectangle(0, 0, w, h, false);
    if (p < page_count && page_spr[pi] >= 0)
        gfx.draw_sprite_ext(page_spr[pi], page_img[pi], w / 2, h / 2, kPictureScale, kPictureScale,
                            0, kSepia, kPictureAlpha);

    const int dots = r.assets.find_sprite("s_ui_dot_screen");
    // Tiles the pattern in steps of its own size until the view is covered. Without the sprite the
    // pattern is simply left out.
    if (const eng::SpriteInfo* d = r.assets.sprite(dots))
        for (eng::Real dy = 0; dy < h; dy += d->height)
            for (eng::Real dx = 0; dx < w; dx += d->width)
                gfx.draw_sprite_ext(dots, 0, dx, dy, 1, 1, 0, eng::kWhite, 0.3);
    gfx.set_colour(kBorder);
    gfx.draw_rectangle(2, 2, w - 3, h - 3, true);
    // At a view height of 480 the text centre is at 408 and the band runs from 374 to 442, which
    // leaves the prompt at 458 clear below it.
    const eng::Real text_y = h * kTextY;
    gfx.set_colour(eng::kBlack);
    gfx.set_alpha(0.6);
    gfx.draw_rectangle(0, text_y - kBandHalfHeight, w, text_y + kBandHalfHeight, false);
    gfx.set_alpha(1);

    gfx.set_font(gl.FONT_12);
    gfx.set_halign(eng::HAlign::centre);
    gfx.set_valign(eng::VAlign::middle);
    if (p < page_count) {
        eng::TextOpts o;
        // The wrap width is divided by the scale that enlarges the text again: for a view 800
        // wide, 768 / 1.1 is about 698, which fills 768 once scaled and leaves 16 free on each
        // side.
        o.wrap = (w - kTextMargin) / kTextScale;
        o.xscale = o.yscale = kTextScale;
        gfx.set_colour(eng::kBlack);
        gfx.draw_text_ext(w / 2, text_y + 2, page_dec[pi], o);
        gfx.set_colour(eng::kWhite);
        gfx.draw_text_ext(w / 2, text_y, page_dec[pi], o);
    }
    if (show_page_control != 0) {
        const std::string& prompt = show_page_control == 2 ? show_text_end : show_text_next;
        // The absolute sine makes the phase repeat every 180 degrees. At 2 degrees a step one
        // pulse lasts 90 steps, with full opacity at 90 degrees.
        const eng::Real a = std::abs(eng::dsin(blink));
        const eng::Real py = h - kPromptInset;
        // Measured after the font is set, so the glow box fits the prompt in either wording, with
        // 16 to spare at each side and 4 above and below.
        const eng::TextSize size = gfx.measure_text(prompt);
        gfx.set_colour(kGlow);
        gfx.set_alpha(a / 2);
        gfx.draw_roundrect(w / 2 - size.w / 2 - 16, py - size.h / 2 - 4, w / 2 + size.w / 2 + 16,
                           py + size.h / 2 + 4, 12, 12, false);
        eng::TextOpts o;
        o.alpha = a;
        gfx.set_colour(kShadow);
        gfx.draw_text_ext(w / 2 + 1, py + 1, prompt, o);
        gfx.set_colour(eng::kWhite);
        gfx.draw_text_ext(w / 2, py, prompt, o);
        gfx.set_alpha(1);
    }
    // Alignment and colour are shared drawing state, so they go back to plain values for whatever
    // draws next.
    gfx.set_halign(eng::HAlign::left);
    gfx.set_valign(eng::VAlign::top);
    gfx.set_colour(eng::kWhite);

    // The page_count test keeps a scene that init already left through event 6 from also starting
    // a fade.
    if (page_count > 0 && page_index >= page_count) event_user(7);
}

void o_ui_cutscene::leave_with_fade() {
    re_room_change(return_map, 0);
}

void o_ui_cutscene::leave_at_once() {
    // The target must be stored before the jump, since the room entered next is the loading room
    // and not return_map itself.
    g2().next_room = return_map;
    eng::rt().rooms.goto_room(kRoomLoading);
}

void o_ui_cutscene::on_room_end() {
    // A texture flush also ends the room for a moment; the widget has to survive it or the scene
    // would be lost with its page.
    if (texture_clean_running()) return;
    zui_destroy(*this);
}

// Builds the scene widget under the widget root, and does nothing if there is no root. Top-left
// anchors at (0, 0) with the view's size let draw_gui use its coordinates as view coordinates.
void sys_x_cutscene_room_code() {
    re_window_resize();
    o_zui_main* root = zui_main();
    if (root == nullptr) return;
    auto* scene = zui_create<o_ui_cutscene>(*root, 0, 0, 0);
    if (scene == nullptr) return;
    const eng::View& v = eng::rt().rooms.view();
    scene->__width = v.w;
    scene->__height = v.h;
    scene->__anchorx = 0;
    scene->__anchory = 0;
}

}  // namespace vm
