#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace engine {

// Standard alphabet, "=" padding, no line breaks.
std::string Base64Encode(ByteView bytes);
inline std::string Base64Encode(std::string_view bytes) {
  return Base64Encode(AsBytes(bytes));
}

// The length of the Base64 text of `count` bytes.
std::size_t Base64Length(std::size_t count);
// Encodes the first `count` bytes of `buffer` over themselves: the buffer ends up holding exactly their
// Base64 text, grown within its capacity where that is enough.
void Base64EncodeInPlace(std::string& buffer, std::size_t count);

// Space, tab, CR and LF anywhere are ignored. The rest must be a multiple of 4 characters of the
// alphabet with at most two "=" at the very end; anything else raises FormatError.
Bytes Base64Decode(std::string_view text);

}  // namespace engine
