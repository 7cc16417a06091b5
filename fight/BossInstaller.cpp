/*
 * Registers the boss feature with the container: two view bindings under their content keys, then
 * the data provider, snapshot codec, boss controller and offer screen controller, each as a single
 * instance.
 */
#include "fight/BossInstaller.h"

#include "content/IRemoteAssetsManager.h"
#include "engine/di/Container.h"
#include "fight/BossController.h"
#include "fight/BossDataProvider.h"
#include "fight/BossfightScreenController.h"
#include "fight/BossfightScreenViews.h"
#include "fight/FightBinaryCodecs.h"
#include "fight/presentation/BossPresentationScreen.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"

void BossInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInstance(ViewBinding::Of<BossPresentationScreen>(BossPresentationScreenKey));
  container.BindInstance(ViewBinding::Of<BossfightScreenViews>(BossfightScreenViewsKey));
  // One instance serves both the row lookups and the configuration phase, so the rows loaded there
  // are the ones read.
  container.BindInterfacesTo<BossDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<BossBinaryCodec>().AsSingle();
  container.BindInterfacesTo<BossController>().AsSingle();
  container.BindInterfacesTo<BossfightScreenController>().AsSingle();
}
