#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Routine.h"
#include "engine/task/TaskFwd.h"
#include "worldmap/IGlobalMapManager.h"
#include "worldmap/globalmap/GlobalMapCameraZoomArgs.h"

namespace engine {
struct CameraView;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class GlobalMapCloudsAnimation;
class GlobalMapPlayerRouteAnimation;
class GlobalMapVertex;
class MCamera;

// The world map of the game scene: a city map with one vertex per district on a road graph, seen through
// its own camera. It opens over the board (the board camera zooms out, clouds roll in, the map camera zooms
// in), closes again, unlocks districts, walks the hero token from the current district to another one and
// switches the board there on arrival, and zooms its camera onto an area. The current area is always the
// districts storage's district index. Waits run on scaled game time; main thread only.
class GlobalMapManager final : public engine::Component, public IGlobalMapManager {
 public:
  // The one travel that shows no interstitial advert.
  static constexpr std::int32_t NoInterstitialFromDistrict = 0;
  static constexpr std::int32_t NoInterstitialToDistrict = 1;

  // The manager of the loaded game scene, set by `Init`.
  static inline engine::Ref<GlobalMapManager> Inst;

  // Holds the whole map; active exactly while the map is shown.
  engine::Ref<engine::GameObject> _root;
  // The city map; its bounds are the map camera's pan bounds.
  engine::Ref<engine::SpriteRenderer> _map;
  engine::Ref<MCamera> _mapCamera;
  float _gameCameraMinZoom = 2;
  float _mapCameraMinZoom = 1;
  float _mapCameraMaxZoom = 0;
  // The board camera's zoom once the map has closed: its widest view, which frames the whole board.
  float _gameCameraRestZoom = 1;
  float _gameCameraZoomOutTime = 5;
  float _gameCameraZoomInTime = 5;
  float _mapCameraZoomTime = 3;
  engine::AnimationCurve _cameraZoomCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float _cloudsAppearOffset = 4.5f;
  // By district index.
  std::vector<engine::Ref<GlobalMapVertex>> _areas;
  // Every vertex of the road graph, in the route search's order.
  std::vector<engine::Ref<GlobalMapVertex>> _allVertices;
  engine::Ref<GlobalMapPlayerRouteAnimation> _globalMapPlayerRouteAnimation;
  engine::Ref<GlobalMapCloudsAnimation> _globalMapCloudsAnimation;
  // The advert shown before a travel switches the board; completes when it is over.
  std::function<engine::Task<>()> _showInterstitial;

  GlobalMapManager();
  ~GlobalMapManager() override;

  const std::vector<engine::Ref<GlobalMapVertex>>& Areas() const { return _areas; }
  const std::vector<engine::Ref<GlobalMapVertex>>& AllVertices() const { return _allVertices; }
  engine::GameObject* Root() const { return _root.get(); }
  MCamera* MapCamera() const { return _mapCamera.get(); }
  // The districts storage's district index; 0 without the storage.
  std::int32_t CurrentArea() const;
  // Whether the map is shown.
  bool IsOpen() const override;

  // Becomes `Inst`, sets the map camera up inside the map's bounds and puts the hero token on the current
  // area. Run by the game root after its load and again after a cloud profile replaced the saves.
  void Init() override;
  // Opens the map over the board; with an index the hero travels there as soon as the map has opened.
  engine::Task<> ShowGlobalMap(std::optional<std::int32_t> autoTravelAreaIndex = std::nullopt) override;
  // Closes the map; without the board camera's zoom-in the HUD stays paused and the screen's input off.
  engine::Task<> HideGlobalMap(bool withMapCameraZoomAnim, bool withGameCameraZoomAnim);
  // Unlocks the district: the highest unlocked index only grows; an index equal to the district count is
  // ignored (there is none after the last), any other one outside the districts is refused with an error.
  static void UnlockDistinct(std::int32_t mapIndex);
  // Starts the hero's travel and returns at once.
  void AnimateTravel(std::int32_t startArea, std::int32_t endArea);
  engine::Task<> MapCameraZoomToWithCloudsWhiteScreenAsync(engine::Vector3 targetCameraPos);
  // Starts a zoom onto area `index` (-1: back to the current area), stopping the one running.
  void AreaZoom(std::int32_t index, GlobalMapCameraZoomArgs args);
  engine::Vector2 AreaScreenPosition(std::int32_t index) const;
  // The same through a view of the map camera taken once for several areas.
  engine::Vector2 AreaScreenPosition(std::int32_t index, const engine::CameraView& view) const;
  // The map camera's normalised zoom.
  float CameraZoom() const;
  static bool IsInterstitialSuppressed(std::int32_t fromArea, std::int32_t toArea);

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  GlobalMapVertex* AreaVertex(std::int32_t index) const;
  GlobalMapVertex* CurrentVertex() const { return AreaVertex(CurrentArea()); }
  // The screen's hero marker on the current area's vertex, when both exist.
  void MoveHeroMarkerToCurrentArea() const;
  void PlaceMapCamera(engine::Vector3 position) const;
  void StartTravel(std::int32_t startArea, std::int32_t endArea);
  void OnTravelCompleted();
  void StopRoutines();
  static engine::Task<> RunTravel(engine::Ref<GlobalMapManager> self, std::int32_t startArea, std::int32_t endArea);
  static engine::Task<> RunArrival(engine::Ref<GlobalMapManager> self);
  engine::Routine RunAreaZoom(std::int32_t index, GlobalMapCameraZoomArgs args);

  std::int32_t _endAreaIndex = 0;
  engine::RoutineHandle _areaZoomCoroutine;
  engine::rx::Disposable _travelCompletions;
  // Cancelled when the manager is destroyed: the last wait of the opening ends early then.
  engine::CancellationTokenSource _lifetime;
};
