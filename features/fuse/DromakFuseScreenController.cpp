/*
 * Connects the fuse screen, its confirmation window and the gang screen's fuse button to the
 * selection and exchange rules in `_fuse`. View events change the selection there first, and the
 * views are then redrawn from its answers, so the selection itself is not kept here. This class
 * holds only display state: the sorted card list, the portraits, the sort direction and the flag
 * of a running exchange. Coroutines and callbacks reach the controller through weak pointers and
 * lock them again after a wait, since it may be destroyed meanwhile.
 */
#include "features/fuse/DromakFuseScreenController.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Controls.h"
#include "features/fuse/ui/DromakFuseConfirmationView.h"
#include "features/fuse/ui/DromakFuseView.h"
#include "ui/GameContentWait.h"

DromakFuseScreenController::DromakFuseScreenController(
    std::shared_ptr<IDromakFuseController> fuse, std::shared_ptr<IViewProvider> views,
    std::shared_ptr<IRemoteAssetsManager> assets, std::shared_ptr<IDromaksStorage> storage,
    std::shared_ptr<IDromaksController> dromaks, std::shared_ptr<IDromakVisualProvider> visuals,
    std::shared_ptr<IDemandLoader> demandLoader, engine::di::Lazy<engine::di::Optional<IGangScreenController>> gang,
    std::shared_ptr<IHudState> hudState)
    : _fuse(std::move(fuse)),
      _views(std::move(views)),
      _assets(std::move(assets)),
      _storage(std::move(storage)),
      _dromaks(std::move(dromaks)),
      _visuals(std::move(visuals)),
      _demandLoader(std::move(demandLoader)),
      _gang(std::move(gang)),
      _hudState(std::move(hudState)) {}

DromakFuseScreenController::~DromakFuseScreenController() { Dispose(); }

// The callbacks hold weak pointers, so the storage does not keep the controller alive.
// `weak_from_this` needs an object owned by a `shared_ptr`; otherwise the pointer is empty and
// every callback does nothing.
void DromakFuseScreenController::Initialize() {
  const std::weak_ptr<DromakFuseScreenController> weak = weak_from_this();
  _storage->OnDromakCardsChanged().Subscribe(this, [weak] {
    if (const auto self = weak.lock()) self->RefreshFuseButton();
  });
  _storage->OnDromakShardsChanged().Subscribe(this, [weak] {
    if (const auto self = weak.lock()) self->RefreshFuseButton();
  });
  // A container built outside the game loop (a tool, a test of the bindings) has no frames to wait on.
  if (!engine::Player::Current()) return;
  LoadViewsAsync(weak, _lifetime.Token()).Forget();
  WatchFuseButtonAsync(weak, _lifetime.Token()).Forget();
}

// Also called by the destructor, so it may run twice. Clearing `_fuseButton` makes sure that the
// click listener is removed once only.
void DromakFuseScreenController::Dispose() {
  _lifetime.Cancel();
  MEvent::Unsubscribe<PlayEvent_QuestComplete>(this);
  if (_fuseButton) _fuseButton->onClick.RemoveListener(_fuseButtonClick);
  _fuseButton = {};
}

// Loads the views ahead of the first opening. The controller is locked only after the wait, so a
// long wait does not prolong its life. If the wait answers false, nothing is loaded here and
// `OpenAsync` still requests the views itself.
engine::Task<> DromakFuseScreenController::LoadViewsAsync(std::weak_ptr<DromakFuseScreenController> weak,
                                                          engine::CancellationToken token) {
  engine::Task<bool> ready = WaitForGameAndContentAsync<DromakFuseScreenController>(
      weak, &DromakFuseScreenController::_hudState, &DromakFuseScreenController::_assets, DromakFuseLabel, token);
  if (!co_await ready) co_return;
  const auto self = weak.lock();
  if (!self) co_return;
  engine::Task<> load = self->GetViewsAsync();
  co_await load;
}

// Both the early load and an opening call this, and the two may overlap. Each view is requested
// only while it is missing, and a load that yields null leaves the field empty, so the next
// opening tries again. After the first wait `this` may be gone, hence the use of `self` from there
// on.
engine::Task<> DromakFuseScreenController::GetViewsAsync() {
  if (!_views) co_return;
  const std::weak_ptr<DromakFuseScreenController> weak = weak_from_this();
  if (!_fuseView) {
    engine::Task<DromakFuseView*> load = _views->GetAsync<DromakFuseView>();
    DromakFuseView* view = co_await load;
    const auto self = weak.lock();
    if (!self) co_return;
    self->AdoptFuseView(view);
  }
  const auto self = weak.lock();
  if (!self || self->_confirmationView || !self->_views) co_return;
  engine::Task<DromakFuseConfirmationView*> load = self->_views->GetAsync<DromakFuseConfirmationView>();
  DromakFuseConfirmationView* view = co_await load;
  if (const auto held = weak.lock()) held->AdoptConfirmationView(view);
}

