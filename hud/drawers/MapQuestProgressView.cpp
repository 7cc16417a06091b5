#include "hud/drawers/MapQuestProgressView.h"

#include <fmt/format.h>

#include "board/Game.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "goals/quests/IMapQuestProgressProvider.h"
#include "goals/quests/IQuestDataProvider.h"
#include "goals/quests/IQuestsStorage.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/records/IDistrictsCompletedStorage.h"

void MapQuestProgressView::Draw(const MapQuestProgressData& data) {
  if (data.Total < 1) {
    if (_text) _text->SetText(std::string());
    if (_progressBar) _progressBar->SetFillAmount(0);
    return;
  }
  if (_text) _text->SetText(fmt::format("{0} {1} / {2}", data.MapName, data.Completed, data.Total));
  if (_progressBar)
    _progressBar->SetFillAmount(static_cast<float>(data.Completed) / static_cast<float>(data.Total));
}

namespace map_quest_progress {

// Draws once `ready` holds, unless the controller is gone or switched off by then. The wait holds no
// reference into the scene, only the controller's liveness flag: a wait still pending when the game shuts
// down ends with nothing to release.
engine::Task<> DrawWhen(engine::Ref<MapQuestProgressUIController> self, std::shared_ptr<const bool> alive,
                        std::function<bool()> ready) {
  // A named predicate: the waits take it from a frame variable, never from a temporary of the await.
  std::function<bool()> done = [self, alive, ready] { return !self || !*alive || ready(); };
  co_await engine::WaitUntil(done);
  if (self && *alive && self->isActiveAndEnabled()) self->Draw();
}

engine::Task<> ListenToGame(engine::Ref<MapQuestProgressUIController> self, std::shared_ptr<const bool> alive) {
  std::function<bool()> done = [self, alive] { return !self || !*alive || static_cast<bool>(Game::inst); };
  co_await engine::WaitUntil(done);
  if (self && *alive && self->isActiveAndEnabled()) self->ListenToGame();
}

}  // namespace map_quest_progress

void MapQuestProgressUIController::ListenToGame() {
  if (!_subscribed || _gameSubscribed || !Game::inst) return;
  Game::inst->OnInitialBundlesLoaded.Subscribe(this, [this](std::int32_t) { Draw(); });
  _gameSubscribed = true;
}

void MapQuestProgressUIController::Draw() {
  if (view && _provider) view->Draw(_provider->GetCurrent());
}

void MapQuestProgressUIController::OnEnable() {
  *_alive = true;
  if (!ServiceLocator::Instance()) return;
  _provider = LocatedService<IMapQuestProgressProvider>();
  if (!_provider) return;
  _questDataProvider = LocatedService<IQuestDataProvider>();
  _questsStorage = LocatedService<IQuestsStorage>();
  _completedStorage = LocatedService<IDistrictsCompletedStorage>();
  _districtsStorage = LocatedService<IDistrictsStorage>();

  if (_questsStorage) _questsStorage->OnModelUpdated().Subscribe(this, [this] { Draw(); });
  if (_completedStorage) _completedStorage->OnModelUpdated().Subscribe(this, [this] { Draw(); });
  if (_districtsStorage) {
    _districtsStorage->OnModelUpdated().Subscribe(this, [this] { Draw(); });
    _disposables.Add(_districtsStorage->OnDistrictChanged().Subscribe([this](std::int32_t) { Draw(); }));
  }
  // The completion is recorded in the frame of the event; the figures are read in the next one.
  const std::shared_ptr<const bool> alive = _alive;
  // The bus outlives every scene: the handler holds a reference that a gone controller leaves empty.
  const engine::Ref<MapQuestProgressUIController> self(this);
  MEvent::Subscribe<PlayEvent_QuestComplete>(this, [self, alive](const PlayEvent_QuestComplete&) {
    if (self) map_quest_progress::DrawWhen(self, alive, [] { return true; }).Forget();
  });
  _subscribed = true;

  Draw();

  if (_questDataProvider && _questDataProvider->QuestInfos().empty()) {
    // The wait keeps no service alive: one that outlives the services ends with them.
    std::weak_ptr<IQuestDataProvider> definitions = _questDataProvider;
    map_quest_progress::DrawWhen(self, alive, [definitions] {
      const auto provider = definitions.lock();
      return !provider || !provider->QuestInfos().empty();
    }).Forget();
  }
  map_quest_progress::ListenToGame(self, alive).Forget();
}

void MapQuestProgressUIController::Unsubscribe() {
  if (_questsStorage) _questsStorage->OnModelUpdated().UnsubscribeAll(this);
  if (_completedStorage) _completedStorage->OnModelUpdated().UnsubscribeAll(this);
  if (_districtsStorage) _districtsStorage->OnModelUpdated().UnsubscribeAll(this);
  _disposables.Clear();
  if (_subscribed) MEvent::Unsubscribe<PlayEvent_QuestComplete>(this);
  if (_gameSubscribed && Game::inst) Game::inst->OnInitialBundlesLoaded.UnsubscribeAll(this);
  _subscribed = _gameSubscribed = false;
}

void MapQuestProgressUIController::OnDisable() {
  // Waits of this enable end; the next enable starts its own.
  *_alive = false;
  _alive = std::make_shared<bool>(false);
  Unsubscribe();
}

void MapQuestProgressUIController::OnDestroy() {
  *_alive = false;
  Unsubscribe();
  _provider = nullptr;
  _questDataProvider = nullptr;
  _questsStorage = nullptr;
  _completedStorage = nullptr;
  _districtsStorage = nullptr;
}
