// The tour of the road a new player takes: the guild hall, the roster, the map and its fights, the hero
// pages, the items and the workshop, the rewards and the store, in the order a player meets them.
#include <string>
#include <vector>

#include "TourFixture.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/NewStatPopup.h"
#include "rules/fight/Fight.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/ItemGuildUtils.h"
#include "rules/items/Recipe.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"
#include "ui/hero/Hero.h"
#include "ui/hero/UIAbilityDescriptionPanel.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/hero/UILevelUpPanel.h"
#include "ui/items/Items.h"
#include "ui/items/UIEquipmentComparisonPanel.h"
#include "ui/items/UIEquipmentSelectionPanel.h"
#include "ui/items/UIInfusionPanel.h"
#include "ui/map/Map.h"
#include "ui/map/MapScreens.h"
#include "ui/map/ScreenshotShare.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UICombatLog.h"
#include "ui/map/UIFightReplayPanel.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/map/UIPostFightPanel.h"
#include "ui/map/UIPreFightPanel.h"
#include "ui/map/UIRecentFightsPanel.h"
#include "ui/map/UIShareFightPanel.h"
#include "ui/meta/UIStorePanel.h"
#include "ui/roster/Roster.h"
#include "ui/roster/UIAdventurerRosterIcon.h"
#include "ui/roster/UIItemIcon.h"
#include "ui/roster/UINewStatPanel.h"
#include "ui/roster/UIStatDescriptionPanel.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/Counters.h"
#include "ui/shell/GuidedTutorial.h"
#include "ui/shell/ShareNotice.h"
#include "ui/shell/Shell.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIPostAdScreen.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/UITutorialPanel.h"
#include "ui/workshop/UIBuyEnhancementPanel.h"
#include "ui/workshop/UICraftFromRosterPanel.h"
#include "ui/workshop/UICraftingPanel.h"
#include "ui/workshop/UINewRecipePanel.h"
#include "ui/workshop/UIPostCraftingPanel.h"
#include "ui/workshop/UIWorkshopIconTappedPanel.h"
#include "ui/workshop/UIWorkshopItemIcon.h"
#include "ui/workshop/UIWorkshopLevelUpPanel.h"
#include "ui/workshop/UIWorkshopPanel.h"
#include "ui/workshop/Workshop.h"

