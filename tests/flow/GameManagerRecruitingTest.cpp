/*
 * Checks what recruiting, adding items and looking things up do to the game manager's tables, its
 * saved state and the fakes that record popups, events and achievement calls. The constructor of
 * Tables starts the game from authored heroes and enemies, then fills the item, recipe and
 * amplifier tables by hand; Map adds arenas and fake buttons on top. Tests then call the manager
 * and compare money, flags, identifiers and pointers, so it matters whether a result is the
 * table's own object or a copy. The last test builds a whole game world instead, because new
 * recipes are announced once loading is over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TablesFixture.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/AdventurerServices.h"
#include "rules/items/ItemServices.h"
#include "rules/world/WorldContext.h"

namespace zv::tables_test {
namespace {

using Strings = std::vector<std::string>;

constexpr int kSword = 100;
constexpr int kHelmet = 101;
constexpr int kOre = 7;  // a material that discovers the sword's recipe
constexpr int kAmplifierLow = 300;
constexpr int kAmplifierHigh = 301;

// Item templates of our own in the tables, each equipment's recipe under its identifier.
class Tables : public TablesTest {
 protected:
  // The hero and enemy records are filled in before Start(), and the heroes are read back from the
  // holder after it. The items follow by hand, since they go straight into the tables of the
  // running game.
  Tables() {
    content.records.adventurers = {HeroTemplate(1, "Misnea"), HeroTemplate(2, "Solas", AdventurerType::Solas, true),
                                   HeroTemplate(3, "Veviz", AdventurerType::Veviz)};
    content.records.enemies = {EnemyTemplate("Goblin", 5), EnemyTemplate("Goblin", 9), EnemyTemplate("Troll", 7)};
    Start();
    for (const auto& hero : holder->Adventurers()) game->AvailableAdventurers().push_back(hero);

    auto ore = std::make_shared<InventoryItem>();
    ore->SetItemID(kOre);
    AddTemplate(ore);
    auto swordTemplate = std::make_shared<Weapon>();
    swordTemplate->SetItemID(kSword);
    swordTemplate->SetSlot(EquipmentSlot::Weapon);
    // Two ore are listed for the sword, and the true flag makes ore the material that discovers
    // it. The hero type set next is the other half of the condition: both must be met before the
    // recipe counts as discovered.
    swordTemplate->RecipeValue().RecipeItems().push_back(Line(kOre, 2, true));
    swordTemplate->RecipeValue().SetAdventurerType(ToInt(AdventurerType::Misnea));
    sword = std::static_pointer_cast<Weapon>(AddTemplate(swordTemplate));
    auto helmetTemplate = std::make_shared<Armor>();
    helmetTemplate->SetItemID(kHelmet);
    helmetTemplate->SetSlot(EquipmentSlot::Head);
    helmet = std::static_pointer_cast<Armor>(AddTemplate(helmetTemplate));
    for (auto [id, tier] : {std::pair{kAmplifierLow, 1}, std::pair{kAmplifierHigh, 2}}) {
      auto amplifier = std::make_shared<Amplifier>();
      amplifier->SetItemID(id);
      amplifier->SetTier(tier);
      game->Amplifiers().push_back(std::static_pointer_cast<Amplifier>(AddTemplate(amplifier)));
    }
    // Both purses start at the same round sum, so a test reads a price as the difference from
    // 1000.
    Data().PlayerGoldLong() = 1000;
    Data().Gems = 1000;
  }

  // A copy of the authored record goes into the table, as start-up puts it there.
  std::shared_ptr<InventoryItem> AddTemplate(const std::shared_ptr<InventoryItem>& authored) {
    // The recipe table gets the address of a recipe inside this clone, which the item table holds
    // as well. An address inside the authored object would dangle, as the constructor's locals are
    // gone when it returns.
    std::shared_ptr<InventoryItem> item = authored->Clone();
    game->Items().Add(item->ItemID(), item);
    // Ore fails this cast and so gets no recipe entry, which the lookup test relies on.
    if (auto equipment = std::dynamic_pointer_cast<EquippableItem>(item)) {
      game->Recipes().Add(item->ItemID(), &equipment->RecipeValue());
    }
    return item;
  }
  static std::shared_ptr<RecipeItem> Line(int itemID, int quantity, bool discovery) {
    auto line = std::make_shared<RecipeItem>();
    line->itemID = itemID;
    line->quantity = quantity;
    line->discovery = discovery;
    return line;
  }
  // Asks for a copy, because setting the amount on the template would change the stack size in the
  // table itself.
  std::shared_ptr<InventoryItem> Ore(int amount) {
    auto ore = game->GetItemByID(kOre, true);
    ore->SetStackedQuantity(amount);
    return ore;
  }
  // Works because the constructor lists the heroes in identifier order from 1: identifier 3 is
  // index 2. There is no range check, so id must be 1 to 3.
  Adventurer& Template(int id) { return *holder->Adventurers()[static_cast<std::size_t>(id - 1)]; }

  // These point at the clones in the tables, not at the authored records, so a change made through
  // them is seen by the game.
  std::shared_ptr<Weapon> sword;
  std::shared_ptr<Armor> helmet;
};

TEST_F(Tables, RecruitingACopyPaysTheGoldPriceEquipsItsStartingItemsAndIsSavedSoon) {
  helmet->BonusAttributes().emplace_back(false, 40, AttributeType::Health);
  Template(1).HeroRecord().startingItems = {helmet};
  Data().GuildLevel() = 7;
  // The gold price rises with the number of heroes already recruited. With none it is 10, as the
  // price table below shows; this one makes the next hero cost 20.
  game->RecruitedAdventurers().push_back(HeroTemplate(9, "Earlier")->CloneAdventurer());
  achievements.calls.clear();

  const std::shared_ptr<Adventurer> hero = game->RecruitAdventurer(1, true);
  ASSERT_NE(hero, nullptr);
  EXPECT_NE(hero.get(), &Template(1));
  EXPECT_EQ(game->RecruitedAdventurers().back(), hero);
  EXPECT_EQ(game->AvailableAdventurers().size(), 2u);  // the template is no longer offered
  EXPECT_EQ(game->PlayerGold(), 1000 - 20);            // one hero before it: the second price
  EXPECT_EQ(game->PlayerGems(), 1000);
  // The path points follow the guild level of 7 set above. The load further down leaves them at 0.
  EXPECT_EQ(hero->PathPoints, 7);
  EXPECT_EQ(Data().RecruitedAdventurers, ToInt(AdventurerType::Misnea));
  EXPECT_EQ(Events(), Strings{"Adventurer_Recruited Adventurer_Recruited_2=Misnea"});
  ASSERT_EQ(game->PlayerInventory().EquippableItems().size(), 1u);  // the worn copy of the helmet
  // The inventory entry and the worn helmet are one object, so a change to either shows in both.
  EXPECT_EQ(game->PlayerInventory().EquippableItems()[0].get(), hero->GetEquippedItem(EquipmentSlot::Head));
  // The helmet's health is there to be had: a new recruit is whole.
  EXPECT_GT(hero->MaxHealth(), Template(1).MaxHealth());
  EXPECT_EQ(hero->CurrentHealth(), hero->MaxHealth());
  EXPECT_EQ(std::count(achievements.calls.begin(), achievements.calls.end(), "recruited"), 1);

  // The load rebuilds a saved hero: nothing is paid, given, sent or counted.
  const std::size_t events = Events().size();
  achievements.calls.clear();
  // Cleared so that the last check proves the load sets the hero's bit itself, rather than finding
  // it left over from the paid recruiting.
  Data().RecruitedAdventurers = 0;
  // The hero has already left the available list, yet the load still finds it, so the lookup must
  // not depend on the hero being on offer.
  const std::shared_ptr<Adventurer> loaded = game->RecruitAdventurer(1, false);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(game->PlayerGold(), 980);
  EXPECT_EQ(loaded->PathPoints, 0);
  EXPECT_EQ(game->PlayerInventory().EquippableItems().size(), 1u);
  EXPECT_EQ(Events().size(), events);
  EXPECT_TRUE(std::find(achievements.calls.begin(), achievements.calls.end(), "recruited") == achievements.calls.end());
  EXPECT_EQ(Data().RecruitedAdventurers, ToInt(AdventurerType::Misnea));  // still marked as recruited
}

// Solas costs 300 gems in Classic unless its bit is already set, and then it is free. In Solo and
// Limited it costs gold, while Veviz still costs gems in Solo. For a plain hero the bit changes
// nothing: the 10 gold are due again.
TEST_F(Tables, PremiumAndVevizHeroesArePaidInGemsOnceAcrossSlotsAndInGoldWhereOnlyGoldRecruits) {
  struct Case {
    const char* name;
    int heroID;
    GameMode mode;
    bool recruitedBefore;
    int gemsSpent;
    int goldSpent;
  };
  const Case cases[] = {
      {"premium, classic", 2, GameMode::Classic, false, 300, 0},
      {"premium, classic, paid in another slot", 2, GameMode::Classic, true, 0, 0},
      {"premium, solo", 2, GameMode::Solo, false, 0, 10},
      {"premium, limited", 2, GameMode::Limited, false, 0, 10},
      {"veviz, solo", 3, GameMode::Solo, false, 300, 0},
      {"plain, classic, recruited in another slot", 1, GameMode::Classic, true, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the heroes of earlier cases would count and push the gold price above the 10
    // expected here.
    game->RecruitedAdventurers().clear();
    Data().PlayerGoldLong() = 1000;
    Data().Gems = 1000;
    Data().CurrentGameMode() = c.mode;
    // The hero's type serves as its bit in RecruitedAdventurers. Since the field starts as this
    // bit or 0, it must hold exactly this bit afterwards, whichever way the hero was paid for.
    const std::int32_t bit = ToInt(Template(c.heroID).AdventurerType());
    Data().RecruitedAdventurers = c.recruitedBefore ? bit : 0;

    ASSERT_NE(game->RecruitAdventurer(c.heroID, true), nullptr);
    EXPECT_EQ(game->PlayerGems(), 1000 - c.gemsSpent);
    EXPECT_EQ(game->PlayerGold(), 1000 - c.goldSpent);
    EXPECT_EQ(Data().RecruitedAdventurers, bit);
  }
}

TEST_F(Tables, AnUnknownHeroIsNoneAndChangesNothing) {
  EXPECT_EQ(game->RecruitAdventurer(99, true), nullptr);
  EXPECT_TRUE(game->RecruitedAdventurers().empty());
  EXPECT_EQ(game->AvailableAdventurers().size(), 3u);
  EXPECT_EQ(game->PlayerGold(), 1000);
  EXPECT_TRUE(Events().empty());
}

TEST_F(Tables, MaterialsDiscoverRecipesAndOpenTheWorkshopOnceTheirHeroIsRecruited) {
  Template(1).HeroRecord().unlockedRecipes = {sword};
  int itemsAdded = 0;
  Connection listening = game->OnItemAddedEvent.Subscribe([&] { ++itemsAdded; });

  // Without asking for the recipes to hear of it, the ore discovers nothing.
  game->AddItemToPlayerInventory(Ore(5), false, false);
  EXPECT_EQ(game->GetPlayerInventoryQuantity(kOre), 5);
  EXPECT_FALSE(sword->RecipeValue().IngredientFound());
  // With both flags off the stack still reaches the inventory, but neither the recipe nor the
  // subscriber hears of it.
  EXPECT_EQ(itemsAdded, 0);

  // The recipe hears of the ore, but waits for its hero.
  game->AddItemToPlayerInventory(Ore(5), true, true);
  EXPECT_TRUE(sword->RecipeValue().IngredientFound());
  EXPECT_FALSE(sword->RecipeValue().RecipeDiscovered());
  EXPECT_TRUE(workshop.workshopTabDisabled);
  EXPECT_EQ(itemsAdded, 1);

  // The hero who needs it: the recipe is listed (once) and the workshop tab opens with the next material.
  game->RecruitAdventurer(1, true);
  // The earlier find is remembered in IngredientFound, so recruiting completes the discovery
  // without any new ore.
  EXPECT_TRUE(sword->RecipeValue().RecipeDiscovered());
  EXPECT_EQ(game->DiscoveredRecipes(), std::vector<Recipe*>{&sword->RecipeValue()});
  EXPECT_TRUE(popup.queued.empty());  // nothing is announced before the game has loaded
  game->AddItemToPlayerInventory(Ore(1), true, false);
  // The second argument alone is enough for the recipes to hear: the third is off in this call and
  // the tab still opens.
  EXPECT_FALSE(workshop.workshopTabDisabled);
}

TEST_F(Tables, ANewRecipeIsMarkedForTheCraftingListAndQueuedForThePopup) {
  // Called directly because in this fixture a discovery stays silent, as the test above shows.
  // Both lists receive the identifier of the item the recipe makes.
  game->AnnounceNewRecipe(sword->RecipeValue());
  EXPECT_EQ(game->NewRecipesIDs(), std::vector<int>{kSword});
  EXPECT_EQ(popup.queued, std::vector<int>{kSword});
}

TEST_F(Tables, ItemAndRecipeLookupsGiveTheTemplateOrACopyAndNameWhatIsMissing) {
  std::vector<std::string> errors;
  ScopedLogListener listener([&](const LogEntry& e) {
    if (e.level == LogLevel::Error) errors.push_back(e.message);
  });
  // With false the caller shares the table's object; with true each call makes a fresh one, so two
  // copies differ from each other and from the template.
  EXPECT_EQ(game->GetItemByID(kSword, false), game->GetItemByID(kSword, false));
  const auto copy = game->GetItemByID(kSword, true);
  EXPECT_NE(copy, game->GetItemByID(kSword, true));
  EXPECT_NE(copy.get(), sword.get());
  EXPECT_EQ(copy->ItemID(), kSword);
  EXPECT_EQ(game->GetRecipeByResultID(kSword), &sword->RecipeValue());
  EXPECT_TRUE(errors.empty());

  EXPECT_EQ(game->GetItemByID(55, false), nullptr);
  EXPECT_EQ(game->GetRecipeByResultID(kOre), nullptr);  // a material has no recipe
  // Each miss logs one line at error level, in the order of the calls, although the first text
  // begins with Warning.
  EXPECT_EQ(errors, (Strings{"Warning: ID: 55 is not a valid item ID.",
                             "ID: " + std::to_string(kOre) + " is not produced by any Recipe."}));
}

TEST_F(Tables, TheRulesReadTheTablesAndTellTheAchievementsThroughTheManager) {
  // The rules reach the tables through these global instances, and must get the very objects
  // stored there, hence the comparison of addresses.
  EXPECT_EQ(ItemCatalog::Instance().FindItem(kSword), sword.get());
  EXPECT_EQ(zv::GetItemByID(55), nullptr);
  EXPECT_EQ(AdventurerGuild::Instance().GetRecipeByResultID(kHelmet), &helmet->RecipeValue());

  Ability strike;
  GameHooks hooks;
  hooks.achievements = &achievements;
  hooks.fight.defaultAbility = &strike;
  game->ConnectHooks(hooks);
  EXPECT_EQ(ItemCatalog::Instance().DefaultAbility(), &strike);

  achievements.calls.clear();
  AdventurerAchievements::Instance()->OnStatsChanged(Template(1));
  EXPECT_EQ(achievements.calls, Strings{"stats Misnea"});
}

TEST_F(Tables, EnemiesAreCopiesOfTheFirstTemplateOfTheirName) {
  const std::unique_ptr<Enemy> goblin = game->GetEnemyByName("Goblin");
  ASSERT_NE(goblin, nullptr);
  EXPECT_NE(goblin.get(), holder->Enemies()[0].get());
  // Two Goblins are authored, with powers 5 and 9. The first in the list wins, so 5 is expected.
  EXPECT_EQ(goblin->Record().basePower, 5);
  EXPECT_EQ(game->GetEnemyByName("Dragon"), nullptr);
}

class Map : public Tables {
 protected:
  // One arena per row: identifier, zone, state.
  Arena& AddArena(const std::string& id, int zone, ArenaState state) {
    ArenaRecord record;
    record.arenaID = id;
    record.zoneID = zone;
    auto arena = std::make_unique<Arena>(record);
    arena->SetState(state);
    // Taken before the move, which leaves the local pointer empty. The arena itself stays where it
    // is on the heap, so the reference remains good while the table keeps it.
    Arena& ref = *arena;
    game->Arenas().Add(id, std::move(arena));
    AddButton(id);
    return ref;
  }
  void AddButton(const std::string& id) {
    buttons.push_back(std::make_unique<test::FakeArenaButton>(id));
    // The game gets a plain pointer while the fixture owns the button. Growing the vector moves
    // the owning pointers, not the buttons, so earlier entries stay valid.
    game->ArenaIcons().push_back(buttons.back().get());
  }
  std::vector<std::string> Unlocked() {
    std::vector<std::string> ids;
    for (Arena* arena : game->GetUnlockedArenas()) ids.push_back(arena->ID());
    return ids;
  }
  std::vector<std::unique_ptr<test::FakeArenaButton>> buttons;
};

TEST_F(Map, UnlockedArenasArePaidAndShownOrTheVoidStagesTheProgressOpens) {
  AddArena("area_01_fight_01", 1, ArenaState::ReadyFight);
  AddArena("area_02_fight_01", 2, ArenaState::Hidden);  // paid, but not shown
  AddArena("area_07_fight_01", 7, ArenaState::ReadyFight);
  AddArena("area_09_fight_01", 9, ArenaState::Hidden);
  AddArena("area_09_fight_02", 9, ArenaState::ReadyFight);
  AddArena("area_10_fight_01", 10, ArenaState::Hidden);
  AddArena("area_10_fight_05", 10, ArenaState::Hidden);
  AddButton("area_11_fight_01");  // a button without its arena

  Data().PaidAreas() = 6;
  // Zone 7 lies beyond the 6 paid areas and is left out although it is ready to fight. Of zones 9
  // and 10 the first fight is listed even when hidden, but the ready second fight of zone 9 is
  // not.
  EXPECT_EQ(Unlocked(), (Strings{"area_01_fight_01", "area_09_fight_01", "area_10_fight_01"}));
  Data().PaidAreas() = 7;
  Data().UnlockedAreas() = 10;
  // Area 7 is now paid, and the later fights of zones 9 and 10 join in, hidden or not. Area 2
  // stays out because it is hidden, and the button without an arena adds nothing.
  EXPECT_EQ(Unlocked(), (Strings{"area_01_fight_01", "area_07_fight_01", "area_09_fight_01", "area_09_fight_02",
                                 "area_10_fight_01", "area_10_fight_05"}));
}

TEST_F(Map, ArenasAndButtonsAreFoundByIdentifier) {
  Arena& arena = AddArena("area_01_fight_01", 1, ArenaState::ReadyFight);
  arena.SetKillCount(4);
  std::vector<std::string> logged;
  // Keeps lines of every level: a missing arena or button gives null silently, unlike a missing
  // item or recipe.
  ScopedLogListener listener([&](const LogEntry& e) { logged.push_back(e.message); });

  EXPECT_EQ(game->GetArenaByID("area_01_fight_01"), &arena);
  EXPECT_EQ(game->GetArenaByID("area_99_fight_01"), nullptr);
  EXPECT_EQ(game->GetArenaIcon("area_01_fight_01"), buttons[0].get());
  EXPECT_EQ(game->GetArenaIcon("area_99_fight_01"), nullptr);
  EXPECT_TRUE(logged.empty());
  EXPECT_EQ(AdventurerGuild::Instance().ArenaKillCount("area_01_fight_01"), 4);
  // An unknown arena gives no value rather than 0, so it can be told apart from an arena without
  // kills.
  EXPECT_EQ(AdventurerGuild::Instance().ArenaKillCount("area_99_fight_01"), std::nullopt);
}

// Once the game has loaded, a recipe that its hero and its material discover is announced.
TEST(RecruitingInAStartedGame, ANewlyDiscoveredRecipeIsAnnouncedAndOpensTheWorkshop) {
  // Declared before the world, so the settings are in place while it is built and are undone after
  // it is destroyed.
  ScopedSettings settings(TableSettings());
  test::GameWorld world;
  auto ore = std::make_shared<InventoryItem>();
  ore->SetItemID(kOre);
  auto sword = std::make_shared<Weapon>();
  sword->SetItemID(kSword);
  sword->SetSlot(EquipmentSlot::Weapon);
  auto line = std::make_shared<RecipeItem>();
  line->itemID = kOre;
  line->discovery = true;
  sword->RecipeValue().RecipeItems().push_back(line);
  sword->RecipeValue().SetAdventurerType(ToInt(AdventurerType::Misnea));
  auto hero = HeroTemplate(1, "Misnea");
  hero->HeroRecord().unlockedRecipes = {sword};
  world.scenes.records.adventurers = {hero};
  world.scenes.records.items = {ore, sword};

  GameManager& game = world.StartScene();
  ASSERT_TRUE(game.Initialized());
  RecipePopup popup;
  // Starts from the screens already connected and replaces just the popup, so the world's other
  // screens stay in use.
  GameScreens screens = game.Screens();
  screens.newRecipes = &popup;
  game.ConnectScreens(screens);

  std::shared_ptr<InventoryItem> found = game.GetItemByID(kOre, true);
  game.AddItemToPlayerInventory(found, true, true);
  EXPECT_TRUE(popup.queued.empty());  // the hero it needs is not there yet
  ASSERT_NE(game.RecruitAdventurer(1, true), nullptr);
  // The same steps left the queue empty in the fixture above; here the game has finished loading,
  // so the discovery is announced at once.
  EXPECT_EQ(popup.queued, std::vector<int>{kSword});
  EXPECT_EQ(game.NewRecipesIDs(), std::vector<int>{kSword});
  ASSERT_EQ(game.DiscoveredRecipes().size(), 1u);
  // Compared with the recipe in the game's own table, not with the sword authored above, since
  // start-up puts copies into the tables.
  EXPECT_EQ(game.DiscoveredRecipes()[0], game.GetRecipeByResultID(kSword));

  // Recruiting discovers the recipe but does not open the tab; that takes the next material the
  // recipes hear of.
  EXPECT_TRUE(world.scene->state.workshopTabDisabled);
  game.AddItemToPlayerInventory(game.GetItemByID(kOre, true), true, false);
  EXPECT_FALSE(world.scene->state.workshopTabDisabled);
  EXPECT_EQ(popup.queued.size(), 1u);  // announced once
}

}  // namespace
}  // namespace zv::tables_test
