#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

class ItemVisual;
struct ResultViewData;

// The reward multiplier popup: the granted reward under its titles, with the watch-ad button, the premium
// button and the cancel button.
class IAdOfferRewardView {
 public:
  virtual ~IAdOfferRewardView() = default;
  // The buttons as SetButtons sets them, with `adText` on the ad button and `premiumText` on the premium one.
  virtual void Setup(bool hasAdPermission, bool isPremium, const std::string& adText,
                     const std::string& premiumText) = 0;
  // The ad button only with permission and without premium, the premium button only with premium, the
  // cancel button only without it.
  virtual void SetButtons(bool isPremium, bool hasAdPermission) = 0;
  virtual void HideAllButtons() = 0;
  virtual void ShowCancelButton() = 0;
  // Ends when the visual has shown under the titles and colours of `viewData`; waits its turn behind a show
  // already on screen.
  virtual engine::Task<> Show(std::shared_ptr<const ItemVisual> visual, const ResultViewData& viewData) = 0;
  // Hides the popup with its default effect.
  virtual engine::Task<> Hide() = 0;
  // Hides the popup without waiting for its effect.
  virtual void HideNow() = 0;
  virtual engine::Event<>& AdClicked() = 0;
  virtual engine::Event<>& PremiumClicked() = 0;
  virtual engine::Event<>& CancelClicked() = 0;
};

// The popup from the content, once per call; null when it is unavailable. `IsAlive` tells whether a popup
// answered earlier still exists.
class IAdOfferRewardViews {
 public:
  virtual ~IAdOfferRewardViews() = default;
  virtual engine::Task<IAdOfferRewardView*> Load() = 0;
  virtual bool IsAlive(const IAdOfferRewardView* view) const = 0;
};
