/*
 * Finds or adds the tag component on the target's object, so tagging again overwrites the id.
 */
#include "ui/qa/QaId.h"

#include "core/qa/QaTrace.h"
#include "engine/scene/GameObject.h"

void QaId::Tag(engine::Component* target, std::string_view value) {
  if (!QaTrace::Enabled() || !target || value.empty()) return;
  engine::GameObject& object = target->gameObject();
  QaId* tag = object.GetComponent<QaId>();
  if (!tag) tag = &object.AddComponent<QaId>();
  tag->Id = std::string(value);
}
