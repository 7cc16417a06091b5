/*
 * Turns integers, binary floating-point numbers and decimals into culture-aware text under a
 * format string, and colour channels into hex. A number's entry point parses the specifier,
 * reduces the value to NumberDigits (sign, digits, decimal scale) and hands that to a standard or
 * a custom formatter; plain, padded and hex integers and non-finite values skip the digit form.
 * The formatters change the digit buffer they are given: they scale and round it first and then
 * write sign and digits from the result, so a filled buffer serves for one call. The Append
 * helpers do no rounding of their own.
 */
#include "engine/numeric/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/Exception.h"
#include "engine/numeric/NumberDigits.h"

namespace engine {

namespace numeric_detail {

namespace {

constexpr std::string_view kPerMille = "\u2030";

// Marked noreturn so that switch cases and value-returning functions may end in this call without
// a break or a return.
[[noreturn]] void ThrowBadSpecifier() {
  throw FormatError("Format specifier was invalid.");
}

struct Specifier {
  char letter = 0;  // 0: a custom pattern
  int digits = -1;  // -1: none given
};

// A letter with at most two digits is a standard format; anything else is a custom pattern.
Specifier ParseSpecifier(std::string_view f) {
  if (f.empty()) return {'G', -1};
  const char ch = f[0];
  if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
    std::size_t i = 1;
    int n = -1;
    if (i < f.size() && f[i] >= '0' && f[i] <= '9') {
      n = f[i++] - '0';
      while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
        n = n * 10 + (f[i++] - '0');
        // Stopping once n reaches 10 keeps it at 99 or less. "F123" leaves the loop with n = 12
        // and i = 3, short of the end, and so becomes a custom pattern. Leading zeros do not
        // count: "F007" is F with 7.
        if (n >= 10) break;
      }
    }
    if (i == f.size()) return {ch, n};
  }
  return {0, -1};
}

// Rounds the digits at `pos` digits after the first, half away from zero; a value rounded away to
// nothing loses its sign.
void RoundDigits(NumberDigits& n, int pos) {
  // `pos` may be zero or negative when the value lies far below the last shown place. At 0 the
  // first digit alone decides: 0.5 under F0 is "5" with scale 0 and becomes "1" with scale 1.
  // Below 0 neither the scan nor the round-up applies, and the value becomes zero.
  char* dig = n.digits;
  int i = 0;
  while (i < pos && dig[i] != 0) ++i;
  // The terminating NUL compares below '5', so a number with no digit at `pos` loses at most its
  // trailing zeros.
  if (i == pos && dig[i] >= '5') {
    while (i > 0 && dig[i - 1] == '9') --i;
    if (i > 0) {
      ++dig[i - 1];
    } else {
      // Every kept digit was a nine: 9.96 at pos 2 goes from "996" with scale 1 to "1" with scale
      // 2, which is 10.
      ++n.scale;
      dig[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && dig[i - 1] == '0') --i;
  }
  if (i == 0) {
    // With its old negative scale a zero would get zeros after the point from AppendGeneral.
    n.scale = 0;
    n.negative = false;
  }
  dig[i] = 0;
  n.count = i;
}

// Inserts the culture's group separators into a run of integer digits.
void AppendGrouped(std::string& out, std::string_view digits, const std::vector<int>& sizes,
                   std::string_view sep) {
  std::vector<std::size_t> cuts;  // digit counts from the right where a separator stands
  if (!sizes.empty()) {
    // The last size repeats for the digits further left, and a size of 0 ends the grouping. Seven
    // digits give cuts 3 and 6 with sizes {3}, 3 and 5 with {3, 2}, and just 3 with {3, 0}.
    std::size_t index = 0;
    int size = sizes[0];
    std::size_t total = static_cast<std::size_t>(size > 0 ? size : 0);
    while (size > 0 && total < digits.size()) {
      cuts.push_back(total);
      if (index + 1 < sizes.size()) size = sizes[++index];
      total += static_cast<std::size_t>(size > 0 ? size : 0);
    }
  }
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const std::size_t fromRight = digits.size() - i;
    // The largest cut is at the back and is met first when writing from the left.
    if (i > 0 && !cuts.empty() && cuts.back() == fromRight) {
      out += sep;
      cuts.pop_back();
    }
    out += digits[i];
  }
}

// Cuts off at `decimals`, so the digits must already be rounded to that place. Null `groups` means
// no grouping. A digit run that ends early is continued with zeros on both sides of the point.
void AppendFixed(std::string& out, const NumberDigits& n, int decimals, const std::vector<int>* groups,
                 std::string_view decimalSep, std::string_view groupSep) {
  int digPos = n.scale;
  const char* dig = n.digits;
  if (digPos > 0) {
    std::string whole;
    whole.reserve(static_cast<std::size_t>(digPos));
    for (int i = 0; i < digPos; ++i) whole += *dig != 0 ? *dig++ : '0';
    if (groups != nullptr)
      AppendGrouped(out, whole, *groups, groupSep);
    else
      out += whole;
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += decimalSep;
    if (digPos < 0) {
      // Zeros between the point and the first digit are capped at the decimals asked for. 0.001234
      // has scale -2, so with 4 decimals two zeros go out and then two digits: "0.0012".
      const int zeros = -digPos < decimals ? -digPos : decimals;
      out.append(static_cast<std::size_t>(zeros), '0');
      decimals -= zeros;
    }
    for (; decimals > 0; --decimals) out += *dig != 0 ? *dig++ : '0';
  }
}

// The sign does not count toward `minDigits`: 5 with a minimum of 3 and a wanted "+" becomes
// "E+005".
void AppendExponent(std::string& out, const CultureInfo& c, int value, char expChar, int minDigits,
                    bool positiveSign) {
  out += expChar;
  if (value < 0) {
    out += c.negativeSign;
    value = -value;
  } else if (positiveSign) {
    out += c.positiveSign;
  }
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  const int len = static_cast<int>(r.ptr - buf);
  if (len < minDigits) out.append(static_cast<std::size_t>(minDigits - len), '0');
  out.append(buf, r.ptr);
}

void AppendGeneral(std::string& out, const NumberDigits& n, int maxDigits, const CultureInfo& c, char expChar,
                   bool suppressScientific) {
  int digPos = n.scale;
  bool scientific = false;
  // Scientific form is for values with more than `maxDigits` integer digits or more than three
  // zeros after the point. 0.0001 has scale -3 and stays as it is; 0.00001 has scale -4 and
  // becomes "1E-05".
  if (!suppressScientific && (digPos > maxDigits || digPos < -3)) {
    digPos = 1;
    scientific = true;
  }
  const char* dig = n.digits;
  if (digPos > 0) {
    do {
      out += *dig != 0 ? *dig++ : '0';
    } while (--digPos > 0);
  } else {
    out += '0';
  }
  // The test on digPos also covers a decimal zero with two decimal places: it has no digits but
  // scale -2, and comes out as "0.00".
  if (*dig != 0 || digPos < 0) {
    out += c.numberDecimalSeparator;
    for (; digPos < 0; ++digPos) out += '0';
    while (*dig != 0) out += *dig++;
  }
  if (scientific) AppendExponent(out, c, n.scale - 1, expChar, 2, true);
}

// `maxDigits` includes the digit before the point, so 1 writes no separator. 1234.5 under E2
// arrives as "123" with scale 4 and becomes "1.23E+003".
void AppendScientific(std::string& out, const NumberDigits& n, int maxDigits, const CultureInfo& c,
                      char expChar) {
  const char* dig = n.digits;
  out += *dig != 0 ? *dig++ : '0';
  if (maxDigits != 1) out += c.numberDecimalSeparator;
  while (--maxDigits > 0) out += *dig != 0 ? *dig++ : '0';
  // A rounded zero has scale 0, which would give an exponent of -1, so its exponent is fixed at 0.
  AppendExponent(out, c, n.count == 0 ? 0 : n.scale - 1, expChar, 3, true);
}

void AppendPercent(std::string& out, const NumberDigits& n, int decimals, const CultureInfo& c) {
  static constexpr std::string_view kPositive[] = {"# %", "#%", "%#", "% #"};
  static constexpr std::string_view kNegative[] = {"-# %", "-#%",  "-%#",  "%-#",  "%#-",  "#-%",
                                                   "#%-",  "-% #", "# %-", "% #-", "% -#", "#- %"};
  // The patterns place the minus sign themselves, which is why the P case writes none. An index
  // outside the table falls back to the first pattern.
  const int index = n.negative ? c.percentNegativePattern : c.percentPositivePattern;
  const auto& table = n.negative ? kNegative : kPositive;
  const int count = n.negative ? 12 : 4;
  const std::string_view pattern = table[index >= 0 && index < count ? index : 0];
  for (const char ch : pattern) {
    if (ch == '#')
      AppendFixed(out, n, decimals, &c.percentGroupSizes, c.percentDecimalSeparator, c.percentGroupSeparator);
    else if (ch == '-')
      out += c.negativeSign;
    else if (ch == '%')
      out += c.percentSymbol;
    else
      out += ch;
  }
}

// "F", "N", "E", "G" and "P" over prepared digits; `precision` is the type's default significant digits.
std::string StandardFormat(NumberDigits& n, char letter, int digits, const CultureInfo& c, int precision) {
  // The cases that round do so before the sign is read, because rounding to nothing clears it:
  // -0.001 under F2 is "0.00" and not "-0.00".
  std::string out;
  switch (letter) {
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      if (digits < 0) digits = c.numberDecimalDigits;
      // Keeps the digits before the point plus the decimals: 12.345 has scale 2, so with 2
      // decimals 4 digits stay.
      RoundDigits(n, n.scale + digits);
      if (n.negative) out += c.negativeSign;
      const bool grouped = letter == 'N' || letter == 'n';
      AppendFixed(out, n, digits, grouped ? &c.numberGroupSizes : nullptr, c.numberDecimalSeparator,
                  c.numberGroupSeparator);
      return out;
    }
    case 'E':
    case 'e': {
      if (digits < 0) digits = 6;
      // The precision of E counts decimals, so one more digit is kept for the place before the
      // point.
      ++digits;
      RoundDigits(n, digits);
      if (n.negative) out += c.negativeSign;
      AppendScientific(out, n, digits, c, letter);
      return out;
    }
    case 'G':
    case 'g': {
      bool rounding = true;
      if (digits < 1) {
        // G0 on a decimal still rounds, which drops trailing zeros; only G without a number leaves
        // the digits alone.
        if (n.isDecimal && digits == -1) {
          // A decimal's default text shows every digit it carries, trailing zeros included.
          rounding = false;
        }
        digits = precision;
      }
      if (rounding) RoundDigits(n, digits);
      if (n.negative) out += c.negativeSign;
      AppendGeneral(out, n, digits, c, letter == 'G' ? 'E' : 'e', !rounding);
      return out;
    }
    case 'P':
    case 'p': {
      if (digits < 0) digits = c.percentDecimalDigits;
      // Raising the scale by two multiplies by 100 without touching a digit. It must precede the
      // rounding so that the decimals are those of the percentage: 0.1234 under P1 is rounded as
      // 12.34 to 12.3.
      n.scale += 2;
      RoundDigits(n, n.scale + digits);
      AppendPercent(out, n, digits, c);
      return out;
    }
    default:
      ThrowBadSpecifier();
  }
}

