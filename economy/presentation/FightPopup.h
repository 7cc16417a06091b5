#pragma once

#include <memory>
#include <vector>

#include "economy/presentation/RewardBasePopup.h"
#include "engine/di/Deps.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "fight/IFightEncounterPopup.h"
#include "fight/IFightResultPopup.h"

class BoxWithTextButton;
class IViewProvider;
struct ElementUIStylePreset;

// The reward popup of the fights: it shows the enemy as a fight opens through the loot router's encounter
// subviews, and a finished fight with its rewards through its fight-end subview, with the close button and
// the continue button the end of a fight waits on.
class FightPopup : public RewardBasePopup, public IFightResultPopup, public IFightEncounterPopup {
 public:
  static constexpr const char* TemplateName = "FightPopup";

  engine::Ref<BoxWithTextButton> CloseEndButton;

  FightPopup() = default;
  // Copies carry the template's parts; the clicks of a copy are its own.
  FightPopup(const FightPopup& other) : RewardBasePopup(other), CloseEndButton(other.CloseEndButton) {}

  using RewardBasePopup::Hide;
  using RewardBasePopup::Show;

  // The reward popup's restyle, then the continue button in the same style.
  void ChangeStyle(const ElementUIStylePreset& style) override;

  void HideButtons() override;
  void ShowCloseEndButton() override;
  void HideCloseEndButton() override;
  bool IsCloseEndButtonActiveAndEnabled() const override;
  // The continue button's clicks; a popup without the button has an event that never fires.
  engine::Event<>& CloseEndClicked() override;
  // Shows the fight with its rewards as a fight-end visual, not forced.
  engine::Task<> Show(const FightData& fightData, std::vector<ItemCommonVisualDataRef> rewards,
                      ResultViewData viewData) override;
  engine::Task<> Hide() override;
  // The fight end window inside the loot router's fight-end subview.
  engine::Task<engine::GameObject*> EndStateViewAsync() override;

  engine::Event<>& CloseClicked() override;
  // A PvP encounter (one with the player's profile) as its PvP record, any other as the plain one.
  engine::Task<> ShowEncounter(std::shared_ptr<const FightEncounterData> encounter, ResultViewData viewData) override;
  // Fetches the shared router.
  engine::Task<> PrewarmAsync() override;

 private:
  engine::Event<> _noCloseEndButton;
  engine::Event<> _noCloseButton;
};

// Loads the fight popup through the view provider on first request and keeps it; none without a provider
// or when the view provider answers none.
class FightPopupProvider final : public IFightResultPopupProvider,
                                 public IFightEncounterPopupProvider,
                                 public std::enable_shared_from_this<FightPopupProvider> {
 public:
  using Interfaces = engine::di::Implements<IFightResultPopupProvider, IFightEncounterPopupProvider>;
  using Inject = engine::di::Deps<engine::di::Optional<IViewProvider>>;

  explicit FightPopupProvider(std::shared_ptr<IViewProvider> viewProvider);
  engine::Task<IFightResultPopup*> GetAsync() override;
  IFightResultPopup* Loaded() const override { return _popup ? _popup.get() : nullptr; }
  engine::Task<IFightEncounterPopup*> GetEncounterAsync() override;

 private:
  static engine::Task<IFightResultPopup*> LoadAsync(std::weak_ptr<FightPopupProvider> weak,
                                                    std::shared_ptr<IViewProvider> viewProvider);

  std::shared_ptr<IViewProvider> _viewProvider;
  engine::Ref<FightPopup> _popup;
};
