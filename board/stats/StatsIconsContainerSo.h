#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/playevents/EStatType.h"

namespace engine {
class Sprite;
}

// One row of the stat icon table.
struct StatIconData {
  EStatType StatType = EStatType::None;
  std::shared_ptr<engine::Sprite> Sprite;
};

// The stat icon table: a data asset named after its content catalogue template.
class StatsIconsContainerSo {
 public:
  std::string name;
  std::vector<StatIconData> icons;

  // The sprite of the first row of the type; none, with "No stat icon was found for type <type>", when no
  // row has it.
  std::shared_ptr<engine::Sprite> GetStatIcon(EStatType type) const;
};

// The stat icon tables the build ships, read from one content file: the reference the installer hands its
// provider ("reference") and the tables by template name ("containers", each row a stat type and a sprite
// name). A row naming an unknown stat type refuses its table (logged, naming it).
class StatsIconsContainers {
 public:
  // Reads `path`; an unreadable file gives no tables and logs it.
  static std::shared_ptr<StatsIconsContainers> Load(const std::string& path);
  // Reads the text of a tables file; `source` names it in log lines.
  static std::shared_ptr<StatsIconsContainers> Parse(const std::string& text, const std::string& source);

  // The table named `name`; none when there is none.
  std::shared_ptr<const StatsIconsContainerSo> Find(const std::string& name) const;
  void Add(std::shared_ptr<const StatsIconsContainerSo> container);
  // Registers a template of every table's name, for the content catalogue to resolve.
  void RegisterTemplates() const;

  std::string reference;

 private:
  std::map<std::string, std::shared_ptr<const StatsIconsContainerSo>> containers_;
};
