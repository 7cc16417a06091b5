/*
 * Expands composite patterns in one forward pass with a single cursor over the pattern.
 * FormatValues only supplies a fresh buffer; FormatValuesTo does the work, alternating between
 * copying literal text and parsing one item until the pattern is used up. Each item's index, width
 * and format text are parsed completely before its argument is formatted and appended.
 */
#include "engine/text/Format.h"

#include "engine/Exception.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf.h"

namespace engine::text {

namespace {

[[noreturn]] void ThrowMalformed() {
  throw FormatError("Input string was not in a correct format.");
}

}  // namespace

std::string FormatValues(const CultureInfo& culture, std::string_view pattern, std::span<const Value> args) {
  std::string out;
  FormatValuesTo(out, culture, pattern, args);
  return out;
}

void FormatValuesTo(std::string& out, const CultureInfo& culture, std::string_view pattern,
                    std::span<const Value> args) {
  out.reserve(out.size() + pattern.size() + 16 * args.size());
  const std::size_t len = pattern.size();
  std::size_t pos = 0;
  for (;;) {
    // Literal text up to the next item.
    while (pos < len) {
      const char ch = pattern[pos++];
      if (ch == '}') {
        if (pos < len && pattern[pos] == '}')
          ++pos;
        else
          ThrowMalformed();
      } else if (ch == '{') {
        if (pos < len && pattern[pos] == '{') {
          ++pos;
        } else {
          // Step back onto the brace, so that the cursor equals the length only when the pattern
          // has run out, which is how the test below tells the end from an item.
          --pos;
          break;
        }
      }
      out += ch;
    }
    if (pos == len) break;

    ++pos;  // past '{'
    if (pos == len || !IsAsciiDigit(pattern[pos])) ThrowMalformed();
    std::size_t index = 0;
    char ch;
    do {
      index = index * 10 + static_cast<std::size_t>(pattern[pos] - '0');
      if (++pos == len) ThrowMalformed();
      // The cap keeps the number from overflowing: the loop ends once it reaches 1000000, so it
      // never exceeds 9999999.
      ch = pattern[pos];
    } while (IsAsciiDigit(ch) && index < 1000000);
    if (index >= args.size())
      throw FormatError(
          "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
          "list.");
    while (pos < len && (ch = pattern[pos]) == ' ') ++pos;

    bool leftAlign = false;
    std::size_t width = 0;
    if (ch == ',') {
      ++pos;
      while (pos < len && pattern[pos] == ' ') ++pos;
      if (pos == len) ThrowMalformed();
      ch = pattern[pos];
      if (ch == '-') {
        leftAlign = true;
        if (++pos == len) ThrowMalformed();
        ch = pattern[pos];
      }
      if (!IsAsciiDigit(ch)) ThrowMalformed();
      do {
        width = width * 10 + static_cast<std::size_t>(ch - '0');
        if (++pos == len) ThrowMalformed();
        // If the cap stops this loop with digits left over, the leftover digit is neither ':' nor
        // '}' and the item is refused further down.
        ch = pattern[pos];
      } while (IsAsciiDigit(ch) && width < 1000000);
    }
    while (pos < len && (ch = pattern[pos]) == ' ') ++pos;

    std::string format;
    if (ch == ':') {
      ++pos;
      for (;;) {
        if (pos == len) ThrowMalformed();
        ch = pattern[pos++];
        if (ch == '{') {
          if (pos < len && pattern[pos] == '{')
            ++pos;
          else
            ThrowMalformed();
        } else if (ch == '}') {
          if (pos < len && pattern[pos] == '}') {
            ++pos;
          } else {
            // Leave the cursor on the closing brace, so items with and without a format text go
            // through the same check and step below.
            --pos;
            break;
          }
        }
        format += ch;
      }
    }
    if (ch != '}') ThrowMalformed();
    ++pos;

    const std::string text = args[index].Format(format, culture);
    const std::size_t units = width > 0 ? Utf16Length(text) : 0;
    // Text wider than the field gets no padding, and the test keeps the unsigned subtraction from
    // wrapping. With "{0,-5}" and "ab", the width is 5 and the pad 3, written after the text.
    const std::size_t pad = width > units ? width - units : 0;
    if (!leftAlign) out.append(pad, ' ');
    out += text;
    if (leftAlign) out.append(pad, ' ');
  }
}

}  // namespace engine::text
