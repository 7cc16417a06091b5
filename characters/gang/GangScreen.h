#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/DromakCard.h"
#include "characters/gang/EDromakSortType.h"
#include "engine/di/Deps.h"
#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "ui/UIScreen.h"
#include "ui/overlay/CurrencyView.h"

namespace engine {
class RectTransform;
namespace ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine
class DromakCardDrawer;
class DromakShardsCardView;
class DromakShardsExchangeView;
class IDemandLoader;
class IDromakShardsExchangeUIController;
class IGangScreenHost;
class IShardsController;
class MDrawer;

// The roster screen: a scrolled grid with a card per owned character in the chosen order, followed in
// shards mode by the friendly characters not owned yet (dimmed, with their shard bars or summon buttons),
// otherwise by a placeholder per character not owned. Cards come from pools made ahead of the opening;
// change events during a redraw collapse into one more redraw. A tap on an owned card opens its window.
class GangScreen : public UIScreen {
 public:
  static constexpr const char* TemplateName = "GangScreen";
  // The shop's content group.
  static constexpr const char* ShopLabel = "feature_shop";
  static constexpr std::int32_t CardPoolPrewarm = 30;
  static constexpr std::int32_t LockedPoolPrewarm = 15;
  static constexpr std::int32_t PoolBatch = 4;

  engine::Ref<engine::RectTransform> dromakCardContainterT;
  engine::Ref<engine::ui::ScrollRect> _scrollRect;
  engine::Ref<DromakCardDrawer> dromakCardDrawerPrefab;
  engine::Ref<MDrawer> lockedCardPrefab;
  engine::Ref<DromakShardsExchangeView> _exchangeView;
  CurrencyView _seedsCurrencyView{EItemType::Seeds, {}, false, {}};
  engine::Ref<MButton_Click> _addDromakButton;
  engine::Ref<MButton_Click> _openShopButton;
  engine::Ref<MButton_Click> _sortByRarityButton;
  engine::Ref<MButton_Click> _sortByPowerButton;
  engine::Ref<MButton_Click> _sortByNewestButton;
  engine::Ref<engine::ui::Text> _sortByRarityButtonText;
  engine::Ref<engine::ui::Text> _sortByPowerButtonText;
  engine::Ref<engine::ui::Text> _sortByNewestButtonText;
  engine::Ref<engine::ui::Image> _sortByRarityButtonImage;
  engine::Ref<engine::ui::Image> _sortByPowerButtonImage;
  engine::Ref<engine::ui::Image> _sortByNewestButtonImage;
  engine::Color _activeSortButtonColor{1, 1, 1, 1};
  engine::Color _inactiveSortButtonColor{0.5f, 0.5f, 0.5f, 1};
  // Bound, shown and hidden by the fusion flow.
  engine::Ref<engine::ui::Button> dromakFuseButton;

  GangScreen();
  ~GangScreen() override;

  // Both are optional: without a shards controller the screen draws the plain variant.
  void Construct(engine::di::Optional<IShardsController> shardsController,
                 engine::di::Optional<IDromakShardsExchangeUIController> exchangeUIController);
  using InjectMethod = engine::di::Method<&GangScreen::Construct>;

  // Starts a redraw and returns.
  void Draw();
  // A redraw asked for while one runs makes that one draw once more when it ends.
  engine::Task<> DrawAsync();
  // Every card draws itself again with its current data.
  void UpdateDrawers();
  void PrewarmPools();
  // The first card whose id text equals `id`, or null.
  DromakCardDrawer* GetDromakCard(const std::string& id) const;
  // What a sort button does: the order, the buttons' look and a redraw.
  void SortBy(EDromakSortType sort);

  EDromakSortType CurrentSortType() const { return _currentSortType; }
  const std::vector<DromakCard>& Cards() const { return _dromakCards; }
  const std::vector<engine::Ref<DromakCardDrawer>>& Drawers() const { return _drawers; }
  const std::vector<engine::Ref<MDrawer>>& LockedDrawers() const { return _lockedDrawers; }
  // Redraws run to their end since the screen was made.
  std::int32_t CompletedDraws() const { return _completedDraws; }
  bool HasLockedDrawerPool() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnShow() override;
  void OnHide() override;

 private:
  static engine::Task<> DrawFlow(engine::Ref<GangScreen> self);
  static engine::Task<> DrawShards(engine::Ref<GangScreen> self);
  static engine::Task<> DrawPlain(engine::Ref<GangScreen> self);
  void EnsurePools();
  // Places drawer i as child i of the grid and binds its tap.
  void PlaceDrawer(std::size_t index, bool opensWindow);
  void BindSummon(DromakShardsCardView* view, const DromakCard& card);
  void UnbindSummons();
  void Summon(const DromakCard& card);
  void OpenDromakWindow(const DromakCardDrawer& drawer) const;
  void OpenShop();
  void DrawSeeds();
  void DrawSortButtons();

  // The card pool and, in the plain variant, the placeholder pool.
  struct Pools;
  std::vector<engine::Ref<MDrawer>> _lockedDrawers;
  std::vector<engine::Ref<DromakCardDrawer>> _drawers;
  std::vector<DromakCard> _dromakCards;
  std::unique_ptr<Pools> _pools;
  bool _isDrawing = false;
  bool _drawRequested = false;
  std::int32_t _completedDraws = 0;
  // The summon handler bound to each card's shard view.
  std::map<DromakShardsCardView*, std::pair<engine::Ref<DromakShardsCardView>, engine::SubscriptionToken>>
      _summonHandlers;
  std::shared_ptr<IShardsController> _shardsController;
  std::shared_ptr<IDromakShardsExchangeUIController> _exchangeUIController;
  EDromakSortType _currentSortType = EDromakSortType::Rarity;
  std::shared_ptr<IDemandLoader> _demandLoader;
  std::shared_ptr<IGangScreenHost> _host;
};

// The same screen bound to the shards mode's own view.
class GangScreen_Shards final : public GangScreen {
 public:
  static constexpr const char* TemplateName = "GangScreen_Shards";
};

// Registers both screens' templates.
void RegisterGangScreenTemplates();