// Two overlapping loads can deliver the same view. The early return keeps its events from being
// subscribed twice, which would make one tap select two copies.
void DromakFuseScreenController::AdoptFuseView(DromakFuseView* view) {
  if (!view || _fuseView.get() == view) return;
  _fuseView = engine::Ref<DromakFuseView>(view);
  const std::weak_ptr<DromakFuseScreenController> weak = weak_from_this();
  // Wraps each handler so that it runs only while the controller lives and receives it as a plain
  // reference.
  auto with = [weak](auto action) {
    return [weak, action](auto&&... args) {
      if (const auto self = weak.lock()) action(*self, args...);
    };
  };
  view->OnRarityChanged.Subscribe(with([](DromakFuseScreenController& c, ERarity r) { c.OnRarityChanged(r); }));
  view->OnCardSelectButtonClicked.Subscribe(with([](DromakFuseScreenController& c, const DromakCard& card) {
    if (!c._fuse->TrySelectCard(card)) return;
    c.RefreshCard(card);
    c.RefreshSlider();
  }));
  view->OnCardDecreaseButtonClicked.Subscribe(with([](DromakFuseScreenController& c, const DromakCard& card) {
    if (!c._fuse->TryDeselectCard(card)) return;
    c.RefreshCard(card);
    c.RefreshSlider();
  }));
  // Nothing is exchanged at this point: the confirmation window gets the current selection, price
  // and missing points, and its confirm button starts `ExchangeAsync`.
  view->OnExchangeButtonClicked.Subscribe(with([](DromakFuseScreenController& c) {
    if (!c._confirmationView) return;
    c._confirmationView->Show(c._fuse->GetSelectedCards(), c._cardSprites, c._fuse->GetCurrentRarity(),
                              c._fuse->CalculatePaymentPrice(), c._fuse->CalculateMissingPoints());
  }));
  view->OnAutoSelectButtonClicked.Subscribe(with([](DromakFuseScreenController& c) {
    c._fuse->AutoSelectCards();
    c.RefreshAllCards();
    c.RefreshSlider();
  }));
  view->OnResetButtonClicked.Subscribe(with([](DromakFuseScreenController& c) {
    c._fuse->ResetSelection();
    c.RefreshAllCards();
    c.RefreshSlider();
  }));
  view->OnSortButtonClicked.Subscribe(with([](DromakFuseScreenController& c) { c.OnSort(); }));
}

void DromakFuseScreenController::AdoptConfirmationView(DromakFuseConfirmationView* view) {
  if (!view || _confirmationView.get() == view) return;
  _confirmationView = engine::Ref<DromakFuseConfirmationView>(view);
  const std::weak_ptr<DromakFuseScreenController> weak = weak_from_this();
  view->OnConfirmButtonClicked.Subscribe([weak] {
    if (const auto self = weak.lock()) self->ExchangeAsync().Forget();
  });
  view->OnCloseButtonClicked.Subscribe([weak] {
    const auto self = weak.lock();
    if (self && self->_confirmationView) self->_confirmationView->Hide();
  });
}

// Looks for the button once per frame, because the gang screen may not have it yet, and ends as
// soon as it is bound.
engine::Task<> DromakFuseScreenController::WatchFuseButtonAsync(std::weak_ptr<DromakFuseScreenController> weak,
                                                                engine::CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    {
      // The inner block releases the strong reference before the wait for the next frame. Held
      // across the wait, it would keep the controller alive for as long as no button appears.
      const auto self = weak.lock();
      if (!self) co_return;
      if (const std::shared_ptr<IGangScreenController>& gang = self->_gang.Value())
        if (const engine::Ref<engine::ui::Button> button = gang->DromakFuseButton()) {
          self->BindFuseButton(*button);
          co_return;
        }
    }
    // The token is passed as a parameter and not captured: parameters are copied into the
    // coroutine's frame, while the lambda object is destroyed at the end of this statement.
    engine::Task<> frame = [](engine::CancellationToken t) -> engine::Task<> { co_await engine::NextFrame(t); }(token);
    co_await frame;
  }
}

