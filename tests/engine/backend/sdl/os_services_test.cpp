// The window's OS services on SDL's dummy video driver: the caption, the
// screen saver switch, a rumble on a virtual controller, and links and boxes
// through replaceable system calls (no browser opens, no modal box waits).
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/os_services.h"
#include "engine/core/log.h"
#include "engine/platform/build_links.h"

namespace {

using eng::BuildLink;
using eng::sdl::Rumble;
using eng::sdl::SdlOs;

// Each test gets a hidden window and builds its SdlOs with make(), whose two hooks stand in for
// the system: they record links in opened and messages in shown, and return open_works and
// box_works. Tests flip those flags to play a failing system. The controller test also needs
// pump(), as SdlOs finds the controller through feeder, which learns of devices from SDL's events.
class SdlOsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // SDL_Init() picks the video driver, so the hint goes first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0)
            << SDL_GetError();
    }
    void SetUp() override {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        window = SDL_CreateWindow("Vesmire", 0, 0, 640, 360, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        feeder.close_all();
        // GoogleTest runs TearDown() even after a fatal failure in SetUp(), so the window may be
        // null here.
        if (window != nullptr) SDL_DestroyWindow(window);
    }
    // No input frame is begun: the tests read just pad_connected() from in, which shows a change
    // as soon as the event is fed.
    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) feeder.feed(e, in);
    }
    // The hooks capture the fixture, so a flag changed after make() still counts for the next
    // call.
    SdlOs make(const eng::LinkTable& links = eng::kBuildLinks) {
        return SdlOs(window, feeder, links,
                     {[this](const std::string& url) {
                          opened.push_back(url);
                          return open_works;
                      },
                      [this](SDL_Window* parent, const std::string& text) {
                          shown.push_back(text);
                          // A box without its parent window could open behind the game.
                          EXPECT_EQ(parent, window);
                          return box_works;
                      }});
    }
    SDL_Window* window = nullptr;
    eng::sdl::InputFeeder feeder;
    eng::Input in;
    std::vector<std::string> opened, shown;
    bool open_works = true, box_works = true;
};

TEST_F(SdlOsTest, TheCaptionIsTheWindowTitle) {
    SdlOs os = make();
    os.set_window_caption("Move 100001(o_ui_button) : 12, 40");
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Move 100001(o_ui_button) : 12, 40");
    SdlOs(nullptr, feeder, eng::kBuildLinks).set_window_caption("no window, no harm");
}

TEST_F(SdlOsTest, DimmingIsTheScreenSaverSwitch) {
    SdlOs os = make();
    // SDL turns the screen saver off by default, so the first true is already a change; the round
    // then tries both directions.
    for (bool on : {true, false, true}) {
        os.set_screen_dimming(on);
        EXPECT_EQ(SDL_IsScreenSaverEnabled() == SDL_TRUE, on);
    }
}

TEST_F(SdlOsTest, OnlyAllowedBuildLinksReachTheOpener) {
    // The entries stand in the order of BuildLink. The https and mailto links pass, while the file
    // link and the empty one are refused before the opener is called.
    SdlOs os =
        make({"https://store.example.com/a", "file:///etc/passwd", "", "mailto:help@example.com"});
    EXPECT_TRUE(os.open_link(BuildLink::StoreAndroid));
    EXPECT_FALSE(os.open_link(BuildLink::StoreIos));
    EXPECT_FALSE(os.open_link(BuildLink::SupportMailIos));
    EXPECT_TRUE(os.open_link(BuildLink::SupportMailOther));
    // 9 lies past the four entries and must be refused, not used as an index.
    EXPECT_FALSE(os.open_link(static_cast<BuildLink>(9))) << "no such link";
    open_works = false;
    EXPECT_FALSE(os.open_link(BuildLink::StoreAndroid)) << "the system could not open it";
    // The store link appears twice because the failed attempt still reached the opener; the
    // refused links do not appear.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://store.example.com/a", "mailto:help@example.com",
                                        "https://store.example.com/a"}));
}

TEST_F(SdlOsTest, MessagesGoToABoxOverTheWindowAndAFailedBoxIsLogged) {
    SdlOs os = make();
    os.show_message("Error 0");
    box_works = false;
    // Clearing the log here leaves just the failed box's line to count.
    eng::clear_log();
    os.show_message("ZUI Error : no root");
    EXPECT_EQ(shown, (std::vector<std::string>{"Error 0", "ZUI Error : no root"}));
    ASSERT_EQ(eng::log_lines().size(), 1u);
    EXPECT_TRUE(eng::log_lines()[0].starts_with("message box: "));
}

// What reached the virtual controller's motors.
std::vector<Rumble> g_felt;
// SDL takes a plain function pointer, so the values go to a global. The callback gets no duration,
// hence the 0 here and in the expected list.
int SDLCALL felt(void*, Uint16 low, Uint16 high) {
    g_felt.push_back({low, high, 0});
    return 0;
}

TEST_F(SdlOsTest, VibrationRumblesTheFirstControllerAndNothingWithoutOne) {
    SdlOs os = make();
    // The global outlives a test, so a repeated run would start with old values.
    g_felt.clear();
    os.vibrate(24);  // no controller: nothing, and no fault

    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // The rumble callback is why the device is described in a struct; the simpler attach call has
    // no place for one.
    desc.Rumble = felt;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    pump();
    ASSERT_TRUE(in.pad_connected(0));
    ASSERT_NE(feeder.first_controller(), nullptr);

    // Heavy hits shake harder than ordinary ones.
    const std::vector<int> effects = {24, 96, 82, 0, 7};
    // os was made before the controller was plugged in, so this works only if it asks feeder for
    // the controller at the time of the call.
    for (int effect : effects) os.vibrate(effect);
    std::vector<Rumble> expected;
    for (int effect : effects) {
        const Rumble r = eng::sdl::rumble_for(effect);
        expected.push_back({r.low, r.high, 0});
    }
    EXPECT_EQ(g_felt, expected);
    EXPECT_GT(eng::sdl::rumble_for(96).high, eng::sdl::rumble_for(24).high);

    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    pump();
    EXPECT_EQ(feeder.first_controller(), nullptr);
    // g_felt still holds the five earlier rumbles, so the check is that the count does not grow.
    const std::size_t before = g_felt.size();
    os.vibrate(96);
    EXPECT_EQ(g_felt.size(), before) << "unplugged: nothing";
}

}  // namespace
