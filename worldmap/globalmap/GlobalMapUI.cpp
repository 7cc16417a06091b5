/*
 * Runs the world map's screen: one pin per area, the hero marker, the close button and the
 * switches for the map's input. DrawAsync opens or closes it and rebuilds the pins after the
 * avatar has loaded; from then on LateUpdate projects the pins and the marker from the world to
 * the screen. Clicks on a pin lead back to the board or to one of the area windows, and the zooms
 * go through GlobalMapManager. Work that outlasts a call holds a Ref to the screen and checks it
 * before going on, as the screen may be destroyed meanwhile.
 */
#include "worldmap/globalmap/GlobalMapUI.h"

#include <memory>
#include <optional>
#include <string>

#include "board/IHeroStorage.h"
#include "characters/DromakPortraitHelper.h"
#include "characters/DromakSO.h"
#include "core/ServiceLocator.h"
#include "core/UIUtils.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraView.h"
#include "engine/math/Matrix4x4.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/UIBackKey.h"
#include "worldmap/IWorldManager.h"
#include "worldmap/areas/AreaBannerDataProvider.h"
#include "worldmap/areas/AreaCompletedInfoScreen.h"
#include "worldmap/areas/AreaDrawer.h"
#include "worldmap/camera/MCamera.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/globalmap/AreaInfoWindow.h"
#include "worldmap/globalmap/GlobalMapManager.h"

void GlobalMapUI::Init() { Inst = this; }

void GlobalMapUI::Start() {
  const engine::Ref<GlobalMapUI> self(this);
  if (_closeButton)
    _closeButton->onClick.AddListener([self] {
      if (self) self->ReturnToBoard(true).Forget();
    });
}

// Redraws the portrait when the hero model changes while the screen is enabled. Without a hero
// storage there is nothing to subscribe to, and the marker is left to DrawAsync.
void GlobalMapUI::OnEnable() {
  const auto heroes = LocatedService<IHeroStorage>();
  if (!heroes) return;
  const engine::Ref<GlobalMapUI> self(this);
  _avatarSubscription = heroes->OnModelUpdated().Subscribe([self] {
    if (self) self->DrawAvatarAsync().Forget();
  });
}

// Ends the subscription made in OnEnable; otherwise switching the screen off and on would add a
// second redraw for every change.
void GlobalMapUI::OnDisable() {
  if (const auto heroes = LocatedService<IHeroStorage>()) heroes->OnModelUpdated().Unsubscribe(_avatarSubscription);
  _avatarSubscription = 0;
}

MCamera* GlobalMapUI::MapCamera() const {
  const GlobalMapManager* map = GlobalMapManager::Inst.get();
  return map ? map->MapCamera() : nullptr;
}

void GlobalMapUI::MoveHero(engine::Vector3 worldPos) {
  // Kept because the marker has to be projected again when the camera moves, even while the hero
  // stands still.
  _heroWorldPos = worldPos;
  PlaceHero();
}

void GlobalMapUI::ShowCloseButton() {
  if (_closeButton) _closeButton->gameObject().SetActive(true);
  // The opening ends here; a back press made during it now closes the map.
  _opening = false;
  if (_backWhenCloseShows && _closeButton) {
    // Cleared before the click, so that one kept press closes the map once.
    _backWhenCloseShows = false;
    _closeButton->onClick.Invoke();
  }
}

void GlobalMapUI::HideCloseButton() {
  if (_closeButton) _closeButton->gameObject().SetActive(false);
}

// The screen's controls and the map camera are switched together, so that the map cannot be moved
// while its buttons are blocked.
void GlobalMapUI::EnableInput(bool enable) {
  if (_canvasGroup) {
    _canvasGroup->blocksRaycasts = enable;
    _canvasGroup->interactable = enable;
  }
  if (MCamera* camera = MapCamera()) camera->InputEnabled = enable;
}

void GlobalMapUI::Draw(bool draw) { DrawAsync(draw).Forget(); }

void GlobalMapUI::ReleaseAreaBanners() {
  if (_areaInfoWindow && _areaInfoWindow->_areaBannerDataProvider)
    _areaInfoWindow->_areaBannerDataProvider->ReleaseBanners();
  if (_areaCompletedInfoScreen && _areaCompletedInfoScreen->_areaBannerDataProvider)
    _areaCompletedInfoScreen->_areaBannerDataProvider->ReleaseBanners();
}

