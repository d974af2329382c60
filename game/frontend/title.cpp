/*
 * Runs the title screen: a widget with its own particle system and one view-sized button that
 * takes the touch. Creation starts the particles, init makes the button hidden and sets alarm 0,
 * and after enable has run on_step shows the button for as long as no x_session exists. The
 * button's __visible is the gate the other parts share: the touch prompt and the back key both
 * test it. A touch creates the session and asks for the next room, and on_room_end then frees the
 * particles and the widget.
 */
#include "game/frontend/title.h"

#include <cmath>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/input/input.h"
#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/save_file.h"
#include "game/core/session.h"
#include "game/frontend/backdrop.h"
#include "game/text/languages.h"
#include "game/widgets/button.h"
#include "game/widgets/popup.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

constexpr int kEnableFrames = 30;
constexpr eng::Real kAmbienceDepth = -11;
constexpr int kAmbienceWarmSteps = 200;
constexpr unsigned kCharacterChosen = 1;
constexpr eng::Real kBandHeight = 24;

// The five ambience looks: three kinds of motes drifting left over the whole
// room, two kinds of slanted light shafts along its top edge.
struct Ambience {
    eng::PartShape shape;
    eng::Real size_min, size_max;
    eng::Real xscale, yscale;
    eng::Colour colour;
    eng::Real alpha;
    eng::Real speed_min, speed_max;
    eng::Real direction_min, direction_max;
    eng::Real orientation;
    int life_min, life_max;
    // Picks the emitter region in make_ambience: a strip from y -20 to 40 when true, the full room
    // height when false.
    bool top_edge;
    int stream;
};

// make_ambience walks this table by the length of part_type, so its rows and the two id arrays in
// the header must stay equal in number, five at present.
constexpr Ambience kAmbience[] = {
    {eng::PartShape::disk, 0.08, 0.16, 1, 1, 10092543, 1, 0.2, 0.5, 170, 190, 0, 180, 300, false,
     -2},
    {eng::PartShape::disk, 0.06, 0.12, 1, 1, 16764057, 0.9, 0.3, 0.6, 175, 185, 0, 150, 260, false,
     -2},
    {eng::PartShape::sphere, 0.1, 0.2, 1, 1, 6750207, 0.7, 0.1, 0.3, 160, 200, 0, 200, 320, false,
     -3},
    {eng::PartShape::line, 1.5, 2.5, 0.4, 6, 16777215, 0.2, 0.05, 0.15, 180, 180, -30, 180, 300,
     true, -20},
    {eng::PartShape::line, 1, 2, 0.8, 8, 13421823, 0.15, 0.05, 0.1, 180, 180, -30, 200, 320, true,
     -30},
};

}  // namespace

std::string x_make_login_key() {
    eng::Rng& rng = eng::rt().rng;
    // The lower bound keeps a leading zero out of both halves, so the key has 18 digits without
    // any padding.
    const std::int64_t a = rng.irandom_range(100000000, 999999999);
    const std::int64_t b = rng.irandom_range(100000000, 999999999);
    return eng::str::cat({std::to_string(a), std::to_string(b)});
}

void o_ui_title::make_ambience() {
    eng::Runtime& r = eng::rt();
    eng::Particles& p = r.particles;
    const eng::RoomState& room = r.rooms.state();
    part_system = p.system_create();
    p.system_depth(part_system, kAmbienceDepth);
    for (std::size_t i = 0; i < part_type.size(); ++i) {
        const Ambience& a = kAmbience[i];
        const int t = p.type_create();
        p.type_shape(t, a.shape);
        p.type_size(t, a.size_min, a.size_max, 0, 0);
        p.type_scale(t, a.xscale, a.yscale);
        p.type_colour1(t, a.colour);
        // Alpha runs from 0 up to the row's value and back to 0, so particles fade in and out
        // instead of popping.
        p.type_alpha3(t, 0, a.alpha, 0);
        p.type_speed(t, a.speed_min, a.speed_max, 0, 0);
        p.type_direction(t, a.direction_min, a.direction_max, 0, 0);
        p.type_orientation(t, a.orientation, a.orientation, 0, 0, false);
        p.type_blend(t, true);
        p.type_life(t, a.life_min, a.life_max);
        part_type[i] = t;
        const int em = p.emitter_create(part_system);
        const eng::Real bottom = a.top_edge ? 40 : room.height;
        p.emitter_region(em, 0, room.width, a.top_edge ? -20 : 0, bottom,
                         eng::PartRegion::rectangle, eng::PartDistribution::linear);
        p.emitter_stream(em, t, a.stream);
        part_emitter[i] = em;
    }
    // Runs the system 200 steps ahead at once, so the first frame already shows a populated room
    // instead of an empty one filling up.
    p.system_update(part_system, kAmbienceWarmSteps);
}

// Reached from on_room_end, on_destroy and user event 4, so it must stand being run twice: ids go
// back to -1 and a second pass destroys nothing.
void o_ui_title::free_ambience() {
    // The widget may be destroyed when the runtime is already gone, and then there is no particle
    // store left to give the ids back to.
    if (!eng::has_rt()) return;
    eng::Particles& p = eng::rt().particles;
    if (part_system >= 0) p.system_destroy(part_system);
    for (int& t : part_type) {
        if (t >= 0) p.type_destroy(t);
        t = -1;
    }
    // The emitters were created inside part_system, which has been destroyed above, so only their
    // ids are dropped here.
    part_emitter = {-1, -1, -1, -1, -1};
    part_system = -1;
}

void o_ui_title::on_create() {
    eng::rt().world.create<sys_screen_fade_out>(0, 0);
    ypush = 640;
    enabled = 0;
    login_alpha = 0;
    image_speed = 0;
    make_ambience();
}

