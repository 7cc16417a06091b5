/*
 * Load only builds the path; LoadFrom checks in turn that the file exists, that it parses into the
 * record and that neither text is empty, so a returned value has both texts filled.
 */
#include "playerdata/EncryptionSettings.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"

EncryptionSettings EncryptionSettings::Load() {
  return LoadFrom(engine::Application::AppDataPath() + "/settings/" + kFileName);
}

EncryptionSettings EncryptionSettings::LoadFrom(const std::string& path) {
  if (!engine::fs::FileExists(path)) {
    throw engine::InvalidOperation("[EncryptionSettings] " + path + " is missing; nothing can be encrypted.");
  }
  EncryptionSettings settings;
  try {
    // A failed read lands in the catch below as well, so it is reported with the same message as
    // malformed JSON.
    const engine::Json root = engine::json::Parse(engine::fs::ReadAllText(path));
    if (!root.is_object()) throw engine::FormatError("not a JSON object");
    settings = engine::serialization::FromJson<EncryptionSettings>(
        root, engine::serialization::JsonSettings::Plain());
  } catch (const std::exception&) {
    // The reader's message may quote the text it choked on, which is the key; keep it out.
    throw engine::InvalidOperation("[EncryptionSettings] " + path +
                                   " is not a JSON object with texts \"key\" and \"iv\".");
  }
  // Checked after the try, since the catch would replace this message with its own.
  if (settings.Key.empty() || settings.IV.empty()) {
    throw engine::InvalidOperation("[EncryptionSettings] " + path + " lacks the \"key\" or the \"iv\" text.");
  }
  return settings;
}
