#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/DromakCardDrawerData.h"
#include "core/EDromakAbilityType.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "ui/tutorial/TutorialFocusTarget.h"

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class DromakShardsCardView;
class HintTarget;
class MButton_Click;
class MDrawer;
class UpgradableView;

// The card view of one character: portrait, rarity background, power, level, experience, abilities, class
// and rank icons, the seeds and merge marks and, in shards mode, the shards strip. Every part may be unset.
class DromakCardDrawer : public engine::Component {
 public:
  // The drawers of the abilities come from a pool of this many, made this many a frame.
  static constexpr std::int32_t AbilityPoolPrewarm = 12;
  static constexpr std::int32_t AbilityPoolBatch = 4;

  engine::Ref<engine::RectTransform> rootT;
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::ui::Image> dromakImage;
  engine::Ref<HintTarget> classHintTarget;
  engine::Ref<engine::ui::Image> classIcon;
  engine::Ref<engine::ui::Text> powerText;
  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::Transform> abilityDrawerContainerT;
  // A live drawer (usually inactive) that the ability drawers are copied from.
  engine::Ref<MDrawer> abilityDrawerPrefab;
  // The card's focus target, which the tutorial reads through PlaceHolderData.
  TutorialFocusTarget _placeHolderData;
  engine::Ref<engine::ui::Image> experienceBar;
  engine::Ref<MButton_Click> mainButton;
  engine::Ref<DromakShardsCardView> _shardsView;
  engine::Ref<engine::GameObject> _canUpgradeSeedsIndicator;
  bool _drawAllAbilities = false;
  std::shared_ptr<engine::Sprite> ratClassSprite;
  std::shared_ptr<engine::Sprite> fighterClassSprite;
  std::shared_ptr<engine::Sprite> toughguyClassSprite;
  std::vector<engine::Ref<engine::ui::Image>> rangIcons;
  engine::Color _notAvailableRangColor{0.35f, 0.35f, 0.35f, 1};
  engine::Color _availableRangColor{1, 0.82f, 0.2f, 1};
  engine::Ref<UpgradableView> _mergeableGroup;
  engine::Ref<engine::GameObject> _upgradeRangPanel;

  // Run with the drawer when its main button is tapped (a fight card runs its own, typed callback).
  std::function<void(DromakCardDrawer&)> OnClickAction;

  DromakCardDrawer();
  // Copies the parts and settings; the drawn card, the ability drawers and their pool stay with the source.
  DromakCardDrawer(const DromakCardDrawer& other);
  ~DromakCardDrawer() override;

  virtual void Draw(const DromakCardDrawerData& data);
  // Draws again with the kept data, when there is any.
  void UpdateView();
  // Loads the portrait into the portrait image; callers do not await it.
  engine::Task<> DrawDromakImageOnly(DromakCard card);
  void DrawAbilities(bool colored, bool hintsEnabled);
  void DrawRank();
  void ShowMergeable(bool canBeMerged);
  void SetAbilityHintCallback(std::function<void(EDromakAbilityType)> callback) {
    _abilityHintCallback = std::move(callback);
  }

  engine::RectTransform* CurrentAbilityHintRect() const { return _currentAbilityHintRect.get(); }
  void SetCurrentAbilityHintRect(engine::RectTransform* rect);
  engine::ui::Image* ClassIcon() const { return classIcon.get(); }
  const TutorialFocusTarget& PlaceHolderData() const { return _placeHolderData; }
  // The drawn card's id in decimal; empty before the first draw.
  const std::string& DromakId() const { return _dromakId; }
  DromakShardsCardView* ShardsView() const { return _shardsView.get(); }
  const DromakCard& Card() const { return _card; }
  const std::optional<DromakCardDrawerData>& CurrentData() const { return _currentData; }
  const std::vector<engine::Ref<MDrawer>>& AbilityDrawers() const { return _abilityDrawers; }

 protected:
  void Awake() override;
  // Runs the tap callback; a subclass with a callback of its own type runs that one.
  virtual void RunClickAction() {
    if (OnClickAction) OnClickAction(*this);
  }

 private:
  void DrawClassIcon();
  void DrawSeedsIndicator(const DromakCardDrawerData& data);
  MDrawer* NewAbilityDrawer();

  DromakCard _card;
  std::optional<DromakCardDrawerData> _currentData;
  std::string _dromakId;
  std::vector<engine::Ref<MDrawer>> _abilityDrawers;
  // The pool of ability drawers, made when the card wakes with its ability template and container.
  struct AbilityPool;
  std::unique_ptr<AbilityPool> _abilityPool;
  engine::Ref<engine::RectTransform> _currentAbilityHintRect;
  std::function<void(EDromakAbilityType)> _abilityHintCallback;
};
