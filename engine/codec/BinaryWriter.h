#pragma once

#include <cstdint>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace engine {

// Little-endian values into a memory buffer; write the buffer to a file with engine::fs when done.
class BinaryWriter {
 public:
  BinaryWriter() = default;

  void WriteByte(std::uint8_t value) { buffer_.push_back(value); }
  void WriteBytes(ByteView bytes) { buffer_.insert(buffer_.end(), bytes.begin(), bytes.end()); }
  void WriteInt32(std::int32_t value);
  void WriteInt64(std::int64_t value);
  // The IEEE 754 bits of the float.
  void WriteSingle(float value);
  // UTF-8 bytes after their count as an unsigned 7-bit varint, lowest group first.
  void WriteString(std::string_view utf8);
  // UTF-8 bytes after their count as a signed 32-bit little-endian integer.
  void WriteInt32PrefixedString(std::string_view utf8);

  const Bytes& Data() const { return buffer_; }
  std::size_t Size() const { return buffer_.size(); }
  // Hands the buffer over and leaves the writer empty.
  Bytes Take() { return std::move(buffer_); }

 private:
  void WriteLittleEndian(std::uint64_t bits, int size);
  void WriteCount(std::size_t size);

  Bytes buffer_;
};

}  // namespace engine