// Closing is finished before the first wait; only opening goes on to load the avatar and build the
// pins.
engine::Task<> GlobalMapUI::DrawAsync(bool draw) {
  if (_root) _root->SetActive(draw);
  // Escape, the back button, clicks the close button while the drawn map is the view on top; the button
  // takes no input while it is hidden (travel, an open window) or the map's input is off (zooms).
  // A press during the opening, before the close button shows, is kept and closes the map as soon as it does.
  _opening = draw;
  _backWhenCloseShows = false;
  if (_root) {
    UIBackKey& back = UIBackKey::On(*_root);
    const engine::Ref<GlobalMapUI> self(this);
    back.action = [self] {
      if (!self || !self->_closeButton) return;
      engine::ui::Button& close = *self->_closeButton;
      if (close.isActiveAndEnabled() && close.IsInteractable() && UIUtils::CanInteract(close.gameObject())) {
        close.onClick.Invoke();
        return;
      }
      if (self->_opening) self->_backWhenCloseShows = true;
    };
    draw ? back.Opened() : back.Closed();
  }
  if (!draw) co_return;
  const engine::Ref<GlobalMapUI> self(this);
  // A later opening raises the counter, so an older one still waiting for the avatar stops
  // afterwards and does not build its pins a second time.
  const int generation = ++_drawGeneration;
  engine::Task<> avatar = DrawAvatarAsync();
  co_await avatar;
  if (!self) co_return;
  engine::Task<> again = DrawAvatarAsync();
  co_await again;
  if (!self || generation != _drawGeneration) co_return;

  // The old pins go only now, after the waits, so a repeated opening keeps showing them until the
  // new ones can be made.
  for (const engine::Ref<AreaDrawer>& drawer : _areaDrawers)
    if (drawer) engine::Object::Destroy(&drawer->gameObject());
  _areaDrawers.clear();
  const GlobalMapManager* map = GlobalMapManager::Inst.get();
  if (!map || !_areaDrawerPrefab) co_return;
  const IWorldManager* worlds = engine::Object::FindObjectOfType<IWorldManager>(true);
  // Without a world manager the count is 0 and every pin is drawn as not playable.
  const int boards = worlds ? worlds->WorldCount() : 0;
  const auto districts = LocatedService<IDistrictsStorage>();
  const int current = map->CurrentArea();
  engine::Transform* parent = _areaDrawerContainerT ? static_cast<engine::Transform*>(_areaDrawerContainerT.get())
                                                    : &transform();
  for (int i = 0; i < static_cast<int>(map->Areas().size()); ++i) {
    // With 6 placed areas, 4 boards and current area 2, pins 0 and 1 are completed, pins 2 and 3
    // are available if their district is unlocked and locked otherwise, and pins 4 and 5 are in
    // development. The board check comes first, so it outranks progress.
    EAreaDrawerState state = EAreaDrawerState::Locked;
    // A district without a board world, or whose pin the map's layout does not place, is not playable yet.
    if (i > boards - 1 || !map->Areas()[static_cast<std::size_t>(i)]) state = EAreaDrawerState::Dev;
    else if (i < current) state = EAreaDrawerState::Completed;
    else if (districts && districts->IsDistrictUnlocked(i)) state = EAreaDrawerState::Available;
    AreaDrawer& drawer = engine::Instantiate(*_areaDrawerPrefab, parent);
    drawer.gameObject().SetActive(true);
    drawer.Draw(AreaDrawerArgs{i, state, [self](int index) {
                                 if (self) self->OnAreaClicked(index);
                               }});
    _areaDrawers.emplace_back(drawer);
  }
  // Places the new pins at once instead of leaving them where the prefab puts them until the next
  // LateUpdate.
  PlaceDrawers();
}

// Loads the portrait, then the data telling whether it is mirrored, both for the avatar number
// read at the start. The screen is checked after each wait. Missing visual data means no
// mirroring.
engine::Task<> GlobalMapUI::DrawAvatarAsync() {
  const auto provider = LocatedService<IDromakVisualProvider>();
  const auto heroes = LocatedService<IHeroStorage>();
  if (!provider || !heroes || !_heroImage) co_return;
  const engine::Ref<GlobalMapUI> self(this);
  const std::int32_t avatar = heroes->HeroAvatar();
  engine::Task<IDromakVisualProvider::SpriteRef> portraitLoad =
      provider->GetConcreteDromakCardSprite(std::to_string(avatar));
  const IDromakVisualProvider::SpriteRef portrait = co_await portraitLoad;
  if (!self || !_heroImage) co_return;
  _heroImage->SetSprite(portrait);
  // Without a portrait the marker shows its frame alone rather than a blank plate.
  _heroImage->SetEnabled(portrait != nullptr);
  engine::Task<DromakSORef> skinLoad = provider->GetDromakVisualData(avatar);
  const DromakSORef skin = co_await skinLoad;
  if (!self) co_return;
  DromakPortraitHelper::SetPortraitFlip(_heroImage.get(), skin && skin->FlipPortraitX);
}

// Compares the pin with the current area: the same one returns to the board, an earlier one shows
// its completed screen, a later one opens its info window if the district is unlocked. A later,
// locked pin does nothing when clicked.
void GlobalMapUI::OnAreaClicked(int index) {
  GlobalMapManager* map = GlobalMapManager::Inst.get();
  if (!map) return;
  const int current = map->CurrentArea();
  if (index == current) {
    ReturnToBoard(false).Forget();
  } else if (index < current) {
    if (_areaCompletedInfoScreen) {
      _areaCompletedInfoScreen->Show(true);
      _areaCompletedInfoScreen->Draw(index);
    }
  } else if (const auto districts = LocatedService<IDistrictsStorage>();
             districts && districts->IsDistrictUnlocked(index)) {
    OpenAreaInfo(index);
  }
}

