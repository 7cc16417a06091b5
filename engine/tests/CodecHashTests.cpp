/*
 * Checks the 64-bit FNV-1a and MD5 hashes against fixed values, in each form the code offers them.
 * FNV-1a can run over UTF-8 bytes or over UTF-16 units, in one call or piece by piece through an
 * object that carries the running state. Changing the unit or the order in which input is fed
 * changes the value.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/codec/Fnv1a.h"
#include "engine/codec/Md5.h"

namespace codec_hash_tests {

TEST(Fnv1aTest, KnownVectorsOverBytesAndUtf16Units) {
  struct Case {
    const char* text;
    std::uint64_t bytes;
    std::uint64_t utf16;
  };
  // For ASCII the two columns agree, as each unit has the same value as its byte. "é" is two steps
  // over bytes, C3 and A9, but a single step over the unit 00E9. Empty input returns FNV's
  // starting value.
  const Case cases[] = {
      {"", 0xcbf29ce484222325ull, 0xcbf29ce484222325ull},
      {"a", 0xaf63dc4c8601ec8cull, 0xaf63dc4c8601ec8cull},
      {"abc", 0xe71fa2190541574bull, 0xe71fa2190541574bull},
      {"foobar", 0x85944171f73967e8ull, 0x85944171f73967e8ull},
      // One step per UTF-16 unit, not per UTF-8 byte; a surrogate pair is two units.
      {"é", 0x0ac21707b7181e01ull, 0xaf64644c8602d3a4ull},
      {"Привет", 0x8c0ef3aed579cbffull, 0x85998769a3ecc3fbull},
      {"a😀b", 0x33c526094d790e49ull, 0x72aaf0fb746e9b41ull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(engine::Fnv1a64Hash(c.text), c.bytes);
    EXPECT_EQ(engine::Fnv1a64HashUtf16(c.text), c.utf16);
  }
  EXPECT_EQ(engine::Fnv1a64().AddUtf16(u"a😀b").Value(), 0x72aaf0fb746e9b41ull);
  // The same 64 bits read as signed: 0xaf63dc4c8601ec8c has its top bit set, so 2^64 is subtracted
  // from it.
  EXPECT_EQ(engine::Fnv1a64().Add("a").SignedValue(), -5808556873153909620ll);
}

TEST(Fnv1aTest, HashingInPiecesEqualsHashingTheWhole) {
  engine::Fnv1a64 pieces;
  // Piece boundaries leave no trace in the hash, so ("ab", "c") and ("a", "bc") give the same
  // value; the separators are hashed explicitly here.
  pieces.Add("[").Add("{\"a\":1}").Add(",").Add("{\"b\":2}").Add("]");
  EXPECT_EQ(pieces.Value(), engine::Fnv1a64Hash("[{\"a\":1},{\"b\":2}]"));
  engine::Fnv1a64 units;
  units.AddUtf16("При").AddUtf16("вет");
  EXPECT_EQ(units.Value(), engine::Fnv1a64HashUtf16("Привет"));
}

TEST(Md5Test, Rfc1321VectorsInEveryForm) {
  // The 80-digit text is longer than MD5's 64-byte block, so it also covers carrying state from
  // one block to the next.
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, hex] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(engine::Md5Hex(text), hex);
  }
  const engine::Md5Digest raw = engine::Md5("");
  EXPECT_EQ(raw[0], 0xd4);
  EXPECT_EQ(raw[15], 0x7e);
  // Encodes the 16 raw bytes, which gives 24 characters; encoding the 32 hex digits would give 44.
  EXPECT_EQ(engine::Md5Base64(""), "1B2M2Y8AsgTpgAmY7PhCfg==");
}

}  // namespace codec_hash_tests
