#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The number and date conventions of one culture, from the engine's built-in table (no ICU). Texts are
// UTF-8. Values are .NET's for each culture, so texts formatted here match the stored texts and tables.
struct CultureInfo {
  // "ru-RU"; empty for the invariant culture.
  std::string name;
  // "Russian (Russia)"; "Invariant Language (Invariant Country)" for the invariant culture.
  std::string englishName;
  // "RU"; "IV" for the invariant culture.
  std::string twoLetterRegion;
  // "ru"; "iv" for the invariant culture.
  std::string twoLetterLanguage;

  // Numbers.
  std::string numberDecimalSeparator;
  std::string numberGroupSeparator;
  std::vector<int> numberGroupSizes;
  int numberDecimalDigits = 2;
  std::string negativeSign;
  std::string positiveSign;
  std::string percentSymbol;
  std::string perMilleSymbol;
  // The platform's pattern indexes: positive 0 "n %", 1 "n%", 2 "%n", 3 "% n"; negative 0 "-n %",
  // 1 "-n%", 2 "-%n", ... as the platform numbered them.
  int percentPositivePattern = 0;
  int percentNegativePattern = 0;
  int percentDecimalDigits = 2;
  std::string percentDecimalSeparator;
  std::string percentGroupSeparator;
  std::vector<int> percentGroupSizes;
  std::string nanSymbol;
  std::string positiveInfinitySymbol;
  std::string negativeInfinitySymbol;

  // Dates.
  std::string shortDatePattern;
  std::string longDatePattern;
  std::string shortTimePattern;
  std::string longTimePattern;
  // The standard "M" (month and day) and "Y" (year and month) formats.
  std::string monthDayPattern;
  std::string yearMonthPattern;
  std::string dateSeparator;
  std::string timeSeparator;
  std::string amDesignator;
  std::string pmDesignator;
  // Month names standing alone ("декабрь 2026 г."), in the case the language writes them there.
  std::array<std::string, 12> monthNames;
  std::array<std::string, 12> abbreviatedMonthNames;
  // Month names as they stand after a day number ("26 декабря"); equal to monthNames where the
  // language has no such form.
  std::array<std::string, 12> monthGenitiveNames;
  std::array<std::string, 7> dayNames;  // Sunday first
  std::array<std::string, 7> abbreviatedDayNames;

  // Casing: Turkish and Azeri map I/ı and İ/i apart.
  bool turkishCasing = false;

  bool IsInvariant() const { return name.empty(); }

  static const CultureInfo& Invariant();
  // The process's culture: chosen once at start from `--culture`, else LANG/LC_ALL, else invariant.
  static const CultureInfo& Current();
  // Safe from any thread. A culture outside the table is copied and kept for the rest of the run, so
  // references handed out by `Current()` stay valid.
  static void SetCurrent(const CultureInfo& culture);
  // A table entry by name ("ru-RU", case-insensitive; "" is the invariant culture); null when unknown.
  static const CultureInfo* Find(std::string_view name);
  // Every table entry in its fixed order, the invariant culture first.
  static const std::vector<const CultureInfo*>& All();
};

// The table entry for a POSIX locale such as "ru_RU.UTF-8": the entry of that language and region, else
// the first entry of that language; invariant for "C", "POSIX", empty or unknown languages.
const CultureInfo& CultureFromPosixLocale(std::string_view locale);

struct CultureChoice {
  const CultureInfo* culture = nullptr;
  // Set when the option named no culture, so the environment decided instead.
  std::string warning;
};

// The culture for a run: `option` (a culture name such as "ru-RU" or "ru_RU", or "invariant") when it
// is given and known, else `posixLocale` mapped onto the table.
CultureChoice ChooseCulture(std::string_view option, std::string_view posixLocale);
// The same with the locale read from LC_ALL, then LANG.
CultureChoice ChooseCultureFromEnvironment(std::string_view option);

// Sets the current culture for a scope and puts the previous one back; for tests.
class ScopedCurrentCulture {
 public:
  explicit ScopedCurrentCulture(const CultureInfo& culture);
  ~ScopedCurrentCulture();
  ScopedCurrentCulture(const ScopedCurrentCulture&) = delete;
  ScopedCurrentCulture& operator=(const ScopedCurrentCulture&) = delete;

 private:
  const CultureInfo& previous_;
};

}  // namespace engine