void o_ui_title::on_destroy() {
    free_ambience();
}

void o_ui_title::on_room_end() {
    // While a texture clean is running the title outlives the room end, with its particles and
    // widget untouched.
    if (texture_clean_running()) return;
    free_ambience();
    zui_destroy(*this);
}

void o_ui_title::enable() {
    enabled = 1;
}

void o_ui_title::on_begin_step() {
    auto* login = eng::rt().world.get<o_ui_button>(button_login);
    // One question at a time, and none before the button shows: the back key is ignored during the
    // first 30 frames and again once a session exists.
    if (zui_get(popup_exit) != nullptr || login == nullptr || !zui_on(login->__visible)) return;
    if (!eng::rt().input.key_pressed(eng::kKeyBack)) return;
    const __localize& t = loc();
    if (auto* q = ui_popup_message(*this, t.LANG_POPUP_NAME[8], t.LANG_POPUP_DEC[25], 2, t.LANG_YES,
                                   t.LANG_NO, ""))
        popup_exit = q->id();
}

void o_ui_title::on_step() {
    // Takes a seventh of the remaining distance per unit of delta, so the logo slows as it lands:
    // with delta 1, 640 becomes about 548.6, then about 470.2.
    ypush -= ypush / 7 * delta_hud_current;
    if (enabled != 1) return;
    if (ZuiWidget* login = zui_get(button_login))
        login->__visible = eng::rt().world.exists_type(eng::type_of<x_session>()) ? 0 : 1;
}

void o_ui_title::touch() {
    global2& g = g2();
    // A key shorter than three characters counts as none. The new one is saved at once, so that
    // later starts find the same key.
    if (g.login_key.size() < 3) {
        g.login_key = x_make_login_key();
        x_save(g.FILE_SAVE[0]);
    }
    auto* session = eng::rt().world.create<x_session>(0, 0);
    session->user_id = g.login_key;
    // Takes the first eight characters of the key: 123456789987654321 gives Player12345678.
    session->user_name = eng::str::cat({"Player", g.login_key.substr(0, 8)});
    session->user_logged = 1;
    session->social_active = 0;
    // Only the lowest bit of game_tutorial decides: 3 leads to room_lobby, 2 to room 7.
    re_room_change((g.game_tutorial & kCharacterChosen) != 0 ? g.room_lobby : 7, 0);
}

void o_ui_title::init() {
    popup_exit = eng::kNoone;
    const eng::View& v = eng::rt().rooms.view();
    auto* b = zui_create<o_ui_button>(*this, v.w / 2, v.h / 2, 0);
    // Without sprite or caption the button is only a touch area; draw_gui draws the prompt
    // separately.
    b->sprite = -1;
    b->caption.clear();
    b->__width = v.w;
    b->__height = v.h;
    // Stays hidden until the alarm below has set enabled and on_step takes over this flag.
    b->__visible = 0;
    zui_button_set_callback(*b, ui_button_callback_object, id());
    button_login = b->id();
    alarm[0] = kEnableFrames;
}

void o_ui_title::click() {
    if (lastbutton == button_login) touch();
}

void o_ui_title::exit_answered() {
    // An answer from some other popup must not end the game, so the id has to match the one
    // on_begin_step stored.
    if (lastpopup != popup_exit) return;
    const auto* q = eng::rt().world.get<o_ui_popup_message>(lastpopup);
    // Cleared whatever the answer was, so the back key can ask again after a no. The answer is
    // read through q, fetched beforehand.
    popup_exit = eng::kNoone;
    if (q != nullptr && q->button == 0) eng::rt().game_end();
}

void o_ui_title::on_draw(eng::Gfx& g) {
    draw_lobby_backdrop(g);
}

void o_ui_title::draw_gui() {
    eng::Gfx& g = zui_gfx();
    const global2& gl = g2();
    const eng::View& v = eng::rt().rooms.view();
    g.set_colour(eng::kBlack);
    g.draw_rectangle(0, 0, v.w, kBandHeight, false);
    g.draw_rectangle(0, v.h - kBandHeight, v.w, v.h, false);
    g.set_colour(eng::kWhite);
    // The resting place is 45.5% of the view height. In a view 360 high that is 163.8, and with
    // ypush at 640 the logo starts at -476.2, above the screen.
    const eng::Real logo_y = 0.455 * v.h - ypush;
    g.draw_sprite(eng::rt().assets.find_sprite("sys_title_logo_spr"), 0, v.w / 2, logo_y);
    g.set_font(gl.FONT_16);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    if (const ZuiWidget* login = zui_get(button_login);
        login != nullptr && zui_on(login->__visible)) {
        eng::TextOpts prompt;
        // The absolute sine repeats every 180 degrees, so at 2 degrees a draw one blink lasts 90
        // draws, starting from invisible.
        prompt.alpha = std::abs(eng::dsin(login_alpha));
        g.draw_text_ext(v.w * 0.5, v.h * 0.83, loc().LANG_TOUCHSCREEN, prompt);
        login_alpha += 2;
    }
    // Alignment is state of the shared Gfx, so it goes back to left and top for whatever draws
    // next.
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

void sys_x_title_room_code() {
    // Comes before the view is read, so the title gets its size from the view as it is after the
    // resize.
    re_window_resize();
    o_zui_main* root = zui_main();
    if (root == nullptr) return;
    auto* title = zui_create<o_ui_title>(*root, 0, 0, 0);
    const eng::View& v = eng::rt().rooms.view();
    title->__width = v.w;
    title->__height = v.h;
    title->__anchorx = 0;
    title->__anchory = 0;
}

}  // namespace vm
