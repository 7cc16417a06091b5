/*
 * Runs a reward show from opening the window to the player's answer. Show opens the root and picks
 * SingleShow or GridShow; both gather visuals and view data, await their animation and finish in
 * ActionWait, where a button click races a tap or the timeout. Taking things down is the caller's
 * part: Hide removes what the last show put up, and Close deactivates the root. Construct has to
 * run before the first Show, because the visual provider and the popup details are used without a
 * null check.
 */
#include "economy/presentation/RewardWindow.h"

#include <exception>
#include <utility>

#include "core/RewardContainer.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/presentation/LootSubview.h"
#include "economy/presentation/LootViewRouter.h"
#include "economy/presentation/ResultView.h"
#include "economy/presentation/ResultViewData.h"
#include "economy/presentation/RewardGridWaveAnimator.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "economy/visuals/LootboxVisual.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAll.h"
#include "engine/task/WhenAny.h"
#include "engine/ui/Layout.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopVisualProvider.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/UIBackKey.h"
#include "ui/items/ItemCommonVisualData.h"

const EColorPreset RewardWindow::ListColor = EColorPreset::Positive;

// The view provider and the two shop providers may be null: Router then gives none and
// ShopIconForm returns the visual unchanged.
void RewardWindow::Construct(std::shared_ptr<IViewProvider> viewProvider,
                             std::shared_ptr<IItemVisualProvider> visualProvider,
                             std::shared_ptr<IRewardPopupDetails> rewardPopupDetails,
                             std::shared_ptr<IShopDataProvider> shopDataProvider,
                             std::shared_ptr<IShopVisualProvider> shopVisualProvider) {
  _viewProvider = std::move(viewProvider);
  _visualProvider = std::move(visualProvider);
  _rewardPopupDetails = std::move(rewardPopupDetails);
  _shopDataProvider = std::move(shopDataProvider);
  _shopVisualProvider = std::move(shopVisualProvider);
}

// Puts the window into its closed state, with the root inactive and no button showing, so that a
// show only has to turn on what it needs.
void RewardWindow::Awake() {
  if (_root) _root->SetActive(false);
  HideGridParts();
  if (_claimButton) _claimButton->Hide();
  if (_openButton) _openButton->Hide();
  if (_doubleButton) _doubleButton->Hide();
}

bool RewardWindow::IsOpen() const { return _root && _root->activeSelf(); }

void RewardWindow::Open() {
  if (!_root) return;
  _root->SetActive(true);
  // While the window is the view on top, the back key answers it as its shown action button does (open a
  // closed box, claim); between two shows it takes the press and waits.
  UIBackKey& back = UIBackKey::On(*_root);
  // The callback is stored on the root's back key and can be called long after Open returns, so it
  // holds a weak reference and does nothing once the window is gone.
  const engine::Ref<RewardWindow> self(this);
  back.action = [self] {
    if (!self) return;
    // The open button is tried before the claim button, and only one that is active and
    // interactable is clicked. The double button is not in the list, so the back key never presses
    // it.
    for (ObservedButton* button : {static_cast<ObservedButton*>(self->_openButton.get()),
                                   static_cast<ObservedButton*>(self->_claimButton.get())})
      if (button && button->gameObject().activeInHierarchy() && button->interactable()) {
        button->Click();
        return;
      }
  };
  back.Opened();
}

// The back key is told of the closing while the root is still active. Buttons and an active
// subview are not reset here; that is the work of Hide.
void RewardWindow::Close() {
  if (!_root) return;
  if (auto* back = _root->GetComponent<UIBackKey>()) back->Closed();
  _root->SetActive(false);
}

// Clears the grid at once, without the awaited closing effect that Hide gives the result view, so
// a single show can start straight away.
void RewardWindow::HideGridParts() {
  if (_waveAnimator) _waveAnimator->Stop();
  if (_complexItemView) _complexItemView->Hide();
  if (_resultView) _resultView->gameObject().SetActive(false);
}

engine::Task<> RewardWindow::Show(RewardContainerList rewards) {
  // An empty list leaves before Open, so a closed window stays closed and VisibleContainers keeps
  // the rewards of the show before.
  if (rewards.empty()) {
    engine::Log::Warning("RewardWindow.Show: empty rewards");
    co_return;
  }
  Open();
  // Copied before the grid branch moves the list away.
  _visibleContainers = rewards;
  if (rewards.size() == 1) {
    engine::Task<> single = SingleShow(rewards.front());
    co_await single;
  } else {
    engine::Task<> grid = GridShow(std::move(rewards));
    co_await grid;
  }
}

