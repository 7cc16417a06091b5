/*
 * Shows one card from a private copy and keeps that copy in step with the storage. Opening or
 * showing the window loads the card by the id in `data`, then DrawWindow redraws the currencies,
 * the card block and the description. LevelUp and Merge work on the copy, write it back to the
 * storage, redraw and raise the change event. Between those, reward, hero and roster events
 * trigger a redraw, and their subscriptions last from OnEnable to OnDisable.
 */
#include "characters/windows/DromakWindowView.h"

#include <any>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "characters/DromakCardDrawerData.h"
#include "characters/DromakInfoData.h"
#include "characters/DromakRarityDetails.h"
#include "characters/IDromakLocalizationProvider.h"
#include "characters/IDromakPopupTooltipController.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromaksStorage.h"
#include "characters/IHeroDromakSource.h"
#include "characters/cards/DetailedDromakCardDrawer.h"
#include "characters/cards/DromakWindowCard.h"
#include "characters/windows/DromakWindowSteps.h"
#include "characters/windows/IDromakWindowHost.h"
#include "core/EItemType.h"
#include "core/MFormat.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsDetails.h"
#include "platform/MSound.h"
#include "ui/IStatIconProvider.h"
#include "ui/IStatsLocalizationProvider.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/StatContainers.h"
#include "ui/UIBackKey.h"
#include "ui/components/HintTarget.h"
#include "ui/drawers/MDrawer.h"
#include "ui/overlay/CurrenciesView.h"
#include "ui/tutorial/ITutorialController.h"

namespace {

// The row text of a stat: its own text, or for the fractions shown as percentages the value times 100 in
// the current culture's number format.
std::string PlainStatText(EStatType type, const StatResult& value) {
  // A stat without a value gives an empty text, so its row still appears with icon and name.
  if (!value) return "";
  // Percent stats accept either number type: a float 0.25 is shown as 25 and a whole 2 as 200. No
  // percent sign is added here, and a value that is not a number counts as 0.
  if (MFormat::IsPercentStat(type)) {
    float fraction = 0;
    if (const auto* f = std::get_if<float>(&*value)) fraction = *f;
    if (const auto* i = std::get_if<std::int32_t>(&*value)) fraction = static_cast<float>(*i);
    return engine::Value(fraction * 100.0f).ToString(engine::CultureInfo::Current());
  }
  if (const auto* whole = std::get_if<std::int32_t>(&*value)) return std::to_string(*whole);
  if (const auto* f = std::get_if<float>(&*value))
    return engine::Value(*f).ToString(engine::CultureInfo::Current());
  // The value is neither a whole number nor a float by now, so it has to be a currency container;
  // std::get would throw on anything else.
  return MFormat::CurrencyContainer(std::get<CurrencyContainer>(*value), false, false, true);
}

}  // namespace

DromakWindowView::~DromakWindowView() = default;

void DromakWindowView::InstallBindings(
    std::shared_ptr<IStatIconProvider> statIconProvider, std::shared_ptr<IDromakWindowHost> host,
    std::shared_ptr<IHeroDromakSource> heroSource, std::shared_ptr<IDromaksStorage> dromaksStorage,
    std::shared_ptr<IDromakPopupTooltipController> dromakPopupTooltipController,
    std::shared_ptr<IDromakRarityDetailsProvider> rarityDetailsProvider,
    std::shared_ptr<IDromakLocalizationProvider> dromakLocalization,
    std::shared_ptr<IStatsLocalizationProvider> statsLocalizationProvider,
    engine::di::Optional<ITutorialController> tutorialController) {
  // Bound again (the raid's windows do), the handlers move to the new services.
  const bool listening = _reward || _hero || _roster;
  // Has to run while the fields still hold the old services, because each token can only be given
  // back to the object that issued it.
  if (listening) OnDisable();
  _statIconProvider = std::move(statIconProvider);
  _host = std::move(host);
  _heroSource = std::move(heroSource);
  _dromaksStorage = std::move(dromaksStorage);
  _dromakPopupTooltipController = std::move(dromakPopupTooltipController);
  _rarityDetailsProvider = std::move(rarityDetailsProvider);
  _dromakLocalization = std::move(dromakLocalization);
  _statsLocalizationProvider = std::move(statsLocalizationProvider);
  _tutorialController = std::move(tutorialController);
  if (listening || (HasAwoken() && enabled())) OnEnable();
}

