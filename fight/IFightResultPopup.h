#pragma once

#include <memory>
#include <vector>

#include "economy/presentation/IRewardPopupDetails.h"
#include "engine/Event.h"
#include "engine/task/TaskFwd.h"
#include "fight/FightData.h"
#include "ui/items/ItemCommonVisualData.h"

namespace engine {
class GameObject;
}  // namespace engine

// The popup that shows a fight's result with its rewards: a close button and a continue button.
class IFightResultPopup {
 public:
  virtual ~IFightResultPopup() = default;
  // Hides both the close and the continue button.
  virtual void HideButtons() = 0;
  virtual void ShowCloseEndButton() = 0;
  virtual void HideCloseEndButton() = 0;
  // The continue button is active and takes clicks.
  virtual bool IsCloseEndButtonActiveAndEnabled() const = 0;
  // Clicks of the continue button.
  virtual engine::Event<>& CloseEndClicked() = 0;
  // Shows the fight with its reward visuals under the titles and colours of `viewData`; ends when shown.
  virtual engine::Task<> Show(const FightData& fightData, std::vector<ItemCommonVisualDataRef> rewards,
                              ResultViewData viewData) = 0;
  virtual engine::Task<> Hide() = 0;
  // The view object of the fight's end state, where a fight type's own end panel is drawn; none without one.
  virtual engine::Task<engine::GameObject*> EndStateViewAsync() = 0;
};

// Loads the result popup on first request and keeps it; none when its view cannot be loaded.
class IFightResultPopupProvider {
 public:
  virtual ~IFightResultPopupProvider() = default;
  virtual engine::Task<IFightResultPopup*> GetAsync() = 0;
  // The popup loaded so far while it exists; null before the load and once it is destroyed (at quit).
  virtual IFightResultPopup* Loaded() const = 0;
};
