/*
 * Turns numbers, sizes, times and icon names into display text. SplitThousands tries one unit
 * after another, with suffixes that are read from localization and cached under a mutex until the
 * language changes. Without a localization service it goes on with empty suffixes, while timer and
 * tile texts throw. The sprite tags need no service at all.
 */
#include "core/MFormat.h"

#include <cmath>

#include "core/ServiceLocator.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/numeric/Decimal.h"
#include "engine/numeric/NumberFormat.h"
#include "engine/text/Text.h"
#include "engine/text/Utf.h"
#include "core/ILocalization.h"

// Guards both the cache and the weak reference below it.
std::mutex MFormat::_suffixMutex;
MFormat::SuffixCache MFormat::_suffixes;
// Remembers which service already has the invalidation handler, without keeping that service
// alive.
std::weak_ptr<ILocalization> MFormat::_suffixSubscribed;

namespace {

using engine::CultureInfo;
using engine::FormatNumber;

// Counted in UTF-16 units over the whole text, with sign, space and suffix: "-12.5 K" is exactly
// 7.
constexpr std::size_t kShortFormMaxLength = 7;

std::shared_ptr<ILocalization> FindLocalization() {
  ServiceLocator* locator = ServiceLocator::Instance();
  return locator ? locator->Get<ILocalization>() : nullptr;
}

// Formatting that cannot do without texts fails like a missing service reference did.
std::shared_ptr<ILocalization> RequireLocalization() {
  auto localization = FindLocalization();
  if (!localization) throw engine::InvalidOperation("Object reference not set to an instance of an object.");
  return localization;
}

std::string TintAttribute(bool tint) {
  return tint ? "tint=1" : "";
}
const char* LightSuffix(bool dark) {
  return dark ? "" : "Light";
}

// One unit of the short form; nothing when the number belongs to the next unit or the text is too long.
std::optional<std::string> ShortForm(double num, const std::string& suffix, const std::string& sign) {
  if (num >= 1000) return std::nullopt;
  // One optional decimal below 100, none from there on: 12.345 gives "12.3" and 123.456 gives
  // "123".
  const std::string digits = FormatNumber(num, num < 100 ? "0.#" : "0", CultureInfo::Invariant());
  std::string text = sign + digits + " " + suffix;
  // The decimal is dropped before the unit is given up, and the cast cuts instead of rounding:
  // "12.7 mln" has 8 units and becomes "12 mln".
  if (engine::text::Utf16Length(text) > kShortFormMaxLength && digits.find('.') != std::string::npos) {
    text = sign + std::to_string(static_cast<std::int64_t>(num)) + " " + suffix;
  }
  if (engine::text::Utf16Length(text) > kShortFormMaxLength) return std::nullopt;
  return text;
}

}  // namespace

MFormat::SuffixCache MFormat::Suffixes() {
  {
    std::lock_guard lock(_suffixMutex);
    if (_suffixes.loaded) return _suffixes;
  }
  // Terms are read outside the lock: resolving the service or reading a term may run code that formats.
  auto localization = FindLocalization();
  // Nothing is cached here, so a later call tries again once the service exists.
  if (!localization) return {};
  bool subscribe = false;
  {
    std::lock_guard lock(_suffixMutex);
    // The claim is made under the lock, so two threads arriving together do not both subscribe. A
    // replaced service compares unequal and gets a handler of its own.
    subscribe = _suffixSubscribed.lock() != localization;
    if (subscribe) _suffixSubscribed = localization;
  }
  // Done outside the lock because the handler takes the same mutex, which is not recursive.
  if (subscribe) localization->OnLanguageChange().Subscribe([] { InvalidateSuffixCache(); });
  SuffixCache fresh;
  fresh.thousands = localization->Get(ThousandsKey);
  fresh.millions = localization->Get(MillionsKey);
  fresh.billions = localization->Get(BillionsKey);
  fresh.trillions = localization->Get(TrillionsKey);
  fresh.loaded = true;
  std::lock_guard lock(_suffixMutex);
  _suffixes = fresh;
  return fresh;
}

void MFormat::InvalidateSuffixCache() {
  std::lock_guard lock(_suffixMutex);
  _suffixes = SuffixCache{};
}

