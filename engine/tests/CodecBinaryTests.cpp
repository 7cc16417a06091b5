/*
 * Pins down the byte layout that the binary writer produces and the way the reader takes it apart
 * again. Values are little-endian and carry no type tags, so reads have to follow the order of the
 * writes. Strings come in two forms, with a varint count or with a four-byte count, and each needs
 * its matching read call. A failed read reports a specific error type and leaves the position
 * where the read began.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/Exception.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/fs/File.h"
#include "tests/support/CodecTestSupport.h"

namespace codec_binary_tests {

using engine::BinaryReader;
using engine::BinaryWriter;
using engine::Bytes;

// Two upper-case digits a byte with single spaces between, so n bytes give 3n - 1 characters and
// no bytes give an empty string.
std::string HexOf(const Bytes& bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const auto b : bytes) {
    if (!out.empty()) out += ' ';
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

TEST(BinaryWriterTest, WritesLittleEndianValuesAndCountedStrings) {
  // Each case stores the write call itself, so one loop covers all the value types. Negative zero
  // differs from zero in the sign bit alone and shows that a float's bits are stored as they are.
  const std::pair<std::function<void(BinaryWriter&)>, std::string> cases[] = {
      {[](BinaryWriter& w) { w.WriteInt32(1); }, "01 00 00 00"},
      {[](BinaryWriter& w) { w.WriteInt32(-2); }, "FE FF FF FF"},
      {[](BinaryWriter& w) { w.WriteInt64(0x0102030405060708); }, "08 07 06 05 04 03 02 01"},
      {[](BinaryWriter& w) { w.WriteInt64(-1); }, "FF FF FF FF FF FF FF FF"},
      {[](BinaryWriter& w) { w.WriteSingle(1.0f); }, "00 00 80 3F"},
      {[](BinaryWriter& w) { w.WriteSingle(-0.0f); }, "00 00 00 80"},
      {[](BinaryWriter& w) { w.WriteByte(0xAB); }, "AB"},
      {[](BinaryWriter& w) { w.WriteString(""); }, "00"},
      {[](BinaryWriter& w) { w.WriteString("abc"); }, "03 61 62 63"},
      // The count is of UTF-8 bytes, not characters.
      {[](BinaryWriter& w) { w.WriteString("é"); }, "02 C3 A9"},
      {[](BinaryWriter& w) { w.WriteInt32PrefixedString("abc"); }, "03 00 00 00 61 62 63"},
      {[](BinaryWriter& w) { w.WriteInt32PrefixedString(""); }, "00 00 00 00"},
      {[](BinaryWriter& w) { w.WriteInt32PrefixedString("Я"); }, "02 00 00 00 D0 AF"},
  };
  for (const auto& [write, hex] : cases) {
    SCOPED_TRACE(hex);
    BinaryWriter w;
    write(w);
    EXPECT_EQ(HexOf(w.Data()), hex);
  }
  // Varint counts: 7 bits a byte, lowest group first.
  const std::pair<std::size_t, std::string> counts[] = {
      {127, "7F"}, {128, "80 01"}, {200, "C8 01"}, {16'383, "FF 7F"}, {16'384, "80 80 01"}};
  for (const auto& [size, prefix] : counts) {
    SCOPED_TRACE(size);
    BinaryWriter w;
    w.WriteString(std::string(size, 'z'));
    const Bytes data = w.Take();
    // Turns the length of the hex text back into a byte count: "80 01" has 5 characters, (5 + 1) /
    // 3 = 2 bytes. The assertion also guards the iterator arithmetic that cuts off the string's
    // body next.
    ASSERT_EQ(data.size(), size + (prefix.size() + 1) / 3);
    EXPECT_EQ(HexOf(Bytes(data.begin(), data.end() - static_cast<std::ptrdiff_t>(size))), prefix);
    EXPECT_TRUE(w.Data().empty()) << "Take leaves the writer empty";
  }
}

TEST(BinaryReaderTest, ReadsBackWhatTheWriterWrote) {
  BinaryWriter w;
  w.WriteInt32(std::numeric_limits<std::int32_t>::min());
  w.WriteInt64(std::numeric_limits<std::int64_t>::max());
  w.WriteSingle(0.1f);
  w.WriteSingle(std::numeric_limits<float>::quiet_NaN());
  w.WriteByte(7);
  // 300 needs a two-byte count, so the reader has to join the groups again and not just take one
  // byte.
  w.WriteString(std::string(300, 'q'));
  w.WriteString("Привет, мир");
  w.WriteInt32PrefixedString("abc");
  w.WriteBytes(engine::AsBytes("tail"));

  BinaryReader r(w.Data());
  EXPECT_EQ(r.ReadInt32(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(r.ReadInt64(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(r.ReadSingle(), 0.1f);
  // NaN is unequal to itself, so an equality check would fail even after a correct read.
  EXPECT_TRUE(std::isnan(r.ReadSingle()));
  EXPECT_EQ(r.ReadByte(), 7);
  EXPECT_EQ(r.ReadString(), std::string(300, 'q'));
  EXPECT_EQ(r.ReadString(), "Привет, мир");
  EXPECT_EQ(r.ReadInt32PrefixedString(), "abc");
  // WriteBytes stores no count, so the caller has to know the length, here 4.
  EXPECT_EQ(r.ReadBytes(4), engine::ToBytes("tail"));
  EXPECT_TRUE(r.AtEnd());
  EXPECT_THROW(r.ReadByte(), engine::EndOfStream);
}

TEST(BinaryReaderTest, ShortOrMalformedInputFailsAndKeepsThePosition) {
  struct Case {
    const char* name;
    Bytes input;
    std::function<void(BinaryReader&)> read;
    const char* error;
  };
  // A varint count has at most five bytes, and the fifth may add only four bits, as 4 * 7 + 4 =
  // 32. So 0x0F in fifth place still fits and gives 0xFFFFFFFF, which is -1 as a signed count and
  // an IOException, while 0x10 would set bit 32 and is a FormatException. A count that is valid
  // but larger than the remaining input is an EndOfStreamException.
  const Case cases[] = {
      {"int32 from 3 bytes", {1, 2, 3}, [](BinaryReader& r) { r.ReadInt32(); }, "EndOfStreamException"},
      {"int64 from 7 bytes", Bytes(7, 0), [](BinaryReader& r) { r.ReadInt64(); }, "EndOfStreamException"},
      {"float from nothing", {}, [](BinaryReader& r) { r.ReadSingle(); }, "EndOfStreamException"},
      {"bytes past the end", {1, 2}, [](BinaryReader& r) { r.ReadBytes(3); }, "EndOfStreamException"},
      {"string shorter than its count",
       {5, 'a', 'b'},
       [](BinaryReader& r) { r.ReadString(); },
       "EndOfStreamException"},
      {"varint cut short", {0x80}, [](BinaryReader& r) { r.ReadString(); }, "EndOfStreamException"},
      {"varint of six bytes",
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
       [](BinaryReader& r) { r.ReadString(); },
       "FormatException"},
      {"varint past 32 bits",
       {0x80, 0x80, 0x80, 0x80, 0x10},
       [](BinaryReader& r) { r.ReadString(); },
       "FormatException"},
      {"varint count of -1",
       {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
       [](BinaryReader& r) { r.ReadString(); },
       "IOException"},
      {"int32 count past the end",
       {4, 0, 0, 0, 'a', 'b', 'c'},
       [](BinaryReader& r) { r.ReadInt32PrefixedString(); },
       "EndOfStreamException"},
      {"negative int32 count",
       {0xFF, 0xFF, 0xFF, 0xFF, 'a'},
       [](BinaryReader& r) { r.ReadInt32PrefixedString(); },
       "IOException"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes input = c.input;
    input.insert(input.begin(), 0x2A);  // a byte read first, so the position to keep is not zero
    BinaryReader r(input);
    r.ReadByte();
    try {
      c.read(r);
      ADD_FAILURE() << "read";
    } catch (const engine::Exception& e) {
      // The expected error is data in the table, so the base class is caught and the type compared
      // by name.
      EXPECT_EQ(e.TypeName(), c.error) << e.what();
    }
    // For strings this means going back before the count as well: after the count 5 has been read
    // and the body found too short, the position is 1 again and not 2.
    EXPECT_EQ(r.Position(), 1u);
  }
}

TEST(BinaryReaderTest, InvalidUtf8BecomesReplacementCharacters) {
  const Bytes input{4, 'a', 0xFF, 0xC3, 'b'};
  BinaryReader r(input);
  // 0xFF can never occur in UTF-8, and 0xC3 needs a continuation byte that 'b' is not, so each
  // becomes its own U+FFFD and 'b' survives. The literal is split because a 'b' straight after
  // \xBD would be read as another hex digit.
  EXPECT_EQ(r.ReadString(),
            "a\xEF\xBF\xBD\xEF\xBF\xBD"
            "b");
}

TEST(BinaryReaderTest, ReadsAFileAndOwnsItsBytes) {
  codec_test::TempFolder folder;
  BinaryWriter w;
  w.WriteInt32(77);
  w.WriteString("saved");
  engine::fs::WriteAllBytes(folder.File("data.bin"), w.Data());

  BinaryReader fromFile = BinaryReader::FromFile(folder.File("data.bin"));
  EXPECT_EQ(fromFile.ReadInt32(), 77);
  // Moved in the middle of the stream, after the four bytes of the integer, so the new reader has
  // to carry on at the string. fromFile is not used again after this.
  BinaryReader moved(std::move(fromFile));
  EXPECT_EQ(moved.ReadString(), "saved") << "the position and bytes move along";
  EXPECT_TRUE(moved.AtEnd());
  EXPECT_THROW(BinaryReader::FromFile(folder.File("missing.bin")), engine::FileNotFound);
}

}  // namespace codec_binary_tests
