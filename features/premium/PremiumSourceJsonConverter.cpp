/*
 * Turns stored JSON into a premium source and back: Read picks a branch by the token's kind, and
 * what matches no defined source ends as Legacy, not as an error.
 */
#include "features/premium/PremiumSourceJsonConverter.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/json/Json.h"

EPremiumSource PremiumSourceJsonConverter::Read(const engine::Json& token) {
  if (token.is_null()) return EPremiumSource::None;
  if (token.is_number_integer()) {
    // The range is checked in the token's own signedness before the narrowing cast: 4294967297 cut
    // to 32 bits would become 1 and could pass for a defined source.
    const bool fits = token.is_number_unsigned()
                          ? token.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                          : token.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                token.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) return EPremiumSource::Legacy;
    const auto value = static_cast<EPremiumSource>(static_cast<int>(token.get<std::int64_t>()));
    return engine::Enum::IsDefined(value) ? value : EPremiumSource::Legacy;
  }
  if (token.is_string()) {
    const std::string text = token.get<std::string>();
    // Names only: a number in a text is not a stored name.
    if (!text.empty() && ((text.front() >= '0' && text.front() <= '9') || text.front() == '-' || text.front() == '+'))
      return EPremiumSource::Legacy;
    EPremiumSource source = EPremiumSource::None;
    if (engine::Enum::TryParse(text, source, true) && engine::Enum::IsDefined(source)) return source;
    return EPremiumSource::Legacy;
  }
  // A fraction, boolean, array or object ends here.
  return EPremiumSource::Legacy;
}

void PremiumSourceJsonConverter::Write(EPremiumSource source, engine::json::Output& out) {
  out.String(engine::Enum::ToString(source));
}
