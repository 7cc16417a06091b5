#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "features/passes/pvppass/ui/PvpPassTabData.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
class BattlepassPremiumSelectionSubview;
class BattlepassPremiumUpgradeSubview;
class CalendarBonusClaimAllButton;
class DromakPassInfiniteRewardView;
class DromakPassRewardView;
class PvpPassRailPointView;

// The PvP screen's Pass page: the free and the premium line of reward cells running down the page, a rail of
// numbered level points whose slider fills to the reached level, the bonus block after the last level, the
// premium and claim-all buttons, and the two pass popups. It grows its cells and points to the most levels
// it has drawn and hides the surplus.
class PvpPassTabView : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _freeContainer;
  engine::Template _freeCellTemplate;
  engine::Ref<engine::RectTransform> _premiumContainer;
  engine::Template _premiumCellTemplate;
  // The height of the free line's cell template.
  float _cellHeight = 150;
  engine::Ref<engine::RectTransform> _railContainer;
  engine::Template _railPointTemplate;
  engine::Ref<engine::RectTransform> _railTrack;
  engine::Ref<engine::ui::Slider> _railSlider;
  engine::Ref<engine::RectTransform> _content;
  engine::Ref<engine::RectTransform> _bonusContainer;
  engine::Ref<DromakPassInfiniteRewardView> _bonusView;
  engine::Ref<engine::ui::Text> _bonusDescription;
  engine::Ref<engine::ui::Button> _premiumButton;
  engine::Ref<CalendarBonusClaimAllButton> _claimAllButton;
  engine::Ref<BattlepassPremiumSelectionSubview> _premiumSelectionView;
  engine::Ref<BattlepassPremiumUpgradeSubview> _premiumUpgradeView;

  float _levelStep = 167;
  float _lineHeaderHeight = 62;
  float _railTrackPadding = 152;
  float _railTrackOffset = 5;
  float _railLeadIn = 127;
  float _contentTopOffset = 347.3f;
  float _contentBottomPadding = 230.6f;
  float _blockGap = 60;

  // (level counted from 1, line).
  engine::Event<std::int32_t, std::int32_t> OnRewardClicked;
  engine::Event<> OnPremiumClicked;
  engine::Event<> OnClaimAllClicked;
  engine::Event<> OnInfiniteRewardClicked;

  void Draw(const PvpPassTabData& data);
  // Drops every listener of the four events.
  void Teardown();

  BattlepassPremiumSelectionSubview* PremiumSelectionView() const { return _premiumSelectionView.get(); }
  BattlepassPremiumUpgradeSubview* PremiumUpgradeView() const { return _premiumUpgradeView.get(); }
  const std::vector<engine::Ref<DromakPassRewardView>>& FreeCells() const { return _freeCells; }
  const std::vector<engine::Ref<DromakPassRewardView>>& PremiumCells() const { return _premiumCells; }
  const std::vector<engine::Ref<PvpPassRailPointView>>& RailPoints() const { return _railPoints; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void DrawLine(const std::vector<PvpPassRewardCardData>& rewards, std::int32_t line);
  // The line height the rail and the lines take.
  float DrawRail(std::int32_t levels, std::int32_t reached);
  void DrawFooter(float lineHeight, bool showBonus);
  void DrawBonus(const PvpPassTabData& data);

  std::vector<engine::Ref<DromakPassRewardView>> _freeCells;
  std::vector<engine::Ref<DromakPassRewardView>> _premiumCells;
  std::vector<engine::Ref<PvpPassRailPointView>> _railPoints;
  engine::rx::CompositeDisposable _clicks;
  engine::SubscriptionToken _premiumToken = 0;
  engine::SubscriptionToken _claimAllToken = 0;
  bool _wired = false;
};
