/*
 * Runs a scene's interior: it matches the save to the scene's rooms, shows one room at a time, and
 * passes taps to the furniture. Init must come first, since it fetches the services and prepares
 * the rooms and the camera; DrawInterior then opens or closes the interior. The current room is
 * not kept here but read from the save through room(), so the index must be stored before a room
 * is drawn. Input is switched as a whole by EnableInput, and the glare sweep gives it back when it
 * ends.
 */
#include "features/homeinterior/InteriorManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "board/IBoardHud.h"
#include "config/IUniversalConditionsController.h"
#include "core/IPlayerStatsStorage.h"
#include "core/InteriorOpenEvent.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"
#include "engine/Time.h"
#include "features/homeinterior/Furniture.h"
#include "features/homeinterior/IHomeController.h"
#include "features/homeinterior/IHomeInteriorDataProvider.h"
#include "features/homeinterior/IHomeInteriorStorage.h"
#include "features/homeinterior/InteriorRoom.h"
#include "platform/MSound.h"
#include "ui/IUserDialogs.h"
#include "worldmap/camera/IMCamera.h"
#include "features/homeinterior/HomeInteriorLocalizationProvider.h"

void InteriorManager::PlaySound(const std::optional<AssetReference>& reference) {
  if (reference) MSound::Play(reference);
}

// Looked up on each call and not kept; the callers test it for null.
std::shared_ptr<IHomeController> InteriorManager::homeController() const { return LocatedService<IHomeController>(); }

std::int32_t InteriorManager::IndexOf(const InteriorRoom* target) const {
  const auto at = std::find(rooms.begin(), rooms.end(), target);
  return at == rooms.end() ? -1 : static_cast<std::int32_t>(at - rooms.begin());
}

// The position of a room in `rooms` and of an item among its room's children is its index in the
// save. Reordering them in the scene would attach saved levels to other items.
void InteriorManager::BuildOrGrowSave() {
  if (!storage_->IsRoomsInitialized()) {
    std::vector<HomeInteriorRoomModel> models;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
      HomeInteriorRoomModel model;
      model.RoomID = static_cast<std::int32_t>(i);
      for (const Furniture* item : rooms[i]->gameObject().GetComponentsInChildren<Furniture>(true))
        model.FurnitureObjects.push_back(FurnitureModel{item->minLevel});
      models.push_back(std::move(model));
    }
    storage_->SetRooms(std::move(models));
    return;
  }
  // A save made before the scene had these rooms or items gets their entries at their first level.
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    const auto items = rooms[i]->gameObject().GetComponentsInChildren<Furniture>(true);
    const auto room = static_cast<std::int32_t>(i);
    const auto count = static_cast<std::int32_t>(items.size());
    // Adds the entry of a room that may have no items at all, for which the loop below would not
    // run.
    if (room >= storage_->RoomCount()) storage_->EnsureFurniture(room, 0, 0);
    // Grows one entry at a time because EnsureFurniture gives one level to all it adds, while each
    // item has its own minLevel. With 2 saved entries and 4 items it asks for 3, then for 4.
    for (std::int32_t at = storage_->FurnitureCount(room); at < count; ++at)
      storage_->EnsureFurniture(room, at + 1, items[static_cast<std::size_t>(at)]->minLevel);
  }
}

