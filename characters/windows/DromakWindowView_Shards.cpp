/*
 * Runs a character window from one copied card: a loaded or stepped-to card goes into _dromakCard,
 * and Draw paints the shared fields from it. OnShow binds the rank and exchange controllers, loads
 * the card named by the window data, starts the slide, resets the tab and then draws. While the
 * component is enabled, events from the host, hero source, roster and shards controller trigger
 * further draws. Stat and skill rows are built apart from Draw, when their panel or tab opens. A
 * portrait arrives asynchronously and may finish after the window is gone, so that path holds its
 * own copies of what it touches.
 */
#include "characters/windows/DromakWindowView_Shards.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "characters/DromakInfoData.h"
#include "characters/DromakPortraitHelper.h"
#include "characters/DromakSO.h"
#include "characters/IDromakAbilityDataProvider.h"
#include "characters/IDromakCardPortraitProvider.h"
#include "characters/IDromakLocalizationProvider.h"
#include "characters/IDromakPopupTooltipController.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromaksStorage.h"
#include "characters/IHeroDromakSource.h"
#include "characters/IShardsController.h"
#include "characters/shards/DromakRankUpResultView.h"
#include "characters/shards/DromakRankUpView.h"
#include "characters/shards/DromakShardsExchangeView.h"
#include "characters/shards/IDromakRankUpUIController.h"
#include "characters/shards/IDromakShardsExchangeUIController.h"
#include "characters/shards/RankUpViewData.h"
#include "characters/shards/ShardsRecords.h"
#include "characters/shards/StarContainerView.h"
#include "characters/windows/DromakWindowSteps.h"
#include "characters/windows/IDromakWindowHost.h"
#include "characters/windows/SkillView.h"
#include "characters/windows/SkillViewData.h"
#include "core/EItemType.h"
#include "core/MFormat.h"
#include "core/VezaDB.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/Value.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/text/Format.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsDetails.h"
#include "ui/IFightLocalizationProvider.h"
#include "ui/IStatIconProvider.h"
#include "ui/IStatsLocalizationProvider.h"
#include "ui/MButton.h"
#include "ui/StatContainers.h"
#include "ui/UIBackKey.h"
#include "ui/components/HintTarget.h"
#include "ui/drawers/MDrawer.h"
#include "ui/overlay/CurrenciesView.h"