// Time and curve come from the shared settings and the callback is left empty, so a caller that
// has to wait for the end of the zoom adds its own.
GlobalMapCameraZoomArgs GlobalMapUI::ZoomArgs(float amount) const {
  return GlobalMapCameraZoomArgs{amount, _areaZoomArgs.Time, _areaZoomArgs.Curve, {}};
}

void GlobalMapUI::OpenAreaInfo(int index) {
  GlobalMapManager* map = GlobalMapManager::Inst.get();
  EnableInput(false);
  if (map) map->AreaZoom(index, ZoomArgs(_areaZoomArgs.Amount));
  HideCloseButton();
  if (!_areaInfoWindow) return;
  const engine::Ref<GlobalMapUI> self(this);
  // Closing the window shows the close button at once and starts the zoom back, with -1 in place
  // of an area index. Input returns only from that zoom's callback, so the map takes no clicks
  // while it is still moving.
  _areaInfoWindow->Open(AreaInfoWindowData{index, [self] {
                                             if (!self) return;
                                             self->ShowCloseButton();
                                             GlobalMapCameraZoomArgs back = self->ZoomArgs(self->_areaZoomArgs.Amount);
                                             back.Callback = [self] {
                                               if (self) self->EnableInput(true);
                                             };
                                             if (GlobalMapManager* manager = GlobalMapManager::Inst.get())
                                               manager->AreaZoom(-1, std::move(back));
                                           }});
}

engine::Task<> GlobalMapUI::ReturnToBoard(bool fromCloseButton) {
  GlobalMapManager* map = GlobalMapManager::Inst.get();
  // Hiding the button keeps a second click from starting another return during the zoom.
  if (fromCloseButton) HideCloseButton();
  if (!map) co_return;
  // The manager can be gone by the end of the delay, so it is held as a Ref and checked again
  // before the map is hidden. The delay equals the zoom time, which lets the zoom run before the
  // map goes.
  const engine::Ref<GlobalMapManager> manager(map);
  map->AreaZoom(-1, ZoomArgs(map->CameraZoom()));
  co_await engine::Delay(_areaZoomArgs.Time);
  if (manager) manager->HideGlobalMap(true, true).Forget();
}

// The pins and the marker are screen points for places in the world, so they have to be projected
// anew each frame or they would drift off the map as the camera moves and zooms.
void GlobalMapUI::LateUpdate() {
  if (!_root || !_root->activeSelf()) return;
  PlaceDrawers();
  PlaceHero();
}

void GlobalMapUI::PlaceDrawers() {
  const GlobalMapManager* map = GlobalMapManager::Inst.get();
  if (!map) return;
  const MCamera* camera = map->MapCamera();
  // One view of the camera and one inverse of the pins' parent serve every pin of the frame.
  const std::optional<engine::CameraView> view =
      camera && camera->CameraObject ? std::optional<engine::CameraView>(camera->CameraObject->View()) : std::nullopt;
  // The pins shrink as the camera's zoom value rises: 0 gives a scale of 2, 0.8 gives 1.2 and 1
  // gives 1.
  const float scale = 2 - map->CameraZoom();
  // The pins can be fewer than the areas, for example before the first opening has built them, so
  // the shorter list sets the limit.
  const std::size_t count = std::min(_areaDrawers.size(), map->Areas().size());
  const engine::Transform* parent = nullptr;
  engine::Matrix4x4 toParent = engine::Matrix4x4::identity();
  bool haveParent = false;
  for (std::size_t i = 0; i < count; ++i) {
    AreaDrawer* drawer = _areaDrawers[i].get();
    if (!drawer) continue;
    const engine::Vector2 screen =
        view ? map->AreaScreenPosition(static_cast<std::int32_t>(i), *view) : engine::Vector2{};
    engine::Transform& transform = drawer->transform();
    if (!haveParent || transform.parent() != parent) {
      parent = transform.parent();
      toParent = parent ? parent->worldToLocalMatrix() : engine::Matrix4x4::identity();
      haveParent = true;
    }
    // The screen point counts as a world position here, as for the hero marker, and is brought
    // into the parent's space because the local position is what gets set.
    transform.SetLocalPosition(toParent.MultiplyPoint3x4({screen.x, screen.y, 0}));
    transform.SetLocalScale({scale, scale, 1});
    drawer->KeepNameOnScreen(static_cast<float>(engine::Screen::width()));
  }
}

void GlobalMapUI::OnDestroy() {
  // Another screen may have registered itself since; only the one still registered clears the
  // reference.
  if (Inst == this) Inst.Reset();
}

void GlobalMapUI::PlaceHero() {
  MCamera* camera = MapCamera();
  if (!_heroRectT || !camera || !camera->CameraObject) return;
  // On an overlay canvas a rect's world x and y are its screen point.
  const engine::Vector2 screen =
      engine::ui::RectTransformUtility::WorldToScreenPoint(camera->CameraObject.get(), _heroWorldPos);
  _heroRectT->SetPosition({screen.x, screen.y, 0});
}
