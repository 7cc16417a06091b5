#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine::localization {
class LocalizationManager;
}

namespace engine::ui {

// Shows the translation of a term key in the Text beside it and follows language changes. The terms come
// from `manager` (set by whoever builds the view); without one the key itself is shown.
class LocalizedText : public Component {
 public:
  ~LocalizedText() override;
  const std::string& term() const { return term_; }
  void SetTerm(std::string term);
  void SetManager(localization::LocalizationManager* manager);
  // Re-reads the translation.
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool on);
  std::string term_;
  localization::LocalizationManager* manager_ = nullptr;
  bool listening_ = false;
};

}  // namespace engine::ui
