/*
 * Fills the quest window from one ScreenWithRewardsData and turns its buttons into claims,
 * purchases or a taxi ride. Open stores the data and the completed flag first, since the click
 * handlers and the helper steps read them from there, then draws the parts in an order where later
 * steps override button states set earlier. The picture and the reward text arrive through
 * coroutines that check the view is still there after their waits. A claim hides the window before
 * it runs the caller's callback, and OnHide tells the listeners and the HUD about the close.
 */
#include "goals/quests/QuestScreenView.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "board/IBoardHud.h"
#include "board/IHeroStorage.h"
#include "characters/IDromakLocalizationProvider.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ILocalization.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/Economy.h"
#include "economy/presentation/IRewardContainerRenderer.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/rx/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/offers/IAdsController.h"
#include "features/shop/IPremiumService.h"
#include "features/taxi/ITaxiUiController.h"
#include "goals/quests/IQuestDataProvider.h"
#include "goals/quests/IQuestLocalizationProvider.h"
#include "goals/quests/QuestCheats.h"
#include "goals/quests/QuestImages.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/UIBackKey.h"
#include "ui/tutorial/PlaceHolderTargetExtensions.h"

namespace quest_screen_view {

// False as long as no configuration is in use, so the developer controls stay hidden then.
bool Tester() { return GameConfigSO::inUse && GameConfigSO::inUse->IAmTester; }

// These helpers accept an empty reference and do nothing, so a layout may leave out a control
// without a check at the call.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(const engine::Ref<ObservedButton>& button, bool active) {
  if (button) button->gameObject().SetActive(active);
}

void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// Replaces each "{0}" in the text, not just the first: "x{0}" with "2" gives "x2". The search goes
// on behind the inserted value, so a value that itself contains "{0}" cannot make the loop
// endless.
std::string ReplaceFirstArgument(std::string text, const std::string& value) {
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
    text.replace(at, 3, value);
  return text;
}

// Nearest whole number, halves to the even neighbour, of a single-precision product.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// One more than the number of commas: "4,8,15" counts 3, and a text without commas, the empty one
// included, counts 1.
std::size_t CommaPieces(const std::string& text) {
  std::size_t pieces = 1;
  for (const char c : text)
    if (c == ',') ++pieces;
  return pieces;
}