// Changes of cards or shards before this moment had no button to update, so the last step sets its
// visibility from the current state. Quest completion is watched as well because it can fulfil the
// unlock condition.
void DromakFuseScreenController::BindFuseButton(engine::ui::Button& button) {
  _fuseButton = engine::Ref<engine::ui::Button>(&button);
  const std::weak_ptr<DromakFuseScreenController> weak = weak_from_this();
  _fuseButtonClick = button.onClick.AddListener([weak] {
    if (const auto self = weak.lock()) self->ShowFuseView();
  });
  MEvent::Subscribe<PlayEvent_QuestComplete>(this, [weak](const PlayEvent_QuestComplete&) {
    if (const auto self = weak.lock()) self->RefreshFuseButton();
  });
  RefreshFuseButton();
}

void DromakFuseScreenController::RefreshFuseButton() {
  if (!_fuseButton) return;
  _fuseButton->gameObject().SetActive(_fuse->IsFuseUnlockConditionCompleted() && _fuse->HasCardsAvailableForFuse());
}

// With a demand loader the opening passes through it under the feature's label; without one the
// screen opens directly. The lambda is an ordinary function that returns a task, not a coroutine,
// so its capture is needed only during the call.
void DromakFuseScreenController::ShowFuseView() {
  const std::weak_ptr<DromakFuseScreenController> weak = weak_from_this();
  std::function<engine::Task<>()> open = [weak]() -> engine::Task<> {
    const auto self = weak.lock();
    if (!self) return engine::CompletedTask();
    return self->OpenAsync();
  };
  if (_demandLoader)
    _demandLoader->OpenGuardedAsync({DromakFuseLabel}, std::move(open)).Forget();
  else
    open().Forget();
}

void DromakFuseScreenController::HideFuseView() {
  if (_fuseView) _fuseView->Hide();
}

// The list is rebuilt before the view is shown, so the screen opens with the current roster.
// `_fuseView` is tested again after the rebuild because the view may have gone during that wait;
// without a view the opening ends silently.
engine::Task<> DromakFuseScreenController::OpenAsync() {
  const std::weak_ptr<DromakFuseScreenController> weak = weak_from_this();
  engine::Task<> views = GetViewsAsync();
  co_await views;
  const auto self = weak.lock();
  if (!self || !self->_fuseView) co_return;
  engine::Task<> rebuild = self->RebuildCardList();
  co_await rebuild;
  if (!self->_fuseView) co_return;
  self->_fuseView->UpdateSortButtonImage(self->_isSortAscending);
  self->_fuseView->Show();
}

// The sort is stable, so cards of equal rarity keep their order in either direction: rarities 2a,
// 1, 2b become 1, 2a, 2b ascending and 2a, 2b, 1 descending. The comparison must stay strict, as
// `std::stable_sort` requires.
void DromakFuseScreenController::SortCards(std::vector<DromakCard>& cards) const {
  const bool ascending = _isSortAscending;
  std::stable_sort(cards.begin(), cards.end(), [ascending](const DromakCard& a, const DromakCard& b) {
    const int ra = static_cast<int>(a.Rarity());
    const int rb = static_cast<int>(b.Rarity());
    return ascending ? ra < rb : ra > rb;
  });
}

// Portraits and counts are gathered in local maps and stored only after the last wait, so a
// rebuild cut short leaves the fields as they were. `visuals` is a local copy because the loop
// must not touch `this` after a wait. The selection is initialized with the sorted cards before
// the view receives them.
engine::Task<> DromakFuseScreenController::RebuildCardList() {
  const std::weak_ptr<DromakFuseScreenController> weak = weak_from_this();
  const std::vector<DromakCard> roster = _dromaks->DromakCards();
  std::vector<DromakCard> cards = _fuse->GetCardsWithShards(roster);
  std::map<std::int32_t, std::shared_ptr<engine::Sprite>> sprites;
  std::map<std::int32_t, std::int32_t> counts;
  const std::shared_ptr<IDromakVisualProvider> visuals = _visuals;
  for (const DromakCard& card : cards) {
    if (visuals) {
      engine::Task<IDromakVisualProvider::SpriteRef> portrait = visuals->GetConcreteDromakCardSprite(std::to_string(card.ID));
      sprites[card.ID] = co_await portrait;
    }
    const auto self = weak.lock();
    if (!self) co_return;
    counts[card.ID] = self->_fuse->GetAvailableCardCount(card);
  }
  const auto self = weak.lock();
  if (!self) co_return;
  self->_cardSprites = std::move(sprites);
  self->SortCards(cards);
  self->_currentAvailableCards = std::move(cards);
  self->_fuse->InitializeSelection(self->_currentAvailableCards);
  if (self->_fuseView) self->_fuseView->InitializeCards(self->_currentAvailableCards, self->_cardSprites, counts);
}

