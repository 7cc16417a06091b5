/*
 * Presents the outcome of a raid fight and returns the answer of the end screen. Show reads the
 * fight result, builds the raid texts, then prepares what the outcome needs: a copy of the fight
 * data after a defeat, or reward visuals after a victory. Only then does it fetch the screen, and
 * it waits until the screen's own task is done.
 */
#include "features/raids/RaidFightEndScreenController.h"

#include <utility>
#include <vector>

#include "core/ILocalization.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Log.h"
#include "engine/numeric/Value.h"
#include "engine/task/Task.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidEventsDataProvider.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/RaidEventData.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/ui/EndRaidFightScreen.h"
#include "fight/FightData.h"
#include "ui/items/ItemCommonVisualData.h"

RaidFightEndScreenController::RaidFightEndScreenController(std::shared_ptr<IRaidFightManager> fight,
                                                           std::shared_ptr<IRaidController> raid,
                                                           std::shared_ptr<IRaidEventsDataProvider> events,
                                                           std::shared_ptr<ILocalization> localization,
                                                           engine::di::Lazy<IItemVisualProvider> itemVisuals,
                                                           std::shared_ptr<IRaidScreenController> screens)
    : _fight(std::move(fight)),
      _raid(std::move(raid)),
      _events(std::move(events)),
      _localization(std::move(localization)),
      _itemVisuals(std::move(itemVisuals)),
      _screens(std::move(screens)) {}

engine::Task<bool> RaidFightEndScreenController::Show(std::optional<RewardNodeList> rewards) {
  // The coroutine would otherwise hold only a raw this; the shared pointer keeps the controller
  // alive across the waits below.
  auto self = shared_from_this();
  const FightData* fightData = _fight->GetFightData();
  // Missing fight data becomes None, which skips both branches below. Defeat can therefore come
  // only from a non-null fightData, which is why the copy may dereference it unchecked.
  const EFightResult result = fightData ? fightData->result : EFightResult::None;
  // Built ahead of the waits, so the texts describe the raid as it stood then, even if its stage
  // changes meanwhile.
  const RaidDetails details = CreateRaidDetails(result);
  std::shared_ptr<const FightData> loseFight;
  std::shared_ptr<const ItemCommonVisualList> rewardsVisual;
  if (result == EFightResult::Defeat) {
    // The screen gets its own copy, which does not depend on how long the surface keeps the live
    // data.
    loseFight = std::make_shared<const FightData>(*fightData);
  } else if (result == EFightResult::Victory && rewards) {
    std::vector<IItemVisualProvider::RewardRef> containers;
    // Null nodes are left out, so the visual list may be built from fewer entries than the rewards
    // hold.
    for (const auto& node : *rewards)
      if (node) containers.push_back(node->Reward());
    engine::Task<std::shared_ptr<const ItemCommonVisualList>> building =
        _itemVisuals.Value()->CreateVisualList(std::move(containers));
    rewardsVisual = co_await building;
  }
  // Fetched after the reward wait, so the null check below applies to the screen as it is at this
  // point.
  const engine::Ref<EndRaidFightScreen> screen = _screens->EndFightScreen();
  // Without the screen the raid must still go on.
  if (!screen) {
    engine::Log::Error("[RaidFightEndScreenController] EndRaidFightScreen is null!");
    co_return false;
  }
  engine::Task<bool> shown = screen->Show(result, details, std::move(loseFight), std::move(rewardsVisual));
  co_return co_await shown;
}

RaidDetails RaidFightEndScreenController::CreateRaidDetails(EFightResult result) const {
  RaidEventData event;
  // A missing event row leaves the name empty; the progress is written all the same.
  const std::string name = _events->TryGetEventData(_raid->RaidId(), event) ? _localization->Get(event.RaidTitle)
                                                                            : std::string();
  // Positional arguments for the localized progress text: difficulty, completed stage, total
  // stages. Changing their order changes what its placeholders show.
  const engine::Value args[] = {_raid->Difficulty(), GetCompletedStage(result), _raid->TotalStages()};
  return RaidDetails(name, _localization->Get(ComplexityKey), _localization->GetFormat(ProgressKey, args));
}

// Example with 5 stages: a win on stage 3 moves the raid to 4, so 4 - 1 = 3 is shown. A win that
// completes the raid, or a defeat, shows the current stage as it is.
std::int32_t RaidFightEndScreenController::GetCompletedStage(EFightResult result) const {
  // After a win below the last stage the raid has already moved on.
  if (result == EFightResult::Victory && _raid->Status() != ERaidStatus::Completed) return _raid->CurrentStage() - 1;
  return _raid->CurrentStage();
}
