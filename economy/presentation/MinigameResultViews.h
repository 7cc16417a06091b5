#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/minigames/IMinigameResultPopup.h"

class IViewProvider;

// The mini-game result popup and the win banner from the view provider.
class MinigameResultViews final : public IMinigameResultViews {
 public:
  using Inject = engine::di::Deps<IViewProvider>;
  using Interfaces = engine::di::Implements<IMinigameResultViews>;

  explicit MinigameResultViews(std::shared_ptr<IViewProvider> viewProvider);

  engine::Task<IMinigameResultPopup*> LoadPopup() override;
  engine::Task<IMinigameWinBanner*> LoadBanner() override;

 private:
  std::shared_ptr<IViewProvider> _viewProvider;
};
