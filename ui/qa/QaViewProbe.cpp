#include "ui/qa/QaViewProbe.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/qa/QaTrace.h"
#include "engine/scene/GameObject.h"
#include "ui/UIScreen.h"

namespace qa_view_probe {

std::string TypeName(const engine::Component& view) {
  const char* mangled = typeid(view).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace qa_view_probe

void QaViewProbe::Attach(engine::Component* view) {
  if (!QaTrace::Enabled() || !view || dynamic_cast<UIScreen*>(view)) return;
  engine::GameObject& object = view->gameObject();
  if (object.GetComponent<QaViewProbe>()) return;
  // A view active already writes its first line when it next goes inactive.
  QaViewProbe& probe = object.AddComponent<QaViewProbe>();
  probe._name = qa_view_probe::TypeName(*view) + ":" + object.name();
  probe.hideFlags = engine::HideFlags::DontSave;
}

void QaViewProbe::OnEnable() {
  if (QaTrace::Enabled() && !_name.empty()) QaTrace::Event(Line, "name=" + _name + " state=on");
}

void QaViewProbe::OnDisable() {
  if (QaTrace::Enabled() && !_name.empty()) QaTrace::Event(Line, "name=" + _name + " state=off");
}
