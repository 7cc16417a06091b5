/*
 * Appends little-endian values to a growing byte buffer. Integers and floats are turned into their
 * unsigned bit pattern and share one loop for the byte order, while strings get a checked count
 * and then their bytes as given.
 */
#include "engine/codec/BinaryWriter.h"

#include <bit>
#include <limits>

#include "engine/Exception.h"

namespace engine {

void BinaryWriter::WriteLittleEndian(std::uint64_t bits, int size) {
  for (int i = 0; i < size; ++i) buffer_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void BinaryWriter::WriteInt32(std::int32_t value) {
  WriteLittleEndian(static_cast<std::uint32_t>(value), 4);
}

void BinaryWriter::WriteInt64(std::int64_t value) {
  WriteLittleEndian(static_cast<std::uint64_t>(value), 8);
}

void BinaryWriter::WriteSingle(float value) {
  WriteLittleEndian(std::bit_cast<std::uint32_t>(value), 4);
}

void BinaryWriter::WriteCount(std::size_t size) {
  // Readers take counts as int32.
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw ArgumentOutOfRange("The string is too long to be written.");
  }
}

void BinaryWriter::WriteString(std::string_view utf8) {
  // Checked before anything is appended, so a refused string leaves the buffer as it was.
  WriteCount(utf8.size());
  auto n = static_cast<std::uint32_t>(utf8.size());
  while (n >= 0x80) {
    // The cast drops the bits above the low byte, and bit 7 says more follow: 300 goes out as AC,
    // then 02.
    buffer_.push_back(static_cast<std::uint8_t>(n | 0x80));
    n >>= 7;
  }
  buffer_.push_back(static_cast<std::uint8_t>(n));
  WriteBytes(AsBytes(utf8));
}

void BinaryWriter::WriteInt32PrefixedString(std::string_view utf8) {
  WriteCount(utf8.size());
  WriteInt32(static_cast<std::int32_t>(utf8.size()));
  WriteBytes(AsBytes(utf8));
}

}  // namespace engine
