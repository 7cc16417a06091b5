/*
 * Shows the premium purchase popup of the calendar: it slides and fades in, lists rewards in one
 * grid or split over two, and publishes the cancel and purchase clicks. Show activates the object,
 * resets the start pose and fills the grids before it starts the animation; Hide runs the way back
 * and deactivates the object at its end. Both share _currentTween, so each stops a running
 * animation before starting its own. The clicks are only reported: closing and buying are left to
 * the subscribers.
 */
#include "features/passes/calendar/ui/CalendarBonusPremiumVersionPopup.h"

#include <cstdio>
#include <vector>

#include "core/ILocalization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/UIBackKey.h"
#include "ui/UINodes.h"

namespace {

constexpr float kTile = 120;

std::string HexOf(engine::Color color) {
  auto channel = [](float value) {
    const float clamped = value < 0 ? 0 : (value > 1 ? 1 : value);
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128, printed as 80.
    return static_cast<int>(clamped * 255.0f + 0.5f);
  };
  // Six hex digits and the terminator need 7 characters; the clamp keeps each channel to two
  // digits.
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
  return text;
}

}  // namespace

void CalendarBonusPremiumVersionPopup::Construct(std::shared_ptr<ILocalization> localization,
                                                 engine::di::Optional<sdk::store::IPaymentChannel> prices) {
  _localization = std::move(localization);
  _prices = std::move(prices);
}

void CalendarBonusPremiumVersionPopup::Awake() { _rect = gameObject().rectTransform(); }

void CalendarBonusPremiumVersionPopup::OnEnable() { BindButtons(); }

void CalendarBonusPremiumVersionPopup::BindButtons() {
  // Both OnEnable and Show call this; the first one binds. The flag is not reset on hiding, so a
  // popup shown again keeps its single set of subscriptions.
  if (_bound) return;
  _bound = true;
  if (_cancelationButton)
    _buttons.Add(_cancelationButton->OnClickAsObservable().Subscribe(
        [this] { _premiumHideButtonClicked.OnNext(engine::rx::Unit{}); }));
  if (_pucrhaseButton)
    _buttons.Add(_pucrhaseButton->OnClickAsObservable().Subscribe(
        [this] { _premiumPurchaseButtonClicked.OnNext(engine::rx::Unit{}); }));
}

void CalendarBonusPremiumVersionPopup::OnDestroy() {
  _buttons.Dispose();
  if (_cancelationButton) _cancelationButton->onClick.RemoveAllListeners();
  // The completion callbacks capture this, so a running animation must not outlive the component.
  if (_currentTween) _currentTween->Kill();
  _currentTween = nullptr;
}

std::string CalendarBonusPremiumVersionPopup::Localized(const std::string& key) const {
  // Without a localization service the key itself is shown.
  return _localization ? _localization->Get(key) : key;
}

void CalendarBonusPremiumVersionPopup::Show(const ItemCommonVisualDataList& rewardsOnPurchase,
                                            const ItemCommonVisualDataList& rewardsInProgress,
                                            const ShopData& shopData, std::int32_t levelsInProgress) {
  SetPriceText(pricePreTitleKey, shopData);
  gameObject().SetActive(true);
  BindButtons();
  // Over the calendar, the back key goes back from the popup alone, as its cancel button does.
  UIBackKey& back = UIBackKey::On(gameObject());
  back.button = _cancelationButton;
  back.Opened();
  // Each Show starts from the same pose, transparent and _moveOffset below the resting height of
  // 0, even when a Hide was cut short. Input stays blocked until the completion callback opens it.
  if (_popupGroup) {
    _popupGroup->alpha = 0;
    _popupGroup->interactable = false;
    _popupGroup->blocksRaycasts = false;
  }
  if (_rect) _rect->SetAnchoredPosition({_rect->anchoredPosition().x, -_moveOffset});
  // An empty rewardsInProgress selects the single grid; otherwise both lists get a grid of their
  // own and the title with the level count.
  const bool split = !rewardsInProgress.empty();
  if (_rewardsToCalimInProgressbackground) _rewardsToCalimInProgressbackground->SetActive(split);
  if (_rewardsToClaimOnPurchase) _rewardsToClaimOnPurchase->gameObject().SetActive(split);
  if (_rewardsToClaimInProgress) _rewardsToClaimInProgress->gameObject().SetActive(split);
  if (_allRewardsToClaimOnPurchase) _allRewardsToClaimOnPurchase->gameObject().SetActive(!split);
  if (split) {
    Fill(_rewardsToClaimOnPurchase.get(), rewardsOnPurchase);
    Fill(_rewardsToClaimInProgress.get(), rewardsInProgress);
    if (_rewardsInProgressTitle) {
      std::string title = Localized(rewardsInProgressTitleKey);
      const std::string count = std::to_string(levelsInProgress);
      // Each placeholder is replaced, and the search resumes behind the inserted digits. With 3
      // levels, "{0} / {0}" becomes "3 / {0}", the search goes on at index 1, and the result is "3
      // / 3".
      for (std::size_t at = title.find("{0}"); at != std::string::npos; at = title.find("{0}", at + count.size()))
        title.replace(at, 3, count);
      _rewardsInProgressTitle->SetText(title);
    }
  } else {
    Fill(_allRewardsToClaimOnPurchase.get(), rewardsOnPurchase);
  }
  // An unfinished Hide would otherwise deactivate the popup at its end, after it had been shown
  // again.
  if (_currentTween) _currentTween->Kill();
  auto show = engine::tween::MakeSequence();
  if (_rect) show->Append(engine::tween::DOAnchorPosY(*_rect, 0, _fadeDuration));
  // Join runs a tween alongside the one appended before it, so without _rect the fade has nothing
  // to join and is appended instead.
  if (_rect && _popupGroup) {
    show->Join(engine::tween::DOFade(*_popupGroup, 1, _fadeDuration));
  } else if (_popupGroup) {
    show->Append(engine::tween::DOFade(*_popupGroup, 1, _fadeDuration));
  }
  show->SetEase(engine::tween::Ease::OutCubic);
  show->OnComplete([this] {
    if (!_popupGroup) return;
    _popupGroup->interactable = true;
    _popupGroup->blocksRaycasts = true;
  });
  _currentTween = show;
}

