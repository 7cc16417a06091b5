#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "ui/screens/HintScreen.h"

namespace engine {
class RectTransform;
}

// Opens the overlay's hint bubble beside its rectangle when tapped: its own text when set, else the keyed
// hint "Main/" + id. A click callback, when set, runs instead; nothing happens while disabled.
class HintTarget : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  std::string _hintID;
  // Left empty by the template: the component's own rectangle, taken when the object wakes.
  engine::Ref<engine::RectTransform> _targetRect;
  std::string _hintText;
  std::optional<HintArgs> _args;
  std::function<void()> _clickCallback;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }
  void Enable(bool enable) { enabled_ = enable; }
  void SetText(std::string hintText) { _hintText = std::move(hintText); }
  void SetArgs(std::optional<HintArgs> args) { _args = std::move(args); }
  void SetClickCallback(std::function<void()> callback) { _clickCallback = std::move(callback); }

  void OnPointerClick(engine::ui::PointerEventData& e) override;

 protected:
  void Awake() override;

 private:
  bool enabled_ = true;
};