engine::Task<> RewardWindow::SingleShow(RewardContainerPtr reward) {
  engine::Ref<RewardWindow> self(this);
  HideGridParts();
  const bool lootbox = reward && reward->ItemType == EItemType::Lootbox;
  ObservedButton* button = lootbox ? _openButton.get() : static_cast<ObservedButton*>(_claimButton.get());
  // The button is held weakly over the waits below; if it is destroyed meanwhile, ActionWait
  // receives null, logs that and returns.
  engine::Ref<ObservedButton> buttonRef(button);
  const std::string id = reward ? reward->Id : std::string();

  engine::Task<std::shared_ptr<const ItemVisual>> made = _visualProvider->CreateVisual(reward);
  std::shared_ptr<const ItemVisual> visual = co_await made;
  // The window can be destroyed while the provider works, and its members must not be touched
  // after that.
  if (!self) co_return;
  if (!visual) {
    engine::Log::Error("RewardWindow: visual provider returned null for " + id);
    // With nothing to draw, the show still waits for the player. Auto-close is on here even for a
    // lootbox, so a missing visual cannot hold the flow for ever while the delay is above 0.
    engine::Task<> wait = ActionWait(buttonRef.get(), true);
    co_await wait;
    co_return;
  }
  if (dynamic_cast<const ItemCommonVisualData*>(visual.get())) {
    engine::Task<std::shared_ptr<const ItemVisual>> shop = ShopIconForm(visual, id);
    visual = co_await shop;
  }
  // The list subview draws experience and authority, as a list of the one item.
  if (reward->ItemType == EItemType::Exp || reward->ItemType == EItemType::Authority) {
    auto items = std::make_shared<ItemCommonVisualDataList>(
        ItemCommonVisualDataList{std::dynamic_pointer_cast<const ItemCommonVisualData>(visual)});
    // The router resolves the subview from the visual it is given, so wrapping the item in a list
    // is what sends it to the list subview.
    visual = std::make_shared<ItemCommonVisualList>(std::move(items));
  }

  engine::Task<LootViewRouter*> routerLoad = Router();
  LootViewRouter* router = co_await routerLoad;
  if (!self) co_return;
  if (!router) {
    engine::Log::Warning("[RewardWindow] Loot view router unavailable (offline?), reward " + id +
                         " shown without subview.");
    engine::Task<> wait = ActionWait(buttonRef.get(), true);
    co_await wait;
    co_return;
  }
  router->Show();
  LootSubviewBase* subview = router->Resolve(visual.get());
  if (!subview) {
    engine::Log::Error("RewardWindow: no LootSubview for " + std::string(visual->TypeName()));
    engine::Task<> wait = ActionWait(buttonRef.get(), true);
    co_await wait;
    co_return;
  }
  subview->transform().SetAsLastSibling();
  // Set before the subview's show is awaited, so a Hide that comes during the animation already
  // takes the subview branch.
  _activeSub = subview;

  ResultViewData viewData = _rewardPopupDetails->CreateForReward(reward.get());
  // The style has to be read before viewData is moved into the subview below. A lootbox shows the
  // open button, so the claim button is left as it was.
  if (!lootbox && _claimButton && viewData.Style) _claimButton->Setup(*viewData.Style);
  engine::Task<> shown = subview->Show(std::move(viewData), visual);
  co_await shown;
  if (!self) co_return;
  // A lootbox waits for its open button or a tap, never for the timeout.
  engine::Task<> wait = ActionWait(buttonRef.get(), !lootbox);
  co_await wait;
}

