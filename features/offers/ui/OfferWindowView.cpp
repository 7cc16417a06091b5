/*
 * Draws one OfferWindowViewData into the window and runs its buttons and countdown. Setup first
 * picks the view config for the id, because the later steps read the layout flag, rarity and
 * reward variants taken from it. BindTimer has to come after Setup: it chooses the countdown by
 * that flag, and Setup clears the subscriptions that include the timer. Hide ends the countdown
 * but leaves the buttons bound until the next Setup or OnDestroy.
 */
#include "features/offers/ui/OfferWindowView.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/ILocalization.h"
#include "core/ITimeProvider.h"
#include "core/ServiceLocator.h"
#include "economy/presentation/IItemTilesView.h"
#include "economy/visuals/ILootboxVisualProvider.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"
#include "ui/components/UIStateColorController.h"

namespace {

// One shared empty list, so that SetupRewards can start from a non-null list and test only for
// emptiness.
const ItemCommonVisualDataListRef& OfferWindowEmptyRewards() {
  static const ItemCommonVisualDataListRef empty = std::make_shared<const ItemCommonVisualDataList>();
  return empty;
}

// Skips a part the template did not set, so a layout may lack any of these texts.
void OfferWindowSetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void OfferWindowSetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void OfferWindowView::Setup(const OfferWindowViewData& data, const std::string& id, std::function<void()> onBuy,
                            std::function<void()> onClose) {
  _onBuy = std::move(onBuy);
  _onClose = std::move(onClose);
  // The first config with the exact id wins. The search comes before any drawing, so an unknown id
  // throws with the visible parts unchanged.
  const auto config = std::find_if(_viewConfigs.begin(), _viewConfigs.end(),
                                   [&](const OfferViewConfig& entry) { return entry.PrefabId == id; });
  if (config == _viewConfigs.end())
    throw std::runtime_error("[OfferWindowView] No view config for the template id: " + id);
  // Enabling runs before disabling, so an object named in both lists ends up inactive.
  for (const auto& object : config->EnableObjects) OfferWindowSetActive(object, true);
  for (const auto& object : config->DisableObjects) OfferWindowSetActive(object, false);
  _activeRewardLayoutVariants = config->RewardLayoutVariants;
  _isCharacterOfferLayout = config->IsCharacterOfferLayout;
  // An offer without a character rarity counts as Common, which also selects the card's colour
  // preset.
  _activeCharacterRarity = data.CharacterRarity.value_or(ERarity::Common);

  OfferWindowSetText(_titleText, data.Title);
  OfferWindowSetText(_descriptionText, data.Description);
  // The standard texts above are filled for either layout, while the character texts are written
  // only when that layout is in use.
  if (_isCharacterOfferLayout) {
    OfferWindowSetText(_characterLayoutTitleText, data.Title);
    OfferWindowSetText(_characterLayoutDescriptionText, data.Description);
  }
  const std::string price = BuildPriceText(data);
  if (_priceText) {
    // The struck-through old price is made of markup tags, so rich text has to be on or the tags
    // would show as plain characters.
    _priceText->richText = true;
    _priceText->SetText(price);
  }
  if (_isCharacterOfferLayout && _characterLayoutPriceText) {
    _characterLayoutPriceText->richText = true;
    _characterLayoutPriceText->SetText(price);
  }
  OfferWindowSetText(_saleHeader, data.SaleHeader);
  OfferWindowSetText(_saleText, data.SaleText);
  OfferWindowSetActive(_descriptionRoot, data.ShowDescription);
  OfferWindowSetActive(_saleRoot, data.ShowSale);
  SetupAvailablePurchases(data);
  SetupRewards(data);
  BindButtons();
}

// An old price of "9.99" and a price of "4.99" give the opening tags, "9.99", the closing tags and
// "4.99"; the space between the two prices is the last character of OldPriceClose. While the price
// is empty the result is empty too, so an old price never stands alone.
std::string OfferWindowView::BuildPriceText(const OfferWindowViewData& data) {
  if (data.ShowOldPrice && !data.OldPriceText.empty() && !data.PriceText.empty())
    return std::string(OldPriceOpen) + data.OldPriceText + OldPriceClose + data.PriceText;
  return data.PriceText;
}

std::string OfferWindowView::AvailablePurchasesText(const std::string& textTemplate, int availablePurchases) {
  const std::string count = std::to_string(std::max(0, availablePurchases));
  static constexpr std::string_view kPlaceholder = "{0}";
  if (textTemplate.find(kPlaceholder) == std::string::npos) return textTemplate + " " + count;
  std::string text;
  std::size_t from = 0;
  // For "{0} of {0}" and a count of 2, the first match at 0 appends "2" and moves from to 3; the
  // second at 7 appends " of " and "2" and moves from to 10, the end, so the tail is empty. The
  // search runs over the template and not the result, so inserted text is not scanned again.
  for (std::size_t at = textTemplate.find(kPlaceholder); at != std::string::npos;
       at = textTemplate.find(kPlaceholder, from)) {
    text.append(textTemplate, from, at - from).append(count);
    from = at + kPlaceholder.size();
  }
  return text.append(textTemplate, from, std::string::npos);
}

void OfferWindowView::SetupAvailablePurchases(const OfferWindowViewData& data) {
  if (!_availablePurchasesText) return;
  if (!data.ShowAvailablePurchases) {
    _availablePurchasesText->gameObject().SetActive(false);
    _availablePurchasesText->SetText("");
    return;
  }
  _availablePurchasesText->gameObject().SetActive(true);
  const auto localization = LocatedService<ILocalization>();
  // Without a localization service the key itself acts as the template; it has no placeholder, so
  // a count of 3 gives "Offers/available_purchases 3".
  const std::string textTemplate = localization ? localization->Get(AvailablePurchasesTemplateKey)
                                                : std::string(AvailablePurchasesTemplateKey);
  _availablePurchasesText->SetText(AvailablePurchasesText(textTemplate, data.AvailablePurchases));
}

// Chooses the items first: those of the lootbox, else data.Rewards, else the empty list. A lootbox
// without items falls through to data.Rewards.
void OfferWindowView::SetupRewards(const OfferWindowViewData& data) {
  ItemCommonVisualDataListRef rewards = OfferWindowEmptyRewards();
  if (ItemCommonVisualDataListRef items = LootboxItems(data.Lootbox); items && !items->empty())
    rewards = std::move(items);
  else if (data.Rewards)
    rewards = data.Rewards;
  // Everything is hidden before anything is shown, since an earlier Setup may have used another
  // layout. Each branch below then only has to show its own parts.
  OfferWindowSetActive(_plusRoot, false);
  if (_rewardsView) _rewardsView->HideItems();
  if (_plusPrimaryRewardsView) _plusPrimaryRewardsView->HideItem();
  if (_plusSecondaryRewardsView) _plusSecondaryRewardsView->HideItems();
  OfferWindowSetActive(_characterCardRoot, false);
  // With no rewards nothing is shown again, not even the character card.
  if (rewards->empty()) return;
  if (_isCharacterOfferLayout) {
    OfferWindowSetActive(_characterCardRoot, true);
    if (_characterRarityColorController)
      _characterRarityColorController->ApplyPreset(std::string(RarityPresetName(_activeCharacterRarity)));
    return;
  }
  const int count = static_cast<int>(rewards->size());
  // Takes the first variant whose range holds the count, so the order matters when ranges overlap.
  const auto variant = std::find_if(_activeRewardLayoutVariants.begin(), _activeRewardLayoutVariants.end(),
                                    [count](const RewardsLayoutVariant& entry) { return entry.Supports(count); });
  const bool found = variant != _activeRewardLayoutVariants.end();
  if (found && variant->UsePlusLayout) {
    ShowPlusLayoutRewards(rewards);
    return;
  }
  // Without a matching variant the override is 0, which lets ApplyGrid choose the columns from the
  // count.
  ApplyGrid(_rewardsGrid.get(), count, found ? variant->ColumnsOverride : 0);
  if (_rewardsView) _rewardsView->ShowItems(rewards);
}

// Needs a non-empty list because it reads the first reward; SetupRewards returns earlier on an
// empty one.
void OfferWindowView::ShowPlusLayoutRewards(const ItemCommonVisualDataListRef& rewards) {
  OfferWindowSetActive(_plusRoot, true);
  OfferWindowSetActive(_characterCardRoot, false);
  if (_plusPrimaryRewardsView) _plusPrimaryRewardsView->ShowItem(rewards->front());
  if (rewards->size() == 1) {
    if (_plusSecondaryRewardsView) _plusSecondaryRewardsView->HideItems();
    return;
  }
  // The others go into a new list, leaving the caller's shared list as it was. With 4 rewards the
  // side grid gets 3 and therefore 3 columns.
  auto secondary = std::make_shared<ItemCommonVisualDataList>(rewards->begin() + 1, rewards->end());
  ApplyGrid(_plusSecondaryRewardsGrid.get(), static_cast<int>(secondary->size()), 0);
  if (_plusSecondaryRewardsView) _plusSecondaryRewardsView->ShowItems(ItemCommonVisualDataListRef(std::move(secondary)));
}

void OfferWindowView::ApplyGrid(engine::ui::GridLayoutGroup* grid, int count, int columnsOverride) {
  // Besides allowing a missing grid, this keeps the table index count - 1 from going below zero.
  if (!grid || count < 1) return;
  int columns = columnsOverride;
  if (columns < 1) {
    // Four rewards get 2 columns and so form two full rows, where 3 columns would leave one tile
    // alone.
    static constexpr int kByCount[] = {1, 2, 3, 2};
    columns = count <= 4 ? kByCount[count - 1] : 3;
  }
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = columns;
}

const char* OfferWindowView::RarityPresetName(ERarity rarity) {
  switch (rarity) {
    case ERarity::Rare: return "Rare";
    case ERarity::Epic: return "Epic";
    case ERarity::Legendary: return "Legendary";
    case ERarity::Boss: return "Boss";
    default: return "Common";
  }
}

void OfferWindowView::BindButtons() {
  // Drops the handlers of the previous Setup; otherwise a second Setup would make one click call
  // the callback twice. The timer subscription is in the same container and ends here too.
  _disposables.Clear();
  ObservedButton* buy = (_isCharacterOfferLayout ? _characterLayoutBuyButton : _buyButton).get();
  ObservedButton* close = (_isCharacterOfferLayout ? _characterLayoutCloseButton : _closeButton).get();
  const engine::Ref<OfferWindowView> self(this);
  if (buy)
    _disposables.Add(buy->OnClickAsObservable().Subscribe([self] {
      // The callback is read from the field at the click, not captured when the handler is bound.
      if (self && self->_onBuy) self->_onBuy();
    }));
  if (close)
    _disposables.Add(close->OnClickAsObservable().Subscribe([self] {
      if (self && self->_onClose) self->_onClose();
    }));
}

// The old countdown is always stopped first, so an empty function simply ends it. The timer node
// is not touched until the first tick, so it keeps its earlier state and text until then.
void OfferWindowView::BindTimer(std::function<engine::TimeSpan()> getTimeLeft) {
  if (_timerSubscription) _timerSubscription->Dispose();
  _timerSubscription.reset();
  if (!getTimeLeft) return;
  engine::Ref<engine::GameObject> root = _isCharacterOfferLayout ? _characterLayoutTimerRoot : _timerRoot;
  engine::Ref<engine::ui::Text> text = _isCharacterOfferLayout ? _characterLayoutTimerText : _timerText;
  // Unscaled time keeps the countdown running when game time is slowed or paused.
  _timerSubscription = engine::rx::Interval(engine::TimeSpan::FromSeconds(1), engine::TimeKind::Unscaled)
                           .Subscribe([root, text, getTimeLeft = std::move(getTimeLeft)](std::int64_t) {
                             const engine::TimeSpan left = getTimeLeft();
                             // The subscription goes on after zero, so the timer comes back if a
                             // later tick reports time left.
                             if (left <= engine::TimeSpan::Zero()) {
                               if (root) root->SetActive(false);
                               return;
                             }
                             if (root) root->SetActive(true);
                             const auto time = LocatedService<ITimeProvider>();
                             if (text && time) text->SetText(time->FormatTimerString(left));
                           });
  _disposables.Add(_timerSubscription);
}

void OfferWindowView::Show() { gameObject().SetActive(true); }

// Show does not restart the countdown, so BindTimer has to be called again after a Hide.
void OfferWindowView::Hide() {
  if (_timerSubscription) _timerSubscription->Dispose();
  _timerSubscription.reset();
  gameObject().SetActive(false);
}

void OfferWindowView::OnDestroy() {
  if (_timerSubscription) _timerSubscription->Dispose();
  _timerSubscription.reset();
  _disposables.Clear();
}
