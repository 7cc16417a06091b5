#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "fight/EDialogueSide.h"
#include "fight/FightData.h"
#include "fight/IFightBeginController.h"
#include "startup/foundation/Initializables.h"

// The services of the injection, complete here, since the container names them by type.
#include "board/IBoardHud.h"
#include "characters/IDromakLocalizationProvider.h"
#include "content/IRemoteAssetsManager.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "fight/IFightEncounterPopup.h"
#include "fight/IFightIntroDialogue.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"

class BossPresentationScreen;

// The fight intro. As the board's transition opens a fight it switches the fight scene on and shows the
// encounter popup with the enemy leader's card for a second and a half; then the fight's opening dialogue
// plays when there is one, a boss fight presents its boss, and the board HUD fades back in. Every intro ends
// in one final step that fades the HUD in and raises OnTransitionEnded once, whichever way it went: a fight
// without a popup, with an empty enemy gang, or with a failure on the way still hands over to the fight.
class FightBeginController final : public IFightBeginController,
                                   public IInitializable,
                                   public engine::IDisposable,
                                   public std::enable_shared_from_this<FightBeginController> {
 public:
  static constexpr const char* BeginTitleKey = "Main/title.enemy.encounter";
  static constexpr float EnemyCardHoldSeconds = 1.5f;
  static constexpr const char* FightLabel = "feature_fight";

  using Interfaces = engine::di::Implements<IFightBeginController, IInitializable, engine::IDisposable>;
  using Inject = engine::di::Deps<
      engine::di::Optional<IViewProvider>, engine::di::Optional<IFightEncounterPopupProvider>,
      engine::di::Optional<IRewardPopupDetails>,
      engine::di::Optional<IDromakVisualProvider>, engine::di::Optional<IFightIntroDialogue>,
      engine::di::Optional<IDromakLocalizationProvider>, engine::di::Optional<IRemoteAssetsManager>,
      engine::di::Optional<IHudState>, engine::di::Optional<IBoardHud>>;

  FightBeginController(std::shared_ptr<IViewProvider> viewProvider,
                       std::shared_ptr<IFightEncounterPopupProvider> popupProvider,
                       std::shared_ptr<IRewardPopupDetails> resultPopupVisualProvider,
                       std::shared_ptr<IDromakVisualProvider> dromakVisualProvider,
                       std::shared_ptr<IFightIntroDialogue> dialogue,
                       std::shared_ptr<IDromakLocalizationProvider> dromakLocalizationProvider,
                       std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager, std::shared_ptr<IHudState> hudState,
                       std::shared_ptr<IBoardHud> boardHud);
  ~FightBeginController() override;

  engine::Event<>& OnTransitionEnded() override { return _transitionEnded; }
  void InFightTransition(const FightData& fightData, std::function<void()> loadFightScene) override;
  void HidePopup() override;
  bool IsIntroPlaying() const override { return !_disposed && _intro.id != 0 && !_intro.finished; }
  engine::Task<> PrewarmIntroAsync() override;
  void ReleaseIntroViews() override;

  // Loads the intro's views once the game is up and the fight content is there, and wires the popup's
  // close button to HidePopup.
  void Initialize() override;
  void Dispose() override;

  // The gang's first Boss card, else its first card; none for an empty gang.
  static const DromakCard* LeaderOf(const MobData& mobData);
  // The encounter's record: the leader's profile (named `name`, with the gang's portrait, power, level and
  // eDPS) and both sides' power sums.
  static engine::Task<std::shared_ptr<const FightEncounterData>> BuildBeginVisualAsync(
      std::shared_ptr<IDromakVisualProvider> visuals, MobData mobData, DromakCard enemy, std::string name,
      std::int32_t playerPowerSum);

  // The boss screen held, for tests.
  BossPresentationScreen* BossScreen() const { return _bossPresentationScreen.get(); }

 private:
  using Weak = std::weak_ptr<FightBeginController>;

  // One intro's progress: each of its ends happens once.
  struct Intro {
    std::int32_t id = 0;
    FightData fight;
    std::function<void()> loadFightScene;
    bool sceneLoaded = false;
    bool popupHidden = false;
    bool uiShown = false;
    bool transitionEnded = false;
    // Every step ran: the popup is hidden, the dialogue and the boss presentation are over.
    bool finished = false;
  };

  static engine::Task<> StartUpAsync(Weak weak, engine::CancellationToken token);
  static engine::Task<> EnsureViewsLoadedAsync(Weak weak);
  static engine::Task<> RunIntroAsync(Weak weak, std::int32_t intro);
  static engine::Task<> ShowPopupAsync(Weak weak, std::int32_t intro,
                                       engine::Task<std::shared_ptr<const FightEncounterData>> visual);
  // The popup, once loaded; none without one.
  static engine::Task<IFightEncounterPopup*> PopupAsync(Weak weak);
  static engine::Task<> EndIntroAsync(Weak weak, std::int32_t intro);
  static engine::Task<> AfterDialogueAsync(Weak weak, std::int32_t intro, EDialogueSide side);
  static engine::Task<> PresentBossIfNeeded(Weak weak, std::int32_t intro, EDialogueSide side);

  // The intro `id` when it is still the one playing.
  Intro* Current(std::int32_t id);
  void LoadFightScene(Intro& intro);
  void ShowUI(Intro& intro);
  void EndTransition(Intro& intro);
  // The final step of every intro: the HUD in and the event raised, each once.
  void Finish(std::int32_t id);
  void WireCloseButton(IFightEncounterPopup& popup);

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IFightEncounterPopupProvider> _popupProvider;
  std::shared_ptr<IRewardPopupDetails> _resultPopupVisualProvider;
  std::shared_ptr<IDromakVisualProvider> _dromakVisualProvider;
  std::shared_ptr<IFightIntroDialogue> _dialogsController;
  std::shared_ptr<IDromakLocalizationProvider> _dromakLocalizationProvider;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IHudState> _hudState;
  std::shared_ptr<IBoardHud> _boardHud;

  engine::Ref<BossPresentationScreen> _bossPresentationScreen;
  // The popup whose close button is wired; its handler does nothing once the controller is disposed.
  IFightEncounterPopup* _wiredPopup = nullptr;

  engine::Event<> _transitionEnded;
  Intro _intro;
  engine::CancellationTokenSource _lifetime;
  bool _disposed = false;
};
