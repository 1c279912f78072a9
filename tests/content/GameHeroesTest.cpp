// The game's own heroes: those of a new guild can be recruited at once, each fights in a way of its own,
// wears its starting gear whole and grows along three different paths whose rewards keep their numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GameRecords.h"
#include "content/EnumNames.h"
#include "rules/combatants/AdventurerPath.h"

namespace zv::game {
namespace {

using S = EquipmentSlot;

constexpr S kPathSlots[] = {S::PassiveRune1, S::PassiveRune2, S::PassiveRune3};

class GameHeroesTest : public GameRecordsTest {};

TEST_F(GameHeroesTest, TheFirstFourAreRecruitableFromTheStart) {
  ASSERT_GE(Heroes().size(), 4u);
  for (std::size_t i = 0; i < Heroes().size(); ++i) {
    const Adventurer& hero = *Heroes()[i];
    EXPECT_EQ(hero.AdventurerID(), static_cast<int>(i + 1)) << "heroes are numbered from 1 without gaps";
    if (i >= 4) continue;
    SCOPED_TRACE(hero.BaseName());
    EXPECT_EQ(hero.BaseName(), EnumName(hero.AdventurerType())) << "named by its flag";
    EXPECT_EQ(hero.RecruitCondition(), RecruitCondition::Default);
    EXPECT_FALSE(hero.PremiumHero());
    EXPECT_TRUE(hero.Recruitable());
  }
  std::set<std::string> names;
  for (const auto& hero : Heroes()) {
    EXPECT_TRUE(names.insert(hero->BaseName()).second) << hero->BaseName();
    EXPECT_TRUE(names.insert(hero->HeroRecord().title).second) << hero->HeroRecord().title;
  }
}

TEST_F(GameHeroesTest, PathRewardsKeepTheirNumbersAndGrow) {
  for (const auto& hero : Heroes()) {
    SCOPED_TRACE(hero->BaseName());
    std::set<std::string> pathNames;
    std::set<std::set<AttributeType>> pathStats;
    for (std::size_t p = 0; p < hero->Paths().size(); ++p) {
      const AdventurerPath& path = *hero->Paths()[p];
      EXPECT_TRUE(pathNames.insert(path.PathName()).second) << path.PathName();
      std::set<AttributeType> stats;
      for (const AdventurerPathNode& node : path.Nodes())
        for (const BonusAttribute& bonus : node.bonusAttributes) stats.insert(bonus.type);
      EXPECT_TRUE(pathStats.insert(stats).second) << path.PathName() << " grows the same stats as another path";
      for (std::size_t k = 0; k < path.Bonuses().size(); ++k) {
        const EquippableItem& reward = *path.Bonuses()[k];
        EXPECT_EQ(reward.ItemID(), 5000 + 10 * hero->AdventurerID() + 3 * static_cast<int>(p) + static_cast<int>(k));
        EXPECT_EQ(reward.Slot(), kPathSlots[p]);
        if (k == 0) continue;
        const auto& lower = path.Bonuses()[k - 1]->BonusAttributes();
        for (std::size_t b = 0; b < reward.BonusAttributes().size() && b < lower.size(); ++b)
          EXPECT_GT(reward.BonusAttributes()[b].BonusValue(), lower[b].BonusValue()) << reward.BaseName();
      }
    }
  }
}

// Each hero brings a weapon of its own, and wears everything it brings: no slot is given twice and its
// Focus pays for its runes. What it brings is what it recommends to start with.
TEST_F(GameHeroesTest, EachWearsItsOwnStartingGearWhole) {
  std::set<std::string> skills;
  for (const auto& hero : Heroes()) {
    SCOPED_TRACE(hero->BaseName());
    guild_.inventory.clear();
    auto copy = hero->CloneAdventurer();
    copy->EquipStartingItems();
    ASSERT_EQ(guild_.inventory.size(), hero->StartingItems().size());
    for (const auto& item : guild_.inventory) {
      EXPECT_EQ(item->WearingHero(), copy.get()) << item->BaseName() << " was taken off again";
      EXPECT_EQ(item->UpgradeLevel(), hero->HeroRecord().startingEquipmentUpgradeLevel);
      if (item->IsRune()) continue;
      EXPECT_TRUE(copy->IsItemRecommended(*item)) << item->BaseName() << " is not among its recommendations";
    }
    EXPECT_LE(copy->UsedAttunement(), copy->GetAttributeValue(AttributeType::Focus, false));
    const EquippableItem* weapon = copy->GetEquippedItem(S::Weapon);
    ASSERT_NE(weapon, nullptr) << "a hero starts with a weapon";
    ASSERT_NE(weapon->AbilityValue(), nullptr);
    EXPECT_TRUE(skills.insert(weapon->AbilityValue()->AbilityName()).second)
        << "another hero starts with the skill " << weapon->AbilityValue()->AbilityName();
  }
}

}  // namespace
}  // namespace zv::game
