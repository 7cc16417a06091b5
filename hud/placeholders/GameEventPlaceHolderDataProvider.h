/*
 * Declares the provider for the board event's close spot, which depends on the view provider alone
 * and stores no screen.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "ui/tutorial/IDynamicTutorialPlaceHolderDataProvider.h"

// A forward declaration is enough, because the header only names the type in Deps and in a
// shared_ptr; the source file includes the full interface.
class IViewProvider;

// The board event screen's active close button, while the screen is loaded (nothing here loads it).
class GameEventPlaceHolderDataProvider final : public IDynamicTutorialPlaceHolderDataProvider {
 public:
  using Inject = engine::di::Deps<IViewProvider>;
  using Interfaces = engine::di::Implements<IDynamicPlaceHolderDataProvider, IDynamicTutorialPlaceHolderDataProvider>;

  explicit GameEventPlaceHolderDataProvider(std::shared_ptr<IViewProvider> viewProvider);

  const std::vector<EPlaceHolder>& HandledTargets() const override;
  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place,
                                                const std::optional<std::string>& placeId) override;
  std::optional<TutorialFocusTarget> GetTutorialFocusTarget(EPlaceHolder place, const std::string& placeId) override;

 private:
  // Shared, so the view provider lives at least as long as this object holds it; when null, every
  // request comes back empty.
  std::shared_ptr<IViewProvider> _viewProvider;
};
