/*
 * Reads integers, floating-point numbers, decimals and booleans from text. Numbers go through one
 * scanner, steered by a culture and style flags, that separates digits, point position, exponent
 * and sign; a converter for the kind of number then turns those parts into a value and a Status.
 * The public functions come in pairs: the throwing number parsers pass the status through OrThrow,
 * the trying ones turn it into a bool and reset the result on failure. Booleans follow the same
 * pairing without the scanner. Syntax is judged before range, so malformed text is never reported
 * as an overflow.
 */
#include "engine/numeric/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Exception.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"

namespace engine {

namespace {

enum class Status { Ok, BadFormat, Overflow };

constexpr const char* kBadFormat = "Input string was not in a correct format.";

// Length of `token` at `text[i]`, or 0. A plain space matches a no-break space.
std::size_t Match(std::string_view text, std::size_t i, std::string_view token) {
  if (token.empty()) return 0;
  if (text.substr(i, token.size()) == token) return token.size();
  // The no-break space takes two bytes in UTF-8 and the plain space one, so the length returned is
  // that of the text and not of the token.
  if (token == "\u00A0" && i < text.size() && text[i] == ' ') return 1;
  return 0;
}

// A number text taken apart: all its digits, how many stand before the decimal mark, and the exponent.
struct Scanned {
  // Separators are left out and leading zeros kept: "1,234.50" gives "123450" with integerDigits
  // 4, where the culture uses those marks.
  std::string digits;
  int integerDigits = 0;
  int exponent = 0;
  bool negative = false;
};

bool Scan(std::string_view s, const CultureInfo& c, NumberStyles styles, Scanned& out) {
  std::size_t i = 0;
  if (HasStyle(styles, NumberStyles::AllowLeadingWhite))
    while (i < s.size() && text::IsAsciiWhiteSpace(s[i])) ++i;
  bool signSeen = false;
  // Moves past a negative or positive sign if one stands here; a false answer leaves the position
  // alone.
  const auto sign = [&] {
    if (const auto n = Match(s, i, c.negativeSign)) {
      out.negative = true;
      i += n;
    } else if (const auto p = Match(s, i, c.positiveSign)) {
      i += p;
    } else {
      return false;
    }
    return signSeen = true;
  };
  // A leading sign is optional, so the answer is ignored. Once seen, it bars a second one at the
  // end, and "-1-" fails.
  if (HasStyle(styles, NumberStyles::AllowLeadingSign)) sign();
  bool decimalSeen = false;
  bool anyDigit = false;
  while (i < s.size()) {
    if (text::IsAsciiDigit(s[i])) {
      out.digits += s[i++];
      if (!decimalSeen) ++out.integerDigits;
      anyDigit = true;
      continue;
    }
    // The decimal mark is tried before the group separator, and once it has been seen neither is
    // accepted again.
    if (HasStyle(styles, NumberStyles::AllowDecimalPoint) && !decimalSeen) {
      if (const auto n = Match(s, i, c.numberDecimalSeparator)) {
        decimalSeen = true;
        i += n;
        continue;
      }
    }
    // A group separator needs a digit somewhere before it, but group lengths are not checked:
    // "1,2,3" reads as 123.
    if (HasStyle(styles, NumberStyles::AllowThousands) && anyDigit && !decimalSeen) {
      if (const auto n = Match(s, i, c.numberGroupSeparator)) {
        i += n;
        continue;
      }
    }
    break;
  }
  // With a decimal point allowed, ".5" and "5." both pass, while "." alone fails here.
  if (!anyDigit) return false;
  if (HasStyle(styles, NumberStyles::AllowExponent) && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (const auto n = Match(s, j, c.negativeSign)) {
      negativeExponent = true;
      j += n;
    } else if (const auto p = Match(s, j, c.positiveSign)) {
      j += p;
    }
    // Without digits the 'e' is not an exponent, and what follows fails below.
    if (j < s.size() && text::IsAsciiDigit(s[j])) {
      // No further digits are added once the value reaches 100000, so it stays below 1000000 and
      // cannot overflow an int, however long the text is.
      int exponent = 0;
      for (; j < s.size() && text::IsAsciiDigit(s[j]); ++j)
        if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
      out.exponent = negativeExponent ? -exponent : exponent;
      i = j;
    }
  }
  // White space and one sign in either order ("1- ", "1 -"), as far as the styles allow each.
  for (;;) {
    if (HasStyle(styles, NumberStyles::AllowTrailingWhite) && i < s.size() && text::IsAsciiWhiteSpace(s[i])) {
      ++i;
    } else if (!(HasStyle(styles, NumberStyles::AllowTrailingSign) && !signSeen && sign())) {
      break;
    }
  }
  // Anything left over, such as a letter or a second decimal mark, makes the whole text invalid.
  return i == s.size();
}

template <class T>
Status ParseInteger(std::string_view text, const CultureInfo& c, NumberStyles styles, T& result) {
  // Set first because the throwing callers hand their variable by value to OrThrow even after a
  // failure.
  result = 0;
  Scanned s;
  // Integers never have an exponent, whatever the styles say.
  const auto integerStyles = static_cast<NumberStyles>(static_cast<unsigned>(styles) &
                                                       ~static_cast<unsigned>(NumberStyles::AllowExponent));
  if (!Scan(text, c, integerStyles, s)) return Status::BadFormat;
  // A fraction is allowed when it is all zeros; any other digit there does not fit the integer.
  const std::string_view whole = std::string_view(s.digits).substr(0, static_cast<std::size_t>(s.integerDigits));
  // Where a decimal point is allowed, "12.00" is 12, while "12.5" is reported as an overflow and
  // not as bad format.
  if (s.digits.find_first_not_of('0', whole.size()) != std::string::npos) return Status::Overflow;
  using U = std::make_unsigned_t<T>;
  // The magnitude of a negative may be one larger, 2147483648 for 32 bits.
  const U limit = s.negative ? static_cast<U>(std::numeric_limits<T>::max()) + 1u
                             : static_cast<U>(std::numeric_limits<T>::max());
  U value = 0;
  for (const char d : whole) {
    const U digit = static_cast<U>(d - '0');
    // Tested before multiplying, so the next value can neither pass the limit nor wrap. With limit
    // 2147483647 and value 214748364, a digit 7 gives the bound 214748364 and passes; 8 gives
    // 214748363 and is refused.
    if (value > (limit - digit) / 10) return Status::Overflow;
    value = static_cast<U>(value * 10 + digit);
  }
  // Negating in unsigned arithmetic reaches the lowest value without signed overflow.
  result = s.negative ? static_cast<T>(U{0} - value) : static_cast<T>(value);
  return Status::Ok;
}

// The texts of NaN and the infinities, the culture's and the invariant ones.
bool ParseSymbol(std::string_view text, const CultureInfo& c, double& result) {
  const std::string_view t = text::TrimAscii(text);
  const CultureInfo& inv = CultureInfo::Invariant();
  // The caller's culture goes first, so its symbols win over the invariant ones. Matching is
  // exact, including case, and a positive sign may stand before infinity or NaN.
  for (const CultureInfo* culture : {&c, &inv}) {
    if (t == culture->positiveInfinitySymbol) {
      result = std::numeric_limits<double>::infinity();
      return true;
    }
    if (t == culture->negativeInfinitySymbol) {
      result = -std::numeric_limits<double>::infinity();
      return true;
    }
    if (t == culture->nanSymbol) {
      result = std::numeric_limits<double>::quiet_NaN();
      return true;
    }
    if (!culture->positiveSign.empty() &&
        t.substr(0, culture->positiveSign.size()) == culture->positiveSign) {
      const std::string_view rest = t.substr(culture->positiveSign.size());
      if (rest == culture->positiveInfinitySymbol) {
        result = std::numeric_limits<double>::infinity();
        return true;
      }
      if (rest == culture->nanSymbol) {
        result = std::numeric_limits<double>::quiet_NaN();
        return true;
      }
    }
  }
  return false;
}

template <class T>
Status ParseBinary(std::string_view text, const CultureInfo& c, NumberStyles styles, T& result) {
  result = 0;
  Scanned s;
  if (!Scan(text, c, styles, s)) {
    double symbol;
    if (!ParseSymbol(text, c, symbol)) return Status::BadFormat;
    result = static_cast<T>(symbol);
    return Status::Ok;
  }
  std::size_t lead = 0;
  while (lead < s.digits.size() && s.digits[lead] == '0') ++lead;
  // Settling zeros here keeps a text like "0e9999" from being taken for an overflow. For the rest,
  // dropping the leading zeros makes the first digit after "0." nonzero.
  if (lead == s.digits.size()) {
    result = T(0);  // a zero has no sign: "-0" is +0
    return Status::Ok;
  }
  // value = 0.<digits> × 10^(integerDigits + exponent)
  const long long pointAt = static_cast<long long>(s.integerDigits) + s.exponent;
  // std::from_chars ignores the C locale and reads T directly, so a float is rounded only once.
  // "0.00123" has digits "000123", pointAt 1 and lead 3, and becomes "0.123e-2".
  std::string normalized = "0.";
  normalized.append(s.digits, lead);
  normalized += 'e';
  normalized += std::to_string(pointAt - static_cast<long long>(lead));
  T value{};
  const auto r = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
  // Because the first digit is not zero, the sign of the exponent tells which end of the range was
  // missed.
  if (r.ec == std::errc::result_out_of_range) {
    // Too small reads as zero; too large does not fit.
    if (pointAt - static_cast<long long>(lead) > 0) return Status::Overflow;
    value = 0;
  } else if (r.ec != std::errc()) {
    return Status::BadFormat;
  }
  if (std::isinf(value)) return Status::Overflow;
  result = s.negative ? -value : value;
  return Status::Ok;
}

Status ParseDecimalStatus(std::string_view text, const CultureInfo& c, NumberStyles styles, Decimal& result) {
  result = Decimal();
  Scanned s;
  if (!Scan(text, c, styles, s)) return Status::BadFormat;
  const int fraction = static_cast<int>(s.digits.size()) - s.integerDigits;
  // The exception becomes a status here, so TryParseDecimal can report an overflow by returning
  // false.
  try {
    // The second argument is the number of decimals once the exponent is applied: "1.25e1" gives 2
    // - 1 = 1, for 12.5. It is negative for a text like "1e3".
    result = Decimal::FromDigits(s.digits, fraction - s.exponent, s.negative);
  } catch (const OverflowError&) {
    return Status::Overflow;
  }
  return Status::Ok;
}

// Bad format has one message for all number types; the overflow message names the type and so
// comes from the caller.
template <class T>
T OrThrow(Status status, T value, const char* overflowMessage) {
  if (status == Status::BadFormat) throw FormatError(kBadFormat);
  if (status == Status::Overflow) throw OverflowError(overflowMessage);
  return value;
}

}  // namespace

std::int32_t ParseInt32(std::string_view text, const CultureInfo& culture, NumberStyles styles) {
  std::int32_t v;
  const auto status = ParseInteger(text, culture, styles, v);
  return OrThrow(status, v, "Value was either too large or too small for an Int32.");
}

std::int64_t ParseInt64(std::string_view text, const CultureInfo& culture, NumberStyles styles) {
  std::int64_t v;
  const auto status = ParseInteger(text, culture, styles, v);
  return OrThrow(status, v, "Value was either too large or too small for an Int64.");
}

bool TryParseInt32(std::string_view text, const CultureInfo& culture, std::int32_t& result,
                   NumberStyles styles) {
  // The comma expression sets the result to 0 and yields false, so callers find 0 after any
  // failure.
  return ParseInteger(text, culture, styles, result) == Status::Ok || (result = 0, false);
}

bool TryParseInt64(std::string_view text, const CultureInfo& culture, std::int64_t& result,
                   NumberStyles styles) {
  return ParseInteger(text, culture, styles, result) == Status::Ok || (result = 0, false);
}

double ParseDouble(std::string_view text, const CultureInfo& culture, NumberStyles styles) {
  double v;
  const auto status = ParseBinary(text, culture, styles, v);
  return OrThrow(status, v, "Value was either too large or too small for a Double.");
}

float ParseFloat(std::string_view text, const CultureInfo& culture, NumberStyles styles) {
  float v;
  // Converted straight to float and not by way of ParseDouble, so a value that only a double can
  // hold is an overflow here.
  const auto status = ParseBinary(text, culture, styles, v);
  return OrThrow(status, v, "Value was either too large or too small for a Single.");
}

bool TryParseDouble(std::string_view text, const CultureInfo& culture, double& result, NumberStyles styles) {
  return ParseBinary(text, culture, styles, result) == Status::Ok || (result = 0, false);
}

bool TryParseFloat(std::string_view text, const CultureInfo& culture, float& result, NumberStyles styles) {
  return ParseBinary(text, culture, styles, result) == Status::Ok || (result = 0, false);
}

Decimal ParseDecimal(std::string_view text, const CultureInfo& culture, NumberStyles styles) {
  Decimal v;
  const auto status = ParseDecimalStatus(text, culture, styles, v);
  return OrThrow(status, v, "Value was either too large or too small for a Decimal.");
}

bool TryParseDecimal(std::string_view text, const CultureInfo& culture, Decimal& result,
                     NumberStyles styles) {
  return ParseDecimalStatus(text, culture, styles, result) == Status::Ok || (result = Decimal(), false);
}

bool TryParseBool(std::string_view text, bool& result) {
  const std::string_view t = text::TrimAscii(text);
  // Only `a` is folded, and only its ASCII letters, so `b` must be given in lower case.
  auto equalsIgnoreCase = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
      if (x != b[i]) return false;
    }
    return true;
  };
  // Set before the tests so that unrecognized text leaves false as well. The return value tells
  // whether the text was recognized: "false" returns true with a false result.
  result = false;
  if (equalsIgnoreCase(t, "true")) return result = true;
  return equalsIgnoreCase(t, "false");
}

bool ParseBool(std::string_view text) {
  bool v;
  if (!TryParseBool(text, v)) throw FormatError("String was not recognized as a valid Boolean.");
  return v;
}

}  // namespace engine
