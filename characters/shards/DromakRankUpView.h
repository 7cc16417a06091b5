#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui
class MButton_Click;
class StarContainerView;
class StatItemView;
struct RankUpViewData;

// The rank-up panel of one owned character: its stars, its own and universal shards against the step cost,
// and its stats with their values after the next step. Drawing skips an unset part.
class DromakRankUpView : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _portrait;
  engine::Ref<engine::ui::Image> _rarityBackground;
  engine::Ref<StarContainerView> _starContainer;
  engine::Ref<engine::ui::Text> _rankText;
  engine::Ref<engine::ui::Slider> _shardsSlider;
  engine::Ref<engine::ui::Text> _shardsText;
  engine::Ref<engine::ui::Image> _dromakShardIcon;
  engine::Ref<engine::ui::Image> _dromakShardBackground;
  engine::Ref<MButton_Click> _upgradeButton;
  engine::Ref<engine::ui::Text> _upgradeCostText;
  engine::Ref<MButton_Click> _exchangeButton;
  engine::Ref<engine::ui::Text> _universalShardsText;
  engine::Ref<engine::ui::Image> _universalShardBackground;
  engine::Ref<engine::Transform> _statsContainer;
  // A template whose root holds a StatItemView.
  engine::Template _statItemPrefab;
  engine::Ref<MButton_Click> _closeButton;

  // Raised by the upgrade, exchange and close buttons; cleared when the view is destroyed.
  engine::Event<> OnUpgradeClicked;
  engine::Event<> OnExchangeClicked;
  engine::Event<> OnCloseClicked;

  // Wires the buttons to the events; run again after setting the buttons on a view made in code.
  void WireButtons();
  void Show(const RankUpViewData& data);
  void Draw(const RankUpViewData& data);
  void Hide();

  // The rows of the last draw.
  const std::vector<engine::Ref<StatItemView>>& StatRows() const { return _statRows; }

 protected:
  void Awake() override { WireButtons(); }
  void OnDestroy() override;

 private:
  void DrawStats(const RankUpViewData& data);

  std::vector<engine::Ref<StatItemView>> _statRows;
};
