#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/platform/build_links.h"
#include "engine/platform/os.h"

namespace eng {

// The settings a headless run reports. A headless run must report Android or
// iOS, or the game's start-up refuses to run.
struct HeadlessOsSettings {
    OsType type = OsType::Android;
    int version = 33;
    std::string language = "en";
    std::string config_name = "Default";
    SizeI display = {1280, 720};
    SizeI window = {1280, 720};
    DateTime start_time = {2026, 1, 1, 12, 0, 0};
    std::uint64_t frame_micros = 16667;  // one frame at 60 per second
    LinkTable links = kBuildLinks;
};

// The headless OS: no window, no clock, no device. Time moves only when the
// runner calls advance_frame(); every service call is recorded as one line
// ("vibrate 24", "open_link 1 https://...", "message Error 2") for tests.
// A window backend puts its own services behind it (set_services): the facts
// and the record stay here, the links, vibration, dimming, messages, the
// caption and the developers' number entry also reach the window.
class HeadlessOs final : public Os {
  public:
    explicit HeadlessOs(HeadlessOsSettings settings = {}) : s_(std::move(settings)) {}

    HeadlessOsSettings& settings() { return s_; }

    // Advances the timer by the next scripted amount, or by the fixed
    // frame_micros once the script is used up.
    void advance_frame();
    void script_frame_micros(std::vector<std::uint64_t> micros);
    void set_app_paused(bool paused) { paused_ = paused; }
    // Answers for get_integer, first in first out; when none is left the
    // window's entry asks (with services), else the default text answers.
    void queue_integer_answer(std::int64_t v) { answers_.push_back(v); }

    // Null takes the services back (the window is closing); the caller keeps
    // ownership and must detach before the services go.
    void set_services(OsServices* services) { services_ = services; }

    // Every call as a line, for the tests. A program that runs for hours
    // switches the record off but for the messages (it prints them at the
    // end): a vibration per hit would grow it without end.
    const std::vector<std::string>& calls() const { return calls_; }
    void clear_calls() { calls_.clear(); }
    void set_recording(bool on) { recording_ = on; }
    bool screen_dimming() const { return dimming_; }

    OsType type() const override { return s_.type; }
    int version() const override { return s_.version; }
    std::string language() const override { return s_.language; }
    std::string config_name() const override { return s_.config_name; }
    SizeI display_size() const override { return s_.display; }
    SizeI window_size() const override { return s_.window; }
    std::uint64_t timer_micros() const override { return micros_; }
    Real now_number() const override;
    DateTime now() const override;
    void request_quit() override;
    bool quit_requested() const override { return quit_; }
    bool open_link(BuildLink which) override;
    void vibrate(int effect) override;
    void set_screen_dimming(bool on) override;
    void show_message(std::string_view text) override;
    void set_window_caption(std::string_view text) override;
    std::int64_t get_integer(std::string_view prompt, std::string_view default_text) override;
    bool app_paused() const override { return paused_; }

  private:
    HeadlessOsSettings s_;
    std::uint64_t micros_ = 0;
    std::deque<std::uint64_t> scripted_;
    std::deque<std::int64_t> answers_;
    void record(std::string line) {
        if (recording_) calls_.push_back(std::move(line));
    }
    std::vector<std::string> calls_;
    bool recording_ = true;
    OsServices* services_ = nullptr;
    bool quit_ = false;
    bool paused_ = false;
    bool dimming_ = true;
};

}  // namespace eng