// Reading past the end gives NUL, so the pattern scanners can look ahead without bounds checks. A
// NUL inside the pattern ends it likewise.
char At(std::string_view f, std::size_t i) {
  return i < f.size() ? f[i] : '\0';
}
// `i` must not lie beyond the end, or substr throws; callers pass the index of a character they
// have just read.
bool PerMilleAt(std::string_view f, std::size_t i) {
  return f.substr(i, kPerMille.size()) == kPerMille;
}

// Start of a section of a ';'-separated pattern; 0 when the section is missing or empty.
std::size_t FindSection(std::string_view f, int section) {
  if (section == 0) return 0;
  // Quoted and escaped characters are stepped over, so a ';' among them does not separate. In
  // "0;(0);zero" section 1 starts at index 2 and section 2 at index 6.
  std::size_t src = 0;
  for (;;) {
    const char ch = At(f, src++);
    switch (ch) {
      case '\'':
      case '"':
        while (At(f, src) != 0 && At(f, src++) != ch) {
        }
        break;
      case '\\':
        if (At(f, src) != 0) ++src;
        break;
      case ';':
        if (--section != 0) break;
        // An empty section counts as missing, so "0;;zero" formats negatives with the first
        // section.
        if (At(f, src) != 0 && At(f, src) != ';') return src;
        return 0;
      case '\0':
        return 0;
      default:
        break;
    }
  }
}

