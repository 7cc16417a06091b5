/*
 * Moves the player between the board and the world map through a chain of coroutines. Opening ends
 * either in a map the player can use or in a travel: RunTravel loads the target district and
 * starts the walk, the route animation's completion event leads to RunArrival, and that changes
 * the board and closes the map. These steps share the target index, the HUD state and the screen's
 * input switch, so a step that turns input off relies on a later one to turn it on again. The
 * manager can be destroyed during a wait, hence the Ref tested after resuming.
 */
#include "worldmap/globalmap/GlobalMapManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "board/IBoardHud.h"
#include "board/IMapsProvider.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "engine/camera/CameraView.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/RectTransformUtility.h"
#include "features/ads/IAdManager.h"
#include "worldmap/camera/GameCamera.h"
#include "worldmap/camera/MCamera.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/globalmap/GlobalMapCloudsAnimation.h"
#include "worldmap/globalmap/GlobalMapPlayerRouteAnimation.h"
#include "worldmap/globalmap/GlobalMapUI.h"
#include "worldmap/globalmap/GlobalMapVertex.h"
#include "worldmap/globalmap/IMapChanger.h"

namespace {

// The ad manager's interstitial between districts; without one the wait ends at once.
engine::Task<> TryShowInterstitialAsync() {
  if (const auto ads = LocatedService<IAdManager>()) return ads->TryShowInterstitialAsync();
  return engine::CompletedTask();
}

void SetHudState(EGameUIState state) {
  if (const auto hud = LocatedService<IBoardHud>()) hud->SetGameUIState(state);
}

// Null while there is no screen, so callers test the result; the two helpers below then do
// nothing.
GlobalMapUI* Screen() { return GlobalMapUI::Inst.get(); }

void EnableScreenInput(bool enable) {
  if (GlobalMapUI* screen = Screen()) screen->EnableInput(enable);
}

void ShowCloseButton(bool show) {
  if (GlobalMapUI* screen = Screen()) show ? screen->ShowCloseButton() : screen->HideCloseButton();
}

}  // namespace

// The advert is a replaceable function: RunArrival calls whatever the public member holds and goes
// straight on to the board change when it is empty.
GlobalMapManager::GlobalMapManager() : _showInterstitial(&TryShowInterstitialAsync) {}

GlobalMapManager::~GlobalMapManager() = default;

std::int32_t GlobalMapManager::CurrentArea() const {
  const auto districts = LocatedService<IDistrictsStorage>();
  return districts ? districts->DistrictIndex() : 0;
}

bool GlobalMapManager::IsOpen() const { return _root && _root->activeSelf(); }

void GlobalMapManager::Init() {
  Inst = this;
  if (_mapCamera) {
    // The camera is initialised before it is given bounds, and both come before the route
    // animation places the hero.
    _mapCamera->Init();
    if (_map) _mapCamera->SetBounds(*_map);
  }
  if (_globalMapPlayerRouteAnimation) _globalMapPlayerRouteAnimation->Init(CurrentVertex(), _allVertices);
}

void GlobalMapManager::Start() {
  if (!_globalMapPlayerRouteAnimation) return;
  // The subscription is made here and not in Init, which can run again for the same manager; a
  // second subscription would handle one arrival twice. The callback holds a Ref, so an event that
  // comes after destruction is ignored.
  const engine::Ref<GlobalMapManager> self(this);
  _travelCompletions = _globalMapPlayerRouteAnimation->OnAnimationCompleted().Subscribe([self](engine::rx::Unit) {
    if (self) self->OnTravelCompleted();
  });
}

void GlobalMapManager::Update() {
  if (!Screen() || !_mapCamera) return;
  const bool touched = engine::Input::touchCount() > 0;
  // A touch counts whether or not the map camera takes input; a held mouse button counts only
  // while it does.
  const bool dragged = engine::Input::GetMouseButton(0) && _mapCamera->InputEnabled;
  if (touched || dragged) MoveHeroMarkerToCurrentArea();
}

void GlobalMapManager::LateUpdate() {
  if (IsOpen() && _mapCamera) _mapCamera->LateTick();
}

