#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"

// The shape of the offers' template records, a content data asset:
// {"prefabs": [{"id": ..., "prefab": ...}, ...], "default": ...}. A null entry stands for an absent one.
struct TemplateListRecord {
  struct Entry {
    std::string id;
    std::string prefab;
  };
  // In file order; none for a null entry.
  std::vector<std::optional<Entry>> prefabs;
  std::string defaultPrefab;

  // Throws engine::InvalidData, naming `what`, on any other shape.
  static TemplateListRecord Read(const engine::Json& content, const std::string& what);
};
