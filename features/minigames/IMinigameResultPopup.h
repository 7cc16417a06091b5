#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

class ItemVisual;
struct ResultViewData;

// The result popup of a mini-game: the reward (or the lose text) under its titles, play again, the big
// close button, the small close button and the out-of-attempts panel with its watch-ad button.
class IMinigameResultPopup {
 public:
  virtual ~IMinigameResultPopup() = default;
  // Hides the three buttons and the out-of-attempts panel.
  virtual void HideAllButtons() = 0;
  // Ends when the visual has shown under the titles and colours of `viewData`.
  virtual engine::Task<> Show(std::shared_ptr<const ItemVisual> visual, const ResultViewData& viewData) = 0;
  virtual engine::Task<> Hide() = 0;
  virtual void SetAgainButtonActive(bool active) = 0;
  virtual void SetBigCloseButtonActive(bool active) = 0;
  virtual void SetCloseButtonActive(bool active) = 0;
  // The result gives way to the out-of-attempts panel.
  virtual void ShowNoAttempts() = 0;
  virtual void HideNoAttempts() = 0;
  virtual engine::Event<>& AgainClicked() = 0;
  // Either close button.
  virtual engine::Event<>& CloseClicked() = 0;
  virtual engine::Event<>& WatchAdClicked() = 0;
};

// The short title banner a won mini-game opens with.
class IMinigameWinBanner {
 public:
  virtual ~IMinigameWinBanner() = default;
  // Ends once the banner has been up for its time, or at a tap.
  virtual engine::Task<> ShowBanner(const ResultViewData& viewData) = 0;
};

// One attempt at each of the two views from the content; null when it is unavailable.
class IMinigameResultViews {
 public:
  virtual ~IMinigameResultViews() = default;
  virtual engine::Task<IMinigameResultPopup*> LoadPopup() = 0;
  virtual engine::Task<IMinigameWinBanner*> LoadBanner() = 0;
};
