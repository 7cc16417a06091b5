#include "features/raids/ui/RaidDromakWindowView.h"

#include <string>

#include "core/ServiceLocator.h"
#include "engine/ui/Text.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/RaidModel.h"

void RaidDromakWindowView::OpenRaid(RaidDromakWindowData value) {
  const std::int32_t id = value.dromakID;
  Open(std::move(value));
  if (titleText) titleText->SetText("#" + std::to_string(id));
  const auto storage = LocatedService<IRaidStorage>();
  const auto record = storage ? storage->GetDromakInfo(id) : std::nullopt;
  if (baseStatsText) {
    std::string base = record && record->Card ? "L" + std::to_string(record->Card->level) : std::string("-");
    baseStatsText->SetText(base);
  }
  if (raidStatsText) {
    std::string raid = record ? "HP " + std::to_string(static_cast<int>(record->Health * 100 + 0.5f)) + "%" : "-";
    raidStatsText->SetText(raid);
  }
}
