/*
 * Fills the gang screen with pooled card drawers and keeps them current. Events, sorting and
 * showing the screen all lead to Draw, and DrawFlow runs one draw at a time, choosing DrawShards
 * when a shards controller was injected and DrawPlain otherwise. Both build the sorted card list,
 * wait for the pool to supply drawers, then draw and place each one. OnEnable and OnDisable must
 * subscribe and unsubscribe the same sources, and code after an await must test self before
 * touching the screen.
 */
#include "characters/gang/GangScreen.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "characters/DromakCardDrawerData.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "characters/IShardsController.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/cards/DromakShardsCardView.h"
#include "characters/gang/GangScreenCards.h"
#include "characters/gang/IGangScreenHost.h"
#include "characters/shards/DromakShardsExchangeView.h"
#include "characters/shards/IDromakShardsExchangeUIController.h"
#include "characters/windows/DromakWindowData.h"
#include "content/IDemandLoader.h"
#include "core/ComponentPool.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/IGangScreenController.h"
#include "ui/MButton.h"
#include "ui/drawers/MDrawer.h"

namespace gang_screen {

// A static list, so the reference handed out stays valid after the call.
const DromakTemplateList& NoTemplates() {
  static const DromakTemplateList empty;
  return empty;
}

// Null entries are not counted: five entries with one null give 4, and no list gives 0.
std::int32_t FriendlyCount(const std::shared_ptr<const DromakTemplateList>& friendly) {
  if (!friendly) return 0;
  return static_cast<std::int32_t>(
      std::count_if(friendly->begin(), friendly->end(), [](const auto& info) { return info != nullptr; }));
}

}  // namespace gang_screen

// The pools are created lazily by EnsurePools, so either pointer can be null and callers test it
// first.
struct GangScreen::Pools {
  std::unique_ptr<ComponentPool<DromakCardDrawer>> cards;
  std::unique_ptr<ComponentPool<MDrawer>> locked;
};

GangScreen::GangScreen() : _pools(std::make_unique<Pools>()) {}

bool GangScreen::HasLockedDrawerPool() const {
  return _pools->locked != nullptr;
}

// Defaulted here, where Pools is a complete type, because a unique_ptr needs the full type to
// delete what it owns.
GangScreen::~GangScreen() = default;

// Both services are optional. The presence of the shards controller selects the drawing mode and
// decides whether a locked-card pool is made, so it has to be set before the first draw.
void GangScreen::Construct(engine::di::Optional<IShardsController> shardsController,
                           engine::di::Optional<IDromakShardsExchangeUIController> exchangeUIController) {
  _shardsController = std::move(shardsController);
  _exchangeUIController = std::move(exchangeUIController);
}

void GangScreen::Awake() {
  _demandLoader = LocatedService<IDemandLoader>();
  _host = LocatedService<IGangScreenHost>();
  UIScreen::Awake();
}

void GangScreen::Start() {
  const engine::Ref<GangScreen> self(this);
  // The shop is the host's to open; without one the shop buttons take no taps.
  const bool shopReachable = _host && _host->CanOpenShop();
  for (MButton_Click* shop : {_addDromakButton.get(), _openShopButton.get()}) {
    if (!shop) continue;
    shop->SetInteractable(shopReachable);
    shop->OnClickSet([self] {
      if (self) self->OpenShop();
    });
  }
  const std::pair<MButton_Click*, EDromakSortType> sorts[] = {
      {_sortByRarityButton.get(), EDromakSortType::Rarity},
      {_sortByPowerButton.get(), EDromakSortType::Power},
      {_sortByNewestButton.get(), EDromakSortType::Newest}};
  for (const auto& [button, sort] : sorts) {
    if (!button) continue;
    // The init capture copies the sort out of the structured binding, giving each button its own
    // value after the loop ends.
    button->OnClickSet([self, sort = sort] {
      if (self) self->SortBy(sort);
    });
  }
  DrawSortButtons();
}

