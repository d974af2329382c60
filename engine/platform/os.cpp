/*
 * Holds the helpers that need no running OS: names for the OS codes, the address check for links,
 * the two date conversions and the default of a number entry. The functions share no state. Both
 * conversions count years from 1 March, which puts the leap day last in the year.
 */
#include "engine/platform/os.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/str.h"

namespace eng {

std::string_view os_name(OsType t) {
    switch (t) {
        case OsType::Windows:
            return "windows";
        case OsType::MacOs:
            return "macos";
        case OsType::Linux:
            return "linux";
        case OsType::Android:
            return "android";
        case OsType::Ios:
            return "ios";
    }
    return "unknown";
}

bool link_allowed(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://")) {
        rest = url.substr(8);
    } else if (url.starts_with("mailto:")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty()) return false;
    for (char c : url) {
        const auto b = static_cast<unsigned char>(c);
        // Read as unsigned, since a UTF-8 byte of 0x80 or more in a signed char would be negative
        // and fail this test.
        if (b <= 0x20 || b == 0x7F) return false;
    }
    return true;
}

// Civil-date day counts (proleptic Gregorian), exact for any year.
std::int64_t to_unix_seconds(const DateTime& t) {
    const std::int64_t y = t.year - (t.month <= 2 ? 1 : 0);
    // Division truncates towards zero, so the 399 rounds negative years down: y = -1 gives era -1
    // and yoe 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (t.month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + t.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t days = era * 146097 + doe - 719468;
    return days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

DateTime from_unix_seconds(std::int64_t s) {
    std::int64_t days = s >= 0 ? s / 86400 : (s - 86399) / 86400;
    const std::int64_t secs = s - days * 86400;
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    // Takes out the leap days before dividing. The last term matters on day 146096, the end of an
    // era: 145999 / 365 is 399, without it 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return DateTime{static_cast<int>(y),
                    static_cast<int>(m),
                    static_cast<int>(d),
                    static_cast<int>(secs / 3600),
                    static_cast<int>(secs / 60 % 60),
                    static_cast<int>(secs % 60)};
}

std::int64_t default_integer(std::string_view default_text) {
    const Real d = round_nearest(str::to_real(default_text));
    // The bound keeps the cast inside the 64-bit range, where it is defined; a NaN fails the
    // comparison too and gives 0.
    return std::fabs(d) < 9e18 ? static_cast<std::int64_t>(d) : 0;
}

}  // namespace eng
