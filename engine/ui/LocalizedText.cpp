/*
 * Keeps a label's text in step with its term: a new term, a new manager, enabling and the
 * manager's callback all end in Refresh, while Listen holds at most one subscription.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace engine::ui {

LocalizedText::~LocalizedText() {
  Listen(false);
}

void LocalizedText::SetTerm(std::string term) {
  term_ = std::move(term);
  Refresh();
}

void LocalizedText::SetManager(localization::LocalizationManager* manager) {
  const bool wasListening = listening_;
  // Unsubscribes while manager_ still points to the old manager; after the assignment it could not
  // be reached.
  Listen(false);
  manager_ = manager;
  if (wasListening || isActiveAndEnabled()) Listen(true);
  Refresh();
}

void LocalizedText::Refresh() {
  auto* text = GetComponent<Text>();
  if (!text) return;
  text->SetText(manager_ ? manager_->GetTerm(term_) : term_);
}

void LocalizedText::OnEnable() {
  Listen(true);
  Refresh();
}

void LocalizedText::OnDisable() {
  Listen(false);
}

void LocalizedText::Listen(bool on) {
  // listening_ turns true only with a manager set, so repeated calls neither follow nor unfollow
  // twice.
  if (on == listening_ || !manager_) return;
  // Stops following when switched off and at its destruction, so the manager never holds a gone label.
  if (on)
    manager_->Follow(this, [](void* self) { static_cast<LocalizedText*>(self)->Refresh(); });
  else
    manager_->Unfollow(this);
  listening_ = on;
}

}  // namespace engine::ui
