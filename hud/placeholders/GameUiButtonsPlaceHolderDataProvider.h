#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "ui/tutorial/IDynamicTutorialPlaceHolderDataProvider.h"

// The HUD's buttons as named places: the stat buttons, the roll button, the lap events, next-district,
// shop, home and gang buttons, each the focus target of the button the HUD maps the place to.
class GameUiButtonsPlaceHolderDataProvider final : public IDynamicTutorialPlaceHolderDataProvider {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IDynamicPlaceHolderDataProvider, IDynamicTutorialPlaceHolderDataProvider>;

  const std::vector<EPlaceHolder>& HandledTargets() const override;
  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place,
                                                const std::optional<std::string>& placeId) override;
  std::optional<TutorialFocusTarget> GetTutorialFocusTarget(EPlaceHolder place, const std::string& placeId) override;
};
