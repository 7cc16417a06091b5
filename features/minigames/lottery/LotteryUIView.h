#pragma once

#include <optional>
#include <string>
#include <utility>

#include "economy/presentation/ResultViewData.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class CanvasGroup;
}
}  // namespace engine
class ObservedButton;

// The overlay while the player picks a ticket: the close button, the chances button and the odds it shows.
class LotteryUIView : public engine::Component {
 public:
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  engine::Ref<ObservedButton> _closeButton;
  engine::Ref<engine::GameObject> _details;
  float _fadeDuration = 0.3f;
  engine::Ref<ObservedButton> _chancesButton;

  engine::Event<> CloseClicked;

  void Initialize(std::string winChance, std::string loseChance);
  // (win, lose), each "0%" while unset.
  std::pair<std::string, std::string> GetChancesData() const;
  void Show();
  void Hide();
  void HideDetails(EWindowEffectsMode mode);
  void HideCloseButton();
  ObservedButton* ChancesButton() const { return _chancesButton.get(); }
  engine::RectTransform* ChancesButtonRect() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetChancesButtonShown(bool shown);
  std::optional<std::string> _winChance;
  std::optional<std::string> _loseChance;
};