void DromakWindowView::Awake() {
  UIScreen::Awake();
  // The shop and close listeners stay attached from Awake until OnDestroy, even while the window
  // is disabled, so they hold a checked reference. The handlers made in OnEnable capture `this`
  // directly, as OnDisable removes them.
  engine::Ref<DromakWindowView> self(this);
  if (_openShopButton)
    _shopClick = _openShopButton->onClick.AddListener([self] {
      if (!self) return;
      if (self->_host) self->_host->OpenShop();
      self->Hide();
    });
  if (_backgroundCloseButton)
    _closeClick = _backgroundCloseButton->onClick.AddListener([self] {
      if (self) self->Hide();
    });
  // Escape, the back button, presses the back button (else taps beside the window) while the window is the
  // view on top, so the screen beneath it stays.
  UIBackKey::On(gameObject()).button =
      _observedBackButton && _observedBackButton->Button ? _observedBackButton->Button : _backgroundCloseButton;
}

void DromakWindowView::OnEnable() {
  // A nonzero token means the window is already listening, and subscribing again would run the
  // handlers twice for each event.
  if (_reward || _hero || _roster) return;
  if (_dromakCardView && _dromakCardView->mergeButton)
    _mergeClick = _dromakCardView->mergeButton->Clicked.Subscribe([this] { Merge(); });
  if (_observedBackButton) _backClick = _observedBackButton->Clicked.Subscribe([this] { Hide(); });
  if (_host) _reward = _host->RewardReceived().Subscribe([this](EItemType type) { OnRewardReceived(type); });
  if (_heroSource)
    _hero = _heroSource->OnHeroCharacterChanged().Subscribe([this](std::int32_t) { OnHeroChanged(); });
  if (_dromaksStorage) _roster = _dromaksStorage->OnModelUpdated().Subscribe([this] { OnRosterReplaced(); });
}

// Tokens are zeroed at the end, so a second call does nothing. OnDestroy relies on this when the
// window was disabled before.
void DromakWindowView::OnDisable() {
  if (_mergeClick && _dromakCardView && _dromakCardView->mergeButton)
    _dromakCardView->mergeButton->Clicked.Unsubscribe(_mergeClick);
  if (_backClick && _observedBackButton) _observedBackButton->Clicked.Unsubscribe(_backClick);
  if (_reward && _host) _host->RewardReceived().Unsubscribe(_reward);
  if (_hero && _heroSource) _heroSource->OnHeroCharacterChanged().Unsubscribe(_hero);
  if (_roster && _dromaksStorage) _dromaksStorage->OnModelUpdated().Unsubscribe(_roster);
  _mergeClick = _backClick = _reward = _hero = _roster = 0;
}

void DromakWindowView::OnDestroy() {
  OnDisable();
  if (_openShopButton && _shopClick) _openShopButton->onClick.RemoveListener(_shopClick);
  if (_backgroundCloseButton && _closeClick) _backgroundCloseButton->onClick.RemoveListener(_closeClick);
  _onDromakChanged.Clear();
}

void DromakWindowView::Open(DromakWindowData value) {
  // A hidden window takes the base class's way of opening. Only a window already on screen goes on
  // to the code below.
  if (!rootIsActive()) {
    UIWindow<DromakWindowData>::Open(std::move(value));
    return;
  }
  // Already shown: the new card replaces the old one in place.
  data = std::move(value);
  // Settles the panel at its resting place, as the slide belonged to the card being replaced.
  StopSlide();
  // When the storage does not have the new card, the window keeps showing the previous one.
  if (!LoadCard()) return;
  DrawWindow();
}

