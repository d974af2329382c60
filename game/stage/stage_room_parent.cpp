/*
 * Moves a stage room's background layers with the view and announces the room when it starts. A
 * room number gives a parallax group, the group gives a table of layer rows, and parallax_apply
 * turns each row and the view's edges into a layer's position and scale. The controller's creation
 * must record the layers' starting y before the first step, because the steps overwrite those same
 * layers in the room state. Story maps get their title, stage number and music by arithmetic on
 * the room number, the other rooms from a switch.
 */
#include "game/stage/stage_room_parent.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/sound.h"
#include "game/stage_ui/hud_stage_dec.h"
#include "game/text/languages.h"
#include "game/text/localize.h"
#include "game/text/text_rules.h"

namespace vm {

namespace {

// One coordinate of a layer: left as the room placed it, k x the view's edge
// (plus the layer's starting y for y), or the view's edge div n plus a fixed
// offset; either may add the cloud drift.
struct Axis {
    enum Kind { keep, ratio, div } kind = keep;
    eng::Real k = 0;
    int n = 1;
    // Used by div only, and added after the division has been truncated.
    eng::Real add = 0;
    bool drift = false;
};
constexpr Axis keep() {
    return {};
}
// At k 0.3 a view edge of 1000 gives 300; a negative k such as -0.2 gives -200, so the layer moves
// against the view.
constexpr Axis ratio(eng::Real k, bool drift = false) {
    return {Axis::ratio, k, 1, 0, drift};
}
// With div(4, 350) and an edge of 102 the result is 25 + 350 = 375.
constexpr Axis div(int n, eng::Real add = 0, bool drift = false) {
    return {Axis::div, 0, n, add, drift};
}

// A scale of 0 leaves that axis as the room placed it.
struct LayerMove {
    // Indexes both the layers and their starting y, so it must lie in 0 to eng::kBackgroundCount -
    // 1; nothing checks it.
    int layer;
    Axis x, y;
    eng::Real xscale, yscale;
};

// Layers 5 and 6 have no row, so they keep both place and scale, while layer 2's row sets its
// scale only.
constexpr LayerMove kAct1[] = {
    {0, ratio(0.3), ratio(0.3), 0, 2},
    {1, ratio(0.2), ratio(0.2), 0, 2},
    {2, keep(), keep(), 2, 2},
    {3, ratio(0.1), ratio(0.1), 0.8, 0.8},
    {4, ratio(-0.2), ratio(-0.2), 1.2, 1.2},
    {7, ratio(-0.3), ratio(-0.3), 2, 2},
};
constexpr LayerMove kAct2[] = {
    {0, ratio(0.4, true), ratio(0.4), 2, 1.5},
    {1, ratio(0.3), ratio(0.3), 2, 2},
    {2, ratio(0.2), ratio(0.2), 0.7, 0.7},
    {3, ratio(0.1), ratio(0.1), 0.9, 0.9},
    {4, ratio(-0.2), ratio(-0.2), 1.2, 1.2},
    {5, keep(), keep(), 2, 2},
    {6, keep(), keep(), 2, 2},
    {7, keep(), keep(), 2, 2},
};
constexpr LayerMove kAct3[] = {
    {0, div(4), div(4), 0, 2},
    {1, div(8), div(4, 350), 0, 0},
};
// The offset lifts layer 0 above a plain quarter of the view's top edge: at a top of 200 it lies
// at 50 - 150 = -100.
constexpr LayerMove kAct4[] = {
    {0, div(4), div(4, -150), 2, 2},
    {1, div(8), keep(), 0, 0},
};
constexpr LayerMove kDefence[] = {
    {0, ratio(0.3), ratio(0.3), 2, 2},
    {1, ratio(0.2), ratio(0.2), 0, 2},
    {2, ratio(0.1), ratio(0.1), 0.8, 0.8},
    {3, ratio(-0.2), ratio(-0.2), 1.2, 1.2},
    {4, keep(), keep(), 2, 2},
    {7, ratio(-0.3), ratio(-0.3), 2, 2},
};
// Layer 0 is the drifting one: with the view's left edge at 1000 and a drift of -12.5 its x is 250
// - 12.5 = 237.5.
constexpr LayerMove kSurvival[] = {
    {0, div(4, 0, true), div(4), 2, 1.5},
    {1, div(4), div(4, 280), 2, 2},
    {2, div(8, 110), div(8, 500), 0, 0},
    {4, div(16, 90), div(16, 590), 0, 0},
    {5, keep(), keep(), 2, 2},
    {6, keep(), keep(), 2, 2},
    {7, keep(), keep(), 2, 2},
};

struct Table {
    const LayerMove* rows;
    std::size_t count;
};
// N is taken from the array's type, so a row added to a table is picked up without a count to keep
// in step.
template <std::size_t N>
constexpr Table table(const LayerMove (&rows)[N]) {
    return {rows, N};
}

Table table_of(ParallaxGroup group) {
    switch (group) {
        case ParallaxGroup::act1:
            return table(kAct1);
        case ParallaxGroup::act2:
            return table(kAct2);
        case ParallaxGroup::act3:
            return table(kAct3);
        case ParallaxGroup::act4:
            return table(kAct4);
        case ParallaxGroup::defence:
            return table(kDefence);
        case ParallaxGroup::survival:
            return table(kSurvival);
        case ParallaxGroup::none:
            break;
    }
    // With a count of 0 the loop in parallax_apply does nothing, so these rooms keep their layers
    // as placed.
    return {nullptr, 0};
}

// The view's edges never go below 0, so whole-number division truncates.
eng::Real edge_div(eng::Real edge, int n) {
    return std::trunc(edge / n);
}

// The value is worked out afresh from the view and not added to, so repeated calls do not build
// up. The div case does not use start, and keep returns before the drift is added.
void move_axis(const Axis& a, eng::Real edge, eng::Real start, eng::Real drift, eng::Real& value) {
    switch (a.kind) {
        case Axis::keep:
            return;
        case Axis::ratio:
            value = start + a.k * edge;
            break;
        case Axis::div:
            value = edge_div(edge, a.n) + a.add;
            break;
    }
    if (a.drift) value += drift;
}

// The act of a story map room, 1-4; 0 for any other room.
int story_act(int room) {
    if (room < kRoomFirstMap || room > kRoomLastMap) return 0;
    // Each act has 18 maps: with the first map at 13, room 30 gives 17 / 18 + 1 = 1 and room 31
    // gives 18 / 18 + 1 = 2.
    return (room - kRoomFirstMap) / 18 + 1;
}

struct DifficultyLabel {
    std::string text;
    eng::Colour light;
};

// Popup texts 42-44 belong to difficulties 0-2. Any other difficulty gets no text and white, which
// also keeps the index into the lights in range.
DifficultyLabel difficulty_label(int difficulty) {
    constexpr eng::Colour kLights[] = {65329, 50943, 255};
    if (difficulty < 0 || difficulty > 2) return {"", eng::kWhite};
    return {"(" + loc().LANG_POPUP_DEC[42 + difficulty] + ")",
            kLights[static_cast<std::size_t>(difficulty)]};
}

const std::string& act_name(const __localize& t, int act) {
    switch (act) {
        case 1:
            return t.LANG_ACT1;
        case 2:
            return t.LANG_ACT2;
        case 3:
            return t.LANG_ACT3;
        // The one caller passes an act of 1-4, so what is left here is act 4.
        default:
            return t.LANG_ACT4;
    }
}

// Music tracks: 2 tutorial and act 1, 3 act 2 and survival, 4 act 3, 6 act 4
// and defence.
constexpr int kActTrack[] = {2, 3, 4, 6};

// The title card and the music of the room, and the stage level the rooms
// without a stage map controller of their own play at.
void announce_room(int room) {
    const __localize& t = loc();
    global2& g = g2();
    if (const int act = story_act(room); act > 0) {
        // Room 35 gives (35 - 13) mod 18 = 4, so the stage is 4 / 3 + 1 = 2 and the map 4 mod 3 =
        // 1; the card reads 2-2 because the map is shown counting from 1.
        const int in_act = (room - kRoomFirstMap) % 18;
        const int stage = in_act / 3 + 1;
        const int map = in_act % 3;
        const DifficultyLabel label = difficulty_label(g.stage_difficulty);
        re_hud_stage_dec(0, x_string_pass_1(t.LANG_ACT[act - 1], act_name(t, act)) + label.text,
                         t.LANG_STAGE + " " + std::to_string(stage) + "-" + std::to_string(map + 1),
                         label.light);
        re_music_control(kActTrack[act - 1], "play");
        return;
    }
    switch (room) {
        case kRoomDefence:
            re_hud_stage_dec(0, t.LANG_MODE[0], t.LANG_MODE_DEC[0], eng::kWhite);
            re_music_control(6, "play");
            break;
        case kRoomSurvival:
            re_hud_stage_dec(0, t.LANG_MODE[1], t.LANG_MODE_DEC[1], eng::kWhite);
            re_music_control(3, "play");
            break;
        case kRoomTutorial0:
        case kRoomTutorial1:
            re_music_control(2, "play");
            g.stage_lv = 1;
            break;
        case kRoomTest:
            re_hud_stage_dec(0, "ACT0 : TEST STAGE", "0 - 0", eng::kWhite);
            re_music_control(1, "stop");
            g.stage_lv = 1;
            break;
        default:
            break;
    }
}

}  // namespace

ParallaxGroup parallax_group(int room) {
    switch (story_act(room)) {
        case 1:
            return ParallaxGroup::act1;
        case 2:
            return ParallaxGroup::act2;
        case 3:
            return ParallaxGroup::act3;
        case 4:
            return ParallaxGroup::act4;
        default:
            break;
    }
    // Reached only when story_act gave 0. The test room has no case, so its layers are not moved.
    switch (room) {
        case kRoomTutorial0:
        case kRoomTutorial1:
            return ParallaxGroup::act1;
        case kRoomDefence:
            return ParallaxGroup::defence;
        case kRoomSurvival:
            return ParallaxGroup::survival;
        default:
            return ParallaxGroup::none;
    }
}

void parallax_apply(ParallaxGroup group, eng::Real view_x, eng::Real view_y,
                    const std::array<eng::Real, eng::kBackgroundCount>& y0, eng::Real scroll_x,
                    std::array<eng::BackgroundLayer, eng::kBackgroundCount>& layers) {
    const Table t = table_of(group);
    for (std::size_t i = 0; i < t.count; ++i) {
        const LayerMove& m = t.rows[i];
        const auto at = static_cast<std::size_t>(m.layer);
        eng::BackgroundLayer& l = layers[at];
        move_axis(m.x, view_x, 0, scroll_x, l.x);
        // The base is the recorded y0 and not the layer's present y, which already holds the last
        // frame's offset.
        move_axis(m.y, view_y, y0[at], scroll_x, l.y);
        if (m.xscale != 0) l.xscale = m.xscale;
        if (m.yscale != 0) l.yscale = m.yscale;
    }
}

void sys_game_parent_obj::on_create() {
    global2& g = g2();
    eng::Rooms& rooms = eng::rt().rooms;
    g.record = 1;
    // Both ratios read 0 until the first step works them out.
    g.x_view_scale_ratio = 0;
    g.y_view_scale_ratio = 0;
    scroll_x = 0;
    view_scroll_x_2 = view_scroll_x_3 = view_scroll_y_2 = 0;
    for (std::size_t i = 0; i < background_y_orig.size(); ++i)
        background_y_orig[i] = rooms.state().backgrounds[i].y;
    announce_room(rooms.current());
}

void sys_game_parent_obj::on_step() {
    global2& g = g2();
    eng::Rooms& rooms = eng::rt().rooms;
    const eng::View& v = rooms.view();
    const ParallaxGroup group = parallax_group(rooms.current());
    if (group == ParallaxGroup::act3 || group == ParallaxGroup::act4 ||
        group == ParallaxGroup::survival) {
        // These match the div(4) and div(8) rows before their offsets; in the other groups the
        // three fields keep the 0 from creation.
        view_scroll_x_2 = edge_div(v.x, 4);
        view_scroll_x_3 = edge_div(v.x, 8);
        view_scroll_y_2 = edge_div(v.y, 4);
    }
    parallax_apply(group, v.x, v.y, background_y_orig, scroll_x, rooms.state().backgrounds);
    // Lowered after the layers are placed, so the first frame has no drift. The fraction is kept,
    // which lets the layer move by less than a pixel.
    scroll_x -= 0.5 * delta_current;
    // Adds one per step without regard to delta_current, and only while record is 1.
    if (g.record == 1) g.stage_score[1][0] += 1;
    // A port 1280 wide on a view 640 wide gives 2. Taking it again each step follows a change in
    // the view's size.
    g.x_view_scale_ratio = v.port_w / v.w;
    g.y_view_scale_ratio = v.port_h / v.h;
}

}  // namespace vm
