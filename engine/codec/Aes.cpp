#include "engine/codec/Aes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/Exception.h"
#include "engine/codec/Base64.h"
#include "engine/text/Utf.h"

namespace engine {
namespace {

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Fetched once: the library's lookup of the algorithm by name costs more than a small save file's cipher.
const EVP_CIPHER* Cipher() {
#if OPENSSL_VERSION_NUMBER >= 0x30000000L
  static const EVP_CIPHER* const fetched = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  if (fetched) return fetched;
#endif
  return EVP_aes_256_cbc();
}

// The largest output of an input of `size` bytes: one block more.
std::size_t MaxOutput(std::size_t size) {
  return size + Aes256Cbc::kBlockSize;
}

// Runs the cipher over `input` into `out`, which has room for MaxOutput bytes; answers how many it wrote.
// Decrypting clears `out` before it raises a padding error.
std::size_t RunInto(bool encrypt, ByteView input, const Bytes& key, const Bytes& iv, std::uint8_t* out) {
  if (input.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() - Aes256Cbc::kBlockSize)) {
    throw CryptographicError("The input is too large.");
  }
  if (!encrypt && input.size() % Aes256Cbc::kBlockSize != 0) {
    throw CryptographicError("The input data is not a complete block.");
  }
  // Each thread keeps one context set up for the cipher: set up again with the key and IV of each call, it
  // keeps the library's state for the cipher, so a save encrypted again and again allocates nothing.
  thread_local Context kept;
  thread_local bool keptHasCipher = false;
  if (!kept) {
    kept.reset(EVP_CIPHER_CTX_new());
    keptHasCipher = false;
  }
  EVP_CIPHER_CTX* const ctx = kept.get();
  if (!ctx || EVP_CipherInit_ex(ctx, keptHasCipher ? nullptr : Cipher(), nullptr, key.data(), iv.data(),
                                encrypt ? 1 : 0) != 1) {
    // A context a failed setup leaves behind is not trusted again.
    kept.reset();
    throw CryptographicError("The cipher could not be set up.");
  }
  keptHasCipher = true;
  int written = 0;
  if (EVP_CipherUpdate(ctx, out, &written, input.data(), static_cast<int>(input.size())) != 1) {
    throw CryptographicError();
  }
  int last = 0;
  if (EVP_CipherFinal_ex(ctx, out + written, &last) != 1) {
    // Decrypting whole blocks fails here only on the padding (an empty input has no final block either).
    if (!encrypt) OPENSSL_cleanse(out, MaxOutput(input.size()));
    throw CryptographicError(input.empty() ? "The input data is not a complete block."
                                           : "Padding is invalid and cannot be removed.");
  }
  return static_cast<std::size_t>(written + last);
}

Bytes Run(bool encrypt, ByteView input, const Bytes& key, const Bytes& iv) {
  Bytes out(MaxOutput(input.size()));
  out.resize(RunInto(encrypt, input, key, iv, out.data()));
  return out;
}

}  // namespace

Aes256Cbc::Aes256Cbc(ByteView key, ByteView iv) : key_(key.begin(), key.end()), iv_(iv.begin(), iv.end()) {
  if (key_.size() != kKeySize)
    throw CryptographicError("Specified key is not a valid size for this algorithm.");
  if (iv_.size() != kBlockSize) {
    throw CryptographicError(
        "Specified initialization vector (IV) does not match the block size for this algorithm.");
  }
}

Aes256Cbc Aes256Cbc::FromSettings(std::string_view key, std::string_view iv) {
  return Aes256Cbc(AsBytes(key), AsBytes(iv));
}

Aes256Cbc::~Aes256Cbc() {
  OPENSSL_cleanse(key_.data(), key_.size());
}

Bytes Aes256Cbc::Encrypt(ByteView plain) const {
  return Run(true, plain, key_, iv_);
}

Bytes Aes256Cbc::Decrypt(ByteView cipher) const {
  return Run(false, cipher, key_, iv_);
}

std::string Aes256Cbc::EncryptText(std::string_view text) const {
  return Base64Encode(Encrypt(AsBytes(text)));
}

void Aes256Cbc::EncryptTextInto(std::string_view text, std::string& out) const {
  const ByteView plain = AsBytes(text);
  if (plain.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() - kBlockSize)) {
    throw CryptographicError("The input is too large.");
  }
  // Room for the cipher bytes and for their Base64 over them.
  out.resize(std::max(MaxOutput(plain.size()), Base64Length(MaxOutput(plain.size()))));
  const std::size_t written = RunInto(true, plain, key_, iv_, reinterpret_cast<std::uint8_t*>(out.data()));
  Base64EncodeInPlace(out, written);
}

std::string Aes256Cbc::DecryptText(std::string_view base64) const {
  const Bytes plain = Decrypt(Base64Decode(base64));
  return text::ToValidUtf8(BytesToString(plain));
}

}  // namespace engine