// May run more than once, so the subscriptions are guarded: two by flags, the tap event by
// remembering which event was last subscribed to.
void InteriorManager::Init() {
  gameObject().SetActive(false);
  storage_ = LocatedService<IHomeInteriorStorage>();
  dataProvider_ = LocatedService<IHomeInteriorDataProvider>();
  conditions_ = LocatedService<IUniversalConditionsController>();
  playerStats_ = LocatedService<IPlayerStatsStorage>();
  // Without the save this ends before any room is set up, and the object stays inactive from the
  // first line.
  if (!storage_) {
    engine::Log::Error("[InteriorManager] The home save is not bound; the interior stays closed.");
    return;
  }
  BuildOrGrowSave();
  // A sound name is resolved only where no reference is set yet, so a reference that is already
  // there wins over the name.
  for (auto [reference, name] : {std::pair{&enterRoomSoundRef, &enterRoomSound}, std::pair{&buyFurnitureSoundRef, &buyFurnitureSound},
                                 std::pair{&upgradeFurnitureSoundRef, &upgradeFurnitureSound},
                                 std::pair{&completeRoomSoundRef, &completeRoomSound}})
    if (!*reference && !name->empty()) *reference = MSound::FindRef(*name);
  for (InteriorRoom* room : rooms) {
    room->Init(this);
    room->gameObject().SetActive(false);
  }
  if (!subscribed_) {
    subscribed_ = true;
    storage_->OnModelUpdated().Subscribe(this, [this] { RefreshFurnitureVisual(); });
  }
  // The bonuses of items bought in earlier runs reach the stacks from the start.
  for (Furniture* item : GetAllFurniture()) item->UpdateModifiers();
  // Taps come from the HUD, which raises them only for a press that did not move (a drag pans the camera).
  if (const auto hud = LocatedService<IBoardHud>()) {
    engine::Event<engine::Vector2>* taps = hud->TapEvent();
    if (taps && taps != tapEvent_) {
      tapEvent_ = taps;
      // OnDestroy does not remove the tap subscription, so the handler holds a Ref and tests it
      // before each call, where a plain `this` could dangle.
      const engine::Ref<InteriorManager> self(this);
      taps->Subscribe([self](engine::Vector2 position) {
        if (self) self->CheckTouch(position);
      });
    }
  }
  if (IMCamera* camera = InteriorCamera()) {
    camera->Init();
    // The camera stays off until DrawInterior shows the interior.
    camera->Enable(false);
    if (!zoomSubscribed_) {
      zoomSubscribed_ = true;
      camera->ZoomEvent().Subscribe(this, [this](float zoom) { OnZoom(zoom); });
    }
  }
  if (glare) glare->SetActive(false);
}

// Both handlers were subscribed with `this` as their owner and capture it, so they must go before
// the object does.
void InteriorManager::OnDestroy() {
  if (storage_) storage_->OnModelUpdated().UnsubscribeAll(this);
  if (IMCamera* camera = InteriorCamera()) camera->ZoomEvent().UnsubscribeAll(this);
}

// Null when no camera is set or when it does not implement IMCamera, so each use tests the result.
IMCamera* InteriorManager::InteriorCamera() const { return dynamic_cast<IMCamera*>(_interiorCamera.get()); }

void InteriorManager::LateUpdate() {
  if (!isActive) return;
  if (IMCamera* camera = InteriorCamera()) camera->LateTick();
}

// The zoom value is not used; a zoom only has the current room's bounds applied to the camera
// again.
void InteriorManager::OnZoom(float) {
  if (room()) ApplyRoomBounds();
}

void InteriorManager::ApplyRoomBounds() {
  IMCamera* camera = InteriorCamera();
  const InteriorRoom* current = room();
  if (!camera || !current) return;
  const auto bounds = current->GetBounds(camera->Aspect());
  camera->SetBounds(bounds[0], bounds[1], bounds[2], bounds[3]);
}

// The ray hits only layers the interior camera draws, at any distance. The Furniture component
// must sit on the same object as the collider that was hit; any other hit is ignored.
void InteriorManager::CheckTouch(engine::Vector2 position) {
  if (!isActive) return;
  const IMCamera* camera = InteriorCamera();
  const engine::Camera* view = camera ? camera->ViewCamera() : nullptr;
  if (!view) return;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(view->ScreenPointToRay({position.x, position.y, 0}), hit,
                                std::numeric_limits<float>::infinity(), view->cullingMask))
    return;
  if (Furniture* item = hit.collider ? hit.collider->gameObject().GetComponent<Furniture>() : nullptr) item->OnClick();
}

