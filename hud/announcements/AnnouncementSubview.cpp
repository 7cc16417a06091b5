/*
 * Fills the banner's picture for several kinds of announcement. A Setup override narrows the
 * announcement by dynamic_cast and passes the id it needs to a static loader coroutine, which
 * awaits its asset and then tests its Ref again before touching the image, since the subview may
 * be destroyed during the wait. The raid kind loads nothing. The achievement kind also keeps a
 * badge database between set-ups and gives it back in OnDestroy.
 */
#include "hud/announcements/AnnouncementSubview.h"

#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "economy/visuals/EnemyProfileVisualData.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Graphic.h"
#include "features/raids/RaidAnnouncement.h"
#include "fight/BossBattleAnnouncement.h"
#include "fight/BossData.h"
#include "fight/IBossDataProvider.h"
#include "fight/IMobGenerationService.h"
#include "fight/MobData.h"
#include "goals/achievements/AchievementAnnouncement.h"
#include "goals/announcements/IAnnounceable.h"
#include "worldmap/areas/AreaBannerDataProvider.h"

engine::Task<> BossBattleSubview::Setup(std::shared_ptr<IAnnounceable> announcement) {
  const auto* boss = dynamic_cast<const BossBattleAnnouncement*>(announcement.get());
  if (!boss) co_return;
  // The map id goes into the loader by value, and this coroutine holds the announcement by
  // shared_ptr, so neither depends on the caller while the load runs.
  engine::Task<> load = LoadBossSprite(engine::Ref<BossBattleSubview>(this), boss->MapId);
  co_await load;
}

engine::Task<> BossBattleSubview::LoadBossSprite(engine::Ref<BossBattleSubview> self, std::int32_t mapId) {
  const auto bosses = LocatedService<IBossDataProvider>();
  const auto mobs = LocatedService<IMobGenerationService>();
  const auto visuals = LocatedService<IDromakVisualProvider>();
  const auto row = bosses ? bosses->GetBossData(mapId) : nullptr;
  if (!row || !mobs || !visuals) co_return;
  const MobData gang = mobs->GenerateForBossfight(row->MobPresetIds);
  if (gang.mobsters.empty()) co_return;
  // The gang is a local of this coroutine, so its mobsters list stays alive through the wait
  // below.
  engine::Task<EnemyProfileVisual> visual = visuals->GetEnemyProfileVisual(gang.mobsters);
  const EnemyProfileVisual profile = co_await visual;
  if (self && self->_image && profile.Sprite) self->_image->SetSprite(profile.Sprite);
}

engine::Task<> DistrictUnlockSubview::Setup(std::shared_ptr<IAnnounceable> announcement) {
  const auto* district = dynamic_cast<const DistrictUnlockAnnouncement*>(announcement.get());
  if (!district) co_return;
  engine::Task<> load = LoadMapIcon(engine::Ref<DistrictUnlockSubview>(this), district->DistrictId);
  co_await load;
}

engine::Task<> DistrictUnlockSubview::LoadMapIcon(engine::Ref<DistrictUnlockSubview> self, std::int32_t districtId) {
  // A shared copy keeps the provider alive through the wait, even if the subview goes with its
  // member.
  const auto banners = self->_areaBannerDataProvider;
  if (!banners) {
    engine::Log::Warning("DistrictUnlockSubview: AreaBannerDataProvider is not assigned.");
    co_return;
  }
  engine::Task<std::shared_ptr<engine::Sprite>> load = banners->GetAreaBannerSprite(districtId);
  const std::shared_ptr<engine::Sprite> sprite = co_await load;
  if (self && self->_image && sprite) self->_image->SetSprite(sprite);
}

engine::Task<> RaidAnnouncementSubview::Setup(std::shared_ptr<IAnnounceable>) {
  // The raid has no picture of its own: its frame's badge names it, and an image without a sprite would
  // draw a blank square over the badge.
  if (_image) _image->gameObject().SetActive(false);
  engine::Wait frame = engine::NextFrame();
  co_await frame;
}

engine::Task<> AchievementSubview::Setup(std::shared_ptr<IAnnounceable> announcement) {
  if (!announcement || announcement->Type() != EAnnouncementType::Achievement) co_return;
  const auto* achievement = dynamic_cast<const AchievementAnnouncement*>(announcement.get());
  if (!achievement) co_return;
  engine::Task<> load = LoadAchievementSprite(engine::Ref<AchievementSubview>(this), achievement->ImageId);
  co_await load;
}

engine::Task<> AchievementSubview::LoadAchievementSprite(engine::Ref<AchievementSubview> self, std::string imageId) {
  // Blanked before any wait, so an earlier achievement's badge does not stand in for this one
  // while it loads or when no database comes.
  if (self->_image) self->_image->SetSprite(nullptr);
  if (!self->_imagesDb) {
    const auto assets = LocatedService<IRemoteAssetsManager>();
    if (assets) {
      // Copied because the release below must name the same asset when self may already be gone.
      const AssetReference reference = self->_imagesDbRef;
      engine::Task<std::shared_ptr<engine::Object>> loading =
          assets->LoadDataAsync(reference, false, &AchievementImagesDB::Read);
      const std::shared_ptr<engine::Object> asset = co_await loading;
      const auto loaded = std::dynamic_pointer_cast<const AchievementImagesDB>(asset);
      // The subview went meanwhile, or another set-up's load finished first: this one keeps nothing.
      if (!self || self->_imagesDb || !loaded) {
        // Two set-ups that overlap can both find no database and both load it; the first to resume
        // stores its result, the second releases its own and goes on with the stored one. An asset
        // of another class is released here too.
        if (asset) {
          if (const auto located = LocatedService<IRemoteAssetsManager>()) located->ReleaseAsset(reference);
        }
        if (!self) co_return;
      } else {
        self->_imagesDb = loaded;
        // Kept as a pair with the database: OnDestroy releases this reference, once, for the one
        // load that was stored.
        self->_loadedDbRef = reference;
      }
    }
  }
  if (!self->_imagesDb) co_return;
  // A shared copy, because OnDestroy may reset the member during the lookup.
  const std::shared_ptr<const AchievementImagesDB> imagesDb = self->_imagesDb;
  engine::Task<std::shared_ptr<engine::Sprite>> lookup = imagesDb->GetBadge(std::move(imageId));
  const std::shared_ptr<engine::Sprite> sprite = co_await lookup;
  if (self && self->_image) self->_image->SetSprite(sprite);
}

// A load still under way is not ended here: the loader releases its own asset when it finds self
// gone.
void AchievementSubview::OnDestroy() {
  if (!_imagesDb) return;
  _imagesDb.reset();
  const auto assets = LocatedService<IRemoteAssetsManager>();
  if (assets && _loadedDbRef) assets->ReleaseAsset(*_loadedDbRef);
  _loadedDbRef.reset();
}
