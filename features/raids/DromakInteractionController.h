#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/raids/IDromakInteractionController.h"

class IAllySelectionController;
class IDromakCardsViewController;
class IPlayerDeckController;
class IRaidFightHudView;
class IRaidFightManager;
class IRaidPlayerHealthController;
class IReviveScreenController;

// Taps on the raid's unit cards. The squad holds at most kSquadLimit units; each change of it marks the unit on
// the fight HUD and redraws the HUD's squad side.
class DromakInteractionController final : public IDromakInteractionController, public engine::IDisposable {
 public:
  static constexpr std::int32_t kSquadLimit = 5;

  using Inject = engine::di::Deps<IRaidFightManager, IPlayerDeckController, IRaidPlayerHealthController,
                                  IReviveScreenController, engine::di::Optional<IDromakCardsViewController>,
                                  IAllySelectionController, IRaidFightHudView>;
  using Interfaces = engine::di::Implements<IDromakInteractionController, engine::IDisposable>;

  DromakInteractionController(std::shared_ptr<IRaidFightManager> fight, std::shared_ptr<IPlayerDeckController> deck,
                              std::shared_ptr<IRaidPlayerHealthController> health,
                              std::shared_ptr<IReviveScreenController> revive,
                              std::shared_ptr<IDromakCardsViewController> cards,
                              std::shared_ptr<IAllySelectionController> selection,
                              std::shared_ptr<IRaidFightHudView> fightHud);

  engine::Event<std::int32_t, bool>& OnDromakSelectionChanged() override { return _onSelectionChanged; }
  void Activate() override;
  void Deactivate() override;
  void Refresh() override;
  void Dispose() override;

  // A tap on a unit card.
  void OnCardClicked(std::int32_t id);

 private:
  void Select(std::int32_t id);
  void Deselect(std::int32_t id);
  void OnSelectionDropped(std::int32_t id);
  void OpenRevive(std::int32_t id);
  // Keeps the fight HUD's squad strip on the squad: the unit's mark.
  void MarkOnFightHud(std::int32_t id, bool selected);

  std::shared_ptr<IRaidFightManager> _fight;
  std::shared_ptr<IPlayerDeckController> _deck;
  std::shared_ptr<IRaidPlayerHealthController> _health;
  std::shared_ptr<IReviveScreenController> _revive;
  std::shared_ptr<IDromakCardsViewController> _cards;
  std::shared_ptr<IAllySelectionController> _selection;
  std::shared_ptr<IRaidFightHudView> _fightHud;
  engine::Event<std::int32_t, bool> _onSelectionChanged;
  bool _active = false;
};
