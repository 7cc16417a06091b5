/*
 * Checks the JSON envelope in which raw save bytes travel, with the bytes gzipped and then put
 * into Base64 as its payload. One test encodes and decodes a payload, a table feeds unusual and
 * damaged envelopes to the decoder, and the rest cover the timestamp read on its own and the size
 * texts. Decoding has several results, namely the return value, the raw bytes, the envelope and
 * the log, and the table checks them separately because they do not always go together.
 */
#include "playerdata/cloudsave/CloudSavePayloadCodec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"
#include "engine/json/Json.h"

namespace cloud_save_payload_codec_tests {

using ::testing::HasSubstr;

// The Cyrillic name takes two bytes per letter, so a length counted in characters instead of bytes
// would show up.
const std::string kPayload =
    R"([{"$type":"Wallet, Dromak.Game","Gold":12},{"$type":"Profile, Dromak.Game","Name":"Ярослава"}])";

// Packs a payload without calling Encode, so that the cases can put it into envelopes Encode does
// not write, such as one with version 2 or with no version.
std::string PackedPayload(std::string_view raw) {
  return engine::Base64Encode(engine::GzipCompress(engine::AsBytes(raw)));
}

TEST(CloudSavePayloadCodec, AnEncodedPayloadDecodesByteForByteInAFreshVersionOneEnvelope) {
  // The exact stamp cannot be known, so two clock readings enclose it; all three may fall into the
  // same millisecond.
  const std::int64_t before = engine::Clock::UnixMilliseconds();
  const std::string text = CloudSavePayloadCodec::Encode(engine::AsBytes(kPayload));
  const std::int64_t after = engine::Clock::UnixMilliseconds();

  EXPECT_THAT(text, ::testing::StartsWith(R"({"Version":1,"TimestampMs":)")) << "compact, members in order";
  EXPECT_EQ(text.find('\n'), std::string::npos);
  std::optional<engine::Bytes> raw;
  std::optional<CloudSaveEnvelope> envelope;
  ASSERT_TRUE(CloudSavePayloadCodec::TryDecode(text, raw, envelope));
  // Both outputs must be filled before they are dereferenced below.
  ASSERT_TRUE(raw && envelope);
  EXPECT_EQ(engine::BytesToString(*raw), kPayload);
  EXPECT_EQ(envelope->Version, 1);
  EXPECT_GE(envelope->TimestampMs, before);
  EXPECT_LE(envelope->TimestampMs, after);
  EXPECT_EQ(envelope->Device, engine::Application::DeviceModel());
  EXPECT_EQ(envelope->AppVersion, engine::Application::Version());
  // Shows that the payload is really compressed, which the round trip alone would not prove.
  EXPECT_TRUE(engine::IsGzip(engine::Base64Decode(envelope->Payload)));
  EXPECT_EQ(CloudSavePayloadCodec::ReadTimestampMs(text), envelope->TimestampMs);
}

TEST(CloudSavePayloadCodec, EncodingNoBytesIsAnArgumentError) {
  try {
    CloudSavePayloadCodec::Encode({});
    FAIL() << "no error";
  } catch (const engine::ArgumentError& error) {
    // The message has to name both the trouble and the argument.
    EXPECT_THAT(error.what(), HasSubstr("Empty payload"));
    EXPECT_THAT(error.what(), HasSubstr("rawBytes"));
  }
}

// One row of the decoding table. A refusal can still hand something out: a newer version gives the
// envelope without bytes, and a payload that unpacks to nothing gives the envelope and an empty
// array.
struct EnvelopeCase {
  // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::string text;
  bool decodes;
  // The raw bytes handed out: the payload, an empty array, or none.
  std::optional<std::string> raw;
  // The envelope's Version as handed out, none when no envelope is.
  std::optional<std::int32_t> version;
  // The one error line, empty for none.
  std::string errorLine;
  // Without this GoogleTest would print a row as a dump of its bytes.
  friend void PrintTo(const EnvelopeCase& c, std::ostream* os) { *os << c.name; }
};

class EnvelopeDecodeTest : public ::testing::TestWithParam<EnvelopeCase> {};

// A missing version reads as 0 and decodes, as does a negative one; only a version above 1 is
// refused. Absent content, such as an empty text, JSON null or an empty payload, is refused
// without a log line, while malformed content logs an error and hands out nothing. The last row is
// one byte over the limit once unpacked; its repeated character packs into a much shorter text, so
// the row tests the unpacked size and not the length of the envelope.
INSTANTIATE_TEST_SUITE_P(
    Envelopes, EnvelopeDecodeTest,
    ::testing::Values(
        EnvelopeCase{"NewerVersion", R"({"Version":2,"TimestampMs":5,"Payload":")" + PackedPayload(kPayload) + R"("})",
                     false, std::nullopt, 2,
                     "[CloudSavePayloadCodec]: Envelope version 2 is newer than supported 1"},
        EnvelopeCase{"NoVersion", R"({"TimestampMs":5,"Payload":")" + PackedPayload(kPayload) + R"("})", true, kPayload,
                     0, ""},
        EnvelopeCase{"NegativeVersion", R"({"Version":-3,"Payload":")" + PackedPayload(kPayload) + R"("})", true,
                     kPayload, -3, ""},
        EnvelopeCase{"LowerCaseNamesAndOtherMembers",
                     R"({"version":1,"timestampms":5,"device":"d","extra":[1],"payload":")" + PackedPayload(kPayload) +
                         R"("})",
                     true, kPayload, 1, ""},
        EnvelopeCase{"EmptyPayload", R"({"Version":1,"Payload":""})", false, std::nullopt, 1, ""},
        EnvelopeCase{"NullPayload", R"({"Version":1,"Payload":null})", false, std::nullopt, 1, ""},
        EnvelopeCase{"PayloadUnpackingToNothing", R"({"Version":1,"Payload":")" + PackedPayload("") + R"("})", false,
                     std::string(), 1, ""},
        EnvelopeCase{"JsonNull", "null", false, std::nullopt, std::nullopt, ""},
        EnvelopeCase{"NoText", "", false, std::nullopt, std::nullopt, ""},
        EnvelopeCase{"BadBase64", R"({"Version":1,"Payload":"not*base64"})", false, std::nullopt, std::nullopt,
                     "[CloudSavePayloadCodec]: Failed to decode envelope: "},
        EnvelopeCase{"NoGzip", R"({"Version":1,"Payload":")" + engine::Base64Encode(kPayload) + R"("})", false,
                     std::nullopt, std::nullopt, "[CloudSavePayloadCodec]: Failed to decode envelope: "},
        EnvelopeCase{"NotJson", "plain text", false, std::nullopt, std::nullopt,
                     "[CloudSavePayloadCodec]: Failed to decode envelope: "},
        EnvelopeCase{"AnArray", "[]", false, std::nullopt, std::nullopt,
                     "[CloudSavePayloadCodec]: Failed to decode envelope: "},
        EnvelopeCase{"VersionOfTheWrongKind", R"({"Version":"one","Payload":")" + PackedPayload(kPayload) + R"("})",
                     false, std::nullopt, std::nullopt, "[CloudSavePayloadCodec]: Failed to decode envelope: "},
        EnvelopeCase{"PayloadPastTheUnpackedCap",
                     R"({"Version":1,"Payload":")" +
                         PackedPayload(std::string(CloudSavePayloadCodec::kMaxUnpackedBytes + 1, '0')) + R"("})",
                     false, std::nullopt, std::nullopt, "[CloudSavePayloadCodec]: Failed to decode envelope: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(EnvelopeDecodeTest, HandsOutWhatTheEnvelopeHolds) {
  const EnvelopeCase& c = GetParam();
  engine::LogCapture log;
  // Both outputs start filled, so a decoder that leaves them untouched instead of clearing them
  // fails the rows that expect none.
  std::optional<engine::Bytes> raw = engine::Bytes{1};
  std::optional<CloudSaveEnvelope> envelope = CloudSaveEnvelope{};
  EXPECT_EQ(CloudSavePayloadCodec::TryDecode(c.text, raw, envelope), c.decodes);

  // An assertion that ends the test, since the expected value is dereferenced below whenever raw
  // bytes came out.
  ASSERT_EQ(raw.has_value(), c.raw.has_value());
  if (raw) {
    EXPECT_EQ(engine::BytesToString(*raw), *c.raw);
  }
  ASSERT_EQ(envelope.has_value(), c.version.has_value());
  if (envelope) {
    EXPECT_EQ(envelope->Version, *c.version);
  }
  if (c.errorLine.empty()) {
    // A silent row allows no line of any kind, not just no error.
    EXPECT_EQ(log.Size(), 0u) << log.Dump();
  } else {
    ASSERT_EQ(log.Count(engine::LogType::Error), 1u) << log.Dump();
    // Only the beginning is compared, as the rows for malformed content leave out the detail after
    // the colon.
    EXPECT_THAT(log.Lines(engine::LogType::Error).front(), ::testing::StartsWith(c.errorLine));
  }
}

