#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "content/KeyedAssetReference.h"
#include "ui/widgetslots/EHudWidget.h"

// Which widget template stands for which HUD widget key, read from the shipped content.
class HudWidgetRegistry {
 public:
  // A widget kind and its template; the reference is empty when the entry names no template.
  using Entry = KeyedAssetReference<EHudWidget>;

  // Entries as listed; an empty one stands for a JSON null.
  std::vector<std::optional<Entry>> _entries;

  // The file's "entries": objects with "id" (an EHudWidget name; an unknown one reads as None) and
  // "reference" (a content key). Null when the file is missing or unreadable, with an error logged.
  static std::shared_ptr<const HudWidgetRegistry> Load(const std::string& path);
};
