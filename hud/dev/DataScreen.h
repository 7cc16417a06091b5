#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "ui/UIScreen.h"

class IDistrictsBattleDataController;
class IDistrictsEconomyController;
class IDistrictsGoodsDataController;
class IDistrictsStatsController;
class IDistrictsTileDataController;
class MButton_Click;
namespace engine::ui {
class Text;
}

// The statistics of the current district, or summed over every district, as thirteen lines of text; the
// switch button flips between the two.
class DataScreen : public UIScreen {
 public:
  static constexpr const char* TemplateName = "DataScreen";

  engine::Ref<MButton_Click> globalMapSwitchButton;
  engine::Ref<engine::ui::Text> dataText;
  bool global = false;

  struct Sources {
    IDistrictsEconomyController* economy = nullptr;
    IDistrictsBattleDataController* battles = nullptr;
    IDistrictsTileDataController* tiles = nullptr;
    IDistrictsGoodsDataController* goods = nullptr;
    IDistrictsStatsController* stats = nullptr;
  };
  // The text of `districtIndex`, or of all districts when `all`; a source that is missing counts zeros.
  static std::string Text(const Sources& sources, std::int32_t districtIndex, bool all);

  // Flips between the current district and all districts and redraws.
  void Switch();
  void Draw();

  static engine::Template MakeTemplate();

 protected:
  void Init() override;
  void OnShow() override;
};
