/*
 * Turns a JSON text into named stat icon tables and finds icons in them. Load reads the file and
 * hands its text to Parse, which fills each table completely before Add stores it, so a table that
 * fails halfway is not visible to Find. RegisterTemplates publishes the names of the tables held
 * at that moment, so it has to run after they are added.
 */
#include "board/stats/StatsIconsContainerSo.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

// With duplicate rows the first wins. A matching row without a sprite gives null with no log line.
std::shared_ptr<engine::Sprite> StatsIconsContainerSo::GetStatIcon(EStatType type) const {
  for (const auto& row : icons)
    if (row.StatType == type) return row.Sprite;
  engine::Log::Error(fmt::format("No stat icon was found for type {0}", engine::Enum::ToString(type)));
  return nullptr;
}

std::shared_ptr<StatsIconsContainers> StatsIconsContainers::Load(const std::string& path) {
  std::string text;
  try {
    text = engine::fs::ReadAllText(path);
  } catch (const std::exception& e) {
    engine::Log::Error(
        fmt::format("[StatsIconsContainers] Cannot read {0}: {1}", path, engine::ExceptionFullText(e)));
    return std::make_shared<StatsIconsContainers>();
  }
  return Parse(text, path);
}

std::shared_ptr<StatsIconsContainers> StatsIconsContainers::Parse(const std::string& text,
                                                                  const std::string& source) {
  auto library = std::make_shared<StatsIconsContainers>();
  engine::Json root;
  try {
    root = engine::json::Parse(text, {.allowComments = true});
  } catch (const std::exception& e) {
    engine::Log::Error(
        fmt::format("[StatsIconsContainers] Cannot read {0}: {1}", source, engine::ExceptionFullText(e)));
    return library;
  }
  // A missing or non-string reference leaves the field empty; the tables are still read.
  if (auto ref = root.find("reference"); ref != root.end() && ref->is_string())
    library->reference = ref->get<std::string>();
  for (const engine::Json& entry : root.value("containers", engine::Json::array())) {
    auto container = std::make_shared<StatsIconsContainerSo>();
    container->name = entry.value("name", std::string());
    // The try covers one table: a missing icons list or a bad row drops that table and the loop
    // goes on to the next.
    try {
      for (const engine::Json& row : entry.at("icons")) {
        const std::string typeName = row.at("StatType").get<std::string>();
        StatIconData icon;
        if (!engine::Enum::TryParse(typeName, icon.StatType))
          throw std::runtime_error(fmt::format("'{0}' is no stat type", typeName));
        // A row without a sprite name is kept with a null sprite instead of refusing the table.
        const std::string sprite = row.value("sprite", std::string());
        if (!sprite.empty()) icon.Sprite = engine::Sprites::Get(sprite);
        container->icons.push_back(std::move(icon));
      }
    } catch (const std::exception& e) {
      engine::Log::Error(fmt::format("[StatsIconsContainers] The table '{0}' of {1} is refused: {2}.",
                                     container->name, source, e.what()));
      continue;
    }
    library->Add(std::move(container));
  }
  return library;
}

std::shared_ptr<const StatsIconsContainerSo> StatsIconsContainers::Find(const std::string& name) const {
  const auto found = containers_.find(name);
  return found == containers_.end() ? nullptr : found->second;
}

void StatsIconsContainers::Add(std::shared_ptr<const StatsIconsContainerSo> container) {
  // The key is copied before the pointer is moved away; an earlier table of the same name is
  // replaced.
  const std::string key = container->name;
  containers_.insert_or_assign(key, std::move(container));
}

void StatsIconsContainers::RegisterTemplates() const {
  // The templates build nothing; they carry the table's name, which the icon provider passes to
  // Find after its load.
  for (const auto& [name, container] : containers_)
    engine::Templates::Register(name, engine::Template(name, [](engine::GameObject&) {}));
}
