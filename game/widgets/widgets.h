#pragma once

namespace vm {

// Defines every object type of the widget toolkit (idempotent).
void widgets_define_types();

}  // namespace vm
