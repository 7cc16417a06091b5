#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/playevents/EFightResult.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine
class ColorPresetBundle;
class IRaidFightEndView;
class IRaidItemsGrid;
class ItemCommonVisualList;
struct FightData;
class ObservedButton;
struct DromakCardDrawerData;

// What the fight-end screen says about the raid: its name, the difficulty text (carried, not shown) and the
// progress line.
struct RaidDetails {
  std::string RaidLocationName;
  std::string Difficulty;
  std::string Progress;

  RaidDetails() = default;
  RaidDetails(std::string raidLocationName, std::string difficulty, std::string progress)
      : RaidLocationName(std::move(raidLocationName)), Difficulty(std::move(difficulty)), Progress(std::move(progress)) {}
};

// The win or lose decoration of a finished fight.
class DecorationsView : public engine::Component {
 public:
  static constexpr float FadeInSeconds = 0.4f;
  static constexpr float FadeOutSeconds = 0.2f;

  engine::Ref<engine::GameObject> winDecorations;
  engine::Ref<engine::GameObject> loseDecorations;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;

  // Shows the decoration of the result (neither for None) and fades in.
  engine::Task<> Show(EFightResult result);
  engine::Task<> Hide();
};

// The rewards of a won stage.
class RaidRewardView : public engine::Component {
 public:
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<IRaidItemsGrid> rewardsGrid;

  engine::Task<> Show(std::shared_ptr<const ItemCommonVisualList> items);
  engine::Task<> Hide();
};

// The raid's name and progress.
class RaidDetailsView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Text> detailsText;

  void Show(const RaidDetails& details);
  void Hide();
};

// A panel that shows for a second and hides again; the fight-end sequence does not use it.
class RaidLoseDetailsView : public engine::Component {
 public:
  engine::Task<> Show(std::vector<DromakCardDrawerData> cards);
  void Hide();
};

// The end of a stage fight: the raid's details fade in, the win or lose decoration waits for continue (or
// AutoNextDelay), then a win shows its rewards until claimed and a loss the fight's end until retry; then
// the screen fades out. A loss offers the way out of the raid beside retry.
class EndRaidFightScreen : public engine::Component {
 public:
  static constexpr float AutoNextDelay = 2;
  static constexpr float FadeInSeconds = 0.4f;
  static constexpr float FadeOutSeconds = 0.2f;

  engine::Ref<DecorationsView> decorationsView;
  engine::Ref<RaidRewardView> rewardView;
  engine::Ref<RaidDetailsView> detailsView;
  engine::Ref<IRaidFightEndView> fightEndSubview;
  engine::Ref<ObservedButton> continueButton;
  engine::Ref<ObservedButton> claimButton;
  engine::Ref<ObservedButton> retryButton;
  engine::Ref<ObservedButton> exitButton;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  std::shared_ptr<const ColorPresetBundle> colorPresets;

  // Runs the whole sequence; completes once the screen has faded out, with true when a defeat's exit was
  // tapped rather than its retry. `loseFight`: the lost fight whose end view a defeat shows.
  engine::Task<bool> Show(EFightResult result, RaidDetails details, std::shared_ptr<const FightData> loseFight,
                      std::shared_ptr<const ItemCommonVisualList> rewards);
  engine::Task<> Hide();

  // Listed among the open views while shown, so a script sees its continue, claim, retry and exit buttons.
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Task<> HandleWinState(std::shared_ptr<const ItemCommonVisualList> rewards);
  // Completes with true when the exit was tapped, false on retry.
  engine::Task<bool> HandleLoseState(std::shared_ptr<const FightData> lostFight);
};
