#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/liveops/ratrace/ui/IRatRaceRewardWindowView.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Graphic;
class Text;
}  // namespace ui
}  // namespace engine
class ColorPresetBundle;
class IItemTilesView;

// The stage result: the place as a big number and the winner caption for places 1 to 3, the place
// sentence, and either the reward with its rays or the no-reward block. The colours follow the reward, not
// the place: a winner without a reward wears the no-reward preset.
class RatRaceRewardWindowView : public engine::Component, public IRatRaceRewardWindowView {
 public:
  // The first three take the preset's Layer1, Layer2 and Layer3 colours.
  std::vector<engine::Ref<engine::ui::Graphic>> _coloredLayers;
  // Read from the located services when not set.
  std::shared_ptr<const ColorPresetBundle> _colorBundle;
  std::int32_t _presetWin = 0;
  std::int32_t _presetNotWin = 0;
  engine::Ref<engine::GameObject> _rewardContainer;
  engine::Ref<engine::GameObject> _noRewardContainer;
  engine::Ref<engine::GameObject> _fxRays;
  // The reward grid, a child of the window.
  IItemTilesView* complexItemView = nullptr;
  engine::Ref<engine::ui::Text> _placeBigText;
  engine::Ref<engine::GameObject> _placeDescriptionGoodText;
  engine::Ref<engine::GameObject> _placeDescriptionBadText;
  engine::Ref<engine::ui::Text> _placeFormatText;
  std::string _placeWithRewardKey;
  std::string _placeNoRewardKey;
  engine::Ref<engine::ui::Button> _continueButton;
  engine::Ref<engine::ui::Text> _continueButtonText;
  std::string _buttonHasRewardKey;
  std::string _buttonNoRewardKey;

  engine::Event<const std::string&>& OnContinueClicked() override { return _onContinueClicked; }
  void Setup(bool isWinner, std::int32_t place, const ItemCommonVisualDataListRef& reward) override;
  void Show(const std::string& eventId) override;
  void Hide() override;

  const std::string& EventId() const { return _eventId; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ApplyPreset(std::int32_t preset);

  std::string _eventId;
  engine::Event<const std::string&> _onContinueClicked;
};
