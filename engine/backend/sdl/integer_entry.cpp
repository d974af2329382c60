/*
 * Asks for a whole number inside the game's window by running an event loop of its own.
 * ask_integer blocks until there is an answer: each round it hands a picture to the draw hook,
 * waits for events and applies those meant for the entry to an EntryLine, setting the others aside
 * to be queued again at the end. draw_entry turns such a picture into draw commands for a caller's
 * draw hook to use.
 */
#include "engine/backend/sdl/integer_entry.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/backend/sdl/renderer.h"
#include "engine/core/str.h"
#include "engine/platform/os.h"

namespace eng::sdl {

// Characters that don't fit are skipped one by one, so typing "1a2" adds "12". A minus counts only
// while the line is empty, and a default text already at the limit takes nothing more.
void EntryLine::type(std::string_view typed) {
    for (const char c : typed) {
        if (text_.size() >= kMaxLength) return;
        if ((c >= '0' && c <= '9') || (c == '-' && text_.empty())) text_ += c;
    }
}

void EntryLine::erase_last() {
    // A default text may hold more than digits: a whole character goes.
    while (!text_.empty() && (static_cast<unsigned char>(text_.back()) & 0xC0) == 0x80)
        text_.pop_back();
    // The loop above removed UTF-8 continuation bytes; this takes the lead byte or a plain ASCII
    // character. For "é", bytes C3 A9, the loop drops A9 and this drops C3.
    if (!text_.empty()) text_.pop_back();
}

std::optional<std::int64_t> EntryLine::number() const {
    std::int64_t v = 0;
    const char* end = text_.data() + text_.size();
    const auto [at, ec] = std::from_chars(text_.data(), end, v);
    // Parsing must use up the whole line: "12a" stops at the a and gives nothing, as does a value
    // outside 64 bits.
    if (ec != std::errc{} || at != end) return std::nullopt;
    return v;
}

namespace {

constexpr Uint32 kBlinkMillis = 500;

// The events the entry answers or swallows: what was typed or pressed while
// it asked. A release or a move is the game's: it saw the press before.
bool entry_takes(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_KEYDOWN:
        case SDL_TEXTEDITING:
        case SDL_TEXTEDITING_EXT:
        case SDL_TEXTINPUT:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_JOYBUTTONDOWN:
        case SDL_CONTROLLERBUTTONDOWN:
            return true;
        default:
            return false;
    }
}

}  // namespace

EntryAnswer ask_integer(std::string_view prompt, std::string_view default_text,
                        const EntryHooks& hooks) {
    EntryLine line(default_text);
    const EntryAnswer fallback{default_integer(default_text), false};
    std::optional<EntryAnswer> answer;
    std::vector<SDL_Event> for_game;
    // Text input that was already on is left on at the end; only a session started here is
    // stopped.
    const bool typing = SDL_IsTextInputActive() == SDL_TRUE;
    if (!typing) SDL_StartTextInput();
    const Uint32 start = SDL_GetTicks();
    auto handle = [&](const SDL_Event& e) {
        if (!entry_takes(e)) {
            for_game.push_back(e);
            return;
        }
        if (e.type == SDL_QUIT) {
            answer = EntryAnswer{fallback.value, true};
        } else if (e.type == SDL_TEXTINPUT) {
            line.type(e.text.text);
        } else if (e.type == SDL_KEYDOWN) {
            const SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_BACKSPACE) {
                // Handled before the repeat test, so that holding Backspace keeps erasing.
                line.erase_last();
            } else if (e.key.repeat != 0) {
                // A held Enter must not answer the next entry too.
            } else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) {
                answer = EntryAnswer{line.number().value_or(fallback.value), false};
            } else if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
                answer = fallback;
            }
        }
    };
    while (!answer) {
        // The caret is lit for 500 ms and dark for the next 500: at 700 ms the division gives 1,
        // so it is dark. The wait below lasts at most 250 ms, so each change is drawn soon after
        // it is due.
        if (hooks.draw)
            hooks.draw({std::string(prompt), line.text(),
                        (SDL_GetTicks() - start) / kBlinkMillis % 2 == 0});
        if (hooks.before_wait) hooks.before_wait();
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(kBlinkMillis / 2)) == 0) continue;
        handle(e);
        while (!answer && SDL_PollEvent(&e) != 0) handle(e);
    }
    if (!typing) SDL_StopTextInput();
    // What came after the answer is the game's too; all of it goes back in order.
    SDL_Event e;
    // The queue is emptied before anything is pushed back. Pushing adds at the tail, so the
    // set-aside events would otherwise land behind newer ones.
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        for_game.push_back(e);
    for (SDL_Event& kept : for_game) SDL_PushEvent(&kept);
    return *answer;
}

