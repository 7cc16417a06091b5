/*
 * Forwards text and byte encryption to one engine cipher that is built with the object, so a key
 * or IV of the wrong length fails at construction and not at the first save.
 */
#include "playerdata/AESEncryption.h"

AESEncryption::AESEncryption(const EncryptionSettings& settings) : AESEncryption(settings.Key, settings.IV) {}

// Both constructors end here.
AESEncryption::AESEncryption(std::string_view key, std::string_view iv)
    : aes(engine::Aes256Cbc::FromSettings(key, iv)) {}

std::string AESEncryption::Encrypt(std::string_view text) {
  return aes.EncryptText(text);
}

void AESEncryption::EncryptInto(std::string_view text, std::string& out) {
  aes.EncryptTextInto(text, out);
}

std::string AESEncryption::Decrypt(std::string_view base64) {
  return aes.DecryptText(base64);
}

engine::Bytes AESEncryption::Encrypt(engine::ByteView plain) {
  return aes.Encrypt(plain);
}

engine::Bytes AESEncryption::Decrypt(engine::ByteView cipher) {
  return aes.Decrypt(cipher);
}
