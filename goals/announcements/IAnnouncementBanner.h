#pragma once

#include <memory>

class IAnnounceable;

// The HUD's announcement banner, as the features below the HUD reach it; every call does nothing, or
// answers false, while there is no HUD.
class IAnnouncementBanner {
 public:
  virtual ~IAnnouncementBanner() = default;
  // Shows this announcement in place of whatever the banner shows.
  virtual void Draw(std::shared_ptr<IAnnounceable> announcement) = 0;
  // Drops the shown announcement and hides the banner at once, without its hide callback.
  virtual void ClearCurrentAnnouncement() = 0;
  // The banner's root is active.
  virtual bool IsActive() const = 0;
};
