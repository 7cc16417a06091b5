#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace engine {

using Md5Digest = std::array<std::uint8_t, 16>;

// MD5 of the bytes: raw, lower-case hex (32 digits) and Base64 (24 characters).
Md5Digest Md5(ByteView bytes);
std::string Md5Hex(ByteView bytes);
std::string Md5Base64(ByteView bytes);

inline Md5Digest Md5(std::string_view bytes) {
  return Md5(AsBytes(bytes));
}
inline std::string Md5Hex(std::string_view bytes) {
  return Md5Hex(AsBytes(bytes));
}
inline std::string Md5Base64(std::string_view bytes) {
  return Md5Base64(AsBytes(bytes));
}

}  // namespace engine
