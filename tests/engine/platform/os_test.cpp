/*
 * Checks the headless platform layer: settings handed back as given, a clock that moves only when
 * a frame is advanced, a filter for outgoing links, and services that note each call as a line of
 * text. The service tests compare calls() with the exact lines expected, so both order and wording
 * are fixed here. SeenServices plays a window attached behind the headless object, which shows
 * which calls are passed on and which are answered before they get there.
 */
#include "engine/platform/headless_os.h"

#include <gtest/gtest.h>

#include <set>

using eng::BuildLink;
using eng::HeadlessOs;
using eng::OsType;

TEST(Os, CodesAreDistinctAndWindowsIsZero) {
    EXPECT_EQ(eng::os_code(OsType::Windows), 0);
    // The set drops equal codes, so a size of 5 means that no two of the types share one.
    std::set<int> codes;
    for (OsType t : {OsType::Windows, OsType::MacOs, OsType::Linux, OsType::Android, OsType::Ios})
        codes.insert(eng::os_code(t));
    EXPECT_EQ(codes.size(), 5u);
    EXPECT_EQ(eng::os_name(OsType::Ios), "ios");
}

TEST(Os, HeadlessReportsItsSettings) {
    HeadlessOs os({.type = OsType::Ios, .language = "zh_TW", .config_name = "Paid"});
    EXPECT_EQ(os.type(), OsType::Ios);
    EXPECT_EQ(os.language(), "zh_TW");  // raw: lower-casing is the caller's
    EXPECT_EQ(os.config_name(), "Paid");
    EXPECT_EQ(HeadlessOs().type(), OsType::Android);  // the start-up gate must pass by default
}

TEST(Os, TimerMovesOnlyByFramesFixedOrScripted) {
    HeadlessOs os;
    EXPECT_EQ(os.timer_micros(), 0u);
    // Scripted lengths are used up one per frame and add up: 100000, then 100000 + 8000 = 108000,
    // then the fixed length gives 108000 + 16667 = 124667.
    os.script_frame_micros({100000, 8000});
    os.advance_frame();
    EXPECT_EQ(os.timer_micros(), 100000u);
    os.advance_frame();
    EXPECT_EQ(os.timer_micros(), 108000u);
    os.advance_frame();  // script used up: back to the fixed 16667
    EXPECT_EQ(os.timer_micros(), 124667u);
}

TEST(Os, DateTimeNumberAndFieldsAgreeAndMoveWithTheTimer) {
    // One frame is exactly one second here, which carries the last second of 29 February in a leap
    // year over into 1 March.
    HeadlessOs os({.start_time = {2024, 2, 29, 23, 59, 59}, .frame_micros = 1000000});
    EXPECT_EQ(os.now_number(), 1709251199.0);
    os.advance_frame();
    EXPECT_EQ(os.now(), (eng::DateTime{2024, 3, 1, 0, 0, 0}));
    EXPECT_EQ(eng::to_unix_seconds({1970, 1, 1, 0, 0, 0}), 0);
    // A second before the epoch has to borrow through day, month and year, which a division
    // rounding toward zero would get wrong.
    EXPECT_EQ(eng::from_unix_seconds(-1), (eng::DateTime{1969, 12, 31, 23, 59, 59}));
}

TEST(Os, LinksOpenOnlyAllowedBuildAddresses) {
    EXPECT_TRUE(eng::link_allowed("https://store.example.com/x"));
    EXPECT_TRUE(eng::link_allowed("mailto:help@example.com"));
    // The entries fail for different reasons: nothing at all, nothing after the scheme, a scheme
    // other than https and mailto, a scheme in capitals, or a space or newline inside the address.
    for (const char* bad : {"", "http://example.com", "https://", "mailto:", "file:///etc/passwd",
                            "javascript:alert(1)", "https://a b", "HTTPS://x", "https://x\n"})
        EXPECT_FALSE(eng::link_allowed(bad)) << bad;

    eng::HeadlessOsSettings s;
    // The position in links is the number of the BuildLink. Slot 1 is empty and slot 2 has a
    // scheme that is not allowed, so both are refused and recorded without an address.
    s.links = {"https://store.example.com/a", "", "ftp://x", "mailto:m@example.com"};
    HeadlessOs os(s);
    EXPECT_TRUE(os.open_link(BuildLink::StoreAndroid));
    EXPECT_FALSE(os.open_link(BuildLink::StoreIos));
    EXPECT_FALSE(os.open_link(BuildLink::SupportMailIos));
    EXPECT_TRUE(os.open_link(BuildLink::SupportMailOther));
    EXPECT_EQ(os.calls(), (std::vector<std::string>{"open_link 0 https://store.example.com/a",
                                                    "open_link 1 refused", "open_link 2 refused",
                                                    "open_link 3 mailto:m@example.com"}));
    for (auto url : eng::kBuildLinks) EXPECT_TRUE(eng::link_allowed(url)) << url;
}