void DromakFuseScreenController::RefreshCard(const DromakCard& card) {
  if (!_fuseView) return;
  _fuseView->UpdateCardView(card, _fuse->GetSelectedCount(card), _fuse->GetAvailableCountForSelection(card));
}

// Selected cards are redrawn first, then the unselected ones that can still be picked; a card
// already covered by the first pass is left out of the second.
void DromakFuseScreenController::RefreshAllCards() {
  const DromakFuseSelectedCards selected = _fuse->GetSelectedCards();
  for (const auto& [card, count] : selected) RefreshCard(card);
  for (const DromakCard& card : _dromaks->DromakCards()) {
    const bool isSelected = std::any_of(selected.begin(), selected.end(),
                                        [&card](const auto& entry) { return entry.first.ID == card.ID; });
    if (!isSelected && _fuse->GetAvailableCountForSelection(card) > 0) RefreshCard(card);
  }
}

// The warning appears once per rarity: `insert` reports true only for a rarity not yet in the set,
// so repeated refreshes of the same target stay quiet.
void DromakFuseScreenController::RefreshSlider() {
  if (!_fuseView) return;
  const ERarity target = _fuse->GetCurrentRarity();
  const DromakFuseData* row = _fuse->GetPointsForRarity(target);
  if (!row) {
    // A table without the target's row has no price to show: the exchange stays off.
    if (_warnedMissingRows.insert(target).second)
      engine::Log::Warning(fmt::format("[DromakFuseScreenController] No FuzeReworks row {0}{1}: the fuse slider shows 0/0",
                                       engine::Enum::ToString(target), "Shard"));
    _fuseView->ShowSliderWithoutPrice();
    return;
  }
  _fuseView->UpdateSlider(_fuse->GetCurrentPoints(), row->FusePointsPrice, row->FusePointsCanPaidBucks,
                          row->PriceValue);
}

void DromakFuseScreenController::OnRarityChanged(ERarity rarity) {
  _fuse->ChangeRarity(rarity);
  RefreshAllCards();
  RefreshSlider();
}

// The direction and the button image change even when the list is empty, and the next rebuild uses
// them. `InitializeCards` receives only the available totals, so `RefreshAllCards` follows to show
// the selected counts again; the selection is not touched.
void DromakFuseScreenController::OnSort() {
  _isSortAscending = !_isSortAscending;
  if (_fuseView) _fuseView->UpdateSortButtonImage(_isSortAscending);
  if (_currentAvailableCards.empty() || !_fuseView) return;
  SortCards(_currentAvailableCards);
  std::map<std::int32_t, std::int32_t> counts;
  for (const DromakCard& card : _currentAvailableCards) counts[card.ID] = _fuse->GetAvailableCardCount(card);
  _fuseView->InitializeCards(_currentAvailableCards, _cardSprites, counts);
  RefreshAllCards();
}

engine::Task<> DromakFuseScreenController::ExchangeAsync() {
  // A second confirm while the payment question is open would pay for the same selection twice.
  if (_exchanging) co_return;
  _exchanging = true;
  const std::weak_ptr<DromakFuseScreenController> weak = weak_from_this();
  // Remembered before the exchange and set again after the rebuild, so the player stays on the
  // same target rarity whatever the exchange or the new selection did to it.
  const ERarity target = _fuse->GetCurrentRarity();
  engine::Task<> exchange = _fuse->ProcessExchange();
  try {
    co_await exchange;
  } catch (...) {
    if (const auto self = weak.lock()) self->_exchanging = false;
    throw;
  }
  const auto self = weak.lock();
  if (!self) co_return;
  self->_exchanging = false;
  // `ProcessExchange` reports no outcome, so these steps follow a success, a failure and a
  // declined payment alike: the confirmation closes and the cards are rebuilt from the roster.
  // `self` is a strong reference held across the rebuild, which keeps the members valid for the
  // refreshes after it.
  if (self->_confirmationView) self->_confirmationView->Hide();
  engine::Task<> rebuild = self->RebuildCardList();
  co_await rebuild;
  self->_fuse->ChangeRarity(target);
  if (self->_fuseView) self->_fuseView->SetCurrentRarity(target);
  self->RefreshAllCards();
  self->RefreshSlider();
  self->RefreshFuseButton();
}
