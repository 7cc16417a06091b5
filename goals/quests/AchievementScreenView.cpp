/*
 * Loads the badge database when the window first needs it, shows the badge of the current
 * achievement, and gives the asset back when the window is destroyed. The window can go while a
 * coroutine is suspended, so the coroutines hold an engine::Ref to it and test that again after
 * each co_await before touching a member.
 */
#include "goals/quests/AchievementScreenView.h"

#include <string>
#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "goals/achievements/AchievementCheats.h"

engine::Task<std::shared_ptr<const AchievementImagesDB>> AchievementScreenView::LoadAchievementImagesAsync(
    engine::Ref<AchievementScreenView> self) {
  if (!self) co_return nullptr;
  if (self->_achievementImagesDb) co_return self->_achievementImagesDb;
  const auto assets = LocatedService<IRemoteAssetsManager>();
  if (!assets) co_return nullptr;
  // Copied before the wait, because the release below must name the same asset even when the
  // window, and its member, are gone.
  const AssetReference reference = self->questEventImagesAssetRef;
  engine::Task<std::shared_ptr<engine::Object>> loading =
      assets->LoadDataAsync(reference, false, &AchievementImagesDB::Read);
  const std::shared_ptr<engine::Object> asset = co_await loading;
  const auto loaded = std::dynamic_pointer_cast<const AchievementImagesDB>(asset);
  // The window went meanwhile, or another load finished first: this one's reference is not kept.
  if (!self || self->_achievementImagesDb || !loaded) {
    // An asset of another type ends here too: the cast gave null, but the load still has to be
    // released.
    if (asset) assets->ReleaseAsset(reference);
    co_return self ? self->_achievementImagesDb : nullptr;
  }
  self->_achievementImagesDb = loaded;
  // Kept beside the database so that OnDestroy releases the reference that was loaded, whatever
  // questEventImagesAssetRef holds by then.
  self->_loadedImagesRef = reference;
  co_return loaded;
}

engine::Task<> AchievementScreenView::SetImage(ScreenWithRewardsData data) {
  engine::Ref<AchievementScreenView> self(this);
  engine::Task<std::shared_ptr<const AchievementImagesDB>> load = LoadAchievementImagesAsync(self);
  const std::shared_ptr<const AchievementImagesDB> database = co_await load;
  if (!self || !self->questImage || !database) co_return;
  engine::Task<std::shared_ptr<engine::Sprite>> lookup = database->GetBadge(data.image);
  std::shared_ptr<engine::Sprite> sprite = co_await lookup;
  if (!self || !self->questImage) co_return;
  // A badge that is not found hides the image. The test has to come before the next line moves the
  // sprite away.
  self->questImage->gameObject().SetActive(sprite != nullptr);
  self->questImage->SetSprite(std::move(sprite));
  self->questImage->SetColor(IsCompleted(data) ? self->_completedAchievmentIconColor
                                               : self->_notCompletedAchievmentIconColor);
}

void AchievementScreenView::DevCompleteItem() {
  const std::string id = currentData().Id;
  AchievementCheats::Cmd_Ach_Get(id);
  Hide();
}

void AchievementScreenView::OnDestroy() {
  if (_achievementImagesDb) {
    _achievementImagesDb.reset();
    const auto assets = LocatedService<IRemoteAssetsManager>();
    if (assets && _loadedImagesRef) assets->ReleaseAsset(*_loadedImagesRef);
  }
  _loadedImagesRef.reset();
  QuestScreenView::OnDestroy();
}
