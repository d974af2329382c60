/*
 * Runs without a real device: time moves by set amounts, and requests such as links, vibration and
 * messages are logged, then passed to services_ when it is set. advance_frame moves the counter
 * that now and now_number read.
 */
#include "engine/platform/headless_os.h"

#include "engine/core/str.h"

namespace eng {

void HeadlessOs::advance_frame() {
    // Scripted durations are used up first, one per frame, before the fixed one applies.
    if (!scripted_.empty()) {
        micros_ += scripted_.front();
        scripted_.pop_front();
    } else {
        micros_ += s_.frame_micros;
    }
}

// Replaces whatever is still queued.
void HeadlessOs::script_frame_micros(std::vector<std::uint64_t> micros) {
    scripted_.assign(micros.begin(), micros.end());
}

// The wall clock of a headless run starts at the set time and moves with the
// frame timer, so runs are reproducible and two frames never share a time.
Real HeadlessOs::now_number() const {
    return static_cast<Real>(to_unix_seconds(s_.start_time)) + static_cast<Real>(micros_) / 1e6;
}

DateTime HeadlessOs::now() const {
    // Whole seconds only: 1500000 micros add 1 here but 1.5 in now_number.
    return from_unix_seconds(to_unix_seconds(s_.start_time) +
                             static_cast<std::int64_t>(micros_ / 1000000));
}

void HeadlessOs::request_quit() {
    quit_ = true;
    record("quit");
}

bool HeadlessOs::open_link(BuildLink which) {
    const auto i = static_cast<std::size_t>(which);
    // An index past the table gives an empty view instead of an out-of-bounds read.
    const std::string_view url = i < s_.links.size() ? s_.links[i] : std::string_view{};
    const bool ok = link_allowed(url);
    record(str::cat({"open_link ", std::to_string(i), " ", ok ? url : "refused"}));
    // Without services_ the check's own result is the answer.
    if (ok && services_ != nullptr) return services_->open_link(which);
    return ok;
}

void HeadlessOs::vibrate(int effect) {
    record("vibrate " + std::to_string(effect));
    if (services_ != nullptr) services_->vibrate(effect);
}

void HeadlessOs::set_screen_dimming(bool on) {
    dimming_ = on;
    record(on ? "screen_dimming on" : "screen_dimming off");
    if (services_ != nullptr) services_->set_screen_dimming(on);
}

void HeadlessOs::show_message(std::string_view text) {
    calls_.push_back(str::cat({"message ", text}));
    if (services_ != nullptr) services_->show_message(text);
}

void HeadlessOs::set_window_caption(std::string_view text) {
    record(str::cat({"caption ", text}));
    if (services_ != nullptr) services_->set_window_caption(text);
}

std::int64_t HeadlessOs::get_integer(std::string_view prompt, std::string_view default_text) {
    std::int64_t v = 0;
    // A queued answer wins and is used once; services_ comes next, and the default text last.
    if (!answers_.empty()) {
        v = answers_.front();
        answers_.pop_front();
    } else if (services_ != nullptr) {
        v = services_->get_integer(prompt, default_text);
    } else {
        v = default_integer(default_text);
    }
    // Logged last, so that the entry can hold the answer.
    record(str::cat({"get_integer ", prompt, " = ", std::to_string(v)}));
    return v;
}

}  // namespace eng
