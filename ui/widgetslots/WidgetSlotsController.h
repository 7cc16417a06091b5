#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "startup/foundation/Initializables.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/IWidgetSlotsDataProvider.h"

class IWidgetSlotContainer;

// Places feature widgets into the HUD's side panels. Until the HUD exists, placed widgets wait in an
// inactive holder object that survives scene changes; once the HUD is up they are mounted on their sides
// and the holder goes. A side panel with an IWidgetSlotContainer orders its widgets itself; on a plain panel
// the slots stand first, the highest priority first.
class WidgetSlotsController final : public IWidgetSlotsController,
                                    public IInitializable,
                                    public engine::IDisposable {
 public:
  static constexpr const char* PendingHolderName = "[WidgetSlotsController] PendingHolder";

  using Inject = engine::di::Deps<IWidgetSlotsDataProvider>;
  using Interfaces = engine::di::Implements<IWidgetSlotsController, IInitializable, engine::IDisposable>;

  explicit WidgetSlotsController(std::shared_ptr<IWidgetSlotsDataProvider> data);
  ~WidgetSlotsController() override;

  // Makes the holder and starts waiting, once a frame, for the HUD.
  void Initialize() override;
  bool TryPlace(const std::string& slotId, engine::Transform* view) override;
  void SetActive(const std::string& slotId, bool active) override;
  void Remove(const std::string& slotId) override;
  // Stops the wait, forgets every slot and destroys the holder; widgets still in it are taken out first.
  void Dispose() override;

  bool IsUiReady() const { return _uiReady; }

 private:
  struct Slot {
    WidgetSlotConfigData Data;
    engine::Ref<engine::Transform> Transform;
  };

  bool TryMountWhenHudIsUp();
  void MountPending();
  void PlaceInSide(ESlotSide side, engine::Transform& view, int priority, bool visible);
  void ReorderSide(ESlotSide side);
  bool DesiredVisible(const std::string& slotId) const;
  IWidgetSlotContainer* Managed(ESlotSide side) const;
  // Takes a widget out of the holder, so that destroying the holder leaves it alone.
  void DetachFromHolder(engine::Transform& view) const;

  std::shared_ptr<IWidgetSlotsDataProvider> _data;
  std::map<std::string, Slot> _slotsById;
  std::map<std::string, bool> _desiredVisibleById;
  std::map<ESlotSide, engine::Ref<engine::Transform>> _containerBySide;
  std::map<ESlotSide, engine::Ref<engine::Component>> _managedBySide;
  // The per-frame wait for the HUD; disposing it cancels the wait.
  engine::rx::Disposable _cts;
  engine::Ref<engine::Transform> _pendingHolder;
  bool _uiReady = false;
};
