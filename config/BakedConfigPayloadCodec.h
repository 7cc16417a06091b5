#pragma once

#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

class IEncryption;

// The binary form of a baked payload: AES (byte form) of the gzip stream of the UTF-8 payload.
class BakedConfigPayloadCodec {
 public:
  // The writer used when fallbacks are baked.
  static engine::Bytes Encode(std::string_view json, IEncryption& encryption);
  // False, with `json` empty, for anything that is not the binary form; never throws.
  static bool TryDecode(engine::ByteView bytes, IEncryption& encryption, std::string& json);
};