void GangScreen::OnEnable() {
  const engine::Ref<GangScreen> self(this);
  auto redraw = [self] {
    if (self) self->Draw();
  };
  // Subscriptions are registered under this screen as owner, which is what lets OnDisable remove
  // them without keeping tokens.
  Economy::OnCurrencyEvent.Subscribe(this, [self](const CurrencyEvent&) {
    if (self) self->DrawSeeds();
  });
  // A hero update only refreshes the existing drawers, whereas the storage and shards events below
  // can change the card list and need a full redraw.
  if (_host)
    _host->OnHeroModelUpdated().Subscribe(this, [self] {
      if (self) self->UpdateDrawers();
    });
  if (const auto storage = LocatedService<IDromaksStorage>()) storage->OnModelUpdated().Subscribe(this, redraw);
  if (_shardsController) {
    _shardsController->OnDromakShardsChanged().Subscribe(this, [redraw](std::int32_t) { redraw(); });
    _shardsController->OnUniversalShardsChanged().Subscribe(this, [redraw](ERarity) { redraw(); });
    _shardsController->OnDromakSummoned().Subscribe(this, [redraw](std::int32_t) { redraw(); });
    _shardsController->OnRankUpgraded().Subscribe(this, [redraw](std::int32_t) { redraw(); });
    _shardsController->OnRankSegmentUpgraded().Subscribe(this, [redraw](std::int32_t) { redraw(); });
  }
}

// Mirrors OnEnable source by source; an event added there needs its line here, or it would be
// subscribed again at every enabling.
void GangScreen::OnDisable() {
  Economy::OnCurrencyEvent.UnsubscribeAll(this);
  if (_host) _host->OnHeroModelUpdated().UnsubscribeAll(this);
  if (const auto storage = LocatedService<IDromaksStorage>()) storage->OnModelUpdated().UnsubscribeAll(this);
  if (_shardsController) {
    _shardsController->OnDromakShardsChanged().UnsubscribeAll(this);
    _shardsController->OnUniversalShardsChanged().UnsubscribeAll(this);
    _shardsController->OnDromakSummoned().UnsubscribeAll(this);
    _shardsController->OnRankUpgraded().UnsubscribeAll(this);
    _shardsController->OnRankSegmentUpgraded().UnsubscribeAll(this);
  }
  // Summon handlers are held by token and not by owner, so they need their own cleanup; a later
  // shards draw binds them again.
  UnbindSummons();
}

void GangScreen::OnShow() {
  UIScreen::OnShow();
  if (_host) {
    // Paired with the rollback in OnHide, which undoes this pushed hero state.
    _host->PushHeroViewingCard();
    _host->SetHudState(EGameUIState::Paused);
  }
  if (_scrollRect) {
    // Remaining scroll momentum is stopped first, as it would carry the list away from the top set
    // on the next line.
    _scrollRect->StopMovement();
    _scrollRect->SetVerticalNormalizedPosition(1);
  }
  DrawSortButtons();
  Draw();
}

void GangScreen::OnHide() {
  UIScreen::OnHide();
  if (_host) {
    _host->RollBackHeroState();
    _host->SetHudState(EGameUIState::Vovurido);
  }
}

void GangScreen::Draw() {
  DrawAsync().Forget();
}

engine::Task<> GangScreen::DrawAsync() {
  return DrawFlow(engine::Ref<GangScreen>(this));
}

