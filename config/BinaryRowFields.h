#pragma once

#include <cstdint>
#include <string>

#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"

// Writes and reads a row's fields in the binary snapshot format: strings length-prefixed UTF-8, floats
// single precision, integers signed 32-bit, flags one byte (0 or 1). A row type's codec describes its fields once, as a visitor
// `fields(io, row)` calling `io(row.Field)` in snapshot order, and that one description serves both
// directions, so the write and read orders cannot drift. Any other field type fails to compile.
namespace binary_row_fields {

struct Writer {
  engine::BinaryWriter& writer;
  void operator()(const std::string& value) { writer.WriteString(value); }
  void operator()(float value) { writer.WriteSingle(value); }
  void operator()(std::int32_t value) { writer.WriteInt32(value); }
  void operator()(bool value) { writer.WriteByte(value ? 1 : 0); }
  template <class T>
  void operator()(const T&) = delete;
};

struct Reader {
  engine::BinaryReader& reader;
  void operator()(std::string& value) { value = reader.ReadString(); }
  void operator()(float& value) { value = reader.ReadSingle(); }
  void operator()(std::int32_t& value) { value = reader.ReadInt32(); }
  void operator()(bool& value) { value = reader.ReadByte() != 0; }
  template <class T>
  void operator()(T&) = delete;
};

template <class Row, class Fields>
void Write(engine::BinaryWriter& writer, const Row& row, Fields fields) {
  Writer io{writer};
  fields(io, row);
}

template <class Row, class Fields>
Row Read(engine::BinaryReader& reader, Fields fields) {
  Row row;
  Reader io{reader};
  fields(io, row);
  return row;
}

}  // namespace binary_row_fields
