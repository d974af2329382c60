#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"

namespace eng {

// Key codes are the Windows virtual-key codes: letters 65-90, digits 48-57,
// arrows 37-40, numpad 96-105, F1 112 ... F12 123, and so on.
// The phone's back button: a desktop's Backspace, and its Escape except in a
// developer build, whose Escape is kKeyEscape.
inline constexpr int kKeyBack = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyCount = 256;

inline constexpr int kTouchCount = 5;
enum class MouseButton : int { Left = 0, Right = 1 };

// Pad buttons by role; a pad reports how many buttons it has separately.
enum class PadButton : int {
    Face1 = 0,
    Face2,
    Face3,
    Face4,
    ShoulderL,
    ShoulderR,
    TriggerL,
    TriggerR,
    Select,
    Start,
    StickL,
    StickR,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};
inline constexpr int kPadButtonCount = 16;
enum class PadAxis : int { LeftH = 0, LeftV, RightH, RightV };
inline constexpr int kPadAxisCount = 4;
inline constexpr int kMaxPads = 8;

using VirtualKeyId = std::int32_t;
inline constexpr VirtualKeyId kNoVirtualKey = -1;

// The input state of one frame. The backend feeds raw events as they come
// (key_down, touch_move, ...); begin_frame() then fixes this frame's state, so
// every reader during the frame, every HUD tick included, sees the same held
// states and the same edges. Pressed means "went down since the last frame",
// released "went up since the last frame"; a tap that goes down and up
// between two frames reads as both pressed and released in one frame.
//
// Device 0 is the touch point 0 merged with the mouse: the left button is its
// press, the pointer its position. Virtual keys are rectangles in GUI
// coordinates; while a touch point (device 0 included) is down inside one
// (edges included), its key code reads exactly like a held physical key, in
// the same held/pressed/released states as the keyboard's.
class Input final {
  public:
    // Raw events (the backend, or a script).
    void key_down(int code);
    void key_up(int code);
    void touch_down(int i, Real x, Real y);
    void touch_move(int i, Real x, Real y);
    void touch_up(int i);
    void mouse_down(MouseButton b);
    void mouse_up(MouseButton b);
    void mouse_move(Real x, Real y) { touch_move(0, x, y); }
    void pad_connect(int pad, int button_count);
    void pad_disconnect(int pad);
    void pad_button_down(int pad, PadButton b);
    void pad_button_up(int pad, PadButton b);
    void pad_axis(int pad, PadAxis a, Real value);
    void set_app_paused(bool paused) { paused_ = paused; }

    // Display pixels to GUI pixels, for the virtual keys' hit test.
    void set_gui_scale(Real sx, Real sy) { gui_sx_ = sx, gui_sy_ = sy; }

    void begin_frame();
    // Forgets everything that is down now: held keys, touches, mouse and pad
    // buttons read as up (with no released edge) until they are let go and
    // pressed again. This frame's edges are dropped too.
    void clear();

    bool key_held(int code) const { return in_range(code) && keys_.held[code]; }
    bool key_pressed(int code) const { return in_range(code) && keys_.pressed[code]; }
    bool key_released(int code) const { return in_range(code) && keys_.released[code]; }
    bool any_key_held() const { return keys_.held.any(); }

    bool touch_held(int i) const { return touch_ok(i) && touches_.held[i]; }
    bool touch_pressed(int i) const { return touch_ok(i) && touches_.pressed[i]; }
    bool touch_released(int i) const { return touch_ok(i) && touches_.released[i]; }
    // Raw display position (the last one while up).
    Real touch_x(int i) const { return touch_ok(i) ? pos_[i].x : 0; }
    Real touch_y(int i) const { return touch_ok(i) ? pos_[i].y : 0; }
    Real touch_gui_x(int i) const { return touch_x(i) * gui_sx_; }
    Real touch_gui_y(int i) const { return touch_y(i) * gui_sy_; }

    bool mouse_held(MouseButton b) const { return mouse_.held[idx(b)]; }
    bool mouse_pressed(MouseButton b) const { return mouse_.pressed[idx(b)]; }
    bool mouse_released(MouseButton b) const { return mouse_.released[idx(b)]; }
    Real mouse_x() const { return touch_x(0); }
    Real mouse_y() const { return touch_y(0); }

    // Answers a handle, never reused. Removing an unknown or removed handle
    // does nothing.
    VirtualKeyId add_virtual_key(Real left, Real top, Real width, Real height, int code);
    void remove_virtual_key(VirtualKeyId id);
    std::size_t virtual_key_count() const { return vkeys_.size(); }

