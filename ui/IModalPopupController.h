#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/EItemType.h"
#include "engine/Enum.h"
#include "engine/task/Task.h"

class ItemCommonVisualData;

DROMAK_ENUM(EModalViewMode, std::int32_t, OnlyConfirmMode = 0, HaveChoiceMode = 1)
DROMAK_ENUM(EModalPopupSize, std::int32_t, OnlyDescription = 0, TitleAndDescription = 1,
            ImageAndDescription = 2, WithProgressBar = 3, LevelPurchaseConfirmation = 4)

// One modal popup request; a new one has every field empty. Keys are localization keys.
struct ModalPopupParams {
  // Wins over DescriptionText when set.
  std::string DescriptionKey;
  // The OK and confirm labels; "PopupInfo/modal.ok" when empty.
  std::string ConfirmationKey;
  // The cancel label; "PopupInfo/modal.no" when empty.
  std::string CancelationKey;
  // Rich text shown as it stands (links included) when no DescriptionKey is set.
  std::string DescriptionText;
  // Called with the link id when the player taps a link inside the description.
  std::function<void(const std::string&)> linkAction;
  // No title when empty.
  std::string TitleKey;
  // Event icon id; no icon when empty.
  std::string SpriteKey;
  // 0 to 1; read by UpdateModal only, so a new popup's bar starts empty.
  float Progress = 0;
  EItemType ItemType = EItemType::None;
  // The amount row's text; no amount row when empty.
  std::string Amount;
  // For the level purchase subview.
  std::shared_ptr<const ItemCommonVisualData> Reward1ViewData;
  std::shared_ptr<const ItemCommonVisualData> Reward2ViewData;
  std::int32_t PurchaseCost = 0;
  // Set by the pass's level purchase; the popup service does not read it.
  std::int32_t TargetLevel = 0;
  bool IsPremiumLocked = false;
};

// Queued modal alert and choice popups, one on screen at a time, first in first out.
class IModalPopupController {
 public:
  virtual ~IModalPopupController() = default;
  // Queues the request and returns at once. Completes, after the popup has hidden, with true for OK or
  // confirm and false for cancel, a forced close or a request that cannot be drawn.
  virtual engine::Task<bool> ShowModal(ModalPopupParams data, EModalViewMode mode, EModalPopupSize size) = 0;
  // Redraws the popup on screen with data's title key, description text and progress.
  virtual void UpdateModal(ModalPopupParams data) = 0;
  // Answers the request on screen as cancelled; nothing when none is.
  virtual void ForceClose() = 0;
};
