/*
 * Sets up the modal popup service: installing creates a canvas object at once, then binds the
 * view, its controller and the content popups as single instances.
 */
#include "ui/UINodes.h"
#include "ui/modal/AlertPopupInstaller.h"

#include "ui/ICurrencyVisualProvider.h"
#include "ui/IEventVisualProvider.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "core/ILocalization.h"
#include "ui/ModalPopupController.h"
#include "ui/modal/ContentPopups.h"
#include "ui/modal/ModalPopupView.h"

// Uses the template built in code; the other constructor takes one from the caller.
AlertPopupInstaller::AlertPopupInstaller() : _modalPopupView(ModalPopupView::MakeTemplate()) {}

void AlertPopupInstaller::InstallBindings(engine::di::Container& container) {
  engine::GameObject& holder = engine::GameObject::CreateUI(ModalPopupView::ObjectName);
  ui_nodes::ScreenCanvas(holder, ModalPopupView::SortingOrder);
  // The view is created under this holder, so the holder itself has to outlive scene changes.
  engine::Object::DontDestroyOnLoad(holder);
  container.Bind<ModalPopupView>().FromNewTemplate<ModalPopupView>(_modalPopupView, &holder.transform()).AsSingle();
  container.BindInterfacesTo<ModalPopupController>().AsSingle();
  // What the content services open their popups through.
  container.BindInterfacesTo<ContentPopups>().AsSingle();
}
