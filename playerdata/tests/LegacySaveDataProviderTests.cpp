/*
 * Checks how a legacy save is unpacked, first from bytes in memory and then from the file in the
 * data folder. The header's tags decide whether the body is taken as plain text or decoded from
 * Base64. The static decoder answers bad input with no text, while the provider, which has to
 * return a JSON object, throws for it.
 */
#include "playerdata/LegacySaveDataProvider.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/codec/Base64.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "startup/foundation/AppData.h"

namespace legacy_save_data_provider_tests {

// A legacy container: the header text, then the body text, each behind its 32-bit byte count.
engine::Bytes Container(std::string_view header, std::string_view body) {
  engine::BinaryWriter writer;
  writer.WriteInt32PrefixedString(header);
  writer.WriteInt32PrefixedString(body);
  return writer.Take();
}

// text is what decoding must return, with nullopt for none; an empty error also demands that no
// error at all is logged.
struct DecodeCase {
  const char* name;
  engine::Bytes bytes;
  std::optional<std::string> text;
  // The error line the decoder logs, empty for none.
  std::string error;
  friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }
};

class LegacyDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

// The Cyrillic name makes byte and character counts differ: its 8 letters take 16 bytes in UTF-8.
// A length prefix counted in characters would cut the body short.
const std::string kDocument = R"({"coins":250,"name":"Ярослава"})";

// Writes a header length that need not match what follows, which Container cannot do because it
// derives the prefix from the text.
engine::Bytes WithLength(std::int32_t headerLength, std::string_view rest) {
  engine::BinaryWriter writer;
  writer.WriteInt32(headerLength);
  writer.WriteBytes(engine::AsBytes(rest));
  return writer.Take();
}

// Tag 1 marks plain text and tag 2 Base64; tags may also be given by name. A length of 400 before
// a header of 12 bytes runs past the end of the data.
INSTANTIATE_TEST_SUITE_P(
    Containers, LegacyDecodeTest,
    ::testing::Values(
        DecodeCase{"PlainText", Container(R"({"tags":[1]})", kDocument), kDocument, ""},
        DecodeCase{"Base64", Container(R"({"tags":[2]})", engine::Base64Encode(kDocument)), kDocument, ""},
        DecodeCase{"TagsByName",
                   Container(R"({"tags":["None","FormatBase64"]})", engine::Base64Encode(kDocument)),
                   kDocument, ""},
        // Both tags: the body is read as it stands, not decoded.
        DecodeCase{"BothTagsReadAsPlainText", Container(R"({"tags":[2,1]})", kDocument), kDocument, ""},
        DecodeCase{"NoFormatTag", Container(R"({"tags":[]})", kDocument), std::nullopt,
                   "No save format specified in save header!"},
        DecodeCase{"NoBytes", {}, std::nullopt, ""},
        DecodeCase{
            "HeaderLongerThanTheFile", WithLength(400, R"({"tags":[1]})"), std::nullopt,
            "Error parsing game data! EndOfStreamException: Unable to read beyond the end of the stream."},
        DecodeCase{"NegativeHeaderLength", WithLength(-1, "{}"), std::nullopt,
                   "Error parsing game data! IOException: The string has an invalid length of -1 bytes."},
        DecodeCase{
            "BodyCutShort",
            [] {
              // Dropping three bytes leaves the body's prefix promising more than remains.
              engine::Bytes bytes = Container(R"({"tags":[1]})", kDocument);
              bytes.resize(bytes.size() - 3);
              return bytes;
            }(),
            std::nullopt,
            "Error parsing game data! EndOfStreamException: Unable to read beyond the end of the stream."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(LegacyDecodeTest, DecodesTheBodyTheHeaderNames) {
  engine::LogCapture log;
  EXPECT_EQ(LegacySaveDataProvider::LoadString(GetParam().bytes), GetParam().text);
  // The case without bytes lands here too: no text, yet nothing logged.
  if (GetParam().error.empty()) {
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  } else {
    EXPECT_TRUE(log.Contains(engine::LogType::Error, GetParam().error)) << log.Dump();
  }
}

TEST(LegacySaveDataProviderTest, ReadsTheDocumentFromDataJsonInTheDataFolder) {
  // Gives the test a data folder of its own, in which no legacy file exists yet.
  engine::TestDataFolder folder;
  LegacySaveDataProvider provider;
  EXPECT_EQ(AppData::data_path(), engine::Application::PersistentDataPath() + "/data.json");
  EXPECT_FALSE(provider.IsLegacyDataAvailable());

  engine::fs::WriteAllBytes(AppData::data_path(),
                            Container(R"({"tags":[2]})", engine::Base64Encode(kDocument)));
  ASSERT_TRUE(provider.IsLegacyDataAvailable());
  const engine::Json document = provider.GetJsonData();
  EXPECT_EQ(document.at("coins"), 250);
  EXPECT_EQ(document.at("name"), "Ярослава");
  EXPECT_TRUE(engine::fs::FileExists(AppData::data_path())) << "the import never removes the legacy save";
}

TEST(LegacySaveDataProviderTest, AContainerWithoutAReadableObjectFailsTheRead) {
  engine::TestDataFolder folder;
  engine::LogCapture log;
  LegacySaveDataProvider provider;
  // In turn: no format tag, an array instead of an object, JSON that breaks off, and an empty
  // file.
  const std::vector<engine::Bytes> unreadable = {
      Container(R"({"tags":[0]})", kDocument),
      Container(R"({"tags":[1]})", "[1,2]"),
      Container(R"({"tags":[1]})", "{\"coins\":"),
      {},
  };
  for (const engine::Bytes& bytes : unreadable) {
    // Each write replaces the file of the previous round, so one provider reads all four.
    engine::fs::WriteAllBytes(AppData::data_path(), bytes);
    EXPECT_THROW(provider.GetJsonData(), engine::Exception) << engine::BytesToString(bytes);
  }
}

}  // namespace legacy_save_data_provider_tests
