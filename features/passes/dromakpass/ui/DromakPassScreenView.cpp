/*
 * Runs the pass screen: it slides in and out, switches between the pass tab and the quests tab,
 * and passes clicks on as streams for others to act on. The mode, the two pass flags and the claim
 * flag are stored here, and small update methods derive the visible parts from them, so a setter
 * stores its value first and redraws after. Construct has to come before Initialize and the reward
 * loaders, which read its providers. Work that waits holds a shared alive flag and stops if the
 * screen is destroyed meanwhile.
 */
#include "features/passes/dromakpass/ui/DromakPassScreenView.h"

#include <exception>
#include <functional>

#include "core/ILocalization.h"
#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/passes/IPassHudState.h"
#include "features/passes/PassScreenSlide.h"
#include "features/passes/dromakpass/IDromakPassHud.h"
#include "features/passes/dromakpass/ui/DromakPassClaimAllButton.h"
#include "features/passes/dromakpass/ui/DromakPassPanelView.h"
#include "features/passes/dromakpass/ui/DromakPassQuestsPanelView.h"
#include "goals/IQuestScreenController.h"
#include "ui/ObservedButton.h"
#include "ui/UIBackKey.h"
#include "ui/items/ItemCommonVisualData.h"

namespace {

// Puts a click on `subject`.
std::function<void()> Forward(engine::rx::Subject<engine::rx::Unit>& subject) {
  // The subject is captured by reference, so it must outlive the subscription; OnDestroy disposes
  // the button subscriptions while the subjects still exist.
  return [&subject] { subject.OnNext(engine::rx::Unit{}); };
}

// The text's two-character "\n" sequences as line breaks.
std::string WithNewLines(std::string text) {
  // Each pair of characters shrinks to one, and the search goes on right after it: in `A\nB` the
  // break lands at index 1 and the search resumes at index 2, on the B.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text;
}

}  // namespace

// The lazy services are only stored here; each is resolved by Value() where it is needed.
void DromakPassScreenView::Construct(engine::di::Lazy<IItemVisualProvider> itemVisualProvider,
                                     engine::di::Lazy<ILootboxDataProvider> lootboxDataProvider,
                                     std::shared_ptr<ILocalization> localization,
                                     engine::di::Lazy<IPassHudState> hudState, engine::di::Lazy<IDromakPassHud> hud) {
  _itemVisualProvider = std::move(itemVisualProvider);
  _lootboxDataProvider = std::move(lootboxDataProvider);
  _localization = std::move(localization);
  _hudState = std::move(hudState);
  _hud = std::move(hud);
}

void DromakPassScreenView::Awake() {
  // The resting place has to be read before a slide moves the screen, since every later slide is
  // measured from it.
  if (auto* rect = gameObject().rectTransform()) _restPosition = rect->anchoredPosition();
  // The back key sends the same signal as the close button, so both ways out are handled alike.
  UIBackKey::On(gameObject()).action = [this] { _closeButtonClicked.OnNext(engine::rx::Unit{}); };
}

// Clearing the flag tells coroutines still waiting not to touch this object again. The tweens are
// killed because their end callbacks hold `this`.
void DromakPassScreenView::OnDestroy() {
  *_alive = false;
  _buttons.Dispose();
  StopIconSpins(false);
  engine::tween::Kill(static_cast<const void*>(this));
}

