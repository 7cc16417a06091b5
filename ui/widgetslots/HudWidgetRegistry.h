#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "ui/widgetslots/EHudWidget.h"

// Which widget template stands for which HUD widget key, read from the shipped content.
class HudWidgetRegistry {
 public:
  struct Entry {
    EHudWidget _id = EHudWidget::None;
    // Empty when the entry names no template.
    AssetReference _reference;
  };

  // Entries as listed; an empty one stands for a JSON null.
  std::vector<std::optional<Entry>> _entries;

  // The file's "entries": objects with "id" (an EHudWidget name; an unknown one reads as None) and
  // "reference" (a content key). Null when the file is missing or unreadable, with an error logged.
  static std::shared_ptr<const HudWidgetRegistry> Load(const std::string& path);
};