void GlobalMapManager::OnDestroy() {
  // Cancelling makes the last delay of ShowGlobalMap throw OperationCanceled, which is caught
  // there.
  _lifetime.Cancel();
  if (_travelCompletions) _travelCompletions->Dispose();
  // Inst is cleared only while it still points here, so a manager that has since run Init keeps
  // its place.
  if (Inst == this) Inst.Reset();
}

// Gives null for an index outside the list and for an empty slot, so callers test the result. The
// negative check comes first because the cast would turn -1 into a huge unsigned number.
GlobalMapVertex* GlobalMapManager::AreaVertex(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _areas.size()) return nullptr;
  return _areas[static_cast<std::size_t>(index)].get();
}

void GlobalMapManager::MoveHeroMarkerToCurrentArea() const {
  GlobalMapUI* screen = Screen();
  if (!screen) return;
  if (const GlobalMapVertex* vertex = CurrentVertex()) screen->MoveHero(vertex->Position());
}

void GlobalMapManager::PlaceMapCamera(engine::Vector3 position) const {
  // AtRigDepth is applied first, so a vertex position is not handed to the camera with its own
  // depth.
  if (_mapCamera) _mapCamera->SetPosition(_mapCamera->AtRigDepth(position), false);
}

// --- Unlocks

void GlobalMapManager::UnlockDistinct(std::int32_t mapIndex) {
  const auto maps = LocatedService<IMapsProvider>();
  const auto districts = LocatedService<IDistrictsStorage>();
  if (!maps || !districts) return;
  const std::int32_t count = maps->GetMapsCount();
  if (mapIndex < 0 || mapIndex >= count) {
    engine::Log::Error("[GlobalMapManager] Can't unlock district " + std::to_string(mapIndex) + ": there are " +
                       std::to_string(count) + " districts.");
    return;
  }
  // Nothing is written until the index has passed the range check. With 5 as the highest unlocked
  // district and mapIndex 2, the mark stays 5 while district 2 is still passed to
  // UnlockNewDistrict.
  districts->SetReadyToStartBossFight(false);
  // The mark of the highest unlocked district only grows, whatever district a developer unlocks.
  districts->SetLastUnlockedMap(std::max(districts->LastUnlockedDistrict(), mapIndex));
  districts->UnlockNewDistrict(mapIndex);
}

IGlobalMapManager* IGlobalMapManager::Inst() { return GlobalMapManager::Inst.get(); }

void IGlobalMapManager::UnlockNextDistinct() {
  const auto districts = LocatedService<IDistrictsStorage>();
  const auto maps = LocatedService<IMapsProvider>();
  if (!districts || !maps) return;
  // With 5 districts and the hero on index 4, next is 5 and equals the count; returning then keeps
  // UnlockDistinct from logging a range error.
  const std::int32_t next = districts->DistrictIndex() + 1;
  // The last district has none after it: nothing to unlock, and nothing wrong.
  if (next == maps->GetMapsCount()) return;
  GlobalMapManager::UnlockDistinct(next);
}

bool GlobalMapManager::IsInterstitialSuppressed(std::int32_t fromArea, std::int32_t toArea) {
  // Direction matters: only 0 to 1 is suppressed, while 1 to 0 and 0 to 2 still show the advert.
  return fromArea == NoInterstitialFromDistrict && toArea == NoInterstitialToDistrict;
}

// --- Opening and closing

