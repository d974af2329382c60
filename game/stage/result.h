#pragma once

#include "game/widgets/zui_main.h"

namespace vm {

// The result screen of a stage run. So far it is the widget its opening
// makes; its count-up, rewards, Exit and Retry come with the result screen.
class sys_result_obj final : public ZuiWidget {
  public:
    int exp_check = 0;
    int item_check = 0;
};

// Opens the result screen inside the widget root at the GUI's top right
// corner, anchored at its own top right, with the two flags set; nothing
// without a root.
void re_sys_result_call(int exp_flag, int item_flag);

}  // namespace vm
