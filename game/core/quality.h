#pragma once

namespace vm {

// Writes the quality preset of low_mode 0-2 into global2 and logs its line;
// any other value changes nothing and answers false. The start-up and the
// settings popup apply the same table.
bool quality_preset_apply(int low_mode);

}  // namespace vm
