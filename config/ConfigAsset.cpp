/*
 * Serves the content of a configuration asset from bytes held in memory or from a file, and a
 * non-empty path is what selects the file. Text builds on Bytes, so an unreadable file gives empty
 * text after one warning.
 */
#include "config/ConfigAsset.h"

#include <exception>

#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/fs/Path.h"

std::shared_ptr<const ConfigAsset> ConfigAsset::FromBytes(std::string name, engine::Bytes bytes) {
  // Plain new, because std::make_shared cannot reach the private constructor.
  return std::shared_ptr<const ConfigAsset>(new ConfigAsset(std::move(name), {}, std::move(bytes)));
}

std::shared_ptr<const ConfigAsset> ConfigAsset::FromText(std::string name, std::string_view text) {
  return FromBytes(std::move(name), engine::ToBytes(text));
}

std::shared_ptr<const ConfigAsset> ConfigAsset::FromFile(std::string path) {
  std::string name = engine::fs::GetFileNameWithoutExtension(path);
  return std::shared_ptr<const ConfigAsset>(new ConfigAsset(std::move(name), std::move(path), {}));
}

engine::Bytes ConfigAsset::Bytes() const {
  if (_path.empty()) return _bytes;
  try {
    return engine::fs::ReadAllBytes(_path);
  } catch (const std::exception& e) {
    engine::Log::Warning("[ConfigAsset] Cannot read " + _path + ": " + e.what());
    return {};
  }
}

std::string ConfigAsset::Text() const {
  const engine::Bytes bytes = Bytes();
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // The view points into the local bytes, so the result has to be a copy.
  return std::string(text);
}
