#include "features/tutorial/TutorialInstaller.h"

#include "config/IBinaryConfigCodec.h"
#include "engine/di/Container.h"
#include "features/tutorial/TutorialBinaryCodec.h"
#include "features/tutorial/TutorialDataProvider.h"
#include "features/tutorial/TutorialMigrations.h"
#include "features/tutorial/TutorialStorage.h"
#include "ui/BlockingUiState.h"
#include "ui/ViewBinding.h"
#include "ui/tutorial/PlaceHolderDataFacadeBridge.h"
#include "ui/tutorial/mask/InvertedMaskView.h"
#include "ui/tutorial/mask/InvertedMaskViewTemplate.h"

void TutorialInstaller::InstallBindings(engine::di::Container& container) {
  InvertedMaskViewTemplate::Register();
  container.BindInstance(ViewBinding::Of<InvertedMaskView>(_invertedMaskViewAssetReference.RuntimeKey));
  container.Bind<IBinaryConfigCodec>().To<TutorialBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<TutorialStepsBinaryCodec>().AsSingle();
  container.BindInterfacesAndSelfTo<TutorialDataProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<TutorialStorage>().AsSingle();
  container.BindInterfacesTo<TutorialMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<TutorialMigration_1_43_1>().AsSingle();
  container.BindInterfacesTo<PlaceHolderDataFacadeBridge>().AsSingle();
  container.BindInterfacesTo<BlockingUiState>().AsSingle();
}
