#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/tutorial/EPlaceHolder.h"
#include "ui/tutorial/TutorialFocusTarget.h"

struct ShopProductUiData;

// The shop screen: built from the shop rows on Initialize, shown once the build is done.
class IShopUiController {
 public:
  virtual ~IShopUiController() = default;
  // The player asked for the screen and has not closed it.
  virtual bool IsVisible() const = 0;
  // The latest build is complete and the screen's view is loaded.
  virtual bool IsReady() const = 0;
  // Starts a new build and returns at once; a later call supersedes a build still running.
  virtual void Initialize() = 0;
  // Marks the screen visible and shows it once the latest build is done.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Every product record of the latest build, in section, line and card order; offers are not included.
  virtual std::vector<std::shared_ptr<ShopProductUiData>> GetAllProductsUiData() const = 0;
  // The close button for CloseStore, else the card of product `id`; none without a view or such a card.
  virtual std::optional<TutorialFocusTarget> GetPlaceHolderView(EPlaceHolder clickablePlace, const std::string& id) = 0;
};
