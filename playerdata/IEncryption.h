#pragma once

#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

// The game's one symmetric cipher, shared by the save files and the configuration caches.
class IEncryption {
 public:
  virtual ~IEncryption() = default;
  // Base64 text of the cipher bytes of the UTF-8 text.
  virtual std::string Encrypt(std::string_view text) = 0;
  // Encrypt's text into `out`, in place of what it held; an implementation may reuse `out`'s capacity, so
  // that a caller encrypting again and again into one buffer allocates nothing.
  virtual void EncryptInto(std::string_view text, std::string& out) { out = Encrypt(text); }
  // The plain text of a Base64 cipher text.
  virtual std::string Decrypt(std::string_view base64) = 0;
  virtual engine::Bytes Encrypt(engine::ByteView plain) = 0;
  virtual engine::Bytes Decrypt(engine::ByteView cipher) = 0;
};
