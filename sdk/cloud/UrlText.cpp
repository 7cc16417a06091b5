#include "sdk/cloud/UrlText.h"

#include "engine/text/Unicode.h"

namespace sdk::cloud {

std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = engine::text::HexDigitValue(static_cast<unsigned char>(text[i + 1]));
      const int lo = engine::text::HexDigitValue(static_cast<unsigned char>(text[i + 2]));
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace sdk::cloud