// Clamps each channel to 0..1 before scaling, so that it always fits two hex digits. A channel of
// 0.5 becomes 127.5, rounds to 128 and is written as 80. Alpha is dropped.
std::string HexRgb(engine::Color color) {
  const auto channel = [](float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

// The goal types listed here are shown without a bar or count; a newly added type gets them unless
// it is excluded here.
bool ShowsProgress(EEventTrackerType type) {
  return type != EEventTrackerType::None && type != EEventTrackerType::ReachMap &&
         type != EEventTrackerType::UpgradeHome && type != EEventTrackerType::WinBoss;
}

}  // namespace quest_screen_view

using quest_screen_view::SetActive;
using quest_screen_view::SetText;

// Each service is optional and may be null, which is why the methods below test a service before
// they use it and fall back to a plainer display.
void QuestScreenView::Construct(engine::di::Optional<IAdsController> adsController,
                                engine::di::Optional<IViewProvider> viewProvider,
                                engine::di::Optional<IRewardContainerRenderer> rewardContainerRenderer,
                                engine::di::Optional<IPremiumService> premiumService,
                                engine::di::Optional<IHeroStorage> heroStorage,
                                engine::di::Optional<ILocalization> localization,
                                engine::di::Optional<IQuestLocalizationProvider> questLocalizationProvider,
                                engine::di::Optional<IQuestDataProvider> questDataProvider,
                                engine::di::Optional<IDromakLocalizationProvider> dromakLocalizationProvider,
                                engine::di::Optional<ITaxiAvailabilityProvider> taxiAvailabilityProvider,
                                engine::di::Optional<ITaxiDataProvider> taxiDataProvider,
                                engine::di::Optional<ITaxiStorage> taxiStorage,
                                engine::di::Optional<IRemoteAssetsManager> remoteAssetsManager) {
  _adsController = std::move(adsController);
  _viewProvider = std::move(viewProvider);
  _rewardContainerRenderer = std::move(rewardContainerRenderer);
  _premiumService = std::move(premiumService);
  _heroStorage = std::move(heroStorage);
  _localization = std::move(localization);
  _questLocalizationProvider = std::move(questLocalizationProvider);
  _questDataProvider = std::move(questDataProvider);
  _dromakLocalizationProvider = std::move(dromakLocalizationProvider);
  _taxiAvailabilityProvider = std::move(taxiAvailabilityProvider);
  _taxiDataProvider = std::move(taxiDataProvider);
  _taxiStorage = std::move(taxiStorage);
  _remoteAssetsManager = std::move(remoteAssetsManager);
}

// These subscriptions last as long as the view, unlike the claim clicks, which belong to one
// opening and are renewed by Open.
void QuestScreenView::Init() {
  UIScreen::Init();
  engine::Ref<QuestScreenView> self(this);
  if (_backgroundCloseButton) {
    engine::rx::AddTo(_backgroundCloseButton->OnClickAsObservable().Subscribe([self] {
      if (self) self->Hide();
    }),
                      *this);
    // Escape, the back button, closes the window as a tap beside it does, while it is the view on top.
    UIBackKey::On(gameObject()).button = _backgroundCloseButton->Button;
  }
  if (_taxiButton)
    engine::rx::AddTo(_taxiButton->OnClickAsObservable().Subscribe([self] {
      if (self) self->OnTaxiRideRequested().Forget();
    }),
                      *this);
}

// Ends the claim subscriptions of the previous opening, so that one tap is not answered by
// handlers from two openings. Resetting the pointers makes a second call harmless.
void QuestScreenView::DisposeClicks() {
  for (engine::rx::Disposable* subscription : {&_subscription, &_payAndGetSubscription, &_doubleRewardsSubscription})
    if (*subscription) {
      (*subscription)->Dispose();
      subscription->reset();
    }
}

// May be called again for other data while the view lives, so it sets the visible state of the
// parts both ways and does not rely on how the last opening left them.
void QuestScreenView::Open(ScreenWithRewardsData data) {
  using quest_screen_view::RoundHalfEven;
  DisposeClicks();
  _currentData = std::move(data);
  const ScreenWithRewardsData& d = _currentData;
  // Set before the first drawing step, because HandleDevView and RenderTaxiPanel read the flag and
  // not the data.
  _isQuestCompleted = IsCompleted(d);
  Show(true);
  engine::Ref<QuestScreenView> self(this);
  SetImage(d).Forget();
  // The view may be gone after the calls above, and the lines below use its members and the
  // reference d into it.
  if (!self) return;

  // For this type the goal is a comma-separated list and the total is its length: "3,5,7,9" at
  // progress 0.5 shows "2 / 4". Other types count towards d.goal, so progress 0.25 of 10 is 2.5
  // and shows "2 / 10", as halves round to even.
  if (d.eventType == EEventTrackerType::UpgradeKioskbyGoodsID) {
    const auto pieces = static_cast<int>(quest_screen_view::CommaPieces(d.goalItem));
    SetText(progressText, fmt::format("{0} / {1}", RoundHalfEven(d.progress * static_cast<float>(pieces)), pieces));
  } else {
    SetText(progressText, fmt::format("{0} / {1}", RoundHalfEven(d.progress * static_cast<float>(d.goal)), d.goal));
  }
  SetActive(claimRewardButton, _isQuestCompleted);
  const bool tester = quest_screen_view::Tester();
  SetText(_devIdDisplay, tester ? d.Id : std::string());
  HandleDevView();
  // DisposeClicks does not cover this subscription; it is bound to the content root and ends when
  // that object is disabled.
  if (_devCompleteButton && contentRootT)
    engine::rx::AddTo(_devCompleteButton->OnClickAsObservable().Subscribe([self] {
      if (self) self->DevCompleteItem();
    }),
                      contentRootT->gameObject(), engine::rx::Until::Disable);
  SetText(nameText, d.descShort);
  if (progressbarSlider) progressbarSlider->SetValue(d.progress);
  RenderRewards(d).Forget();
  if (!self) return;

  // Without the localization provider the description is shown as it came, with nothing filled in.
  SetText(descrText, _questLocalizationProvider ? _questLocalizationProvider->GetQuestGvGiReplacedDescription(
                                                      d.desc, GoalItemText(d), std::to_string(d.goalValue))
                                                : d.desc);
  SetActive(completeGroup, _isQuestCompleted);
  SetActive(completeImageGroup, _isQuestCompleted);
  if (infoGroup) infoGroup->SetAlpha(_isQuestCompleted ? 0.4f : 1.0f);

  // Asked once per opening: an ad that finishes loading while the window is open does not bring up
  // the double button until the next Open. Premium changes the button's colours and its fade
  // below, but not this condition.
  const bool adLoaded = _adsController && _adsController->IsLoaded(AdType::Reward);
  const bool offersDouble = claimDoubleRewardButton && d.advertismentMultiplier > 0 && adLoaded;
  if (claimDoubleRewardButton) {
    const bool premium = _premiumService && _premiumService->IsActive();
    if (_doubleRewardButtonBackground)
      _doubleRewardButtonBackground->SetColor(premium ? _premiumSpriteColor : _normalSpriteColor);
    if (_doubleRewardButtonIcon) _doubleRewardButtonIcon->SetColor(premium ? _PremiumTextColor : engine::Color{1, 1, 1, 1});
    if (_doubleRewardButtonText) {
      _doubleRewardButtonText->SetColor(premium ? _PremiumTextColor : _simpleTextColor);
      // fmt writes numbers without the culture's decimal comma.
      const std::string label = _localization ? _localization->Get(claimXKey) : std::string(claimXKey);
      _doubleRewardButtonText->SetText(
          quest_screen_view::ReplaceFirstArgument(label, fmt::format("{}", d.advertismentMultiplier)));
    }
    SetActive(_doubleRewardButtonFade, !premium);
    SetActive(claimDoubleRewardButton, offersDouble);
  }
  // The double button joins the list only when it is offered. Otherwise the loop below would show
  // it for any completed, unclaimed quest and undo the line above.
  std::vector<ObservedButton*> claimButtons;
  if (claimRewardButton) claimButtons.push_back(claimRewardButton.get());
  if (offersDouble) claimButtons.push_back(claimDoubleRewardButton.get());
  for (ObservedButton* button : claimButtons) {
    const bool shown = _isQuestCompleted;
    // A claimed quest keeps its completed look, but its claim buttons are hidden and do not react.
    const bool usable = _isQuestCompleted && !d.hasClaimedReward;
    button->gameObject().SetActive(shown && usable);
    button->SetInteractable(usable);
  }

  // The handler passes the data current at the click, so nothing from the opening has to be
  // captured besides the view.
  if (claimRewardButton)
    _subscription = claimRewardButton->OnClickAsObservable().Subscribe([self] {
      if (self) self->OnClaimRewardRequested(self->_currentData);
    });
  // Shares its handler with the plain claim; OnClaimRewardRequested tells the two apart by the
  // event type.
  if (_payAndGetRewardButton)
    _payAndGetSubscription = _payAndGetRewardButton->OnClickAsObservable().Subscribe([self] {
      if (self) self->OnClaimRewardRequested(self->_currentData);
    });
  if (claimDoubleRewardButton)
    _doubleRewardsSubscription = claimDoubleRewardButton->OnClickAsObservable().Subscribe([self] {
      if (!self) return;
      // Copied before Hide, because closing runs the hide callback, which may open the window
      // again with other data.
      const auto doubled = self->_currentData.doubleCallback;
      self->Hide();
      if (doubled) doubled();
    });

  const bool progressShown = quest_screen_view::ShowsProgress(d.eventType);
  if (progressbarSlider) progressbarSlider->gameObject().SetActive(progressShown);
  if (_progressTitleText) _progressTitleText->gameObject().SetActive(progressShown);
  if (progressText) progressText->gameObject().SetActive(progressShown);
  SetActive(_rewardsPanel, d.eventType != EEventTrackerType::None);

  RenderTaxiPanel();
  // Has to come after the claim button loop, since it hides a claim button that the loop may have
  // shown.
  HandlePayAndGetRewardQuest(d);
}

// Gives the text put into the description for the goal. For a quest of the QDS_UpgradeDromak kind
// the item is a number: "-1" gives the name of the current hero character, with 0 as the character
// when there is no hero storage, and "7" gives the name for id 7. Anything that is not wholly a
// number is logged and treated as id 0. Other quests keep the raw item.
std::string QuestScreenView::GoalItemText(const ScreenWithRewardsData& d) {
  if (!d.isQuest || !_questDataProvider) return d.goalItem;
  const QuestInfoPtr info = _questDataProvider->GetQuestInfo(d.Id);
  if (!info || info->QuestShortDescType() != EQuestShortDescType::QDS_UpgradeDromak) return d.goalItem;
  std::int32_t id = 0;
  const char* begin = d.goalItem.data();
  const char* end = begin + d.goalItem.size();
  const auto [stop, error] = std::from_chars(begin, end, id);
  if (error != std::errc() || stop != end || d.goalItem.empty()) {
    engine::Log::Error("Goal item " + d.goalItem + " is not a valid integer.");
    id = 0;
  }
  if (!_dromakLocalizationProvider) return d.goalItem;
  if (id == -1)
    return _dromakLocalizationProvider->GetHeroNameLocalizedById(_heroStorage ? _heroStorage->HeroCharacter() : 0);
  return _dromakLocalizationProvider->GetDromakNameLocalizedById(id);
}

// Takes the data by value, since _currentData may be replaced while the database loads. A picture
// without a sprite is hidden, so no blank image shows.
engine::Task<> QuestScreenView::SetImage(ScreenWithRewardsData data) {
  engine::Ref<QuestScreenView> self(this);
  engine::Task<std::shared_ptr<const QuestImagesDB>> load = LoadImagesDbAsync<QuestImagesDB>(self);
  const std::shared_ptr<const QuestImagesDB> database = co_await load;
  if (!self || !self->questImage || !database) co_return;
  auto sprite = database->GetSprite(data.image);
  self->questImage->gameObject().SetActive(sprite != nullptr);
  self->questImage->SetSprite(std::move(sprite));
}

// Returns the images database, loading its asset the first time and using the kept one later. The
// view holds one asset reference as long as _imagesDb is set; each way out after a successful load
// either stores the database or releases the reference, so OnDestroy has at most one to give back.
template <class T>
engine::Task<std::shared_ptr<const T>> QuestScreenView::LoadImagesDbAsync(engine::Ref<QuestScreenView> self) {
  if (!self) co_return nullptr;
  // The cast is not checked at run time, so one view must be used with the same T throughout.
  if (self->_imagesDb) co_return std::static_pointer_cast<const T>(self->_imagesDb);
  const std::shared_ptr<IRemoteAssetsManager> assets =
      self->_remoteAssetsManager ? self->_remoteAssetsManager : LocatedService<IRemoteAssetsManager>();
  if (!assets) co_return nullptr;
  // Copied, like the assets pointer above, so that the asset can still be released after the view
  // is destroyed during the load.
  const AssetReference reference = self->questEventImagesAssetRef;
  engine::Task<engine::Template> loading = assets->LoadAssetAsync(reference, false);
  const engine::Template loaded = co_await loading;
  // OnDestroy could not release this load, because _imagesDb was not set yet; it is released here.
  if (!self) {
    if (loaded.IsValid()) assets->ReleaseAsset(reference);
    co_return nullptr;
  }
  if (!loaded.IsValid()) co_return nullptr;
  // Another load came first: this one's reference is not kept.
  if (self->_imagesDb) {
    assets->ReleaseAsset(reference);
    co_return std::static_pointer_cast<const T>(self->_imagesDb);
  }
  // The loaded asset supplies just the name; the database itself comes from the library registered
  // for T. Without a match there is nothing to keep the asset for.
  const auto library = LocatedService<ImagesLibrary<T>>();
  std::shared_ptr<const T> database = library ? library->Find(loaded.name()) : nullptr;
  if (!database) {
    engine::Log::Error("[QuestScreenView] No images database named " + loaded.name());
    assets->ReleaseAsset(reference);
    co_return nullptr;
  }
  self->_imagesDb = database;
  co_return database;
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A further database type needs its own line.
template engine::Task<std::shared_ptr<const QuestImagesDB>> QuestScreenView::LoadImagesDbAsync<QuestImagesDB>(
    engine::Ref<QuestScreenView> self);
template engine::Task<std::shared_ptr<const DailyImagesDB>> QuestScreenView::LoadImagesDbAsync<DailyImagesDB>(
    engine::Ref<QuestScreenView> self);

// The reward text from before stays until the new string arrives; without a renderer it is
// emptied, so that it does not show another quest's rewards.
engine::Task<> QuestScreenView::RenderRewards(ScreenWithRewardsData data) {
  engine::Ref<QuestScreenView> self(this);
  if (!_rewardContainerRenderer) {
    engine::Log::Error("[QuestScreenView]: IRewardContainerRenderer is not injected.");
    SetText(rewardText, std::string());
    co_return;
  }
  engine::Task<std::string> rendering = _rewardContainerRenderer->RewardToString(data.RewardContainer);
  std::string text = co_await rendering;
  if (self) SetText(self->rewardText, std::move(text));
}

// A completed quest has nothing left to force, so testers see the background but no complete
// button then.
void QuestScreenView::HandleDevView() {
  const bool tester = quest_screen_view::Tester();
  SetActive(_devCompleteButton, tester && !_isQuestCompleted);
  SetActive(_devViewBackground, tester);
}

void QuestScreenView::DevCompleteItem() {
  // The shown quest is claimed through the developer command, its rewards shown.
  const std::string id = _currentData.Id;
  QuestCheats::Cmd_CompleteQuest(id);
  Hide();
}

// Writes the price into the pay button and returns whether the balance covers it. With 40 owned
// and a price of 50 the button is disabled and the price takes ShortPriceColor; with 50 owned it
// is enabled and the price keeps the label's own colour. The colour tag wraps the price alone, so
// the component's colour is unchanged for the next call. An item that is not an EItemType returns
// false and leaves the button as it was.
bool QuestScreenView::DrawPayAndGetPrice(const ScreenWithRewardsData& d) {
  EItemType type{};
  if (!engine::Enum::TryParse(d.goalItem, type, true)) {
    engine::Log::Info("[QuestScreenView]: Can't parse goal item: " + d.goalItem);
    return false;
  }
  const Currency price(type, d.goalValue);
  const bool covered = Economy::Get(type).amount >= d.goalValue;
  if (_payAndGetRewardButton) _payAndGetRewardButton->SetInteractable(covered);
  if (_payAndGetRewardText) {
    const std::string colour =
        covered ? quest_screen_view::HexRgb(_payAndGetRewardText->color()) : std::string(ShortPriceColor);
    const std::string shown = "<color=" + colour + ">" +
                              MFormat::CurrencyContainer(CurrencyContainer::Currency(price), true, false, false) +
                              "</color>";
    const std::string label = _localization ? _localization->Get(PayAndGetRewardKey) : std::string(PayAndGetRewardKey);
    _payAndGetRewardText->SetText(quest_screen_view::ReplaceFirstArgument(label, shown));
  }
  return covered;
}

// For an OwnANDPay goal the pay button takes the place of the plain claim button, whether or not
// the quest counts as completed; the balance decides if it can be pressed.
void QuestScreenView::HandlePayAndGetRewardQuest(const ScreenWithRewardsData& d) {
  if (d.eventType != EEventTrackerType::OwnANDPay) {
    SetActive(_payAndGetRewardButton, false);
    return;
  }
  SetActive(_payAndGetRewardButton, true);
  SetActive(claimRewardButton, false);
  DrawPayAndGetPrice(d);
}

void QuestScreenView::RenderTaxiPanel() {
  if (!_taxiButton || !_taxiTooltip || !_taxiPriceText) return;
  // Both are hidden first, so the early return below leaves no taxi offer from the quest shown
  // before.
  SetActive(_taxiButton, false);
  SetActive(_taxiTooltip, false);
  TaxiData row;
  if (!_taxiAvailabilityProvider || !_taxiAvailabilityProvider->IsFeatureAvailable() || !_taxiDataProvider ||
      !_taxiDataProvider->TryGetTaxiData(row))
    return;
  if (_taxiAvailabilityProvider->IsTaxiAvailableForQuest(_currentData.Id)) {
    // A ride is offered just for a quest still under way; on a completed one the button stays
    // hidden.
    SetActive(_taxiButton, !_isQuestCompleted);
    if (_taxiStorage && !_taxiStorage->IsTaxiTipShowed()) ShowTaxiTip().Forget();
  }
  _taxiPriceText->SetText(fmt::format("{0}", row.CostValue));
}

// Grows the tip, leaves it for TaxiTipVisibilityDuration, then shrinks it. A tip that is already
// active ends the call, so two runs do not animate it at once.
engine::Task<> QuestScreenView::ShowTaxiTip() {
  if (!_taxiTooltip || _taxiTooltip->activeSelf()) co_return;
  engine::Ref<engine::GameObject> tip = _taxiTooltip;
  tip->SetActive(true);
  engine::tween::DOScale(tip->transform(), engine::Vector3(1, 1, 1), TaxiTipShowHideDuration)
      ->SetEase(engine::tween::Ease::OutBack);
  co_await engine::Delay(TaxiTipVisibilityDuration);
  // The tip may be destroyed during the delay or the tween, hence the checks here and in the
  // completion handler.
  if (!tip) co_return;
  engine::tween::DOScale(tip->transform(), engine::Vector3(0, 0, 0), TaxiTipShowHideDuration)
      ->SetEase(engine::tween::Ease::InBack)
      .OnComplete([tip] {
        if (!tip) return;
        // Switched off after the shrink has finished, as an earlier switch would cut the animation
        // short. The scale is left at zero, from which the next showing grows.
        tip->SetActive(false);
        tip->transform().SetLocalScale({0, 0, 0});
      });
}

// The id is copied before Hide, which may lead to other data being opened. A missing taxi
// controller and a popup that reports false both end in the same warning.
engine::Task<> QuestScreenView::OnTaxiRideRequested() {
  const std::string questId = _currentData.Id;
  Hide();
  const auto taxi = LocatedService<ITaxiUiController>();
  bool shown = false;
  if (taxi) {
    engine::Task<bool> show = taxi->ShowTaxiPopup(questId);
    shown = co_await show;
  }
  if (!shown) engine::Log::Warning("[QuestScreenView]: Taxi choose-tile popup view is unavailable.");
}

void QuestScreenView::OnClaimRewardRequested(const ScreenWithRewardsData& data) {
  // The argument usually refers to _currentData itself. The copy keeps the price and the callback
  // intact when Hide leads to a new Open that overwrites it.
  const ScreenWithRewardsData d = data;
  if (d.eventType == EEventTrackerType::OwnANDPay) {
    EItemType type{};
    if (engine::Enum::TryParse(d.goalItem, type, true)) {
      // The balance is checked at the click that spends it: a short one refuses the claim and shows why.
      const CurrencyContainer price = CurrencyContainer::Currency(Currency(type, d.goalValue));
      if (!Economy::CanBuy(price)) {
        // Redrawn because the balance may have fallen since the window opened; the window stays
        // open with the price marked as short.
        DrawPayAndGetPrice(d);
        return;
      }
      Hide();
      // The price is taken by adding a negative amount, -50 for a price of 50, and before the
      // callback, so the claim already sees the reduced balance.
      Economy::Add(CurrencyContainer::Currency(Currency(type, -d.goalValue)));
      if (d.callback) d.callback();
      return;
    }
  }
  Hide();
  if (d.callback) d.callback();
}

void QuestScreenView::Hide() {
  Show(false);
  // The tip may still be in its visible time when the window closes, so it is switched off
  // together with it.
  SetActive(_taxiTooltip, false);
}

std::optional<TutorialFocusTarget> QuestScreenView::GetClaimRewardTutorialFocusTarget() {
  // Checks the whole hierarchy, so a closed window, an unfinished quest and a pay quest, where the
  // claim button is hidden, all give no target.
  if (!claimRewardButton || !claimRewardButton->gameObject().activeInHierarchy()) return std::nullopt;
  return PlaceHolderTargetExtensions::ObservedTarget(claimRewardButton.get(), EPlaceHolder::CollectQuestReward);
}

void QuestScreenView::OnShow() {
  UIScreen::OnShow();
  // Paired with OnHide, which sets the HUD to the Vovurido state on closing.
  if (const auto hud = LocatedService<IBoardHud>()) hud->SetGameUIState(EGameUIState::Tile);
}

void QuestScreenView::OnHide() {
  UIScreen::OnHide();
  // Raised before the caller's callback, so that the controller's unload is scheduled first; if
  // the callback opens the window again through the controller, that opening cancels it.
  Hidden.Raise();
  if (_currentData.hideCallback) {
    // Called through a copy, because the callback may open the window again and replace the stored
    // function while it is still running.
    const auto hidden = _currentData.hideCallback;
    hidden();
  }
  if (const auto hud = LocatedService<IBoardHud>()) hud->SetGameUIState(EGameUIState::Vovurido);
}

// Gives back the asset reference that goes with _imagesDb. When no database was kept there is
// nothing to release here, and a load still running releases its own.
void QuestScreenView::OnDestroy() {
  DisposeClicks();
  if (_imagesDb) {
    _imagesDb = nullptr;
    const auto assets = _remoteAssetsManager ? _remoteAssetsManager : LocatedService<IRemoteAssetsManager>();
    if (assets) assets->ReleaseAsset(questEventImagesAssetRef);
  }
  UIScreen::OnDestroy();
}
