/*
 * Turns the old single-file save into a JSON object in two stages: LoadString decodes the raw
 * bytes into the document's text, and GetJsonData parses that text. A container that does not
 * decode is logged and comes back as an empty optional, which GetJsonData turns into an exception,
 * so a caller that gets past it holds a real object. IsLegacyDataAvailable only tests that the
 * file exists and says nothing about whether it decodes.
 */
#include "playerdata/LegacySaveDataProvider.h"

#include <algorithm>
#include <exception>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/codec/Base64.h"
#include "engine/codec/BinaryReader.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "engine/text/Utf.h"
#include "startup/foundation/AppData.h"
#include "startup/foundation/SaveFileHeader.h"

namespace {

bool HasTag(const SaveFileHeader& header, SaveFileTags tag) {
  return std::find(header.tags.begin(), header.tags.end(), tag) != header.tags.end();
}

}  // namespace

bool LegacySaveDataProvider::IsLegacyDataAvailable() {
  return engine::fs::FileExists(AppData::data_path());
}

engine::Json LegacySaveDataProvider::GetJsonData() {
  const std::optional<std::string> text = LoadString(engine::fs::ReadAllBytes(AppData::data_path()));
  if (!text) throw engine::InvalidData("The legacy save data.json holds no readable text.");
  engine::Json document = engine::json::Parse(*text);
  if (!document.is_object()) throw engine::JsonReaderError("The legacy save data.json is not a JSON object.");
  return document;
}

std::optional<std::string> LegacySaveDataProvider::LoadString(engine::ByteView bytes) {
  if (bytes.empty()) return std::nullopt;
  try {
    // Every count is checked against the bytes that follow it (EndOfStream, or IOError when negative).
    engine::BinaryReader reader(bytes);
    const engine::Json headerJson = engine::json::Parse(reader.ReadInt32PrefixedString());
    const auto header = engine::serialization::FromJson<SaveFileHeader>(
        headerJson, engine::serialization::JsonSettings::Plain());
    // The reader moves forward with each read, so the header has to be consumed first; this call
    // then takes the second text, the body.
    if (HasTag(header, SaveFileTags::FormatText)) return reader.ReadInt32PrefixedString();
    if (HasTag(header, SaveFileTags::FormatBase64)) {
      const engine::Bytes decoded = engine::Base64Decode(reader.ReadInt32PrefixedString());
      // Base64 can carry arbitrary bytes, so the result goes through ToValidUtf8 before the JSON
      // parser sees it.
      return engine::text::ToValidUtf8(engine::BytesToString(decoded));
    }
    engine::Log::Error("No save format specified in save header!");
    return std::nullopt;
  } catch (const std::exception& failure) {
    engine::Log::Error("Error parsing game data! " + engine::ExceptionFullText(failure));
    return std::nullopt;
  }
}