std::string MFormat::SplitThousands(std::int64_t value, bool shortThousands) {
  const std::string sign = value < 0 ? "-" : "";
  // Unsigned, so that the smallest 64-bit value has a magnitude too.
  const std::uint64_t m =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  if (m <= 999) return sign + std::to_string(m);

  const SuffixCache suffixes = Suffixes();
  const double magnitude = static_cast<double>(m);
  // The thousands form is built even when it is not wanted, because it decides whether the value
  // belongs to this range. With shortThousands off, 12345 stays "12345", while 2500000 still
  // becomes 2.5 with the millions suffix.
  if (auto thousands = ShortForm(magnitude / 1e3, suffixes.thousands, sign))
    return shortThousands ? *thousands : sign + std::to_string(m);
  if (auto text = ShortForm(magnitude / 1e6, suffixes.millions, sign)) return *text;
  if (auto text = ShortForm(magnitude / 1e9, suffixes.billions, sign)) return *text;
  if (auto text = ShortForm(magnitude / 1e12, suffixes.trillions, sign)) return *text;
  // Reached from a quadrillion on, or when no suffixed form was short enough: 1500000000000000
  // gives "1.5E15".
  return sign + FormatNumber(m, "0.##E0", CultureInfo::Invariant());
}

std::string MFormat::Quantity(int quantity) {
  return "x" + std::to_string(quantity);
}

std::string MFormat::StatValue(float value, bool asPercent) {
  // No percent sign is added: 0.25 as a percentage shows "25".
  const float shown = asPercent ? value * 100.0f : value;
  return FormatNumber(shown, "", CultureInfo::Invariant());
}

std::string MFormat::StatValueOf(int type, const engine::Value& value) {
  // Percentages are written in the invariant culture, other values in the current one, so their
  // decimal separators can differ.
  if (IsPercentStatId(type)) return StatValue(value.ChangeType<float>(), true);
  return value.ToString(CultureInfo::Current());
}

std::string MFormat::SizeSuffix(std::int64_t value, int decimalPlaces) {
  if (decimalPlaces < 0) {
    engine::Log::Error("ArgumentOutOfRangeException(decimalPlaces");
    return "";
  }
  const std::string pattern = "N" + std::to_string(decimalPlaces);
  const CultureInfo& culture = CultureInfo::Current();
  if (value < 0) {
    // The smallest value has no positive counterpart; one byte less changes no shown digit.
    const std::int64_t positive = value == INT64_MIN ? INT64_MAX : -value;
    return "-" + SizeSuffix(positive, decimalPlaces);
  }
  // Zero is handled apart because it has no logarithm to pick a unit from.
  if (value == 0) return FormatNumber(engine::Decimal(0), pattern, culture) + " bytes";

  // The logarithm cut to a whole number is the unit's index: 1536 gives 1 and is then divided by
  // 1024 to 1.5. The largest 64-bit value gives 6, so the shift stays within 60 bits.
  int unit = static_cast<int>(std::log(static_cast<double>(value)) / std::log(1024.0));
  engine::Decimal adjusted =
      engine::Decimal(value) / engine::Decimal(static_cast<std::int64_t>(1) << (unit * 10));
  // A number that would show as 1000 or more moves one unit up: 1023 with two decimals becomes
  // "1.00" of the next unit. The first test keeps Round within the scale Decimal supports.
  if (decimalPlaces <= engine::Decimal::kMaxScale &&
      engine::Decimal::Round(adjusted, decimalPlaces) >= engine::Decimal(1000)) {
    adjusted /= engine::Decimal(1024);
    ++unit;
  }
  return FormatNumber(adjusted, pattern, culture) + " " + SizeSuffixes[static_cast<std::size_t>(unit)];
}

std::string MFormat::GetTimerSuffix(std::string_view key, std::string_view fallback) {
  std::string text = RequireLocalization()->Get(std::string(TimeLocalizationKey) + std::string(key));
  return text.empty() ? std::string(fallback) : text;
}

std::string MFormat::Time(int secondsTotal) {
  const int s = std::max(0, secondsTotal);
  int first = 0;
  int second = 0;
  std::string firstUnit;
  std::string secondUnit;
  // The two units shown depend on the size, and the rest is cut off, not rounded. With the
  // fallback letters, 90061 gives "01d:01h", 3725 gives "01h:02m" and 59 or -5 give "00m:59s" and
  // "00m:00s".
  if (s >= 86400) {
    first = s / 86400;
    second = s % 86400 / 3600;
    firstUnit = GetTimerSuffix("d", "d");
    secondUnit = GetTimerSuffix("h", "h");
  } else if (s % 86400 >= 3600) {
    first = s % 86400 / 3600;
    second = s % 3600 / 60;
    firstUnit = GetTimerSuffix("h", "h");
    secondUnit = GetTimerSuffix("m", "m");
  } else {
    first = s / 60;
    second = s % 60;
    firstUnit = GetTimerSuffix("m", "m");
    secondUnit = GetTimerSuffix("s", "s");
  }
  const CultureInfo& inv = CultureInfo::Invariant();
  // D2 pads but does not cut, so 100 days keep all three digits.
  return FormatNumber(first, "D2", inv) + firstUnit + ":" + FormatNumber(second, "D2", inv) + secondUnit;
}

