/*
 * Takes one piece of furniture through its levels: it reads and writes the level through the
 * interior manager's storage, judges the next step by condition and price, and turns the level
 * into a picture, a bonus and an animation. Init has to come first, because the room it sets is
 * the way to the storage, the conditions and the picture database. Upgrade stores the new level,
 * then starts a detached sequence that loads the picture, blocks input and leaves the rest to
 * animation events. Hydration places the current level's picture without animation, event or input
 * block. Both coroutines hold the item by a Ref and test it after waiting.
 */
#include "features/homeinterior/Furniture.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <fmt/format.h>

#include "config/IUniversalConditionsController.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/UIUtils.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/Economy.h"
#include "economy/currency/ModifierStack.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/homeinterior/FurnitureImagesDB.h"
#include "features/homeinterior/IHomeController.h"
#include "features/homeinterior/IHomeInteriorStorage.h"
#include "features/homeinterior/InteriorManager.h"
#include "features/homeinterior/InteriorRoom.h"
#include "platform/MSound.h"

// `level` is a zero-based index here: UpdateSprite passes the item's level minus one. With three
// entries, index 7 takes entry 2 and index -1, from an item at level 0, takes entry 0. The empty
// list must leave first, since the clamp would otherwise get an upper bound of -1.
void FurnitureSO::SetSpriteData(engine::Transform& frame, std::int32_t level) const {
  if (spriteDataList.empty()) return;
  const auto at = static_cast<std::size_t>(std::clamp<std::int32_t>(level, 0, static_cast<std::int32_t>(spriteDataList.size()) - 1));
  frame.SetLocalPosition(spriteDataList[at].offset);
  frame.SetLocalScale(spriteDataList[at].scale);
}

void Furniture::Init(const FurnitureInfo* info_, InteriorRoom* room_) {
  info = info_;
  room = room_;
  if (rend) {
    spriteRenderer_ = rend->GetComponent<engine::SpriteRenderer>();
    spriteMask_ = rend->GetComponent<engine::SpriteMask>();
  }
  // Works only after the mask lookup above; before it there is no mask to switch off.
  EnableMask(false);
  // The base that UpdateSprite adds to each level's offset, taken from the same transform it
  // moves. It must be read before the first picture is placed, or an offset would become part of
  // the base.
  initialPosition_ = (rend ? rend->transform() : transform()).localPosition();
}

// Looks the level up anew on each call, so a caller that waits in between can see it change. A
// missing room, manager or storage also gives -1, which the checks below treat as "no step
// possible".
std::int32_t Furniture::Level() const {
  const InteriorManager* manager = room ? room->interiorManager : nullptr;
  const auto storage = manager ? manager->storage() : nullptr;
  return storage ? storage->GetFurnitureLevel(room->Index(), room->GetIndex(this)) : -1;
}

void Furniture::SetLevel(std::int32_t level) {
  const InteriorManager* manager = room ? room->interiorManager : nullptr;
  if (const auto storage = manager ? manager->storage() : nullptr)
    storage->SetFurnitureLevel(room->Index(), room->GetIndex(this), level);
}

std::int32_t Furniture::GetMaxLevel() const { return info ? static_cast<std::int32_t>(info->prices.size()) : 0; }

bool Furniture::IsMaxLevel() const { return Level() >= GetMaxLevel(); }

engine::Vector3 Furniture::drawerPosition() const { return transform().position() + drawerOffset; }

// The condition is indexed by the current level: an item at level 2 needs ConditionIds[2] to reach
// level 3. Without a conditions controller the item counts as locked.
bool Furniture::IsUnlocked() const {
  const std::int32_t level = Level();
  if (!info || level < 0 || level >= static_cast<std::int32_t>(info->ConditionIds.size())) {
    engine::Log::Error("Конфиг не заполнен: количество ConditionIds для данного типа мебели меньше чем число уровней");
    return false;
  }
  const InteriorManager* manager = room ? room->interiorManager : nullptr;
  const auto conditions = manager ? manager->conditions() : nullptr;
  return conditions && conditions->IsConditionSatisfied(info->ConditionIds[static_cast<std::size_t>(level)]);
}

// The order matters. The maximum is tested first, so a finished item does not log IsUnlocked's
// configuration error, and together the two tests keep the price index in range: IsUnlocked
// refuses level -1 and IsMaxLevel refuses a level at or past the price count.
bool Furniture::CanBeUpgraded() const {
  if (IsMaxLevel() || !IsUnlocked()) return false;
  return Economy::CanBuy(info->prices[static_cast<std::size_t>(Level())]);
}

// The first modifier entry speaks for the whole item in the type, the text and the percent shown.
std::shared_ptr<const ModifierStackInfoData> Furniture::GetModifierInfo() const {
  return info && !info->modifiers.empty() ? info->modifiers.front().first : nullptr;
}

std::int32_t Furniture::PercentAtLevel(std::int32_t level) const {
  if (!info || info->modifiers.empty() || level <= 0) return 0;
  const auto& values = info->modifiers.front().second;
  const auto at = static_cast<std::size_t>(level - 1);
  return at < values.size() ? values[at] : 0;
}

