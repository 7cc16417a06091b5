/*
 * Converts the text to UTF-16 first, then lets the unit-wise overload do the mixing.
 */
#include "engine/codec/Fnv1a.h"

#include "engine/text/Utf.h"

namespace engine {

Fnv1a64& Fnv1a64::AddUtf16(std::string_view utf8) {
  return AddUtf16(std::u16string_view(text::Utf8ToUtf16(utf8)));
}

}  // namespace engine