namespace {

// Tags this window's log messages and is also passed to the shared level-up step.
constexpr const char* Owner = "DromakWindowView_Shards";

// The stat text of MFormat: percentages times 100 in the invariant culture.
std::string ShardsStatText(EStatType type, const StatResult& value) {
  // A stat without a value gives an empty string, so its row keeps the icon and name and shows no
  // number.
  if (!value) return "";
  if (const auto* whole = std::get_if<std::int32_t>(&*value))
    return MFormat::StatValue(type, engine::Value(*whole));
  if (const auto* fraction = std::get_if<float>(&*value))
    return MFormat::StatValue(type, engine::Value(*fraction));
  // By now the value is neither an int32 nor a float, so it has to be a CurrencyContainer;
  // std::get throws for anything else.
  return MFormat::CurrencyContainer(std::get<CurrencyContainer>(*value), false, false, true);
}

std::int32_t WholeStat(const StatResult& value) {
  if (!value) return 0;
  if (const auto* whole = std::get_if<std::int32_t>(&*value)) return *whole;
  if (const auto* fraction = std::get_if<float>(&*value)) return static_cast<std::int32_t>(*fraction);
  return 0;
}

// Accepts an unset reference, so callers can toggle optional scene objects without testing each
// one.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// Portrait loads that are still suspended hold their own share of this flag, so it stays readable
// after the window is gone and tells them to stop.
DromakWindowView_Shards::~DromakWindowView_Shards() {
  *_alive = false;
}

void DromakWindowView_Shards::InstallBindings(
    std::shared_ptr<IStatIconProvider> statIconProvider,
    std::shared_ptr<IDromakPowerCalculator> powerCalculator,
    std::shared_ptr<IDromakAbilityDataProvider> abilityDataProvider,
    std::shared_ptr<IDromakCardPortraitProvider> portraitProvider,
    std::shared_ptr<IDromakRarityDetailsProvider> rarityDetailsProvider,
    std::shared_ptr<IDromakLocalizationProvider> dromakLocalization,
    std::shared_ptr<IFightLocalizationProvider> fightLocalization, std::shared_ptr<IDromakWindowHost> host,
    std::shared_ptr<IHeroDromakSource> heroSource, std::shared_ptr<IDromaksStorage> dromaksStorage,
    std::shared_ptr<IDromakPopupTooltipController> dromakPopupTooltipController,
    engine::di::Optional<IShardsController> shardsController,
    engine::di::Optional<IDromakRankUpUIController> rankUpUIController,
    engine::di::Optional<IDromakShardsExchangeUIController> exchangeUIController,
    std::shared_ptr<IStatsLocalizationProvider> statsLocalizationProvider) {
  // Bound again (the raid's windows do), the handlers move to the new services.
  const bool listening = _listening;
  // Must run before the services below are replaced: the stored tokens belong to the old services'
  // events, and unsubscribing goes through those same members.
  StopListening();
  _statIconProvider = std::move(statIconProvider);
  _powerCalculator = std::move(powerCalculator);
  _abilityDataProvider = std::move(abilityDataProvider);
  _portraitProvider = std::move(portraitProvider);
  _rarityDetailsProvider = std::move(rarityDetailsProvider);
  _dromakLocalization = std::move(dromakLocalization);
  _fightLocalization = std::move(fightLocalization);
  _host = std::move(host);
  _heroSource = std::move(heroSource);
  _dromaksStorage = std::move(dromaksStorage);
  _dromakPopupTooltipController = std::move(dromakPopupTooltipController);
  _shardsController = std::move(shardsController);
  _rankUpUIController = std::move(rankUpUIController);
  _exchangeUIController = std::move(exchangeUIController);
  _statsLocalizationProvider = std::move(statsLocalizationProvider);
  // Listening resumes if it was on before the call, even if it had started with no services bound,
  // because Listen sets its flag whichever services exist. The second test covers a window that is
  // already awake and enabled but was not listening.
  if (listening || (HasAwoken() && enabled())) Listen();
}

void DromakWindowView_Shards::Awake() {
  UIScreen::Awake();
  engine::Ref<DromakWindowView_Shards> self(this);
  // Skips buttons that are not set and keeps each button with its listener token, so OnDestroy can
  // remove exactly what was added. The handler tests its reference to the window before acting.
  auto wire = [this, self](const engine::Ref<engine::ui::Button>& button, auto action) {
    if (!button) return;
    _clicks.emplace_back(button, button->onClick.AddListener([self, action] {
      if (self) action(*self.get());
    }));
  };
  wire(_backgroundCloseButton, [](DromakWindowView_Shards& w) { w.Hide(); });
  wire(_closeButton, [](DromakWindowView_Shards& w) { w.Hide(); });
  // Escape, the back button, presses the close button (else taps beside the window) while the window is the
  // view on top, so the screen beneath it stays.
  UIBackKey::On(gameObject()).button = _closeButton ? _closeButton : _backgroundCloseButton;
  wire(_statsTabButton, [](DromakWindowView_Shards& w) { w.ShowTab(false); });
  wire(_skillsTabButton, [](DromakWindowView_Shards& w) { w.ShowTab(true); });
  wire(_openRankWindowButton, [](DromakWindowView_Shards& w) { w.OpenRankWindow(); });
  wire(_allStatsButton, [](DromakWindowView_Shards& w) { w.ToggleAllStats(); });
  wire(_previousDromakButton, [](DromakWindowView_Shards& w) { w.Step(-1); });
  wire(_nextDromakButton, [](DromakWindowView_Shards& w) { w.Step(+1); });
  if (_starContainer)
    _starClick = _starContainer->OnUpgradeClicked.Subscribe([self] {
      if (self) self->OpenRankWindow();
    });
  // OnRankUpgraded swaps the rank window for the result view; closing the result brings the rank
  // window back, now for the current card.
  if (_resultView)
    _resultClosed = _resultView->OnClosed.Subscribe([self] {
      if (self) self->OpenRankWindow();
    });
}

void DromakWindowView_Shards::OnEnable() {
  Listen();
}
void DromakWindowView_Shards::OnDisable() {
  StopListening();
}

// Subscribes to whichever services are bound. The flag makes a second call harmless, which matters
// because both OnEnable and InstallBindings call this. The handlers capture a bare this, so
// StopListening has to run before the window goes away; OnDisable and OnDestroy both see to it.
void DromakWindowView_Shards::Listen() {
  if (_listening) return;
  _listening = true;
  if (_host)
    _reward = _host->RewardReceived().Subscribe([this](EItemType type) {
      // Level-ups are paid in seeds, so other rewards leave the price and its shortage state as
      // they are.
      if (type == EItemType::Seeds) RedrawIfShown();
    });
  if (_heroSource)
    _hero = _heroSource->OnHeroCharacterChanged().Subscribe([this](std::int32_t) {
      // The hero character affects just the card with DefaultDromakId, whose description is picked
      // by HeroCharacter; for other cards the event is ignored.
      if (_hasCard && _dromakCard.ID == DefaultDromakId && rootIsActive()) Draw();
    });
  if (_dromaksStorage)
    _roster = _dromaksStorage->OnModelUpdated().Subscribe([this] {
      // A replaced roster: the window data's card is read again.
      if (_hasCard && LoadCard() && rootIsActive()) Draw();
    });
  // Shard counts and ranks feed the stars, the rank marker and the level cap, so each of these
  // four events redraws the window. The ids and the rarity they carry are not compared with the
  // shown card.
  if (_shardsController) {
    _dromakShards =
        _shardsController->OnDromakShardsChanged().Subscribe([this](std::int32_t) { RedrawIfShown(); });
    _universalShards =
        _shardsController->OnUniversalShardsChanged().Subscribe([this](ERarity) { RedrawIfShown(); });
    _rankUp = _shardsController->OnRankUpgraded().Subscribe([this](std::int32_t) { RedrawIfShown(); });
    _segmentUp =
        _shardsController->OnRankSegmentUpgraded().Subscribe([this](std::int32_t) { RedrawIfShown(); });
  }
}

// Undoes Listen against the same service objects, so the service members must not change between
// the two calls. A repeated call returns at the flag, which lets OnDestroy call it after OnDisable
// already has.
void DromakWindowView_Shards::StopListening() {
  if (!_listening) return;
  _listening = false;
  if (_host) _host->RewardReceived().Unsubscribe(_reward);
  if (_heroSource) _heroSource->OnHeroCharacterChanged().Unsubscribe(_hero);
  if (_dromaksStorage) _dromaksStorage->OnModelUpdated().Unsubscribe(_roster);
  if (_shardsController) {
    _shardsController->OnDromakShardsChanged().Unsubscribe(_dromakShards);
    _shardsController->OnUniversalShardsChanged().Unsubscribe(_universalShards);
    _shardsController->OnRankUpgraded().Unsubscribe(_rankUp);
    _shardsController->OnRankSegmentUpgraded().Unsubscribe(_segmentUp);
  }
  // Zero stands for no subscription, matching the initial values of the tokens.
  _reward = _hero = _roster = _dromakShards = _universalShards = _rankUp = _segmentUp = 0;
}

// Releases the links that outlast a disable: button clicks, the star and result view events, and
// the callbacks held by the two controllers. Those were set up in Awake and OnShow, so OnDisable
// leaves them in place.
void DromakWindowView_Shards::OnDestroy() {
  StopListening();
  for (auto& [button, token] : _clicks)
    if (button) button->onClick.RemoveListener(token);
  _clicks.clear();
  if (_starContainer && _starClick) _starContainer->OnUpgradeClicked.Unsubscribe(_starClick);
  if (_resultView && _resultClosed) _resultView->OnClosed.Unsubscribe(_resultClosed);
  // Binding empty values replaces the view and the three callbacks given in OnShow, so the
  // controller no longer refers to this window.
  if (_rankUpUIController) _rankUpUIController->Bind({}, nullptr, nullptr, nullptr);
  if (_exchangeUIController) _exchangeUIController->Bind({});
  _onDromakChanged.Clear();
}

// A hidden window takes the base class's opening path. A visible one repeats the loading part of
// OnShow itself, leaving out the controller binding and the slide.
void DromakWindowView_Shards::Open(DromakWindowData value) {
  if (!rootIsActive()) {
    UIWindow<DromakWindowData>::Open(std::move(value));
    return;
  }
  // Already shown: the new card replaces the old one in place.
  data = std::move(value);
  // A slide still running belongs to the previous opening and its start position, so it is ended
  // before the new card is drawn.
  StopSlide();
  // On failure the earlier card, tab and rank window stay as they were, although data already
  // names the new id.
  if (!LoadCard()) return;
  ShowTab(false);
  HideRankWindow();
  Draw();
}

// Looks up the card named by the window data and copies it, so the window does not hold a pointer
// into the roster. If the storage or the card is missing, it logs an error and returns false,
// leaving _dromakCard and _hasCard untouched.
bool DromakWindowView_Shards::LoadCard() {
  const DromakCard* card = _dromaksStorage ? _dromaksStorage->GetDromakCard(data.dromakID) : nullptr;
  if (!card) {
    engine::Log::Error(fmt::format("[{}] Дромак {} не открыт, окно показывать нечем", Owner, data.dromakID));
    return false;
  }
  _dromakCard = *card;
  _hasCard = true;
  return true;
}

void DromakWindowView_Shards::OnShow() {
  UIScreen::OnShow();
  engine::Ref<DromakWindowView_Shards> self(this);
  // Bound on each show and before HideRankWindow below, so the controller already has this
  // window's view when it is told to hide. The three callbacks lead to the shop, the shard
  // exchange and the result view.
  if (_rankUpUIController)
    _rankUpUIController->Bind(
        _rankUpView,
        [self] {
          if (self) self->OnShopRequested();
        },
        [self] {
          if (self) self->OnExchangeRequested();
        },
        [self](const RankUpResultData& stats, const DromakRankProgress& progress) {
          if (self) self->OnRankUpgraded(stats, progress);
        });
  if (_exchangeUIController) _exchangeUIController->Bind(_exchangeView);
  // Without a card there is nothing to slide in or draw, so the steps below are skipped; the
  // controllers stay bound.
  if (!LoadCard()) return;
  StartSlide();
  ShowTab(false);
  HideRankWindow();
  Draw();
}

// Ends a slide in progress, returns the content scroll to its start for the next opening and asks
// the host to refresh the gang drawers.
void DromakWindowView_Shards::OnHide() {
  UIScreen::OnHide();
  StopSlide();
  DromakWindowSteps::ResetContentScroll(_contentContainer.get());
  if (_host) _host->RefreshGangDrawers();
}

void DromakWindowView_Shards::StartSlide() {
  _slide.Start(*this, windowRectT, data.startPosition, moveToCenterTime);
}

void DromakWindowView_Shards::StopSlide() { _slide.Stop(*this, windowRectT.get()); }

// Events that arrive while the window is hidden are dropped; OnShow reloads the card and draws it
// anyway.
void DromakWindowView_Shards::RedrawIfShown() {
  if (rootIsActive() && _hasCard) Draw();
}

// Repaints everything outside the stat and skill rows from _dromakCard and the services. Unset
// scene references and missing services are skipped one by one, so a partly wired window still
// draws the rest.
void DromakWindowView_Shards::Draw() {
  if (!_hasCard) return;
  if (_currenciesView) _currenciesView->Show();
  // Started without waiting: the texts, rank and price below are drawn at once, and the portrait
  // follows when its load completes.
  LoadPortrait(_dromakCard.ID).Forget();
  const auto info = _dromakCard.DromakInfo();
  if (_classIcon && info) {
    std::shared_ptr<engine::Sprite> sprite;
    switch (info->dromakClass) {
      case EDromakClass::Rat:
        sprite = _ratClassSprite;
        break;
      case EDromakClass::Fighter:
        sprite = _fighterClassSprite;
        break;
      case EDromakClass::Toughguy:
        sprite = _toughguyClassSprite;
        break;
      default:
        break;
    }
    // A class outside the three cases, or one whose sprite is not set, leaves the icon's current
    // sprite in place.
    if (sprite) _classIcon->SetSprite(sprite);
  }
  if (_rarityBackground) _rarityBackground->SetColor(_dromakCard.GetRarityColor());
  if (_nameText && info) _nameText->SetText(info->localizedName());
  if (_powerText) _powerText->SetText(std::to_string(_dromakCard.eDPS()));
  if (_healthText) _healthText->SetText(std::to_string(WholeStat(_dromakCard.GetStatValue(EStatType::HP))));
  // The hero's card has no description under its own id; its text is looked up by the chosen hero
  // character, or by 0 when there is no hero source.
  if (_descriptionText && _dromakLocalization) {
    if (_dromakCard.ID == DefaultDromakId)
      _descriptionText->SetText(
          _dromakLocalization->GetHeroDescLocalizedById(_heroSource ? _heroSource->HeroCharacter() : 0));
    else
      _descriptionText->SetText(_dromakLocalization->GetDromakDescriptionLocalizedById(_dromakCard.ID));
  }
  DrawRank();
  DrawUpgradeCost();
  // Passes the address of the member, which stays the same when Step or LoadCard copies another
  // card into it.
  if (_dromakPopupTooltipController)
    _dromakPopupTooltipController->Bind(_classHintTarget.get(), &_dromakCard);
}

// Sets the sprite first and then the flip, in two awaited steps. After the first await it works
// from locals alone, because the window's members may no longer exist.
engine::Task<> DromakWindowView_Shards::LoadPortrait(std::int32_t id) {
  if (!_portrait || !_portraitProvider) co_return;
  // These copies live in the coroutine's frame: the flag tells whether the window still exists,
  // and the shared pointer keeps the provider alive across both awaits even if InstallBindings
  // replaces it.
  const std::shared_ptr<bool> alive = _alive;
  const auto provider = _portraitProvider;
  engine::Ref<engine::ui::Image> portrait = _portrait;
  std::shared_ptr<engine::Sprite> sprite = co_await provider->GetCardPortrait(id);
  if (!*alive || !portrait) co_return;
  portrait->SetSprite(sprite);
  std::shared_ptr<const DromakSO> skin = co_await provider->GetCardSkin(id);
  // Tested again because the window or the image may have been destroyed during the second await
  // as well.
  if (!*alive || !portrait) co_return;
  // A missing skin counts as not flipped, which also resets a flip left by the previous card.
  DromakPortraitHelper::SetPortraitFlip(portrait.get(), skin && skin->FlipPortraitX);
}

// Without a shards controller there are no ranks to show, so the stars and the marker are hidden.
// With one, the stars are switched on again explicitly, since an earlier draw may have hidden
// them.
void DromakWindowView_Shards::DrawRank() {
  if (!_shardsController) {
    if (_starContainer) _starContainer->gameObject().SetActive(false);
    SetActive(_rankUpgradeMarker, false);
    return;
  }
  const DromakRankProgress progress = _shardsController->GetRankProgress(_dromakCard.ID);
  if (_starContainer) {
    _starContainer->gameObject().SetActive(true);
    _starContainer->Draw(progress.Rank, progress.RankSegment, progress.MaxRank, progress.CanUpgrade);
  }
  SetActive(_rankUpgradeMarker, _shardsController->HasUpgradeAvailable(_dromakCard.ID));
}

// Derives the whole level-up area from two flags, maxLevel and isShort. The shortage is computed
// even at the top level, which is why the price text and the panels below also test maxLevel.
void DromakWindowView_Shards::DrawUpgradeCost() {
  if (!_rarityDetailsProvider) return;
  const CurrencyContainer cost =
      _rarityDetailsProvider->CalculateUpgradeCost(_dromakCard.level, _dromakCard.Rarity());
  const bool maxLevel = _rarityDetailsProvider->IsMaxLevel(_dromakCard);
  const bool isShort = DromakWindowSteps::IsShort(cost);
  if (_upgradeButton) {
    // A lack of seeds does not disable the button; the shortage is shown through the price colour
    // and the panel, and a click still reaches LevelUp.
    _upgradeButton->SetInteractable(!maxLevel);
    engine::Ref<DromakWindowView_Shards> self(this);
    _upgradeButton->OnClickSet([self] {
      if (self) self->LevelUp();
    });
  }
  if (_upgradeLabelText && _dromakLocalization)
    _upgradeLabelText->SetText(maxLevel ? _dromakLocalization->MaxLocalized()
                                        : _dromakLocalization->LevelUpLocalized());
  if (_upgradePriceText) {
    _upgradePriceText->gameObject().SetActive(!maxLevel);
    _upgradePriceText->SetText(maxLevel ? std::string() : DromakWindowSteps::PriceText(cost));
    _upgradePriceText->SetColor(isShort ? _upgradeUnavailableColor : _upgradeAvailableColor);
  }
  if (_levelText) _levelText->SetText(std::to_string(_dromakCard.level));
  // The cap comes from the card's rank, so a rank upgrade can raise the number shown after the
  // slash without any change of level.
  if (_maxLevelText && _fightLocalization)
    _maxLevelText->SetText(
        "/ " + engine::text::Format(engine::CultureInfo::Current(), _fightLocalization->LevelShortLocalized(),
                                    _rarityDetailsProvider->GetMaxLevelForRank(_dromakCard)));
  SetActive(_levelProgressRoot, !maxLevel);
  SetActive(_levelUpPanel, !maxLevel);
  if (_levelProgressFill) {
    _levelProgressFill->gameObject().SetActive(!maxLevel);
    const float progress = _dromakCard.levelProgress();
    // A progress that is not a number, such as the result of 0 divided by 0, is shown as an empty
    // bar.
    _levelProgressFill->SetFillAmount(std::isnan(progress) ? 0.0f : progress);
  }
  // At most one of these two is on: a shortage shows the panel, enough seeds shows the marker on
  // the stats tab, and the top level hides both.
  SetActive(_notEnoughToUpgradePanel, !maxLevel && isShort);
  SetActive(_statsTabMarker, !maxLevel && !isShort);
}

// Closes the all-stats panel first, which also restores the character info hidden behind it. Skill
// rows are built on each switch to their tab. Open, OnShow and Step pass false, so a newly shown
// card starts on the stats tab.
void DromakWindowView_Shards::ShowTab(bool skills) {
  ShowAllStats(false);
  if (skills) DrawSkills();
  SetActive(_statsContent, !skills);
  SetActive(_skillsContent, skills);
  ColorTab(_statsTabButton.get(), _statsTabText.get(), !skills);
  ColorTab(_skillsTabButton.get(), _skillsTabText.get(), skills);
}

// The background colour goes to the Image on the button's own object; a button without one just
// keeps its look, and the label is coloured independently.
void DromakWindowView_Shards::ColorTab(engine::ui::Button* button, engine::ui::Text* label,
                                       bool active) const {
  if (button)
    if (auto* image = button->gameObject().GetComponent<engine::ui::Image>())
      image->SetColor(active ? _activeTabColor : _inactiveTabColor);
  if (label) label->SetColor(active ? _activeTabTextColor : _inactiveTabTextColor);
}

void DromakWindowView_Shards::ToggleAllStats() {
  ShowAllStats(!_allStatsPanel || !_allStatsPanel->activeSelf());
}

// The panel and the character info share the space, so one is shown exactly when the other is
// hidden. Rows are built on showing, so they carry the card's current values.
void DromakWindowView_Shards::ShowAllStats(bool show) {
  SetActive(_allStatsPanel, show);
  for (const auto& object : _characterInfoContent) SetActive(object, !show);
  if (show) DrawStats();
}

// Rebuilds the rows from scratch. The old ones are destroyed before the early returns, so a card
// without stats ends with an empty list and not with the previous card's rows.
void DromakWindowView_Shards::DrawStats() {
  for (auto& row : _statDrawers)
    if (row) engine::Object::Destroy(row->gameObject());
  _statDrawers.clear();
  if (!_statDrawerTemplate || !_statsContainer || !_hasCard) return;
  const auto info = _dromakCard.DromakInfo();
  if (!info || !info->stats) return;
  for (const auto& curve : *info->stats) {
    // Null curves and stats the window keeps hidden get no row; the remaining rows follow the
    // order of the card's stat list.
    if (!curve || DromakWindowSteps::IsHiddenStat(curve->type)) continue;
    const EStatType type = curve->type;
    engine::GameObject& made = engine::Instantiate(_statDrawerTemplate->gameObject(), _statsContainer.get());
    auto* row = made.GetComponent<MDrawer>();
    // A clone without the drawer component cannot be filled, so it is destroyed here; it is not in
    // _statDrawers and the next rebuild would miss it.
    if (!row) {
      engine::Object::Destroy(made);
      continue;
    }
    made.SetActive(true);
    row->Init(MDrawer::Values{
        _statIconProvider ? _statIconProvider->GetStatIcon(type) : nullptr,
        _statsLocalizationProvider ? _statsLocalizationProvider->GetStat(type) : std::string(),
        ShardsStatText(type, _dromakCard.GetStatValue(type))});
    row->Draw();
    _statDrawers.emplace_back(row);
  }
}

// Lists locked and unlocked abilities alike, lowest unlock level first. As in DrawStats, old rows
// go before any early return.
void DromakWindowView_Shards::DrawSkills() {
  for (auto& row : _skillViews)
    if (row) engine::Object::Destroy(row->gameObject());
  _skillViews.clear();
  if (!_skillItemTemplate || !_skillsContainer || !_hasCard) return;
  const auto info = _dromakCard.DromakInfo();
  if (!info) return;
  const std::vector<EDromakAbilityType> unlocked = info->GetAvailableAbilities(_dromakCard.level);
  // A copy, since sorting in place would reorder the card info's own list. The stable sort keeps
  // abilities of equal level in their original order: levels 10, 1, 10 become 1, 10, 10 with the
  // two tens not swapped.
  auto abilities = info->abilities;
  std::stable_sort(abilities.begin(), abilities.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  const auto db = VezaDB::inst();
  for (const auto& [type, unlockLevel] : abilities) {
    const std::string name = engine::Enum::ToString(type);
    const AbilityVisual* visual = db ? db->GetAbilityVisual(name) : nullptr;
    // One ability without a visual is logged and left out, and the others are still listed.
    if (!visual) {
      engine::Log::Error(fmt::format("[{}] Нет визуала способности {}", Owner, name));
      continue;
    }
    engine::GameObject& made = engine::Instantiate(_skillItemTemplate->gameObject(), _skillsContainer.get());
    auto* row = made.GetComponent<SkillView>();
    if (!row) {
      engine::Object::Destroy(made);
      continue;
    }
    made.SetActive(true);
    SkillViewData skill;
    skill.Icon = visual->sprite;
    skill.IconColor = visual->color;
    skill.Name = _fightLocalization ? _fightLocalization->GetAbilityNameByTypeLocalized(type) : name;
    skill.Description =
        _abilityDataProvider ? _abilityDataProvider->GetAbilityDescriptionLocalized(type) : "";
    // The lock state comes from the abilities available at the card's level, while unlockLevel is
    // passed on for display.
    skill.IsUnlocked = std::find(unlocked.begin(), unlocked.end(), type) != unlocked.end();
    skill.UnlockLevel = unlockLevel;
    row->Draw(skill);
    _skillViews.emplace_back(row);
  }
}

// Moves through the storage's card list by position, wrapping at both ends. A shown card that is
// not in that list, or a list of fewer than two cards, leaves the window unchanged.
void DromakWindowView_Shards::Step(int direction) {
  if (!_hasCard || !_dromaksStorage) return;
  const auto& cards = _dromaksStorage->DromakCards();
  const auto it = std::find_if(cards.begin(), cards.end(),
                               [this](const DromakCard& c) { return c.ID == _dromakCard.ID; });
  if (it == cards.end() || cards.size() < 2) return;
  // Signed on purpose: with an unsigned count, an index of -1 would turn into a huge number before
  // the remainder is taken.
  const auto count = static_cast<std::ptrdiff_t>(cards.size());
  const std::ptrdiff_t i = it - cards.begin();
  // The remainder of a negative number is negative in C++, hence the added count. With 5 cards,
  // stepping back from 0 gives -1, then 4; stepping forward from 4 gives 5, then 0.
  _dromakCard = cards[static_cast<std::size_t>(((i + direction) % count + count) % count)];
  ShowTab(false);
  Draw();
}

void DromakWindowView_Shards::OpenRankWindow() {
  if (_rankUpUIController && _hasCard) _rankUpUIController->Show(_dromakCard);
}

void DromakWindowView_Shards::HideRankWindow() {
  if (_rankUpUIController) _rankUpUIController->Hide();
}

// Opens the exchange preset with the universal shards that the next upgrade's payment would use,
// or 0 without a shards controller.
void DromakWindowView_Shards::OnExchangeRequested() {
  if (!_exchangeUIController || !_hasCard) return;
  const std::int32_t preset =
      _shardsController ? _shardsController->GetUpgradePayment(_dromakCard.ID).FromUniversalShards : 0;
  _exchangeUIController->Show(_dromakCard, preset);
}

// The shop is opened before this window hides, and hiding runs even if no host is bound.
void DromakWindowView_Shards::OnShopRequested() {
  if (_host) _host->OpenShop();
  Hide();
}

// The rank window gives way to the result view, which gets the before and after stats from the
// controller and the new rank from progress. The portrait is the sprite on screen at this moment,
// so no second load is needed.
void DromakWindowView_Shards::OnRankUpgraded(const RankUpResultData& stats,
                                             const DromakRankProgress& progress) {
  HideRankWindow();
  if (!_resultView) return;
  RankUpResultViewData result;
  result.PortraitSprite = _portrait ? _portrait->sprite() : nullptr;
  result.RarityColor = _dromakCard.GetRarityColor();
  result.Rank = progress.Rank;
  result.RankSegment = progress.RankSegment;
  result.MaxRank = progress.MaxRank;
  result.HpBefore = stats.HpBefore;
  result.HpAfter = stats.HpAfter;
  result.PowerBefore = stats.PowerBefore;
  result.PowerAfter = stats.PowerAfter;
  _resultView->Show(result);
}

void DromakWindowView_Shards::LevelUp() {
  if (!_hasCard) return;
  const auto details = DromakWindowSteps::LevelUp(
      _dromakCard, {_rarityDetailsProvider, _dromaksStorage, _host}, Owner, upgradeSoundRef);
  // An empty result means no level was gained here, so there is no redraw and no event.
  if (!details) return;
  // Drawn before the event is raised, so listeners find the window already showing the new state.
  Draw();
  _onDromakChanged.Raise(*details);
}

engine::Ref<engine::RectTransform> DromakWindowView_Shards::ClassIconRect() const {
  return _classIcon ? engine::Ref<engine::RectTransform>(_classIcon->gameObject().rectTransform())
                    : engine::Ref<engine::RectTransform>();
}

// Prefers the dedicated button and falls back to the one in the star container. The result is
// empty without a shards controller, or if neither exists.
engine::Ref<engine::ui::Button> DromakWindowView_Shards::RankButton() const {
  if (!_shardsController) return {};
  if (_openRankWindowButton) return _openRankWindowButton;
  if (_starContainer && _starContainer->UpgradeButton())
    return _starContainer->UpgradeButton()->gameObject().GetComponent<engine::ui::Button>();
  return {};
}

// Follows the same order of choice as RankButton; keep the two in step, or the rectangle and the
// button could refer to different objects.
engine::Ref<engine::RectTransform> DromakWindowView_Shards::RankButtonRect() const {
  if (!_shardsController) return {};
  if (_openRankWindowButton) return _openRankWindowButton->gameObject().rectTransform();
  if (_starContainer && _starContainer->UpgradeButton())
    return _starContainer->UpgradeButton()->gameObject().rectTransform();
  return {};
}

engine::Ref<engine::RectTransform> DromakWindowView_Shards::SkillsTabRect() const {
  return _skillsTabButton ? engine::Ref<engine::RectTransform>(_skillsTabButton->gameObject().rectTransform())
                          : engine::Ref<engine::RectTransform>();
}
