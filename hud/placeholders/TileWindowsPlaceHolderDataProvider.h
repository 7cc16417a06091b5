#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "ui/tutorial/IDynamicTutorialPlaceHolderDataProvider.h"

// The buttons of the HUD's kiosk, business and warehouse windows and of its tile panel as named places,
// whether the window is shown or not; every miss is logged.
class TileWindowsPlaceHolderDataProvider final : public IDynamicTutorialPlaceHolderDataProvider {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IDynamicPlaceHolderDataProvider, IDynamicTutorialPlaceHolderDataProvider>;

  const std::vector<EPlaceHolder>& HandledTargets() const override;
  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place,
                                                const std::optional<std::string>& placeId) override;
  std::optional<TutorialFocusTarget> GetTutorialFocusTarget(EPlaceHolder place, const std::string& placeId) override;
};
