/*
 * Checks the hero beyond its gear: who can be recruited in which mode, how a title is earned, what
 * a copy owns or shares, starting items, resetting levels, path rewards and recommended items.
 * Several tests author a template through HeroRecord, then clone it and compare the two. The save,
 * recipes and inventory the rules read are those of the fake guild, so tests set them up before
 * the call under test. RecommendedTest adds recipes, since a recommendation depends on which of
 * them have been discovered.
 */
#include <gtest/gtest.h>

#include "AdventurerFixture.h"
#include "core/GameContext.h"
#include "core/settings/Settings.h"

namespace zv::heroes {
namespace {

using S = EquipmentSlot;
using A = AttributeType;
using RC = RecruitCondition;

class AdventurerTest : public HeroTest {};

TEST_F(AdventurerTest, RecruitmentFollowsTheModeTheConditionAndThePremiumFlag) {
  // Rows name just the fields that matter to them; the rest keep the defaults given here, so a new
  // field needs a default that leaves the older rows unchanged.
  struct Case {
    const char* what{};
    GameMode mode{};
    RC condition{};
    // Premium makes no difference in Classic. In Solo such a hero must have been recruited before,
    // and in Endless the row expects a refusal.
    bool premium = false;
    bool veviz = false;
    int recruited = 0;
    // An area counts as cleared once the next is open: 3 unlocked areas do not satisfy the
    // third-area condition and 4 do, and the ninth needs 10.
    int unlockedAreas = 0;
    // In Solo the defeat opens Veviz even when premium and never recruited. In Limited, and in
    // Speedrun with the Veviz condition, it changes nothing.
    bool defeatedVeviz = false;
    bool everRecruited = false;
    // No value means the arena fight has no record at all, 0 that it has one without a win. Both
    // refuse the hero; 1 is enough to accept.
    std::optional<int> void3Kills = std::nullopt;
    bool expected = false;
  };
  // In Classic, Hard, Nightmare and Speedrun the rows turn on the hero's condition. In Solo,
  // Limited and Endless they turn on how many heroes are already recruited, so a condition of None
  // can pass there: Solo allows one hero, Limited allows four, so a count of 3 passes and 4 does
  // not, and Endless still accepts with 10.
  const Case cases[] = {
      {.what = "classic default", .mode = GameMode::Classic, .condition = RC::Default, .expected = true},
      {.what = "third area not yet",
       .mode = GameMode::Classic,
       .condition = RC::ClearThirdArea,
       .unlockedAreas = 3,
       .expected = false},
      {.what = "third area cleared",
       .mode = GameMode::Hard,
       .condition = RC::ClearThirdArea,
       .unlockedAreas = 4,
       .expected = true},
      {.what = "ninth area",
       .mode = GameMode::Nightmare,
       .condition = RC::ClearNinthArea,
       .unlockedAreas = 10,
       .expected = true},
      {.what = "none never in classic",
       .mode = GameMode::Classic,
       .condition = RC::None,
       .unlockedAreas = 13,
       .expected = false},
      {.what = "veviz never in classic",
       .mode = GameMode::Speedrun,
       .condition = RC::Veviz,
       .defeatedVeviz = true,
       .expected = false},
      {.what = "void 3 without arena", .mode = GameMode::Classic, .condition = RC::Void3, .expected = false},
      {.what = "void 3 not beaten",
       .mode = GameMode::Classic,
       .condition = RC::Void3,
       .void3Kills = 0,
       .expected = false},
      {.what = "void 3 beaten", .mode = GameMode::Classic, .condition = RC::Void3, .void3Kills = 1, .expected = true},
      {.what = "premium in classic",
       .mode = GameMode::Classic,
       .condition = RC::Default,
       .premium = true,
       .expected = true},
      {.what = "solo first hero", .mode = GameMode::Solo, .condition = RC::None, .expected = true},
      {.what = "solo second hero", .mode = GameMode::Solo, .condition = RC::Default, .recruited = 1, .expected = false},
      {.what = "solo veviz before her defeat",
       .mode = GameMode::Solo,
       .condition = RC::Default,
       .veviz = true,
       .expected = false},
      {.what = "solo veviz after",
       .mode = GameMode::Solo,
       .condition = RC::Veviz,
       .premium = true,
       .veviz = true,
       .defeatedVeviz = true,
       .expected = true},
      {.what = "solo premium never recruited",
       .mode = GameMode::Solo,
       .condition = RC::Default,
       .premium = true,
       .expected = false},
      {.what = "solo premium recruited before",
       .mode = GameMode::Solo,
       .condition = RC::Default,
       .premium = true,
       .everRecruited = true,
       .expected = true},
      {.what = "limited fourth hero",
       .mode = GameMode::Limited,
       .condition = RC::Default,
       .recruited = 3,
       .expected = true},
      {.what = "limited fifth hero",
       .mode = GameMode::Limited,
       .condition = RC::Default,
       .recruited = 4,
       .expected = false},
      {.what = "endless has no limit",
       .mode = GameMode::Endless,
       .condition = RC::None,
       .recruited = 10,
       .expected = true},
      {.what = "veviz never in limited",
       .mode = GameMode::Limited,
       .condition = RC::Default,
       .veviz = true,
       .defeatedVeviz = true,
       .expected = false},
      {.what = "premium in endless",
       .mode = GameMode::Endless,
       .condition = RC::Default,
       .premium = true,
       .expected = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The guild is shared by all rows, so its state is written anew for each one, and the kills
    // are cleared because a row may not set them. Without that, the win of one row would carry
    // over to the next.
    guild.save.CurrentGameMode() = c.mode;
    guild.save.UnlockedAreas() = c.unlockedAreas;
    guild.save.DefeatedVeviz = c.defeatedVeviz;
    guild.recruited = c.recruited;
    guild.arenaKills.clear();
    if (c.void3Kills) guild.arenaKills["area_10_fight_03"] = *c.void3Kills;
    auto hero = MakeTemplate("Candidate", 10, c.veviz ? AdventurerType::Veviz : AdventurerType::Fios);
    hero->HeroRecord().recruitCondition = c.condition;
    hero->HeroRecord().premiumHero = c.premium;
    // Comes after the hero is built because the stored value is derived from its type; 0 stands
    // for no hero recruited yet.
    guild.save.RecruitedAdventurers = c.everRecruited ? ToInt(hero->AdventurerType()) : 0;
    EXPECT_EQ(hero->Recruitable(), c.expected);
  }
}

TEST_F(AdventurerTest, ATitleIsEarnedByASoloSlotPastTheNinthAreaLedByTheHero) {
  auto hero = MakeTemplate("Fios", 10, AdventurerType::Fios);
  hero->HeroRecord().adventurerID = 3;
  hero->HeroRecord().title = "The Unbroken";
  guild.save.Slots.resize(3);
  // Makes the given ID the first adventurer of a slot, which is the one that counts as leading it.
  auto lead = [](SavedSlot& slot, GameMode mode, int areas, int id) {
    slot.CurrentGameMode = mode;
    slot.UnlockedAreas = areas;
    slot.Adventurers.resize(1);
    slot.Adventurers[0].ID = id;
  };
  // Each slot misses exactly one requirement: the first is not Solo, the second has 9 areas where
  // 10 are needed, and the third is led by another hero.
  lead(guild.save.Slots[0], GameMode::Classic, 12, 3);
  lead(guild.save.Slots[1], GameMode::Solo, 9, 3);
  lead(guild.save.Slots[2], GameMode::Solo, 12, 4);
  EXPECT_EQ(hero->CloneAdventurer()->GetName(), "Fios");
  EXPECT_EQ(guild.save.AdventurerTitles, 0);

  // This is the one change between the two clones, so the title can come from nothing but the
  // tenth area.
  guild.save.Slots[1].UnlockedAreas = 10;
  // Cloning is also what records the earned title in the save. From then on GetName gives the
  // title, while BaseName keeps the plain name.
  auto copy = hero->CloneAdventurer();
  EXPECT_EQ(copy->GetName(), "The Unbroken");
  EXPECT_EQ(copy->BaseName(), "Fios");
  EXPECT_EQ(guild.save.AdventurerTitles, ToInt(AdventurerType::Fios));
  // Shared by every slot, and by the template.
  guild.save.CurrentSaveSlot = 2;
  EXPECT_EQ(hero->GetName(), "The Unbroken");
}

TEST_F(AdventurerTest, ACopyHasItsOwnEquipmentAndPathsAndSharesTheRecommendations) {
  auto hero = MakeTemplate("Shala", 15, AdventurerType::Shala);
  AdventurerRecord& r = hero->HeroRecord();
  r.adventurerID = 8;
  r.gemCost = 400;
  r.styleDescription = "style";
  r.characterGuide = "guide";
  // Two skins, so that the copy can start on the first and then switch. The template is set to
  // skin 5 below, which must not carry over to the copy.
  r.skins = {AdventurerSkin{0, "p0", "f0", 0}, AdventurerSkin{1, "p1", "f1", 500}};
  r.unlockedRecipes = {MakeItem<Armor>(70, S::Head)};
  r.paths = {std::make_shared<AdventurerPath>(), std::make_shared<AdventurerPath>(),
             std::make_shared<AdventurerPath>()};
  r.recommendedPathIndex = 2;
  // Set to something other than Default so that the check further down can show that a copy does
  // not take the recruit condition over.
  r.recruitCondition = RC::ClearFifthArea;
  hero->SetCurrentSkin(5);

  auto copy = hero->CloneAdventurer();
  EXPECT_EQ(copy->AdventurerID(), 8);
  EXPECT_EQ(copy->GemCost(), 400);
  EXPECT_EQ(copy->TextGuide(), "guide");
  EXPECT_EQ(copy->StyleDescription(), "style");
  EXPECT_EQ(copy->RecommendedPathIndex(), 2);
  EXPECT_EQ(copy->RecruitCondition(), RC::Default);
  EXPECT_EQ(copy->CurrentSkin(), 0);
  EXPECT_EQ(copy->SpritePortrait(), "p0");
  EXPECT_EQ(copy->SpriteFullImage(), "f0");
  copy->SetCurrentSkin(1);
  EXPECT_EQ(copy->SpritePortrait(), "p1");
  // The path objects are shared with the template, but the points spent on them belong to the copy
  // and start as three rows of zeros.
  EXPECT_EQ(copy->Paths()[1], r.paths[1]);
  ASSERT_EQ(copy->PathBonuses().size(), 3u);
  for (const auto& path : copy->PathBonuses()) EXPECT_EQ(path, (std::array<int, 4>{}));
  ASSERT_EQ(copy->UnlockedRecipes().size(), 1u);
  // A different object with the same ID: unlocked items are cloned, so a change to one hero's item
  // does not reach the template.
  EXPECT_NE(copy->UnlockedRecipes()[0], r.unlockedRecipes[0]);
  EXPECT_EQ(copy->UnlockedRecipes()[0]->ItemID(), 70);
  // Compares addresses, not contents: both heroes refer to one and the same list.
  EXPECT_EQ(&copy->RecommendedItems(), &hero->RecommendedItems());
  EXPECT_EQ(copy->GetAttributeValue(A::Focus, false), 15);
  EXPECT_TRUE(copy->IsAdventurer());
}

TEST_F(AdventurerTest, StartingItemsAreCopiedAtTheModesUpgradeLevelAndGivenToThePlayer) {
  auto hero = MakeTemplate("Veviz", 20, AdventurerType::Veviz);
  auto blade = MakeWeapon(80, false);
  auto rune = MakeRune(81, 2);
  auto amplifier = MakeItem<Amplifier>(82, S::Aura, {Flat(A::Power, 1)});
  // Differs from the hero's starting level of 3 so that the test can tell which applies. The
  // weapon and the rune come out at 3, the amplifier keeps its own 7.
  amplifier->SetUpgradeLevel(7);
  hero->HeroRecord().startingItems = {blade, rune, amplifier};
  hero->HeroRecord().startingEquipmentUpgradeLevel = 3;

  {
    // This hero lives in a block of its own so that it is gone before the inventory is emptied for
    // the Solo part.
    auto copy = hero->CloneAdventurer();
    copy->EquipStartingItems();
    ASSERT_EQ(guild.inventory.size(), 3u);
    EquippableItem* worn = copy->GetEquippedItem(S::Weapon);
    ASSERT_NE(worn, nullptr);
    EXPECT_NE(worn, blade.get());
    // The hero wears the very object the player was given, which is a clone of the authored blade.
    // Upgrading it therefore leaves the template's item at level 0.
    EXPECT_EQ(worn, guild.inventory[0].get());
    EXPECT_EQ(worn->UpgradeLevel(), 3);
    EXPECT_EQ(copy->GetEquippedItem(S::ActiveRune1)->ItemID(), 81);
    EXPECT_EQ(copy->GetEquippedItem(S::ActiveRune1)->UpgradeLevel(), 3);
    EXPECT_EQ(copy->GetEquippedItem(S::Aura)->UpgradeLevel(), 7);
    EXPECT_EQ(copy->UsedAttunement(), 2);
    EXPECT_EQ(blade->UpgradeLevel(), 0);
  }

  // Solo: the mode's starting inventory, and Veviz her first own item, all at level 0.
  guild.inventory.clear();
  SettingsSet settings;
  // IDs are listed as text and looked up in the item catalog, which is why the helm is entered
  // there under 90.
  settings.gameModes.SoloModeStartingInventory = {"90"};
  ScopedSettings scoped(settings);
  auto helm = MakeItem<Armor>(90, S::Head, {Flat(A::Defense, 2)});
  // Authored at 5 so that the 0 expected below is clearly set by the mode and not inherited.
  helm->SetUpgradeLevel(5);
  catalog.items[90] = helm;
  guild.save.CurrentGameMode() = GameMode::Solo;
  auto copy = hero->CloneAdventurer();
  copy->EquipStartingItems();
  // Two items and not four: the helm from the mode's list, then the first of the hero's own. The
  // rune and the amplifier are not handed out, so the first rune slot keeps the default rune.
  ASSERT_EQ(guild.inventory.size(), 2u);
  EXPECT_EQ(guild.inventory[0]->ItemID(), 90);
  EXPECT_EQ(guild.inventory[0]->UpgradeLevel(), 0);
  EXPECT_EQ(guild.inventory[1]->ItemID(), 80);
  EXPECT_EQ(copy->GetEquippedItem(S::Head), guild.inventory[0].get());
  EXPECT_EQ(copy->GetEquippedItem(S::ActiveRune1), copy->DefaultRune());
}

TEST_F(AdventurerTest, ResettingLevelsGivesThePointsBackAndDropsWhatFocusNoLongerPays) {
  FixedGameContext context;
  context.guildLevel = 7;
  // The scope reads the context live, so raising the guild level later in the test takes effect
  // without a new scope.
  ScopedGameContext scoped(context);
  auto hero = MakeHero("Hero", 5);
  // Base Focus 5 plus 10 gives 15, enough for the rune of cost 12. After the reset 5 remains and
  // the rune has to go.
  hero->LevelUpBonuses()[A::Focus] = Flat(A::Focus, 10);
  hero->ApplyLevelUpBonuses();
  // Ten points are spent here, yet the reset leaves 7: PathPoints is set from the guild level and
  // not by adding up what was spent.
  hero->PathBonuses()[0] = {5, 5, 0, 0};
  auto rune = MakeRune(100, 12);
  EquipLikeScreen(*hero, rune, S::ActiveRune1);
  ASSERT_EQ(hero->GetEquippedItem(S::ActiveRune1), rune.get());

  hero->ResetLevels();
  EXPECT_TRUE(hero->LevelUpBonuses().empty());
  EXPECT_EQ(hero->GetAttributeValue(A::Focus, false), 5);
  EXPECT_EQ(hero->PathPoints, 7);
  for (const auto& path : hero->PathBonuses()) EXPECT_EQ(path, (std::array<int, 4>{}));
  // No separate VerifyAttunement is needed; the reset checks the Focus itself and shows the notice
  // once.
  EXPECT_EQ(hero->GetEquippedItem(S::ActiveRune1), hero->DefaultRune());
  EXPECT_EQ(hero->UsedAttunement(), 0);
  EXPECT_EQ(notices.lowFocus, 1);

  // A path reward leaves its slot but stays with the player; the points are capped at 50.
  context.guildLevel = 80;
  auto reward = MakeItem<Amplifier>(101, S::PassiveRune1, {Flat(A::Power, 4)});
  // The guild gets its own share of the reward, so the check after the reset can tell leaving the
  // slot from leaving the player.
  guild.inventory.push_back(reward);
  hero->EquipItem(reward, S::PassiveRune1, false, true);
  EXPECT_EQ(hero->GetAttributeValue(A::Power, false), 4);
  hero->ResetLevels();
  EXPECT_EQ(hero->GetEquippedItem(S::PassiveRune1), nullptr);
  EXPECT_EQ(hero->GetAttributeValue(A::Power, false), 0);
  EXPECT_EQ(guild.inventory.size(), 1u);
  EXPECT_EQ(hero->PathPoints, 50);
}

TEST_F(AdventurerTest, PathRewardsAreEarnedEveryTenPointsUpToThree) {
  // The index is the number of full tens less one, held at 2: 19 points give 0, 20 give 1, and 99
  // still give 2. Below 10 there is no reward, and so no value.
  const std::pair<int, std::optional<int>> cases[] = {{0, std::nullopt}, {9, std::nullopt}, {10, 0}, {19, 0},
                                                      {20, 1},           {30, 2},           {35, 2}, {99, 2}};
  for (const auto& [points, index] : cases) EXPECT_EQ(AdventurerPath::RewardIndex(points), index) << points;
}

// Owns the recipes the guild looks up, because the guild's map holds plain pointers.
class RecommendedTest : public HeroTest {
 protected:
  // A recipe the player has discovered, or not.
  static std::unique_ptr<Recipe> RecipeOf(int resultID, bool discovered) {
    Recipe authored;
    auto line = std::make_shared<RecipeItem>();
    line->itemID = 5;
    line->discovery = true;
    // The line is added before the clone below, which is the recipe that gets handed out.
    authored.RecipeItems().push_back(line);
    auto recipe = std::make_unique<Recipe>(authored.Clone());
    recipe->SetResultID(resultID);
    recipe->SetRecipeDiscovered(discovered, false);
    return recipe;
  }
  void AddRecipe(int id, bool discovered) {
    recipes_.push_back(RecipeOf(id, discovered));
    // The pointer stays valid when the vector grows, since growth moves the owning pointers and
    // not the recipes themselves.
    guild.recipes[id] = recipes_.back().get();
  }
  std::vector<std::unique_ptr<Recipe>> recipes_;
};

TEST_F(RecommendedTest, TheBestRecommendationIsTheLastOneWhoseRecipeIsDiscovered) {
  auto hero = MakeTemplate("Hero");
  std::vector<RecommendedItemsSlot> lists(7);
  auto a = MakeWeapon(60, false);
  auto b = MakeWeapon(61, false);
  auto c = MakeWeapon(62, true);
  // Order carries the ranking, with later entries better. Index 5 is the weapon list.
  lists[5].Items = {a, b, c};
  hero->SetRecommendedItems(std::move(lists));
  AddRecipe(60, true);
  AddRecipe(61, false);
  AddRecipe(62, false);
  // The entry's own recipe, apart from the guild's, starts undiscovered.
  a->RecipeValue() = *RecipeOf(60, false);
  auto copy = hero->CloneAdventurer();

  // Has to be checked before the lookup, because GetRecommendedItem also marks the entry's own
  // recipe as discovered when the guild's recipe is.
  EXPECT_FALSE(a->RecipeValue().RecipeDiscovered());
  EXPECT_EQ(copy->GetRecommendedItem(S::Weapon), a);
  EXPECT_TRUE(a->RecipeValue().RecipeDiscovered());
  EXPECT_EQ(copy->GetRecommendedItem(S::Head), nullptr);
  // The list does contain a two-hander, but it is asked for by Weapon; Weapon2h has no list of its
  // own.
  EXPECT_EQ(copy->GetRecommendedItem(S::Weapon2h), nullptr);
  EXPECT_EQ(copy->GetRecommendedItem(S::ActiveRune1), nullptr);

  guild.recipes[62]->SetRecipeDiscovered(true, false);
  // The entry with ID 61 is still undiscovered, so the search passes over it instead of stopping
  // there.
  EXPECT_EQ(copy->GetRecommendedItem(S::Weapon), c);

  // A two-hander is looked up in the weapon list; a rune has no list.
  auto other = MakeWeapon(62, true);
  // A new object with the ID of a listed weapon: items are matched by ID and not by address.
  EXPECT_TRUE(copy->IsItemRecommended(*other));
  EXPECT_FALSE(copy->IsItemRecommended(*MakeWeapon(63, true)));
  // The rune shares ID 60 with a listed weapon and is still refused, so the slot is considered as
  // well as the ID.
  EXPECT_FALSE(copy->IsItemRecommended(*MakeRune(60, 1)));
}

TEST_F(RecommendedTest, AHeroAlwaysHasSevenNamedLists) {
  auto hero = MakeTemplate("Hero");
  // Too few lists, and the first under a wrong name. The hero fills them up to seven and renames
  // them by position, keeping the items already there.
  std::vector<RecommendedItemsSlot> lists(3);
  lists[0].name = "Helmets";
  lists[0].Items = {MakeItem<Armor>(64, S::Head)};
  hero->SetRecommendedItems(std::move(lists));
  auto copy = hero->CloneAdventurer();
  const auto& got = copy->RecommendedItems();
  ASSERT_EQ(got.size(), 7u);
  const char* names[] = {"Head", "Hands", "Chest", "Feet", "Aura", "Weapon", "Offhand"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(got[static_cast<std::size_t>(i)].name, names[i]);
  EXPECT_EQ(got[0].Items.size(), 1u);
  for (int i = 1; i < 7; ++i) EXPECT_TRUE(got[static_cast<std::size_t>(i)].Items.empty());
  EXPECT_EQ(got[0][0]->ItemID(), 64);
  // The list checks its index: with one entry, asking for the second throws instead of reading
  // past the end.
  EXPECT_THROW(got[0][1], std::out_of_range);
}

}  // namespace
}  // namespace zv::heroes
