#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/passes/BattlePassLineModel.h"
#include "features/passes/calendar/ui/CalendarBonusRewardModel.h"

class CalendarBonusRewardView;

// One line of the calendar screen: a fixed row of day cells, day i + 1 in cell i.
class CalendarBonusLineView : public engine::Component {
 public:
  using ClaimHandle = std::function<void(std::pair<std::int32_t, std::int32_t>)>;

  std::int32_t lineNumber = 0;
  std::vector<engine::Ref<CalendarBonusRewardView>> _calendarBonusRewardViews;

  // Binds cell i to models[i] as day i + 1 and forwards its claims; cells beyond the models are reported
  // and hidden, so no cell reads past the list.
  void Initialize(ClaimHandle claimHandle, const std::vector<CalendarBonusRewardModel>& models);
  // Days up to `reachedLevel` ready to claim, later ones not reached.
  void SetUnlocked(std::int32_t reachedLevel);
  // Days up to `reachedLevel` locked, later ones locked and not reached.
  void SetLocked(std::int32_t reachedLevel);
  // The cells of claimed rewards, paired in order, turn claimed.
  void UpdateRewards(const std::vector<BattlePassRewardModel>& rewards);

  const std::vector<engine::Ref<CalendarBonusRewardView>>& CalendarBonusRewardViews() const {
    return _calendarBonusRewardViews;
  }
  std::int32_t LineNumber() const { return lineNumber; }

 protected:
  void OnDestroy() override;

 private:
  // The cells bound at Initialize; the hidden surplus takes no part in the states.
  std::size_t _boundCells = 0;
  engine::rx::CompositeDisposable _claims;
};
