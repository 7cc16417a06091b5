#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/tutorial/ITutorialHud.h"

class GrannyWindow;
class IViewProvider;

// The HUD's side of the tutorial's steps: each call reads the live HUD (GameUI), the game (Game), the
// overlay and the quest manager, and answers the empty answer while one is missing.
class TutorialHudLink final : public ITutorialHud {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IViewProvider>>;
  using Interfaces = engine::di::Implements<ITutorialHud>;
  explicit TutorialHudLink(engine::di::Lazy<IViewProvider> viewProvider);

  bool HudExists() const override;
  std::optional<EGameUIState> State() const override;
  UIScreen* KioskWindow() const override;
  UIScreen* WarehouseWindow() const override;
  UIScreen* BusinessWindow() const override;
  bool AreAllWindowsClosed() const override;
  void CloseAllWindows(bool triggerVovuridoTransitionEvent) override;
  void DrawTile(bool show) override;
  void ShowUi() override;
  void DrawQuests() override;
  std::optional<TutorialFocusTarget> QuestDrawerFocusTarget(const std::string& questId,
                                                            EPlaceHolder place) const override;
  IQuestScreenController* QuestScreen() const override;
  IGangScreenController* GangScreen() const override;
  bool GrannyThrownSinceShow() const override;
  bool GrannyWindowShown() const override;
  bool GrannyAwaitingThrow() const override;
  bool HeroStandsOnNeutralBusiness() const override;
  bool QuestRewardListed(const std::string& questId) const override;
  bool ChanceEventShown() const override;
  bool IsGameReady() const override;
  std::optional<EHeroState> HeroState() const override;
  bool HasEnergyToRoll() const override;
  bool OpenDialogue(std::shared_ptr<const DialogueInfo> info, std::function<void()> onFinished) override;
  void HideDialogue() override;
  bool ActivateStartedQuest(const std::string& questId) override;

 private:
  // The granny window once the view provider holds it; null before.
  GrannyWindow* LoadedGranny() const;

  engine::di::Lazy<IViewProvider> _viewProvider;
};