void CalendarBonusPremiumVersionPopup::Hide() {
  // A popup hidden before its first Show may not have this component, hence the lookup with a null
  // check.
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
  // Clicks are cut off at once, although the object stays active until the animation completes.
  if (_popupGroup) {
    _popupGroup->interactable = false;
    _popupGroup->blocksRaycasts = false;
  }
  if (_currentTween) _currentTween->Kill();
  auto hide = engine::tween::MakeSequence();
  if (_rect) hide->Append(engine::tween::DOAnchorPosY(*_rect, -_moveOffset, _fadeDuration));
  if (_popupGroup) hide->Join(engine::tween::DOFade(*_popupGroup, 0, _fadeDuration));
  hide->SetEase(engine::tween::Ease::InCubic);
  hide->OnComplete([this] { gameObject().SetActive(false); });
  _currentTween = hide;
}

void CalendarBonusPremiumVersionPopup::SetPriceText(const std::string& preTitleKey, const ShopData& shopData) {
  if (!_priceText) return;
  const std::string pre = Localized(preTitleKey);
  // Without a payment channel the price is empty, but the words before it still appear.
  const std::string price =
      _prices ? _prices->GetLocalizedPrice(shopData.Sku, sdk::store::ProductKind::Consumable) : std::string();
  const std::string hex = HexOf(_priceTextColor);
  // The first word keeps the text's own colour; the other words and the price take the price colour.
  std::string text;
  std::size_t start = 0;
  // For "Get it for", "Get" stays plain while "it" and "for" are each wrapped in the price colour.
  // A text without a space ends after the first pass, so only the price is coloured.
  for (bool first = true;; first = false) {
    const std::size_t space = pre.find(' ', start);
    const std::string part = pre.substr(start, space == std::string::npos ? std::string::npos : space - start);
    if (!first) text += " ";
    text += first ? part : "<color=#" + hex + ">" + part + "</color>";
    if (space == std::string::npos) break;
    start = space + 1;
  }
  _priceText->SetText(text + " <color=#" + hex + ">" + price + "</color>");
}

void CalendarBonusPremiumVersionPopup::Fill(engine::RectTransform* grid, const ItemCommonVisualDataList& items) {
  if (!grid) return;
  // Tiles are kept and reused; the surplus is hidden.
  std::vector<engine::Transform*> tiles;
  // Children already in the grid count as tiles in child order, so they are used up before new
  // ones are made.
  for (int i = 0; i < grid->childCount(); ++i) tiles.push_back(&grid->GetChild(i));
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i >= tiles.size()) {
      // The x offset is 60 + i * 130, a tile width of 120 plus a gap of 10: tile 0 sits at 60,
      // tile 2 at 320.
      auto& tile = ui_nodes::Node("Tile", *grid, {0, 0.5f},
                                  {kTile * 0.5f + static_cast<float>(i) * (kTile + 10), 0}, {kTile, kTile});
      ui_nodes::Plate(tile, {1, 1, 1, 1});
      // The amount has to be the tile's first child, because it is read back through GetChild(0)
      // below.
      ui_nodes::AddText(ui_nodes::Node("Amount", tile, {0.5f, 0}, {0, 14}, {kTile, 30}), 24, {1, 1, 1, 1});
      tiles.push_back(&tile);
    }
    engine::Transform* tile = tiles[i];
    tile->gameObject().SetActive(true);
    const ItemCommonVisualDataRef& item = items[i];
    if (auto* image = tile->gameObject().GetComponent<engine::ui::Image>()) {
      // Stays null for a missing item or icon, so a reused tile loses the picture of its last
      // item; the amount is emptied likewise when the item is missing.
      std::shared_ptr<engine::Sprite> icon;
      if (item && item->Icons) {
        const auto found = item->Icons->find(EItemSize::Default);
        if (found != item->Icons->end()) icon = found->second;
      }
      image->SetSprite(icon);
    }
    if (tile->childCount() > 0)
      if (auto* amount = tile->GetChild(0).gameObject().GetComponent<engine::ui::Text>())
        amount->SetText(item ? item->Amount : std::string());
  }
  for (std::size_t i = items.size(); i < tiles.size(); ++i) tiles[i]->gameObject().SetActive(false);
}

std::size_t CalendarBonusPremiumVersionPopup::TilesIn(engine::RectTransform* grid) const {
  // Tiles keep their own active flags when Show switches their grid off, so the grid's flag is
  // checked first and a hidden grid counts as 0.
  if (!grid || !grid->gameObject().activeSelf()) return 0;
  std::size_t shown = 0;
  for (int i = 0; i < grid->childCount(); ++i)
    if (grid->GetChild(i).gameObject().activeSelf()) ++shown;
  return shown;
}