// Differs from PercentAtLevel past the end of the list: with values 5, 10, 15, level 2 gives 10 in
// both, but level 4 gives 15 here and 0 there.
std::int32_t Furniture::GetModifierValue() const {
  const std::int32_t level = Level();
  if (!info || info->modifiers.empty() || level <= 0) return 0;
  const auto& values = info->modifiers.front().second;
  return level - 1 < static_cast<std::int32_t>(values.size()) ? values[static_cast<std::size_t>(level - 1)] : values.back();
}

EModifierStackType Furniture::GetModifierType() const {
  const auto key = GetModifierInfo();
  return key ? key->type() : EModifierStackType::None;
}

std::string Furniture::GetStatText() const {
  const auto key = GetModifierInfo();
  return key ? key->localizedDesc() : std::string();
}

// Adding 0.5 before the floor rounds to the nearest hundredth, which removes the small error the
// float division and sum can leave: 33 becomes about 1.33, then 133 after the floor, then 1.33.
float Furniture::Multiplier(std::int32_t percent) {
  const float value = static_cast<float>(percent) / 100.0f + 1.0f;
  return std::floor(value * 100.0f + 0.5f) / 100.0f;
}

void Furniture::UpdateModifiers() {
  if (!info || Level() <= 0) return;
  // The modifier objects are made once and kept, so later calls find the same ones in the stacks
  // and change their value instead of adding a second bonus. They start at 1.0, the multiplier of
  // 0 percent.
  if (modifiers_.empty())
    for (std::size_t i = 0; i < info->modifiers.size(); ++i) modifiers_.push_back(std::make_shared<Modifier>(1.0f));
  for (std::size_t i = 0; i < info->modifiers.size(); ++i) {
    const auto& key = info->modifiers[i].first;
    if (!ModifierStacksManager::HasModifier(key, modifiers_[i])) ModifierStacksManager::AddModifier(key, modifiers_[i]);
    modifiers_[i]->value = Multiplier(GetModifierValue());
  }
}

// Checks neither condition nor price, so the caller has to settle both before. The level is stored
// first because the sequence reads it back from the save.
void Furniture::Upgrade() {
  SetLevel(Level() + 1);
  RefreshVisual();
}

void Furniture::RefreshVisual() {
  engine::Task<> running = RefreshVisualAsync(engine::Ref<Furniture>(this));
  running.Forget();
}

engine::Task<> Furniture::RefreshVisualAsync(engine::Ref<Furniture> self) {
  // Cleared up front, so a hydration asked for while the new picture loads does not take the old
  // one as current.
  self->_spriteHydrated = false;
  std::shared_ptr<engine::Sprite> sprite;
  InteriorManager* manager = self->room ? self->room->interiorManager : nullptr;
  // An item not bought yet has no picture to ask for.
  if (manager && manager->furnitureImagesDB && self->info && self->Level() > 0) {
    // The local pointer keeps the database alive while the load is suspended. Levels count from 1
    // and sprites from 0, so level 2 asks for index 1.
    const std::shared_ptr<FurnitureImagesDB> images = manager->furnitureImagesDB;
    engine::Task<std::shared_ptr<engine::Sprite>> loading = images->GetSprite(self->info->FurnitureType, self->Level() - 1);
    sprite = co_await loading;
  }
  // The item may have been destroyed during the load; the manager is fetched again below for the
  // same reason.
  if (!self) co_return;
  manager = self->room ? self->room->interiorManager : nullptr;
  if (manager) manager->EnableInput(false);
  const std::int32_t level = self->Level();
  // The presentation follows half a second later; its animation's events place the picture and start the
  // glare, which gives the input back.
  engine::Task<> presenting = [](engine::Ref<Furniture> item, std::shared_ptr<engine::Sprite> picture) -> engine::Task<> {
    // Item and picture come in as parameters, not captures: parameters live in the coroutine's
    // frame, while the lambda object is gone once the full expression ends.
    engine::Wait delay = engine::Delay(0.5f, engine::TimeKind::Scaled);
    co_await delay;
    if (!item) co_return;
    const std::int32_t now = item->Level();
    // A first purchase needs its picture before "Show" plays. A later upgrade keeps the old
    // picture until the animation's Middle event swaps it.
    if (now == 1) item->UpdateSprite(picture);
    if (item->animator) item->animator->Play(now == 1 ? "Show" : "Upgrade", 0, 0);
    engine::Ref<Furniture> owner = item;
    item->OnAnimationEvent = [owner, picture, now](FurnitureAnimationEvent e) {
      if (!owner) return;
      if (e == FurnitureAnimationEvent::End) {
        if (owner->room && owner->room->interiorManager) owner->room->interiorManager->ShowGlare(owner.get());
      } else if (e == FurnitureAnimationEvent::Middle && now > 1) {
        owner->UpdateSprite(picture);
      }
    };
    // Without an animation nothing would raise the events: the item ends its presentation at once.
    if (!item->animator) {
      // No Middle event will come, so an upgrade's picture is placed here; level 1 already has its
      // own. The End event then goes through the handler just installed and reaches the glare.
      if (now > 1) item->UpdateSprite(picture);
      item->AnimationEvent(FurnitureAnimationEvent::End);
    }
  }(self, sprite);
  // Not awaited, so the room's reaction, the bonus and the event below do not wait for the
  // animation.
  presenting.Forget();
  if (self->room) {
    if (level == 1)
      self->room->OnBuyFurniture();
    else
      self->room->OnUpgradeFurniture();
  }
  // Comes before the event, so its listeners run after the bonus has been updated.
  self->UpdateModifiers();
  PlayEvent_UpgradeHome upgraded;
  upgraded.furnitureID = self->furnitureID;
  upgraded.level = level;
  MEvent::Trigger(upgraded);
}

