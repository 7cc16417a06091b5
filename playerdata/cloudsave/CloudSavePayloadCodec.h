#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"
#include "playerdata/cloudsave/CloudSaveEnvelope.h"

// Turns the cloud payload (the raw JSON array of every save model) into the envelope text a game-center
// profile keeps, and back. Stateless.
class CloudSavePayloadCodec {
 public:
  // The newest envelope version this codec reads.
  static constexpr std::int32_t CurrentVersion = 1;
  // An envelope whose payload unpacks past this is refused: a small stream must not inflate without end.
  static constexpr std::size_t kMaxUnpackedBytes = 32u * 1024 * 1024;

  // The compact envelope text around `rawBytes`; ArgumentError "Empty payload" for none.
  static std::string Encode(engine::ByteView rawBytes);
  // True when `data` is an envelope of a readable version whose payload unpacks to at least one byte. Never
  // throws. `envelope` holds what was parsed (also for a too new version, a null or an empty payload);
  // both stay absent when the text cannot be read at all.
  static bool TryDecode(std::string_view data, std::optional<engine::Bytes>& rawBytes,
                        std::optional<CloudSaveEnvelope>& envelope);
  // The envelope's TimestampMs, or 0 when there is none to read. Never throws, writes nothing.
  static std::int64_t ReadTimestampMs(std::string_view data);
  // "raw=…, sync_input=…, on_server≈…" for the log.
  static std::string DescribeSize(engine::ByteView rawBytes);
  // "{0} B" up to 1023, else "{0:F1} KB".
  static std::string FormatBytes(std::int64_t bytes);
  static engine::Bytes Compress(engine::ByteView bytes);
  // InvalidData for a stream that is no gzip; GzipTooLarge past kMaxUnpackedBytes.
  static engine::Bytes Decompress(engine::ByteView bytes);

 private:
  // Reads the envelope as the JSON library's default rules would: member names matched without regard
  // to case, other members ignored, missing ones left at their defaults. Nothing for the JSON null;
  // throws for text that is no envelope.
  static std::optional<CloudSaveEnvelope> Parse(std::string_view data);
};
