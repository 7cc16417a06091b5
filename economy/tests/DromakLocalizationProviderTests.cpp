/*
 * Checks which localization key a character id leads to, using a small table of terms and a stub
 * hero storage. The id selects the kind of key, and for the hero the number in the key comes from
 * the storage instead of the id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/IHeroStorage.h"
#include "economy/visuals/DromakLocalizationProvider.h"
#include "engine/Event.h"
#include "tests/support/FakeLocalization.h"

namespace dromak_localization_provider_tests {

// The chosen hero character only.
class Hero final : public IHeroStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  engine::Event<std::int32_t>& OnHeroCharacterChanged() override { return changed; }
  engine::Event<const std::string&>& OnHeroNameChanged() override { return named; }
  engine::Event<bool>& OnCustomNameChanged() override { return flagged; }
  engine::Event<std::int32_t>& OnHeroAvatarChanged() override { return changed; }
  std::int32_t HeroCharacter() const override { return character; }
  const std::string& HeroName() const override { return name; }
  bool IsCustomName() const override { return false; }
  std::int32_t HeroAvatar() const override { return -1; }
  // Stores the value without raising an event, so a reader sees the change when it next asks for
  // HeroCharacter.
  void SetHeroCharacter(std::int32_t value) override { character = value; }
  void SetHeroName(const std::string&) override {}
  void SetCustomName(bool) override {}
  void SetHeroAvatar(std::int32_t) override {}

  // -1 stands for no chosen hero until a test sets one.
  std::int32_t character = -1;
  std::string name;
  engine::Event<> updated;
  engine::Event<std::int32_t> changed;
  engine::Event<const std::string&> named;
  engine::Event<bool> flagged;
};

TEST(DromakLocalizationProviderTest, NamesFollowTheHeroBossAndCharacterKeys) {
  auto terms = std::make_shared<FakeLocalization>();
  terms->terms[DeviceLanguage::English] = {{"Characters/hero.name.2", "Vova"},
                                           {"Characters/boss.name.1003", "Big Boss"},
                                           {"Characters/dromak.name.999", "Gosha"}};
  auto hero = std::make_shared<Hero>();
  // The hero's id is -1, but the key uses this number: with 2 stored, -1 is looked up as
  // Characters/hero.name.2.
  hero->SetHeroCharacter(2);
  DromakLocalizationProvider names(terms, hero);
  EXPECT_EQ(names.GetDromakNameLocalizedById(-1), "Vova");
  EXPECT_EQ(names.GetDromakNameLocalizedById(1003), "Big Boss");
  EXPECT_EQ(names.GetDromakNameLocalizedById(999), "Gosha");
  // Id 5 has no term, so the key itself comes back between # marks, which also shows that ordinary
  // ids use the dromak key.
  EXPECT_EQ(names.GetDromakNameLocalizedById(5), "#Characters/dromak.name.5#");
}

}  // namespace dromak_localization_provider_tests
