#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/types.h"

namespace eng {

// Numeric OS codes as the game shows them ("Error " followed by the code).
// Windows must stay 0: the Windows-only developer keys test for it.
enum class OsType : int { Windows = 0, MacOs = 1, Linux = 2, Android = 3, Ios = 4 };
inline constexpr int os_code(OsType t) {
    return static_cast<int>(t);
}
std::string_view os_name(OsType t);

// The links the game may open. The addresses are build settings (see
// build_links.h), never text taken from outside, so no input can steer the
// browser or the mail client somewhere else.
enum class BuildLink : int { StoreAndroid = 0, StoreIos, SupportMailIos, SupportMailOther };
inline constexpr std::size_t kBuildLinkCount = 4;
using LinkTable = std::array<std::string_view, kBuildLinkCount>;
// Only "https://..." and "mailto:..." addresses with something after the
// scheme and no blanks or control characters are ever opened.
bool link_allowed(std::string_view url);

struct SizeI {
    int w = 0;
    int h = 0;
    friend bool operator==(const SizeI&, const SizeI&) = default;
};

struct DateTime {
    int year = 2000;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};
// Seconds since 1970-01-01 00:00 of the given (UTC) fields, and back.
std::int64_t to_unix_seconds(const DateTime& t);
DateTime from_unix_seconds(std::int64_t s);

// What the OS does for the game, as against what it reports. A window
// backend does these for real behind the headless OS (HeadlessOs::set_services),
// which still records every call.
class OsServices {
  public:
    virtual ~OsServices() = default;

    // False when the build has no allowed address for the link.
    virtual bool open_link(BuildLink which) = 0;
    virtual void vibrate(int effect) = 0;
    virtual void set_screen_dimming(bool on) = 0;
    // A modal message (start-up errors, developer read-outs).
    virtual void show_message(std::string_view text) = 0;
    // The window's title; phones have none.
    virtual void set_window_caption(std::string_view text) = 0;
    // The developers' modal integer entry; answers the default when the entry
    // is not a number.
    virtual std::int64_t get_integer(std::string_view prompt, std::string_view default_text) = 0;
};

// What a developers' entry answers for its default text: the number rounded
// to a whole one; 0 when the text is no number.
std::int64_t default_integer(std::string_view default_text);

// The OS facts and services the game uses. The game talks only to this
// interface; the headless backend answers from settings and records calls.
class Os : public OsServices {
  public:
    virtual OsType type() const = 0;
    virtual int version() const = 0;
    // The raw code the OS reports ("ko", "zh_TW", "pt-br"); callers lower-case it.
    virtual std::string language() const = 0;
    // The build configuration ("Default", "Paid", ...).
    virtual std::string config_name() const = 0;
    virtual SizeI display_size() const = 0;
    virtual SizeI window_size() const = 0;

    // Monotonic microseconds; the frame clock takes differences of it.
    virtual std::uint64_t timer_micros() const = 0;
    // The current date and time as a number (seconds since 1970, with a
    // fraction) for seeding, and as fields.
    virtual Real now_number() const = 0;
    virtual DateTime now() const = 0;

    // Ending the game is a request: the frame loop ends the run after the
    // current frame.
    virtual void request_quit() = 0;
    virtual bool quit_requested() const = 0;

    // True while the OS has sent the app to the background.
    virtual bool app_paused() const = 0;
};

}  // namespace eng