// Takes the reference by value so that it lives in the coroutine's frame. The screen can be
// destroyed while the draw is suspended, and the copy can still be tested then.
engine::Task<> GangScreen::DrawFlow(engine::Ref<GangScreen> self) {
  self->EnsurePools();
  if (!self->_pools->cards || !self->dromakCardContainterT) co_return;
  // Requests during a running draw collapse into one flag: three changes arriving meanwhile cause
  // one further draw, not three. Without this, two draws would fill the same drawer list across
  // their awaits.
  if (self->_isDrawing) {
    self->_drawRequested = true;
    co_return;
  }
  self->_isDrawing = true;
  std::exception_ptr failure;
  try {
    engine::Task<> drawing = self->_shardsController ? DrawShards(self) : DrawPlain(self);
    co_await drawing;
  } catch (...) {
    // The failure is kept until the drawing flag is cleared. If it left from here directly, the
    // flag would stay set and every later draw would only be noted, never run.
    failure = std::current_exception();
  }
  if (!self) co_return;
  self->_isDrawing = false;
  if (failure) std::rethrow_exception(failure);
  ++self->_completedDraws;
  if (!self->_drawRequested) co_return;
  // Cleared before the repeat starts, so a request made during the repeat is noted afresh.
  self->_drawRequested = false;
  engine::Task<> again = DrawFlow(self);
  co_await again;
}

engine::Task<> GangScreen::DrawShards(engine::Ref<GangScreen> self) {
  const auto storage = LocatedService<IDromaksStorage>();
  const auto templates = LocatedService<IDromakTemplatesProvider>();
  const auto friendly = templates ? templates->FriendlyAvailableDromaks() : nullptr;
  static const std::vector<DromakCard> noCards;
  // Owned cards and the friendly templates go into one list here, so this mode draws no separate
  // locked placeholders.
  self->_dromakCards = GangScreenCards::BuildCards(storage ? storage->DromakCards() : noCards,
                                                   friendly ? *friendly : gang_screen::NoTemplates(),
                                                   self->_currentSortType);
  engine::Task<> sizing =
      self->_pools->cards->EnsureCapacityAsync(static_cast<int>(self->_dromakCards.size()), self->_drawers);
  co_await sizing;
  // The sizing may have suspended for a while, and the screen may be gone by now.
  if (!self) co_return;
  // Bounded by both lists, so neither a spare drawer nor a card without a drawer is indexed out of
  // range.
  for (std::size_t i = 0; i < self->_drawers.size() && i < self->_dromakCards.size(); ++i) {
    DromakCardDrawer* drawer = self->_drawers[i].get();
    if (!drawer) continue;
    const DromakCard& card = self->_dromakCards[i];
    const DromakRankProgress progress = self->_shardsController->GetRankProgress(card.ID);
    DromakCardDrawerData data;
    data.DromakCard = card;
    data.coloredAbilities = false;
    data.RankProgress = progress;
    drawer->Draw(data);
    self->BindSummon(drawer->ShardsView(), card);
    // Only an unlocked character opens its window on a tap; a locked one is left with its summon
    // button.
    self->PlaceDrawer(i, progress.IsUnlocked);
  }
  self->DrawSeeds();
}

engine::Task<> GangScreen::DrawPlain(engine::Ref<GangScreen> self) {
  const auto storage = LocatedService<IDromaksStorage>();
  static const std::vector<DromakCard> noCards;
  self->_dromakCards =
      GangScreenCards::SortDromakCards(storage ? storage->DromakCards() : noCards, self->_currentSortType);
  engine::Task<> sizing =
      self->_pools->cards->EnsureCapacityAsync(static_cast<int>(self->_dromakCards.size()), self->_drawers);
  co_await sizing;
  if (!self) co_return;
  for (std::size_t i = 0; i < self->_drawers.size() && i < self->_dromakCards.size(); ++i) {
    DromakCardDrawer* drawer = self->_drawers[i].get();
    if (!drawer) continue;
    DromakCardDrawerData data;
    data.DromakCard = self->_dromakCards[i];
    data.coloredAbilities = false;
    data.showUpgradeable = true;
    drawer->Draw(data);
    self->PlaceDrawer(i, true);
  }
  if (self->_pools->locked) {
    const auto templates = LocatedService<IDromakTemplatesProvider>();
    const std::int32_t friendly =
        gang_screen::FriendlyCount(templates ? templates->FriendlyAvailableDromaks() : nullptr);
    const std::int32_t owned = static_cast<std::int32_t>(self->_dromakCards.size());
    // With 12 friendly characters and 5 owned cards, 7 placeholders are requested. The maximum
    // keeps the count at 0 when more cards are owned than there are friendly templates.
    engine::Task<> locked =
        self->_pools->locked->EnsureCapacityAsync(std::max(0, friendly - owned), self->_lockedDrawers);
    co_await locked;
    if (!self) co_return;
    // Placeholders follow the cards in the container: after 5 cards they take sibling indices 5, 6
    // and so on.
    for (std::size_t i = 0; i < self->_lockedDrawers.size(); ++i)
      if (MDrawer* placeholder = self->_lockedDrawers[i].get())
        placeholder->transform().SetSiblingIndex(static_cast<int>(self->_dromakCards.size() + i));
  }
  self->DrawSeeds();
}

