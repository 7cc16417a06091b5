#include "config/BakedConfigPayloadCodec.h"

#include "engine/codec/Gzip.h"
#include "playerdata/IEncryption.h"

engine::Bytes BakedConfigPayloadCodec::Encode(std::string_view json, IEncryption& encryption) {
  return encryption.Encrypt(engine::ByteView(engine::GzipCompress(engine::AsBytes(json))));
}

bool BakedConfigPayloadCodec::TryDecode(engine::ByteView bytes, IEncryption& encryption, std::string& json) {
  json.clear();
  if (bytes.empty() || bytes.size() % 16 != 0) return false;
  try {
    const engine::Bytes plain = encryption.Decrypt(bytes);
    if (!engine::IsGzip(plain)) return false;
    json = engine::BytesToString(engine::GzipDecompress(plain));
    return true;
  } catch (...) {
    json.clear();
    return false;
  }
}