void InteriorManager::DrawInterior(bool show) {
  IMCamera* camera = InteriorCamera();
  if (show) {
    if (camera) camera->Enable(true);
    isActive = true;
    gameObject().SetActive(true);
    DrawRoom(true);
    // Covers the items of all rooms, not just the visible one, so a later SwitchRoom needs no
    // hydrating of its own. It is the counterpart of InvalidateAllSprites on closing.
    for (InteriorRoom* room : rooms)
      for (Furniture* item : room->furnitureObjects) item->HydrateSprite();
  } else {
    InvalidateAllSprites();
    if (camera) camera->Enable(false);
    isActive = false;
    gameObject().SetActive(false);
    DrawRoom(false);
  }
  engine::Log::Info("TriggerEvent InteriorOpenEvent");
  InteriorOpenEvent opened;
  opened.isOpened = show;
  MEvent::Trigger(opened);
  EnableInput(true);
  // The count is raised in OnFirstEnter, when the tutorial is finished, so a tutorial that was
  // left early can start again.
  if (playerStats_ && playerStats_->GetStat(EPlayerStatInt::HomeEntersCount) == 0)
    if (const auto home = homeController()) home->StartTutorial([this] { OnFirstEnter(); });
  // Closing during a sweep stops the routine before its own cleanup, so the glare is hidden here.
  // Its other duty, giving input back, was already done by EnableInput above.
  if (!show && glareRoutine_) {
    StopRoutine(*glareRoutine_);
    glareRoutine_.reset();
    if (glare) glare->SetActive(false);
  }
}

void InteriorManager::OnFirstEnter() {
  if (const auto home = homeController()) home->SetInteractable(true);
  furnitureInteractable = true;
  if (playerStats_)
    playerStats_->SetStat(EPlayerStatInt::HomeEntersCount, playerStats_->GetStat(EPlayerStatInt::HomeEntersCount) + 1);
}

// Null without a save or when the saved index is outside the scene's rooms, for example when the
// save was made for more rooms.
InteriorRoom* InteriorManager::room() const {
  if (!storage_) return nullptr;
  const std::int32_t index = storage_->CurrentRoomIndex();
  if (index < 0 || index >= static_cast<std::int32_t>(rooms.size())) return nullptr;
  return rooms[static_cast<std::size_t>(index)];
}

void InteriorManager::DrawRoom(bool show) {
  // Hiding every room first leaves at most one active, whichever was shown before.
  for (InteriorRoom* each : rooms) each->gameObject().SetActive(false);
  InteriorRoom* current = room();
  if (!current) return;
  current->gameObject().SetActive(show);
  if (!show) return;
  ApplyRoomBounds();
  PlaySound(enterRoomSoundRef);
}

// The new index is stored first because DrawRoom finds its room through the save. If the move is
// refused the old index is written back: with 3 rooms, going from 2 by +1 stores 3, fails the
// range test and stores 2 again.
void InteriorManager::SwitchRoom(std::int32_t direction) {
  if (!storage_) return;
  const std::int32_t index = storage_->CurrentRoomIndex() + direction;
  storage_->SetCurrentRoomIndex(index);
  const bool inside = index >= 0 && index < static_cast<std::int32_t>(rooms.size());
  // Room 0 can be entered whatever its flag says, as BuildOrGrowSave creates every room locked.
  if (inside && (index == 0 || storage_->IsRoomUnlocked(index))) {
    DrawRoom(true);
    return;
  }
  storage_->SetCurrentRoomIndex(index - direction);
  // This text is not used through the interface but through the concrete class; if the cast fails,
  // the message shows the key itself.
  const auto texts = std::dynamic_pointer_cast<HomeInteriorLocalizationProvider>(LocatedService<IHomeInteriorLocalizationProvider>());
  if (const auto dialogs = LocatedService<IUserDialogs>())
    dialogs->Message(texts ? texts->RoomNotCompletedPreviousLocalized() : std::string("Main/room.not_completed_previous"));
  MSound::Play("error_0");
}

// Unlocks the room after the highest unlocked one, without entering it. With 4 rooms and 0 and 1
// unlocked, `last` is 1 and room 2 opens; with none unlocked `last` stays 0 and room 1 opens.
void InteriorManager::UnlockNextRoom() {
  if (!storage_) return;
  std::int32_t last = 0;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(rooms.size()); ++i)
    if (storage_->IsRoomUnlocked(i)) last = i;
  // Stops when the last room is already open, and also for an empty list, where 0 >= -1 holds.
  if (last >= static_cast<std::int32_t>(rooms.size()) - 1) return;
  engine::Log::Info(std::to_string(last + 1));
  storage_->SetRoomUnlocked(last + 1, true);
}

