/*
 * Builds the two texts of a task row from services looked up at the time of each call, so a
 * missing service leaves a text empty or unwritten instead of failing.
 */
#include "goals/dailies/DailyRowTexts.h"

#include <memory>
#include <utility>

#include "core/ServiceLocator.h"
#include "economy/presentation/IRewardContainerRenderer.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "goals/IDailyLocalizationProvider.h"
#include "startup/foundation/GameConfigSO.h"

namespace DailyRowTexts {

std::string Description(const Daily& daily) {
  const auto texts = LocatedService<IDailyLocalizationProvider>();
  // Without a localization provider the text starts empty, yet testers still get the ID line.
  std::string description = texts ? texts->GetDailyDescriptionLocalization(daily.info.DailyID, daily.info.Goal.value) : "";
  if (GameConfigSO::inUse && GameConfigSO::inUse->IAmTester) description += "\nID: " + daily.info.DailyID;
  return description;
}

engine::Task<> WriteRewards(engine::Ref<engine::ui::Text> label, const Daily& daily) {
  const auto renderer = LocatedService<IRewardContainerRenderer>();
  if (!renderer) co_return;
  RewardContainerList rewards;
  // Each reward is copied into its own shared object, so the rendering does not lean on the task,
  // which is not read after the wait below.
  for (const RewardContainer& reward : daily.info.Rewards)
    rewards.push_back(std::make_shared<const RewardContainer>(reward));
  engine::Task<std::string> rendering = renderer->RewardToString(std::move(rewards));
  const std::string text = co_await rendering;
  if (label) label->SetText(text);
}

}  // namespace DailyRowTexts