// Meant to run once, since each call adds another set of button subscriptions. `lines` is taken by
// value, so it stays valid across the wait and still matches the models built from it.
engine::Task<> DromakPassScreenView::Initialize(DromakPassLineView::ClaimHandle claimHandle,
                                                std::vector<BattlePassLineModel> lines) {
  if (_closeButton) _buttons.Add(_closeButton->OnClickAsObservable().Subscribe(Forward(_closeButtonClicked)));
  if (_premiumButton) _buttons.Add(_premiumButton->OnClickAsObservable().Subscribe(Forward(_premiumButtonClicked)));
  if (_battlePassModeButton)
    _buttons.Add(_battlePassModeButton->OnClickAsObservable().Subscribe([this] {
      if (_currentMode == EDromakPassMode::Quests) SwitchMode(EDromakPassMode::BattlePass);
    }));
  if (_questsModeButton)
    _buttons.Add(_questsModeButton->OnClickAsObservable().Subscribe([this] {
      // Reported on every click, even when the quests tab is already showing, and before the tab
      // switches.
      _questsTabClicked.OnNext(engine::rx::Unit{});
      if (_currentMode == EDromakPassMode::BattlePass) SwitchMode(EDromakPassMode::Quests);
    }));
  // The flag is copied before the wait: once the screen is gone, its own member could no longer be
  // read.
  std::shared_ptr<bool> alive = _alive;
  engine::Task<std::map<std::int32_t, std::vector<DromakPassRewardModel>>> building =
      GetRewardModelsForViewDictionary(lines);
  auto models = co_await building;
  if (!*alive) co_return;
  if (_panel) _panel->Initialize(std::move(claimHandle), models, lines);
}

// Keeps the line keys and the order of rewards within a line. After the wait it touches only
// locals, so it needs no alive check; its caller makes one.
engine::Task<std::map<std::int32_t, std::vector<DromakPassRewardModel>>>
DromakPassScreenView::GetRewardModelsForViewDictionary(std::vector<BattlePassLineModel> lines) {
  using Looks = std::map<std::int32_t, std::vector<pass_screen::RewardLook>>;
  engine::Task<Looks> reading = pass_screen::RewardLooksByLine(std::move(lines), _lootboxDataProvider.Value(),
                                                                _itemVisualProvider.Value());
  Looks looksByLine = co_await reading;
  std::map<std::int32_t, std::vector<DromakPassRewardModel>> models;
  for (auto& [line, looks] : looksByLine) {
    // Creates the entry even for a line without rewards, so the line is present with an empty
    // list.
    auto& list = models[line];
    for (auto& look : looks) list.push_back({std::move(look.icon), look.amount});
  }
  co_return models;
}

// Gives null for an empty id, a missing service or an id that yields no container. The id is taken
// by value so that it lasts as long as the coroutine.
engine::Task<std::shared_ptr<const ItemCommonVisualData>> DromakPassScreenView::GetRewardVisualData(
    std::string rewardId) {
  std::shared_ptr<ILootboxDataProvider> table = _lootboxDataProvider.Value();
  RewardContainerPtr container = table && !rewardId.empty() ? table->WithId(rewardId) : nullptr;
  std::shared_ptr<IItemVisualProvider> visuals = _itemVisualProvider.Value();
  if (!container || !visuals) co_return nullptr;
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> making =
      visuals->CreateVisual<ItemCommonVisualData>(container);
  co_return co_await making;
}

engine::Task<> DromakPassScreenView::LoadInfiniteRewardVisual(std::string rewardId) {
  std::shared_ptr<ILootboxDataProvider> table = _lootboxDataProvider.Value();
  RewardContainerPtr container = table && !rewardId.empty() ? table->WithId(rewardId) : nullptr;
  // Without a container there is no count to show, so the panel keeps what it had.
  if (!container) co_return;
  std::shared_ptr<const ItemCommonVisualData> visual;
  if (std::shared_ptr<IItemVisualProvider> visuals = _itemVisualProvider.Value()) {
    engine::Task<std::shared_ptr<const ItemCommonVisualData>> making =
        visuals->CreateVisual<ItemCommonVisualData>(container);
    std::shared_ptr<bool> alive = _alive;
    visual = co_await making;
    if (!*alive) co_return;
  }
  // Without a visual provider, `visual` is still null here, and the panel gets its count all the
  // same.
  if (_panel) _panel->SetInfiniteRewardVisual(pass_screen::DefaultIcon(visual.get()), container->CountMax);
}

// A repeated choice of the open tab does nothing. OpenDromakPassScreen sets the mode directly
// instead, because it needs the full redraw even if the tab is the one shown last.
void DromakPassScreenView::SwitchMode(EDromakPassMode mode) {
  if (mode == _currentMode) return;
  _currentMode = mode;
  UpdateModeView();
}

