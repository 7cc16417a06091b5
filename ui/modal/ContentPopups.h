/*
 * Translates the content services' popup requests into calls on the modal popup controller and
 * passes its answers back unchanged. It keeps no popup state: showing and updating progress both
 * build a complete parameter set through Params(), and the controller is fetched from the lazy
 * handle on each call.
 */
#pragma once

#include <memory>
#include <string>

#include "content/IContentPopups.h"
#include "engine/di/Deps.h"
#include "ui/IModalPopupController.h"

// The content services' popups as modal popups: the progress popup (confirm only, with a bar) and the
// choice popup.
class ContentPopups final : public IContentPopups {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IModalPopupController>>;
  using Interfaces = engine::di::Implements<IContentPopups>;

  // Only the handle is stored; Value() is first called when a popup method runs, not during
  // construction.
  explicit ContentPopups(engine::di::Lazy<IModalPopupController> modal) : _modal(std::move(modal)) {}

  engine::Task<bool> ShowProgress(const std::string& titleKey, const std::string& description, float progress) override {
    return _modal.Value()->ShowModal(Params(titleKey, description, progress), EModalViewMode::OnlyConfirmMode,
                                     EModalPopupSize::WithProgressBar);
  }
  void UpdateProgress(const std::string& titleKey, const std::string& description, float progress) override {
    // Mode and size are not passed again; title and description go along with the new progress.
    _modal.Value()->UpdateModal(Params(titleKey, description, progress));
  }
  void ForceClose() override { _modal.Value()->ForceClose(); }
  engine::Task<bool> AskChoice(const std::string& descriptionKey, const std::string& confirmKey,
                               const std::string& cancelKey) override {
    ModalPopupParams data;
    data.DescriptionKey = descriptionKey;
    data.ConfirmationKey = confirmKey;
    data.CancelationKey = cancelKey;
    return _modal.Value()->ShowModal(std::move(data), EModalViewMode::HaveChoiceMode, EModalPopupSize::OnlyDescription);
  }

 private:
  // The title is passed as a key but the description as finished text, unlike AskChoice(), which
  // passes keys only.
  static ModalPopupParams Params(const std::string& titleKey, const std::string& description, float progress) {
    ModalPopupParams data;
    data.TitleKey = titleKey;
    data.DescriptionText = description;
    data.Progress = progress;
    return data;
  }

  engine::di::Lazy<IModalPopupController> _modal;
};
