/*
 * Wraps raw save bytes in a JSON envelope and unwraps them again. Encode compresses the bytes,
 * Base64-encodes the result so that it fits in a JSON string, and adds version, time, device and
 * app version; TryDecode checks the version and then runs the same steps backwards. Parse serves
 * both TryDecode and ReadTimestampMs and may throw, which the two turn into a plain result for
 * their callers.
 */
#include "playerdata/cloudsave/CloudSavePayloadCodec.h"

#include <exception>
#include <limits>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"
#include "engine/json/Json.h"

namespace {

constexpr const char* kCodecTag = "CloudSavePayloadCodec";

// A member read as the JSON library reads an integer field: an integral number in range; null, a
// fraction or another kind is a conversion error.
template <typename T>
T ReadInteger(const engine::Json& value, const char* name) {
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      // Compared as unsigned 64-bit, so a huge value cannot wrap to a negative one: for a 32-bit
      // member 2147483647 passes, while 2147483648 leaves the branch and reaches the throw below.
      if (number <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(number);
    } else {
      const auto number = value.get<std::int64_t>();
      if (number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max())
        return static_cast<T>(number);
    }
  }
  throw engine::JsonSerializationError(std::string("Error converting value ") + engine::json::Write(value) +
                                       " to the integer member '" + name + "'.");
}

// A text member: null stays absent (empty), anything but a string is a conversion error.
std::string ReadText(const engine::Json& value, const char* name) {
  if (value.is_null()) return {};
  if (value.is_string()) return value.get<std::string>();
  throw engine::JsonSerializationError(std::string("Error converting value ") + engine::json::Write(value) +
                                       " to the text member '" + name + "'.");
}

}  // namespace

std::optional<CloudSaveEnvelope> CloudSavePayloadCodec::Parse(std::string_view data) {
  const engine::Json root = engine::json::Parse(data);
  if (root.is_null()) return std::nullopt;
  if (!root.is_object()) {
    throw engine::JsonSerializationError("Cannot read a " + std::string(engine::json::KindName(engine::json::KindOf(root))) +
                                         " as an envelope object.");
  }
  // Members the text lacks keep their defaults, so `{}` parses to an envelope with Version 0 and
  // an empty Payload, which TryDecode then turns down.
  CloudSaveEnvelope envelope;
  if (const engine::Json* v = engine::json::FindIgnoreCase(root, "Version"))
    envelope.Version = ReadInteger<std::int32_t>(*v, "Version");
  if (const engine::Json* v = engine::json::FindIgnoreCase(root, "TimestampMs"))
    envelope.TimestampMs = ReadInteger<std::int64_t>(*v, "TimestampMs");
  if (const engine::Json* v = engine::json::FindIgnoreCase(root, "Device")) envelope.Device = ReadText(*v, "Device");
  if (const engine::Json* v = engine::json::FindIgnoreCase(root, "AppVersion"))
    envelope.AppVersion = ReadText(*v, "AppVersion");
  if (const engine::Json* v = engine::json::FindIgnoreCase(root, "Payload"))
    envelope.Payload = ReadText(*v, "Payload");
  return envelope;
}

std::string CloudSavePayloadCodec::Encode(engine::ByteView rawBytes) {
  // Refused here because TryDecode would reject an envelope that unpacks to no bytes.
  if (rawBytes.empty()) throw engine::ArgumentError("Empty payload (Parameter 'rawBytes')");
  engine::Json envelope = engine::Json::object();
  envelope["Version"] = CurrentVersion;
  envelope["TimestampMs"] = engine::Clock::UnixMilliseconds();
  envelope["Device"] = engine::Application::DeviceModel();
  envelope["AppVersion"] = engine::Application::Version();
  envelope["Payload"] = engine::Base64Encode(Compress(rawBytes));
  return engine::json::Write(envelope);
}

bool CloudSavePayloadCodec::TryDecode(std::string_view data, std::optional<engine::Bytes>& rawBytes,
                                      std::optional<CloudSaveEnvelope>& envelope) {
  rawBytes.reset();
  envelope.reset();
  if (data.empty()) return false;
  try {
    envelope = Parse(data);
    // The envelope stays filled when only its payload is empty, so the caller can still read the
    // device or the time.
    if (!envelope || envelope->Payload.empty()) return false;
    // Only higher versions are refused: 0, the default for a missing member, and 1 go on to
    // unpacking, 2 does not.
    if (envelope->Version > CurrentVersion) {
      engine::Log::Error(fmt::format("[{0}]: Envelope version {1} is newer than supported {2}", kCodecTag,
                                     envelope->Version, CurrentVersion));
      return false;
    }
    rawBytes = Decompress(engine::Base64Decode(envelope->Payload));
    return !rawBytes->empty();
  } catch (const std::exception& failure) {
    engine::Log::Error(fmt::format("[{0}]: Failed to decode envelope: {1}", kCodecTag, engine::ExceptionFullText(failure)));
    // The failure may come after parsing, from bad Base64 or gzip data, so the envelope already
    // set is dropped as well.
    rawBytes.reset();
    envelope.reset();
    return false;
  }
}

std::int64_t CloudSavePayloadCodec::ReadTimestampMs(std::string_view data) {
  try {
    const std::optional<CloudSaveEnvelope> envelope = Parse(data);
    return envelope ? envelope->TimestampMs : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

std::string CloudSavePayloadCodec::DescribeSize(engine::ByteView rawBytes) {
  // Builds a full envelope just to measure it, so it costs a compression and throws for empty
  // input as Encode does.
  const std::string text = Encode(rawBytes);
  const auto characters = static_cast<std::int64_t>(text.size());
  // Base64 turns every started group of 3 characters into 4: for 1000 characters (1000 + 2) / 3 is
  // 334 by integer division, and times 4 that gives 1336, shown as 1.3 KB.
  return "raw=" + FormatBytes(static_cast<std::int64_t>(rawBytes.size())) + ", sync_input=" +
         FormatBytes(characters) + ", on_server≈" + FormatBytes((characters + 2) / 3 * 4);
}

std::string CloudSavePayloadCodec::FormatBytes(std::int64_t bytes) {
  if (bytes > 1023) return fmt::format("{:.1f} KB", static_cast<double>(bytes) / 1024.0);
  return fmt::format("{} B", bytes);
}

engine::Bytes CloudSavePayloadCodec::Compress(engine::ByteView bytes) {
  return engine::GzipCompress(bytes);
}

engine::Bytes CloudSavePayloadCodec::Decompress(engine::ByteView bytes) {
  return engine::GzipDecompress(bytes, kMaxUnpackedBytes);
}