// Expects a valid index with a live drawer, which both draw loops check beforehand. The sibling
// index makes the layout follow the sorted list whatever order the pool supplied, and the tap
// action is replaced on every draw because a reused drawer may have shown a character of the other
// kind.
void GangScreen::PlaceDrawer(std::size_t index, bool opensWindow) {
  DromakCardDrawer* drawer = _drawers[index].get();
  drawer->transform().SetSiblingIndex(static_cast<int>(index));
  if (!opensWindow) {
    // A character not owned yet takes no tap; its summon button is its action.
    drawer->OnClickAction = [](DromakCardDrawer&) {};
    return;
  }
  const engine::Ref<GangScreen> self(this);
  drawer->OnClickAction = [self](DromakCardDrawer& tapped) {
    if (self) self->OpenDromakWindow(tapped);
  };
}

// Can be called any number of times: it creates only what is still absent, so a prefab or
// container assigned later is picked up by the next draw.
void GangScreen::EnsurePools() {
  if (!dromakCardContainterT) return;
  if (!_pools->cards && dromakCardDrawerPrefab)
    _pools->cards = std::make_unique<ComponentPool<DromakCardDrawer>>(*dromakCardDrawerPrefab, *dromakCardContainterT,
                                                                     CardPoolPrewarm, PoolBatch);
  if (!_shardsController && !_pools->locked && lockedCardPrefab)
    _pools->locked = std::make_unique<ComponentPool<MDrawer>>(*lockedCardPrefab, *dromakCardContainterT,
                                                                 LockedPoolPrewarm, PoolBatch);
}

void GangScreen::PrewarmPools() {
  EnsurePools();
  const auto templates = LocatedService<IDromakTemplatesProvider>();
  const std::int32_t friendly =
      gang_screen::FriendlyCount(templates ? templates->FriendlyAvailableDromaks() : nullptr);
  // In shards mode one drawer per friendly character is prepared. In plain mode the same total is
  // split: 12 friendly and 5 owned prepare 5 cards and 7 locked ones.
  if (_shardsController) {
    if (_pools->cards) _pools->cards->Prewarm(friendly);
    return;
  }
  const auto storage = LocatedService<IDromaksStorage>();
  const std::int32_t owned = storage ? static_cast<std::int32_t>(storage->DromakCards().size()) : 0;
  if (_pools->cards) _pools->cards->Prewarm(owned);
  if (_pools->locked) _pools->locked->Prewarm(std::max(0, friendly - owned));
}

void GangScreen::UpdateDrawers() {
  for (const auto& drawer : _drawers)
    if (drawer) drawer->UpdateView();
}

DromakCardDrawer* GangScreen::GetDromakCard(const std::string& id) const {
  for (const auto& drawer : _drawers)
    if (drawer && drawer->DromakId() == id) return drawer.get();
  return nullptr;
}

void GangScreen::SortBy(EDromakSortType sort) {
  // Stored before the redraw, since both draw paths read it when they build their list. If a draw
  // is already running, the repeat it makes afterwards uses the new order.
  _currentSortType = sort;
  DrawSortButtons();
  Draw();
}

