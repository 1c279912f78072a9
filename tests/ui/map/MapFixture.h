#pragma once
// A running game over the platform's fakes with the map's real arena buttons in place of stand-ins: a
// few heroes, one foe, three arenas of area 1 (the third waits for the first) and a chain of two
// stages in area 2. The screens the buttons call are recorded by FakeMapLinks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../flow/GameWorld.h"
#include "core/settings/Settings.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/AbilityTypes.h"
#include "rules/fight/Fight.h"
#include "ui/kit/Node.h"
#include "ui/map/MapLinks.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIArenaIcon.h"

namespace zv::test {

class FakeMapLinks final : public MapLinks {
 public:
  void OpenArenaInformation(Arena& arena, UIArenaIcon&) override { informationOpened.push_back(arena.ID()); }
  void ShowFightResults(UIArenaIcon& button, FightResults&, bool replay) override {
    resultsShown.push_back(&button);
    replays.push_back(replay);
  }
  void OpenHarvestReward(Arena& arena) override { harvestsShown.push_back(arena.ID()); }
  void ChangeMapBadge(int delta) override { badge += delta; }
  void RefreshTabs() override { ++tabRefreshes; }
  void ShowMapPortal(bool shown) override { portal = shown; }
  void OfferNewHero(Adventurer& hero) override { heroesOffered.push_back(hero.AdventurerID()); }
  void ShowItemCard(const InventoryItem& item) override { cards.push_back(item.ItemID()); }
  void RefreshAfterHarvest() override { ++harvestRefreshes; }

  std::vector<std::string> informationOpened;
  std::vector<UIArenaIcon*> resultsShown;
  std::vector<bool> replays;
  std::vector<std::string> harvestsShown;
  int badge = 0;
  int tabRefreshes = 0;
  bool portal = false;
  std::vector<int> heroesOffered;
  std::vector<int> cards;
  int harvestRefreshes = 0;
};

inline constexpr int kMaterial = 500;
inline constexpr int kSecondMaterial = 501;

// The fresh settings with the speed-up levels every fight reads.
inline SettingsSet MapSettings() {
  SettingsSet settings = Settings::Current();
  settings.iap.SpeedBonusValues = {0, 40, 95};
  return settings;
}

inline AuthoredRecords MapContent() {
  AuthoredRecords records;
  for (int id = 1; id <= 3; ++id) {
    auto hero = std::make_shared<Adventurer>();
    hero->Record().entityName = "Hero " + std::to_string(id);
    hero->Record().baseMaxEndurance = 5000;
    hero->Record().basePower = 400;
    hero->Record().baseDefense = 50;
    hero->Record().baseAccuracy = 200;
    hero->Record().baseRunePoints = 30;
    hero->HeroRecord().adventurerID = id;
    hero->HeroRecord().adventurerType = static_cast<AdventurerType>(1 << (id - 1));
    if (id == 3) hero->HeroRecord().recruitCondition = RecruitCondition::ClearFirstArea;
    hero->Init();
    records.adventurers.push_back(std::move(hero));
  }
  auto foe = std::make_shared<Enemy>();
  foe->Record().entityName = "Foe";
  foe->Record().baseMaxEndurance = 60;
  foe->Record().basePower = 1;
  Enemy::PresetAbilitySet set;
  for (int a = 0; a < Enemy::kPresetSetSize; ++a) {
    auto ability = std::make_unique<Ability>();
    ability->SetAbilityName("Scratch " + std::to_string(a));
    set.Abilities.push_back(std::move(ability));
  }
  foe->AbilitySet().push_back(std::move(set));
  foe->Entity::Init();
  records.enemies.push_back(std::move(foe));

  auto arena = [&](const std::string& id, int zone, const std::string& required) {
    ArenaRecord record;
    record.arenaID = id;
    record.zoneID = zone;
    record.requiredArenaID = required;
    record.arenaName = "Arena " + id;
    record.baseRoundDuration = 2;
    record.minimumTime = 20;
    record.harvestFrequency = 2;
    record.harvestedItem = kMaterial;
    record.topFrontEntity = "Foe";
    record.smallSprite = "wolf-head|#9AA0A8|#5C6168";
    record.minGoldDrop = 20;
    record.maxGoldDrop = 40;
    record.harvestDescription = "The wolves are gone; the glade's herbs grow again.";
    record.topFrontEnabled = true;
    records.arenas.push_back(std::make_shared<Arena>(std::move(record)));
    return records.arenas.back();
  };
  arena("area_01_fight_01", 1, "");
  arena("area_01_fight_02", 1, "area_01_fight_01")->Record().areaBoss = true;
  arena("area_01_fight_03", 1, "area_01_fight_01");
  arena("area_02_fight_01", 2, "");
  arena("area_02_fight_02", 2, "");

  for (int id : {kMaterial, kSecondMaterial}) {
    auto material = std::make_shared<InventoryItem>();
    material->SetItemID(id);
    material->SetName("Material " + std::to_string(id));
    material->SetAuthoredRarity(ItemRarity::Common);
    material->SetIcon(id == kMaterial ? "oak-leaf|#7BC56C|#3C6A2A" : "ore|#C9CED6|#6A6F78");
    records.items.push_back(std::move(material));
  }
  return records;
}

// The game with its map buttons; a new one of these is a new main scene over the same files.
class MapWorld {
 public:
  // `withMap`: the buttons are those of the map tab's area pages, which the zones show.
  explicit MapWorld(bool withMap = false) : withMap_(withMap) {
    world.scenes.records = MapContent();
    MapLinks::Install(&links);
  }
  ~MapWorld() {
    MapLinks::Install(nullptr);
    StopScene();
  }

