#pragma once

#include "engine/world/instance.h"

namespace vm {

// The process exit code after the start-up refused an OS it does not run on.
inline constexpr int kExitUnsupportedOs = 3;
// The save file in the data folder.
inline constexpr const char* kSaveName = "p0.dat";

// Room 0's only instance: its creation handler is the whole start-up, run
// once when the program enters room 0. It has no other handler.
class init_game final : public eng::Instance {
  protected:
    void on_create() override;
};

}  // namespace vm
