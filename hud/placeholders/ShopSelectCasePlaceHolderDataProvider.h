#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "ui/tutorial/IDynamicTutorialPlaceHolderDataProvider.h"

class IShopUiController;

// The shop's spots: its close button, and the product view whose product id is the place id; the shop
// screen's answer as it is.
class ShopSelectCasePlaceHolderDataProvider final : public IDynamicTutorialPlaceHolderDataProvider {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IShopUiController>>;
  using Interfaces = engine::di::Implements<IDynamicPlaceHolderDataProvider, IDynamicTutorialPlaceHolderDataProvider>;

  explicit ShopSelectCasePlaceHolderDataProvider(engine::di::Lazy<IShopUiController> shopUiController);

  const std::vector<EPlaceHolder>& HandledTargets() const override;
  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place,
                                                const std::optional<std::string>& placeId) override;
  std::optional<TutorialFocusTarget> GetTutorialFocusTarget(EPlaceHolder place, const std::string& placeId) override;

 private:
  engine::di::Lazy<IShopUiController> _shopUiController;
};
