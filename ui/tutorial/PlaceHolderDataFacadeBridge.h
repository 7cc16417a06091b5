#pragma once

#include <optional>
#include <string>

#include "engine/di/Deps.h"
#include "ui/tutorial/IPlaceHolderDataFacade.h"

// Reaches the process-wide place facade from any container: forwards each question to
// `PlaceHolderDataFacade::Instance`, and answers nothing, silently, while there is none.
class PlaceHolderDataFacadeBridge final : public IPlaceHolderDataFacade {
 public:
  using Interfaces = engine::di::Implements<IPlaceHolderDataFacade>;

  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place,
                                                const std::optional<std::string>& placeId) override;
  std::optional<TutorialFocusTarget> GetTutorialFocusTarget(
      EPlaceHolder place, const std::optional<std::string>& placeId) override;
};
