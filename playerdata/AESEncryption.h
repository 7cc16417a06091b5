#pragma once

#include <string>
#include <string_view>

#include "engine/codec/Aes.h"
#include "engine/di/Deps.h"
#include "playerdata/EncryptionSettings.h"
#include "playerdata/IEncryption.h"

// AES-256-CBC with PKCS#7 padding under the build's one key and IV; texts as UTF-8, cipher texts as Base64.
// The IV is fixed, so equal plaintexts give equal ciphertexts; the files written so far depend on that.
// Safe to call from several threads at once: every call runs its own cipher context.
class AESEncryption : public IEncryption {
 public:
  using Inject = engine::di::Deps<EncryptionSettings>;
  using Interfaces = engine::di::Implements<IEncryption>;

  // CryptographicError unless the key has 32 bytes and the IV 16 (the message does not quote them).
  explicit AESEncryption(const EncryptionSettings& settings);
  AESEncryption(std::string_view key, std::string_view iv);

  std::string Encrypt(std::string_view text) override;
  // Within `out`'s capacity where that is enough.
  void EncryptInto(std::string_view text, std::string& out) override;
  // FormatError for text that is not Base64; CryptographicError for a broken block count or padding.
  std::string Decrypt(std::string_view base64) override;
  engine::Bytes Encrypt(engine::ByteView plain) override;
  // CryptographicError for a broken block count or padding.
  engine::Bytes Decrypt(engine::ByteView cipher) override;

 private:
  const engine::Aes256Cbc aes;
};