    // Slots seen so far (the highest slot ever connected, plus one).
    int pad_count() const { return pad_slots_; }
    bool pad_connected(int pad) const { return pad_ok(pad) && pads_[pad].connected; }
    int pad_button_count(int pad) const { return pad_connected(pad) ? pads_[pad].button_count : 0; }
    bool pad_held(int pad, PadButton b) const {
        return pad_connected(pad) && pads_[pad].buttons.held[idx(b)];
    }
    bool pad_pressed(int pad, PadButton b) const {
        return pad_connected(pad) && pads_[pad].buttons.pressed[idx(b)];
    }
    bool pad_released(int pad, PadButton b) const {
        return pad_connected(pad) && pads_[pad].buttons.released[idx(b)];
    }
    Real pad_axis_value(int pad, PadAxis a) const {
        return pad_connected(pad) ? pads_[pad].axes[static_cast<std::size_t>(a)] : 0;
    }

    bool app_paused() const { return paused_; }

  private:
    // One family of on/off inputs with its raw events and frame state.
    template <std::size_t N>
    struct Bank {
        std::bitset<N> raw, saw_down, suppressed;
        std::bitset<N> held, pressed, released;
        void down(std::size_t i) { raw[i] = true, saw_down[i] = true; }
        void up(std::size_t i) { raw[i] = false, suppressed[i] = false; }
        // Fixes the frame state from what is down now and what went down
        // since the last frame.
        void settle(const std::bitset<N>& now_held, const std::bitset<N>& went_down) {
            pressed = ~held & (now_held | went_down);
            released = ~now_held & (held | pressed);
            held = now_held;
            saw_down.reset();
        }
        std::bitset<N> live() const { return raw & ~suppressed; }
        std::bitset<N> live_down() const { return saw_down & ~suppressed; }
        void clear() {
            suppressed |= raw;
            saw_down.reset(), held.reset(), pressed.reset(), released.reset();
        }
        void reset() { *this = Bank{}; }
    };
    struct Pad {
        bool connected = false;
        int button_count = 0;
        Bank<kPadButtonCount> buttons;
        std::array<Real, kPadAxisCount> axes{};
    };
    struct Pos {
        Real x = 0;
        Real y = 0;
    };
    struct VirtualKey {
        VirtualKeyId id = kNoVirtualKey;
        Real left = 0, top = 0, width = 0, height = 0;
        int code = 0;
    };

    static bool in_range(int code) { return code >= 0 && code < kKeyCount; }
    static bool touch_ok(int i) { return i >= 0 && i < kTouchCount; }
    static bool pad_ok(int p) { return p >= 0 && p < kMaxPads; }
    template <class E>
    static std::size_t idx(E e) {
        return static_cast<std::size_t>(e);
    }

    Bank<kKeyCount> keys_;
    Bank<kTouchCount> touches_;
    Bank<2> mouse_;
    std::array<Pad, kMaxPads> pads_{};
    std::array<Pos, kTouchCount> pos_{};
    std::vector<VirtualKey> vkeys_;
    VirtualKeyId next_vkey_ = 1;
    int pad_slots_ = 0;
    Real gui_sx_ = 1;
    Real gui_sy_ = 1;
    bool paused_ = false;
};

// A scripted input timeline for headless runs: one event per line, led by
// the frame number it belongs to. Blank lines and lines starting with '#'
// are skipped.
//   <frame> key down|up <code>
//   <frame> touch down|move <i> <x> <y>      <frame> touch up <i>
//   <frame> mouse down|up left|right         <frame> mouse move <x> <y>
//   <frame> pad connect <pad> <buttons>      <frame> pad disconnect <pad>
//   <frame> pad down|up <pad> <button>       (button by number 0-15 or by name:
//                                             face1..face4, shoulderl, shoulderr,
//                                             triggerl, triggerr, select, start,
//                                             stickl, stickr, up, down, left, right)
//   <frame> pad axis <pad> lh|lv|rh|rv <value>
//   <frame> app paused|resumed
// A frame's events are fed in line order before that frame's begin_frame().
class InputScript final {
  public:
    // nullopt with "line N: ..." in *error for the first bad line.
    static std::optional<InputScript> parse(std::string_view text, std::string* error);
    // Feeds every event of the given frame.
    void apply(std::int64_t frame, Input& in) const;
    std::int64_t last_frame() const { return events_.empty() ? -1 : events_.back().frame; }
    std::size_t event_count() const { return events_.size(); }

  private:
    enum class Kind {
        KeyDown,
        KeyUp,
        TouchDown,
        TouchMove,
        TouchUp,
        MouseDown,
        MouseUp,
        MouseMove,
        PadConnect,
        PadDisconnect,
        PadDown,
        PadUp,
        PadAxis,
        AppPaused,
        AppResumed,
    };
    struct Event {
        std::int64_t frame = 0;
        Kind kind = Kind::KeyDown;
        int a = 0;  // key code, touch point, mouse button or pad
        int b = 0;  // pad button, axis or button count
        Real x = 0;
        Real y = 0;
    };
    std::vector<Event> events_;  // sorted by frame, line order within a frame
};

}  // namespace eng