void Furniture::UpdateSprite(std::shared_ptr<engine::Sprite> sprite) {
  const std::int32_t level = Level();
  engine::Transform& frame = rend ? rend->transform() : transform();
  if (furnitureSO) furnitureSO->SetSpriteData(frame, level - 1);
  // Relies on SetSpriteData having just replaced the position with the level's offset: base (1, 2,
  // 0) and offset (0, 3, 0) give (1, 5, 0), however often the picture is placed.
  frame.SetLocalPosition(frame.localPosition() + initialPosition_);
  if (spriteRenderer_) spriteRenderer_->SetSprite(sprite);
  if (spriteMask_) spriteMask_->sprite = sprite;
  // A missing picture above level 0 leaves the flag false, so the next HydrateSprite tries again.
  // At level 0 no picture is the right result.
  _spriteHydrated = sprite != nullptr || level == 0;
}

std::string Furniture::Describe(std::int32_t level) const {
  return fmt::format("id={0} type={1} level={2}", furnitureID,
                     info ? engine::Enum::ToString(info->FurnitureType) : std::string(), level);
}

void Furniture::HydrateSprite() {
  engine::Task<> running = HydrateSpriteAsync(engine::Ref<Furniture>(this));
  running.Forget();
}

engine::Task<> Furniture::HydrateSpriteAsync(engine::Ref<Furniture> self) {
  const std::int32_t level = self->Level();
  // The flag alone is not enough: above level 0 the renderer must also still hold a sprite, or the
  // picture is loaded again.
  if (self->_spriteHydrated && (level == 0 || (self->spriteRenderer_ && self->spriteRenderer_->sprite()))) co_return;
  try {
    std::shared_ptr<engine::Sprite> sprite;
    // Three attempts with a pause of half a second between them, so at most two pauses. A level 0
    // item leaves in the first round without asking for anything.
    for (int attempt = 1; attempt <= SpriteAttempts; ++attempt) {
      InteriorManager* manager = self->room ? self->room->interiorManager : nullptr;
      // An item not bought yet shows no picture: there is none to ask for.
      if (manager && manager->furnitureImagesDB && self->info && level > 0) {
        const std::shared_ptr<FurnitureImagesDB> images = manager->furnitureImagesDB;
        engine::Task<std::shared_ptr<engine::Sprite>> loading = images->GetSprite(self->info->FurnitureType, level - 1);
        sprite = co_await loading;
      }
      if (!self) co_return;
      if (sprite || level == 0) break;
      if (attempt < SpriteAttempts) {
        engine::Wait pause = engine::Delay(SpriteRetryDelaySeconds, engine::TimeKind::Realtime);
        co_await pause;
        if (!self) co_return;
      }
    }
    if (!sprite && level > 0)
      engine::Log::Error(fmt::format("[Furniture] Спрайт не приехал за {0} попыток: ", SpriteAttempts) +
                         self->Describe(level));
    // Runs without a sprite too: the frame is still placed, and the flag stays false above level
    // 0.
    self->UpdateSprite(std::move(sprite));
  } catch (const std::exception& e) {
    // The task is detached, so no caller would receive the error. The item may be gone by now, and
    // Describe needs it.
    if (self)
      engine::Log::Error(fmt::format("[Furniture] Гидратация упала: {0}\n{1}", self->Describe(level), e.what()));
  }
}

void Furniture::OnClick() {
  const InteriorManager* manager = room ? room->interiorManager : nullptr;
  if (UIUtils::IsPointerOverUIObject() || !manager || !manager->furnitureInteractable) return;
  MSound::Play("click_0");
  if (const auto home = manager->homeController()) home->OpenFurniture(FurnitureWindowData{engine::Ref<Furniture>(this)});
}

void Furniture::EnableMask(bool enable) {
  if (spriteMask_) spriteMask_->SetEnabled(enable);
}

void Furniture::AnimationEvent(FurnitureAnimationEvent e) {
  // Calling an empty std::function throws, and the handler is empty until the first level change
  // sets it.
  if (OnAnimationEvent) OnAnimationEvent(e);
}
