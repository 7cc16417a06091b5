#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "content/AssetReference.h"
#include "goals/announcements/EAnnouncementType.h"

class AchievementImagesDB;
class AreaBannerDataProvider;
class IAnnounceable;

namespace engine::ui {
class Image;
}

// The banner's picture for one kind of announcement; the banner shows the subview of the kind it draws.
class AnnouncementSubview : public engine::Component {
 public:
  // The picture the subview fills.
  engine::Ref<engine::ui::Image> _image;

  EAnnouncementType AnnouncementType() const { return _announcementType; }
  // Fills the picture for the announcement; one of another class is ignored and completes at once.
  virtual engine::Task<> Setup(std::shared_ptr<IAnnounceable> announcement) = 0;

 protected:
  explicit AnnouncementSubview(EAnnouncementType type) : _announcementType(type) {}
  EAnnouncementType _announcementType;
};

// The district boss's gang portrait. The gang is generated for the picture only and is not saved; without a
// boss row, a gang or a sprite the previous picture stays.
class BossBattleSubview final : public AnnouncementSubview {
 public:
  BossBattleSubview() : AnnouncementSubview(EAnnouncementType::BossBattle) {}
  engine::Task<> Setup(std::shared_ptr<IAnnounceable> announcement) override;

 private:
  static engine::Task<> LoadBossSprite(engine::Ref<BossBattleSubview> self, std::int32_t mapId);
};

// The banner of the district that can be entered; without one the previous picture stays.
class DistrictUnlockSubview final : public AnnouncementSubview {
 public:
  DistrictUnlockSubview() : AnnouncementSubview(EAnnouncementType::DistrictUnlock) {}
  std::shared_ptr<AreaBannerDataProvider> _areaBannerDataProvider;
  engine::Task<> Setup(std::shared_ptr<IAnnounceable> announcement) override;

 private:
  static engine::Task<> LoadMapIcon(engine::Ref<DistrictUnlockSubview> self, std::int32_t districtId);
};

// The completed achievement's badge.
class AchievementSubview final : public AnnouncementSubview {
 public:
  AchievementSubview() : AnnouncementSubview(EAnnouncementType::Achievement) {}
  engine::Task<> Setup(std::shared_ptr<IAnnounceable> announcement) override;

  // The badge database's asset, loaded on the first set-up and held until the subview goes.
  AssetReference _imagesDbRef = AssetReference("achievement_images_db");
  std::shared_ptr<const AchievementImagesDB> _imagesDb;
  std::optional<AssetReference> _loadedDbRef;

 protected:
  void OnDestroy() override;

 private:
  static engine::Task<> LoadAchievementSprite(engine::Ref<AchievementSubview> self, std::string imageId);
};

// The raid's banner has no picture of its own: its set-up waits one frame.
class RaidAnnouncementSubview final : public AnnouncementSubview {
 public:
  RaidAnnouncementSubview() : AnnouncementSubview(EAnnouncementType::Raid) {}
  engine::Task<> Setup(std::shared_ptr<IAnnounceable> announcement) override;
};
