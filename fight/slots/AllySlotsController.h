#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "fight/IFightSlots.h"
#include "fight/slots/SlotView.h"

namespace engine {
class GameObject;
}
class FightSlotSettings;
class IRemoteAssetsManager;

// The ally slots' markers on the fight ground: occupied, the next place a pick fills, free, or hidden. The
// three slot templates load on the first rebuild (a failed load tries again at the next); slot views are
// made as needed and reused from fight to fight. Main thread only.
class AllySlotsController final : public IAllySlotsController, public engine::IDisposable {
 public:
  static constexpr const char* ClassSpriteObjectName = "Sprite_DromakClass";
  static constexpr const char* RootName = "AllySlots";
  static constexpr const char* SlotName = "Slot";

  using Inject =
      engine::di::Deps<engine::di::Optional<FightSlotSettings>, engine::di::Optional<IRemoteAssetsManager>>;
  using Interfaces = engine::di::Implements<IAllySlotsController, engine::IDisposable>;

  AllySlotsController(engine::di::Optional<FightSlotSettings> settings,
                      std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager);
  ~AllySlotsController() override;

  engine::Event<std::int32_t>& OnSwapClicked() override { return _onSwapClicked; }
  std::int32_t SlotCount() const override { return static_cast<std::int32_t>(_slots.size()); }
  const std::vector<engine::Transform*>& ActiveSlotTransforms() const override;
  engine::Transform* GetSlotTransform(std::int32_t slotIndex) override;
  bool TryGetSlotIndexById(std::int32_t dromakId, std::int32_t& index) const override;
  bool TryGetNearestSlotIndex(engine::Vector3 worldPosition, std::int32_t& index) const override;
  void Rebuild(const std::vector<std::optional<std::int32_t>>& slotAssignment,
               const std::vector<DromakCard>& selectedCards, engine::Transform& parent, engine::Vector2 localOrigin,
               float spacing) override;
  void SetDragHighlight(bool active, const DromakCard* draggedCard,
                        const std::vector<DromakCard>& selectedCards) override;
  void SetState(std::int32_t slotIndex, EAllySlotState state) override;
  void HideAll() override;
  void Clear() override;
  void ReleaseSlotTemplates() override;
  void Dispose() override;

  // The slot's state; Hidden for an index out of range.
  EAllySlotState StateOf(std::int32_t slotIndex) const;
  const SlotView* Slot(std::int32_t slotIndex) const;
  engine::GameObject* Root() const { return _root.get(); }
  bool TemplatesLoaded() const { return _templatesLoaded; }

  // The class icon of the card on a slot template's instance; without a card the icon is hidden.
  void ApplyClassIcon(engine::GameObject* child, const DromakCard* card) const;

 private:
  struct Request {
    std::vector<std::optional<std::int32_t>> slotAssignment;
    std::vector<DromakCard> selectedCards;
    engine::Ref<engine::Transform> parent;
    engine::Vector2 localOrigin;
    float spacing = 0;
  };
  static engine::Task<> RebuildBody(std::weak_ptr<AllySlotsController*> alive, Request request);
  static engine::Task<> LoadTemplatesBody(std::weak_ptr<AllySlotsController*> alive);
  engine::Task<> EnsureTemplatesLoaded();
  void ApplyRebuild(const Request& request);
  void CreateSlot();
  void EnsureRoot();

  std::shared_ptr<FightSlotSettings> _settings;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  engine::Event<std::int32_t> _onSwapClicked;
  std::vector<SlotView> _slots;
  std::map<std::int32_t, std::int32_t> _idToSlotIndex;
  engine::Ref<engine::GameObject> _root;
  int _topLayer = -1;
  int _defaultLayer = 0;
  engine::Template _occupiedTemplate, _selectableTemplate, _emptyTemplate;
  std::optional<engine::Task<>> _templatesLoadLazy;
  bool _templatesLoaded = false;
  bool _isDisposed = false;
  // Read afresh on each call from the slots shown.
  mutable std::vector<engine::Transform*> _shown;
  // Cleared at disposal, so a rebuild that resumes later finds no controller.
  std::shared_ptr<AllySlotsController*> _alive;
};
