#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/raids/IRaidPlaceHolderViewProvider.h"

class IRaidHud;
class IRaidScreenController;

// Answers the raid's place ids with the place holders of the HUD's raid button, the launch screen's picker
// and buttons, and the before-fight screen's heal and edit buttons.
class RaidPlaceHolderViewProvider final : public IRaidPlaceHolderViewProvider {
 public:
  using Inject = engine::di::Deps<IRaidScreenController, IRaidHud>;
  using Interfaces = engine::di::Implements<IRaidPlaceHolderViewProvider>;

  RaidPlaceHolderViewProvider(std::shared_ptr<IRaidScreenController> screenController, std::shared_ptr<IRaidHud> hud);

  std::optional<TutorialFocusTarget> GetPlaceHolderView(const std::string& placeId) override;

 private:
  std::optional<TutorialFocusTarget> DifficultyButton(const std::string& placeId) const;

  std::shared_ptr<IRaidScreenController> _screenController;
  std::shared_ptr<IRaidHud> _hud;
};
