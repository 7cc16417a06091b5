#pragma once

#include <optional>
#include <string>
#include <string_view>

// The system clipboard for texts the player may paste elsewhere (ids, codes).
class ClipboardUtils {
 public:
  // Puts `text` on the clipboard and answers true; an absent or empty text leaves the clipboard alone
  // and answers false.
  static bool Copy(std::string_view text);
  static bool Copy(const std::string& text) { return Copy(std::string_view(text)); }
  static bool Copy(const std::optional<std::string>& text) { return text.has_value() && Copy(*text); }
  static bool Copy(const char* text) { return text != nullptr && Copy(std::string_view(text)); }
};
