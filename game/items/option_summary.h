#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/types.h"
#include "game/data/element_colour.h"
#include "game/data/item_reads.h"

namespace vm {

using eng::Colour;
using eng::Real;

// Mode 0 of the extraction is the OptionTable of the data tables.

inline constexpr int kExtractTable = 0;
inline constexpr int kExtractSummary = 1;
inline constexpr int kExtractPrice = 2;

// Mode 0 answers the OptionTable, mode 1 the summary text
// ("refine,grade,count}texts"), mode 2 the price; any other mode the number 0.
using OptionExtractResult = std::variant<OptionTable, std::string, Real>;
OptionExtractResult re_item_option_extract(std::string_view option_string, Real item_level,
                                           std::string_view main_option, int mode);

// The three modes with their own result types.
OptionTable item_option_table(std::string_view option_string, Real item_level,
                              std::string_view main_option);
std::string item_option_summary(std::string_view option_string, Real item_level,
                                std::string_view main_option);
Real item_option_price(std::string_view option_string, Real item_level,
                       std::string_view main_option);

std::string re_get_element_name(int element);
Colour re_get_grade_color(int grade);
int re_get_grade_size(int grade);
std::string re_get_item_epicname(int n);

}  // namespace vm