engine::Task<> RewardWindow::GridShow(RewardContainerList rewards) {
  engine::Ref<RewardWindow> self(this);
  if (_gridLayout) {
    _gridLayout->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // Four rewards make two rows of two, where three columns would leave one tile alone in the
    // second row. Other counts use three columns: five rewards give rows of three and two.
    _gridLayout->constraintCount = rewards.size() == 4 ? 2 : 3;
  }
  engine::Task<ItemCommonVisualDataList> display = DisplayVisuals(rewards);
  ItemCommonVisualDataList visuals = co_await display;
  if (!self) co_return;
  ResultViewData viewData = _rewardPopupDetails->CreateRewardViewData(ListColor, ListTitleTopKey, ListTitleBottomKey);

  if (_waveAnimator) _waveAnimator->PrepareForShow();
  if (_complexItemView) _complexItemView->Show(std::make_shared<const ItemCommonVisualDataList>(std::move(visuals)));
  if (_resultView) _resultView->SetActiveTriangles(true);

  // A missing result view or animator is replaced by a completed task, so WhenAll still gets two
  // tasks and waits only for the part that exists.
  engine::Task<> result = _resultView ? _resultView->ShowResult(viewData) : engine::CompletedTask();
  RewardGridWaveAnimator::Targets tiles;
  // Read after the grid's Show above, so that the animator gets the tiles of this show.
  if (_complexItemView) tiles = _complexItemView->ItemTransforms();
  engine::Task<> appear = _waveAnimator ? _waveAnimator->PlayAppear(std::move(tiles)) : engine::CompletedTask();
  engine::Task<> both = engine::WhenAll(std::move(result), std::move(appear));
  co_await both;
  if (!self) co_return;
  // The claim button keeps the style of the last single show.
  engine::Task<> wait = ActionWait(_claimButton.get(), true);
  co_await wait;
}

engine::Task<ItemCommonVisualDataList> RewardWindow::DisplayVisuals(RewardContainerList rewards) {
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> made = _visualProvider->CreateVisualList(rewards);
  const std::shared_ptr<const ItemCommonVisualList> list = co_await made;
  ItemCommonVisualDataList visuals;
  // Without a list the result is empty, and GridShow goes on to show the header and wait for the
  // player.
  if (!list || !list->Items) co_return visuals;
  // Rewards without a visual are left out of the list, so the shop look-up goes by position.
  for (std::size_t i = 0; i < list->Items->size(); ++i) {
    ItemCommonVisualDataRef visual = (*list->Items)[i];
    if (visual && i < rewards.size() && rewards[i]) {
      engine::Task<std::shared_ptr<const ItemVisual>> shop = ShopIconForm(visual, rewards[i]->Id);
      // The cast back holds because ShopIconForm returns either the visual it was given or a copy
      // it has checked to be common visual data.
      visual = std::dynamic_pointer_cast<const ItemCommonVisualData>(co_await shop);
    }
    visuals.push_back(std::move(visual));
  }
  co_return visuals;
}

// Each way out before the end returns the visual it was given, so a reward that is no shop
// product, a failed load or a missing image costs only the shop icon.
engine::Task<std::shared_ptr<const ItemVisual>> RewardWindow::ShopIconForm(std::shared_ptr<const ItemVisual> visual,
                                                                         std::string rewardId) {
  std::string spriteName;
  if (!_shopDataProvider || !_shopVisualProvider || !_shopDataProvider->TryGetSpriteNameByRewardId(rewardId, spriteName))
    co_return visual;
  std::string failure;
  try {
    engine::Task<> load = _shopVisualProvider->EnsureLoadedAsync();
    co_await load;
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!failure.empty()) {
    engine::Log::Warning("RewardWindow: визуальные настройки магазина не загрузились, награда " + rewardId +
                         " без иконки товара: " + failure);
    co_return visual;
  }
  const SpriteRef image = _shopVisualProvider->GetProductImage(spriteName, rewardId);
  if (!image) co_return visual;
  // The visual is shared and const, so the icon is changed on a copy and other holders keep
  // theirs.
  std::shared_ptr<ItemVisual> copy = visual->CopyVisual();
  auto* common = dynamic_cast<ItemCommonVisualData*>(copy.get());
  if (!common) co_return visual;
  // The copy gets a map of its own with the existing entries, and only the Default size is
  // replaced; a visual without icons starts from an empty map.
  auto icons = std::make_shared<IconMap>(common->Icons ? *common->Icons : IconMap{});
  (*icons)[EItemSize::Default] = image;
  common->Icons = std::move(icons);
  // A lootbox also carries sized data, which is rebuilt under the same id with the product image
  // in both places.
  if (auto* box = dynamic_cast<LootboxVisual*>(copy.get())) {
    const std::string boxId = box->VisualSizedData ? box->VisualSizedData->Id() : std::string();
    box->VisualSizedData = std::make_shared<const LootboxVisualSizedData>(boxId, image, image);
  }
  co_return copy;
}