engine::Task<> GlobalMapManager::ShowGlobalMap(std::optional<std::int32_t> autoTravelAreaIndex) {
  const engine::Ref<GlobalMapManager> self(this);
  // The token is taken while the manager surely exists and lives in the coroutine's frame until
  // the last delay uses it.
  const engine::CancellationToken lifetime = _lifetime.Token();
  EnableScreenInput(false);
  SetHudState(EGameUIState::Paused);
  if (GameCamera* board = GameCamera::Inst.get())
    board->CameraZoomToAnimationAsync(_gameCameraMinZoom, _gameCameraZoomOutTime, _cameraZoomCurve, {}, {}).Forget();
  // The board's zoom-out is not awaited, so the clouds start before it ends: with the default 5 s
  // zoom and 4.5 s offset they start after 0.5 s. An offset longer than the zoom gives no delay
  // instead of a negative one.
  co_await engine::Delay(std::max(0.0f, _gameCameraZoomOutTime - _cloudsAppearOffset));
  if (!self) co_return;

  // The map camera is set to its starting zoom and centred on the current district before the map
  // becomes active, which happens only after the clouds' "Show" clip has played.
  if (_mapCamera) _mapCamera->SetZoom(_mapCameraMaxZoom, false);
  if (const GlobalMapVertex* current = CurrentVertex()) PlaceMapCamera(current->Position());
  if (_globalMapCloudsAnimation) {
    engine::Task<> clouds = _globalMapCloudsAnimation->ShowCloudsAnimation();
    co_await clouds;
    if (!self) co_return;
  }
  if (GlobalMapUI* screen = Screen()) screen->Draw(true);
  if (_root) _root->SetActive(true);

  if (_mapCamera) {
    std::function<void()> onStep = [self] {
      if (self) self->MoveHeroMarkerToCurrentArea();
    };
    // Runs when the map camera has finished zooming. Input was turned off at the start and stays
    // off when a travel follows, because RunTravel and RunArrival decide when to return it.
    std::function<void()> onEnd = [self, autoTravelAreaIndex] {
      if (!self) return;
      if (!autoTravelAreaIndex) {
        // Input first: a back press kept from the opening closes the map as the button shows.
        EnableScreenInput(true);
        ShowCloseButton(true);
      } else {
        self->StartTravel(self->CurrentArea(), *autoTravelAreaIndex);
      }
    };
    _mapCamera->CameraZoomToAnimationAsync(_mapCameraMinZoom, _mapCameraZoomTime, _cameraZoomCurve, onStep, onEnd)
        .Forget();
  }
  if (_globalMapCloudsAnimation) {
    engine::Task<> fade = _globalMapCloudsAnimation->HideAnimation();
    co_await fade;
    if (!self) co_return;
  }
  try {
    co_await engine::Delay(0.2f, engine::TimeKind::Scaled, lifetime);
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  // The map may have been closed during the short delay; the event is then not sent.
  if (self && self->IsOpen()) MEvent::Trigger(PlayEvent_OpenDistrictSelection{});
}

engine::Task<> GlobalMapManager::HideGlobalMap(bool withMapCameraZoomAnim, bool withGameCameraZoomAnim) {
  const engine::Ref<GlobalMapManager> self(this);
  EnableScreenInput(false);
  if (withMapCameraZoomAnim) {
    const GlobalMapVertex* current = CurrentVertex();
    engine::Task<> zoom =
        MapCameraZoomToWithCloudsWhiteScreenAsync(current ? current->Position() : engine::Vector3{});
    co_await zoom;
    if (!self) co_return;
  }
  SetHudState(EGameUIState::Paused);
  ShowCloseButton(false);
  if (GlobalMapUI* screen = Screen()) {
    screen->Draw(false);
    screen->ReleaseAreaBanners();
  }
  if (_root) _root->SetActive(false);
  GameCamera* board = GameCamera::Inst.get();
  // The board takes the zoom at which the opening left it, so the zoom-in below starts from the
  // same view: from 2 to 1 over 5 s with the defaults.
  if (board) board->SetZoom(_gameCameraMinZoom, false);
  if (_globalMapCloudsAnimation) _globalMapCloudsAnimation->HideCloudsAnimation().Forget();
  if (withGameCameraZoomAnim) {
    // The board comes back to its resting view, the whole board; from there it has nothing to zoom.
    if (board && board->GetZoom(true) != _gameCameraRestZoom) {
      // The board camera can go away during the zoom, so the step callback keeps a Ref to it and
      // not the raw pointer.
      const engine::Ref<GameCamera> boardRef(board);
      std::function<void()> onStep = [self, boardRef] {
        if (boardRef) boardRef->TeleportToHero();
        if (self) self->MoveHeroMarkerToCurrentArea();
      };
      engine::Task<> zoomIn =
          board->CameraZoomToAnimationAsync(_gameCameraRestZoom, _gameCameraZoomInTime, _cameraZoomCurve, onStep, {});
      co_await zoomIn;
      if (!self) co_return;
    } else if (board) {
      board->TeleportToHero();
      MoveHeroMarkerToCurrentArea();
    }
    SetHudState(EGameUIState::Vovurido);
    EnableScreenInput(true);
  }
  // An area zoom still running would go on moving the camera of a closed map.
  StopRoutines();
}

engine::Task<> GlobalMapManager::MapCameraZoomToWithCloudsWhiteScreenAsync(engine::Vector3 targetCameraPos) {
  // The overlay's fade-in and the camera's zoom use the same duration, 3 s by default, so they end
  // together. The fade is not awaited: without a map camera this returns while it still runs.
  if (_globalMapCloudsAnimation) _globalMapCloudsAnimation->ShowAnimationAsync(_mapCameraZoomTime).Forget();
  if (!_mapCamera) co_return;
  const engine::Ref<GlobalMapManager> self(this);
  std::function<void()> onStep = [self, targetCameraPos] {
    if (!self) return;
    self->PlaceMapCamera(targetCameraPos);
    if (GlobalMapUI* screen = Screen()) screen->MoveHero(targetCameraPos);
  };
  engine::Task<> zoom =
      _mapCamera->CameraZoomToAnimationAsync(_mapCameraMaxZoom, _mapCameraZoomTime, _cameraZoomCurve, onStep, {});
  co_await zoom;
}

// --- Travel

void GlobalMapManager::AnimateTravel(std::int32_t startArea, std::int32_t endArea) { StartTravel(startArea, endArea); }

void GlobalMapManager::StartTravel(std::int32_t startArea, std::int32_t endArea) {
  RunTravel(engine::Ref<GlobalMapManager>(this), startArea, endArea).Forget();
}

// Static, with the Ref as a parameter: it is kept in the coroutine's frame, so it can be tested
// even after the manager is gone.
engine::Task<> GlobalMapManager::RunTravel(engine::Ref<GlobalMapManager> self, std::int32_t startArea,
                                           std::int32_t endArea) {
  EnableScreenInput(false);
  IMapChanger* changer = engine::Object::FindObjectOfType<IMapChanger>(true);
  bool ready = false;
  if (changer) {
    engine::Task<bool> ensure = changer->EnsureMapLoadedAsync(endArea);
    ready = co_await ensure;
  } else {
    engine::Log::Error("[GlobalMapManager] No game root to change the district with.");
  }
  if (!self) co_return;
  // The district could not be loaded, so the hero stays and the player gets the close button and
  // input back. On success input stays off during the walk.
  if (!ready) {
    ShowCloseButton(true);
    EnableScreenInput(true);
    co_return;
  }
  // The completion event carries no data, so RunArrival reads the target from this field; it has
  // to be set before the walk starts. Stopping the routines ends an area zoom that would otherwise
  // compete for the camera.
  self->_endAreaIndex = endArea;
  self->StopRoutines();
  if (self->_globalMapPlayerRouteAnimation)
    self->_globalMapPlayerRouteAnimation->MoveToTarget(self->AreaVertex(startArea), self->AreaVertex(endArea)).Forget();
}

void GlobalMapManager::OnTravelCompleted() { RunArrival(engine::Ref<GlobalMapManager>(this)).Forget(); }

engine::Task<> GlobalMapManager::RunArrival(engine::Ref<GlobalMapManager> self) {
  SetHudState(EGameUIState::Paused);
  // Both indices are read before the advert and the change, so the message below still names the
  // district the hero left.
  const std::int32_t from = self->CurrentArea();
  const std::int32_t to = self->_endAreaIndex;
  if (!IsInterstitialSuppressed(from, to) && self->_showInterstitial) {
    engine::Task<> advert = self->_showInterstitial();
    co_await advert;
    if (!self) co_return;
  }
  IMapChanger* changer = engine::Object::FindObjectOfType<IMapChanger>(true);
  std::optional<engine::Task<bool>> change;
  // ChangeMap is called before the map closes, but its result is awaited only after the closing
  // has been set going.
  if (changer) change.emplace(changer->ChangeMap(to, false, false));
  const GlobalMapVertex* destination = self->AreaVertex(to);
  self->MapCameraZoomToWithCloudsWhiteScreenAsync(destination ? destination->Position() : engine::Vector3{}).Forget();
  self->HideGlobalMap(false, false).Forget();
  // HideGlobalMap(false, false) has turned the input off and, without the board's zoom-in, does
  // not turn it on again.
  EnableScreenInput(true);
  // A refused change leaves the board where it was: hand it back to the player rather than stay paused.
  const bool changed = change ? co_await *change : false;
  if (!changed) {
    engine::Log::Error("[GlobalMapManager] The change to district " + std::to_string(to) +
                       " was refused; the board stays on district " + std::to_string(from) + ".");
    SetHudState(EGameUIState::Vovurido);
    EnableScreenInput(true);
  }
}

// --- Area zoom

void GlobalMapManager::StopRoutines() {
  StopAllRoutines();
  // The handle is cleared too, so the next AreaZoom does not try to stop a routine that is already
  // gone.
  _areaZoomCoroutine = {};
}

void GlobalMapManager::AreaZoom(std::int32_t index, GlobalMapCameraZoomArgs args) {
  // Two zooms at once would both write the camera's zoom and position every frame.
  StopRoutine(_areaZoomCoroutine);
  _areaZoomCoroutine = StartRoutine(RunAreaZoom(index, std::move(args)));
}

engine::Routine GlobalMapManager::RunAreaZoom(std::int32_t index, GlobalMapCameraZoomArgs args) {
  const bool zoomIn = index != -1;
  if (zoomIn && _mapCamera) _mapCamera->SetZoom(1, false);
  const GlobalMapVertex* target = zoomIn ? AreaVertex(index) : CurrentVertex();
  const GlobalMapVertex* hero = CurrentVertex();
  const engine::Vector3 targetPosition = target ? target->Position() : engine::Vector3{};
  const engine::Vector3 start = _mapCamera ? _mapCamera->transform().position() : engine::Vector3{};
  const engine::Vector3 heroPosition = hero ? hero->Position() : engine::Vector3{};
  float t = 0;
  // Time is added before the first step and p is capped at 1, so the last step lands exactly on
  // the end value. A Time of 0 skips the loop and goes straight to the callback.
  while (t < args.Time) {
    t += engine::Time::deltaTime();
    const float p = std::min(1.0f, t / args.Time);
    // Zooming out reads the curve backwards, from 1 to 0, while the position below uses q, which
    // runs forwards both ways. With Amount 3 and c at 0.5 the zoom is (3 - 1) * 0.5 + 1 = 2; c at
    // 0 gives 1 and c at 1 gives Amount.
    const float c = std::clamp(args.Curve.Evaluate(zoomIn ? p : 1 - p), 0.0f, 1.0f);
    const float q = std::clamp(args.Curve.Evaluate(p), 0.0f, 1.0f);
    if (_mapCamera) {
      _mapCamera->SetZoom((args.Amount - 1) * c + 1, false);
      if (target) PlaceMapCamera(start + (targetPosition - start) * q);
    }
    if (GlobalMapUI* screen = Screen()) screen->MoveHero(heroPosition);
    co_await engine::NextFrame();
  }
  // Reached only when the zoom runs to its end; one that is stopped or replaced midway does not
  // call back.
  if (args.Callback) args.Callback();
}

engine::Vector2 GlobalMapManager::AreaScreenPosition(std::int32_t index) const {
  const GlobalMapVertex* vertex = AreaVertex(index);
  // A zero vector stands for "no position", so a caller cannot tell it from a vertex at the
  // screen's origin.
  if (!vertex || !_mapCamera || !_mapCamera->CameraObject) return {};
  return engine::ui::RectTransformUtility::WorldToScreenPoint(_mapCamera->CameraObject.get(), vertex->Position());
}

engine::Vector2 GlobalMapManager::AreaScreenPosition(std::int32_t index, const engine::CameraView& view) const {
  const GlobalMapVertex* vertex = AreaVertex(index);
  if (!vertex) return {};
  const engine::Vector3 point = view.WorldToScreenPoint(vertex->Position());
  return {point.x, point.y};
}

float GlobalMapManager::CameraZoom() const { return _mapCamera ? _mapCamera->GetZoom(true) : 1.0f; }
