// The game's own heroes: those of a new guild can be recruited at once, each fights in a way of its own,
// wears its starting gear whole and grows along three different paths whose rewards keep their numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameRecords.h"
#include "content/EnumNames.h"
#include "rules/combatants/AbilityEffect.h"
#include "rules/combatants/AdventurerPath.h"
#include "rules/world/Arena.h"

namespace zv::game {
namespace {

using S = EquipmentSlot;

constexpr S kPathSlots[] = {S::PassiveRune1, S::PassiveRune2, S::PassiveRune3};

class GameHeroesTest : public GameRecordsTest {};

TEST_F(GameHeroesTest, TheFirstFourAreRecruitableFromTheStart) {
  EXPECT_EQ(Heroes().size(), 22u) << "one hero for each flag";
  ASSERT_GE(Heroes().size(), 4u);
  for (std::size_t i = 0; i < Heroes().size(); ++i) {
    const Adventurer& hero = *Heroes()[i];
    SCOPED_TRACE(hero.BaseName());
    EXPECT_EQ(hero.BaseName(), EnumName(hero.AdventurerType())) << "named by its flag";
    if (i >= 4) continue;
    EXPECT_EQ(hero.AdventurerID(), static_cast<int>(i + 1)) << "the opening heroes are numbered from 1";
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

// Each hero has a figure of its own: no icon of one hero's looks is the portrait or picture of another's,
// so a team stands side by side without two heroes alike. A hero may wear one figure in two colourings.
TEST_F(GameHeroesTest, EachLooksLikeNoOtherHero) {
  const auto figure = [](const std::string& sprite) { return sprite.substr(0, sprite.find('|')); };
  std::map<std::string, std::string> wearer;
  for (const auto& hero : Heroes()) {
    SCOPED_TRACE(hero->BaseName());
    ASSERT_FALSE(hero->Skins().empty());
    for (std::size_t look = 0; look < hero->Skins().size(); ++look) {
      const AdventurerSkin& skin = hero->Skins()[look];
      std::set<std::string> figures = {figure(skin.portraitSprite), figure(skin.fullSprite)};
      figures.erase("");
      for (const std::string& name : figures) {
        const auto [seen, fresh] = wearer.emplace(name, hero->BaseName());
        EXPECT_TRUE(fresh || seen->second == hero->BaseName())
            << "look " << look << ": " << name << " is already " << seen->second << "'s";
      }
    }
  }
}

// Each hero joins when its condition is met and not a step before: the areas cleared, or a void portal
// won. The opening few need nothing, premium heroes and Veviz are paid in gems, and no hero waits for a
// condition that is never met.
TEST_F(GameHeroesTest, EachJoinsWhenItsConditionIsMetAndNotBefore) {
  using C = RecruitCondition;
  const std::map<C, std::string> voidPortals = {{C::Void3, "area_10_fight_03"}, {C::Void5, "area_10_fight_05"}};
  int opening = 0;
  for (const auto& hero : Heroes()) {
    SCOPED_TRACE(hero->BaseName());
    const C condition = hero->RecruitCondition();
    guild_.save = SaveData_New{};
    guild_.killCounts.clear();
    if (condition == C::Default) {
      ++opening;
      EXPECT_TRUE(hero->Recruitable());
    } else if (const auto portal = voidPortals.find(condition); portal != voidPortals.end()) {
      // Once the void's portals are there, the one it waits for is among them.
      const auto& arenas = Content().records.arenas;
      if (std::any_of(arenas.begin(), arenas.end(), [](const auto& arena) { return arena->ZoneID() == 10; })) {
        EXPECT_TRUE(
            std::any_of(arenas.begin(), arenas.end(), [&](const auto& arena) { return arena->ID() == portal->second; }))
            << "it waits for " << portal->second << ", which is not there";
      }
      guild_.save.UnlockedAreas() = 9;
      guild_.killCounts[portal->second] = 0;
      EXPECT_FALSE(hero->Recruitable()) << "before the portal is won";
      guild_.killCounts[portal->second] = 1;
      EXPECT_TRUE(hero->Recruitable());
    } else {
      const int areas = static_cast<int>(condition);
      ASSERT_TRUE(areas >= 1 && areas <= 9) << "its condition " << EnumName(condition) << " is never met";
      guild_.save.UnlockedAreas() = areas;
      EXPECT_FALSE(hero->Recruitable()) << "with " << areas << " areas open";
      guild_.save.UnlockedAreas() = areas + 1;
      EXPECT_TRUE(hero->Recruitable()) << "with " << areas + 1 << " areas open";
    }
    const bool veviz = hero->AdventurerType() == AdventurerType::Veviz;
    if (hero->PremiumHero() || veviz) {
      EXPECT_GT(hero->GemCost(), 0) << "paid in gems";
    }
    if (veviz) {
      EXPECT_NE(condition, C::Default) << "she joins once she is beaten";
    }
    if (hero->PremiumHero()) {
      // Outside the ordinary modes a premium hero comes only to a player who once bought it.
      guild_.save = SaveData_New{};
      guild_.save.CurrentGameMode() = GameMode::Solo;
      EXPECT_FALSE(hero->Recruitable());
      guild_.save.RecruitedAdventurers = hero->AdventurerBit();
      EXPECT_TRUE(hero->Recruitable());
    }
  }
  EXPECT_LE(opening, 5) << "only the opening few are there from the start";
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
    // Gear fit for the area it joins in: a hero who joins as an area falls brings the tier a guild brings
    // into the next one, not that area's own, so what passes its guardian is the gear the player chose;
    // the others bring the tier of the area they join in. Its weapon is of that tier exactly, its other gear
    // of that tier or the one before. Its runes are its skills, and may be of the area's own tier.
    const int areaTier = ArrivalArea(*hero) - 1;
    const int tier = JoinsAsAnAreaFalls(*hero) ? areaTier - 1 : areaTier;
    EXPECT_EQ(weapon->ItemLevel(), tier) << weapon->BaseName();
    for (const auto& item : guild_.inventory) {
      EXPECT_LE(item->ItemLevel(), item->IsRune() ? areaTier : tier) << item->BaseName();
      EXPECT_GE(item->ItemLevel(), tier - 1) << item->BaseName();
    }
    ASSERT_NE(weapon->AbilityValue(), nullptr);
    EXPECT_TRUE(skills.insert(weapon->AbilityValue()->AbilityName()).second)
        << "another hero starts with the skill " << weapon->AbilityValue()->AbilityName();
  }
}

// What a hero recommends it can have made: each piece's recipe needs no other hero, and the lists reach
// past the gear it brings.
TEST_F(GameHeroesTest, RecommendsGearItsGuildCanMake) {
  for (const auto& hero : Heroes()) {
    SCOPED_TRACE(hero->BaseName());
    int bestTier = 0;
    for (const RecommendedItemsSlot& list : hero->RecommendedItems()) {
      for (const auto& item : list.Items) {
        const std::int32_t needs = item->RecipeValue().AdventurerType();
        EXPECT_TRUE(needs == 0 || needs == hero->AdventurerBit()) << list.name << ": " << item->BaseName();
      }
      if (!list.Items.empty()) bestTier = std::max(bestTier, list.Items.back()->ItemLevel());
    }
    const int broughtTier = ArrivalArea(*hero) - 1;
    EXPECT_GE(bestTier, std::min(broughtTier + 1, 8)) << "nothing to aim for beyond what it brings";
  }
}

// The recommendations lead a hero through every tier of the areas' gear, from the one it joins in up to
// the last, in each slot it fills: a guild that follows them never stops a tier short of what the areas
// ahead ask for. The off hand counts at the tiers where the weapon recommended there leaves it free.
TEST_F(GameHeroesTest, RecommendsAPieceOfEveryTierFromItsOwnToTheLast) {
  int lastTier = 0;
  for (const auto& item : Content().records.items) {
    // The areas' gear is numbered by tier below the runes; the reflections' gear stands apart above them.
    const auto* gear = dynamic_cast<const EquippableItem*>(item.get());
    if (gear && !gear->IsRune() && gear->ItemID() < 2000 && gear->RecipeValue().AuthoredGoldCost() > 0)
      lastTier = std::max(lastTier, gear->ItemLevel());
  }
  ASSERT_GE(lastTier, 8);
  for (const auto& hero : Heroes()) {
    SCOPED_TRACE(hero->BaseName());
    const std::vector<std::shared_ptr<EquippableItem>>* weapons = nullptr;
    for (const RecommendedItemsSlot& list : hero->RecommendedItems())
      if (list.name == "Weapon") weapons = &list.Items;
    ASSERT_NE(weapons, nullptr);
    const auto handFree = [&](int tier) {
      const EquippableItem* held = nullptr;
      for (const auto& weapon : *weapons)
        if (weapon->ItemLevel() <= tier) held = weapon.get();
      return held && !held->TwoHanded();
    };
    for (const RecommendedItemsSlot& list : hero->RecommendedItems()) {
      std::set<int> tiers;
      for (const auto& item : list.Items) tiers.insert(item->ItemLevel());
      std::string missing;
      for (int tier = ArrivalArea(*hero) - 1; tier <= lastTier; ++tier) {
        if (list.name == "Offhand" && !handFree(tier)) continue;
        if (!tiers.contains(tier)) missing += " " + std::to_string(tier);
      }
      EXPECT_TRUE(missing.empty()) << list.name << " recommends nothing of tier" << missing;
    }
  }
}

// Between them the heroes use every stat and every kind of effect the fight has a rule for: in their
// paths and path rewards, the gear they bring, unlock and recommend, and the skills of that gear.
TEST_F(GameHeroesTest, TheRosterUsesEveryStatAndEffectTheFightHasARuleFor) {
  std::set<AttributeType> stats;
  std::set<EffectMode> modes;
  std::set<Targeting> aims;
  const auto addItem = [&](const EquippableItem& item) {
    for (const BonusAttribute& bonus : item.BonusAttributes()) stats.insert(bonus.GetAttributeType());
    if (const Ability* skill = item.AbilityValue())
      for (const auto& effect : skill->Effects()) {
        modes.insert(effect->EffectMode());
        aims.insert(effect->TargetingMode());
        stats.insert(effect->AffectedAttribute());
        stats.insert(effect->ScalingAttribute());
      }
  };
  for (const auto& hero : Heroes()) {
    for (const auto& path : hero->Paths()) {
      for (const AdventurerPathNode& node : path->Nodes())
        for (const BonusAttribute& bonus : node.bonusAttributes) stats.insert(bonus.GetAttributeType());
      for (const auto& reward : path->Bonuses()) addItem(*reward);
    }
    for (const auto& item : hero->StartingItems()) addItem(*item);
    for (const auto& item : hero->UnlockedRecipes()) addItem(*item);
    for (const RecommendedItemsSlot& list : hero->RecommendedItems())
      for (const auto& item : list.Items) addItem(*item);
  }
  for (int n = 1; n <= 43; ++n) {
    const auto stat = static_cast<AttributeType>(n);
    if (stat == AttributeType::Absorb || stat == AttributeType::Balance) continue;  // no rule in the fight
    EXPECT_TRUE(stats.contains(stat)) << "no hero uses " << EnumName(stat);
  }
  for (int n = 1; n <= 10; ++n) {
    const auto mode = static_cast<EffectMode>(n);
    if (mode == EffectMode::Silence) continue;
    EXPECT_TRUE(modes.contains(mode)) << "no hero's skill has the mode " << EnumName(mode);
  }
  for (int n = 1; n <= 9; ++n) {
    const auto aim = static_cast<Targeting>(n);
    if (aim == Targeting::Strongest) continue;
    EXPECT_TRUE(aims.contains(aim)) << "no hero's skill aims at " << EnumName(aim);
  }
}

}  // namespace
}  // namespace zv::game
