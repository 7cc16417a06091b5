/*
 * Opens one details panel for either a lootbox or an offer. Both Show overloads check their
 * record, activate the panel and enter it with the back key, then fill the description, the tile
 * and the grid, skipping the parts that aren't set. ShowLootbox and ShowOffer downcast a general
 * record first, so one of another type arrives as null and ends in the logged error with the panel
 * left as it was.
 */
#include "economy/presentation/LootboxInfoView.h"

#include "core/ServiceLocator.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/ItemFlexView.h"
#include "economy/visuals/LootboxVisual.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "core/ILocalization.h"
#include "ui/ObservedButton.h"
#include "ui/UIBackKey.h"

// The background click's token and bound_ are left at their defaults: a copy has added no listener
// yet, and a copied true would make its destructor remove one it never added. Its own Start does
// the binding.
LootboxInfoView::LootboxInfoView(const LootboxInfoView& other)
    : engine::Component(other),
      _boxDetailsComplex(other._boxDetailsComplex),
      _lootboxDetailsItemFlexView(other._lootboxDetailsItemFlexView),
      _backgroundCloseButton(other._backgroundCloseButton),
      _rewardsText(other._rewardsText),
      BuyButton(other.BuyButton),
      CloseButton(other.CloseButton) {}

LootboxInfoView::~LootboxInfoView() {
  // bound_ is false when Start never ran or found no button, and then the token stands for no
  // listener.
  if (bound_ && _backgroundCloseButton) _backgroundCloseButton->onClick.RemoveListener(backgroundClick_);
}

void LootboxInfoView::Start() {
  if (_backgroundCloseButton) {
    // The listener holds a bare this, so it must not outlive the panel; the destructor takes it
    // off.
    backgroundClick_ = _backgroundCloseButton->onClick.AddListener([this] { Hide(); });
    bound_ = true;
  }
}

void LootboxInfoView::Opened() {
  gameObject().SetActive(true);
  // The back key closes the panel's window as its close button does (else as a tap on the dim around it),
  // while the panel is the view on top.
  UIBackKey& back = UIBackKey::On(gameObject());
  // Chosen again at each opening, so a close button assigned between two openings is picked up.
  back.button = CloseButton && CloseButton->Button ? CloseButton->Button : _backgroundCloseButton;
  back.Opened();
}

void LootboxInfoView::UpdateRewardsText(const std::string& descriptionLocalizationKey) {
  if (!_rewardsText) return;
  const std::string key =
      descriptionLocalizationKey.empty() ? std::string(DefaultRewardsDescriptionKey) : descriptionLocalizationKey;
  auto* locator = ServiceLocator::Instance();
  std::shared_ptr<ILocalization> localization = locator ? locator->Get<ILocalization>() : nullptr;
  // Without a localization service the key itself shows between hash signs: an empty argument
  // gives "#PopupInfo/reward.probable#".
  _rewardsText->SetText(localization ? localization->Get(key) : "#" + key + "#");
}

void LootboxInfoView::Show(const std::shared_ptr<const LootboxVisual>& boxWithDetails,
                           const std::shared_ptr<const ItemCommonVisualData>& priceItem) {
  if (!boxWithDetails) {
    engine::Log::Error("ArgumentNullException(boxWithDetails");
    return;
  }
  Opened();
  UpdateRewardsText(boxWithDetails->DescriptionLocalizationKey);
  if (_boxDetailsComplex) _boxDetailsComplex->Show(boxWithDetails);
  if (_lootboxDetailsItemFlexView) {
    ItemFlexViewParams params;
    params.Item = boxWithDetails;
    params.Price = priceItem;
    _lootboxDetailsItemFlexView->Show(params);
  }
}

void LootboxInfoView::Show(const std::shared_ptr<const OfferVisual>& offer) {
  if (!offer) {
    engine::Log::Error("ArgumentNullException(offer");
    return;
  }
  Opened();
  // An offer without a lootbox passes an empty key and so gets the default description.
  UpdateRewardsText(offer->lootbox ? offer->lootbox->DescriptionLocalizationKey : std::string());
  if (_lootboxDetailsItemFlexView) {
    ItemFlexViewParams params;
    params.Item = offer->offer;
    params.Price = offer->price;
    _lootboxDetailsItemFlexView->Show(params);
  }
  if (_boxDetailsComplex) _boxDetailsComplex->Show(offer->lootbox);
}

void LootboxInfoView::ShowLootbox(const std::shared_ptr<const ItemVisual>& box,
                                  const std::shared_ptr<const ItemCommonVisualData>& priceItem) {
  Show(std::dynamic_pointer_cast<const LootboxVisual>(box), priceItem);
}

void LootboxInfoView::ShowOffer(const std::shared_ptr<const ItemVisual>& offer) {
  Show(std::dynamic_pointer_cast<const OfferVisual>(offer));
}

ObservedButton* LootboxInfoView::PanelBuyButton() const { return BuyButton.get(); }

ObservedButton* LootboxInfoView::PanelCloseButton() const { return CloseButton.get(); }

void LootboxInfoView::Hide() {
  // A panel hidden before its first opening may have no back key component, and then only the
  // object is switched off.
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
  gameObject().SetActive(false);
}
