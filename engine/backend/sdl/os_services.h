#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "engine/backend/sdl/input_map.h"
#include "engine/backend/sdl/integer_entry.h"
#include "engine/platform/os.h"

namespace eng::sdl {

// How a vibration effect of the game feels on a controller: the two motors'
// strengths (0..65535) and how long they run.
struct Rumble {
    Uint16 low = 0;
    Uint16 high = 0;
    Uint32 millis = 0;
    friend bool operator==(const Rumble&, const Rumble&) = default;
};
Rumble rumble_for(int effect);

// The OS services in a window, behind the runtime's HeadlessOs: allowed build
// links through the system's URL opener, messages as message boxes, vibration
// as a rumble of the controller the game reads (nothing without one; the phone's
// vibrator is not reachable from here), dimming through the screen saver
// switch, the caption as the window's title, the developers' number entry as
// a modal box in the game's window (integer_entry.h).
class SdlOs final : public OsServices {
  public:
    // The system calls, replaceable so tests can see what would open or show
    // without a browser or a modal box; empty ones are SDL's own.
    struct Calls {
        std::function<bool(const std::string& url)> open_url;
        std::function<bool(SDL_Window* parent, const std::string& text)> message_box;
    };

    // The window may be null (no caption, boxes without a parent); both it and
    // the feeder must outlive this object.
    SdlOs(SDL_Window* window, const InputFeeder& pads, const LinkTable& links, Calls calls = {});

    bool open_link(BuildLink which) override;
    void vibrate(int effect) override;
    void set_screen_dimming(bool on) override;
    void show_message(std::string_view text) override;
    void set_window_caption(std::string_view text) override;
    std::int64_t get_integer(std::string_view prompt, std::string_view default_text) override;

    // How the number entry draws and, for tests, what runs before each of its
    // waits; `quit` runs when the window is closed while it asks.
    void set_entry(EntryHooks hooks, std::function<void()> quit) {
        entry_ = std::move(hooks);
        quit_ = std::move(quit);
    }
    // SDL performance counter ticks spent in modal boxes and entries so far:
    // the frame clock leaves them out, so the game does not catch them up.
    Uint64 modal_ticks() const { return modal_ticks_; }

  private:
    SDL_Window* window_;
    const InputFeeder& pads_;
    LinkTable links_;
    Calls calls_;
    EntryHooks entry_;
    std::function<void()> quit_;
    Uint64 modal_ticks_ = 0;
};

}  // namespace eng::sdl
