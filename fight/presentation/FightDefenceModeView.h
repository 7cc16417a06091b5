#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}
class MButton_Click;

// The panel shown while the player arranges the PvP defence squad, with its save-and-exit button (optional).
// It starts hidden.
class FightDefenceModeView final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _defenceContainer;
  engine::Ref<MButton_Click> _saveExitButton;

  engine::Event<> OnSaveExitClicked;

  void SetActive(bool value);
  bool IsActive() const;
  void SetSaveInteractable(bool value);
  void RaiseSaveExit();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
