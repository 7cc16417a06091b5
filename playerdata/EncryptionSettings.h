#pragma once

#include <string>

#include "engine/serialization/Record.h"

// The build's key and initialisation vector texts for AESEncryption, from data/settings/encryption.json.
// They are secrets of the build: never log them or put them in an error message.
struct EncryptionSettings {
  // The settings file, in <AppDataPath>/settings.
  static constexpr const char* kFileName = "encryption.json";

  // 32 ASCII letters and digits.
  std::string Key;
  // 16 ASCII letters and digits.
  std::string IV;

  using DromakRecordType = EncryptionSettings;
  template <class Self>
  static void DromakDescribe(engine::serialization::RecordBuilder<Self>& b) {
    b.Add("key", &EncryptionSettings::Key);
    b.Add("iv", &EncryptionSettings::IV);
  }

  // <AppDataPath>/settings/encryption.json.
  static EncryptionSettings Load();
  // InvalidOperation when the file is missing, is not a JSON object or lacks either text; the message names
  // the file, never the values.
  static EncryptionSettings LoadFrom(const std::string& path);
};
