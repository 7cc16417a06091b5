/*
 * Declares the two controllers that stand between the raid's before-fight screen and the raid
 * logic. The first turns the player's choices on the screen into events and is told when to show,
 * hide or switch mode. The second reports taps on cards and revive buttons by unit id.
 * DromakInteractionController listens to those taps and announces squad changes in turn, and both
 * classes here have a handler shaped for that announcement. BeforeFightState drives both: it shows
 * the screen before it activates the cards, and on leaving deactivates the cards before it hides
 * the screen.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "features/raids/IBeforeFightScreenController.h"
#include "features/raids/IDromakCardsViewController.h"
#include "features/raids/IRaidScreenController.h"

class DromakDeckView;
class IDromakInteractionController;
class IDromakShardsActiveMarker;
class IPlayerDeckController;
class IRaidController;
class IRaidFightManager;
class IRaidPlayerHealthController;
class IRaidStorage;
class RaidBeforeFightScreen;
class RaidDromakWindowView;

/* Derives from enable_shared_from_this, so an instance must be owned by a shared_ptr before it can
   hand out a weak_ptr to itself. */
class BeforeFightScreenController final : public IBeforeFightScreenController,
                                          public std::enable_shared_from_this<BeforeFightScreenController> {
 public:
  using Inject = engine::di::Deps<IRaidScreenController, IRaidController, IDromakInteractionController,
                                  IPlayerDeckController>;
  using Interfaces = engine::di::Implements<IBeforeFightScreenController>;

  BeforeFightScreenController(std::shared_ptr<IRaidScreenController> screens, std::shared_ptr<IRaidController> raid,
                              std::shared_ptr<IDromakInteractionController> interaction,
                              std::shared_ptr<IPlayerDeckController> deck);
  ~BeforeFightScreenController() override;

  /* The accessors return the member events by reference, so subscribers attach to this object
     directly and have to detach before they are destroyed. */
  engine::Event<>& OnPlayerExit() override { return _onPlayerExit; }
  engine::Event<>& OnPlayerFightEnter() override { return _onPlayerFightEnter; }
  engine::Event<>& OnPlayerEdit() override { return _onPlayerEdit; }
  /* These two lead BeforeFightState to write the result into the current fight data and then enter
     the fight as usual. */
  engine::Event<>& OnVictorySet() override { return _onVictorySet; }
  engine::Event<>& OnDefeatSet() override { return _onDefeatSet; }
  void Show() override;
  void Hide() override;
  /* BeforeFightState calls one of the two modes right after Show, and calls SetEditMode again on
     an already open screen when OnPlayerEdit is raised. */
  void SetEditMode() override;
  void SetQuickMode() override;

 private:
  void SubscribeToEvents();
  void UnsubscribeFromEvents();
  void OnScreenClosed(ERaidScreenType type);
  void OnSelectionChanged(std::int32_t id, bool selected);
  void UpdateFightButtonInteractable();
  /* Static, with a weak pointer as its only link to the controller, so a pending update neither
     keeps the controller alive nor relies on it still existing. */
  static engine::Task<> UpdateAtEndOfFrame(std::weak_ptr<BeforeFightScreenController> weak);

  std::shared_ptr<IRaidScreenController> _screens;
  std::shared_ptr<IRaidController> _raid;
  std::shared_ptr<IDromakInteractionController> _interaction;
  std::shared_ptr<IPlayerDeckController> _deck;
  engine::Ref<RaidBeforeFightScreen> _screen;
  engine::Event<> _onPlayerExit;
  engine::Event<> _onPlayerFightEnter;
  engine::Event<> _onPlayerEdit;
  engine::Event<> _onVictorySet;
  engine::Event<> _onDefeatSet;
};

class DromakCardsViewController final : public IDromakCardsViewController, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IRaidScreenController, IPlayerDeckController, IRaidStorage,
                                  IRaidPlayerHealthController, IRaidFightManager,
                                  engine::di::Lazy<IDromakInteractionController>,
                                  engine::di::Optional<IDromakShardsActiveMarker>>;
  using Interfaces = engine::di::Implements<IDromakCardsViewController, engine::IDisposable>;

  /* The parameters follow the order of the Inject list, so a new dependency has to be added at the
     same position in both. */
  DromakCardsViewController(std::shared_ptr<IRaidScreenController> screens, std::shared_ptr<IPlayerDeckController> deck,
                            std::shared_ptr<IRaidStorage> storage, std::shared_ptr<IRaidPlayerHealthController> health,
                            std::shared_ptr<IRaidFightManager> fight,
                            engine::di::Lazy<IDromakInteractionController> interaction,
                            std::shared_ptr<IDromakShardsActiveMarker> shardsActive);
  ~DromakCardsViewController() override;

  engine::Event<std::int32_t>& OnCardClicked() override { return _onCardClicked; }
  engine::Event<std::int32_t>& OnReviveButtonClicked() override { return _onReviveButtonClicked; }
  /* BeforeFightState activates the cards just before the interaction controller, which subscribes
     to the two events above. */
  void Activate() override;
  void Deactivate() override;
  void Dispose() override;

  bool IsDromakAlive(std::int32_t id) const;
  bool IsDromakSelected(std::int32_t id) const;
  float GetDromakHealth(std::int32_t id) const;

 private:
  void OnHealthChanged(std::int32_t id, float before, float after);
  void OnRevived(std::int32_t id);
  void OnSelectionChanged(std::int32_t id, bool selected);
  void OnDromakDebugInfoClicked(std::int32_t id);

  std::shared_ptr<IRaidScreenController> _screens;
  std::shared_ptr<IPlayerDeckController> _deck;
  std::shared_ptr<IRaidStorage> _storage;
  std::shared_ptr<IRaidPlayerHealthController> _health;
  std::shared_ptr<IRaidFightManager> _fight;
  /* Lazy because DromakInteractionController takes this class's interface in its own constructor;
     two direct dependencies would form a cycle. */
  engine::di::Lazy<IDromakInteractionController> _interaction;
  /* An optional dependency, so it can be null and needs a check before use. */
  std::shared_ptr<IDromakShardsActiveMarker> _shardsActive;
  engine::Ref<RaidBeforeFightScreen> _screen;
  engine::Ref<DromakDeckView> _deckView;
  engine::Event<std::int32_t> _onCardClicked;
  engine::Event<std::int32_t> _onReviveButtonClicked;
};