namespace {

DrawCmd box_cmd(Real x0, Real y0, Real x1, Real y1, Colour colour, bool outline) {
    DrawCmd c;
    c.op = DrawOp::rect;
    c.x = x0, c.y = y0, c.x2 = x1, c.y2 = y1;
    c.colour = colour;
    c.outline = outline;
    return c;
}

// Builds a one-line text command with its layout already made, as both UTF-8 and code points, and
// the same colour at all four corners.
DrawCmd text_cmd(std::string_view text, Real x, Real y, Real scale, Colour colour) {
    DrawCmd c;
    c.op = DrawOp::text;
    c.state.font = -1;  // the renderer's own font
    c.x = x, c.y = y;
    c.xscale = c.yscale = scale;
    auto layout = std::make_shared<TextLayout>();
    layout->lines = {std::string(text)};
    layout->code_points = {str::to_u32(text)};
    c.layout = std::move(layout);
    c.corners = {colour, colour, colour, colour};
    return c;
}

}  // namespace

void draw_entry(GlRenderer& renderer, int w, int h, const EntryPicture& picture) {
    // The renderer's font is small: a whole-number scale keeps it sharp.
    const Real s = std::max(1.0, std::round(h / 360.0));
    auto width_of = [&](std::string_view text) {
        Real width = 0;
        for (const char32_t c : str::to_u32(text)) width += renderer.glyph_advance(nullptr, c);
        return width * s;
    };
    const Real lh = renderer.line_height(nullptr) * s;
    const Real pad = 10 * s, inset = 4 * s;
    // Room for a full line of 20 zeros is reserved from the start, so the box keeps its width
    // while digits are typed. The window's width limits it below.
    const Real content =
        std::max(width_of(picture.prompt),
                 width_of(std::string(EntryLine::kMaxLength, '0')) + inset * 2 + 2 * s);
    const Real bw = std::min(content + pad * 2, static_cast<Real>(w));
    const Real bh = pad * 3 + lh * 2 + inset * 2;
    const Real x0 = std::round((w - bw) / 2), y0 = std::round((h - bh) / 2);
    const Real lx = x0 + pad, ly = y0 + pad * 2 + lh;
    const Real lx1 = x0 + bw - pad - 1, ly1 = ly + lh + inset * 2 - 1;
    // Commands are listed back to front: the box, its frame and prompt, then the edit field, its
    // text and the caret.
    std::vector<DrawCmd> cmds;
    cmds.push_back(box_cmd(x0, y0, x0 + bw - 1, y0 + bh - 1, make_colour(28, 32, 44), false));
    cmds.push_back(box_cmd(x0, y0, x0 + bw - 1, y0 + bh - 1, make_colour(150, 160, 190), true));
    cmds.push_back(text_cmd(picture.prompt, lx, y0 + pad, s, kWhite));
    cmds.push_back(box_cmd(lx, ly, lx1, ly1, kBlack, false));
    cmds.push_back(box_cmd(lx, ly, lx1, ly1, make_colour(110, 120, 150), true));
    cmds.push_back(text_cmd(picture.text, lx + inset, ly + inset, s, kWhite));
    if (picture.caret) {
        const Real cx = lx + inset + width_of(picture.text) + s;
        cmds.push_back(box_cmd(cx, ly + inset, cx + s - 1, ly + inset + lh - 1, kWhite, false));
    }
    renderer.draw_over_window(cmds);
}

}  // namespace eng::sdl