std::string CustomFormat(NumberDigits& n, std::string_view f, const CultureInfo& c) {
  std::size_t section = FindSection(f, n.count == 0 ? 2 : (n.negative ? 1 : 0));
  int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount, scaleAdjust;
  bool scientific, thousandSeps;
  // This loop only measures the section. It runs again when rounding leaves zero and a separate
  // zero section exists, since that section has placeholders of its own; by then no digits are
  // left, so the second run is the last.
  for (;;) {
    // While scanning, firstDigit is the number of placeholders before the first '0', lastDigit the
    // number up to and including the last '0', and decimalPos the number before the point.
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandCount = 0;
    thousandSeps = false;
    scaleAdjust = 0;
    std::size_t src = section;
    char ch;
    while ((ch = At(f, src++)) != 0 && ch != ';') {
      switch (ch) {
        case '#':
          ++digitCount;
          break;
        case '0':
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              // Adjacent commas are counted together, so "0,," ends with thousandCount 2. A comma
              // that follows further placeholders means grouping.
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\'':
        case '"':
          while (At(f, src) != 0 && At(f, src++) != ch) {
          }
          break;
        case '\\':
          if (At(f, src) != 0) ++src;
          break;
        case 'E':
        case 'e':
          // An 'E' opens an exponent only with a '0' right after it or after its sign. The writing
          // pass below repeats this test and must agree with it.
          if (At(f, src) == '0' || ((At(f, src) == '+' || At(f, src) == '-') && At(f, src + 1) == '0')) {
            while (At(f, ++src) == '0') {
            }
            scientific = true;
          }
          break;
        default:
          // src is already one byte past the start of this multi-byte sign, hence the step back
          // for the test and the skip over the remaining bytes.
          if (PerMilleAt(f, src - 1)) {
            scaleAdjust += 3;
            src += kPerMille.size() - 1;
          }
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas right before the point (or the end) divide by 1000 each instead of grouping.
      if (thousandPos == decimalPos)
        scaleAdjust -= thousandCount * 3;
      else
        thousandSeps = true;
    }
    // Scaling comes before rounding: 1234567 in "0,," has its scale lowered from 7 to 1 and is
    // then rounded as 1.234567 to 1.
    if (n.count != 0) {
      n.scale += scaleAdjust;
      // In scientific form all placeholders show significant digits; otherwise those after the
      // point set the decimals. 1.236 in "0.##" keeps 1 + 3 - 1 = 3 digits and becomes 1.24.
      RoundDigits(n, scientific ? digitCount : n.scale + digitCount - decimalPos);
      if (n.count == 0) {
        const std::size_t zeroSection = FindSection(f, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      n.negative = false;
      n.scale = 0;
    }
    break;
  }

  // Both now become positions relative to the point: the leftmost integer place that must show
  // and, negated, the number of decimals that must. "#,##0" gives 1 and 0, "0.00#" gives 1 and -2.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos, adjust;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    // digPos is the place of the next digit, 1 for units and 0 for the first decimal. A positive
    // adjust counts integer digits without a placeholder, a negative one placeholders ahead of the
    // first digit: 1234 in "0" gives digPos 4 and adjust 3, 12 in "0000" gives 4 and -2.
    digPos = n.scale > decimalPos ? n.scale : decimalPos;
    adjust = n.scale - decimalPos;
  }

  // Digit positions (counted from the decimal point leftwards) after which a separator stands.
  std::vector<int> separatorAt;
  if (thousandSeps) {
    const auto& groups = c.numberGroupSizes;
    if (groups.empty()) {
      thousandSeps = false;
    } else {
      std::size_t index = 0;
      int total = groups[0];
      int size = total;
      // Forced zeros take separators too, so the larger of the value's integer digits and
      // firstDigit sets how far the separators reach.
      const int shown = digPos + (adjust < 0 ? adjust : 0);
      const int numDigits = firstDigit > shown ? firstDigit : shown;
      while (numDigits > total && size != 0) {
        separatorAt.push_back(total);
        if (index + 1 < groups.size()) size = groups[++index];
        total += size;
      }
    }
  }
  // Positions were stored in ascending order and are used up from the back as digPos falls. A
  // stored 3 matches at position 4, the digit with three more to its right.
  int separatorIndex = static_cast<int>(separatorAt.size()) - 1;
  auto separatorAfter = [&](int pos) {
    if (thousandSeps && pos > 1 && separatorIndex >= 0 && pos == separatorAt[separatorIndex] + 1) {
      --separatorIndex;
      return true;
    }
    return false;
  };

  std::string out;
  // A section written for negatives carries its own marks, so the minus is added only when the
  // first section serves.
  if (n.negative && section == 0) out += c.negativeSign;
  bool decimalWritten = false;
  const char* dig = n.digits;
  std::size_t src = section;
  char ch;
  while ((ch = At(f, src++)) != 0 && ch != ';') {
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // Integer digits beyond the pattern's placeholders all go before the first one.
      while (adjust > 0) {
        out += *dig != 0 ? *dig++ : '0';
        if (separatorAfter(digPos)) out += c.numberGroupSeparator;
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char d;
        if (adjust < 0) {
          ++adjust;
          // firstDigit is never negative, so decimal places always pass this test: 0.05 in "#.##"
          // leaves out the units but keeps the zero after the point, giving ".05".
          d = digPos <= firstDigit ? '0' : '\0';
        } else {
          // Past the stored digits, zeros go on down to the last forced decimal. 1 in "0.0#" gets
          // its first decimal, as 0 > -1, but not the second.
          d = *dig != 0 ? *dig++ : (digPos > lastDigit ? '0' : '\0');
        }
        if (d != 0) {
          out += d;
          if (separatorAfter(digPos)) out += c.numberGroupSeparator;
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point needs a forced decimal or a remaining digit, so 5 in "0.##" is just "5".
        if (lastDigit < 0 || (decimalPos < digitCount && *dig != 0)) {
          out += c.numberDecimalSeparator;
          decimalWritten = true;
        }
        break;
      case '%':
        out += c.percentSymbol;
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (At(f, src) != 0 && At(f, src) != ch) out += At(f, src++);
        if (At(f, src) != 0) ++src;
        break;
      case '\\':
        if (At(f, src) != 0) out += At(f, src++);
        break;
      case 'E':
      case 'e': {
        bool positiveSign = false;
        int minDigits = 0;
        if (scientific) {
          if (At(f, src) == '0') {
            ++minDigits;
          } else if (At(f, src) == '+' && At(f, src + 1) == '0') {
            positiveSign = true;
          } else if (At(f, src) == '-' && At(f, src + 1) == '0') {
            // "E-0" shows a sign only for negative exponents, like "E0".
          } else {
            out += ch;
            break;
          }
          while (At(f, ++src) == '0') ++minDigits;
          if (minDigits > 10) minDigits = 10;
          // The exponent allows for the pattern's integer places: 1234 in "0.##E0" has scale 4 and
          // one such place, which gives "1.23E3".
          AppendExponent(out, c, n.count == 0 ? 0 : n.scale - decimalPos, ch, minDigits, positiveSign);
          // A later 'E' in the same section is copied as plain text together with its sign and
          // zeros.
          scientific = false;
        } else {
          out += ch;
          if (At(f, src) == '+' || At(f, src) == '-') out += At(f, src++);
          while (At(f, src) == '0') out += At(f, src++);
        }
        break;
      }
      default:
        if (PerMilleAt(f, src - 1)) {
          out += c.perMilleSymbol;
          src += kPerMille.size() - 1;
        } else {
          out += ch;
        }
        break;
    }
  }
  return out;
}

std::string Format(NumberDigits& n, const Specifier& spec, std::string_view format, const CultureInfo& c,
                   int precision) {
  return spec.letter != 0 ? StandardFormat(n, spec.letter, spec.digits, c, precision)
                          : CustomFormat(n, format, c);
}

// Padding goes between the sign and the digits, so -5 under D3 is "-005". A `minDigits` of -1 pads
// nothing.
std::string PlainInteger(std::uint64_t magnitude, bool negative, int minDigits, const CultureInfo& c) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
  const int len = static_cast<int>(r.ptr - buf);
  std::string out;
  if (negative) out += c.negativeSign;
  if (minDigits > len) out.append(static_cast<std::size_t>(minDigits - len), '0');
  out.append(buf, r.ptr);
  return out;
}

std::string Hex(std::uint64_t bits, int bytes, int minDigits, bool upper) {
  // Negative values arrive sign-extended to 64 bits; the mask cuts them to the type's width, so a
  // 2-byte -1 prints "FFFF". Eight bytes skip it because shifting by 64 is undefined.
  if (bytes < 8) bits &= (std::uint64_t{1} << (bytes * 8)) - 1;
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
  const int len = static_cast<int>(r.ptr - buf);
  std::string out;
  if (minDigits > len) out.append(static_cast<std::size_t>(minDigits - len), '0');
  for (const char* p = buf; p != r.ptr; ++p)
    out += upper && *p >= 'a' ? static_cast<char>(*p - 'a' + 'A') : *p;
  return out;
}

// The parts every integer type shares; `magnitude` and `negative` describe the value.
std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t bits, int bytes,
                          std::string_view format, const CultureInfo& c, int precision) {
  const Specifier spec = ParseSpecifier(format);
  switch (spec.letter) {
    case 'G':
    case 'g':
      // G with a precision goes through the digit form instead, where 1234 under G3 becomes
      // "1.23E+03".
      if (spec.digits < 1) return PlainInteger(magnitude, negative, 0, c);
      break;
    case 'R':
    case 'r':
      ThrowBadSpecifier();  // round-trip text is for binary floating point only
    case 'D':
    case 'd':
      return PlainInteger(magnitude, negative, spec.digits, c);
    case 'X':
    case 'x':
      return Hex(bits, bytes, spec.digits, spec.letter == 'X');
    default:
      break;
  }
  NumberDigits n;
  UnsignedToDigits(magnitude, n);
  n.negative = negative;
  return Format(n, spec, format, c, precision);
}

std::string NonFinite(double v, const CultureInfo& c) {
  if (std::isnan(v)) return c.nanSymbol;
  return v > 0 ? c.positiveInfinitySymbol : c.negativeInfinitySymbol;
}

template <class T>
bool ReadsBack(const NumberDigits& n, T value) {
  // The text is parsed as T itself, so a float is tested at float precision. The digits carry no
  // sign, hence the comparison with the magnitude.
  std::string text = "0.";
  text += n.View();
  text += 'e';
  text += std::to_string(n.scale);
  T back{};
  const auto r = std::from_chars(text.data(), text.data() + text.size(), back);
  return r.ec == std::errc() && back == (value < 0 ? -value : value);
}

template <class T>
std::string FormatBinary(T value, std::string_view format, const CultureInfo& c) {
  constexpr bool kFloat = std::is_same_v<T, float>;
  constexpr int kShort = kFloat ? 7 : 15;
  constexpr int kLong = kFloat ? 9 : 17;
  // Widening a float to double is exact, so one digit routine serves both types.
  const double v = static_cast<double>(value);
  const Specifier spec = ParseSpecifier(format);
  // Non-finite values print their symbol whatever the format asks.
  if (!std::isfinite(v)) return NonFinite(v, c);
  NumberDigits n;
  int precision = kShort;
  switch (spec.letter) {
    case 'R':
    case 'r':
      // 0.1 reads back from 15 digits and stays "0.1"; one third does not and is written with 17.
      DoubleToDigits(v, kShort, n);
      if (ReadsBack(n, value)) return StandardFormat(n, 'G', kShort, c, kShort);
      DoubleToDigits(v, kLong, n);
      return StandardFormat(n, 'G', kLong, c, kLong);
    case 'E':
    case 'e':
      // E also shows a digit before the point, so 14 decimals already use up the 15 digits of a
      // double.
      if (spec.digits > kShort - 1) precision = kLong;
      break;
    case 'G':
    case 'g':
      if (spec.digits > kShort) precision = kLong;
      break;
    case 'D':
    case 'd':
    case 'X':
    case 'x':
      ThrowBadSpecifier();
    default:
      break;
  }
  DoubleToDigits(v, precision, n);
  return Format(n, spec, format, c, precision);
}

}  // namespace

