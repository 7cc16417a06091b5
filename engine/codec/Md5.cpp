/*
 * Computes MD5 and SHA-256 digests with OpenSSL's one-shot EVP_Digest and renders them as text.
 * The hex forms of both share one template sized by the digest, while the Base64 form is made from
 * the raw MD5 bytes, not from the hex.
 */
#include "engine/codec/Md5.h"

#include <openssl/evp.h>

#include "engine/Exception.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Sha256.h"

namespace engine {

Md5Digest Md5(ByteView bytes) {
  Md5Digest digest{};
  unsigned int size = 0;
  // OpenSSL can refuse MD5, for instance under a FIPS configuration, so the result is checked
  // before the digest is used.
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 ||
      size != digest.size()) {
    throw CryptographicError("MD5 is not available.");
  }
  return digest;
}

namespace {

template <std::size_t N>
std::string LowerHex(const std::array<std::uint8_t, N>& digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(N * 2);
  for (const std::uint8_t b : digest) {
    // High nibble first: 0xA7 becomes "a7".
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

}  // namespace

std::string Md5Hex(ByteView bytes) {
  return LowerHex(Md5(bytes));
}

std::string Sha256Hex(ByteView bytes) {
  std::array<std::uint8_t, 32> digest{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 ||
      size != digest.size()) {
    throw CryptographicError("SHA-256 is not available.");
  }
  return LowerHex(digest);
}

std::string Md5Base64(ByteView bytes) {
  const Md5Digest digest = Md5(bytes);
  return Base64Encode(ByteView(digest));
}

}  // namespace engine
