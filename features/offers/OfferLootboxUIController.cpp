/*
 * Shows an offer pop-up for one shop product and runs its purchase. A show loads the window if
 * there is none yet, remembers the product, has the reward's visual made and then opens the window
 * with both. The window's buttons lead back here: buying hands the remembered product to the
 * products manager, whose answer arrives in OnPurchased, and a success is counted, ends in
 * Confiscate on the starter pack controller and closes the window. The loaded view is kept between
 * shows, so its buttons are wired once.
 */
#include "features/offers/OfferLootboxUIController.h"

#include <utility>

#include "core/RewardContainer.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Log.h"
#include "features/offers/IOffersStateStorage.h"
#include "features/offers/IStarterPackController.h"
#include "features/offers/ui/OfferPackPopUpView.h"
#include "features/shop/IProductsManager.h"
#include "platform/AnalyticsMechanics.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"

OfferLootboxUIController::OfferLootboxUIController(engine::di::Lazy<IViewProvider> viewProvider,
                                                   engine::di::Lazy<IItemVisualProvider> visualProvider,
                                                   std::shared_ptr<IOffersStateStorage> offersStateStorage,
                                                   engine::di::Lazy<IStarterPackController> starterPackController,
                                                   engine::di::Lazy<IProductsManager> productsManager)
    : _viewProvider(std::move(viewProvider)),
      _visualProvider(std::move(visualProvider)),
      _offersStateStorage(std::move(offersStateStorage)),
      _starterPackController(std::move(starterPackController)),
      _productsManager(std::move(productsManager)) {}

OfferLootboxUIController::~OfferLootboxUIController() { Dispose(); }

bool OfferLootboxUIController::IsViewLoaded() const { return static_cast<bool>(_shopBoxView); }

void OfferLootboxUIController::Show(engine::DateTime endTime, ShopData shopData,
                                    std::shared_ptr<const RewardContainer> offerDataContainer) {
  // Nobody waits for this task; callers that need to know when the window is up use ShowAsync.
  engine::Task<> show = ShowAsync(endTime, std::move(shopData), std::move(offerDataContainer));
  show.Forget();
}

engine::Task<> OfferLootboxUIController::ShowAsync(engine::DateTime endTime, ShopData shopData,
                                                   std::shared_ptr<const RewardContainer> offerDataContainer) {
  // Passing a shared pointer to itself keeps the controller alive across the flow's awaits; it
  // requires that the controller is already owned by a shared_ptr.
  return ShowFlow(shared_from_this(), endTime, std::move(shopData), std::move(offerDataContainer));
}

engine::Task<> OfferLootboxUIController::LoadView(std::shared_ptr<OfferLootboxUIController> self) {
  if (self->_shopBoxView) co_return;
  engine::Task<OfferPackPopUpView*> load = self->_viewProvider.Value()->GetAsync<OfferPackPopUpView>();
  OfferPackPopUpView* view = co_await load;
  // Two shows may both have asked; the first view that came back is the one kept and wired.
  if (!view || self->_shopBoxView) co_return;
  self->_shopBoxView = view;
  // The subscriptions are stored in the controller itself, so a strong capture in the handlers
  // would form a cycle and it would never be destroyed.
  const std::weak_ptr<OfferLootboxUIController> weak = self;
  if (ObservedButton* buy = view->PurchaseButton())
    self->_viewSubscriptions.Add(buy->OnClickAsObservable().Subscribe([weak] {
      if (const auto live = weak.lock()) live->Buy();
    }));
  if (ObservedButton* close = view->CloseButton())
    self->_viewSubscriptions.Add(close->OnClickAsObservable().Subscribe([weak] {
      if (const auto live = weak.lock()) live->Hide();
    }));
}

engine::Task<> OfferLootboxUIController::ShowFlow(std::shared_ptr<OfferLootboxUIController> self,
                                                  engine::DateTime endTime, ShopData shopData,
                                                  std::shared_ptr<const RewardContainer> offerDataContainer) {
  engine::Task<> load = LoadView(self);
  co_await load;
  // Without a view the show ends quietly, and the product remembered from an earlier show stays.
  if (!self->_shopBoxView) co_return;
  self->_shopData = shopData;
  engine::Task<IItemVisualProvider::VisualRef> made = self->_visualProvider.Value()->CreateVisual(offerDataContainer);
  const IItemVisualProvider::VisualRef visual = co_await made;
  // Tested again because other code could run while the visual was being made.
  if (!self->_shopBoxView) co_return;
  self->_shopBoxView->Show(visual, endTime, shopData.ID);
}

void OfferLootboxUIController::Buy() {
  // Ignores further clicks while a purchase is running, and a click before any product was
  // remembered.
  if (_isPurchasing || !_shopData) return;
  // Set before TryPurchase: if the answer came within that call, setting the flag afterwards would
  // leave it on and block later purchases.
  _isPurchasing = true;
  ProductPurchaseArgs args;
  const std::weak_ptr<OfferLootboxUIController> weak = weak_from_this();
  args.OnPurchase = [weak](bool success) {
    if (const auto self = weak.lock()) self->OnPurchased(success);
  };
  args.PurchaseFrom = PurchaseFrom;
  args.WindowId = WindowId;
  args.PurchaseSection = PurchaseSection;
  args.PurchaseDiscount = 0;
  args.MechanicDetail = static_cast<std::int32_t>(EMechanicDetail::Offers);
  args.MechanicName = static_cast<std::int32_t>(EMechanicName::Shop);
  _productsManager.Value()->TryPurchase(*_shopData, args);
}

void OfferLootboxUIController::OnPurchased(bool success) {
  // Cleared on failure too, so the player can try again in the window, which stays open.
  _isPurchasing = false;
  if (!success || !_shopData) return;
  const std::string& id = _shopData->ID;
  const auto& counts = _offersStateStorage->OfferPurchaseCounts();
  const auto found = counts.find(id);
  // The setter takes the new total, not an increment: an id without an entry gets 1, a count of 2
  // becomes 3.
  _offersStateStorage->SetOfferPurchaseCount(id, found == counts.end() ? 1 : found->second + 1);
  _starterPackController.Value()->Confiscate();
  Hide();
}

void OfferLootboxUIController::Hide() {
  if (_shopBoxView) _shopBoxView->Hide();
}

// Drops the button handlers only; it does not hide an open window.
void OfferLootboxUIController::Dispose() { _viewSubscriptions.Clear(); }