// Copies the card, so later changes in the storage do not reach the window until it loads again.
// On failure the earlier copy and `_hasCard` stay untouched.
bool DromakWindowView::LoadCard() {
  const DromakCard* card = _dromaksStorage ? _dromaksStorage->GetDromakCard(data.dromakID) : nullptr;
  if (!card) {
    engine::Log::Error(
        fmt::format("[{}] Дромак {} не открыт, окно показывать нечем", "DromakWindowView", data.dromakID));
    return false;
  }
  _dromakCard = *card;
  _hasCard = true;
  return true;
}

// Without a card there is neither a slide nor a redraw.
void DromakWindowView::OnShow() {
  UIScreen::OnShow();
  if (!LoadCard()) return;
  StartSlide();
  DrawWindow();
}

// The slide is ended here so that the panel rests at its proper place for the next showing, which
// takes its end point from there.
void DromakWindowView::OnHide() {
  UIScreen::OnHide();
  StopSlide();
  DromakWindowSteps::ResetContentScroll(_contentContainer.get());
  if (_host) _host->RefreshGangDrawers();
}

void DromakWindowView::StartSlide() {
  _slide.Start(*this, windowRectT, data.startPosition, moveToCenterTime);
}

void DromakWindowView::StopSlide() { _slide.Stop(*this, windowRectT.get()); }

void DromakWindowView::DrawWindow() {
  if (_currenciesView) _currenciesView->Show();
  DrawCardBlock();
  DrawDescription();
}

// The hero's card has no description of its own id: the text follows the hero character currently
// chosen, or character 0 without a hero source.
void DromakWindowView::DrawDescription() {
  if (!_dromakDescriptionText || !_hasCard || !_dromakLocalization) return;
  if (_dromakCard.ID == DefaultDromakId) {
    const std::int32_t hero = _heroSource ? _heroSource->HeroCharacter() : 0;
    _dromakDescriptionText->SetText(_dromakLocalization->GetHeroDescLocalizedById(hero));
  } else {
    _dromakDescriptionText->SetText(_dromakLocalization->GetDromakDescriptionLocalizedById(_dromakCard.ID));
  }
}

// Also the gate for DrawUpgradeCost, which uses the rarity provider and the localization without
// checking them. A new caller of that method has to make the same checks.
void DromakWindowView::DrawCardBlock() {
  if (!_hasCard || !_dromakCardView || !_rarityDetailsProvider || !_dromakLocalization) return;
  DromakWindowCard& view = *_dromakCardView;
  const bool canMerge = _rarityDetailsProvider->CanBeMerged(_dromakCard);
  const bool maxRank = _rarityDetailsProvider->IsMaxRank(_dromakCard.rank, _dromakCard.Rarity());

  if (DetailedDromakCardDrawer* drawer = view.cardDrawer.get(); drawer && drawer->classIcon) {
    // Looks for the hint target in three places: the one assigned on the drawer, one already on
    // the icon, and last a newly added one. The added one is found by the second step on the next
    // draw, so redraws do not pile up components.
    HintTarget* hint = drawer->classHintTarget.get();
    if (!hint) hint = drawer->classIcon->gameObject().GetComponent<HintTarget>();
    if (!hint) hint = &drawer->classIcon->gameObject().AddComponent<HintTarget>();
    drawer->classIcon->raycastTarget = true;
    // The tooltip controller gets the address of the window's own copy. LoadCard assigns into that
    // same object, so the address stays good when another card is shown.
    if (_dromakPopupTooltipController) _dromakPopupTooltipController->Bind(hint, &_dromakCard);
  }

  if (canMerge) {
    if (view.UpgradeRankPanel()) view.UpgradeRankPanel()->SetActive(true);
    // The star animated is the one the merge would give: at rank 2 it is star 3.
    view.AnimateRangStar(_dromakCard.rank + 1);
  } else {
    view.StopRangStarAnimation();
    if (view.UpgradeRankPanel()) view.UpgradeRankPanel()->SetActive(false);
  }
  if (engine::GameObject* hintButton = view.MergeHintButton()) {
    const bool tutorial = _tutorialController && _tutorialController->TutorialIsActive();
    // The merge hint is offered even when no merge is possible yet, but not during a tutorial and
    // not at the highest rank.
    hintButton->SetActive(!tutorial && !maxRank);
  }

  DrawUpgradeCost();

  if (view.cardDrawer) {
    DromakCardDrawerData request;
    request.DromakCard = _dromakCard;
    request.coloredAbilities = true;
    request.hintsEnabled = true;
    view.cardDrawer->Draw(request);
  }
  if (view.upgradeButton) {
    engine::Ref<DromakWindowView> self(this);
    view.upgradeButton->OnClickSet([self] {
      if (self) self->LevelUp();
    });
  }
  DrawStats();
  if (view.mergeButton) view.mergeButton->gameObject().SetActive(canMerge);
}

