// The developers' number entry in a window, on SDL's dummy video driver:
// the test types into it by pushing SDL's own events before each of its
// waits, as a keyboard would, and reads what it drew from its draw hook.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "engine/backend/sdl/integer_entry.h"
#include "engine/backend/sdl/os_services.h"
#include "engine/platform/build_links.h"

namespace {

using eng::sdl::EntryLine;
using eng::sdl::EntryPicture;
using eng::sdl::SdlOs;

// Copying one byte less than the buffer holds into a zeroed event keeps the text terminated; a
// longer string is cut.
SDL_Event text(const char* s) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, s, sizeof(e.text.text) - 1);
    return e;
}

// Fills in state and scancode as well as the symbol, so the event looks like one from a keyboard.
// A non-zero repeat stands for a key being held down.
SDL_Event key(SDL_Keycode k, Uint32 type = SDL_KEYDOWN, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.sym = k;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
    return e;
}

// Enough for events whose type says it all, such as SDL_QUIT; for others the caller fills in the
// rest.
SDL_Event of_type(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST(EntryLine, TakesDigitsAndALeadingMinusAndAnswersOnlyWholeNumbers) {
    struct Case {
        const char* start;
        const char* typed;
        int erased;
        const char* line;
        std::optional<std::int64_t> number;
    };
    // Typed text is filtered but the starting text is not: "1.5" typed gives "15", while as a
    // default it stays "1.5" and has no number. The line stops at 20 characters, just enough for
    // the lowest 64-bit value with its minus; twenty nines fit the line but not the number.
    const std::vector<Case> cases = {
        {"5", "12", 1, "12", 12},
        {"321", "7", 2, "37", 37},
        {"0", "-4", 1, "-4", -4},
        {"", "4-2", 0, "42", 42},  // a minus only leads
        {"", "-", 0, "-", std::nullopt},
        {"8", "", 1, "", std::nullopt},
        {"", "abc 1.5", 0, "15", 15},   // nothing but digits
        {"", "", 3, "", std::nullopt},  // erasing an empty line is no fault
        {"007", "", 0, "007", 7},
        {"1.5", "", 0, "1.5", std::nullopt},  // an untouched default that is no whole number
        {"", "99999999999999999999", 0, "99999999999999999999", std::nullopt},  // too big
        {"", "123456789012345678901234", 0, "12345678901234567890", std::nullopt},
        {"Gold\xC3\xA9", "", 1, "Gold", std::nullopt},  // a whole character goes
    };
    for (const Case& c : cases) {
        EntryLine line(c.start);
        // Erasing comes before typing: "321" loses two characters to become "3", and "7" makes it
        // "37". In the last row one call removes both bytes of a UTF-8 character.
        for (int i = 0; i < c.erased; ++i) line.erase_last();
        line.type(c.typed);
        EXPECT_EQ(line.text(), c.line) << c.start << " + " << c.typed;
        EXPECT_EQ(line.number(), c.number) << c.start << " + " << c.typed;
    }
}

// get_integer() runs its own loop, calling the draw hook and then the wait hook before it reads
// SDL's queue. make() points these hooks at the fixture: pictures go to drawn, and each wait
// pushes the front of batches. A test therefore scripts the whole session in batches before it
// calls get_integer(), then checks the answer, the counters and what is left in the queue.
class IntegerEntryTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The hint has to be in place before SDL_Init() chooses a driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    void SetUp() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    // An entry in the window's services whose waits each get the next batch
    // of events; one left waiting with nothing more to get is closed.
    SdlOs make() {
        // No window is needed, as the drawing goes to the hook.
        SdlOs os(nullptr, feeder, eng::kBuildLinks);
        os.set_entry({[this](const EntryPicture& p) { drawn.push_back(p); },
                      [this] {
                          ++waits;
                          // ADD_FAILURE() records the failure without stopping anything, so the
                          // quit event is what ends get_integer(); without it the test would hang.
                          if (batches.empty()) {
                              ADD_FAILURE() << "the entry waits for more";
                              SDL_Event q = of_type(SDL_QUIT);
                              SDL_PushEvent(&q);
                              return;
                          }
                          // SDL_PushEvent() copies the event, so the batch can be dropped right
                          // after.
                          for (SDL_Event& e : batches.front()) SDL_PushEvent(&e);
                          batches.pop_front();
                      }},
                     [this] { ++quits; });
        // The hooks capture the fixture and not os, so they stay valid when os is returned to the
        // test.
        return os;
    }

    eng::sdl::InputFeeder feeder;
    std::deque<std::vector<SDL_Event>> batches;
    std::vector<EntryPicture> drawn;
    int waits = 0, quits = 0;
};

