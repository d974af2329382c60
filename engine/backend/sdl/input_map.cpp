/*
 * Translates SDL events into calls on Input. Keys go through a lookup to Windows virtual-key
 * codes, while fingers and controllers are matched by SDL's ids to a fixed number of slots, which
 * they hold from press or plug-in until release or removal. Events from a finger or pad without a
 * slot are dropped. Triggers become button presses by a threshold, with the last state kept per
 * pad. App and window events share one background flag, so the several events of a single trip run
 * the background hook once.
 */
#include "engine/backend/sdl/input_map.h"

#include <algorithm>

namespace eng::sdl {
namespace {
// Pressed past this, a trigger reads as its pad button.
constexpr int kTriggerDown = 16384;

// Face1 is both a real answer and the filler for an unmapped button, so the caller must test
// *known before using the result. Triggers are absent here because SDL reports them as axes;
// feed() turns those into TriggerL and TriggerR.
PadButton pad_button(Uint8 b, bool* known) {
    *known = true;
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::Face1;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::Face2;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::Face3;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Face4;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::ShoulderL;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::ShoulderR;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Select;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return PadButton::StickL;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return PadButton::StickR;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        default:
            *known = false;
            return PadButton::Face1;
    }
}
}  // namespace

// The range tests rely on SDL numbering each of these runs without gaps, so an offset is enough:
// SDLK_c is SDLK_a + 2 and gives 'A' + 2 = 67, and SDLK_F5 gives 112 + 4 = 116.
int key_code(SDL_Keycode k, EscapeKey escape) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + static_cast<int>(k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + static_cast<int>(k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + static_cast<int>(k - SDLK_F1);
    // SDL puts keypad 0 after keypad 9, not before 1, so it can't join this range and has its own
    // case below. Keypad 1 gives 97 and keypad 9 gives 105.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + static_cast<int>(k - SDLK_KP_1);
    switch (k) {
        case SDLK_ESCAPE:
            return escape == EscapeKey::own ? kKeyEscape : kKeyBack;
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return kKeyBack;
        case SDLK_TAB:
            return 9;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return kKeyEnter;
        // Left and right modifiers share one code, so the game can't tell the two sides apart.
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return 16;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return 17;
        case SDLK_LALT:
        case SDLK_RALT:
            return 18;
        case SDLK_PAUSE:
            return 19;
        case SDLK_CAPSLOCK:
            return 20;
        case SDLK_SPACE:
            return kKeySpace;
        case SDLK_PAGEUP:
            return 33;
        case SDLK_PAGEDOWN:
            return 34;
        case SDLK_END:
            return 35;
        case SDLK_HOME:
            return 36;
        case SDLK_LEFT:
            return kKeyLeft;
        case SDLK_UP:
            return kKeyUp;
        case SDLK_RIGHT:
            return kKeyRight;
        case SDLK_DOWN:
            return kKeyDown;
        case SDLK_INSERT:
            return 45;
        case SDLK_DELETE:
            return 46;
        case SDLK_KP_0:
            return 96;
        case SDLK_KP_MULTIPLY:
            return 106;
        case SDLK_KP_PLUS:
            return 107;
        case SDLK_KP_MINUS:
            return 109;
        case SDLK_KP_PERIOD:
            return 110;
        case SDLK_KP_DIVIDE:
            return 111;
        case SDLK_SEMICOLON:
            return 186;
        case SDLK_EQUALS:
            return 187;
        case SDLK_COMMA:
            return 188;
        case SDLK_MINUS:
            return 189;
        case SDLK_PERIOD:
            return 190;
        case SDLK_SLASH:
            return 191;
        case SDLK_BACKQUOTE:
            return 192;
        case SDLK_LEFTBRACKET:
            return 219;
        case SDLK_BACKSLASH:
            return 220;
        case SDLK_RIGHTBRACKET:
            return 221;
        case SDLK_QUOTE:
            return 222;
        default:
            return 0;
    }
}

// The hook runs before Input is marked paused, and only on the change from foreground. The flag
// must be set after that test, or the hook would never run; further calls during the same trip
// just set the paused state again.
void InputFeeder::to_background(Input& in) {
    if (!background_now_ && background_) background_();
    background_now_ = true;
    in.set_app_paused(true);
}

// Without a trip to the background there is nothing to undo, so a focus or restore event that
// arrives in the foreground leaves Input alone.
void InputFeeder::to_foreground(Input& in) {
    if (!background_now_) return;
    background_now_ = false;
    in.set_app_paused(false);
}

// Finds the touch point that follows this finger, or claims one if allocate is set. The used flags
// decide whether a slot counts, since a finger id left in a freed slot may equal a new one.
// Returns -1 when there is no match and nothing may be, or can be, claimed.
int InputFeeder::finger_slot(SDL_FingerID id, bool allocate) {
    for (int i = 0; i < kTouchCount; ++i)
        if (finger_used_[static_cast<std::size_t>(i)] &&
            fingers_[static_cast<std::size_t>(i)] == id)
            return i;
    if (!allocate) return -1;
    // The lowest free point, as the phone numbers its touches.
    for (int i = 0; i < kTouchCount; ++i)
        if (!finger_used_[static_cast<std::size_t>(i)]) {
            finger_used_[static_cast<std::size_t>(i)] = true;
            fingers_[static_cast<std::size_t>(i)] = id;
            return i;
        }
    return -1;  // a sixth finger is not followed
}

// Takes SDL's instance id, which stays with a controller while it is connected, not the device
// index that an added event carries. Empty slots are skipped by their null gc.
int InputFeeder::pad_slot(SDL_JoystickID id) const {
    for (int i = 0; i < kMaxPads; ++i)
        if (pads_[static_cast<std::size_t>(i)].gc != nullptr &&
            pads_[static_cast<std::size_t>(i)].id == id)
            return i;
    return -1;
}

// Each closed slot is reset to an empty Pad, so a second call, such as the destructor's after an
// explicit one, finds nothing to close twice.
void InputFeeder::close_all() {
    for (auto& p : pads_)
        if (p.gc != nullptr) {
            SDL_GameControllerClose(p.gc);
            p = Pad{};
        }
}

// The pointer is borrowed: the slot still owns the controller, and it is closed on removal or by
// close_all(), so callers should ask again rather than keep it.
SDL_GameController* InputFeeder::first_controller() const {
    for (const Pad& p : pads_)
        if (p.gc != nullptr) return p.gc;
    return nullptr;
}

void InputFeeder::feed(const SDL_Event& e, Input& in) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int code = key_code(e.key.keysym.sym, escape_);
            if (code == 0) break;
            if (e.type == SDL_KEYDOWN) {
                // The system's auto-repeat sends more key-down events while a key is held; only
                // the first counts as a press.
                if (!e.key.repeat) in.key_down(code);
            } else {
                in.key_up(code);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a finger's first contact may claim a point. A move or release of an untracked
            // finger gets -1 and is dropped, so a sixth finger doesn't take over a point freed
            // while it is down.
            const int slot = finger_slot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            // SDL's 0..1 position becomes display pixels: 0.25 on a display 1280 wide is 320. The
            // result isn't rounded.
            const Real x = e.tfinger.x * display_w_, y = e.tfinger.y * display_h_;
            if (e.type == SDL_FINGERDOWN) {
                in.touch_down(slot, x, y);
            } else if (e.type == SDL_FINGERMOTION) {
                in.touch_move(slot, x, y);
            } else {
                // The lift may be somewhere other than the last reported move, so the final
                // position goes in before the release. The slot is freed last, ready for the next
                // finger.
                in.touch_move(slot, x, y);
                in.touch_up(slot);
                finger_used_[static_cast<std::size_t>(slot)] = false;
            }
            break;
        }
        // A phone also reports each touch as a mouse event; touch 0 has it already.
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) in.mouse_move(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
            const MouseButton b =
                e.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
            // Moving first makes the press or release happen at the event's own position even if
            // no motion event came before it.
            in.mouse_move(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                in.mouse_down(b);
            else
                in.mouse_up(b);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // For an added event `which` is a device index, good only for opening. The instance id
            // read next is what later events carry, the removed event included.
            SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);
            if (gc == nullptr) break;
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
            if (pad_slot(id) >= 0) {
                // SDL counts opens of the same controller, so this close gives back only the extra
                // one and the slot's handle stays valid.
                SDL_GameControllerClose(gc);  // already open (reported twice at start)
                break;
            }
            for (int i = 0; i < kMaxPads; ++i) {
                Pad& p = pads_[static_cast<std::size_t>(i)];
                if (p.gc != nullptr) continue;
                // The first free slot takes ownership of the handle. Setting gc to null below
                // records that, so the close after the loop is reached only when every slot was
                // taken.
                p = Pad{gc, id, false, false};
                in.pad_connect(i, kPadButtonCount);
                gc = nullptr;
                break;
            }
            if (gc != nullptr) SDL_GameControllerClose(gc);  // no slot left
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // Here `which` is the instance id, so it can be looked up directly. A controller that
            // never got a slot yields -1 and is ignored.
            const int slot = pad_slot(e.cdevice.which);
            if (slot < 0) break;
            SDL_GameControllerClose(pads_[static_cast<std::size_t>(slot)].gc);
            pads_[static_cast<std::size_t>(slot)] = Pad{};
            in.pad_disconnect(slot);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const int slot = pad_slot(e.cbutton.which);
            bool known = false;
            const PadButton b = pad_button(e.cbutton.button, &known);
            if (slot < 0 || !known) break;
            if (e.type == SDL_CONTROLLERBUTTONDOWN)
                in.pad_button_down(slot, b);
            else
                in.pad_button_up(slot, b);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const int slot = pad_slot(e.caxis.which);
            if (slot < 0) break;
            // SDL's axis range is -32768..32767, so full negative deflection divides to slightly
            // below -1; the clamp brings it back to exactly -1.
            const Real v = std::clamp(e.caxis.value / 32767.0, -1.0, 1.0);
            Pad& p = pads_[static_cast<std::size_t>(slot)];
            // Turns a stream of axis values into single presses and releases by comparing with the
            // state stored in the pad. A value of 16384 still reads as up and 16385 as down;
            // values that stay on the same side send nothing. The state is taken by reference so
            // that the pad remembers it for the next event.
            auto trigger = [&](bool& state, PadButton b) {
                const bool down = e.caxis.value > kTriggerDown;
                if (down == state) return;
                state = down;
                if (down)
                    in.pad_button_down(slot, b);
                else
                    in.pad_button_up(slot, b);
            };
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    in.pad_axis(slot, PadAxis::LeftH, v);
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    in.pad_axis(slot, PadAxis::LeftV, v);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    in.pad_axis(slot, PadAxis::RightH, v);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    in.pad_axis(slot, PadAxis::RightV, v);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    trigger(p.trigger_l, PadButton::TriggerL);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    trigger(p.trigger_r, PadButton::TriggerR);
                    break;
                default:
                    break;
            }
            break;
        }
        // Leaving can deliver both events. The first runs the hook, as early as possible; the
        // second finds the flag set and doesn't run it again.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            to_background(in);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            to_foreground(in);
            break;
        case SDL_WINDOWEVENT:
            // On a desktop the window minimised or out of focus is the app in
            // the background, and restored with the focus back its return.
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    break;
                default:
                    // Other window events, such as a resize, must not reach the check below: with
                    // both window flags at their defaults it would call to_foreground() and could
                    // end a pause begun by the app events.
                    return;
            }
            // Both conditions must clear before the game resumes. After a minimise that also lost
            // the focus, a restore alone leaves focused_ false and the game paused until the focus
            // event arrives.
            if (minimised_ || !focused_)
                to_background(in);
            else
                to_foreground(in);
            break;
        default:
            break;
    }
}

}  // namespace eng::sdl