std::string FormatSigned(std::int64_t value, int bytes, std::string_view format, const CultureInfo& culture) {
  const bool negative = value < 0;
  // Unsigned subtraction also gives the magnitude of the lowest int64, where a signed negation
  // would overflow.
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return FormatInteger(magnitude, negative, static_cast<std::uint64_t>(value), bytes, format, culture,
                       bytes <= 4 ? 10 : 19);
}

std::string FormatUnsigned(std::uint64_t value, int bytes, std::string_view format,
                           const CultureInfo& culture) {
  return FormatInteger(value, false, value, bytes, format, culture, bytes <= 4 ? 10 : 20);
}

}  // namespace numeric_detail

std::string FormatNumber(float value, std::string_view format, const CultureInfo& culture) {
  return numeric_detail::FormatBinary(value, format, culture);
}

std::string FormatNumber(double value, std::string_view format, const CultureInfo& culture) {
  return numeric_detail::FormatBinary(value, format, culture);
}

std::string FormatNumber(const Decimal& value, std::string_view format, const CultureInfo& culture) {
  using numeric_detail::NumberDigits;
  const auto spec = numeric_detail::ParseSpecifier(format);
  if (spec.letter != 0 && std::string_view("FfNnEeGgPp").find(spec.letter) == std::string_view::npos)
    numeric_detail::ThrowBadSpecifier();
  NumberDigits n;
  n.isDecimal = true;
  n.negative = value.IsNegative();
  if (!value.IsZero()) {
    Decimal::Magnitude m = value.Mantissa();
    char buf[32];
    int len = 0;
    // Digits come off lowest first and are reversed afterwards.
    while (m != 0) {
      buf[len++] = static_cast<char>('0' + static_cast<int>(m % 10));
      m /= 10;
    }
    for (int i = 0; i < len / 2; ++i) std::swap(buf[i], buf[len - 1 - i]);
    n.Set(std::string_view(buf, static_cast<std::size_t>(len)));
  }
  // 1.10 has mantissa 110 and scale 2, giving 3 - 2 = 1, that is 0.110 × 10. Zero has no digits
  // but still gets its negated scale, from which the default text writes its decimal places.
  n.scale = n.count - value.Scale();
  return numeric_detail::Format(n, spec, format, culture, 29);
}

namespace {

std::uint8_t ChannelByte(float channel) {
  const float scaled = channel * 255.0f;
  // Both clamp comparisons are false for a NaN, which would then reach the integer conversion,
  // where it is undefined.
  if (std::isnan(scaled)) return 0;
  const double r = Math::Round(static_cast<double>(scaled));
  return static_cast<std::uint8_t>(r < 0 ? 0 : (r > 255 ? 255 : r));
}

void AppendHexByte(std::string& out, std::uint8_t b) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += kDigits[b >> 4];
  out += kDigits[b & 15];
}

}  // namespace

std::string ColorToHex(float r, float g, float b) {
  std::string out;
  for (const float ch : {r, g, b}) AppendHexByte(out, ChannelByte(ch));
  return out;
}

std::string ColorToHex(float r, float g, float b, float a) {
  std::string out;
  for (const float ch : {r, g, b, a}) AppendHexByte(out, ChannelByte(ch));
  return out;
}

}  // namespace engine
