#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Text values of the QA traces, kept on one line and short.
class QaTraceValues {
 public:
  static constexpr std::size_t MaxLength = 48;

  // "-" for an absent or empty text; otherwise blanks, line feeds and carriage returns become "_", double
  // quotes single ones, and the text is cut to 48 characters (whole UTF-8 sequences are kept).
  static std::string Clean(std::optional<std::string_view> text) {
    if (!text || text->empty()) return "-";
    std::string cleaned;
    std::size_t characters = 0;
    for (const char c : *text) {
      const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
      if (!continuation && ++characters > MaxLength) break;
      cleaned.push_back(c == ' ' || c == '\n' || c == '\r' ? '_' : c == '"' ? '\'' : c);
    }
    return cleaned;
  }
};
