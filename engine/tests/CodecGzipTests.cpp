/*
 * Compresses and decompresses gzip data in memory and checks the result by round trip, by header
 * bytes, by deliberate damage and against the command-line tool. A stream may consist of several
 * members, whose outputs are joined and counted together against an optional size limit.
 * Incomplete or altered input raises one error type and output beyond the limit another, and the
 * tests keep the two apart.
 */
#include "engine/codec/Gzip.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Exception.h"
#include "tests/support/CodecTestSupport.h"

namespace codec_gzip_tests {

using engine::Bytes;
using engine::GzipCompress;
using engine::GzipDecompress;

// Appends whole copies of the line until there is enough, then cuts to the exact size, so the end
// may fall inside a line or even inside a Cyrillic letter. The data is therefore compared as
// bytes. A size of 0 gives an empty result.
Bytes Repetitive(std::size_t size) {
  Bytes out;
  const std::string line = "{\"id\":17,\"name\":\"Кузница\",\"level\":3},";
  while (out.size() < size) out.insert(out.end(), line.begin(), line.end());
  out.resize(size);
  return out;
}

TEST(GzipTest, RoundTripsAndWritesAMaximumCompressionMember) {
  for (const Bytes& data :
       {Bytes{}, engine::ToBytes("a"), Repetitive(300'000), codec_test::NoiseBytes(200'000)}) {
    SCOPED_TRACE(data.size());
    const Bytes packed = GzipCompress(data);
    // A ten-byte header and an eight-byte trailer make 18, even for empty input. It is an
    // assertion because bytes 2 and 8 are read directly below.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_TRUE(engine::IsGzip(packed));
    EXPECT_EQ(packed[2], 8) << "deflate";
    EXPECT_EQ(packed[8], 2) << "XFL: the slowest, best-ratio level";
    EXPECT_EQ(GzipDecompress(packed), data);
  }
  EXPECT_LT(GzipCompress(Repetitive(300'000)).size(), 3'000u);
  EXPECT_FALSE(engine::IsGzip(engine::AsBytes("{}")));
  // The gzip signature is two bytes, so its first byte alone does not count, and the check has to
  // cope with input shorter than the signature.
  EXPECT_FALSE(engine::IsGzip(engine::AsBytes("\x1f")));
}

TEST(GzipTest, ConcatenatedMembersDecodeToTheirConcatenation) {
  Bytes stream = GzipCompress(engine::AsBytes("first|"));
  const Bytes second = GzipCompress(Repetitive(100'000));
  stream.insert(stream.end(), second.begin(), second.end());
  // An empty member adds no output, yet it still has to be read as a complete member and not be
  // taken for trailing garbage.
  const Bytes third = GzipCompress({});
  stream.insert(stream.end(), third.begin(), third.end());
  Bytes expected = engine::ToBytes("first|");
  const Bytes rest = Repetitive(100'000);
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(GzipDecompress(stream), expected);
}

TEST(GzipTest, AnythingButCompleteMembersRaisesInvalidData) {
  const Bytes good = GzipCompress(Repetitive(5'000));
  // Hands each edit a fresh copy, so damage from one case does not carry over to the next.
  const auto edited = [&](auto edit) {
    Bytes b = good;
    edit(b);
    return b;
  };
  // The trailer holds the CRC in its first four bytes and the uncompressed length in its last
  // four, both little-endian. Flipping the lowest bit of the very last byte therefore adds 2^24 to
  // the length, turning 5,000 into 16,782,216. Byte 20 lies past the ten-byte header, in the
  // compressed data. The last two cases begin with a complete good member, so decoding must not
  // stop at its end and report success.
  const std::pair<const char*, Bytes> cases[] = {
      {"empty", {}},
      {"plain text", engine::ToBytes("{\"not\":\"gzip\"}")},
      {"zlib wrapper, not gzip", {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}},
      {"header only", Bytes(good.begin(), good.begin() + 10)},
      {"no trailer", Bytes(good.begin(), good.end() - 8)},
      {"last byte missing", Bytes(good.begin(), good.end() - 1)},
      {"wrong CRC", edited([](Bytes& b) { b[b.size() - 8] ^= 1; })},
      {"wrong length", edited([](Bytes& b) { b[b.size() - 1] ^= 1; })},
      {"corrupt data", edited([](Bytes& b) { b[20] ^= 0xFF; })},
      {"trailing garbage", edited([](Bytes& b) { b.push_back(0); })},
      {"a second member cut short",
       edited([&](Bytes& b) { b.insert(b.end(), good.begin(), good.begin() + 30); })},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_THROW(GzipDecompress(bytes), engine::InvalidData);
  }
}

TEST(GzipTest, SizeLimitStopsAStreamThatInflatesPastIt) {
  // A few hundred bytes on disk, megabytes inflated: the limit must stop it, not the whole output.
  const Bytes bomb = GzipCompress(Bytes(8'000'000, ' '));
  ASSERT_LT(bomb.size(), 20'000u);
  EXPECT_THROW(GzipDecompress(bomb, 100'000), engine::GzipTooLarge);

  // Within the limit, and exactly at it, the whole output comes back; members count together.
  Bytes twoMembers = GzipCompress(Repetitive(70'000));
  const Bytes second = GzipCompress(Repetitive(70'000));
  twoMembers.insert(twoMembers.end(), second.begin(), second.end());
  // The limit is inclusive: two members of 70,000 bytes pass at 140,000 and fail at 139,999,
  // although each alone would fit.
  EXPECT_EQ(GzipDecompress(twoMembers, 140'000).size(), 140'000u);
  EXPECT_THROW(GzipDecompress(twoMembers, 139'999), engine::GzipTooLarge);
  EXPECT_EQ(GzipDecompress(GzipCompress({}), 0), Bytes{});

  // A broken stream under the limit is still invalid data, not "too large".
  Bytes cut = GzipCompress(Repetitive(5'000));
  // Removes just the trailer, so all 5,000 bytes can still inflate, far below the limit, and the
  // missing end is the only fault.
  cut.resize(cut.size() - 8);
  try {
    GzipDecompress(cut, 1'000'000);
    ADD_FAILURE() << "no error";
  } catch (const engine::GzipTooLarge&) {
    ADD_FAILURE() << "reported as too large";
  } catch (const engine::InvalidData&) {
  }
}

TEST(GzipTest, AgreesWithTheGzipTool) {
  if (!codec_test::HasTool("gzip")) GTEST_SKIP() << "no gzip tool";
  codec_test::TempFolder folder;
  const Bytes data = Repetitive(250'000);
  const std::string plain = engine::BytesToString(data);

  codec_test::WriteRaw(folder.File("ours.gz"), engine::BytesToString(GzipCompress(data)));
  ASSERT_TRUE(codec_test::Run("gzip -t " + folder.File("ours.gz")));
  ASSERT_TRUE(codec_test::Run("gzip -dc " + folder.File("ours.gz") + " > " + folder.File("ours.out")));
  EXPECT_EQ(codec_test::ReadRaw(folder.File("ours.out")), plain);

  // The tool's members at two levels, one after the other, as `cat a.gz b.gz` gives.
  codec_test::WriteRaw(folder.File("part"), plain);
  ASSERT_TRUE(codec_test::Run("gzip -1 -c " + folder.File("part") + " > " + folder.File("tool.gz")));
  // The >> appends a second member to the file that the command before created, so the decoded
  // result is the text twice over.
  ASSERT_TRUE(codec_test::Run("gzip -9 -c " + folder.File("part") + " >> " + folder.File("tool.gz")));
  EXPECT_EQ(
      engine::BytesToString(GzipDecompress(engine::ToBytes(codec_test::ReadRaw(folder.File("tool.gz"))))),
      plain + plain);
}

}  // namespace codec_gzip_tests
