#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/backend/sdl/platform.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The block's address is kept only in a masked form, so no scan finds it.
constexpr std::uintptr_t kMask = 0x5A5A5A5A5A5A5A5Aull;
[[gnu::noinline]] std::uintptr_t lose_a_block() {
    return reinterpret_cast<std::uintptr_t>(std::malloc(4096)) ^ kMask;
}
#endif

// The window tests run with the system's D-Bus leak excused and nothing more:
// with SDL up, a block lost by our own code is still reported.
TEST(SdlLeakCheck, ALeakOutsideTheSystemsDBusLibraryIsStillReported) {
#if defined(__SANITIZE_ADDRESS__)
    const char* lsan = std::getenv("LSAN_OPTIONS");
    ASSERT_NE(lsan, nullptr);
    EXPECT_NE(std::string(lsan).find("lsan.supp"), std::string::npos);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    std::string error;
    ASSERT_TRUE(eng::sdl::init_sdl(&error)) << error;
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);  // SDL alone: nothing of ours
    const std::uintptr_t lost = lose_a_block();
    std::fprintf(stderr, "(the leak report below is this test's own, and expected)\n");
    EXPECT_NE(__lsan_do_recoverable_leak_check(), 0);
    std::free(reinterpret_cast<void*>(lost ^ kMask));
#else
    GTEST_SKIP() << "only the sanitizer build checks leaks";
#endif
}

}  // namespace