// The button is turned off only at the level cap. Short of seeds it stays clickable, since the tap
// is what leads LevelUp to the not-enough flow.
void DromakWindowView::DrawUpgradeCost() {
  MButton_Click* button = _dromakCardView ? _dromakCardView->upgradeButton.get() : nullptr;
  const CurrencyContainer cost =
      _rarityDetailsProvider->CalculateUpgradeCost(_dromakCard.level, _dromakCard.Rarity());
  const bool maxLevel = _rarityDetailsProvider->IsMaxLevel(_dromakCard);
  const bool isShort = DromakWindowSteps::IsShort(cost);
  if (button) {
    button->SetInteractable(!maxLevel);
    button->SetTextList(std::vector<std::string>{
        maxLevel ? _dromakLocalization->MaxLocalized() : _dromakLocalization->LevelUpLocalized(),
        maxLevel ? std::string() : DromakWindowSteps::PriceText(cost)});
    // The button may carry fewer than two labels, so each is checked before it is coloured or
    // dimmed.
    if (button->buttonTextList.size() > 1 && button->buttonTextList[1])
      button->buttonTextList[1]->SetColor(isShort ? _upgradeUnavailableColor : _upgradeAvailableColor);
    // The label dims while the price cannot be paid and comes back once it can.
    if (!button->buttonTextList.empty() && button->buttonTextList[0])
      button->buttonTextList[0]->SetAlpha(isShort ? 0.75f : 1.0f);
  }
  // At the level cap the panel stays hidden whatever the balance, as there is nothing left to buy.
  if (_notEnoughToUpgradeButtonPanel) _notEnoughToUpgradeButtonPanel->SetActive(isShort && !maxLevel);
}

void DromakWindowView::DrawStats() {
  // Old rows go first, so a card without stats, or a window without a template, ends with no rows
  // instead of those of the card before.
  for (auto& row : statDrawers)
    if (row) engine::Object::Destroy(row->gameObject());
  statDrawers.clear();
  if (!statDrawerTemplate || !statsContainerT) return;
  const auto info = _dromakCard.DromakInfo();
  if (!info || !info->stats) return;
  for (const auto& curve : *info->stats) {
    if (!curve || DromakWindowSteps::IsHiddenStat(curve->type)) continue;
    const EStatType type = curve->type;
    engine::GameObject& made = engine::Instantiate(statDrawerTemplate->gameObject(), statsContainerT.get());
    auto* row = made.GetComponent<MDrawer>();
    // A copy without a drawer cannot show a stat, so it is removed instead of staying in the
    // container as an empty row.
    if (!row) {
      engine::Object::Destroy(made);
      continue;
    }
    // The copy is switched on explicitly, so the template itself can stay inactive in the scene.
    made.SetActive(true);
    row->Init(MDrawer::Values{
        _statIconProvider ? _statIconProvider->GetStatIcon(type) : nullptr,
        _statsLocalizationProvider ? _statsLocalizationProvider->GetStat(type) : std::string(),
        PlainStatText(type, _dromakCard.GetStatValue(type))});
    row->Draw();
    statDrawers.emplace_back(row);
  }
}

void DromakWindowView::LevelUp() {
  if (!_hasCard) return;
  const auto details = DromakWindowSteps::LevelUp(
      _dromakCard, {_rarityDetailsProvider, _dromaksStorage, _host}, "DromakWindowView", upgradeSoundRef);
  // No report means the card did not rise, so there is nothing to redraw or announce.
  if (!details) return;
  DrawWindow();
  _onDromakChanged.Raise(*details);
}