namespace zv::test {
namespace {

MapScreens& MapOf(UIManager& ui) { return dynamic_cast<MapScreens&>(*ui.mapScreens); }
UIAdventurerPage& HeroPage(UIManager& ui) { return dynamic_cast<UIAdventurerPage&>(ui.AdventurerPage->Panel()); }
UILevelUpPanel& PathScreen(UIManager& ui) {
  return *dynamic_cast<UILevelUpPanel*>(HeroPage(ui).Parent()->Find(QStringLiteral("LevelUpPanel")));
}
std::vector<UIAdventurerRosterIcon*> RosterTiles(UIManager& ui) {
  std::vector<UIAdventurerRosterIcon*> tiles;
  for (RosterTile* tile : ui.RosterTiles()) tiles.push_back(dynamic_cast<UIAdventurerRosterIcon*>(tile));
  return tiles;
}

// The card of the first authored item that `pick` takes, as a reward row opens it: the harvest
// reward's card, or with `equipment` the post-fight panel's.
void ShowFirstItem(UIManager& ui, const std::function<bool(const InventoryItem&)>& pick, bool equipment = false) {
  for (const auto& [id, item] : GameManager::Instance()->Items()) {
    if (pick(*item)) {
      (equipment ? MapOf(ui).hooks.showEquipmentCard : MapOf(ui).hooks.showItemCard)(*item);
      return;
    }
  }
  ADD_FAILURE() << "no authored item to show";
}

// The player's copy of the first authored piece of a kind that passes `wanted`.
template <typename Kind>
std::shared_ptr<Kind> GiveFirst(const std::function<bool(const Kind&)>& wanted) {
  GameManager& game = *GameManager::Instance();
  for (const auto& [id, item] : game.Items()) {
    const auto* piece = dynamic_cast<const Kind*>(item.get());
    if (!piece || !wanted(*piece)) continue;
    auto copy = std::dynamic_pointer_cast<Kind>(item->Clone());
    game.PlayerInventory().AddItem(copy);
    return copy;
  }
  return nullptr;
}

template <typename Panel>
Panel& PanelOf(UIBackableObject* screen) {
  return dynamic_cast<Panel&>(screen->Panel());
}

// Closes what stands over the workshop's page, newest first as the back key would: the popups over
// every tab, then the workshop's own screens.
void BackToWorkshop() {
  BackButtonManager& back = *BackButtonManager::Instance();
  for (const Tabs tab : {Tabs::Global, Tabs::Workshop}) {
    const auto screens = back.GetCurrentScreens(tab);
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
      if (!(*it)->MainScreen() && *it != UIWorkshopPanel::Instance()->screen())
        (*it)->Disable(false, true, true, false);
  }
}

// Clears what earlier stops left over every screen, so that a stop pictures only its own: the notice
// of a shared picture, a completed quest's card, the stats learnt on the way (Continue past each, as a
// player would) and a tutorial's note or guide.
void ClearOverlays(UIManager& ui) {
  if (ShareNotice* notice = ShareNotice::Current()) notice->screen()->Disable(false, true, false, false);
  if (ui.QuestCompletedPanel->Panel().active()) ui.QuestCompletedPanel->Disable(false, true, true, false);
  auto& stats = dynamic_cast<UINewStatPanel&>(ui.NewStatPanel->Panel());
  for (int i = 0; i < 8 && stats.activeInHierarchy(); ++i) stats.next()->click();
  ui.TutorialPanel->Close();
  if (ui.CraftingGuide->activeInHierarchy()) ui.CraftingGuide->End();
}

// Wins at the first arena until every running job of the workshop is done.
void FinishRunningJobs() {
  GameManager& game = *GameManager::Instance();
  for (int i = 0; i < 2000; ++i) {
    bool running = false;
    for (UIWorkshopItemIcon* icon : UIWorkshopPanel::Instance()->AllIcons())
      running |= icon->Item() && !icon->IsOnHold() && !icon->TimerEnded();
    if (!running) return;
    game.ZoneManagerValue().OnCombatFinished("area_01_fight_01", 0);
  }
  ADD_FAILURE() << "the jobs never finished";
}

// The first piece the player holds that nobody wears and no job holds; with `dismantlable`, one that
// can be taken apart.
std::shared_ptr<EquippableItem> LoosePiece(bool dismantlable = false) {
  for (const ItemPtr& item : GameManager::Instance()->PlayerInventory().EquippableItems()) {
    auto piece = std::dynamic_pointer_cast<EquippableItem>(item);
    if (!piece || piece->IsInfusion() || piece->WearingHero() || piece->IsUpgrading || piece->IsDismantling) continue;
    if (dismantlable && (piece->PreventDismantling() || piece->RecipeValue().GoldCost() <= 0)) continue;
    return piece;
  }
  return nullptr;
}

// A fight of the first hero on the first arena, computed as the team setup computes one and collected
// on its button without its replay.
void CollectFirstArena(UIManager& ui) {
  GameManager& game = *GameManager::Instance();
  game.SavedState().CurrentReplayOptions = ReplayOptions::AlwaysHide;
  UIArenaIcon& first = *MapOf(ui).Area(0).ArenaButtons().front();
  Entity& hero = *game.RecruitedAdventurers().front();
  first.Lock();
  game.SetLocked(true);
  std::vector<Entity*> enemies;
  for (const auto& enemy : first.GetArena()->Enemies()) enemies.push_back(enemy.get());
  Fight fight({&hero}, enemies, &first, 0, false);
  FightResults results = game.ZoneManagerValue().StartFight(fight, false);
  game.SetLocked(false);
  first.OnFightEnded(std::move(results));
  first.ReduceTimer(1'000'000);
  game.SaveService().WaitForWriter();
  first.OnClicked();
}

class RoadTour : public ScreenTour {};

TEST_P(RoadTour, OpensEveryScreenOfTheRoad) {
  ASSERT_TRUE(OpenWindow());

  UIItemIcon slot(QStringLiteral("TourSlot"));  // a hero's slot widget, filled by the selection
  int guildLevel = 0;                           // the guild's level before the recent fights' stops
  const std::vector<Stop> stops{
      {"introduction", [](UIManager&) {}},
      {"guild-hall",
       [](UIManager& ui) {
         ui.Introduction->confirm()->click();
         ui.TutorialPanel->Close();
       }},
      {"tip", [](UIManager& ui) { ui.help(); }},
      {"exit",
       [](UIManager& ui) {
         ui.TutorialPanel->Close();
         BackButtonManager::Instance()->PressBack();
       }},
      {"gold-adverts",
       [](UIManager& ui) {
         ui.ExitGame->close()->click();
         ui.GoldMeter->openPanel()->click();
       }},
      {"gem-adverts",
       [](UIManager& ui) {
         ui.GoldAd->close()->click();
         ui.GemMeter->openPanel()->click();
       }},
      {"daily-rewards",
       [](UIManager& ui) {
         ui.GemAd->close()->click();
         ui.ShowDailyRewards("+1 advert ticket", "+1 instant-rest ticket");
       }},
      {"patch-notes",
       [](UIManager& ui) {
         ui.DailyRewards->confirm()->click();
         ui.OpenPatchNotes();
       }},
      {"roster-tab",
       [](UIManager& ui) {
         ui.PatchNotesPanel->close()->click();
         ui.RosterTabButton->button()->click();
       }},
      {"store-tab", [](UIManager& ui) { ui.StoreTabButton->button()->click(); }},
      {"world-map",
       [](UIManager& ui) {
         GameManager::Instance()->RecruitAdventurer(1, false);
         ui.InitTabButtons();
         ui.MapTabButton->button()->click();
       }},
      {"unlock-area", [](UIManager& ui) { MapOf(ui).ZoneButtons().front()->button()->click(); }},
      {"area-map",
       [](UIManager& ui) {
         GameManager::Instance()->SetPlayerGold(1000);
         MapOf(ui).unlockArea()->unlockButton()->click();
       }},
      {"harvest-reward",
       [](UIManager& ui) {
         UIArenaIcon& first = *MapOf(ui).Area(0).ArenaButtons().front();
         first.GetArena()->SetState(ArenaState::ReadyHarvest);
         first.OnClicked();
         first.ReduceTimer(1'000'000);
         GameManager::Instance()->SaveService().WaitForWriter();
         first.OnClicked();
         // The gold it brought suggests a recruit and its items show new recipes: both are read first.
         ui.TutorialPanel->Close();
         auto& recipes = dynamic_cast<UINewRecipePanel&>(ui.NewRecipePanel->Panel());
         if (recipes.activeInHierarchy()) recipes.closeButton()->click();
       }},
      {"area-map-after-harvest", [](UIManager& ui) { MapOf(ui).purification()->mainButton()->click(); }},
      // The first arena's information, its team setup and the guided first fight over it.
      {"arena-information",
       [](UIManager& ui) {
         MapOf(ui).purification()->mainButton()->click();
         ui.TutorialPanel->Close();
         // The recipes the harvest found are announced over the map: Continue, as a player would.
         auto& recipes = dynamic_cast<UINewRecipePanel&>(ui.NewRecipePanel->Panel());
         if (recipes.activeInHierarchy()) recipes.closeButton()->click();
         MapOf(ui).Area(0).ArenaButtons().front()->OnClicked();
       }},
      {"fight-setup",
       [](UIManager& ui) { dynamic_cast<UIPreFightPanel&>(ui.PreFightPanel->Panel()).fightButton()->click(); }},
      // The overlay waits for the setup's opening clips to end.
      {"fight-guide",
       [this](UIManager& ui) {
         Frames(90);
         // The first fight's set-up announces the recipes it unlocked: Continue, as a player would.
         auto& recipes = dynamic_cast<UINewRecipePanel&>(ui.NewRecipePanel->Panel());
         if (recipes.activeInHierarchy()) recipes.closeButton()->click();
       }},
      {"fight-guide-start",
       [](UIManager& ui) {
         auto& setup = dynamic_cast<UIFightSetupPanel&>(ui.FightSetupPanel->Panel());
         setup.OnLeftIconClicked(setup.LeftIcon(0));
         if (setup.picker()->activeInHierarchy()) setup.picker()->OnIconClicked(setup.picker()->Entry(0));
         if (!setup.SelectedAdventurer()) setup.OnLeftIconClicked(setup.LeftIcon(0));
         setup.OnRightIconClicked(setup.RightIcon(0));
       }},
      // A fight started as the team setup starts one, then collected on its button.
      {"post-fight",
       [](UIManager& ui) {
         ui.CombatGuide->skip()->click();
         for (UIBackableObject* screen : {ui.FightSetupPanel, ui.PreFightPanel})
           if (screen->Panel().activeInHierarchy()) screen->Disable(false, true, true, true);
         MapOf(ui).purification()->mainButton()->click();
         ui.TutorialPanel->Close();
         GameManager& game = *GameManager::Instance();
         // Collected without its replay, which has stops of its own below.
         game.SavedState().CurrentReplayOptions = ReplayOptions::AlwaysHide;
         UIArenaIcon& first = *MapOf(ui).Area(0).ArenaButtons().front();
         Entity& hero = *game.RecruitedAdventurers().front();
         hero.CurrentCombatPosition = CombatPosition::TopFront;
         first.Lock();
         game.SetLocked(true);
         std::vector<Entity*> enemies;
         for (const auto& enemy : first.GetArena()->Enemies()) enemies.push_back(enemy.get());
         Fight fight({&hero}, enemies, &first, 0, false);
         FightResults results = game.ZoneManagerValue().StartFight(fight, false);
         game.SetLocked(false);
         first.OnFightEnded(std::move(results));
         first.ReduceTimer(1'000'000);
         game.SaveService().WaitForWriter();
         first.OnClicked();
       }},
      {"post-fight-details",
       [](UIManager& ui) {
         dynamic_cast<UIPostFightPanel&>(ui.PostFightPanel->Panel()).detailsToggle()->SetIsOn(true);
       }},
      // The panel's replay over it, half-way (the window's own frames run too, so its end is drawn by the
      // replay's tests); then the fight's log, its list of falls and its first page; then the panel again.
      {"fight-replay",
       [this](UIManager& ui) {
         // The popups the fight opened over every tab (a new recipe) close first.
         const auto popups = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global);
         for (UIBackableObject* popup : popups) popup->Disable(false, true, true, false);
         dynamic_cast<UIPostFightPanel&>(ui.PostFightPanel->Panel()).replayButton()->click();
         Frames(40);
       }},
      {"fight-log",
       [this](UIManager& ui) {
         auto& replay = dynamic_cast<UIFightReplayPanel&>(*ui.MapTab().Find(QStringLiteral("FightReplayPanel")));
         replay.tapArea()->click();
         Frames(60);
         ASSERT_FALSE(replay.activeInHierarchy());
         ASSERT_TRUE(ui.PostFightPanel->Panel().activeInHierarchy());
         dynamic_cast<UIPostFightPanel&>(ui.PostFightPanel->Panel()).logButton()->click();
       }},
      {"fight-log-page",
       [](UIManager& ui) {
         dynamic_cast<UICombatLog&>(*ui.MapTab().Find(QStringLiteral("CombatLog"))).combatStartsButton()->click();
       }},
      {"post-fight-after-log",
       [](UIManager& ui) {
         dynamic_cast<UICombatLog&>(*ui.MapTab().Find(QStringLiteral("CombatLog"))).closeButton()->click();
         ASSERT_TRUE(ui.PostFightPanel->Panel().activeInHierarchy());
       }},
      // Another tab over the collected fight shows only that tab; back on the map the panel waits.
      {"roster-over-post-fight", [](UIManager& ui) { ui.RosterTabButton->button()->click(); }},
      {"post-fight-kept", [](UIManager& ui) { ui.MapTabButton->button()->click(); }},
      // A guild that keeps its recent fights: the opener on the area map, the list, a fight shown again.
      {"area-map-recent-opener",
       [&guildLevel](UIManager& ui) {
         SaveData_New& data = GameManager::Instance()->SavedState();
         guildLevel = data.GuildLevel();
         data.GuildLevel() = UIRecentFightsPanel::kFirstSlotGuildLevel;
         data.RecentFights = 5;
         PanelOf<UIPostFightPanel>(ui.PostFightPanel).closeButton()->click();
         CollectFirstArena(ui);
         CollectFirstArena(ui);
         PanelOf<UIPostFightPanel>(ui.PostFightPanel).closeButton()->click();
         // The popups the fights opened over every tab (new recipes) close first.
         for (UIBackableObject* popup : BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global))
           popup->Disable(false, true, true, false);
         ASSERT_TRUE(ui.ShowRecentFightsButton->shown());
       }},
      {"recent-fights", [](UIManager& ui) { ui.ShowRecentFightsButton->click(); }},
      {"post-fight-recent",
       [](UIManager& ui) {
         auto& recent = PanelOf<UIRecentFightsPanel>(ui.RecentFightsPanel);
         ASSERT_EQ(recent.Fights().size(), 2u);
         recent.FightButton(1).button()->click();
         ASSERT_TRUE(PanelOf<UIPostFightPanel>(ui.PostFightPanel).IsRecentFight());
       }},
      // The share picture of a fight of four, as the share step fills it (three heroes not recruited
      // stand in, so the guild stays as it is).
      {"share-fight",
       [](UIManager& ui) {
         GameManager& game = *GameManager::Instance();
         std::vector<Entity*> team{game.RecruitedAdventurers().front().get()};
         for (const auto& hero : game.AvailableAdventurers())
           if (team.size() < 4) team.push_back(hero.get());
         UIArenaIcon& first = *MapOf(ui).Area(0).ArenaButtons().front();
         PanelOf<UIShareFightPanel>(ui.ShareFightPanel).Activate(team, *first.GetArena(), true, true, 11, 2);
       }},
      // The share step itself, over the real window: the layout shows for one frame and its part of the
      // window is written and handed to the share sheet.
      {"post-fight-after-share",
       [this, &guildLevel](UIManager& ui) {
         PanelOf<UIShareFightPanel>(ui.ShareFightPanel).Close();
         ScreenshotShare::InstallScreenGrab([this] { return Window().Window()->grabWindow(); });
         Adventurer& hero = *GameManager::Instance()->RecruitedAdventurers().front();
         Arena& arena = *MapOf(ui).Area(0).ArenaButtons().front()->GetArena();
         MapOf(ui).hooks.shareFight({&hero}, arena, true, true, 11, 2);
         Frames(2);
         ScreenshotShare::InstallScreenGrab(nullptr);
         ASSERT_EQ(platform.share.posts.size(), 1u);
         const std::string name = ScreenshotShare::ScreenshotName(arena.NameNoPlus());
         const std::optional<Bytes> file = platform.files.Read(Folder::Cache, name);
         ASSERT_TRUE(file);
         QImage picture;
         ASSERT_TRUE(picture.loadFromData(file->data(), static_cast<int>(file->size()), "PNG"));
         EXPECT_EQ(picture.width(), UIShareFightPanel::kLayoutWidth);
         EXPECT_TRUE(picture.save(QString::fromStdString(ArtifactPath("screens/share-capture.png").string())));
         GameManager::Instance()->SavedState().GuildLevel() = guildLevel;
       }},
      {"stat-new", [](UIManager&) { NewStatPopup::Instance()->AddStat(AttributeType::Luck); }},
      {"stat-description",
       [](UIManager& ui) {
         // The back key is read on the next frame, so the new-stat popup is closed here.
         ui.NewStatPanel->Disable(false, true, true, false);
         UIStatDescriptionPanel::Current()->Activate(AttributeType::CriticalDamage);
       }},
      // Home from an area page: the map's views must give way to the guild hall.
      {"guild-hall-after-map",
       [](UIManager& ui) {
         // The first press closes the popup on top, the second goes home.
         ui.GuildTabButton->button()->click();
         ui.GuildTabButton->button()->click();
       }},
      {"guild-hall-grown",
       [](UIManager& ui) {
         ui.GuildTabButton->button()->click();
         GameManager::Instance()->SavedState().GuildLevel() = 12;
         GameManager::Instance()->SavedState().UnlockedAreas() = 5;
         GameManager::Instance()->QuestManagerValue().AddDailyQuests(1, false);
         ui.Clear();
         ui.RefreshQuestPapers();
       }},
      // Items tapped among rewards: the plain card of a material, the equipment and infusion cards.
      {"material-card",
       [](UIManager& ui) { ShowFirstItem(ui, [](const InventoryItem& item) { return item.Stackable(); }); }},
      {"equipment-card",
       [](UIManager& ui) {
         ui.ItemDescriptionPanel->Disable(false, true, true, false);
         ShowFirstItem(
             ui,
             [](const InventoryItem& item) {
               const auto* piece = dynamic_cast<const EquippableItem*>(&item);
               return piece && piece->BonusAttributes().size() >= 2 && !piece->IsInfusion();
             },
             true);
       }},
      {"infusion-card",
       [](UIManager& ui) {
         ui.EquipmentPanel->Disable(false, true, true, false);
         ShowFirstItem(ui, [](const InventoryItem& item) { return dynamic_cast<const Infusion*>(&item) != nullptr; });
       }},
      // The first hero's second rune slot, with the runes the player holds.
      {"equipment-selection",
       [&slot](UIManager& ui) {
         BackButtonManager::Instance()->GetCurrentScreen()->Disable(false, true, true, false);
         ClearOverlays(ui);
         for (int i = 0; i < 3; ++i)
           GiveFirst<EquippableRune>(
               [i](const EquippableRune& rune) { return rune.AbilityValue() && rune.AbilityValue()->Cost() > i; });
         Adventurer& hero = *GameManager::Instance()->RecruitedAdventurers().front();
         PanelOf<UIEquipmentSelectionPanel>(ui.EquipmentSelectionPanel)
             .Activate(slot, EquipmentSlot::ActiveRune2, hero, nullptr, true);
       }},
      {"equipment-filters",
       [](UIManager& ui) { PanelOf<UIEquipmentSelectionPanel>(ui.EquipmentSelectionPanel).filterButton()->click(); }},
      // A chest piece worn by the first hero, compared as a crafted piece is.
      {"equipment-comparison",
       [](UIManager& ui) {
         auto& selection = PanelOf<UIEquipmentSelectionPanel>(ui.EquipmentSelectionPanel);
         selection.FilterPanel().closeButton()->click();
         selection.closeButton()->click();
         auto chest = [](const Armor& piece) { return piece.Slot() == EquipmentSlot::Chest; };
         auto worn = GiveFirst<Armor>(chest);
         Adventurer& hero = *GameManager::Instance()->RecruitedAdventurers().front();
         if (worn) hero.EquipItem(worn, EquipmentSlot::Chest, false, true);
         PanelOf<UIEquipmentComparisonPanel>(ui.EquipmentComparisonPanel).Activate(GiveFirst<Armor>(chest), true);
       }},
      // The worn chest piece with one infusion in it and two to choose from.
      {"infusion",
       [](UIManager& ui) {
         PanelOf<UIEquipmentComparisonPanel>(ui.EquipmentComparisonPanel).closeButton()->click();
         Adventurer& hero = *GameManager::Instance()->RecruitedAdventurers().front();
         std::shared_ptr<EquippableItem> piece = hero.SharedEquippedItem(EquipmentSlot::Chest);
         for (int i = 0; i < 3; ++i) {
           auto infusion = GiveFirst<Infusion>([](const Infusion&) { return true; });
           if (piece && infusion && i == 0) piece->AddInfusion(infusion, 0);
         }
         if (piece) piece->SetBonusInfusionSlots(2);
         PanelOf<UIInfusionPanel>(ui.InfusionPanel).Refresh(piece, true);
       }},
      {"workshop-tab",
       [](UIManager& ui) {
         // The cards open over every tab: they close first.
         const auto popups = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global);
         for (UIBackableObject* popup : popups) popup->Disable(false, true, true, false);
         ui.EnableWorkshopTab();
         ui.WorkshopTabButton->button()->click();
         ui.TutorialPanel->Close();
         // Stats learnt on the way are announced first: Continue past each, as a player would.
         auto& stats = dynamic_cast<UINewStatPanel&>(ui.NewStatPanel->Panel());
         for (int i = 0; i < 8 && stats.activeInHierarchy(); ++i) stats.next()->click();
       }},
      {"workshop-unlock-slot", [](UIManager&) { UIWorkshopPanel::Instance()->Icons()[1]->button()->click(); }},
      // Jobs of every kind: two finished, one running, one boosted, one queued for gold.
      {"workshop-jobs",
       [](UIManager& ui) {
         UIWorkshopPanel& page = *UIWorkshopPanel::Instance();
         GameManager& game = *GameManager::Instance();
         page.unlockPanel()->Close();
         game.SavedState().UnlockedCraftingIcons() = 6;
         game.SavedState().UnlockedCraftingIconsGems = 1;
         page.LoadIcons();
         for (auto& [id, recipe] : game.Recipes()) recipe->SetRecipeDiscovered(true);
         const auto craft = [&](int id) {
           const Recipe& recipe = *game.GetRecipeByResultID(id);
           for (const ItemPtr& material : recipe.Ingredients()) game.AddItemToPlayerInventory(material, true, false);
           game.SetPlayerGold(game.PlayerGold() + recipe.GoldCost());
           page.StartJob(game.GetItemByID(id, false), WorkMode::Crafting, recipe.Ingredients(), recipe.GoldCost(),
                         &recipe);
         };
         craft(1001);
         craft(1002);
         for (int i = 0; i < 40; ++i) game.ZoneManagerValue().OnCombatFinished("area_01_fight_01", 0);
         craft(1001);
         craft(1002);
         page.Icons()[3]->Boosted = true;
         game.ZoneManagerValue().OnCombatFinished("area_01_fight_01", 0);
         game.SetPlayerGold(0);
         page.StartJob(game.GetItemByID(1001, false), WorkMode::Crafting, {}, 0);
         game.SetPlayerGold(5000);
         ClearOverlays(ui);
       }},
      {"workshop-busy-slot",
       [](UIManager&) {
         GameManager::Instance()->SavedState().GuildLevel() = 20;
         UIWorkshopPanel::Instance()->Icons()[4]->button()->click();
       }},
      // The busy slot's advert boosts its job; the reward dialog says so.
      {"reward-workshop",
       [](UIManager& ui) {
         UIWorkshopPanel::Instance()->BoostSlotPanel()->boostAdButton()->click();
         ASSERT_EQ(ui.PostAdDialog->Mode(), PostAdMode::Workshop);
       }},
      {"workshop-buy-material",
       [](UIManager& ui) {
         ui.PostAdDialog->closeButton()->click();
         GameManager& game = *GameManager::Instance();
         game.SavedState().PaidAreas() = 4;
         UIBuyEnhancementPanel::Instance()->Activate(90002, 3);
       }},
      // The upgrade tree at workshop level 30, a few points already confirmed, and a node's text.
      {"workshop-tree",
       [](UIManager& ui) {
         // The popups of the stops before close first: the tree opens over the workshop's page.
         BackButtonManager& back = *BackButtonManager::Instance();
         for (const Tabs tab : {Tabs::Global, Tabs::Workshop}) {
           const auto screens = back.GetCurrentScreens(tab);
           for (UIBackableObject* screen : screens)
             if (!screen->MainScreen() && screen != UIWorkshopPanel::Instance()->screen())
               screen->Disable(false, true, true, false);
         }
         ui.ChangeTab(Tabs::Workshop);
         if (ui.CraftingTutorial->Panel().active()) ui.CraftingTutorial->Disable(false, true, true, false);
         SaveData_New& data = GameManager::Instance()->SavedState();
         data.WorkshopLevel() = 30;
         data.PaidAreas() = 4;
         data.WorkshopUpgrades()[0] = 5;
         data.WorkshopUpgrades()[1] = 3;
         data.WorkshopUpgrades()[9] = 2;
         UIWorkshopPanel::Instance()->RefreshLevelUpImage();
         UIWorkshopPanel::Instance()->workshopPathButton()->click();
         ui.TutorialPanel->Close();
       }},
      {"workshop-tree-node",
       [](UIManager& ui) {
         auto& tree = dynamic_cast<UIWorkshopLevelUpPanel&>(ui.WorkshopLevelUpPanel->Panel());
         UIWorkshopLevelUpIcon& node = *tree.Icon(WorkshopUpgrade::Weapon_BaseLevel);
         node.OnClicked();
         node.OnClicked();
       }},
      // A finished job of the earlier stops collected: the results popup.
      {"workshop-result",
       [](UIManager& ui) {
         ui.WorkshopLevelUpPanel->Disable(false, true, true, false);
         UIWorkshopPanel& page = *UIWorkshopPanel::Instance();
         for (UIWorkshopItemIcon* icon : page.Icons()) {
           if (icon->TimerEnded()) {
             page.Collect(*icon);
             break;
           }
         }
         ui.TutorialPanel->Close();
         ASSERT_TRUE(ui.PostCraftingPanel->Panel().active());
         ASSERT_FALSE(ui.WorkshopLevelUpPanel->Panel().active());
       }},
      // The crafting screen from the workshop's craft button, a recipe selected, and its filters.
      {"crafting",
       [](UIManager& ui) {
         ui.PostCraftingPanel->Disable(false, true, true, false);
         UIWorkshopPanel::Instance()->craftButton()->click();
         ClearOverlays(ui);
         auto& crafting = dynamic_cast<UICraftingPanel&>(ui.CraftingPanel->Panel());
         crafting.showCraftable()->SetIsOn(false);
         ASSERT_TRUE(crafting.RecipesPanel().TapRow(0));
       }},
      {"crafting-filters",
       [](UIManager& ui) {
         auto& crafting = dynamic_cast<UICraftingPanel&>(ui.CraftingPanel->Panel());
         crafting.filtersButton()->click();
         crafting.GenericButton(1).OnClicked();
       }},
      // The same screen upgrading a held piece: its preview one step further, in its frame.
      {"crafting-upgrade",
       [](UIManager& ui) {
         auto& crafting = dynamic_cast<UICraftingPanel&>(ui.CraftingPanel->Panel());
         crafting.filterPanel()->Disable(false, true, true, false);
         auto piece = GiveFirst<Armor>([](const Armor& armor) { return armor.BonusAttributes().size() >= 2; });
         ASSERT_NE(piece, nullptr);
         crafting.showCraftable()->SetIsOn(false);
         crafting.ActivateUpgrading(piece);
         ASSERT_TRUE(crafting.upgradedEquipmentBackground()->shown());
         auto& stats = dynamic_cast<UINewStatPanel&>(ui.NewStatPanel->Panel());
         for (int i = 0; i < 8 && stats.activeInHierarchy(); ++i) stats.next()->click();
       }},
      // The workshop's upgrade and dismantle buttons: the crafting screen's two other modes, a row chosen.
      {"crafting-upgrading",
       [](UIManager& ui) {
         BackToWorkshop();
         UIWorkshopPanel::Instance()->upgradeButton()->click();
         auto& crafting = dynamic_cast<UICraftingPanel&>(ui.CraftingPanel->Panel());
         crafting.showCraftable()->SetIsOn(false);
         ASSERT_EQ(crafting.CurrentWorkMode(), WorkMode::Upgrading);
         ASSERT_TRUE(crafting.RecipesPanel().TapRow(0));
       }},
      {"crafting-dismantling",
       [](UIManager& ui) {
         BackToWorkshop();
         UIWorkshopPanel::Instance()->dismantleButton()->click();
         auto& crafting = dynamic_cast<UICraftingPanel&>(ui.CraftingPanel->Panel());
         ASSERT_EQ(crafting.CurrentWorkMode(), WorkMode::Dismantling);
         crafting.resetFiltersButton()->click();
         ASSERT_TRUE(crafting.RecipesPanel().TapRow(0));
       }},
      // With one hero the picker takes it at once: a second is recruited first.
      {"crafting-hero-picker",
       [](UIManager& ui) {
         BackToWorkshop();
         ASSERT_TRUE(GameManager::Instance()->RecruitAdventurer(2, false));
         UIWorkshopPanel::Instance()->craftButton()->click();
         auto& crafting = dynamic_cast<UICraftingPanel&>(ui.CraftingPanel->Panel());
         crafting.filtersButton()->click();
         crafting.heroFilterButton()->click();
         Node* picker = ui.WorkshopTab().Find(QStringLiteral("CraftingHeroPicker"));
         ASSERT_TRUE(picker && picker->activeInHierarchy());
       }},
      // What the equipment selection offers for a slot: a piece to craft, and a held piece to upgrade.
      {"craft-an-item",
       [](UIManager& ui) {
         BackToWorkshop();
         auto axe = std::dynamic_pointer_cast<EquippableItem>(GameManager::Instance()->GetItemByID(1001, true));
         PanelOf<UICraftFromRosterPanel>(ui.CraftFromRosterPanel).Refresh(axe);
         ASSERT_TRUE(ui.CraftFromRosterPanel->Panel().active());
       }},
      {"upgrade-offer",
       [](UIManager& ui) {
         BackToWorkshop();
         PanelOf<UIPostCraftingPanel>(ui.UpgradeFromRosterPanel).Refresh(LoosePiece());
         ASSERT_TRUE(ui.UpgradeFromRosterPanel->Panel().active());
       }},
      // Three finished crafts: the upgrade-all popup with what it costs.
      {"workshop-upgrade-all",
       [](UIManager&) {
         BackToWorkshop();
         FinishRunningJobs();
         UIWorkshopPanel& page = *UIWorkshopPanel::Instance();
         page.RefreshRepeatAllButton();
         ASSERT_TRUE(page.upgradeAllButton()->shown());
         page.upgradeAllButton()->click();
         ASSERT_TRUE(page.repeatAllPanel()->active());
       }},
      // A running craft cancelled from its slot's popup: what it gave back.
      {"workshop-refund",
       [](UIManager& ui) {
         BackToWorkshop();
         GameManager& game = *GameManager::Instance();
         UIWorkshopPanel& page = *UIWorkshopPanel::Instance();
         const Recipe& recipe = *game.GetRecipeByResultID(1002);
         for (const ItemPtr& material : recipe.Ingredients()) game.AddItemToPlayerInventory(material, true, false);
         game.SetPlayerGold(game.PlayerGold() + recipe.GoldCost());
         UIWorkshopItemIcon* slot = page.FirstAvailableIcon();
         ASSERT_NE(slot, nullptr);
         ASSERT_TRUE(page.StartJob(game.GetItemByID(1002, false), WorkMode::Crafting, recipe.Ingredients(),
                                   recipe.GoldCost(), &recipe));
         slot->button()->click();
         page.BoostSlotPanel()->cancelButton()->click();
         if (page.BoostSlotPanel()->active()) page.BoostSlotPanel()->Close();
         ASSERT_TRUE(ui.PostCraftingPanel->Panel().active());
       }},
      // A loose piece taken apart and collected: the gold and materials it gave.
      {"workshop-dismantled",
       [](UIManager& ui) {
         BackToWorkshop();
         UIWorkshopPanel& page = *UIWorkshopPanel::Instance();
         std::shared_ptr<EquippableItem> piece = LoosePiece(true);
         ASSERT_NE(piece, nullptr);
         UIWorkshopItemIcon* slot = page.FirstAvailableIcon();
         ASSERT_NE(slot, nullptr);
         ASSERT_TRUE(page.StartJob(piece, WorkMode::Dismantling, GuildUtils::GetDismantlingIngredients(*piece),
                                   GuildUtils::GetDismantlingGold(*piece)));
         FinishRunningJobs();
         slot->button()->click();
         ASSERT_FALSE(ui.CraftingPanel->Panel().active());
         ASSERT_TRUE(ui.PostCraftingPanel->Panel().active());
         ASSERT_EQ(PanelOf<UIPostCraftingPanel>(ui.PostCraftingPanel).CurrentMode(), WorkMode::Dismantling);
       }},
      // The hero page from the hero's roster tile, its guide, its paths, a node's description and the
      // ability popup.
      {"hero-page",
       [](UIManager& ui) {
         const auto popups = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global);
         for (UIBackableObject* popup : popups) popup->Disable(false, true, true, false);
         ui.RosterTabButton->button()->click();
         ui.InitRosterPage();
         RosterTiles(ui).front()->portraitButton()->click();
       }},
      {"hero-guide", [](UIManager& ui) { HeroPage(ui).characterGuideButton()->click(); }},
      {"hero-paths",
       [](UIManager& ui) {
         HeroPage(ui).guidePanel()->close()->click();
         HeroPage(ui).pathButton()->click();
       }},
      {"hero-path-node",
       [](UIManager& ui) {
         UILevelUpButton& node = PathScreen(ui).Node(0, 0);
         for (int tap = 0; tap < 2; ++tap) {
           node.pointer()->down();
           node.pointer()->up();
         }
       }},
      // The paths' reset and a path's guide.
      {"hero-path-reset",
       [](UIManager& ui) {
         // Points earned, one placed and confirmed; then the reset asks first.
         PathScreen(ui).DeselectIcon();
         PathScreen(ui).screen()->Disable(false, true, true, false);
         HeroPage(ui).CurrentAdventurer()->PathPoints = 3;
         HeroPage(ui).pathButton()->click();
         UILevelUpPanel& paths = PathScreen(ui);
         UILevelUpButton& node = paths.Node(0, 0);
         for (int tap = 0; tap < 2; ++tap) {
           node.pointer()->down();
           node.pointer()->up();
         }
         paths.DeselectIcon();
         paths.confirmButton()->click();
         paths.resetButton()->click();
         ASSERT_TRUE(paths.resetPanel()->active());
       }},
      {"hero-path-guide",
       [](UIManager& ui) {
         // A hero who does not follow the recommendations shows each path's guide button.
         PathScreen(ui).resetPanel()->Close();
         PathScreen(ui).screen()->Disable(false, true, true, false);
         HeroPage(ui).useRecommendationsToggle()->SetIsOn(false);
         HeroPage(ui).pathButton()->click();
         PathScreen(ui).Path(0).guideButton()->click();
         ASSERT_TRUE(PathScreen(ui).guidePanel()->active());
       }},
      {"ability",
       [](UIManager& ui) {
         PathScreen(ui).guidePanel()->Close();
         PathScreen(ui).DeselectIcon();
         PathScreen(ui).screen()->Disable(false, true, true, false);
         Adventurer* hero = HeroPage(ui).CurrentAdventurer();
         ASSERT_NE(hero, nullptr);
         UIAbilityDescriptionPanel::Current()->Show(hero->DefaultRuneAbility(), nullptr);
       }},
      // The hero page's stats description popup.
      {"stats-card",
       [](UIManager& ui) {
         ui.AbilityPanel->Disable(false, true, true, false);
         HeroPage(ui).skillDescriptionButton()->click();
       }},
      // A look the player does not own, with the question before it is bought.
      {"hero-look-confirmation",
       [](UIManager& ui) {
         for (UIBackableObject* popup : BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global))
           if (popup != ui.AdventurerPage) popup->Disable(false, true, true, false);
         GameManager::Instance()->SavedState().Gems = 1000;
         UIAdventurerPage& page = HeroPage(ui);
         page.SkinThumb(1).button()->click();
         page.buySkinButton()->click();
         ASSERT_TRUE(page.confirmBuySkinPanel()->active());
       }},
      // The team setup's hero card with the hero's runes; a first tap on one describes its ability.
      {"setup-hero-runes",
       [](UIManager& ui) {
         // The ability popup and the hero page are Global: they close first.
         const auto popups = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global);
         for (UIBackableObject* popup : popups) popup->Disable(false, true, true, false);
         ui.MapTabButton->button()->click();
         Adventurer& hero = *HeroPage(ui).CurrentAdventurer();
         UIArenaIcon& first = *MapOf(ui).Area(0).ArenaButtons().front();
         MapOf(ui).hooks.openFightSetup(*first.GetArena(), first, 0, {&hero}, false, false, false);
         auto& setup = dynamic_cast<UIFightSetupPanel&>(ui.FightSetupPanel->Panel());
         for (int i = 0; i < 4; ++i) {
           if (setup.LeftIcon(i).GetEntity()) {
             setup.OnLeftIconClicked(setup.LeftIcon(i));
             break;
           }
         }
         auto* slots = qobject_cast<HeroEquipmentSlots*>(setup.heroCard()->equipmentSlots());
         ASSERT_NE(slots, nullptr);
         slots->SlotIcon(EquipmentSlot::ActiveRune1)->button()->click();
       }},
      // The targeting preview: an enemy's skill is described, the places it would hit blink red on the
      // portraits and the skills within its lasting effect pulse.
      {"setup-targeting",
       [this](UIManager& ui) {
         ui.AbilityPanel->Disable(false, true, true, false);
         auto& setup = dynamic_cast<UIFightSetupPanel&>(ui.FightSetupPanel->Panel());
         setup.OnRightIconClicked(setup.RightIcon(0));
         const auto& skills = setup.enemy5Skills()->active() ? setup.EnemySkills2() : setup.EnemySkills();
         skills.front()->button()->click();
         ASSERT_TRUE(setup.Preview().Running());
         ui.TutorialPanel->Close();  // the setup's own tip waits
         Frames(40);                 // the first step is marked
       }},
      // Over the hero's card the enemy's card carries the hero's runes under the enemy's skills: a rune
      // described there previews with both rows in view.
      {"setup-targeting-rune",
       [this](UIManager& ui) {
         ui.AbilityPanel->Disable(false, true, true, false);
         auto& setup = dynamic_cast<UIFightSetupPanel&>(ui.FightSetupPanel->Panel());
         ASSERT_TRUE(setup.enemyCard()->active());
         auto* slots = qobject_cast<HeroEquipmentSlots*>(setup.heroCard()->equipmentSlots());
         ASSERT_NE(slots, nullptr);
         slots->SlotIcon(EquipmentSlot::ActiveRune1)->button()->click();
         ASSERT_TRUE(setup.Preview().Running());
         ASSERT_EQ(setup.Preview().CurrentAbilitySide(), LeftRight::Left);
         Frames(40);
       }},
      // The hero page opened from the setup's hero card covers the setup down to the bottom edge.
      {"setup-hero-page",
       [](UIManager& ui) {
         ui.AbilityPanel->Disable(false, true, true, false);
         auto& setup = dynamic_cast<UIFightSetupPanel&>(ui.FightSetupPanel->Panel());
         ASSERT_NE(setup.SelectedAdventurer(), nullptr);
         setup.heroPageButton()->click();
         ASSERT_TRUE(HeroPage(ui).activeInHierarchy());
       }},
      // From the third area on the setup saves its team: the notice says so.
      {"setup-saved",
       [this](UIManager& ui) {
         for (UIBackableObject* popup : BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global))
           popup->Disable(false, true, true, false);
         GameManager& game = *GameManager::Instance();
         game.SavedState().UnlockedAreas() = 3;
         ui.TutorialPanel->Close();
         auto& setup = dynamic_cast<UIFightSetupPanel&>(ui.FightSetupPanel->Panel());
         UIArenaIcon& first = *MapOf(ui).Area(0).ArenaButtons().front();
         Entity& hero = *game.RecruitedAdventurers().front();
         setup.screen()->Disable(false, true, true, false);
         MapOf(ui).hooks.openFightSetup(*first.GetArena(), first, 0, {&hero}, false, false, false);
         ui.TutorialPanel->Close();
         Frames(2);
         setup.saveButton()->click();
       }},
      // The saved hero went to rest: loading offers to rest the team first.
      {"setup-rest-and-load",
       [this](UIManager& ui) {
         auto& setup = dynamic_cast<UIFightSetupPanel&>(ui.FightSetupPanel->Panel());
         Entity& hero = *GameManager::Instance()->RecruitedAdventurers().front();
         hero.SetWounds(0.6f);
         for (UIAdventurerRosterIcon* tile : RosterTiles(ui))
           if (tile->CurrentAdventurer() == &hero) tile->StartRest(false);
         Frames(2);
         setup.loadButton()->click();
       }},
      // Ten areas open: the last area's page with the daily reflections' slots, the aspect kind's buying
      // dialog from its marker, and today's aspect variant once it is bought.
      {"reflection-buy",
       [](UIManager& ui) {
         const auto popups = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global);
         for (UIBackableObject* popup : popups) popup->Disable(false, true, true, false);
         ui.FightSetupPanel->Disable(false, true, true, false);
         GameManager& game = *GameManager::Instance();
         game.SavedState().UnlockedAreas() = 10;
         game.SavedState().Gems = 2000;
         ui.ResetMapTab();
         MapOf(ui).ShowWorldMap();
         game.ZoneManagerValue().SelectArea(8, false);
         MapOf(ui).RandomArenas().front()->unlockIcon()->click();
       }},
      {"reflections",
       [](UIManager& ui) {
         UIRandomArenaIconHolder& aspect = *MapOf(ui).RandomArenas().front();
         aspect.unlockPanel()->buyButton()->click();
         ASSERT_TRUE(aspect.ReflectionsPurchased());
       }},
      // A roster of four with the first hero resting, being reordered; then that hero's instant rest.
      {"roster-moving",
       [](UIManager& ui) {
         const auto popups = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global);
         for (UIBackableObject* popup : popups) popup->Disable(false, true, true, false);
         GameManager& game = *GameManager::Instance();
         for (int i = 0; i < 3 && !game.AvailableAdventurers().empty(); ++i)
           game.RecruitAdventurer(game.AvailableAdventurers().front()->AdventurerID(), false);
         ui.RosterTabButton->button()->click();
         ui.TutorialPanel->Close();
         ui.InitRosterPage();
         RosterTiles(ui)[1]->moveButton()->click();
       }},
      {"roster-instant-rest",
       [](UIManager& ui) {
         RosterTiles(ui)[1]->moveButton()->click();
         UIAdventurerRosterIcon& first = *RosterTiles(ui).front();
         if (!first.timerButton()->shown()) first.StartRest(false);
         first.timerButton()->click();
       }},
      // The reward dialog in each of its states: the rewards of the counters' and the map's adverts as the
      // game grants them off a phone, no advert left, a redeemed code's gems, and what only a phone's
      // networks answer.
      {"reward-gold",
       [](UIManager& ui) {
         for (UIBackableObject* popup : BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global))
           popup->Disable(false, true, true, true);
         GameManager::Instance()->SavedState().GoldAdCharges() = 3;
         ui.GoldMeter->adsButton()->click();
         ASSERT_EQ(ui.PostAdDialog->Mode(), PostAdMode::Gold);
       }},
      {"reward-gems",
       [](UIManager& ui) {
         GameManager::Instance()->SavedState().GemCharges = 3;
         ui.PostAdDialog->closeButton()->click();
         ui.GemMeter->adsButton()->click();
         ASSERT_EQ(ui.PostAdDialog->Mode(), PostAdMode::Gems);
       }},
      {"reward-gems-last",
       [](UIManager& ui) {
         GameManager::Instance()->SavedState().GemCharges = 1;
         ui.PostAdDialog->watchAgainButton()->click();
         ASSERT_FALSE(ui.PostAdDialog->watchAgainButton()->interactable());
       }},
      {"reward-none",
       [](UIManager& ui) {
         ui.PostAdDialog->closeButton()->click();
         ui.GemMeter->adsButton()->click();
         ASSERT_EQ(ui.PostAdDialog->Mode(), PostAdMode::Nothing);
       }},
      {"reward-timers",
       [](UIManager& ui) {
         ui.PostAdDialog->closeButton()->click();
         ui.PreTimerAd->confirm()->click();
         ASSERT_EQ(ui.PostAdDialog->Mode(), PostAdMode::Timers);
       }},
      {"reward-code", [](UIManager& ui) { ui.PostAdDialog->Activate(PostAdMode::Gems, 300, false); }},
      {"reward-not-ready", [](UIManager& ui) { ui.PostAdDialog->Activate(PostAdMode::NotReady, 0, true); }},
      {"reward-failed", [](UIManager& ui) { ui.PostAdDialog->Activate(PostAdMode::Failed, 0, true); }},
      // The store with a level of each kind: quest speed waiting for a guild level, empower at its cap,
      // rest on its way; then a purchase's confirmation.
      {"store-page",
       [](UIManager& ui) {
         for (UIBackableObject* popup : BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global))
           popup->Disable(false, true, true, false);
         SaveData_New& data = GameManager::Instance()->SavedState();
         data.BonusSpeedCount = 1;
         data.BonusMultiQuestCount = 5;
         data.BonusRestingCount = 2;
         // A popup on top takes a tab press of its own.
         for (int tries = 0; tries < 3 && !ui.ChangeTab(Tabs::Store); ++tries) {
         }
         ASSERT_EQ(ui.CurrentTab(), Tabs::Store);
       }},
      {"store-confirm",
       [](UIManager& ui) { dynamic_cast<UIStorePanel&>(ui.StorePage->Panel()).rest()->buyButton()->click(); }},
  };
  Walk(stops);
}

ZV_TOUR_HEIGHTS(RoadTour);

}  // namespace
}  // namespace zv::test
