#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "ui/UIScreen.h"

class IDromakBundleAggregator;
class IDromakTemplatesProvider;
class IDromakVisualProvider;
class IDromaksStorage;
class IHeroStorage;
class MDrawer;
class MScrollRect;
struct DromakCard;
namespace engine {
class RectTransform;
class Sprite;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

// The choice of the hero's portrait: a snapping list of the owned characters, then the ally characters
// not owned yet drawn locked, the large portrait of the entry snapped to, and a save button for an owned
// entry other than the current avatar. Every opening rebuilds the list under a new generation, and every
// closing starts another, so that a build or selection of an older one stops at its next check.
class AvatarScreen final : public UIScreen {
 public:
  static constexpr const char* TemplateName = "AvatarScreen";
  // Game time the list glides to the current entry before it snaps on its own again.
  static constexpr int SnapSettleMilliseconds = 1000;

  engine::Color _availableAvatarColor{1, 1, 1, 1};
  engine::Color _lockedAvatarColor{0.2f, 0.2f, 0.2f, 1};
  engine::Color _currentAvatarBackgroundColor{1, 0.8f, 0.3f, 1};
  engine::Color _availableAvatarBackgroundColor{0.8f, 0.8f, 0.8f, 1};
  engine::Color _lockedAvatarBackgroundColor{0.4f, 0.4f, 0.4f, 1};
  engine::Color _availableAvatarLockBackgroundColor{0.9f, 0.2f, 0.2f, 1};
  engine::Color _lockedAvatarLockBackgroundColor{0, 0, 0, 0.5f};
  engine::Color _availableAvatarLockBackColor{1, 1, 1, 1};
  engine::Color _lockedAvatarLockBackColor{0.1f, 0.1f, 0.1f, 1};
  engine::Color _availableAvatarLockIconColor{0, 0, 0, 0};
  engine::Color _lockedAvatarLockIconColor{1, 1, 1, 1};
  engine::Ref<engine::ui::Image> _heroAvatar;
  engine::Ref<MScrollRect> _avatarScrollRect;
  engine::Ref<engine::RectTransform> _avatarDrawerContainerT;
  // The entry template: five image slots, icon, background, lock background, lock back and lock icon.
  engine::Ref<MDrawer> _avatarDrawerPrefab;
  engine::Ref<MButton_Click> _saveButton;

  // The entry drawers in list order; an entry's index is its place among the container's children.
  const std::vector<engine::Ref<MDrawer>>& AvatarDrawers() const { return _avatarDrawers; }
  // Entry index to character id.
  const std::map<std::int32_t, std::int32_t>& AvatarDrawersDict() const { return _avatarDrawersDict; }
  std::int32_t DrawGeneration() const { return _drawGeneration; }
  // Whether the build of this generation has finished, the list snapping again.
  bool IsDrawDone(std::int32_t generation) const { return _drawDone == generation; }
  bool IsDrawOutdated(std::int32_t generation) const;
  // Starts the selection of the entry and returns.
  void SelectEntry(std::int32_t index);
  void Save();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Init() override;
  void OnShow() override;
  void OnHide() override;

 private:
  static engine::Task<> DrawAfterFrameAsync(engine::Ref<AvatarScreen> self, std::int32_t generation);
  static engine::Task<> Draw(engine::Ref<AvatarScreen> self, std::int32_t generation);
  static engine::Task<> DrawUnavailableAvatars(engine::Ref<AvatarScreen> self, std::int32_t index,
                                               std::int32_t generation);
  static engine::Task<> OnDromakCardSelected(engine::Ref<AvatarScreen> self, std::int32_t index);
  MDrawer* CreateEntry();
  void FillOwned(MDrawer& drawer, std::shared_ptr<engine::Sprite> icon, std::int32_t id, bool isNew) const;
  void FillLocked(MDrawer& drawer, std::shared_ptr<engine::Sprite> icon) const;
  bool IsNewCard(std::int32_t id) const;
  void RebuildLayout();
  void SetSnap(bool snap);

  std::vector<engine::Ref<MDrawer>> _avatarDrawers;
  std::map<std::int32_t, std::int32_t> _avatarDrawersDict;
  engine::Ref<MDrawer> _previousDrawer;
  std::int32_t _previousDromakId = 0;
  std::int32_t _drawGeneration = 0;
  std::int32_t _drawDone = -1;
  bool _snapEnabled = true;
  std::shared_ptr<IHeroStorage> _heroStorage;
  std::shared_ptr<IDromaksStorage> _dromaksStorage;
  std::shared_ptr<IDromakVisualProvider> _dromakVisualProvider;
  std::shared_ptr<IDromakTemplatesProvider> _dromakTemplatesProvider;
  std::shared_ptr<IDromakBundleAggregator> _dromakBundleAggregator;
  engine::SubscriptionToken _heroUpdated = 0;
};

// Registers the screen's template.
void RegisterAvatarScreenTemplate();
