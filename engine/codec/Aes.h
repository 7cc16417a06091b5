#pragma once

#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace engine {

// AES-256 in CBC mode with PKCS#7 padding. The key and IV come from the caller (build settings), never
// from code. Each call sets up the calling thread's own cipher context, so one object may serve several
// threads.
class Aes256Cbc {
 public:
  static constexpr std::size_t kKeySize = 32;
  static constexpr std::size_t kBlockSize = 16;

  // CryptographicError unless the key has 32 bytes and the IV 16.
  Aes256Cbc(ByteView key, ByteView iv);
  // Key and IV as the UTF-8 bytes of the setting texts (32 and 16 ASCII characters).
  static Aes256Cbc FromSettings(std::string_view key, std::string_view iv);
  ~Aes256Cbc();
  Aes256Cbc(const Aes256Cbc&) = default;
  Aes256Cbc& operator=(const Aes256Cbc&) = default;

  // Always whole blocks: an empty input gives one block of padding.
  Bytes Encrypt(ByteView plain) const;
  // CryptographicError when the input is not whole blocks or the padding is wrong.
  Bytes Decrypt(ByteView cipher) const;

  // Base64 of the encrypted UTF-8 bytes.
  std::string EncryptText(std::string_view text) const;
  // EncryptText's Base64 into `out`, in place of what it held and within its capacity where that is
  // enough: a caller that encrypts again and again reuses one buffer.
  void EncryptTextInto(std::string_view text, std::string& out) const;
  // The inverse of EncryptText: FormatError for bad Base64, CryptographicError as Decrypt. Bytes that are
  // not UTF-8 come back as U+FFFD.
  std::string DecryptText(std::string_view base64) const;

 private:
  Bytes key_;
  Bytes iv_;
};

}  // namespace engine
