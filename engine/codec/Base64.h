#pragma once

#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace engine {

// Standard alphabet, "=" padding, no line breaks.
std::string Base64Encode(ByteView bytes);
inline std::string Base64Encode(std::string_view bytes) {
  return Base64Encode(AsBytes(bytes));
}

// Space, tab, CR and LF anywhere are ignored. The rest must be a multiple of 4 characters of the
// alphabet with at most two "=" at the very end; anything else raises FormatError.
Bytes Base64Decode(std::string_view text);

}  // namespace engine
