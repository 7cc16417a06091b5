/*
 * Checks Base64 encoding and decoding against fixed vectors, against malformed text and against
 * the command-line tool. The encoder has to give one exact unbroken form, while the decoder also
 * accepts certain white space between characters. Table-driven cases put the current text in the
 * failure trace, and the comparison with the tool is skipped where the tool is not installed.
 */
#include "engine/codec/Base64.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Exception.h"
#include "tests/support/CodecTestSupport.h"

namespace codec_base64_tests {

using engine::Base64Decode;
using engine::Base64Encode;
using engine::BytesToString;

TEST(Base64Test, KnownVectorsBothWays) {
  // RFC 4648 section 10, plus bytes that use "+" and "/".
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xfb\xff\xbf", "+/+/"},
      {"Привет", "0J/RgNC40LLQtdGC"},
  };
  for (const auto& [plain, encoded] : cases) {
    SCOPED_TRACE(encoded);
    EXPECT_EQ(Base64Encode(plain), encoded);
    EXPECT_EQ(BytesToString(Base64Decode(encoded)), plain);
  }
  // Every byte value once, 256 bytes, which encode to 86 groups of four, 344 characters. That is
  // far beyond the 76 columns at which some encoders wrap, so a line break would show up here.
  const engine::Bytes all = [] {
    engine::Bytes b;
    for (int i = 0; i < 256; ++i) b.push_back(static_cast<std::uint8_t>(i));
    return b;
  }();
  const std::string text = Base64Encode(all);
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << "no line breaks, however long";
  EXPECT_EQ(Base64Decode(text), all);
}

// White space is dropped before the characters are grouped in fours, so it may split a group or
// its padding, and text made of nothing else decodes to no bytes.
TEST(Base64Test, DecodingSkipsLineWhiteSpaceAnywhere) {
  const std::pair<std::string, std::string> cases[] = {
      {"Zm9v YmFy", "foobar"}, {"Zm9v\r\nYmFy\r\n", "foobar"},
      {"\tZg==\n", "f"},       {" Z g = = ", "f"},
      {"Zm8=   ", "fo"},       {" \t\r\n", ""},
  };
  for (const auto& [encoded, plain] : cases) {
    SCOPED_TRACE(encoded);
    EXPECT_EQ(BytesToString(Base64Decode(encoded)), plain);
  }
}

TEST(Base64Test, MalformedTextRaisesFormatError) {
  const char* lengthMessage = "Invalid length for a Base-64 char array or string.";
  // A length fault means that the characters do not come in fours, as with "Zg=" or "Zm9vY". A
  // foreign character takes precedence: "Zm9v!" has five characters yet is not reported as a
  // length fault. The vertical tab and the UTF-8 no-break space are not among the white space
  // skipped, and the URL-safe "-" and "_" are refused.
  const std::pair<const char*, bool> cases[] = {
      // text, whether the fault is the length
      {"Zg", true},    {"Zg=", true},         {"Zm9vY", true},         {"=", true},      {"Z===", false},
      {"====", false}, {"Zg==Zg==", false},   {"Zg=a", false},         {"Zm9v!", false}, {"Zm9-", false},
      {"Zm9_", false}, {"Zm9v\vYmFy", false}, {"Zm9v\xc2\xa0", false},
  };
  for (const auto& [text, length] : cases) {
    SCOPED_TRACE(text);
    try {
      Base64Decode(text);
      ADD_FAILURE() << "decoded";
    } catch (const engine::FormatError& e) {
      // Compares two booleans, so the length message has to appear in the length cases and must
      // not appear in the others.
      EXPECT_EQ(std::string(e.what()) == lengthMessage, length) << e.what();
    }
  }
}

TEST(Base64Test, AgreesWithTheBase64Tool) {
  if (!codec_test::HasTool("base64")) GTEST_SKIP() << "no base64 tool";
  codec_test::TempFolder folder;
  // The sizes cover all three remainders modulo 3, and so no padding, "==" and "=", both for tiny
  // inputs and for ones long enough to wrap.
  for (const std::size_t size : {0u, 1u, 2u, 3u, 1000u, 70'001u}) {
    SCOPED_TRACE(size);
    const engine::Bytes data = codec_test::NoiseBytes(size, static_cast<std::uint32_t>(size));
    codec_test::WriteRaw(folder.File("data"), BytesToString(data));
    // With -w0 the tool writes neither wrapping nor a final newline, so its file can be compared
    // whole with the encoder's output.
    ASSERT_TRUE(codec_test::Run("base64 -w0 " + folder.File("data") + " > " + folder.File("tool.b64")));
    EXPECT_EQ(Base64Encode(data), codec_test::ReadRaw(folder.File("tool.b64")));

    // The tool's own wrapped output (76 columns, LF) decodes too, and the tool reads ours.
    ASSERT_TRUE(codec_test::Run("base64 " + folder.File("data") + " > " + folder.File("wrapped.b64")));
    EXPECT_EQ(Base64Decode(codec_test::ReadRaw(folder.File("wrapped.b64"))), data);
    codec_test::WriteRaw(folder.File("ours.b64"), Base64Encode(data));
    ASSERT_TRUE(codec_test::Run("base64 -d " + folder.File("ours.b64") + " > " + folder.File("back")));
    EXPECT_EQ(codec_test::ReadRaw(folder.File("back")), BytesToString(data));
  }
}

}  // namespace codec_base64_tests