// Brings every part that depends on the tab in line with _currentMode. Showing the quests panel
// also rebuilds its rows, so the tab starts from the manager's current quests.
void DromakPassScreenView::UpdateModeView() {
  const bool passTab = _currentMode == EDromakPassMode::BattlePass;
  if (_panel) _panel->gameObject().SetActive(passTab);
  if (_questsNode) _questsNode->SetActive(!passTab);
  if (_questsPanel) {
    if (passTab)
      _questsPanel->Hide();
    else
      _questsPanel->Show();
  }
  if (_premiumButton) _premiumButton->gameObject().SetActive(passTab && !_hasPremiumPass);
  UpdatePremiumButtonLocalization();
  UpdateClaimAllButtonVisibility();
  UpdateModeButtonStates();
}

void DromakPassScreenView::UpdatePremiumButtonLocalization() {
  if (!_premiumButtonText) return;
  // Only an owner of the regular pass without the premium one sees the upgrade text. With the
  // premium pass the other text is set, but the button is hidden then.
  const bool upgrade = _hasRegularPass && !_hasPremiumPass;
  _premiumButtonText->SetText(TextWithNewLines(upgrade ? BattlepassButtonUpgradePassKey : BattlepassButtonGetPassKey));
}

// Two conditions meet here, a claimable reward and the pass tab, so it is called when either of
// them changes.
void DromakPassScreenView::UpdateClaimAllButtonVisibility() {
  if (!_panel || !_panel->ClaimAllButton()) return;
  _panel->ClaimAllButton()->gameObject().SetActive(_canClaimReward && _currentMode == EDromakPassMode::BattlePass);
}

void DromakPassScreenView::UpdateModeButtonStates() {
  const bool passTab = _currentMode == EDromakPassMode::BattlePass;
  SetButtonState(_battlePassModeButtonImage.get(), _battlePassModeButtonText.get(), passTab);
  SetButtonState(_questsModeButtonImage.get(), _questsModeButtonText.get(), !passTab);
}

// Only the alpha changes, so the image keeps its tint. An inactive tab's image becomes invisible
// while its object stays active.
void DromakPassScreenView::SetButtonState(engine::ui::Image* image, engine::ui::Text* text, bool active) {
  if (image) {
    engine::Color color = image->color();
    color.a = active ? 1.0f : 0.0f;
    image->SetColor(color);
  }
  if (text) text->SetColor(active ? _activeTextColor : _inactiveTextColor);
}

void DromakPassScreenView::UpdateTitle() {
  if (_titleText) _titleText->SetText(TextWithNewLines(_hasPremiumPass ? BattlepassTitlePremiumKey : BattlepassTitleNormalKey));
}

// Without localization the result is an empty string, which blanks the label instead of showing
// the raw key.
std::string DromakPassScreenView::TextWithNewLines(const char* key) const {
  return _localization ? WithNewLines(_localization->Get(key)) : std::string();
}

void DromakPassScreenView::UpdateView(const std::vector<BattlePassLineModel>& lines, std::int32_t progress,
                                      std::int32_t currentLevel, bool hasPass, bool hasPremiumPass) {
  if (_panel) _panel->UpdateView(lines, progress, currentLevel, hasPass);
  // Both flags are stored before the calls below, which read them for the button text and the
  // title.
  _hasRegularPass = hasPass;
  _hasPremiumPass = hasPremiumPass;
  if (_premiumButton)
    _premiumButton->gameObject().SetActive(!hasPremiumPass && _currentMode == EDromakPassMode::BattlePass);
  UpdatePremiumButtonLocalization();
  UpdateTitle();
}

// The flag is kept because a later tab switch needs it again: a reward that becomes claimable on
// the quests tab shows the button on return to the pass tab.
void DromakPassScreenView::UpdateClaimAllButtonState(bool canClaimReward) {
  _canClaimReward = canClaimReward;
  UpdateClaimAllButtonVisibility();
}

void DromakPassScreenView::UpdateSeasonTimer(engine::TimeSpan timeLeft) {
  if (_panel) _panel->UpdateSeasonTimer(timeLeft);
}

