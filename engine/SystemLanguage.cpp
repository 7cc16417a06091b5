/*
 * Maps between language values, their names and POSIX locale strings such as those in LANG. One
 * constant table supplies names, ISO codes and default regions, and a small alias table covers
 * locale codes that its rows lack. LocaleFromPosix parses a string into a language, a culture code
 * and a region, while LocaleForLanguage builds the same kind of result from a language alone.
 * Input that is not recognised gives a default-constructed or empty answer, not an exception.
 */
#include "engine/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace engine {

namespace {

using L = SystemLanguage;

// Row order matters: Find uses the enum value as the index, so each row must sit at the position
// of its value. Unknown has to stay last, because LocaleFromPosix leaves out the final row when it
// searches by code.
constexpr std::array<SystemLanguageInfo, 44> kLanguages{{
    {L::Afrikaans, "Afrikaans", "af", "ZA"},
    {L::Arabic, "Arabic", "ar", "SA"},
    {L::Basque, "Basque", "eu", "ES"},
    {L::Belarusian, "Belarusian", "be", "BY"},
    {L::Bulgarian, "Bulgarian", "bg", "BG"},
    {L::Catalan, "Catalan", "ca", "ES"},
    {L::Chinese, "Chinese", "zh", "CN"},
    {L::Czech, "Czech", "cs", "CZ"},
    {L::Danish, "Danish", "da", "DK"},
    {L::Dutch, "Dutch", "nl", "NL"},
    {L::English, "English", "en", "US"},
    {L::Estonian, "Estonian", "et", "EE"},
    {L::Faroese, "Faroese", "fo", "FO"},
    {L::Finnish, "Finnish", "fi", "FI"},
    {L::French, "French", "fr", "FR"},
    {L::German, "German", "de", "DE"},
    {L::Greek, "Greek", "el", "GR"},
    {L::Hebrew, "Hebrew", "he", "IL"},
    {L::Hungarian, "Hungarian", "hu", "HU"},
    {L::Icelandic, "Icelandic", "is", "IS"},
    {L::Indonesian, "Indonesian", "id", "ID"},
    {L::Italian, "Italian", "it", "IT"},
    {L::Japanese, "Japanese", "ja", "JP"},
    {L::Korean, "Korean", "ko", "KR"},
    {L::Latvian, "Latvian", "lv", "LV"},
    {L::Lithuanian, "Lithuanian", "lt", "LT"},
    {L::Norwegian, "Norwegian", "nb", "NO"},
    {L::Polish, "Polish", "pl", "PL"},
    {L::Portuguese, "Portuguese", "pt", "PT"},
    {L::Romanian, "Romanian", "ro", "RO"},
    {L::Russian, "Russian", "ru", "RU"},
    {L::SerboCroatian, "SerboCroatian", "sr", "RS"},
    {L::Slovak, "Slovak", "sk", "SK"},
    {L::Slovenian, "Slovenian", "sl", "SI"},
    {L::Spanish, "Spanish", "es", "ES"},
    {L::Swedish, "Swedish", "sv", "SE"},
    {L::Thai, "Thai", "th", "TH"},
    {L::Turkish, "Turkish", "tr", "TR"},
    {L::Ukrainian, "Ukrainian", "uk", "UA"},
    {L::Vietnamese, "Vietnamese", "vi", "VN"},
    {L::ChineseSimplified, "ChineseSimplified", "zh", "CN"},
    {L::ChineseTraditional, "ChineseTraditional", "zh", "TW"},
    {L::Hindi, "Hindi", "hi", "IN"},
    {L::Unknown, "Unknown", "en", "US"},
}};

// Codes a locale may use besides the table's own: old ISO codes and the languages folded into one value.
struct Alias {
  std::string_view code;
  SystemLanguage language;
  // The code put into the culture name, which can differ from the one in the language's row: nn
  // stays nn although the Norwegian row says nb, while no becomes nb.
  std::string_view normalized;
};
constexpr std::array<Alias, 7> kAliases{{
    {"iw", L::Hebrew, "he"},
    {"in", L::Indonesian, "id"},
    {"no", L::Norwegian, "nb"},
    {"nn", L::Norwegian, "nn"},
    {"hr", L::SerboCroatian, "hr"},
    {"bs", L::SerboCroatian, "bs"},
    {"sh", L::SerboCroatian, "sr"},
}};

// Null for a value past the end of the table.
const SystemLanguageInfo* Find(SystemLanguage language) {
  const auto index = static_cast<std::size_t>(language);
  return index < kLanguages.size() ? &kLanguages[index] : nullptr;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast is needed because tolower is undefined for negative values other than EOF, which
  // bytes above 127 become where char is signed.
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool AllAlpha(std::string_view s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

bool AllDigits(std::string_view s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// English with en and GB gives the culture name en-GB and the region GB.
DeviceLocale Make(SystemLanguage language, std::string_view code, std::string_view region) {
  return DeviceLocale{language, std::string(code) + "-" + std::string(region), std::string(region)};
}

}  // namespace

std::span<const SystemLanguageInfo> SystemLanguages() {
  return kLanguages;
}

std::string_view SystemLanguageName(SystemLanguage language) {
  const auto* info = Find(language);
  return info ? info->name : std::string_view{};
}

// The match is exact and case-sensitive. Unknown is itself a row, so that name parses to a value;
// nullopt means the name was not recognised.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
  for (const auto& info : kLanguages)
    if (info.name == name) return info.value;
  if (name == "Hugarian") return SystemLanguage::Hungarian;
  return std::nullopt;
}

DeviceLocale LocaleFromPosix(std::string_view locale) {
  // language[_territory][.codeset][@modifier]; "-" is taken as "_" too.
  locale = locale.substr(0, locale.find_first_of(".@"));
  // By now en_GB.UTF-8 is en_GB, which splits into en and GB. A doubled separator yields an empty
  // part, which the region loop passes over.
  std::vector<std::string_view> parts;
  while (!locale.empty()) {
    const auto cut = locale.find_first_of("_-");
    parts.push_back(locale.substr(0, cut));
    locale = cut == std::string_view::npos ? std::string_view{} : locale.substr(cut + 1);
  }
  // The C and POSIX locales end here, as their names have one and five letters.
  if (parts.empty() || parts[0].size() < 2 || parts[0].size() > 3 || !AllAlpha(parts[0])) return {};

  const std::string code = Lower(parts[0]);
  std::string script;
  std::string region;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const auto part = parts[i];
    // Four letters are a script, taken only before a region, and the first region ends the scan:
    // zh_Hant_HK gives hant and HK. A three-digit area code also counts as a region, as in es_419.
    if (part.size() == 4 && AllAlpha(part) && script.empty() && region.empty()) {
      script = Lower(part);
    } else if ((part.size() == 2 && AllAlpha(part)) || (part.size() == 3 && AllDigits(part))) {
      region = Upper(part);
      break;
    }
  }

  SystemLanguage language = SystemLanguage::Unknown;
  std::string cultureCode = code;
  // Chinese is settled by script and region because three rows share the code zh, and a search by
  // code would stop at the first. So zh_HK gives ChineseTraditional, zh_SG ChineseSimplified and a
  // bare zh Chinese.
  if (code == "zh") {
    const bool traditional = script == "hant" || region == "TW" || region == "HK" || region == "MO";
    const bool simplified = script == "hans" || region == "CN" || region == "SG";
    language = traditional ? L::ChineseTraditional : simplified ? L::ChineseSimplified : L::Chinese;
  } else if (const auto alias = std::find_if(kAliases.begin(), kAliases.end(),
                                             [&](const Alias& a) { return a.code == code; });
             alias != kAliases.end()) {
    language = alias->language;
    cultureCode = alias->normalized;
  } else {
    // The shortened range keeps the Unknown row out of the search; a code in neither table gives
    // the default locale.
    const auto found = std::find_if(kLanguages.begin(), kLanguages.end() - 1,
                                    [&](const SystemLanguageInfo& info) { return info.isoCode == code; });
    if (found == kLanguages.end() - 1) return {};
    language = found->value;
  }
  // Without a region the language's default fills in: de becomes de-DE, and no becomes nb-NO.
  return Make(language, cultureCode,
              region.empty() ? Find(language)->defaultRegion : std::string_view(region));
}

DeviceLocale LocaleForLanguage(SystemLanguage language) {
  const auto* info = Find(language);
  // Unknown has a row with en and US, so without this test it would be answered as American
  // English.
  if (!info || language == SystemLanguage::Unknown) return {};
  return Make(language, info->isoCode, info->defaultRegion);
}

std::string PosixLocaleFromEnvironment() {
  // The first variable that is set and not empty wins, in the POSIX order of precedence; an empty
  // LC_ALL does not hide LANG.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

}  // namespace engine
