#pragma once

#include <memory>

#include "economy/presentation/ResultViewData.h"
#include "engine/task/TaskFwd.h"

struct FightData;

// The fight's own end view that a lost raid stage shows: the fight's outcome under a result header.
class IRaidFightEndView {
 public:
  virtual ~IRaidFightEndView() = default;
  // Completes once the view is shown.
  virtual engine::Task<> ShowFightEnd(const ResultViewData& viewData, std::shared_ptr<const FightData> fight) = 0;
  virtual engine::Task<> HideFightEnd() = 0;
};
