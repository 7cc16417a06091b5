/*
 * Looks up one key in a snapshot of all preferences and picks a conversion by the stored type:
 * text goes through TryParseBooleanInt, booleans and numbers through a test against zero. The
 * result is written back and committed, and the outcome is logged. Both public entry points lead
 * to the same private method, and a standard exception thrown there ends as a warning.
 */
#include "platform/TcfPrefsNormalizer.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <exception>
#include <string>

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "sdk/analytics/PlatformSharedPrefs.h"

namespace {

bool TcfEqualsIgnoreCase(std::string_view a, std::string_view b) {
  return engine::text::Equals(a, b, engine::text::StringComparison::OrdinalIgnoreCase);
}

// Each case must read the alternative that Type() names, because std::get throws on a mismatch.
std::optional<int> TcfTryConvertToIabBooleanInt(const sdk::analytics::PrefValue& value) {
  using sdk::analytics::PrefType;
  switch (value.Type()) {
    case PrefType::Boolean:
      return std::get<bool>(value.Value) ? 1 : 0;
    case PrefType::String:
      return TcfPrefsNormalizer::TryParseBooleanInt(std::get<std::string>(value.Value));
    case PrefType::Byte:
      return std::get<std::int8_t>(value.Value) != 0 ? 1 : 0;
    case PrefType::Short:
      return std::get<std::int16_t>(value.Value) != 0 ? 1 : 0;
    // Since only the low half counts, 4294967296 gives 0 while 4294967297 gives 1.
    case PrefType::Long:
      // The platform's intValue keeps the low 32 bits.
      return static_cast<std::int32_t>(std::get<std::int64_t>(value.Value)) != 0 ? 1 : 0;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<int> TcfPrefsNormalizer::TryParseBooleanInt(std::string_view text) {
  // The words are compared before any trimming, so "TRUE" gives 1 but " true " falls through to
  // the number parse and gives nothing.
  if (text == "1" || TcfEqualsIgnoreCase(text, "true")) return 1;
  if (text == "0" || TcfEqualsIgnoreCase(text, "false")) return 0;
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  std::string_view number = text.substr(begin, end - begin);
  // std::from_chars accepts a minus but no plus, so a leading plus is dropped first: "+5" becomes
  // "5" and gives 1.
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  std::int32_t parsed = 0;
  const auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
  // The whole text must be used up: "1x" leaves a rest and "2147483648" is out of range, so both
  // give nothing, while "-3" passes and gives 1.
  if (number.empty() || error != std::errc() || ptr != number.data() + number.size()) return std::nullopt;
  return parsed != 0 ? 1 : 0;
}

void TcfPrefsNormalizer::NormalizeBeforeAdsSdkInit() {
  NormalizeBeforeAdsSdkInit(LocatedService<sdk::analytics::IPlatformSharedPrefs>().get());
}

void TcfPrefsNormalizer::NormalizeBeforeAdsSdkInit(sdk::analytics::IPlatformSharedPrefs* prefs) {
  try {
    if (prefs) NormalizeGdprApplies(*prefs);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[TcfPrefsNormalizer]: Failed to normalize TCF SharedPreferences. ") + e.what());
  }
}

void TcfPrefsNormalizer::NormalizeGdprApplies(sdk::analytics::IPlatformSharedPrefs& prefs) {
  const auto all = prefs.GetAll();
  const auto found = all.find(GdprAppliesKey);
  if (found == all.end()) return;
  const sdk::analytics::PrefValue& value = found->second;
  const std::string className = value.ClassName();
  // A value already stored as an integer is left alone whatever its number, without a write or a
  // commit.
  if (className == "java.lang.Integer") return;
  const std::optional<int> converted = TcfTryConvertToIabBooleanInt(value);
  if (!converted) {
    engine::Log::Warning("[TcfPrefsNormalizer]: Unsupported IABTCF_gdprApplies type '" + className +
                         "', leaving value unchanged.");
    return;
  }
  prefs.PutInt(GdprAppliesKey, *converted);
  if (prefs.Commit())
    engine::Log::Info(fmt::format("[{0}]: Normalized {1} from {2} to int {3}.", "TcfPrefsNormalizer", GdprAppliesKey,
                                  className, *converted));
  else
    engine::Log::Warning("[TcfPrefsNormalizer]: Failed to commit normalized IABTCF_gdprApplies value.");
}
