#pragma once

#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace engine {

// SHA-256 of the bytes as lower-case hex (64 digits); defined with MD5 in Md5.cpp, over the same digest code.
std::string Sha256Hex(ByteView bytes);

inline std::string Sha256Hex(std::string_view bytes) {
  return Sha256Hex(AsBytes(bytes));
}

}  // namespace engine
