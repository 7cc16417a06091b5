/*
 * Lets one field list drive both writing and reading of a row. Write and Read build an io object
 * over the stream and pass it to the list, which calls it once per field; the overload chosen by
 * the field's type decides the encoding.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "config/BinaryRowFields.h"

// The snapshot fields of the character rows: those of config/BinaryRowFields.h, plus doubles as their
// 64 bits and enumerations as their signed 32-bit number.
namespace character_row_fields {

// The using line keeps the base overloads visible, which the operators declared here would
// otherwise hide.
struct Writer : binary_row_fields::Writer {
  using binary_row_fields::Writer::operator();
  void operator()(double value) { writer.WriteInt64(std::bit_cast<std::int64_t>(value)); }
  void operator()(bool value) { writer.WriteInt32(value ? 1 : 0); }
  template <class E>
  requires std::is_enum_v<E>
  void operator()(const E& value) { writer.WriteInt32(static_cast<std::int32_t>(value)); }
};

struct Reader : binary_row_fields::Reader {
  using binary_row_fields::Reader::operator();
  void operator()(double& value) { value = std::bit_cast<double>(reader.ReadInt64()); }
  void operator()(bool& value) { value = reader.ReadInt32() != 0; }
  template <class E>
  requires std::is_enum_v<E>
  void operator()(E& value) { value = static_cast<E>(reader.ReadInt32()); }
};

template <class Row, class Fields>
void Write(engine::BinaryWriter& writer, const Row& row, Fields fields) {
  Writer io{{writer}};
  fields(io, row);
}

template <class Row, class Fields>
Row Read(engine::BinaryReader& reader, Fields fields) {
  // Fields that the list does not visit keep the row's default values.
  Row row;
  Reader io{{reader}};
  fields(io, row);
  return row;
}

}  // namespace character_row_fields
