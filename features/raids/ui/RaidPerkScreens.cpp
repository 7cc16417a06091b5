/*
 * Fills, flips and recycles perk cards, and runs the squad's perk list, the pick of one offered
 * perk and the window that sells an extra pick. In the list a card's own toggle flips it, and a
 * second tap callback makes the dark panel follow its state. In the pick the toggle is off and a
 * tap raises the card's perk as an event. A closing card keeps its raised drawing order until a
 * delayed call drops it, so a new flip, a reset or destruction cancels that call first.
 */
#include "features/raids/ui/RaidPerkScreens.h"

#include <algorithm>
#include <string>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"

namespace raid_perk_screens {

// The state a card rests in while closed; the flips end in "Open" and "Close".
constexpr const char* ClosedState = "Closed";

}  // namespace raid_perk_screens

// Members left out of this list start from their defaults. A copied listener token would name a
// listener the copy never added, and with _lookupsBuilt false the copy builds its own tables. A
// new editor field has to be added here by hand.
PerkCardView::PerkCardView(const PerkCardView& other)
    : engine::Component(other),
      button(other.button),
      typeIcon(other.typeIcon),
      rarityBackground(other.rarityBackground),
      counterBadge(other.counterBadge),
      titleText(other.titleText),
      shortDescriptionText(other.shortDescriptionText),
      descriptionText(other.descriptionText),
      countText(other.countText),
      animator(other.animator),
      canvas(other.canvas),
      typeIcons(other.typeIcons),
      rarityColors(other.rarityColors),
      defaultColor(other.defaultColor) {}

// If OnDestroy has already cancelled the call, this finds nothing pending and returns.
PerkCardView::~PerkCardView() { KillPendingReset(); }

void PerkCardView::Awake() { BuildLookups(); }

void PerkCardView::OnDestroy() { KillPendingReset(); }

// Starts from empty tables, so a rebuild drops old entries; if a type or rarity is listed twice,
// the last entry wins.
void PerkCardView::BuildLookups() {
  _icons.clear();
  _colors.clear();
  for (const TypeIcon& entry : typeIcons) _icons[entry.type] = entry.sprite;
  for (const RarityColor& entry : rarityColors) _colors[entry.rarity] = entry.color;
  _lookupsBuilt = true;
}

void PerkCardView::SetType(EPerkType type) {
  // A card can be filled before Awake has run, so the first fill builds the tables itself.
  if (!_lookupsBuilt) BuildLookups();
  const auto found = _icons.find(type);
  if (found == _icons.end())
    engine::Log::Warning("[PerkCardView] No icon for perk type " + std::string(engine::Enum::ToString(type)));
  if (!typeIcon) return;
  const bool known = found != _icons.end();
  typeIcon->SetSprite(known ? found->second : nullptr);
  // Hiding the icon for an unknown type keeps a reused card from showing the icon of its previous
  // perk.
  typeIcon->gameObject().SetActive(known);
}

void PerkCardView::SetRarity(EPerkRarity rarity) {
  if (!_lookupsBuilt) BuildLookups();
  const auto found = _colors.find(rarity);
  if (found == _colors.end())
    engine::Log::Warning("[PerkCardView] No colour for perk rarity " + std::string(engine::Enum::ToString(rarity)));
  if (rarityBackground) rarityBackground->SetColor(found != _colors.end() ? found->second : defaultColor);
}

void PerkCardView::SetTitle(const std::string& text) {
  if (titleText) titleText->SetText(text);
}

void PerkCardView::SetShortDescription(const std::string& text) {
  if (shortDescriptionText) shortDescriptionText->SetText(text);
}

void PerkCardView::SetDescription(const std::string& text) {
  if (descriptionText) descriptionText->SetText(text);
}

void PerkCardView::SetCount(std::int32_t count) {
  if (countText) countText->SetText(std::to_string(count));
}

void PerkCardView::SetCounterVisible(bool visible) {
  if (counterBadge) counterBadge->SetActive(visible);
}

bool PerkCardView::IsDrawnAbove() const { return canvas && canvas->overrideSorting; }

void PerkCardView::KillPendingReset() {
  if (!_pendingReset) return;
  _pendingReset->Kill();
  _pendingReset.reset();
}

