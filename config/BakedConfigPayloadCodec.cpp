/*
 * Turns JSON into encrypted gzip and back. Decode undoes Encode's steps in reverse and leaves json
 * empty unless it returns Decoded.
 */
#include "config/BakedConfigPayloadCodec.h"

#include "engine/Exception.h"
#include "engine/codec/Gzip.h"
#include "playerdata/IEncryption.h"

engine::Bytes BakedConfigPayloadCodec::Encode(std::string_view json, IEncryption& encryption) {
  return encryption.Encrypt(engine::ByteView(engine::GzipCompress(engine::AsBytes(json))));
}

BakedConfigPayloadCodec::DecodeResult BakedConfigPayloadCodec::Decode(engine::ByteView bytes,
                                                                      IEncryption& encryption,
                                                                      std::int64_t maxJsonBytes,
                                                                      std::string& json) {
  json.clear();
  // Encrypted data comes in whole 16-byte blocks, so 20 bytes are refused before decrypting.
  if (bytes.empty() || bytes.size() % 16 != 0) return DecodeResult::NotBinary;
  try {
    const engine::Bytes plain = encryption.Decrypt(bytes);
    if (!engine::IsGzip(plain)) return DecodeResult::NotBinary;
    // A negative limit becomes 0, as a direct cast would make it huge.
    const std::size_t limit = maxJsonBytes > 0 ? static_cast<std::size_t>(maxJsonBytes) : 0;
    json = engine::BytesToString(engine::GzipDecompress(plain, limit));
    return DecodeResult::Decoded;
  } catch (const engine::GzipTooLarge&) {
    json.clear();
    return DecodeResult::TooLarge;
  } catch (...) {
    // Failed decryption or a broken gzip stream ends here.
    json.clear();
    return DecodeResult::NotBinary;
  }
}
