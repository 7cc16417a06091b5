#pragma once

#include <cstdint>
#include <string>

#include "config/ERemoteConfigs.h"
#include "engine/codec/Bytes.h"

class IEncryption;

// The bytes of a config's baked fallback asset, captured on the main thread so that worker threads
// can resolve the payload without touching the asset.
struct BakedPayloadSource {
  engine::Bytes Bytes;

  // Empty for no bytes; otherwise the bytes as UTF-8 without one leading byte-order mark.
  std::string DecodeText() const;

  // The payload in whichever of its three forms the bytes hold: the binary form (AES of gzip), else the
  // trimmed text decrypted (text form), else the trimmed text itself. Empty text when there is none, and
  // when the binary form inflates past `maxPayloadBytes` (logged with the config's name).
  static std::string ResolvePayload(engine::ByteView bytes, IEncryption& encryption,
                                    std::int64_t maxPayloadBytes, ERemoteConfigs config);
};
