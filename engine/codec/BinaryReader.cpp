/*
 * Decodes little-endian values by moving one cursor over a byte view. Reads go through Take, which
 * checks the bounds before it moves the cursor, so a failed read consumes nothing. The string
 * readers make several such reads in a row, so they remember where they began and put the cursor
 * back there when the count or the text is bad.
 */
#include "engine/codec/BinaryReader.h"

#include <bit>
#include <string>

#include "engine/Exception.h"
#include "engine/fs/File.h"
#include "engine/text/Utf.h"

namespace engine {

BinaryReader BinaryReader::FromFile(const std::string& path) {
  return BinaryReader(fs::ReadAllBytes(path));
}

BinaryReader::BinaryReader(BinaryReader&& other) noexcept
    : owned_(std::move(other.owned_)), data_(other.data_), pos_(other.pos_) {
  // A non-empty buffer means the view covers owned bytes, so it is taken again from the moved
  // vector; otherwise the view copied from other stays.
  if (!owned_.empty()) data_ = owned_;
  other.data_ = {};
  other.pos_ = 0;
}

ByteView BinaryReader::Take(std::size_t count) {
  // Comparing with Remaining() instead of adding count to pos_ cannot overflow, however large the
  // count.
  if (count > Remaining()) throw EndOfStream();
  const ByteView part = data_.subspan(pos_, count);
  pos_ += count;
  return part;
}

std::uint64_t BinaryReader::ReadLittleEndian(int size) {
  const ByteView bytes = Take(static_cast<std::size_t>(size));
  std::uint64_t bits = 0;
  // Bytes 34 12 give 0x34 | 0x12 << 8 = 0x1234. The byte is widened first because shifts reach 56
  // bits.
  for (int i = 0; i < size; ++i) bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  return bits;
}

std::uint8_t BinaryReader::ReadByte() {
  return Take(1)[0];
}

Bytes BinaryReader::ReadBytes(std::size_t count) {
  const ByteView bytes = Take(count);
  return Bytes(bytes.begin(), bytes.end());
}

std::int32_t BinaryReader::ReadInt32() {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLittleEndian(4)));
}

std::int64_t BinaryReader::ReadInt64() {
  return static_cast<std::int64_t>(ReadLittleEndian(8));
}

float BinaryReader::ReadSingle() {
  return std::bit_cast<float>(static_cast<std::uint32_t>(ReadLittleEndian(4)));
}

std::string BinaryReader::ReadUtf8(std::int64_t count, std::size_t rewindTo) {
  if (count < 0) {
    pos_ = rewindTo;
    throw IOError("The string has an invalid length of " + std::to_string(count) + " bytes.");
  }
  // Take would throw too, but would leave the cursor after the count, which is already consumed
  // here.
  if (static_cast<std::uint64_t>(count) > Remaining()) {
    pos_ = rewindTo;
    throw EndOfStream();
  }
  return text::ToValidUtf8(BytesToString(Take(static_cast<std::size_t>(count))));
}

std::string BinaryReader::ReadString() {
  const std::size_t start = pos_;
  std::uint32_t count = 0;
  for (int shift = 0;; shift += 7) {
    std::uint8_t b = 0;
    try {
      b = ReadByte();
    } catch (const EndOfStream&) {
      pos_ = start;
      throw;
    }
    // The fifth group carries only the top four bits of 32 and ends the count.
    if (shift == 28 && b > 0x0F) {
      pos_ = start;
      throw FormatError("Too many bytes in what should have been a 7-bit encoded integer.");
    }
    // Bytes AC 02 give 0x2C | 0x02 << 7 = 44 + 256 = 300.
    count |= static_cast<std::uint32_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) break;
  }
  // A count above the int32 range turns negative in this cast and is refused by ReadUtf8:
  // 0xFFFFFFFF arrives as -1.
  return ReadUtf8(static_cast<std::int32_t>(count), start);
}

std::string BinaryReader::ReadInt32PrefixedString() {
  const std::size_t start = pos_;
  const std::int32_t count = ReadInt32();
  return ReadUtf8(count, start);
}

}  // namespace engine
