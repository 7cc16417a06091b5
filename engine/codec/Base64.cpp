/*
 * Converts between bytes and Base64 text, either into a new string or over the input's own buffer.
 * Both encoders pack three bytes into a 24-bit number and cut it into four 6-bit alphabet indexes,
 * with "=" filling a short last group. The decoder makes two passes over one lookup table: the
 * first validates and counts, and the second relies on that and only gathers bits.
 */
#include "engine/codec/Base64.h"

#include <algorithm>
#include <array>

#include "engine/Exception.h"

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kSkip = -2;
constexpr std::int8_t kBad = -1;
// Just above the 6-bit values 0 to 63, as the other two markers are below them, so no marker can
// be taken for data.
constexpr std::int8_t kPad = 64;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
  std::array<std::int8_t, 256> table{};
  for (auto& v : table) v = kBad;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  table[' '] = table['\t'] = table['\r'] = table['\n'] = kSkip;
  table['='] = kPad;
  return table;
}
constexpr auto kDecode = MakeDecodeTable();

[[noreturn]] void ThrowBadCharacter() {
  throw FormatError(
      "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
      "characters, or an illegal character among the padding characters.");
}

}  // namespace

std::string Base64Encode(ByteView bytes) {
  // Sized once and filled through a pointer: save files are encoded on the main thread.
  std::string out((bytes.size() + 2) / 3 * 4, '\0');
  char* to = out.data();
  const std::uint8_t* from = bytes.data();
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3, from += 3, to += 4) {
    // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46: "TWFu".
    const std::uint32_t n = (std::uint32_t{from[0]} << 16) | (std::uint32_t{from[1]} << 8) | from[2];
    to[0] = kAlphabet[n >> 18];
    to[1] = kAlphabet[(n >> 12) & 63];
    to[2] = kAlphabet[(n >> 6) & 63];
    to[3] = kAlphabet[n & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // Missing bytes count as zero bits: "M" alone gives 19 and 16, so "TQ==".
    const std::uint32_t n = (std::uint32_t{from[0]} << 16) | (rest == 2 ? std::uint32_t{from[1]} << 8 : 0);
    to[0] = kAlphabet[n >> 18];
    to[1] = kAlphabet[(n >> 12) & 63];
    to[2] = rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    to[3] = '=';
  }
  return out;
}

std::size_t Base64Length(std::size_t count) {
  return (count + 2) / 3 * 4;
}

void Base64EncodeInPlace(std::string& buffer, std::size_t count) {
  // Only grows here, since shrinking first could cut off input. The first `count` bytes must
  // already be in the buffer.
  buffer.resize(std::max(buffer.size(), Base64Length(count)));
  auto* data = reinterpret_cast<unsigned char*>(buffer.data());
  // From the last group to the first: a group's four characters land at or after its own three bytes
  // and after every byte of the groups before it, so nothing still to be read is overwritten.
  std::size_t groups = count / 3;
  // The short group is the last one, so it is written before the whole groups.
  if (const std::size_t rest = count % 3; rest > 0) {
    const unsigned char* from = data + groups * 3;
    const std::uint32_t n = (std::uint32_t{from[0]} << 16) | (rest == 2 ? std::uint32_t{from[1]} << 8 : 0);
    char* to = buffer.data() + groups * 4;
    to[0] = kAlphabet[n >> 18];
    to[1] = kAlphabet[(n >> 12) & 63];
    to[2] = rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    to[3] = '=';
  }
  while (groups-- > 0) {
    const unsigned char* from = data + groups * 3;
    // All three bytes are read before any character is written, because group 0 starts at the same
    // address in both forms.
    const std::uint32_t n = (std::uint32_t{from[0]} << 16) | (std::uint32_t{from[1]} << 8) | from[2];
    char* to = buffer.data() + groups * 4;
    to[0] = kAlphabet[n >> 18];
    to[1] = kAlphabet[(n >> 12) & 63];
    to[2] = kAlphabet[(n >> 6) & 63];
    to[3] = kAlphabet[n & 63];
  }
  // Drops what is left of a buffer that was longer than the text.
  buffer.resize(Base64Length(count));
}

Bytes Base64Decode(std::string_view text) {
  // First pass: validate and count, so the length rule looks at significant characters only.
  std::size_t significant = 0;
  std::size_t padding = 0;
  for (const char c : text) {
    const std::int8_t v = kDecode[static_cast<unsigned char>(c)];
    if (v == kSkip) continue;
    if (v == kBad) ThrowBadCharacter();
    if (v == kPad) {
      ++padding;
    } else if (padding > 0) {
      ThrowBadCharacter();  // data after padding
    }
    ++significant;
  }
  if (padding > 2) ThrowBadCharacter();
  if (significant % 4 != 0) throw FormatError("Invalid length for a Base-64 char array or string.");

  Bytes out;
  // Three bytes for every four characters, less one for each "=": "TQ==" reserves 1. The checks
  // above keep this from going below zero.
  out.reserve(significant / 4 * 3 - padding);
  std::uint32_t acc = 0;
  int bits = 0;
  for (const char c : text) {
    const std::int8_t v = kDecode[static_cast<unsigned char>(c)];
    if (v == kSkip) continue;
    if (v == kPad) break;
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    // At most 6 bits wait here, so one more character completes at most one byte. For "TQ==", 19
    // then 16 make 12 bits, 1232; shifted right by 4 that is 77, "M". The 4 bits left over are
    // dropped at the padding without being checked, so "TR==" decodes to the same byte.
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>(acc >> bits));
      acc &= (1u << bits) - 1;
    }
  }
  return out;
}

}  // namespace engine
