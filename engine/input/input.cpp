/*
 * Gathers raw events into per-device banks and, once a frame, turns them into held, pressed and
 * released states. begin_frame() settles the mouse, then the touches, then the keys, because the
 * left button feeds touch point 0 and touches feed the virtual keys. A script is parsed into a
 * list of events sorted by frame, and apply() replays one frame of it through the same entry
 * points a backend calls. Events must arrive before begin_frame() to count in that frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/core/str.h"

namespace eng {

// A repeated down for a key that is already held gives no second press, since settle() masks the
// edge with the previous held state.
void Input::key_down(int code) {
    if (in_range(code)) keys_.down(static_cast<std::size_t>(code));
}
void Input::key_up(int code) {
    if (in_range(code)) keys_.up(static_cast<std::size_t>(code));
}

void Input::touch_down(int i, Real x, Real y) {
    if (!touch_ok(i)) return;
    pos_[i] = {x, y};
    touches_.down(static_cast<std::size_t>(i));
}
// Moves the point whether or not it is down, so the mouse can hover through point 0. Positions
// change at once rather than waiting for begin_frame().
void Input::touch_move(int i, Real x, Real y) {
    if (touch_ok(i)) pos_[i] = {x, y};
}
void Input::touch_up(int i) {
    if (touch_ok(i)) touches_.up(static_cast<std::size_t>(i));
}

void Input::mouse_down(MouseButton b) {
    mouse_.down(idx(b));
}
void Input::mouse_up(MouseButton b) {
    mouse_.up(idx(b));
}

void Input::pad_connect(int pad, int button_count) {
    if (!pad_ok(pad)) return;
    pads_[pad].connected = true;
    pads_[pad].button_count = std::max(0, button_count);
    // Connecting slot 2 first makes this 3; it never shrinks, so loops up to pad_count() still
    // reach the slots after a gap.
    pad_slots_ = std::max(pad_slots_, pad + 1);
}
// Drops buttons and axes along with the connection, so a pad plugged back in starts with nothing
// held. Buttons held at this moment give no released edge, as the queries answer false for an
// unconnected pad.
void Input::pad_disconnect(int pad) {
    if (pad_ok(pad)) pads_[pad] = Pad{};
}
// Events for an unconnected pad are dropped, so pad_connect() has to come first.
void Input::pad_button_down(int pad, PadButton b) {
    if (pad_connected(pad)) pads_[pad].buttons.down(idx(b));
}
void Input::pad_button_up(int pad, PadButton b) {
    if (pad_connected(pad)) pads_[pad].buttons.up(idx(b));
}
void Input::pad_axis(int pad, PadAxis a, Real value) {
    if (pad_connected(pad)) pads_[pad].axes[idx(a)] = value;
}

void Input::begin_frame() {
    // Must come first: the merge below reads this frame's mouse state.
    mouse_.settle(mouse_.live(), mouse_.live_down());

    auto touch_now = touches_.live();
    auto touch_went = touches_.live_down();
    // A finger and the left button share point 0, so it stays held until both are up, and pressing
    // one while the other holds gives no new press.
    touch_now[0] = touch_now[0] || mouse_.held[0];
    touch_went[0] = touch_went[0] || mouse_.pressed[0];
    touches_.settle(touch_now, touch_went);

    auto key_now = keys_.live();
    auto key_went = keys_.live_down();
    for (const VirtualKey& k : vkeys_) {
        for (int i = 0; i < kTouchCount; ++i) {
            // A tap that began and ended between two frames is pressed but not held, and must
            // still reach the hit test.
            if (!touches_.held[i] && !touches_.pressed[i]) continue;
            const Real gx = touch_gui_x(i), gy = touch_gui_y(i);
            // The test runs anew each frame, so a finger sliding into the rectangle presses the
            // key and one sliding out releases it. With left 10 and width 20, x from 10 to 30
            // hits.
            if (gx < k.left || gx > k.left + k.width || gy < k.top || gy > k.top + k.height)
                continue;
            // No range check is needed here, as add_virtual_key() refuses codes outside the table.
            const auto c = static_cast<std::size_t>(k.code);
            if (touches_.held[i]) key_now[c] = true;
            if (touches_.pressed[i]) key_went[c] = true;
        }
    }
    // Physical and virtual sources settle together, so a key held by both gives one press and is
    // released only when both let go. For a quick tap, held is 0 and went_down is 1, which sets
    // pressed and released and leaves held at 0.
    keys_.settle(key_now, key_went);

    for (Pad& p : pads_) p.buttons.settle(p.buttons.live(), p.buttons.live_down());
}

// The mouse has to be cleared with the touches, or a held left button would press point 0 again
// next frame. Positions, axes, pad connections and virtual keys are kept.
void Input::clear() {
    keys_.clear();
    touches_.clear();
    mouse_.clear();
    for (Pad& p : pads_) p.buttons.clear();
}

VirtualKeyId Input::add_virtual_key(Real left, Real top, Real width, Real height, int code) {
    if (!in_range(code)) return kNoVirtualKey;
    vkeys_.push_back({next_vkey_, left, top, width, height, code});
    return next_vkey_++;
}

// A key held only through this rectangle stays held until the next begin_frame(), which then gives
// its released edge.
void Input::remove_virtual_key(VirtualKeyId id) {
    std::erase_if(vkeys_, [id](const VirtualKey& k) { return k.id == id; });
}

// ---- scripted input ----

namespace {

// The order must match PadButton, because a name's position here is cast to that enum.
constexpr std::string_view kPadButtonNames[kPadButtonCount] = {
    "face1",  "face2", "face3",  "face4",  "shoulderl", "shoulderr", "triggerl", "triggerr",
    "select", "start", "stickl", "stickr", "up",        "down",      "left",     "right",
};
// Same rule as above, for PadAxis.
constexpr std::string_view kAxisNames[kPadAxisCount] = {"lh", "lv", "rh", "rv"};

// The whole word must be a number that fits T: "12x" fails because parsing stops at the x. On
// failure to convert, out keeps its value.
template <class T>
bool parse_int(std::string_view w, T& out) {
    const auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    return r.ec == std::errc() && r.ptr == w.data() + w.size();
}

// Tries names first, then a plain number: "start" and "9" both give 9, while "16" gives -1 for the
// buttons.
int index_in(std::string_view w, const std::string_view* names, int n) {
    for (int i = 0; i < n; ++i)
        if (names[i] == w) return i;
    int v = -1;
    return parse_int(w, v) && v >= 0 && v < n ? v : -1;
}

}  // namespace

// One bad line rejects the whole script, while a text with no events gives an empty one.
std::optional<InputScript> InputScript::parse(std::string_view text, std::string* error) {
    InputScript script;
    int line_no = 0;
    std::istringstream lines{std::string(text)};
    std::string line;
    auto fail = [&](std::string_view why) -> std::optional<InputScript> {
        // Lines count from 1, with blank and comment lines included, so the number matches a text
        // editor's.
        if (error) *error = str::cat({"line ", std::to_string(line_no), ": ", why});
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++line_no;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> w;
        std::istringstream words(line);
        for (std::string word; words >> word;) w.push_back(str::lower_ascii(word));
        if (w.empty() || w[0][0] == '#') continue;

        Event e;
        if (!parse_int(w[0], e.frame) || e.frame < 0)
            return fail("expected a frame number, got \"" + w[0] + "\"");
        if (w.size() < 2) return fail("missing event after the frame number");
        const std::string& dev = w[1];
        const std::string act = w.size() > 2 ? w[2] : "";
        // The count includes the frame number and must be exact, so trailing words are an error.
        // Each branch tests it before indexing w, which keeps w[3] and later words in bounds.
        auto need = [&](std::size_t n) { return w.size() == n; };
        auto num = [&](std::size_t i, Real& out) {
            const auto v = str::parse_real(w[i]);
            if (v) out = *v;
            return v.has_value();
        };
        auto touch_index = [&](std::size_t i) {
            return parse_int(w[i], e.a) && e.a >= 0 && e.a < kTouchCount;
        };
        auto pad_index = [&](std::size_t i) {
            return parse_int(w[i], e.a) && e.a >= 0 && e.a < kMaxPads;
        };

        if (dev == "key" && (act == "down" || act == "up")) {
            if (!need(4) || !parse_int(w[3], e.a) || e.a < 0 || e.a >= kKeyCount)
                return fail("expected: key " + act + " <code 0-255>");
            e.kind = act == "down" ? Kind::KeyDown : Kind::KeyUp;
        } else if (dev == "touch" && (act == "down" || act == "move")) {
            if (!need(6) || !touch_index(3) || !num(4, e.x) || !num(5, e.y))
                return fail("expected: touch " + act + " <point 0-4> <x> <y>");
            e.kind = act == "down" ? Kind::TouchDown : Kind::TouchMove;
        } else if (dev == "touch" && act == "up") {
            if (!need(4) || !touch_index(3)) return fail("expected: touch up <point 0-4>");
            e.kind = Kind::TouchUp;
        } else if (dev == "mouse" && (act == "down" || act == "up")) {
            if (!need(4) || (w[3] != "left" && w[3] != "right"))
                return fail("expected: mouse " + act + " left|right");
            e.kind = act == "down" ? Kind::MouseDown : Kind::MouseUp;
            // These values are cast straight to MouseButton in apply().
            e.a = w[3] == "left" ? 0 : 1;
        } else if (dev == "mouse" && act == "move") {
            if (!need(5) || !num(3, e.x) || !num(4, e.y))
                return fail("expected: mouse move <x> <y>");
            e.kind = Kind::MouseMove;
        } else if (dev == "pad" && act == "connect") {
            if (!need(5) || !pad_index(3) || !parse_int(w[4], e.b) || e.b < 0)
                return fail("expected: pad connect <pad 0-7> <button count>");
            e.kind = Kind::PadConnect;
        } else if (dev == "pad" && act == "disconnect") {
            if (!need(4) || !pad_index(3)) return fail("expected: pad disconnect <pad 0-7>");
            e.kind = Kind::PadDisconnect;
        } else if (dev == "pad" && (act == "down" || act == "up")) {
            if (!need(5) || !pad_index(3) ||
                (e.b = index_in(w[4], kPadButtonNames, kPadButtonCount)) < 0)
                return fail("expected: pad " + act + " <pad 0-7> <button 0-15 or name>");
            e.kind = act == "down" ? Kind::PadDown : Kind::PadUp;
        } else if (dev == "pad" && act == "axis") {
            if (!need(6) || !pad_index(3) ||
                (e.b = index_in(w[4], kAxisNames, kPadAxisCount)) < 0 || !num(5, e.x))
                return fail("expected: pad axis <pad 0-7> lh|lv|rh|rv <value>");
            e.kind = Kind::PadAxis;
        } else if (dev == "app" && (act == "paused" || act == "resumed") && need(3)) {
            e.kind = act == "paused" ? Kind::AppPaused : Kind::AppResumed;
        } else {
            // An app line with extra words also ends up here, as its word count is part of the
            // branch condition.
            return fail("unknown event \"" + dev + (act.empty() ? "" : " " + act) + "\"");
        }
        script.events_.push_back(e);
    }
    // Lines may come in any frame order. The sort must be stable so that a down and an up in the
    // same frame keep their order, and apply() needs it for its binary search.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

// Keeps no cursor, so frames can be asked for in any order, but events of a frame that is skipped
// are not fed later.
void InputScript::apply(std::int64_t frame, Input& in) const {
    auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                               [](const Event& e, std::int64_t f) { return e.frame < f; });
    for (; it != events_.end() && it->frame == frame; ++it) {
        const Event& e = *it;
        switch (e.kind) {
            case Kind::KeyDown:
                in.key_down(e.a);
                break;
            case Kind::KeyUp:
                in.key_up(e.a);
                break;
            case Kind::TouchDown:
                in.touch_down(e.a, e.x, e.y);
                break;
            case Kind::TouchMove:
                in.touch_move(e.a, e.x, e.y);
                break;
            case Kind::TouchUp:
                in.touch_up(e.a);
                break;
            case Kind::MouseDown:
                in.mouse_down(static_cast<MouseButton>(e.a));
                break;
            case Kind::MouseUp:
                in.mouse_up(static_cast<MouseButton>(e.a));
                break;
            case Kind::MouseMove:
                in.mouse_move(e.x, e.y);
                break;
            case Kind::PadConnect:
                in.pad_connect(e.a, e.b);
                break;
            case Kind::PadDisconnect:
                in.pad_disconnect(e.a);
                break;
            case Kind::PadDown:
                in.pad_button_down(e.a, static_cast<PadButton>(e.b));
                break;
            case Kind::PadUp:
                in.pad_button_up(e.a, static_cast<PadButton>(e.b));
                break;
            case Kind::PadAxis:
                in.pad_axis(e.a, static_cast<PadAxis>(e.b), e.x);
                break;
            case Kind::AppPaused:
                in.set_app_paused(true);
                break;
            case Kind::AppResumed:
                in.set_app_paused(false);
                break;
        }
    }
}

}  // namespace eng
