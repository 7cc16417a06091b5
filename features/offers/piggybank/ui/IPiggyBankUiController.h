#pragma once

#include <string>

#include "engine/rx/Observable.h"
#include "engine/task/TaskFwd.h"
#include "features/offers/piggybank/ui/EAutoShowType.h"
#include "features/offers/piggybank/ui/PiggyBankPopupShowArgs.h"

// Opens the piggy bank screen and reports each opening.
class IPiggyBankUiController {
 public:
  virtual ~IPiggyBankUiController() = default;
  virtual engine::rx::Observable<PiggyBankPopupShowArgs> OnPopupShowRequested() const = 0;
  // True when the screen was shown; plays the celebration of the milestone types.
  virtual engine::Task<bool> TryShowFromPopupQueue(std::string mechanicDetail, EAutoShowType autoShowType) = 0;
};