void GangScreen::BindSummon(DromakShardsCardView* view, const DromakCard& card) {
  if (!view) return;
  // A pooled view may still carry the handler of the card it showed before; left in place, one tap
  // would summon for both. The stored reference tells whether the old view still exists, as the
  // map key alone is a bare pointer.
  if (auto bound = _summonHandlers.find(view); bound != _summonHandlers.end()) {
    if (bound->second.first) view->OnSummonClicked.Unsubscribe(bound->second.second);
    _summonHandlers.erase(bound);
  }
  const engine::Ref<GangScreen> self(this);
  // The card is captured by value because each draw replaces the card list.
  const engine::SubscriptionToken token = view->OnSummonClicked.Subscribe([self, card] {
    if (self) self->Summon(card);
  });
  _summonHandlers[view] = {engine::Ref<DromakShardsCardView>(view), token};
}

void GangScreen::UnbindSummons() {
  for (auto& [view, handler] : _summonHandlers)
    if (handler.first) handler.first->OnSummonClicked.Unsubscribe(handler.second);
  _summonHandlers.clear();
}

void GangScreen::Summon(const DromakCard& card) {
  if (!_shardsController) return;
  const ShardsPayment payment = _shardsController->GetSummonPayment(card.ID);
  // When universal shards would complete the cost, the player goes through the exchange panel
  // first: nothing missing and 3 universal shards opens it with 3 and summons nothing here. Other
  // payments go straight to the summon attempt, and a refused attempt leaves the screen as it is.
  if (payment.Missing == 0 && payment.FromUniversalShards >= 1) {
    if (!_exchangeView || !_exchangeUIController) return;
    _exchangeUIController->Bind(_exchangeView);
    _exchangeUIController->Show(card, payment.FromUniversalShards);
    return;
  }
  if (_shardsController->TrySummonDromak(card.ID)) Draw();
}

void GangScreen::OpenDromakWindow(const DromakCardDrawer& drawer) const {
  const auto controller = LocatedService<IGangScreenController>();
  if (!controller) return;
  DromakWindowData data;
  data.dromakID = drawer.Card().ID;
  const engine::Vector3 at = drawer.transform().position();
  // The window receives the tapped card's position as its starting point; depth is dropped.
  data.startPosition = {at.x, at.y};
  controller->OpenDromakAsync(data).Forget();
}

void GangScreen::OpenShop() {
  // Asked again at the tap, because Start set the buttons' state only once and the host's answer
  // may have changed since.
  if (!_host || !_host->CanOpenShop()) {
    engine::Log::Warning("[GangScreen] No shop to open; the request is ignored.");
    return;
  }
  _host->OpenShop();
}

void GangScreen::DrawSeeds() {
  if (_seedsCurrencyView.text) _seedsCurrencyView.Draw(Economy::Get(EItemType::Seeds));
}

void GangScreen::DrawSortButtons() {
  const struct {
    EDromakSortType sort;
    engine::ui::Text* text;
    engine::ui::Image* image;
  } buttons[] = {{EDromakSortType::Rarity, _sortByRarityButtonText.get(), _sortByRarityButtonImage.get()},
                 {EDromakSortType::Power, _sortByPowerButtonText.get(), _sortByPowerButtonImage.get()},
                 {EDromakSortType::Newest, _sortByNewestButtonText.get(), _sortByNewestButtonImage.get()}};
  for (const auto& button : buttons) {
    const bool active = button.sort == _currentSortType;
    const engine::Color color = active ? _activeSortButtonColor : _inactiveSortButtonColor;
    if (button.text) button.text->SetColor(color);
    if (button.image) {
      button.image->SetColor(color);
      engine::Vector3 scale = button.image->transform().localScale();
      // The active sort's image is flipped vertically. The sign is assigned and not multiplied, so
      // repeated calls do not flip it back, and only x and z keep their previous scale.
      scale.y = active ? -1.0f : 1.0f;
      button.image->transform().SetLocalScale(scale);
    }
  }
}
