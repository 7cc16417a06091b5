#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/RemoteConfigLimits.h"
#include "engine/codec/Bytes.h"

class IEncryption;

// The binary form of a baked payload: AES (byte form) of the gzip stream of the UTF-8 payload.
class BakedConfigPayloadCodec {
 public:
  enum class DecodeResult {
    // Not the binary form: the asset's text forms are tried next.
    NotBinary,
    Decoded,
    // The binary form, but it inflates past the size limit: the asset holds no usable payload.
    TooLarge,
  };

  // The writer used when fallbacks are baked.
  static engine::Bytes Encode(std::string_view json, IEncryption& encryption);
  // Decompression stops as soon as the text would pass `maxJsonBytes`; never throws.
  static DecodeResult Decode(engine::ByteView bytes, IEncryption& encryption, std::int64_t maxJsonBytes,
                             std::string& json);
  // False, with `json` empty, for anything that is not the binary form within the default limit.
  static bool TryDecode(engine::ByteView bytes, IEncryption& encryption, std::string& json) {
    return Decode(bytes, encryption, RemoteConfigLimits::kDefaultMaxPayloadBytes, json) ==
           DecodeResult::Decoded;
  }
};
