#pragma once

#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "ui/items/ItemCommonVisualData.h"

// The window that shows the player's final place on a finished stage and, when the place earned one, its
// reward; its continue button reports the event whose result it shows.
class IRatRaceRewardWindowView {
 public:
  virtual ~IRatRaceRewardWindowView() = default;
  virtual engine::Event<const std::string&>& OnContinueClicked() = 0;
  // A reward is shown only when the list holds at least one item; places 1 to 3 are winners.
  virtual void Setup(bool isWinner, std::int32_t place, const ItemCommonVisualDataListRef& reward) = 0;
  virtual void Show(const std::string& eventId) = 0;
  virtual void Hide() = 0;
};
