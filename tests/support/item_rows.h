#pragma once

#include <vector>

namespace vm::test {

// One field of every row of an item record table, in row order:
// rows_field(database().inven_rows, &InvenRow::inven_level).
template <class Row, class Field>
std::vector<Field> rows_field(const std::vector<Row>& rows, Field Row::*field) {
    std::vector<Field> out;
    out.reserve(rows.size());
    for (const Row& r : rows) out.push_back(r.*field);
    return out;
}

}  // namespace vm::test