void DromakPassScreenView::UpdateInfiniteReward(std::int32_t availableCount, std::int32_t claimedCount,
                                                std::int32_t progress, std::int32_t required,
                                                const std::vector<BattlePassLineModel>& lines,
                                                std::int32_t totalProgress, std::int32_t currentLevel) {
  if (_panel)
    _panel->UpdateInfiniteReward(availableCount, claimedCount, progress, required, lines, totalProgress, currentLevel);
}

void DromakPassScreenView::UpdateBuyLevelButton(bool canBuy, std::int32_t price) {
  if (_panel) _panel->UpdateBuyLevelButton(canBuy, price);
}

// Both marks are set whichever tab is open, so each tab can call attention to the other.
void DromakPassScreenView::UpdateTabNotifications(bool hasUnclaimedRewards, bool hasUnclaimedQuests) {
  if (_battlePassModeNotification) _battlePassModeNotification->SetActive(hasUnclaimedRewards);
  if (_questsModeNotification) _questsModeNotification->SetActive(hasUnclaimedQuests);
}

// An exception is logged and goes no further, because opening and closing still have work to do
// after this call; otherwise the slide would never start.
void DromakPassScreenView::SetHudState(EGameUIState state) {
  try {
    if (const auto hud = _hudState.Value()) hud->SetGameUIState(state);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[DromakPassScreenView] The HUD state could not be set: ") + error.what());
  }
}

void DromakPassScreenView::OpenDromakPassScreen(const std::vector<BattlePassLineModel>& lines, std::int32_t progress,
                                                std::int32_t currentLevel, bool hasPass, bool openQuestsTab) {
  // Already up or sliding up: redraw only, so the slide never starts from a displaced place.
  if (_isOpen) {
    if (_panel) _panel->UpdateView(lines, progress, currentLevel, hasPass);
    return;
  }
  // Set before anything else, so a repeated open during the slide takes the redraw path above.
  _isOpen = true;
  if (const auto hud = _hud.Value())
    if (IQuestScreenController* quests = hud->QuestScreen()) quests->Hide();
  // A closing slide may still be running. Its end callback would put the screen into the closed
  // state and raise OnClosed after it has been opened again.
  engine::tween::Kill(static_cast<const void*>(this));
  gameObject().SetActive(true);
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Opened();
  // The group starts transparent for the fade-in, and input is switched back on for the new
  // showing.
  if (_rootGroup) {
    _rootGroup->alpha = 0;
    _rootGroup->interactable = true;
    _rootGroup->blocksRaycasts = true;
  }
  _currentMode = openQuestsTab ? EDromakPassMode::Quests : EDromakPassMode::BattlePass;
  UpdateModeView();
  UpdateTitle();
  if (_panel) {
    // A vertical position of 1 is the top. The list is reset before the slide, and
    // ScrollToInitialTarget moves it once the screen has arrived.
    if (_panel->ScrollRect()) _panel->ScrollRect()->SetVerticalNormalizedPosition(1);
    _panel->UpdateView(lines, progress, currentLevel, hasPass);
  }
  SetHudState(EGameUIState::Paused);
  StartIconSpins();
  // The callback runs after this method has returned, so it captures its own copy of `lines`
  // rather than the caller's reference.
  pass_screen::SlideIn(*this, _rootGroup.get(), Slide(), [this, lines, progress, currentLevel, hasPass] {
    if (_panel) _panel->ShowPanel(lines, progress, currentLevel, hasPass);
    ScrollToInitialTarget();
  });
}

// A second call during the slide returns at once, so one closing raises OnClosed no more than
// once.
void DromakPassScreenView::CloseDromakPassScreen() {
  if (!_isOpen) return;
  _isOpen = false;
  engine::tween::Kill(static_cast<const void*>(this));
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
  // The quests tab's panel (and its timer) stops with the close.
  if (_questsPanel) _questsPanel->Hide();
  if (_questsNode) _questsNode->SetActive(false);
  // The board takes its HUD back at once; the screen slides away meanwhile.
  SetHudState(EGameUIState::Vovurido);
  // The rotation reset and the closed state come before the event, so subscribers find the screen
  // already closed and may open it again.
  pass_screen::SlideOut(*this, _rootGroup.get(), Slide(), [this] {
    StopIconSpins(true);
    ApplyClosedState();
    OnClosed.Raise();
  });
}