// The router is loaded on first need and then reused. A load that gave none is not remembered as a
// failure, so the next show asks the provider again.
engine::Task<LootViewRouter*> RewardWindow::Router() {
  if (_subviewRouter) co_return _subviewRouter.get();
  if (!_viewProvider) co_return nullptr;
  engine::Ref<RewardWindow> self(this);
  engine::Task<LootViewRouter*> load = _viewProvider->GetAsync<LootViewRouter>();
  LootViewRouter* router = co_await load;
  // The window may be gone by now, so the field is written only if it is alive; the router is
  // returned either way and the caller checks its own reference.
  if (self) _subviewRouter = router;
  co_return router;
}

engine::Task<> RewardWindow::ShowClaimAndAwait() {
  engine::Task<> wait = ActionWait(_claimButton.get(), true);
  co_await wait;
}

// Ends on whichever comes first: a click on the button, a tap anywhere or, with autoClose, the
// deadline. Nothing here hides the button again.
engine::Task<> RewardWindow::ActionWait(ObservedButton* button, bool autoClose) {
  if (!button) {
    engine::Log::Warning("RewardWindow: action button is not assigned");
    co_return;
  }
  button->Show();
  engine::CancellationTokenSource cts;
  engine::Task<> click = button->WaitForClick(cts);
  engine::Task<> tap = TapOrTimeout(autoClose, cts.Token());
  engine::Task<std::size_t> first = engine::WhenAny(std::move(click), std::move(tap));
  // Whichever way the race ends, the other wait ends with the source.
  try {
    co_await first;
  } catch (...) {
    cts.Cancel();
    cts.Dispose();
    throw;
  }
  // For a lootbox the tap wait has no deadline, so after a click it would go on polling each frame
  // until the next tap if it were not cancelled.
  cts.Cancel();
  cts.Dispose();
}

engine::Task<> RewardWindow::TapOrTimeout(bool autoClose, engine::CancellationToken token) {
  const bool timed = _autoCloseSeconds > 0 && autoClose;
  // Unscaled time keeps the delay real when the game is slowed or paused. With 3 seconds, a wait
  // begun at 100.0 ends on the first update at or after 103.0. An untimed wait ignores this value.
  const double deadline = engine::Time::unscaledTimeAsDouble() + _autoCloseSeconds;
  // The condition captures two plain values and not the window, so it can still be polled after
  // the window is destroyed.
  engine::Wait answered = engine::WaitUntil(
      [timed, deadline] {
        // A tap counts on the frame it begins: the primary mouse button going down, or the first
        // touch in its Began phase.
        const bool tapped = engine::Input::GetMouseButtonDown(0) ||
                            (engine::Input::touchCount() > 0 &&
                             engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
        return tapped || (timed && engine::Time::unscaledTimeAsDouble() >= deadline);
      },
      engine::PlayerLoopTiming::Update, std::move(token));
  co_await answered;
}

// The buttons go first, so none can be clicked during the closing effects. After that either the
// subview or the grid is taken down, depending on whether a single show left _activeSub set.
engine::Task<> RewardWindow::Hide() {
  if (_claimButton) _claimButton->Hide();
  if (_openButton) _openButton->Hide();
  if (_doubleButton) _doubleButton->Hide();
  engine::Ref<RewardWindow> self(this);
  if (_activeSub) {
    engine::Ref<LootSubviewBase> sub = _activeSub;
    engine::Task<> hide = sub->Hide();
    co_await hide;
    if (!self) co_return;
    _activeSub = nullptr;
    if (_subviewRouter) _subviewRouter->SetBlackout(false);
    // The grid parts need no work on this path, since SingleShow hid them before it put up the
    // subview.
    co_return;
  }
  if (_waveAnimator) _waveAnimator->Stop();
  // The tiles go at once; only the result header has a closing effect to wait for.
  if (_complexItemView) _complexItemView->Hide();
  if (_resultView) {
    engine::Task<> hide = _resultView->Hide(EWindowEffectsMode::Default);
    co_await hide;
  }
}
