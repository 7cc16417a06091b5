#pragma once

#include <string>

#include "engine/scene/Component.h"

// Writes a "view" QA line when its view's object becomes active or inactive: "name=<type>:<object>
// state=on|off". Screens are traced by the screen lines instead.
class QaViewProbe : public engine::Component {
 public:
  static constexpr const char* Line = "view";

  // Switch-only. While the QA trace is on, gives a view that is not a screen a probe (once).
  static void Attach(engine::Component* view);
  // Switch-only. While the QA trace is on, records a screen, named by its type, as opened or closed.
  static void Screen(const engine::Component& screen, bool open);

  const std::string& Name() const { return _name; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string _name;
};
