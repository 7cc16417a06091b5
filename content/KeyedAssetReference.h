#pragma once

#include <utility>

#include "content/AssetReference.h"

// A content asset reference with the key an asset list looks it up by (a HUD widget kind, for one). Made
// when the list is read; read-only afterwards.
template <typename T>
class KeyedAssetReference {
 public:
  KeyedAssetReference() = default;
  KeyedAssetReference(T id, AssetReference reference) : _id(std::move(id)), _reference(std::move(reference)) {}

  const T& Id() const { return _id; }
  const AssetReference& Reference() const { return _reference; }

 private:
  T _id{};
  AssetReference _reference;
};