// Switches the badges, the home screen, the furniture and the camera together, so that none keeps
// reacting while the others are off.
void InteriorManager::EnableInput(bool enable) {
  if (const auto home = homeController()) {
    home->ShowDrawers(enable);
    home->SetInteractable(enable);
  }
  furnitureInteractable = enable;
  if (IMCamera* camera = InteriorCamera()) camera->SetInputEnabled(enable);
}

void InteriorManager::ShowGlare(Furniture* item) {
  // A sweep still running is stopped first, so two routines never move the same glare object.
  if (glareRoutine_) StopRoutine(*glareRoutine_);
  glareRoutine_.reset();
  // A hidden interior (a level set by command) shows no glare, but its input must still come back.
  if (!gameObject().activeInHierarchy()) {
    EnableInput(true);
    return;
  }
  glareRoutine_ = StartRoutine(GlareRoutine(item));
}

engine::Routine InteriorManager::GlareRoutine(Furniture* item) {
  if (glare) glare->SetActive(true);
  // The item may be destroyed while the routine waits between frames, so it is held by a Ref and
  // tested again before the mask is removed.
  engine::Ref<Furniture> shown(item);
  if (shown) shown->EnableMask(true);
  float t = 0;
  while (t < glareDuration) {
    t += engine::Time::deltaTime();
    // The last frame usually overshoots: with a duration of 1 and t at 1.02 the clamp gives
    // exactly 1, so the glare does not pass its end point.
    const float a = std::clamp(glareDuration > 0 ? t / glareDuration : 1.0f, 0.0f, 1.0f);
    // Moves from glareStartY to its mirror image: with a start of 10 the height is 10 at a = 0, 0
    // at a = 0.5 and -10 at a = 1.
    if (glare) glare->transform().SetPosition({0, glareStartY + (-glareStartY - glareStartY) * a, 0});
    engine::Wait frame = engine::NextFrame();
    co_await frame;
  }
  if (glare) glare->SetActive(false);
  if (shown) shown->EnableMask(false);
  EnableInput(true);
}

// Runs when the saved model is replaced. An open interior redraws at once; a closed one only drops
// its sprites, which DrawInterior hydrates on the next opening.
void InteriorManager::RefreshFurnitureVisual() {
  if (isActive) {
    for (Furniture* item : GetAllFurniture()) item->RefreshVisual();
    if (const auto home = homeController()) home->Draw();
    return;
  }
  InvalidateAllSprites();
  // A replaced save may hold items bought elsewhere: their bonuses reach the stacks now.
  for (Furniture* item : GetAllFurniture()) item->UpdateModifiers();
}

void InteriorManager::InvalidateAllSprites() {
  for (Furniture* item : GetAllFurniture()) item->InvalidateSprite();
}

Furniture* InteriorManager::GetFurniture(std::int32_t furnitureID) const {
  for (const InteriorRoom* each : rooms)
    if (Furniture* item = each->GetFurniture(furnitureID)) return item;
  return nullptr;
}

// `level` is left as it was when the item is not found.
bool InteriorManager::TryGetFurniture(std::int32_t id, std::int32_t& level) const {
  const Furniture* item = GetFurniture(id);
  if (!item) return false;
  level = item->Level();
  return true;
}

std::vector<Furniture*> InteriorManager::GetAllFurniture() const {
  std::vector<Furniture*> all;
  for (const InteriorRoom* each : rooms) all.insert(all.end(), each->furnitureObjects.begin(), each->furnitureObjects.end());
  return all;
}

// Starting at -1 lets an item of level 0 win. The comparison is strict, so on a tie the earlier
// room keeps its place: room tops of 2, 5 and 5 give the item of the second room.
Furniture* InteriorManager::GetHighestLevelFurnitureItem() const {
  Furniture* best = nullptr;
  std::int32_t level = -1;
  for (const InteriorRoom* each : rooms) {
    // A room without furniture is passed over before it is asked for its highest item.
    Furniture* top = each->furnitureObjects.empty() ? nullptr : each->GetHighestLevelFurniture();
    if (top && top->Level() > level) {
      best = top;
      level = top->Level();
    }
  }
  return best;
}

// An empty result means no item was found, which differs from a found item at level 0.
std::optional<std::int32_t> InteriorManager::GetHighestLevelFurniture() const {
  const Furniture* top = GetHighestLevelFurnitureItem();
  return top ? std::optional<std::int32_t>(top->Level()) : std::nullopt;
}
