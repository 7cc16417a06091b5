#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The platform's languages; the values are fixed (saved and compared by number).
enum class SystemLanguage : std::int32_t {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  // The platform's old spelling of the same value.
  Hugarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Hindi = 42,
  Unknown = 43,
};

struct SystemLanguageInfo {
  SystemLanguage value;
  std::string_view name;
  // ISO 639-1 code and the region a culture name falls back to when the locale gives none.
  std::string_view isoCode;
  std::string_view defaultRegion;
};

// Every value once, in value order.
std::span<const SystemLanguageInfo> SystemLanguages();

// "Russian"; "Hungarian" for 18; empty for a value outside the table.
std::string_view SystemLanguageName(SystemLanguage language);
// Exact-case name ("Hugarian" is accepted too).
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);

// The language the device reports, with the culture ("ru-RU") and region ("RU") beside it.
struct DeviceLocale {
  SystemLanguage language = SystemLanguage::Unknown;
  std::string cultureName = "en-US";
  std::string regionCode = "US";
};

// From a POSIX locale such as "ru_RU.UTF-8", "pt_BR", "sr_RS@latin" or "de"; "C", "POSIX" and unknown
// languages give Unknown with "en-US".
DeviceLocale LocaleFromPosix(std::string_view locale);
// A language chosen by name: its culture in its main region.
DeviceLocale LocaleForLanguage(SystemLanguage language);
// The first set of LC_ALL, LC_MESSAGES and LANG, empty when none is.
std::string PosixLocaleFromEnvironment();

}  // namespace engine
