#include "engine/codec/Md5.h"

#include <openssl/evp.h>

#include "engine/Exception.h"
#include "engine/codec/Base64.h"

namespace engine {

Md5Digest Md5(ByteView bytes) {
  Md5Digest digest{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 ||
      size != digest.size()) {
    throw CryptographicError("MD5 is not available.");
  }
  return digest;
}

std::string Md5Hex(ByteView bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const std::uint8_t b : Md5(bytes)) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

std::string Md5Base64(ByteView bytes) {
  const Md5Digest digest = Md5(bytes);
  return Base64Encode(ByteView(digest));
}

}  // namespace engine