std::string MFormat::SpriteIcon(std::string_view iconName, bool tint) {
  return "<sprite name=\"" + std::string(iconName) + "\" " + TintAttribute(tint) + ">";
}

std::string MFormat::SpriteTag(std::string_view spriteName, bool tint) {
  // Unlike SpriteIcon, this leaves no space before the closing bracket when tint is off.
  return "<sprite name=\"" + std::string(spriteName) + "\"" + (tint ? " tint=1" : "") + ">";
}

std::string MFormat::GoodsIcon(int iconId, bool tint) {
  return SpriteIcon("Good_" + std::to_string(iconId), tint);
}

std::string MFormat::Icon(IconType type, bool tint, bool dark) {
  // TypeIcon takes dark before tint, the reverse of this method; both are bool, so a swap would
  // still compile.
  return TypeIcon(engine::Enum::ToString(type), dark, tint);
}

std::string MFormat::TypeIcon(std::string_view typeName, bool dark, bool tint) {
  // The bare name is the dark sprite: Power with dark false becomes "PowerLight".
  return SpriteIcon(std::string(typeName) + LightSuffix(dark), tint);
}

std::string MFormat::RequiredTerm(const std::string& key) {
  return RequireLocalization()->Get(key);
}

std::string MFormat::Energy(int amount) {
  return "<sprite name=\"Energy\"> " + std::to_string(amount);
}

std::string MFormat::Power(int amount, bool tint, bool dark) {
  return Icon(IconType::Power, tint, dark) + " " + std::to_string(amount);
}

std::string MFormat::Authority(int amount, bool tint) {
  return Icon(IconType::Authority, tint, true) + std::to_string(amount);
}

std::string MFormat::Authority(const engine::Color& color) {
  // All four channels at zero mean no colour was given, so the attribute is left out.
  const bool none = color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0;
  return std::string("<sprite name=\"Authority\"") + (none ? "" : " color=#" + engine::ColorToHex(color)) +
         ">";
}

std::string MFormat::HealthBar(int current, int max) {
  return Icon(IconType::Health, false, true) + std::to_string(current) + " / " + std::to_string(max);
}

std::string MFormat::TileNameLocalized(std::string_view tileId) {
  // Must come before front(), which is undefined on an empty view.
  if (tileId.empty()) throw engine::ArgumentOutOfRange("Index was outside the bounds of the array.");
  std::string key;
  const std::string id(tileId);
  // The first letter picks the term. B, S and T add the whole id, so "B12" reads
  // "Main/business.name.B12"; the other listed letters share one term per kind.
  switch (tileId.front()) {
    case 'B':
      key = "business.name." + id;
      break;
    case 'C':
      key = "chance.name";
      break;
    case 'F':
      key = "fight.name";
      break;
    case 'G':
      key = "granny.name";
      break;
    case 'J':
      key = "jail.name";
      break;
    case 'S':
      key = "warehouse.name." + id;
      break;
    case 'T':
      key = "tochka.name." + id;
      break;
    case 'X':
      key = "home";
      break;
    default:
      break;
  }
  return RequireLocalization()->Get("Main/" + key);
}

engine::text::Regex MFormat::FilterToRegex(std::string_view filter) {
  std::string escaped(filter);
  // The backslash goes first so the backslashes added later are not escaped again.
  for (char special : std::string_view("\\+?|{[()^$.#")) {
    const std::string from(1, special);
    escaped = engine::text::Replace(escaped, from, "\\" + from);
  }
  // Comes after the loop, which would otherwise escape the dot added here: "*.txt" becomes
  // "^.*\.txt$", and the anchors make the filter cover the whole text.
  escaped = engine::text::Replace(escaped, "*", ".*");
  return engine::text::Regex("^" + escaped + "$");
}

std::string MFormat::Reverse(std::string_view text) {
  return engine::text::Utf16Reverse(text);
}
