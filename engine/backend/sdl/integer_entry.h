#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng::sdl {

class GlRenderer;

// What the developers' number entry shows: its question, the edit line and
// whether the caret is lit (it blinks).
struct EntryPicture {
    std::string prompt;
    std::string text;
    bool caret = true;
};

// The entry's edit line: the default text to begin with, then digits typed
// at its end and a minus as its first character; Backspace takes the last
// character off.
class EntryLine {
  public:
    static constexpr std::size_t kMaxLength = 20;
    explicit EntryLine(std::string_view start) : text_(start) {}
    void type(std::string_view typed);
    void erase_last();
    const std::string& text() const { return text_; }
    // The whole number the line holds; nothing for an empty line, a lone
    // minus or a number too big for the game.
    std::optional<std::int64_t> number() const;

  private:
    std::string text_;
};

// How the entry meets the window: `draw` puts the picture over the window
// and shows it (empty: nothing is drawn, as without GL); `before_wait` runs
// before each wait for events (tests push their keys there).
struct EntryHooks {
    std::function<void(const EntryPicture&)> draw;
    std::function<void()> before_wait;
};

struct EntryAnswer {
    std::int64_t value = 0;
    bool quit = false;  // the window was closed while it asked
};

// Asks in the window until Enter (the line's number, or the default when it
// holds none), Escape or the back button (the default) or the window's
// closing (the default, and quit). Presses and text are the entry's; the
// other events (releases, moves, the window's and the devices' own) go back
// to SDL's queue in their order, for the game's next frame.
EntryAnswer ask_integer(std::string_view prompt, std::string_view default_text,
                        const EntryHooks& hooks);

// Draws the entry with the renderer's own font over the window's picture: a
// box in the middle of a window of w x h pixels, the prompt over the line.
void draw_entry(GlRenderer& renderer, int w, int h, const EntryPicture& picture);

}  // namespace eng::sdl
