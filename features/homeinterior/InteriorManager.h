#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "features/homeinterior/IInteriorManager.h"

class Furniture;
class FurnitureImagesDB;
class IHomeController;
class IHomeInteriorDataProvider;
class IHomeInteriorStorage;
class IPlayerStatsStorage;
class IUniversalConditionsController;
class IMCamera;
class InteriorRoom;
namespace engine {
class GameObject;
class AnimationCurve;
}  // namespace engine

DROMAK_ENUM(InteriorAnimationEventType, int, None = 0, End = 1)

// The home interior of the board scene: its rooms in home order, the glare over a changed item and the
// home's sounds. It makes the home's save entries, shows and hides the interior, switches and unlocks rooms
// and answers furniture look-ups. The services are found through the service locator at Init.
class InteriorManager : public engine::Component, public IInteriorManager {
 public:
  // Scene data.
  // The interior's pan and zoom camera: a component that implements IMCamera.
  engine::Ref<engine::Component> _interiorCamera;
  EInteriorType _type = EInteriorType::Home;
  std::vector<InteriorRoom*> rooms;
  engine::Ref<engine::GameObject> glare;
  float glareStartY = 5;
  float glareDuration = 0.6f;
  std::optional<AssetReference> enterRoomSoundRef, buyFurnitureSoundRef, upgradeFurnitureSoundRef,
      completeRoomSoundRef;
  // Sound names of the layout, resolved into the references above at Init when those are not set.
  std::string enterRoomSound, buyFurnitureSound, upgradeFurnitureSound, completeRoomSound;
  // The furniture pictures; the board's database.
  std::shared_ptr<FurnitureImagesDB> furnitureImagesDB;

  // Furniture taps are taken only while true.
  bool furnitureInteractable = true;
  bool isActive = false;

  EInteriorType type() const override { return _type; }
  void Init() override;
  void DrawInterior(bool show) override;
  bool TryGetFurniture(std::int32_t id, std::int32_t& level) const override;
  std::optional<std::int32_t> GetHighestLevelFurniture() const override;

  void DrawRoom(bool show);
  void SwitchRoom(std::int32_t direction);
  void UnlockNextRoom();
  void EnableInput(bool enable);
  void ShowGlare(Furniture* item);
  // A tap on the interior: the item under it, seen by the interior camera, takes the click.
  void CheckTouch(engine::Vector2 position);
  // The interior camera; null when the scene has none.
  IMCamera* InteriorCamera() const;
  void RefreshFurnitureVisual();
  void InvalidateAllSprites();
  // The current room; null when the save points past the rooms.
  InteriorRoom* room() const;
  Furniture* GetFurniture(std::int32_t furnitureID) const;
  std::vector<Furniture*> GetAllFurniture() const;
  Furniture* GetHighestLevelFurnitureItem() const;
  // The room's position in the list; -1 for another manager's room.
  std::int32_t IndexOf(const InteriorRoom* room) const;

  // The services, as Init found them.
  std::shared_ptr<IHomeInteriorStorage> storage() const { return storage_; }
  std::shared_ptr<IHomeInteriorDataProvider> dataProvider() const { return dataProvider_; }
  std::shared_ptr<IUniversalConditionsController> conditions() const { return conditions_; }
  std::shared_ptr<IHomeController> homeController() const;

  // Plays a sound of the home when the scene data names one.
  static void PlaySound(const std::optional<AssetReference>& reference);

  void OnDestroy() override;

 protected:
  // While the interior is shown, the camera's frame of input and clamping.
  void LateUpdate() override;

 private:
  // The zoom handler: every zoom step sets the current room's bounds again, so the view stays inside the room.
  void OnZoom(float zoom);
  void ApplyRoomBounds();
  void OnFirstEnter();
  // Adds the entries a save built for fewer rooms or items lacks, at each item's minLevel.
  void BuildOrGrowSave();
  engine::Routine GlareRoutine(Furniture* item);

  std::shared_ptr<IHomeInteriorStorage> storage_;
  std::shared_ptr<IHomeInteriorDataProvider> dataProvider_;
  std::shared_ptr<IUniversalConditionsController> conditions_;
  std::shared_ptr<IPlayerStatsStorage> playerStats_;
  std::optional<engine::RoutineHandle> glareRoutine_;
  bool subscribed_ = false;
  bool zoomSubscribed_ = false;
  // The tap event CheckTouch is subscribed to; a new HUD brings a new one.
  engine::Event<engine::Vector2>* tapEvent_ = nullptr;
};
