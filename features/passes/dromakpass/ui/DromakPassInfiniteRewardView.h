#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The cell of the bonus reward that repeats after the last level: how many wait to be claimed and how
// many were claimed so far.
class DromakPassInfiniteRewardView : public engine::Component {
 public:
  static constexpr const char* InfiniteRewardCounterKey = "Main/battlepass.bonus.level.counter";

  engine::Ref<engine::ui::Button> _claimButton;
  std::vector<engine::Ref<engine::GameObject>> _activeStateObjects;
  std::vector<engine::Ref<engine::GameObject>> _inactiveStateObjects;
  engine::Ref<engine::ui::Text> _countText;
  engine::Ref<engine::ui::Text> _claimedCountText;
  engine::Ref<engine::ui::Image> _rewardIcon;

  void SetRewardVisual(std::shared_ptr<engine::Sprite> icon, std::int32_t amount);
  void UpdateView(std::int32_t availableCount);
  void UpdateClaimedCount(std::int32_t claimedCount);
  std::int32_t GetAvailableCount() const { return _availableCount; }
  engine::rx::Observable<engine::rx::Unit> OnClaimClicked() { return _onClaimClicked.AsObservable(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::int32_t _availableCount = 0;
  std::int32_t _rewardAmount = 0;
  engine::rx::Disposable _click;
  engine::rx::Subject<engine::rx::Unit> _onClaimClicked;
};
