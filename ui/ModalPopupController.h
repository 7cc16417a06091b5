#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/Enum.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

DROMAK_ENUM(EModalViewMode, std::int32_t, OnlyConfirmMode = 0, HaveChoiceMode = 1)
DROMAK_ENUM(EModalPopupSize, std::int32_t, OnlyDescription = 0, TitleAndDescription = 1,
            ImageAndDescription = 2, WithProgressBar = 3, LevelPurchaseConfirmation = 4)

// One modal popup request; a new one has every field empty.
struct ModalPopupParams {
  std::string DescriptionKey;
  std::string ConfirmationKey;
  // Rich text shown as it stands.
  std::string DescriptionText;
  // Called with the link id when the player taps a link inside the description.
  std::function<void(const std::string&)> linkAction;
};

class IModalPopupController {
 public:
  virtual ~IModalPopupController() = default;
  // Queues the request; it shows when no earlier one is open. True for confirm, false for cancel.
  virtual engine::Task<bool> ShowModal(ModalPopupParams data, EModalViewMode mode, EModalPopupSize size) = 0;
};

// The least modal popup controller until the UI framework lands: requests queue and show one at a time,
// the shown one is logged, and the player's answer arrives through Press (or a tapped link through TapLink).
class ModalPopupController : public IModalPopupController {
 public:
  struct Shown {
    ModalPopupParams params;
    EModalViewMode mode;
    EModalPopupSize size;
  };

  engine::Task<bool> ShowModal(ModalPopupParams data, EModalViewMode mode, EModalPopupSize size) override;

  // The popup on screen, if any.
  const Shown* Current() const;
  std::size_t QueuedCount() const { return _queue.size(); }
  // The player pressed a button of the shown popup: confirm (true) or cancel (false). False when none shows
  // or when cancel is pressed on a popup without that button.
  bool Press(bool confirm);
  // The player tapped a link of the shown popup's description.
  bool TapLink(const std::string& linkId);

 private:
  struct Request {
    Shown shown;
    engine::TaskCompletionSource<bool> answer;
  };
  void ShowHead();

  std::deque<Request> _queue;
};