void PerkCardView::PlayOpen() {
  KillPendingReset();
  if (canvas) {
    canvas->overrideSorting = true;
    // One above the root canvas is enough to clear the card's own screen: a root order of 18 gives
    // 19.
    canvas->sortingOrder = canvas->rootCanvas().sortingOrder + 1;
  }
  if (animator) {
    // The opposite trigger is cleared first, so quick taps don't leave both set and cause an extra
    // flip.
    animator->ResetTrigger(CloseTrigger);
    animator->SetTrigger(OpenTrigger);
  }
}

void PerkCardView::PlayClose() {
  KillPendingReset();
  if (animator) {
    animator->ResetTrigger(OpenTrigger);
    animator->SetTrigger(CloseTrigger);
  }
  engine::Ref<PerkCardView> self(this);
  // The card stays on top while it flips shut and drops back after 0.2 seconds; lowering it at
  // once would let neighbours cover the flip. The call holds a Ref and checks it, since the card
  // may be gone by then.
  _pendingReset = engine::tween::DelayedCall(
      SortingResetDelay,
      [self] {
        if (!self) return;
        // The call has fired, so it is forgotten and a later KillPendingReset has nothing to kill.
        self->_pendingReset.reset();
        if (self->canvas) self->canvas->overrideSorting = false;
      },
      true);
}

void PerkCardView::ShowClosedPose() {
  KillPendingReset();
  if (canvas) canvas->overrideSorting = false;
  if (!animator) return;
  animator->ResetTrigger(OpenTrigger);
  animator->ResetTrigger(CloseTrigger);
  // Jumps to the start of the closed state on layer 0; an animator without that state keeps its
  // pose.
  if (animator->HasState(0, engine::Animator::StringToHash(raid_perk_screens::ClosedState)))
    animator->Play(raid_perk_screens::ClosedState, 0, 0);
}

void PerkCardView::SetToggleEnabled(bool enabled) {
  // Repeating the current value does nothing, so enabling an already toggling card leaves it open
  // if it was open.
  if (_toggleEnabled == enabled) return;
  _toggleEnabled = enabled;
  _isOpen = false;
  // A pooled card comes back closed; the engine keeps an animator's pose while its object is inactive.
  ShowClosedPose();
  if (!button) return;
  if (enabled) {
    _toggleToken = button->onClick.AddListener([this] { OnToggleClick(); });
  } else if (_toggleToken) {
    button->onClick.RemoveListener(*_toggleToken);
    _toggleToken.reset();
  }
}

void PerkCardView::OnToggleClick() {
  const bool wasOpen = _isOpen;
  // The flag changes at the tap, not when the flip ends, so IsOpen tells where the card is
  // heading.
  _isOpen = !_isOpen;
  if (wasOpen)
    PlayClose();
  else
    PlayOpen();
}

void PerkCardView::BindClick(std::function<void()> callback) {
  if (!button) return;
  // The toggle has its own token, so replacing this callback leaves the flip in place.
  if (_clickToken) {
    button->onClick.RemoveListener(*_clickToken);
    _clickToken.reset();
  }
  if (callback) _clickToken = button->onClick.AddListener(std::move(callback));
}

void RaidPerksScreen::Init() {
  UIScreen::Init();
  _pool = std::make_unique<Misc::SimplePool<PerkCardView>>(cardsContainer.get());
  SetDarkPanelVisible(false);
  if (darkPanel) darkPanel->onClick.AddListener([this] { OnDarkPanelClicked(); });
}

void RaidPerksScreen::SetDarkPanelVisible(bool visible) {
  if (darkPanel) darkPanel->gameObject().SetActive(visible);
}

void RaidPerksScreen::OnDarkPanelClicked() {
  // This calls the toggle directly, not through the card's button, so the callback that updates
  // the panel doesn't run and the panel is hidden below.
  if (_activeCard) _activeCard->OnToggleClick();
  SetDarkPanelVisible(false);
}

