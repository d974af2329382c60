#pragma once

#include <SDL.h>

#include <array>
#include <functional>

#include "engine/input/input.h"

namespace eng::sdl {

// Where a desktop's Escape goes: to the back key (8) with Backspace, as a
// player's program has it, or to its own code 27, which a developer build's
// tools answer (its popups' Escape answer), so that one press does only that.
enum class EscapeKey { back, own };

// The platform key code (Windows virtual-key numbering) of an SDL key; 0 for
// a key the game has no code for. Backspace and the phone's back button are
// 8, the back code the game listens for; Escape as `escape` says.
int key_code(SDL_Keycode key, EscapeKey escape = EscapeKey::back);

// Turns SDL events into the engine's raw input events: keys, fingers as
// touch points 0-4 in display pixels, the mouse as device 0, game
// controllers (hot-plugged) as pads, and the app entering and leaving the
// background as the app-paused state. On a desktop the window minimised or
// out of focus is the app in the background, restored with the focus back
// its return.
class InputFeeder final {
  public:
    // The display size fingers are scaled to (SDL gives them 0..1).
    void set_display_size(int w, int h) { display_w_ = w, display_h_ = h; }
    void set_escape(EscapeKey e) { escape_ = e; }
    // Runs at once when the app goes to the background (once per trip), so
    // the game can save before the OS may end it there.
    void set_background_hook(std::function<void()> hook) { background_ = std::move(hook); }
    // Opens the controllers already plugged in (SDL reports them as added too).
    void feed(const SDL_Event& e, Input& in);
    // Closes every open controller.
    void close_all();
    // The controller of the lowest pad slot in use, or null. Every controller
    // reports the same buttons, so a game choosing its pad in slot order reads this one.
    SDL_GameController* first_controller() const;
    ~InputFeeder() { close_all(); }

  private:
    int finger_slot(SDL_FingerID id, bool allocate);
    int pad_slot(SDL_JoystickID id) const;
    void to_background(Input& in);
    void to_foreground(Input& in);
    struct Pad {
        SDL_GameController* gc = nullptr;
        SDL_JoystickID id = -1;
        bool trigger_l = false, trigger_r = false;
    };
    std::array<SDL_FingerID, kTouchCount> fingers_{};
    std::array<bool, kTouchCount> finger_used_{};
    std::array<Pad, kMaxPads> pads_{};
    int display_w_ = 1, display_h_ = 1;
    std::function<void()> background_;
    bool background_now_ = false;
    bool minimised_ = false, focused_ = true;
    EscapeKey escape_ = EscapeKey::back;
};

}  // namespace eng::sdl
