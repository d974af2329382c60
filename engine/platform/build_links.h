#pragma once

#include "engine/platform/os.h"

namespace eng {

// The shipped build's link addresses, in BuildLink order. These are build
// settings: a store build replaces them here. Placeholders on a reserved
// domain until the store pages and support mailboxes exist.
inline constexpr LinkTable kBuildLinks = {
    "https://store.example.com/vesmire/android",
    "https://store.example.com/vesmire/ios",
    "mailto:support-ios@vesmire.example",
    "mailto:support@vesmire.example",
};

}  // namespace eng