void RaidPerksScreen::SetAvailablePerks(const std::vector<PerkInfo>& perksInfos) {
  const bool any = !perksInfos.empty();
  if (hasPerksContainer) hasPerksContainer->SetActive(any);
  if (noPerksContainer) noPerksContainer->SetActive(!any);
  for (const auto& card : _cards) {
    if (!card) continue;
    // Turning the toggle off closes the card and cancels its delayed call, and unbinding drops the
    // old callback, both before the pool can hand the card out again.
    card->SetToggleEnabled(false);
    card->BindClick(nullptr);
    if (_pool) _pool->Return(card.get());
  }
  _cards.clear();
  _activeCard = nullptr;
  SetDarkPanelVisible(false);
  // Before Init there is no pool, so such a call only switches the two containers.
  if (!_pool || !cardTemplate) return;
  for (const PerkInfo& info : perksInfos) {
    PerkCardView* card = _pool->Get(*cardTemplate);
    card->gameObject().SetActive(true);
    card->SetType(info.Type);
    card->SetRarity(info.Rarity);
    card->SetCount(info.StackCount);
    card->SetTitle(info.Title);
    card->SetShortDescription(info.ShortDesc);
    card->SetDescription(info.Desc);
    // The toggle's listener is added before the callback below, which relies on running second: it
    // reads IsOpen after the flip.
    card->SetToggleEnabled(true);
    engine::Ref<PerkCardView> ref(card);
    card->BindClick([this, ref] {
      if (!ref) return;
      _activeCard = ref;
      SetDarkPanelVisible(ref->IsOpen());
    });
    _cards.push_back(ref);
  }
}

void RaidPerksSelectionScreen::SetSelectablePerks(const std::vector<PerkInfo>& perks) {
  // Perks beyond the card slots are dropped: five perks on three cards keep the first three, while
  // two perks hide the third card.
  _perks.assign(perks.begin(), perks.begin() + static_cast<std::ptrdiff_t>(std::min(perks.size(), cards.size())));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    PerkCardView* card = cards[i].get();
    if (!card) continue;
    if (i >= _perks.size()) {
      card->gameObject().SetActive(false);
      continue;
    }
    const PerkInfo& perk = _perks[i];
    card->gameObject().SetActive(true);
    card->SetType(perk.Type);
    card->SetRarity(perk.Rarity);
    card->SetTitle(perk.Title);
    card->SetShortDescription(perk.ShortDesc);
    card->SetDescription(perk.Desc);
    card->SetCounterVisible(false);
    card->SetToggleEnabled(false);
    // The card reports the perk it shows now; a later fill replaces the callback with its own perk.
    card->BindClick([this, perk] { OnPerkSelected.Raise(perk); });
  }
}

const PerkInfo* RaidPerksSelectionScreen::ShownPerk(std::size_t i) const {
  if (i >= _perks.size() || i >= cards.size() || !cards[i] || !cards[i]->gameObject().activeSelf()) return nullptr;
  // The pointer goes into _perks and is good only until the next SetSelectablePerks.
  return &_perks[i];
}

void RaidPerksSelectionScreen::OnDestroy() {
  OnPerkSelected.Clear();
  UIScreen::OnDestroy();
}

void RaidPerksForAdScreen::Init() {
  UIScreen::Init();
  // Subscribed under this screen as owner, which is the key OnDestroy uses to remove the handlers
  // that capture it.
  if (currencyButton) currencyButton->Clicked.Subscribe(this, [this] { OnCurrencyPurchaseClicked.Raise(); });
  if (adButton) adButton->Clicked.Subscribe(this, [this] { OnAdPurchaseClicked.Raise(); });
}

void RaidPerksForAdScreen::OnDestroy() {
  if (currencyButton) currencyButton->Clicked.UnsubscribeAll(this);
  if (adButton) adButton->Clicked.UnsubscribeAll(this);
  OnCurrencyPurchaseClicked.Clear();
  OnAdPurchaseClicked.Clear();
  UIScreen::OnDestroy();
}

void RaidPerksForAdScreen::SetBuyButtonVisible(bool visible) {
  if (currencyButton) currencyButton->SetActive(visible);
}

void RaidPerksForAdScreen::SetUsdButtonText(const std::string& text) {
  if (currencyButtonText) currencyButtonText->SetText(text);
}

void RaidPerksForAdScreen::SetCounter(std::int32_t current, std::int32_t max) {
  if (counterText) counterText->SetText(std::to_string(current) + " / " + std::to_string(max));
}
