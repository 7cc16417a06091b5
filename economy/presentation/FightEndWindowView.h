#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/presentation/IFightEndWindow.h"
#include "engine/di/Deps.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "fight/FightData.h"
#include "ui/items/ItemCommonVisualData.h"
// The services of the injection, complete here, since the container names them by type.
#include "board/IHeroStorage.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "characters/IDromaksStorage.h"
#include "core/ILocalization.h"
#include "features/streetking/IStreetKingPointsFlightPresenter.h"
#include "fight/IFightAllyResultsController.h"
#include "fight/IFightBoard.h"
#include "player/IAuthorityController.h"

class ChildOffset;
class ComplexItemView;
class FightDromakCardDrawer;
class PoolObject;
class UIPopup;
namespace engine {
class GameObject;
class Transform;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine

// The fight result's window: the squad that fought as a row of cards, then the story of the fight's end told
// in floating popups over them (the authority a defeat cost, the experience of each ally, last ally first,
// and the level-ups), and for a victory with rewards the rewards under a spinning glow in place of the
// squad. A tap once the first wait has passed skips to that final state.
class FightEndWindowView : public engine::Component, public IFightEndWindow {
 public:
  // The pool's subtype of the floating popups the story shows.
  static constexpr const char* PopupSubtype = "popup_ui_simple";
  static constexpr const char* RewardsTitleTerm = "Main/fight.end.rewards";
  // Shown for an ally at its level cap, which gains no experience.
  static constexpr const char* NoExpTerm = "Main/max";
  static constexpr const char* LevelShortTerm = "Main/level_short";
  // The first three allies go to the top row.
  static constexpr int TopRowSize = 3;
  // Where the authority block stands in the window: under the top row, or beside the bottom row once a
  // squad of more than `TopRowSize` fills it, clear of its cards and their popups.
  static constexpr engine::Vector2 AuthorityUnderTopRow{0, -160};
  static constexpr engine::Vector2 AuthorityBesideBottomRow{350, -310};

  // Set in the view template.
  engine::Ref<engine::Transform> rowTopT;
  engine::Ref<engine::Transform> rowBottomT;
  engine::Ref<engine::ui::Text> downTitleText;
  // The card row: both row parents under it.
  engine::Ref<engine::GameObject> dromakRow;
  // Steps the cards of the row apart: each show lists the roots of its card drawers, in the squad's order,
  // and card i stands at its place in the row plus i times the offset.
  engine::Ref<ChildOffset> dromakOffset;
  engine::Template dromakDrawerPrefab;
  engine::Template dromakDrawerShardsPrefab;
  float gainedExpDelay = 0.6f;
  float newLevelDelay = 0.5f;
  float popupDelay = 0.35f;
  engine::Ref<ComplexItemView> complexItemView;
  engine::Ref<engine::GameObject> glowAnimation;
  engine::Ref<engine::ui::Text> mainTitle;
  engine::Ref<engine::GameObject> authorityContainer;
  engine::Ref<engine::ui::Text> authorityCounter;
  engine::Ref<engine::ui::CanvasGroup> rewardsRoot;
  // Either may be absent.
  engine::Ref<engine::GameObject> streetKingPointsBanner;
  engine::Ref<engine::ui::Text> streetKingPointsText;
  // A fight type's own end panel (the PvP one), drawn by its feature and shown as the final state of its
  // fights in place of the squad; absent when the feature is not installed.
  engine::Ref<engine::GameObject> endAnimationRoot;

  FightEndWindowView() = default;
  // A copy keeps what the template set, not the run-time state.
  FightEndWindowView(const FightEndWindowView& other);

  void Construct(engine::di::Optional<IFightAllyResultsController> allyResults,
                 engine::di::Optional<IAuthorityController> authority, engine::di::Optional<IHeroStorage> heroStorage,
                 engine::di::Optional<IDromaksStorage> dromaksStorage,
                 engine::di::Optional<ILocalization> localization,
                 engine::di::Optional<IFightBoard> board,
                 engine::di::Optional<IDromakShardsActiveMarker> shardsActive);
  using InjectMethod = engine::di::Method<&FightEndWindowView::Construct>;

  // Prepares the window and draws the squad row; a story still running is cancelled.
  void Show(const FightData& fightData);
  // Plays the story; a tap or the close jumps to the final state.
  engine::Task<> PlayLevelRoutine(const FightData& fightData, ItemCommonVisualDataListRef rewards);
  // Swaps the squad row for the rewards; only for victories with rewards.
  engine::Task<> ShowFinalState();
  void Hide();
  // Show, then the story with no rewards.
  engine::Task<> ShowFightEnd(const FightData& fight) override;
  void HideFightEnd() override { Hide(); }
  // The drawer of an owned card id.
  bool TryGetDrawer(std::int32_t cardId, FightDromakCardDrawer*& drawer) const;
  // Hides the street-king banner and gives the story's popups back.
  void ClearPopups();

  const std::vector<engine::Ref<FightDromakCardDrawer>>& Drawers() const { return dromakDrawers; }
  // The story's popups still showing, in the order they came.
  std::vector<UIPopup*> ShowingPopups() const;
  bool AcceptsTaps() const { return windowActive; }
  // What a tap does: cancels the story, once its first wait has passed.
  void Tap();

  // The floating popup the story takes from the pool, as the game root lists it.
  static PoolObject& MakePopupTemplate(engine::Transform& parent);

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static engine::Task<> PlayBody(engine::Ref<FightEndWindowView> self, FightData fightData,
                                 engine::CancellationToken token);
  static engine::Task<> DrawExpAndLevel(engine::Ref<FightEndWindowView> self, FightData fightData,
                                        engine::CancellationToken token);
  engine::Task<> HideDromaks();
  const AllyAfterFightDifference* DifferenceOf(std::int32_t cardId) const;
  const DromakCard* OwnedCard(std::int32_t cardId) const;
  void ShowPopup(FightDromakCardDrawer& drawer, std::string text);
  void RedrawDrawers();
  bool HasFinalState() const;
  // The fight ends on its own end panel.
  bool EndsOnEndAnimation() const;

  std::shared_ptr<IFightAllyResultsController> _allyResults;
  std::shared_ptr<IAuthorityController> _authority;
  std::shared_ptr<IHeroStorage> _heroStorage;
  std::shared_ptr<IDromaksStorage> _dromaksStorage;
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<IFightBoard> _board;
  std::shared_ptr<IDromakShardsActiveMarker> _shardsActive;
  // Resolved at the first flight.
  std::shared_ptr<IStreetKingPointsFlightPresenter> _pointsFlight;

  std::vector<engine::Ref<FightDromakCardDrawer>> dromakDrawers;
  std::map<std::int32_t, engine::Ref<FightDromakCardDrawer>> drawerByDromakId;
  std::vector<engine::Ref<UIPopup>> popups;
  std::optional<engine::CancellationTokenSource> cts;
  FightData fightData;
  ItemCommonVisualDataListRef rewards;
  bool windowActive = false;
  std::int32_t streetKingFlightPoints = 0;
  bool heroParked = false;
};
