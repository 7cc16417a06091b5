#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"
#include "worldmap/areas/IDistrictAreaLocalizationProvider.h"

class ILocalization;

// Builds a district's localization keys from its map index and reads their texts. Every text is read anew
// on each call, so a language change shows at the next one.
class DistrictAreaLocalizationProvider final : public IDistrictAreaLocalizationProvider, public IInitializable {
 public:
  // Prefixes: the map index in decimal is appended ("Maps_name/area.name.3").
  static constexpr const char* AreaNameKey = "Maps_name/area.name.";
  static constexpr const char* AreaDescKey = "Maps_name/area.desc.";
  static constexpr const char* AreaNameFormatKey = "Main/area_name_format";
  static constexpr const char* AreaCompleteKey = "Main/area.complete";
  static constexpr const char* NewAreaTitleKey = "Main/new_area.title";

  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IDistrictAreaLocalizationProvider, IInitializable>;

  explicit DistrictAreaLocalizationProvider(std::shared_ptr<ILocalization> localization)
      : _localizationProvider(std::move(localization)) {}

  void Initialize() override {}

  std::string AreaNameFormatLocalized() override;
  std::string GetAreaNameLocalized(int mapIndex) override;
  std::string GetAreaDescLocalized(int mapIndex) override;
  std::string AreaCompleteLocalized();
  std::string NewAreaTitleLocalized();

 private:
  std::string Get(const std::string& key);

  std::shared_ptr<ILocalization> _localizationProvider;
};
