// The road's second stretch: the cards of items tapped among rewards, the equipment selection and
// comparison, the infusions, and the workshop with its jobs, popups, tree and crafting screen.
#include <functional>
#include <memory>
#include <vector>

#include "RoadTour.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/ItemGuildUtils.h"
#include "rules/items/Recipe.h"
#include "save/SaveData_New.h"
#include "ui/items/UIEquipmentComparisonPanel.h"
#include "ui/items/UIEquipmentSelectionPanel.h"
#include "ui/items/UIInfusionPanel.h"
#include "ui/roster/UINewStatPanel.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/GuidedTutorial.h"
#include "ui/shell/ShareNotice.h"
#include "ui/shell/UIPostAdScreen.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/UITutorialPanel.h"
#include "ui/workshop/UIBuyEnhancementPanel.h"
#include "ui/workshop/UICraftFromRosterPanel.h"
#include "ui/workshop/UICraftingPanel.h"
#include "ui/workshop/UIPostCraftingPanel.h"
#include "ui/workshop/UIWorkshopIconTappedPanel.h"
#include "ui/workshop/UIWorkshopItemIcon.h"
#include "ui/workshop/UIWorkshopLevelUpPanel.h"
#include "ui/workshop/UIWorkshopPanel.h"

namespace zv::test {
namespace {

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

}  // namespace

std::vector<Stop> RoadTour::ItemAndWorkshopStops(UIItemIcon& slot) {
  return {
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
         // The tree's stat lines introduce the stats the guild has not met yet, one popup each.
         ClearOverlays(ui);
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
  };
}

}  // namespace zv::test