// Checks again that the card can be merged, since this method is public and can be called without
// the button. The order matters: the card is stored before the opener's callback runs, so the
// callback can read the merged card from the storage.
void DromakWindowView::Merge() {
  if (!_hasCard || !_rarityDetailsProvider || !_dromaksStorage) return;
  const DromakRarityDetails& rarity = _rarityDetailsProvider->GetCardData(_dromakCard.Rarity());
  if (!_rarityDetailsProvider->CanBeMerged(_dromakCard)) {
    engine::Log::Error(fmt::format("[{}] Dromak can't be merged: {}", "DromakWindowView", _dromakCard.ID));
    return;
  }
  // The table is indexed by the rank being reached: a card at rank 1 reads entry 2. Past the end
  // of the table the count is 0.
  const std::size_t next = static_cast<std::size_t>(_dromakCard.rank + 1);
  const std::int32_t required =
      next < rarity.CardsForMergeRequiredByRank.size() ? rarity.CardsForMergeRequiredByRank[next] : 0;
  _dromakCard.Merge(required);
  if (mergeSoundRef && !mergeSoundRef->RuntimeKey.empty()) MSound::Play(mergeSoundRef);
  _dromaksStorage->AddOrReplaceCard(_dromakCard);
  if (data._onUpgradedRang) data._onUpgradedRang();
  // Ends the animation for the rank just reached; the DrawWindow below starts it again if the card
  // can be merged once more.
  if (_dromakCardView) _dromakCardView->StopRangStarAnimation();
  Analytics::Data::DromaksDetails details;
  details.MechanicName = EMechanicName::DromakMerge;
  details.MechanicDetail = EMechanicDetail::DromakMerge;
  details.UnitId = std::to_string(_dromakCard.ID);
  details.UnitRarity = static_cast<std::int32_t>(_dromakCard.Rarity());
  details.UnitLevel = _dromakCard.level;
  // Level and rank are read after the merge, so listeners get the card's new state.
  details.UnitRank = _dromakCard.rank;
  _onDromakChanged.Raise(details);
  DrawWindow();
}

// Seeds pay for the level-up, so new ones can change the price colours and the not-enough panel.
// The description does not depend on them and is left alone.
void DromakWindowView::OnRewardReceived(EItemType type) {
  if (rootIsActive() && type == EItemType::Seeds && _hasCard) DrawCardBlock();
}

// Only the hero's card depends on the chosen hero, so a window showing another card ignores the
// change.
void DromakWindowView::OnHeroChanged() {
  if (_hasCard && _dromakCard.ID == DefaultDromakId && rootIsActive()) DrawWindow();
}

// The copy is reloaded even while the window is hidden, so ShownCard() does not lag behind the
// storage; drawing waits until the window is shown.
void DromakWindowView::OnRosterReplaced() {
  if (!_hasCard) return;
  if (!LoadCard()) return;
  if (rootIsActive()) DrawWindow();
}

// Empty when any link from the card view to the icon is missing, so callers have to check it.
engine::Ref<engine::RectTransform> DromakWindowView::ClassIconRect() const {
  if (!_dromakCardView || !_dromakCardView->cardDrawer || !_dromakCardView->cardDrawer->classIcon) return {};
  return _dromakCardView->cardDrawer->classIcon->gameObject().rectTransform();
}

engine::Ref<engine::RectTransform> DromakWindowView::RankButtonRect() const {
  if (!_dromakCardView || !_dromakCardView->mergeButton) return {};
  return _dromakCardView->mergeButton->gameObject().rectTransform();
}

engine::Ref<MButton_Click> DromakWindowView::UpgradeButton() const {
  return _dromakCardView ? _dromakCardView->upgradeButton : engine::Ref<MButton_Click>();
}

engine::Ref<engine::ui::Button> DromakWindowView::RankButton() const {
  if (!_dromakCardView || !_dromakCardView->mergeButton) return {};
  return _dromakCardView->mergeButton->Button;
}
