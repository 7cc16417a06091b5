#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

inline constexpr char32_t ReplacementChar = U'\uFFFD';

// Reads the code point at `pos` and moves `pos` past it. A maximal invalid subsequence (an ill-formed
// lead byte, or a lead byte with fewer valid continuation bytes than it needs) reads as one
// U+FFFD, the way the platform's decoder counted them.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
// Bytes of the character at `pos` (pos < size) as DecodeUtf8 reads it; at least 1.
std::size_t Utf8CharLength(std::string_view text, std::size_t pos);
// Appends the UTF-8 form of `cp`; surrogates and values past U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);
std::string EncodeUtf8(char32_t cp);

bool IsValidUtf8(std::string_view bytes);
// The text with every invalid subsequence replaced as DecodeUtf8 reads it.
std::string ToValidUtf8(std::string_view bytes);
// Drops one leading U+FEFF (EF BB BF).
std::string_view StripBom(std::string_view text);

// Invalid UTF-8 becomes U+FFFD; unpaired surrogates in UTF-16 become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// Helpers that count in UTF-16 code units, as the stored lengths and offsets do: a character past U+FFFF
// counts two. A surrogate pair is never split: a range edge that falls inside one leaves the whole
// character out. Invalid bytes count as the U+FFFD they decode to.
std::size_t Utf16Length(std::string_view text);
// Throws ArgumentOutOfRange when start or start + length is past the end.
std::string Utf16Substring(std::string_view text, std::size_t start);
std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t length);
// At most the first `count` units (the whole text when shorter).
std::string Utf16Left(std::string_view text, std::size_t count);
// Characters in reverse order; a character past U+FFFF stays one character.
std::string Utf16Reverse(std::string_view text);
// Index in units of the first occurrence of `value` at or after unit `start` (ordinal), or -1; an
// empty value is found at `start`. Throws ArgumentOutOfRange when start is past the end.
int Utf16IndexOf(std::string_view text, std::string_view value, std::size_t start = 0);
int Utf16LastIndexOf(std::string_view text, std::string_view value);

}  // namespace engine::text
