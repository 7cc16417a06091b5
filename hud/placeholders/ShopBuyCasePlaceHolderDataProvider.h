/*
 * Declares the provider that serves one place, the buy button of the lootbox window, to both the
 * plain and the tutorial lookup interfaces.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "ui/tutorial/IDynamicTutorialPlaceHolderDataProvider.h"

class IShopLootboxUIController;

// The buy button of the lootbox window, the window's record as it is.
class ShopBuyCasePlaceHolderDataProvider final : public IDynamicTutorialPlaceHolderDataProvider {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IShopLootboxUIController>>;
  using Interfaces = engine::di::Implements<IDynamicPlaceHolderDataProvider, IDynamicTutorialPlaceHolderDataProvider>;

  explicit ShopBuyCasePlaceHolderDataProvider(engine::di::Lazy<IShopLootboxUIController> shopLootboxUIController);

  const std::vector<EPlaceHolder>& HandledTargets() const override;
  // Takes the same path as the focus-target lookup, with an absent id passed on as an empty
  // string.
  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place,
                                                const std::optional<std::string>& placeId) override;
  std::optional<TutorialFocusTarget> GetTutorialFocusTarget(EPlaceHolder place, const std::string& placeId) override;

 private:
  // Held lazily: the constructor only moves the holder in, and the controller is asked for when a
  // lookup runs.
  engine::di::Lazy<IShopLootboxUIController> _shopLootboxUIController;
};
