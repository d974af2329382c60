/*
 * Carries out the game's requests to the system through SDL, with the link opener and the message
 * box going through replaceable calls that the constructor fills in. Message boxes and number
 * entry block the caller, so both add their duration to one running tick count that the frame
 * clock subtracts. Refusals by SDL are at most logged, and the game carries on.
 */
#include "engine/backend/sdl/os_services.h"

#include <array>

#include "engine/core/log.h"

namespace eng::sdl {
namespace {

struct EffectRumble {
    int effect;
    Rumble rumble;
};
// The effects the game plays: 24 an ordinary hit, 0 and 96 a heavy one, 82
// the vibration option switched on (a longer, even buzz to show it works).
constexpr std::array<EffectRumble, 4> kEffects = {{
    {0, {0xC000, 0xFFFF, 160}},
    {24, {0x3000, 0x6000, 60}},
    {82, {0x8000, 0x8000, 250}},
    {96, {0xC000, 0xFFFF, 160}},
}};
// Used for an effect missing from the table: effect 5, say, runs both motors at 0x6000 for 100 ms.
constexpr Rumble kOtherEffect = {0x6000, 0x6000, 100};

bool sdl_open_url(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

bool sdl_message_box(SDL_Window* parent, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Vesmire", text.c_str(), parent) ==
           0;
}

}  // namespace

Rumble rumble_for(int effect) {
    for (const EffectRumble& e : kEffects)
        if (e.effect == effect) return e.rumble;
    return kOtherEffect;
}

SdlOs::SdlOs(SDL_Window* window, const InputFeeder& pads, const LinkTable& links, Calls calls)
    : window_(window), pads_(pads), links_(links), calls_(std::move(calls)) {
    // Filled here once, so the methods can call both without testing for an empty function.
    if (!calls_.open_url) calls_.open_url = sdl_open_url;
    if (!calls_.message_box) calls_.message_box = sdl_message_box;
}

bool SdlOs::open_link(BuildLink which) {
    const auto i = static_cast<std::size_t>(which);
    // An index past the table gives an empty address, which still has to pass link_allowed.
    const std::string url(i < links_.size() ? links_[i] : std::string_view{});
    if (!link_allowed(url)) return false;
    if (calls_.open_url(url)) return true;
    log_debug("link: cannot open " + url + ": " + SDL_GetError());
    return false;
}

void SdlOs::vibrate(int effect) {
    SDL_GameController* gc = pads_.first_controller();
    if (gc == nullptr) return;
    // SDL lets a new rumble replace the one still running, so effects in quick succession do not
    // add up.
    const Rumble r = rumble_for(effect);
    // A controller without motors refuses; that is no fault of the game's.
    SDL_GameControllerRumble(gc, r.low, r.high, r.millis);
}

void SdlOs::set_screen_dimming(bool on) {
    if (on)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

void SdlOs::show_message(std::string_view text) {
    const Uint64 start = SDL_GetPerformanceCounter();
    if (!calls_.message_box(window_, std::string(text)))
        log_debug(std::string("message box: ") + SDL_GetError());
    // Counted even when the box failed to show.
    modal_ticks_ += SDL_GetPerformanceCounter() - start;
}

void SdlOs::set_window_caption(std::string_view text) {
    // The copy supplies the terminating zero that SDL needs and a string_view may lack.
    if (window_ != nullptr) SDL_SetWindowTitle(window_, std::string(text).c_str());
}

std::int64_t SdlOs::get_integer(std::string_view prompt, std::string_view default_text) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const EntryAnswer a = ask_integer(prompt, default_text, entry_);
    modal_ticks_ += SDL_GetPerformanceCounter() - start;
    // The quit hook is empty until set_entry; the answer's value is returned even after a quit.
    if (a.quit && quit_) quit_();
    return a.value;
}

}  // namespace eng::sdl