TEST(Os, ServicesAreRecordedInOrder) {
    HeadlessOs os;
    // Queued answers go first. After that the default text is read as a number: "1" gives 1, and
    // "x", which is none, gives 0.
    os.queue_integer_answer(7);
    EXPECT_EQ(os.get_integer("Act", "0"), 7);
    EXPECT_EQ(os.get_integer("Stage", "1"), 1);  // no answer left: the default
    EXPECT_EQ(os.get_integer("Level", "x"), 0);
    os.vibrate(96);
    os.set_screen_dimming(false);
    os.show_message("Error 2");
    os.set_window_caption("Move 100001");
    EXPECT_FALSE(os.quit_requested());
    os.request_quit();
    EXPECT_TRUE(os.quit_requested());
    EXPECT_FALSE(os.screen_dimming());
    EXPECT_EQ(os.calls(),
              (std::vector<std::string>{"get_integer Act = 7", "get_integer Stage = 1",
                                        "get_integer Level = 0", "vibrate 96", "screen_dimming off",
                                        "message Error 2", "caption Move 100001", "quit"}));
    os.set_app_paused(true);
    EXPECT_TRUE(os.app_paused());
}

// A window backend's services as a list of what reached them.
class SeenServices final : public eng::OsServices {
  public:
    std::vector<std::string> seen;
    // What open_link answers; false plays a window that failed to open the address.
    bool link_result = true;
    bool open_link(BuildLink which) override {
        seen.push_back("link " + std::to_string(static_cast<int>(which)));
        return link_result;
    }
    void vibrate(int effect) override { seen.push_back("vibrate " + std::to_string(effect)); }
    void set_screen_dimming(bool on) override { seen.push_back(on ? "dim on" : "dim off"); }
    void show_message(std::string_view text) override {
        seen.push_back("message " + std::string(text));
    }
    void set_window_caption(std::string_view text) override {
        seen.push_back("caption " + std::string(text));
    }
    std::int64_t get_integer(std::string_view prompt, std::string_view default_text) override {
        seen.push_back("ask " + std::string(prompt) + " " + std::string(default_text));
        // Neither the queued 7 nor the default texts "3" and "1" can give this value, so the
        // result tells who answered.
        return 42;
    }
};

TEST(Os, AttachedServicesGetEveryAllowedCallAndTheRecordStaysTheSame) {
    eng::HeadlessOsSettings s;
    s.links = {"https://store.example.com/a", "javascript:x", "", ""};
    HeadlessOs os(s);
    SeenServices window;
    os.set_services(&window);
    EXPECT_TRUE(os.open_link(BuildLink::StoreAndroid));
    EXPECT_FALSE(os.open_link(BuildLink::StoreIos)) << "refused before it reaches the window";
    // The link still passes the filter, so it is recorded with its address as before; only the
    // returned value changes.
    window.link_result = false;
    EXPECT_FALSE(os.open_link(BuildLink::StoreAndroid)) << "the window could not open it";
    os.vibrate(24);
    os.set_screen_dimming(false);
    os.show_message("Error 0");
    os.set_window_caption("Begin 100001(o_ui_button)");
    os.queue_integer_answer(7);
    EXPECT_EQ(os.get_integer("Act", "3"), 7) << "a queued answer comes before the window's entry";
    EXPECT_EQ(os.get_integer("Stage", "1"), 42) << "then the window asks";
    // Seven entries: the refused link and the question answered from the queue are missing,
    // although the record below has both.
    EXPECT_EQ(window.seen, (std::vector<std::string>{
                               "link 0", "link 0", "vibrate 24", "dim off", "message Error 0",
                               "caption Begin 100001(o_ui_button)", "ask Stage 1"}));
    EXPECT_EQ(os.calls(),
              (std::vector<std::string>{
                  "open_link 0 https://store.example.com/a", "open_link 1 refused",
                  "open_link 0 https://store.example.com/a", "vibrate 24", "screen_dimming off",
                  "message Error 0", "caption Begin 100001(o_ui_button)", "get_integer Act = 7",
                  "get_integer Stage = 42"}));

    // The window is declared after os and so is destroyed before it; detaching comes first.
    os.set_services(nullptr);
    os.vibrate(96);
    EXPECT_EQ(os.get_integer("Stage", "1"), 1) << "detached: the default answers";
    EXPECT_EQ(window.seen.size(), 7u) << "detached: nothing more reaches the window";
}
