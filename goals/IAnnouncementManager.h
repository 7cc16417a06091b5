#pragma once

#include <cstdint>
#include <memory>

// Something the HUD's announcement banner can show.
class IAnnounceable {
 public:
  virtual ~IAnnounceable() = default;
};

// A newly reachable district; its tap opens the area completion screen.
class DistrictUnlockAnnouncement final : public IAnnounceable {
 public:
  explicit DistrictUnlockAnnouncement(std::int32_t districtIndex) : districtIndex(districtIndex) {}
  std::int32_t districtIndex;
};

// The queue of the HUD's announcement banners.
class IAnnouncementManager {
 public:
  virtual ~IAnnouncementManager() = default;
  // Shows it at once when allowed, else keeps it as the single pending one.
  virtual void ShowAnnouncement(std::shared_ptr<IAnnounceable> announcement) = 0;
  // Drops the pending announcement.
  virtual void ClearPendingAnnouncement() = 0;
};
