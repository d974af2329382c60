// The main of every game test program: the whole game registers once, before
// any test, as the program does, so every object type has the id it has in
// the game whatever a test defines afterwards.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/game_env.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    vm::test::register_game();
    return RUN_ALL_TESTS();
}
