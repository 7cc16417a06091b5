/*
 * Keeps a fixed table of cultures, built on first use, and the process-wide choice of the current
 * one. Each maker starts from Base, sets what differs and ends with FinishPercent; the entries
 * then stay at fixed addresses, so cultures are passed around as pointers and references.
 * SetCurrent publishes a pointer through one atomic slot, first copying a culture from outside the
 * table into a store with its own mutex. The choosing functions turn an option or a POSIX locale
 * name into a table entry and fall back to the invariant one.
 */
#include "engine/globalization/CultureInfo.h"

#include <atomic>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace engine {

namespace {

// A no-break space between digit groups keeps a number on one line. In UTF-8 it takes two bytes,
// so a separator cannot be treated as a single char.
constexpr const char* kNbsp = "\u00A0";

const std::array<std::string, 12> kEnglishMonths = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
const std::array<std::string, 12> kEnglishMonthsShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday has index 0, as in tm_wday; the day arrays of the other languages must start with it too.
const std::array<std::string, 7> kEnglishDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
const std::array<std::string, 7> kEnglishDaysShort = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// The fields most entries share; each entry then sets what differs.
CultureInfo Base(std::string name, std::string englishName, std::string region, std::string language) {
  // Nothing here sets the date, time and month patterns or the percent separators, so each maker
  // has to call SetDates, SetMonthPatterns and FinishPercent itself.
  CultureInfo c;
  c.name = std::move(name);
  c.englishName = std::move(englishName);
  c.twoLetterRegion = std::move(region);
  c.twoLetterLanguage = std::move(language);
  c.numberDecimalSeparator = ".";
  c.numberGroupSeparator = ",";
  c.numberGroupSizes = {3};
  c.numberDecimalDigits = 2;
  c.negativeSign = "-";
  c.positiveSign = "+";
  c.percentSymbol = "%";
  c.perMilleSymbol = "\u2030";
  c.percentPositivePattern = 0;
  c.percentNegativePattern = 0;
  c.percentDecimalDigits = 2;
  c.nanSymbol = "NaN";
  c.positiveInfinitySymbol = "Infinity";
  c.negativeInfinitySymbol = "-Infinity";
  c.dateSeparator = "/";
  c.timeSeparator = ":";
  c.amDesignator = "AM";
  c.pmDesignator = "PM";
  c.monthNames = kEnglishMonths;
  c.abbreviatedMonthNames = kEnglishMonthsShort;
  // English months have one form, so the genitive names equal the plain ones until SetNames
  // replaces them.
  c.monthGenitiveNames = kEnglishMonths;
  c.dayNames = kEnglishDays;
  c.abbreviatedDayNames = kEnglishDaysShort;
  return c;
}

void SetNumbers(CultureInfo& c, std::string decimal, std::string group) {
  c.numberDecimalSeparator = std::move(decimal);
  c.numberGroupSeparator = std::move(group);
}

// Percent texts follow the plain number texts in every entry.
void FinishPercent(CultureInfo& c) {
  // These are copies, so the call must come after SetNumbers: made earlier in MakeDeDe, it would
  // leave percent texts with the "." of Base while plain numbers use ",".
  c.percentDecimalSeparator = c.numberDecimalSeparator;
  c.percentGroupSeparator = c.numberGroupSeparator;
  c.percentGroupSizes = c.numberGroupSizes;
}

// Languages without English names also print non-finite numbers with the mathematical symbols.
void SetInfinitySymbols(CultureInfo& c) {
  c.positiveInfinitySymbol = "\u221E";
  c.negativeInfinitySymbol = "-\u221E";
}

// All seven texts have one type, so two swapped arguments still compile; check the order when
// adding an entry. The last three replace values Base has already set.
void SetDates(CultureInfo& c, std::string shortDate, std::string longDate, std::string shortTime,
              std::string longTime, std::string dateSeparator, std::string am, std::string pm) {
  c.shortDatePattern = std::move(shortDate);
  c.longDatePattern = std::move(longDate);
  c.shortTimePattern = std::move(shortTime);
  c.longTimePattern = std::move(longTime);
  c.dateSeparator = std::move(dateSeparator);
  c.amDesignator = std::move(am);
  c.pmDesignator = std::move(pm);
}

void SetMonthPatterns(CultureInfo& c, std::string monthDay, std::string yearMonth) {
  c.monthDayPattern = std::move(monthDay);
  c.yearMonthPattern = std::move(yearMonth);
}

// The first three arrays share a type, so a wrong order compiles unnoticed: full names, genitive
// names, then short ones. Taking them by value lets a maker pass one array twice and still fill
// both fields.
void SetNames(CultureInfo& c, std::array<std::string, 12> months, std::array<std::string, 12> genitive,
              std::array<std::string, 12> monthsShort, std::array<std::string, 7> days,
              std::array<std::string, 7> daysShort) {
  c.monthNames = std::move(months);
  c.monthGenitiveNames = std::move(genitive);
  c.abbreviatedMonthNames = std::move(monthsShort);
  c.dayNames = std::move(days);
  c.abbreviatedDayNames = std::move(daysShort);
}

CultureInfo MakeInvariant() {
  // The empty name is what Find("") matches, which is why ChooseCulture tests for an empty option
  // before it searches.
  auto c = Base("", "Invariant Language (Invariant Country)", "IV", "iv");
  SetDates(c, "MM/dd/yyyy", "dddd, dd MMMM yyyy", "HH:mm", "HH:mm:ss", "/", "AM", "PM");
  SetMonthPatterns(c, "MMMM dd", "yyyy MMMM");
  FinishPercent(c);
  return c;
}

CultureInfo MakeEnUs() {
  auto c = Base("en-US", "English (United States)", "US", "en");
  c.percentPositivePattern = 1;
  c.percentNegativePattern = 1;
  // The one entry with a 12-hour clock: h alone cannot tell 1 in the morning from 1 in the
  // afternoon, so its time patterns need tt and the designators.
  SetDates(c, "M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt", "h:mm:ss tt", "/", "AM", "PM");
  SetMonthPatterns(c, "MMMM d", "MMMM yyyy");
  FinishPercent(c);
  return c;
}

CultureInfo MakeEnGb() {
  auto c = Base("en-GB", "English (United Kingdom)", "GB", "en");
  c.percentPositivePattern = 1;
  c.percentNegativePattern = 1;
  SetDates(c, "dd/MM/yyyy", "dd MMMM yyyy", "HH:mm", "HH:mm:ss", "/", "AM", "PM");
  SetMonthPatterns(c, "d MMMM", "MMMM yyyy");
  FinishPercent(c);
  return c;
}

CultureInfo MakeRuRu() {
  auto c = Base("ru-RU", "Russian (Russia)", "RU", "ru");
  SetNumbers(c, ",", kNbsp);
  SetInfinitySymbols(c);
  // H counts the hours through the whole day, so the empty AM and PM texts take nothing from these
  // patterns. The quotes mark the year's abbreviation as literal text.
  SetDates(c, "dd.MM.yyyy", "d MMMM yyyy 'г.'", "H:mm", "H:mm:ss", ".", "", "");
  SetMonthPatterns(c, "d MMMM", "MMMM yyyy 'г.'");
  // Russian month names change after a day number: "май" alone, but "5 мая" in a date. Hence two
  // different full lists.
  SetNames(c,
           {"январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август", "сентябрь", "октябрь",
            "ноябрь", "декабрь"},
           {"января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа", "сентября", "октября",
            "ноября", "декабря"},
           {"янв", "фев", "мар", "апр", "май", "июн", "июл", "авг", "сен", "окт", "ноя", "дек"},
           {"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"},
           {"Вс", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб"});
  FinishPercent(c);
  return c;
}

CultureInfo MakeUkUa() {
  auto c = Base("uk-UA", "Ukrainian (Ukraine)", "UA", "uk");
  SetNumbers(c, ",", kNbsp);
  SetInfinitySymbols(c);
  SetDates(c, "dd.MM.yyyy", "d MMMM yyyy' р.'", "H:mm", "H:mm:ss", ".", "", "");
  SetMonthPatterns(c, "d MMMM", "MMMM yyyy 'р.'");
  // As in Russian, the second list holds the forms used after a day number: "січень" alone, "5
  // січня" in a date.
  SetNames(c,
           {"січень", "лютий", "березень", "квітень", "травень", "червень", "липень", "серпень", "вересень",
            "жовтень", "листопад", "грудень"},
           {"січня", "лютого", "березня", "квітня", "травня", "червня", "липня", "серпня", "вересня",
            "жовтня", "листопада", "грудня"},
           {"Січ", "Лют", "Бер", "Кві", "Тра", "Чер", "Лип", "Сер", "Вер", "Жов", "Лис", "Гру"},
           {"неділя", "понеділок", "вівторок", "середа", "четвер", "п'ятниця", "субота"},
           {"Нд", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб"});
  FinishPercent(c);
  return c;
}

CultureInfo MakeDeDe() {
  auto c = Base("de-DE", "German (Germany)", "DE", "de");
  SetNumbers(c, ",", ".");
  SetInfinitySymbols(c);
  SetDates(c, "dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm", "HH:mm:ss", ".", "", "");
  SetMonthPatterns(c, "d. MMMM", "MMMM yyyy");
  // German has no separate form after a day number, so this one list serves as both plain and
  // genitive names. It is passed without std::move, since the first use would otherwise leave
  // nothing for the second.
  std::array<std::string, 12> months = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  SetNames(c, months, months,
           {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
           {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
           {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"});
  FinishPercent(c);
  return c;
}

CultureInfo MakeFrFr() {
  auto c = Base("fr-FR", "French (France)", "FR", "fr");
  SetNumbers(c, ",", kNbsp);
  SetInfinitySymbols(c);
  SetDates(c, "dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm", "HH:mm:ss", "/", "", "");
  SetMonthPatterns(c, "d MMMM", "MMMM yyyy");
  std::array<std::string, 12> months = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                        "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  SetNames(
      c, months, months,
      {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."},
      {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
      {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."});
  FinishPercent(c);
  return c;
}

CultureInfo MakeEsEs() {
  auto c = Base("es-ES", "Spanish (Spain)", "ES", "es");
  SetNumbers(c, ",", ".");
  SetInfinitySymbols(c);
  // The quoted " de " is literal text, as in "5 de enero"; without the quotes its d would read as
  // another day field.
  SetDates(c, "dd/MM/yyyy", "dddd, d' de 'MMMM' de 'yyyy", "H:mm", "H:mm:ss", "/", "", "");
  SetMonthPatterns(c, "d 'de' MMMM", "MMMM 'de' yyyy");
  std::array<std::string, 12> months = {"enero",      "febrero", "marzo",     "abril",
                                        "mayo",       "junio",   "julio",     "agosto",
                                        "septiembre", "octubre", "noviembre", "diciembre"};
  SetNames(c, months, months,
           {"ene.", "feb.", "mar.", "abr.", "may.", "jun.", "jul.", "ago.", "sep.", "oct.", "nov.", "dic."},
           {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
           {"do.", "lu.", "ma.", "mi.", "ju.", "vi.", "sá."});
  FinishPercent(c);
  return c;
}

CultureInfo MakeItIt() {
  auto c = Base("it-IT", "Italian (Italy)", "IT", "it");
  SetNumbers(c, ",", ".");
  SetInfinitySymbols(c);
  c.percentPositivePattern = 1;
  c.percentNegativePattern = 1;
  SetDates(c, "dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm", "HH:mm:ss", "/", "", "");
  SetMonthPatterns(c, "d MMMM", "MMMM yyyy");
  std::array<std::string, 12> months = {"gennaio",   "febbraio", "marzo",    "aprile",
                                        "maggio",    "giugno",   "luglio",   "agosto",
                                        "settembre", "ottobre",  "novembre", "dicembre"};
  SetNames(c, months, months,
           {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"},
           {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"},
           {"dom", "lun", "mar", "mer", "gio", "ven", "sab"});
  FinishPercent(c);
  return c;
}

CultureInfo MakePtBr() {
  auto c = Base("pt-BR", "Portuguese (Brazil)", "BR", "pt");
  SetNumbers(c, ",", ".");
  SetInfinitySymbols(c);
  c.percentPositivePattern = 1;
  c.percentNegativePattern = 1;
  SetDates(c, "dd/MM/yyyy", "dddd, d' de 'MMMM' de 'yyyy", "HH:mm", "HH:mm:ss", "/", "", "");
  SetMonthPatterns(c, "d 'de' MMMM", "MMMM 'de' yyyy");
  std::array<std::string, 12> months = {"janeiro",  "fevereiro", "março",    "abril",
                                        "maio",     "junho",     "julho",    "agosto",
                                        "setembro", "outubro",   "novembro", "dezembro"};
  SetNames(
      c, months, months, {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"},
      {"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado"},
      {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"});
  FinishPercent(c);
  return c;
}

CultureInfo MakeTrTr() {
  auto c = Base("tr-TR", "Turkish (Turkey)", "TR", "tr");
  SetNumbers(c, ",", ".");
  SetInfinitySymbols(c);
  c.percentPositivePattern = 2;
  c.percentNegativePattern = 2;
  // The weekday comes last in the long date. The time patterns hold no tt, so these designators
  // appear only where some other pattern asks for them.
  SetDates(c, "dd.MM.yyyy", "d MMMM yyyy dddd", "HH:mm", "HH:mm:ss", ".", "ÖÖ", "ÖS");
  SetMonthPatterns(c, "d MMMM", "MMMM yyyy");
  std::array<std::string, 12> months = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                        "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
  SetNames(c, months, months,
           {"Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"},
           {"Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi"},
           {"Paz", "Pzt", "Sal", "Çar", "Per", "Cum", "Cmt"});
  // Turkish pairs i with İ and ı with I, so the usual case mapping gives wrong letters. No other
  // entry sets this.
  c.turkishCasing = true;
  FinishPercent(c);
  return c;
}

// `all` points into `entries`, which is a deque because adding at its end never moves the elements
// already there.
struct Table {
  std::deque<CultureInfo> entries;
  std::vector<const CultureInfo*> all;
};

const Table& TheTable() {
  // The first caller builds the table while other threads wait for the static to be ready. Nothing
  // changes it afterwards, so reading needs no lock.
  static const Table table = [] {
    Table t;
    // The order matters: Invariant() takes the first entry, and a lookup by language takes the
    // first match, so "en_AU" gets en-US rather than en-GB.
    for (auto make : {MakeInvariant, MakeEnUs, MakeEnGb, MakeRuRu, MakeUkUa, MakeDeDe, MakeFrFr, MakeEsEs,
                      MakeItIt, MakePtBr, MakeTrTr})
      t.entries.push_back(make());
    for (const auto& c : t.entries) t.all.push_back(&c);
    return t;
  }();
  return table;
}

// Compares addresses, not names: a copy of the ru-RU entry counts as a culture from outside, since
// its fields may have been changed.
bool IsTableEntry(const CultureInfo* culture) {
  for (const auto* c : TheTable().all)
    if (c == culture) return true;
  return false;
}

// Touches only A to Z, whatever the C locale or the current culture, so matching a culture name
// never depends on the culture in force.
char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Also keeps b[i] within range in the loop below.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

std::atomic<const CultureInfo*>& CurrentSlot() {
  // Null until the first SetCurrent, which Current() reads as the invariant culture.
  static std::atomic<const CultureInfo*> slot{nullptr};
  return slot;
}

// Cultures set from outside the table live here for the rest of the run.
struct Adopted {
  // Guards the deque only; readers reach a culture through the atomic slot without taking it.
  std::mutex mutex;
  std::deque<CultureInfo> cultures;
};

Adopted& TheAdopted() {
  static Adopted adopted;
  return adopted;
}

// An unset variable and an empty one both give an empty view. The view points into the
// environment, so it must be used before the variable changes.
std::string_view EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

const CultureInfo& CultureInfo::Invariant() {
  return *TheTable().all.front();
}

const CultureInfo& CultureInfo::Current() {
  // Acquire pairs with the release in SetCurrent: a thread that sees the pointer to an adopted
  // copy also sees its fields filled in.
  const CultureInfo* current = CurrentSlot().load(std::memory_order_acquire);
  return current != nullptr ? *current : Invariant();
}

// A culture from outside the table is copied, so the caller may change or destroy its own object
// afterwards without touching the current culture.
void CultureInfo::SetCurrent(const CultureInfo& culture) {
  const CultureInfo* target = &culture;
  if (!IsTableEntry(target)) {
    auto& adopted = TheAdopted();
    std::lock_guard lock(adopted.mutex);
    bool known = false;
    // Current() may hand out an adopted object, and setting that one again must reuse it rather
    // than store another copy.
    for (const auto& c : adopted.cultures) known = known || &c == target;
    if (!known) {
      adopted.cultures.push_back(culture);
      // The address stays good while later cultures are added, because a deque does not move its
      // elements when it grows at the end.
      target = &adopted.cultures.back();
    }
  }
  CurrentSlot().store(target, std::memory_order_release);
}

// Needs the full name with its hyphen: "RU-ru" finds ru-RU, while "ru_RU" and "ru" find nothing
// and give null.
const CultureInfo* CultureInfo::Find(std::string_view name) {
  for (const auto* c : TheTable().all)
    if (EqualsIgnoreCase(c->name, name)) return c;
  return nullptr;
}

const std::vector<const CultureInfo*>& CultureInfo::All() {
  return TheTable().all;
}

const CultureInfo& CultureFromPosixLocale(std::string_view locale) {
  // Drops the encoding and the modifier: "ru_RU.UTF-8" becomes "ru_RU".
  const auto cut = locale.find_first_of(".@");
  if (cut != std::string_view::npos) locale = locale.substr(0, cut);
  if (locale.empty() || locale == "C" || locale == "POSIX") return CultureInfo::Invariant();
  const auto sep = locale.find_first_of("_-");
  // Without a separator `sep` is npos and the whole text is the language, so "uk" goes straight to
  // the search by language.
  const std::string_view language = locale.substr(0, sep);
  if (sep != std::string_view::npos) {
    std::string name(language);
    name += '-';
    name += locale.substr(sep + 1);
    // "de_AT" is tried as "de-AT"; the table has no such entry, so the language "de" then leads to
    // de-DE.
    if (const auto* exact = CultureInfo::Find(name)) return *exact;
  }
  // The invariant entry is passed over so that its placeholder language "iv" never matches as a
  // real one.
  for (const auto* c : CultureInfo::All())
    if (!c->IsInvariant() && EqualsIgnoreCase(c->twoLetterLanguage, language)) return *c;
  return CultureInfo::Invariant();
}

// The option wins over the locale. The result has a culture on each path, and a warning only when
// an option was given but not recognised.
CultureChoice ChooseCulture(std::string_view option, std::string_view posixLocale) {
  CultureChoice choice;
  if (!option.empty()) {
    if (EqualsIgnoreCase(option, "invariant")) {
      choice.culture = &CultureInfo::Invariant();
      return choice;
    }
    if (const auto* named = CultureInfo::Find(option)) {
      choice.culture = named;
      return choice;
    }
    // "ru_RU" and "ru_RU.UTF-8" name a culture too, but only through an exact table entry.
    const auto& mapped = CultureFromPosixLocale(option);
    // An option of "C" or "POSIX" maps to the invariant culture and so ends in the warning; the
    // word for asking for it is "invariant".
    if (!mapped.IsInvariant()) {
      std::string canonical(option.substr(0, option.find_first_of(".@")));
      for (auto& ch : canonical)
        if (ch == '_') ch = '-';
      // Refuses a match by language alone: "ru_XX" maps to ru-RU, but its canonical form "ru-XX"
      // differs. "ru_RU.UTF-8" becomes "ru-RU" and passes.
      if (EqualsIgnoreCase(mapped.name, canonical)) {
        choice.culture = &mapped;
        return choice;
      }
    }
    choice.warning = "Unknown culture \"" + std::string(option) + "\"; the environment's locale is used";
  }
  // Reached without an option or with an unknown one. Here a match by language is enough, and an
  // empty locale gives the invariant culture.
  choice.culture = &CultureFromPosixLocale(posixLocale);
  return choice;
}

CultureChoice ChooseCultureFromEnvironment(std::string_view option) {
  std::string_view locale = EnvironmentValue("LC_ALL");
  // LC_ALL overrides LANG, as POSIX has it: with LC_ALL=C the result is invariant even when LANG
  // names Russian.
  if (locale.empty()) locale = EnvironmentValue("LANG");
  return ChooseCulture(option, locale);
}

// The initializer runs before the body, so previous_ refers to the culture in force before this
// scope changes it.
ScopedCurrentCulture::ScopedCurrentCulture(const CultureInfo& culture) : previous_(CultureInfo::Current()) {
  CultureInfo::SetCurrent(culture);
}

ScopedCurrentCulture::~ScopedCurrentCulture() {
  // Nested scopes must end in reverse order, or an inner culture is put back last. The slot
  // belongs to the whole process, so other threads see both changes.
  CultureInfo::SetCurrent(previous_);
}

}  // namespace engine
