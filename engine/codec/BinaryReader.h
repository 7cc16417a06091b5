#pragma once

#include <cstdint>
#include <string>

#include "engine/codec/Bytes.h"

namespace engine {

// Little-endian values from a memory buffer, the counterpart of BinaryWriter. Reading past the end raises
// EndOfStream and leaves the position where it was.
class BinaryReader {
 public:
  // Reads from bytes the caller keeps alive.
  explicit BinaryReader(ByteView data) : data_(data) {}
  // Reads from its own copy.
  explicit BinaryReader(Bytes&& data) : owned_(std::move(data)), data_(owned_) {}
  // The whole file, read up front (engine::fs errors).
  static BinaryReader FromFile(const std::string& path);

  BinaryReader(BinaryReader&& other) noexcept;
  BinaryReader& operator=(BinaryReader&&) = delete;
  BinaryReader(const BinaryReader&) = delete;
  BinaryReader& operator=(const BinaryReader&) = delete;

  std::uint8_t ReadByte();
  Bytes ReadBytes(std::size_t count);
  std::int32_t ReadInt32();
  std::int64_t ReadInt64();
  float ReadSingle();
  // Count as an unsigned 7-bit varint (at most 5 bytes, else FormatError; a count above int32 raises
  // IOError), then that many UTF-8 bytes; invalid UTF-8 comes back as U+FFFD.
  std::string ReadString();
  // Count as a signed 32-bit little-endian integer (negative: IOError), then that many UTF-8 bytes.
  std::string ReadInt32PrefixedString();

  std::size_t Position() const { return pos_; }
  std::size_t Length() const { return data_.size(); }
  std::size_t Remaining() const { return data_.size() - pos_; }
  bool AtEnd() const { return pos_ == data_.size(); }

 private:
  ByteView Take(std::size_t count);
  std::uint64_t ReadLittleEndian(int size);
  std::string ReadUtf8(std::int64_t count, std::size_t rewindTo);

  Bytes owned_;
  ByteView data_;
  std::size_t pos_ = 0;
};

}  // namespace engine