TEST(CloudSavePayloadCodec, ReadsOnlyTheTimestampAndZeroWhenThereIsNone) {
  engine::LogCapture log;
  struct Case {
    const char* text;
    std::int64_t timestamp;
  };
  // The row with version 9 and a broken payload still yields its stamp, so neither is checked
  // here, and "timestampMs" shows that the case of the name does not matter. Text that cannot be
  // read gives 0 and, unlike decoding, logs nothing.
  for (const Case& c : {Case{"", 0}, Case{"null", 0}, Case{"[]", 0}, Case{"plain text", 0},
                        Case{R"({"Version":9,"timestampMs":1735689600123,"Payload":"not*base64"})", 1735689600123},
                        Case{R"({"Version":1})", 0}}) {
    EXPECT_EQ(CloudSavePayloadCodec::ReadTimestampMs(c.text), c.timestamp) << c.text;
  }
  EXPECT_EQ(log.Size(), 0u) << log.Dump();
}

TEST(CloudSavePayloadCodec, FormatsSizesInBytesAndKilobytes) {
  EXPECT_EQ(CloudSavePayloadCodec::FormatBytes(0), "0 B");
  // The last size shown in bytes; from 1024 on it is divided by 1024 and shown with one decimal,
  // so 1536 gives 1.5.
  EXPECT_EQ(CloudSavePayloadCodec::FormatBytes(1023), "1023 B");
  EXPECT_EQ(CloudSavePayloadCodec::FormatBytes(1024), "1.0 KB");
  EXPECT_EQ(CloudSavePayloadCodec::FormatBytes(1536), "1.5 KB");
  // There is no larger unit, so ten megabytes stay in kilobytes.
  EXPECT_EQ(CloudSavePayloadCodec::FormatBytes(10 * 1024 * 1024), "10240.0 KB");
}

TEST(CloudSavePayloadCodec, DescribesTheRawTheEnvelopeAndItsBase64Sizes) {
  // 2000 / 1024 is about 1.95, which is shown as 2.0 KB.
  const std::string raw(2000, 'a');
  const std::string described = CloudSavePayloadCodec::DescribeSize(engine::AsBytes(raw));
  // This is a second encoding with its own stamp, but the length stays comparable because current
  // Unix times in milliseconds all have 13 digits.
  const std::size_t characters = CloudSavePayloadCodec::Encode(engine::AsBytes(raw)).size();
  // The Base64 text of the envelope: four characters for every three, rounded up (10 take 16).
  const std::size_t onServer = (characters + 2) / 3 * 4;
  EXPECT_EQ(described, "raw=2.0 KB, sync_input=" + CloudSavePayloadCodec::FormatBytes(characters) +
                           ", on_server≈" + CloudSavePayloadCodec::FormatBytes(onServer));
}

}  // namespace cloud_save_payload_codec_tests