void DromakPassScreenView::ApplyClosedState() { pass_screen::ApplyClosed(*this, _rootGroup.get(), Slide()); }

// Opening, closing and the closed state all take their measures from here, so they agree on the
// resting place and the offset.
PassScreenSlide DromakPassScreenView::Slide() const {
  return {_restPosition, SlideOffset, SlideSeconds, FadeSeconds};
}

// Which list scrolls depends on the tab at the end of the slide, which the player may have changed
// since opening.
void DromakPassScreenView::ScrollToInitialTarget() {
  if (_currentMode == EDromakPassMode::BattlePass) {
    if (_panel) _panel->ScrollToFirstUnclaimedReward();
  } else if (_questsPanel) {
    _questsPanel->ScrollToFirstCompletedQuest();
  }
}

void DromakPassScreenView::StartIconSpins() {
  // Drops earlier spins first, so an icon is never turned by two tweens at once.
  StopIconSpins(false);
  for (const auto& icon : _spinningIcons) {
    if (!icon) continue;
    // FastBeyond360 allows turns of 360 degrees or more instead of the shortest way round. With an
    // angle of 360 each loop ends where it began and the spin looks seamless; with 90 the icon
    // would jump back at every restart.
    auto spin = engine::tween::DOLocalRotate(*icon, {0, 0, _iconRotationAngle}, _iconRotationDuration,
                                             engine::tween::RotateMode::FastBeyond360);
    spin->SetRelative(true);
    spin->SetEase(engine::tween::Ease::Linear);
    spin->SetLoops(-1, engine::tween::LoopType::Restart);
    // Makes the spin independent of the time scale, so it goes on while the game is paused.
    spin->SetUpdate(true);
    _iconTweens.push_back(spin);
  }
}

// The rotation is reset only at the end of a close; on a restart or on destruction it is enough to
// stop the tweens.
void DromakPassScreenView::StopIconSpins(bool resetRotation) {
  for (const auto& spin : _iconTweens)
    if (spin) spin->Kill();
  _iconTweens.clear();
  if (!resetRotation) return;
  for (const auto& icon : _spinningIcons)
    if (icon) icon->SetLocalRotation(engine::Quaternion::identity());
}

// Finds the place a tutorial step points at. An unset reference or a place this screen does not
// have gives no value, so the caller has to check the result.
std::optional<TutorialFocusTarget> DromakPassScreenView::GetPlaceHolder(EPlaceHolder target) const {
  const auto fromRect = [target](engine::RectTransform* rect) -> std::optional<TutorialFocusTarget> {
    if (!rect) return std::nullopt;
    TutorialFocusTarget place;
    place.ClickablePlace = target;
    place.PlaceRect = rect;
    return place;
  };
  const auto fromButton = [target](ObservedButton* button) -> std::optional<TutorialFocusTarget> {
    if (!button) return std::nullopt;
    // The button supplies its own target, and only the place name is overwritten, so the result
    // answers to the place that was asked for.
    TutorialFocusTarget place = button->AsTutorialFocusTarget();
    place.ClickablePlace = target;
    return place;
  };
  switch (target) {
    case EPlaceHolder::DromakPassQuests: return fromButton(_questsPlaceholder.get());
    case EPlaceHolder::DromakPassPrizeLines: return fromRect(_prizeLinePlaceholder.get());
    case EPlaceHolder::DromakPassQuestLineButton: return fromButton(_questLineButton.get());
    case EPlaceHolder::DromakPassScore: return fromRect(_scorePlaceholder.get());
    case EPlaceHolder::BattlePassInfo: return fromRect(_infoButtonPlaceholder.get());
    default: return std::nullopt;
  }
}

std::optional<TutorialFocusTarget> DromakPassScreenView::GetTutorialFocusTarget(EPlaceHolder target) const {
  // A plain place comes as a new focus target over its rectangle; a button as its own target.
  return GetPlaceHolder(target);
}
