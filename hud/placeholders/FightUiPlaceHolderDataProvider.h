/*
 * Declares a provider without fields or injected dependencies that answers one place, both as a
 * plain spot and as a focus target.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "ui/tutorial/IDynamicTutorialPlaceHolderDataProvider.h"

// The fight screen's start button.
class FightUiPlaceHolderDataProvider final : public IDynamicTutorialPlaceHolderDataProvider {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IDynamicPlaceHolderDataProvider, IDynamicTutorialPlaceHolderDataProvider>;

  const std::vector<EPlaceHolder>& HandledTargets() const override;
  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place,
                                                const std::optional<std::string>& placeId) override;
  // The id comes from the shared interface and does not affect the result.
  std::optional<TutorialFocusTarget> GetTutorialFocusTarget(EPlaceHolder place, const std::string& placeId) override;
};
