#pragma once

#include <optional>
#include <string_view>

namespace sdk::analytics {
class IPlatformSharedPrefs;
}

// Makes sure the consent framework's "IABTCF_gdprApplies" is stored as the integer 0 or 1 before an ad
// mediation SDK reads it: a boolean, a text or another whole-number type is rewritten as that integer; any
// other type is left with a warning. Never fails toward its callers.
class TcfPrefsNormalizer {
 public:
  static constexpr const char* GdprAppliesKey = "IABTCF_gdprApplies";

  // On the preferences of the running game (nothing when it has none).
  static void NormalizeBeforeAdsSdkInit();
  static void NormalizeBeforeAdsSdkInit(sdk::analytics::IPlatformSharedPrefs* prefs);
  // "1"/"true" give 1 and "0"/"false" 0 regardless of case; otherwise a 32-bit integer (sign and surrounding
  // white space allowed) gives 1 unless it is 0; anything else gives nothing.
  static std::optional<int> TryParseBooleanInt(std::string_view text);

 private:
  static void NormalizeGdprApplies(sdk::analytics::IPlatformSharedPrefs& prefs);
};
