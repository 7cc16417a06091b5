#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/di/Deps.h"
#include "ui/tutorial/IDynamicPlaceHolderDataProvider.h"
#include "ui/tutorial/IDynamicTutorialPlaceHolderDataProvider.h"
#include "ui/tutorial/IPlaceHolderDataFacade.h"

// The registry of place providers: for each place the one provider that finds it, entered once at
// construction from every provider bound in the container (a later provider of a place replaces an
// earlier one, in the data and the focus map alike). A place without a provider logs an error and gives
// nothing. The process-wide facade is `Instance` from its construction until it is destroyed.
class PlaceHolderDataFacade final : public IPlaceHolderDataFacade {
 public:
  using Inject = engine::di::Deps<engine::di::List<IDynamicPlaceHolderDataProvider>>;

  explicit PlaceHolderDataFacade(engine::di::List<IDynamicPlaceHolderDataProvider> dynamicProviders);
  ~PlaceHolderDataFacade() override;

  static PlaceHolderDataFacade* Instance() { return _instance; }

  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place,
                                                const std::optional<std::string>& placeId) override;
  std::optional<TutorialFocusTarget> GetTutorialFocusTarget(
      EPlaceHolder place, const std::optional<std::string>& placeId) override;

 private:
  static inline PlaceHolderDataFacade* _instance = nullptr;

  std::unordered_map<EPlaceHolder, std::shared_ptr<IDynamicPlaceHolderDataProvider>> _dataProviders;
  std::unordered_map<EPlaceHolder, std::shared_ptr<IDynamicTutorialPlaceHolderDataProvider>> _focusProviders;
};