TEST_F(IntegerEntryTest, EnterEscapeAndClosingTheWindowAnswer) {
    struct Case {
        const char* what;
        const char* default_text;
        std::deque<std::vector<SDL_Event>> batches;
        std::int64_t answer;
        int quits;
    };
    std::vector<Case> cases;
    cases.push_back({"a typed number",
                     "5",
                     {{key(SDLK_BACKSPACE)}, {text("1"), text("2")}, {key(SDLK_RETURN)}},
                     12,
                     0});
    // A repeated Backspace counts, unlike a repeated Enter: "321" becomes "32", then "3", then
    // "37".
    cases.push_back({"Backspace and the keypad's Enter",
                     "321",
                     {{key(SDLK_BACKSPACE), key(SDLK_BACKSPACE, SDL_KEYDOWN, 1), text("7")},
                      {key(SDLK_KP_ENTER)}},
                     37,
                     0});
    cases.push_back(
        {"a negative number", "0", {{key(SDLK_BACKSPACE), text("-4")}, {key(SDLK_RETURN)}}, -4, 0});
    cases.push_back({"the default untouched", "8", {{key(SDLK_RETURN)}}, 8, 0});
    // A line that holds no number gives back the default, here 3, although Enter was pressed.
    cases.push_back({"a lone minus is no number",
                     "3",
                     {{key(SDLK_BACKSPACE), text("-"), key(SDLK_RETURN)}},
                     3,
                     0});
    cases.push_back({"letters are no number",
                     "3",
                     {{key(SDLK_BACKSPACE), text("ab")}, {key(SDLK_RETURN)}},
                     3,
                     0});
    // The first batch leaves "12" and a repeated Enter, which is passed over; the fresh Enter in
    // the second batch gives the answer.
    cases.push_back({"a held Enter answers nothing",
                     "1",
                     {{text("2"), key(SDLK_RETURN, SDL_KEYDOWN, 1)}, {key(SDLK_RETURN)}},
                     12,
                     0});
    // Typing makes the line "39", but Escape drops it and the default 3 comes back.
    cases.push_back({"Escape", "3", {{text("9")}, {key(SDLK_ESCAPE)}}, 3, 0});
    cases.push_back({"the back button", "3", {{text("9"), key(SDLK_AC_BACK)}}, 3, 0});
    // Closing the window answers with the default too, and also calls the quit hook once so that
    // the program can end.
    cases.push_back({"the window closed", "3", {{text("9")}, {of_type(SDL_QUIT)}}, 3, 1});
    for (Case& c : cases) {
        // SDL's queue outlives a case, so an event left unread by one would be typed into the
        // next.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        batches = std::move(c.batches);
        quits = 0;
        SdlOs os = make();
        EXPECT_EQ(os.get_integer("Act", c.default_text), c.answer) << c.what;
        EXPECT_EQ(quits, c.quits) << c.what;
        // The answer alone would not show a repeated Enter being accepted, since the line reads
        // "12" at that point too; the batch left over would.
        EXPECT_TRUE(batches.empty()) << c.what << ": answered too early";
    }
}

TEST_F(IntegerEntryTest, ItDrawsThePromptAndTheLineBeforeEachWait) {
    // With one event per wait, each key gets its own picture: "3", then the empty line, "4" and
    // "42". Enter ends the entry without another one.
    batches = {{key(SDLK_BACKSPACE)}, {text("4")}, {text("2")}, {key(SDLK_RETURN)}};
    SdlOs os = make();
    EXPECT_EQ(os.get_integer("0-Lv 1-Gold 2-Gem 3-Refinestone", "3"), 42);
    ASSERT_EQ(waits, 4);
    std::vector<std::string> lines;
    for (const EntryPicture& p : drawn) {
        EXPECT_EQ(p.prompt, "0-Lv 1-Gold 2-Gem 3-Refinestone");
        lines.push_back(p.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"3", "", "4", "42"}));
    EXPECT_GT(os.modal_ticks(), 0u) << "the frame clock leaves the entry's time out";
}

// What was typed is the entry's; what the game saw pressed before (a key's
// release), the window's own events and what comes after the answer wait
// for the game's next frame, in their order.
TEST_F(IntegerEntryTest, TheGamesEventsWaitForItsNextFrame) {
    SDL_Event moved = of_type(SDL_WINDOWEVENT);
    moved.window.event = SDL_WINDOWEVENT_MOVED;
    // Everything is queued at once, so the entry has to sort it: it takes the text and the press
    // of Return, and must neither lose nor reorder the rest.
    batches = {{key(SDLK_PAGEDOWN, SDL_KEYUP), text("5"), moved, key(SDLK_RETURN),
                key(SDLK_RETURN, SDL_KEYUP), key(SDLK_x)}};
    SdlOs os = make();
    EXPECT_EQ(os.get_integer("Act", "0"), 5);
    std::vector<std::string> left;
    SDL_Event e;
    // Reads the queue as the game's next frame would; an event the entry should have taken would
    // show up here as an extra line.
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_KEYUP || e.type == SDL_KEYDOWN)
            left.push_back(std::string(e.type == SDL_KEYUP ? "up " : "down ") +
                           SDL_GetKeyName(e.key.keysym.sym));
        else if (e.type == SDL_WINDOWEVENT)
            left.push_back("window " + std::to_string(e.window.event));
        else
            left.push_back("type " + std::to_string(e.type));
    }
    // The release of Return reaches the game although its press went to the entry, and the X
    // behind it was not typed.
    EXPECT_EQ(left, (std::vector<std::string>{"up PageDown",
                                              "window " + std::to_string(SDL_WINDOWEVENT_MOVED),
                                              "up Return", "down X"}));
}

}  // namespace
