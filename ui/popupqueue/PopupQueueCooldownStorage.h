#pragma once

#include <optional>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "playerdata/AbstractPlayerDataStorage.h"
#include "ui/popupqueue/IPopupQueueCooldownStorage.h"
#include "ui/popupqueue/PopupQueueCooldownModel.h"

// Holds and persists the popup queue's cooldown end. A missing model reads as no cooldown; it is made
// by the first write.
class PopupQueueCooldownStorage final : public AbstractPlayerDataStorage<PopupQueueCooldownModel>,
                                        public IPopupQueueCooldownStorage {
 public:
  using Interfaces =
      engine::di::Implements<IPopupQueueCooldownStorage, IPlayerDataStorage, engine::IDisposable>;

  // Text without a zone is read as UTC, text with one converted to UTC. Unreadable text is logged and
  // counts as none; it stays stored until the next write.
  std::optional<engine::DateTime> GetCooldownEndTimeUtc() const override;
  void SetCooldownEndTimeUtc(std::optional<engine::DateTime> value) override;
};
