/*
 * Reads a JSON list of widget keys and template references into memory. Entries are gathered in
 * file order, and one handler surrounds the whole read, so an exception yields null rather than a
 * half-filled registry.
 */
#include "ui/widgetslots/HudWidgetRegistry.h"

#include <fmt/format.h>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"

std::shared_ptr<const HudWidgetRegistry> HudWidgetRegistry::Load(const std::string& path) {
  try {
    const engine::Json root = engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true});
    auto registry = std::make_shared<HudWidgetRegistry>();
    for (const auto& item : root.at("entries")) {
      if (!item.is_object()) {
        // An item that is not an object still takes a place, which keeps each index equal to its
        // position in the file.
        registry->_entries.emplace_back(std::nullopt);
        continue;
      }
      // These defaults stand when a field is absent or not a string, so a faulty object is kept as
      // an entry with None or an empty reference.
      EHudWidget widget = EHudWidget::None;
      AssetReference viewTemplate;
      if (const auto* id = engine::json::Find(item, "id"); id && id->is_string())
        widget = engine::Enum::TryParse<EHudWidget>(id->get<std::string>()).value_or(EHudWidget::None);
      if (const auto* reference = engine::json::Find(item, "reference"); reference && reference->is_string())
        viewTemplate = AssetReference(reference->get<std::string>());
      registry->_entries.emplace_back(Entry(widget, std::move(viewTemplate)));
    }
    return registry;
  } catch (const std::exception& e) {
    engine::Log::Error(
        fmt::format("[HudWidgetRegistry] Cannot read {}: {}", path, engine::ExceptionFullText(e)));
    return nullptr;
  }
}
