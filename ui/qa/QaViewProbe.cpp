/*
 * Reports views going active and inactive by adding a small component to the view's object. Attach
 * must set the name after adding the component, and the enable and disable hooks stay silent until
 * it has.
 */
#include "ui/qa/QaViewProbe.h"

#include <typeinfo>

#include "core/qa/QaTrace.h"
#include "engine/di/TypeName.h"
#include "engine/scene/GameObject.h"
#include "ui/UIScreen.h"

void QaViewProbe::Attach(engine::Component* view) {
  if (!QaTrace::Enabled() || !view || dynamic_cast<UIScreen*>(view)) return;
  engine::GameObject& object = view->gameObject();
  // One probe per object: a second view on the same object keeps the first one's name.
  if (object.GetComponent<QaViewProbe>()) return;
  // A view active already writes its first line when it next goes inactive.
  QaViewProbe& probe = object.AddComponent<QaViewProbe>();
  probe._name = engine::di::SimpleTypeName(typeid(*view)) + ":" + object.name();
  probe.hideFlags = engine::HideFlags::DontSave;
}

// typeid on the reference yields the screen's derived type.
void QaViewProbe::Screen(const engine::Component& screen, bool open) {
  if (QaTrace::Enabled()) QaTrace::Screen(engine::di::SimpleTypeName(typeid(screen)), open);
}

void QaViewProbe::OnEnable() {
  if (QaTrace::Enabled() && !_name.empty()) QaTrace::Event(Line, "name=" + _name + " state=on");
}

void QaViewProbe::OnDisable() {
  if (QaTrace::Enabled() && !_name.empty()) QaTrace::Event(Line, "name=" + _name + " state=off");
}
