#pragma once

#include <string>

// A reference to an asset of the content catalogue, by its runtime key.
struct AssetReference {
  std::string RuntimeKey;

  AssetReference() = default;
  explicit AssetReference(std::string runtimeKey) : RuntimeKey(std::move(runtimeKey)) {}

  // A key that can name an entry; whether the catalogue holds it is decided when it is loaded.
  bool RuntimeKeyIsValid() const;

  friend bool operator==(const AssetReference& a, const AssetReference& b) {
    return a.RuntimeKey == b.RuntimeKey;
  }
};
