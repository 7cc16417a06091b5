#pragma once

#include <memory>
#include <string>

#include "engine/codec/Bytes.h"

// A file the build embeds (a baked payload, a baked snapshot, an override text). An asset over a shipped
// file reads it at each request, so holding the asset costs no memory once its readers dropped the bytes.
class ConfigAsset {
 public:
  static std::shared_ptr<const ConfigAsset> FromBytes(std::string name, engine::Bytes bytes);
  static std::shared_ptr<const ConfigAsset> FromText(std::string name, std::string_view text);
  static std::shared_ptr<const ConfigAsset> FromFile(std::string path);

  const std::string& Name() const { return _name; }
  // The raw bytes; empty when the file cannot be read.
  engine::Bytes Bytes() const;
  // The bytes as UTF-8 text without a leading byte-order mark.
  std::string Text() const;

 private:
  ConfigAsset(std::string name, std::string path, engine::Bytes bytes)
      : _name(std::move(name)), _path(std::move(path)), _bytes(std::move(bytes)) {}

  std::string _name;
  std::string _path;  // empty for an asset held in memory
  engine::Bytes _bytes;
};
