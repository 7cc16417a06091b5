#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "ui/tutorial/IDynamicTutorialPlaceHolderDataProvider.h"

class IRaidPlaceHolderViewProvider;

// The raid's spots: the HUD's raid button, the launch screen's difficulty picker and buttons, the
// before-fight screen's heal and swap buttons. The place id picks the spot (the value does not), and the
// answer is a copy of the screen's record carrying the asked value.
class RaidPlaceHolderDataProvider final : public IDynamicTutorialPlaceHolderDataProvider {
 public:
  using Inject = engine::di::Deps<IRaidPlaceHolderViewProvider>;
  using Interfaces = engine::di::Implements<IDynamicPlaceHolderDataProvider, IDynamicTutorialPlaceHolderDataProvider>;

  explicit RaidPlaceHolderDataProvider(std::shared_ptr<IRaidPlaceHolderViewProvider> raidPlaceHolderViewProvider);

  const std::vector<EPlaceHolder>& HandledTargets() const override;
  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place,
                                                const std::optional<std::string>& placeId) override;
  std::optional<TutorialFocusTarget> GetTutorialFocusTarget(EPlaceHolder place, const std::string& placeId) override;

 private:
  std::shared_ptr<IRaidPlaceHolderViewProvider> _raidPlaceHolderViewProvider;
};
