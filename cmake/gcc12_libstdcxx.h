// Included before every source by GCC 12 builds (CMakeLists.txt). Its
// optimiser reports false -Wrestrict overlaps inside libstdc++'s own string
// code (char_traits.h) once that code is inlined into ours at -O2 and above.
// The standard library's headers are included here, under the exception, and
// so only their lines carry it; our own code keeps the warning.
#pragma once

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#include <string>
#include <string_view>
#pragma GCC diagnostic pop
