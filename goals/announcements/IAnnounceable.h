#pragma once

#include <functional>
#include <string>

#include "goals/announcements/EAnnouncementType.h"

// One message of the HUD's announcement banner. It is made with its data and stays unchanged apart from
// its hide callback.
class IAnnounceable {
 public:
  virtual ~IAnnounceable() = default;
  // The banner chooses the picture's subview by it.
  virtual EAnnouncementType Type() const = 0;
  // Runs when the player taps the banner; empty when the tap only closes it.
  virtual std::function<void()> OnClickAction() const = 0;
  // Runs when the banner closes; empty unless set.
  virtual std::function<void()> OnHideCallback() const = 0;
  virtual void SetOnHideCallback(std::function<void()> callback) = 0;
  // Localization keys of the banner's title and subtitle.
  virtual std::string TitleKey() const = 0;
  virtual std::string SubtitleKey() const = 0;
};

// The hide callback every announcement keeps the same way.
class AnnounceableBase : public IAnnounceable {
 public:
  std::function<void()> OnHideCallback() const override { return _onHideCallback; }
  void SetOnHideCallback(std::function<void()> callback) override { _onHideCallback = std::move(callback); }

 private:
  std::function<void()> _onHideCallback;
};
