// SPDX-License-Identifier: MIT
// What the game's tables of rows share: finding the row a field names, and
// checking at build time that a table holds one row for each value of its
// enumeration, in order.
#pragma once

#include <cstddef>
#include <optional>

namespace zivoka {

// The field of the first row whose key field equals the key; none where no row does.
template <class Table, class Key, class KeyOf, class FieldOf>
constexpr auto fieldOfRowWith(const Table& table, const Key& key, KeyOf keyOf, FieldOf fieldOf)
    -> std::optional<decltype(fieldOf(table[0]))>
{
    for (const auto& row : table)
        if (keyOf(row) == key)
            return fieldOf(row);
    return std::nullopt;
}

// Whether the table has a row for each of the enumeration's first count
// values, the row of value i at place i.
template <class Enum, class Table, class ValueOf>
constexpr bool rowsInOrderOf(const Table& table, ValueOf valueOf, std::size_t count)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        if (valueOf(table[i]) != static_cast<Enum>(i))
            return false;
    return table.size() == count;
}

}  // namespace zivoka