  GameManager& StartScene() {
    if (!world.holder) world.StartApp();
    StopScene();
    world.scene = std::make_unique<MainScene>();
    MainScene& main = *world.scene;
    main.game = std::make_unique<GameManager>(*world.save, *world.holder);
    scene = std::make_unique<Scene>();
    buttons.clear();
    mapScreens = nullptr;
    if (withMap_) {
      mapScreens = &scene->Root().Make<MapScreens>(world.holder->ArenaList());
      // The root shows the boost from the second area on.
      rootParts.boostBlock.SetShown(false);
      mapScreens->topBar()->UseRootParts(rootParts.areaName, rootParts.boostBlock, rootParts.boost,
                                         rootParts.boostTimer);
      for (int i = 0; i < mapScreens->MapAreaCount(); ++i) {
        for (UIArenaIcon* button : mapScreens->Area(i).ArenaButtons()) buttons.push_back(button);
      }
    } else {
      for (const char* id : {"area_01_fight_01", "area_01_fight_02", "area_01_fight_03"}) {
        buttons.push_back(&scene->Root().Make<UIArenaIcon>(id));
      }
      buttons.push_back(&scene->Root().Make<UIArenaIcon>("area_02_fight_01", "area_02_fight_02"));
    }
    for (UIArenaIcon* button : buttons) main.shell.buttons.push_back(button);
    GameScreens screens;
    screens.map = mapScreens;
    screens.shell = &main.shell;
    screens.wallet = &main.wallet;
    screens.state = &main.state;
    main.game->ConnectScreens(screens);
    scene->Start();
    main.game->InitGame();
    return *main.game;
  }

  void StopScene() {
    if (world.save) world.save->WaitForWriter();
    // The buttons go before the game manager whose arenas they show.
    scene.reset();
    world.scene.reset();
  }

  GameManager& Game() { return *world.scene->game; }
  // The save writer is done: it holds the busy flag while it writes, and a busy game collects nothing.
  void Settle() { world.save->WaitForWriter(); }
  UIArenaIcon& Button(int i) { return *buttons[static_cast<std::size_t>(i)]; }
  Arena& ArenaOf(const std::string& id) { return *Game().GetArenaByID(id); }

  // Recruits the hero, places it and gives it a blow that wins over the foe in a few rounds.
  Adventurer& Recruit(int id, CombatPosition position) {
    std::shared_ptr<Adventurer> hero = Game().RecruitAdventurer(id, false);
    hero->CurrentCombatPosition = position;
    auto blow = std::make_unique<Ability>();
    blow->SetAbilityName("Blow");
    AbilityEffectRecord effect;
    effect.targetingMode = Targeting::Melee;
    effect.faction = Faction::Enemies;
    effect.effectMode = EffectMode::Damage;
    effect.scalingAttribute = AttributeType::Power;
    effect.scalingValue = 1;
    blow->AddEffect(effect);
    blow->SetOwner(hero.get());
    for (int slot = 0; slot < 4; ++slot) hero->SetAbility(slot, blow.get());
    blows.push_back(std::move(blow));
    return *hero;
  }

  // What the team setup does: lock the button, compute the fight, hand it over.
  void Fight(UIArenaIcon& button, const std::vector<Entity*>& heroes, bool practice = false, int empower = 0) {
    GameManager& game = Game();
    button.Lock();
    game.SetLocked(true);
    std::vector<Entity*> enemies;
    for (const auto& enemy : button.GetArena()->Enemies()) enemies.push_back(enemy.get());
    for (Entity* hero : heroes) {
      hero->SetIsInCombat(true);
      hero->SetCurrentArenaIcon(&button);
    }
    zv::Fight fight(heroes, enemies, &button, empower, practice);
    FightResults results = game.ZoneManagerValue().StartFight(fight, false);
    game.SetLocked(false);
    button.OnFightEnded(std::move(results));
  }

  // Ends the countdown, taps, and hands the fight back as the post-fight panel does.
  void Collect(UIArenaIcon& button) {
    button.ReduceTimer(1'000'000);
    Settle();
    button.OnClicked();
    button.OnPostFight();
  }

  ScopedSettings settings{MapSettings()};
  GameWorld world;
  FakeMapLinks links;
  // What the interface root gives the map's bar: the area's name and the fight boost.
  struct {
    zv::Label areaName;
    zv::Widget boostBlock;
    zv::Button boost;
    zv::Label boostTimer;
  } rootParts;
  std::unique_ptr<Scene> scene;
  std::vector<UIArenaIcon*> buttons;
  std::vector<std::unique_ptr<Ability>> blows;
  MapScreens* mapScreens = nullptr;

 private:
  bool withMap_;
};

}  // namespace zv::test
