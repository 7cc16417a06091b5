#pragma once

#include <cstdint>
#include <memory>

#include "goals/announcements/IAnnounceable.h"

// A district that can now be entered; its tap opens the area completion screen while the HUD exists.
class DistrictUnlockAnnouncement final : public AnnounceableBase {
 public:
  static constexpr const char* Title = "Main/announcement.district.title";
  static constexpr const char* Subtitle = "Main/announcement.district.subtitle";

  explicit DistrictUnlockAnnouncement(std::int32_t districtId) : DistrictId(districtId) {}

  EAnnouncementType Type() const override { return EAnnouncementType::DistrictUnlock; }
  std::function<void()> OnClickAction() const override;
  std::string TitleKey() const override { return Title; }
  std::string SubtitleKey() const override { return Subtitle; }

  // The index of the district that can be entered.
  const std::int32_t DistrictId;
};

// Decides when the HUD's banner may show an announcement: at once on a free board, else it keeps the one
// latest announcement and tries again when the HUD changes state or a covering screen closes.
class IAnnouncementManager {
 public:
  virtual ~IAnnouncementManager() = default;
  // Shows it at once when allowed, else keeps it as the single pending one; dropped without a HUD.
  virtual void ShowAnnouncement(std::shared_ptr<IAnnounceable> announcement) = 0;
  // Drops the pending announcement; the banner is left as it is.
  virtual void ClearPendingAnnouncement() = 0;
};
