/*
 * Builds the crafting page, the workshop tree and the popups around them, then ties them to the
 * rest of the interface. BuildCraftingScreens runs once per scene; after that, control moves
 * through the callbacks it stores. Workshop slots call workshop.links, other screens call the
 * hooks of the interface root, the item screens and the map, and those callbacks reach the panels
 * made here. The item, equipment selection, infusion and map screens are looked up while it runs,
 * so they must exist beforehand to be connected; a missing one is skipped. The comparison screen
 * is looked up at each use instead.
 */
#include <QVariantMap>

#include "rules/combatants/Adventurer.h"
#include "rules/items/EquippableItem.h"
#include "ui/items/ItemScreens.h"
#include "ui/items/UIEquipmentComparisonPanel.h"
#include "ui/items/UIEquipmentSelectionPanel.h"
#include "ui/items/UIInfusionPanel.h"
#include "ui/map/MapScreens.h"
#include "ui/map/PreFightGame.h"
#include "ui/map/UIHeroFightSelectionPanel.h"
#include "ui/shell/GuidedTutorial.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/ViewKeeping.h"
#include "ui/workshop/Crafting.h"
#include "ui/workshop/UICraftFromRosterPanel.h"
#include "ui/workshop/UICraftingPanel.h"
#include "ui/workshop/UINewRecipePanel.h"
#include "ui/workshop/UIPostCraftingPanel.h"
#include "ui/workshop/UIWorkshopItemIcon.h"
#include "ui/workshop/UIWorkshopLevelUpPanel.h"
#include "ui/workshop/UIWorkshopPanel.h"
#include "ui/workshop/Workshop.h"
#include "ui/workshop/WorkshopLinks.h"

namespace zv {

namespace {

// Folder of the workshop's own views. The hero and stat pickers reuse views of other modules, so
// their paths are written out whole.
const QString kViews = QStringLiteral("qrc:/qt/qml/Zv/Workshop/");

// The hero picker of the crafting screen, over the running game, which is made after the screens.
class CraftingHeroPicker final : public Node {
 public:
  // The picker is a member rather than a node made with Make, so it is adopted by hand to join the
  // node tree under this holder.
  CraftingHeroPicker()
      : Node(QStringLiteral("CraftingHeroPickerHolder")),
        picker(QStringLiteral("CraftingHeroPicker"), HeroSelectionMode::Crafting, game, {.tab = Tabs::Workshop}) {
    Adopt(picker);
  }
  // Must stay declared before the picker, which is built over it: members are constructed in this
  // order and destroyed in reverse, so the picker never outlives its game.
  GamePreFight game;
  UIHeroFightSelectionPanel picker;
};

}  // namespace

// The stored callbacks hold the interface root and the panels by reference, so these must live as
// long as the links and hooks do. Local helpers such as compare are captured by copy, because they
// end with this function.
void BuildCraftingScreens(Scene& /*scene*/, UIManager& ui, WorkshopScreens& workshop) {
  // Null when the item screens were not made; the uses below test for it.
  auto* items = dynamic_cast<ItemScreens*>(ui.Popups().Find(QStringLiteral("ItemScreens")));
  // The comparison screen of the equipment screens, for a piece of the workshop's.
  const auto compare = [&ui](const std::shared_ptr<EquippableItem>& piece, bool allowEquipping) {
    // Tested at each call and not while building, so a comparison screen made later is still
    // found, and without one the tap does nothing.
    if (!ui.EquipmentComparisonPanel) return;
    if (auto* comparison = dynamic_cast<UIEquipmentComparisonPanel*>(&ui.EquipmentComparisonPanel->Panel()))
      comparison->Activate(piece, allowEquipping);
  };

  // The crafting screen, opened by the workshop's slots and buttons and by an item card's upgrade.
  auto& crafting = ui.WorkshopTab().Make<UICraftingPanel>();
  ui.CraftingPanel = crafting.screen();
  // The page, its filter part and its crafted-item part are three separate back-key screens, so
  // each needs its own tag.
  for (UIBackableObject* screen : {crafting.screen(), crafting.filterPanel(), crafting.craftedItem()})
    ui.TagDisableOnStart(*screen);
  ui.FilterPanels.push_back(crafting.filterPanel());
  // No equipping from this page, where the piece can be a mere recipe result; the result popups
  // further down pass true.
  crafting.openComparison = [compare](const std::shared_ptr<EquippableItem>& piece) { compare(piece, false); };
  crafting.offerTutorial = [&ui](AutoTutorials tutorial) { ui.ShowTutorial(tutorial); };
  auto& heroes = ui.WorkshopTab().Make<CraftingHeroPicker>();
  ui.TagDisableOnStart(*heroes.picker.screen());
  crafting.openHeroPicker = [&heroes] { heroes.picker.Activate(CombatPosition::NONE, {}, true); };
  heroes.picker.onPicked = [&crafting](CombatPosition, Entity* hero) {
    // A null hero, or one that is no Adventurer, arrives as null and so removes the hero filter.
    crafting.ChangeHeroFilter(dynamic_cast<Adventurer*>(hero));
  };
  ui.AddView(ViewLayer::Popup, QStringLiteral("qrc:/qt/qml/Zv/Map/HeroPicker.qml"),
             {{QStringLiteral("picker"), QVariant::fromValue(&heroes.picker)}});
  ui.hooks.openUpgrading = [&crafting] { crafting.ActivateUpgrading(); };
  // The toggle has to be set before ActivateCrafting, because that call builds the list from it.
  // Done the other way round, the list would still show the recipes that cannot be made.
  workshop.links.openCrafting = [&ui, &crafting](WorkMode mode) {
    // The first craft's guide leads to a recipe the gift pays for.
    if (mode == WorkMode::Crafting && ui.CraftingGuide && ui.CraftingGuide->activeInHierarchy())
      crafting.ShowWhatCanBeMadeNow();
    if (mode == WorkMode::Crafting) crafting.ActivateCrafting();
    if (mode == WorkMode::Upgrading) crafting.ActivateUpgrading();
    if (mode == WorkMode::Dismantling) crafting.ActivateDismantling();
  };
  ui.hooks.refreshCrafting = [&crafting] { crafting.Refresh(true); };
  if (items) {
    items->Inventories.push_back(crafting.recipesPanel());
    for (int tier = 0; tier < UICraftingPanel::kTiers; ++tier) items->TierButtons.push_back(&crafting.TierButton(tier));
    items->hooks.upgradeInWorkshop = [&ui, &crafting](const std::shared_ptr<EquippableItem>& piece, bool now) {
      // A piece that cannot be upgraded yet is rejected by the list while only available pieces
      // are shown, and could then not be selected. The toggle is turned off without notice, since
      // ActivateUpgrading rebuilds the list anyway.
      if (!now) crafting.showCraftable()->SetIsOnWithoutNotify(false);
      ui.ChangeTab(Tabs::Workshop);
      crafting.ActivateUpgrading(piece);
    };
  }
  // The stat picker over the list.
  auto& stats = ui.Popups().Make<UIStatSelectionPanel>(
      std::vector<AttributeType>{AttributeType::Power, AttributeType::Accuracy, AttributeType::Defense,
                                 AttributeType::Evasion, AttributeType::Health, AttributeType::Focus,
                                 AttributeType::CriticalDamage, AttributeType::Luck, AttributeType::Speed,
                                 AttributeType::Lifesteal, AttributeType::Riposte, AttributeType::Taunt,
                                 AttributeType::Nullify, AttributeType::HealingReceived, AttributeType::Penetration},
      true, QStringLiteral("CraftingStatPicker"));
  stats.SetTargets(&crafting, nullptr);
  ui.TagDisableOnStart(*stats.screen());
  // Reached through a callback, so the crafting page needs no knowledge of the picker, which lives
  // in the popup layer and reports back through SetTargets.
  crafting.openStatPicker = [&stats] { stats.Open(); };
  // Only the crafting screen opens it.
  KeepViewWithScreen(stats, crafting);
  ui.AddView(ViewLayer::Popup, QStringLiteral("qrc:/qt/qml/Zv/Roster/UIStatSelectionPanel.qml"),
             {{QStringLiteral("panel"), QVariant::fromValue(&stats)}});
  ui.AddView(ViewLayer::Tab, kViews + QStringLiteral("CraftingScreen.qml"),
             {{QStringLiteral("screen"), QVariant::fromValue(&crafting)}});

  // The job results, and the same popup as the upgrade offer of the equipment screens.
  auto& results = ui.Popups().Make<UIPostCraftingPanel>(QStringLiteral("PostCrafting"));
  // A second instance and not a second use of the first: an offer opened from the equipment
  // screens leaves the piece and state of the last job result untouched.
  auto& offer = ui.Popups().Make<UIPostCraftingPanel>(QStringLiteral("UpgradeFromRoster"));
  ui.PostCraftingPanel = results.screen();
  ui.UpgradeFromRosterPanel = offer.screen();
  // The job results show only in the workshop; the offer also over the equipment screens, from the
  // equipment selection alone, as the craft-an-item popup below.
  KeepViewWithTab(results, Tabs::Workshop);
  // Null without the equipment selection screen. The offer and the craft-an-item popup are then
  // still made, but not marked with an opener.
  Node* selectionPanel = ui.EquipmentSelectionPanel ? &ui.EquipmentSelectionPanel->Panel() : nullptr;
  if (selectionPanel) KeepViewWithScreen(offer, *selectionPanel);
  for (UIPostCraftingPanel* popup : {&results, &offer}) {
    ui.TagDisableOnStart(*popup->screen());
    ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("PostCraftingPopup.qml"),
               {{QStringLiteral("popup"), QVariant::fromValue(popup)}});
  }
  // A piece given infusions while its result shows is drawn again with them (a closed popup stays shut).
  if (auto* infusions = ui.InfusionPanel ? dynamic_cast<UIInfusionPanel*>(&ui.InfusionPanel->Panel()) : nullptr) {
    ui.Bind(infusions->Hidden, [&results] {
      if (results.active()) results.Refresh();
    });
  }
  workshop.links.showJobResult = [&results](UIWorkshopItemIcon& slot) { results.Refresh(slot); };
  // Answers whether the popup took the upgrade over. It does so only when it is open on this very
  // object: the pointers are compared, so another piece of the same kind yields false and the
  // caller has to handle it.
  workshop.links.upgradeShownPieceAgain = [&results](const std::shared_ptr<EquippableItem>& piece) {
    if (!results.active() || results.CurrentItem() != piece) return false;
    results.UpgradeAgain();
    return true;
  };
  workshop.links.showDoubleUpgrade = [&results] { results.autoFade()->StartFade(QStringLiteral("Double Upgrade!")); };
  // Takes the mode from the slot, while the ingredients and gold to show come from the caller.
  workshop.links.showRefund = [&results](UIWorkshopItemIcon& slot, const ItemList& ingredients, int gold) {
    results.RefreshCancel(slot.CurrentMode, ingredients, gold);
  };
  for (UIPostCraftingPanel* popup : {&results, &offer})
    popup->openComparison = [compare](const std::shared_ptr<EquippableItem>& piece) { compare(piece, true); };
  // The craft-an-item popup of the equipment screens.
  auto& craftOne = ui.Popups().Make<UICraftFromRosterPanel>();
  ui.CraftFromRosterPanel = craftOne.screen();
  ui.TagDisableOnStart(*craftOne.screen());
  if (selectionPanel) KeepViewWithScreen(craftOne, *selectionPanel);
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("CraftFromRosterPopup.qml"),
             {{QStringLiteral("popup"), QVariant::fromValue(&craftOne)}});
  if (ui.EquipmentSelectionPanel) {
    if (auto* selection = dynamic_cast<UIEquipmentSelectionPanel*>(&ui.EquipmentSelectionPanel->Panel())) {
      selection->links.openUpgradeFromRoster = [&offer](const std::shared_ptr<EquippableItem>& piece) {
        offer.Refresh(piece);
      };
      selection->links.openCraftFromRoster = [&craftOne](const std::shared_ptr<EquippableItem>& piece) {
        craftOne.Refresh(piece);
      };
    }
  }
  workshop.links.resultGoldOrigin = [] { return UIPostCraftingPanel::kGoldOrigin; };
  // Run after materials were bought. The crafting page is refreshed through OnSelectionChanged,
  // which fills the lines and button label of the selected item again without rebuilding the list;
  // a closed page is left alone, as opening it fills it anew.
  workshop.links.refreshIngredientScreens = [&results, &offer, &crafting] {
    results.RefreshIngredients();
    offer.RefreshIngredients();
    if (crafting.active()) crafting.OnSelectionChanged();
  };

  // Recipes found in fights and harvests.
  auto& recipes = ui.Popups().Make<UINewRecipePanel>();
  ui.NewRecipePanel = recipes.screen();
  ui.newRecipeScreens = &recipes;
  ui.TagDisableOnStart(*recipes.screen());
  // The card gets a clone, so nothing done to it can reach the item held by the popup.
  if (items) recipes.showCard = [items](const ItemPtr& item) { items->ShowEquipmentCard(item->Clone()); };
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("NewRecipePopup.qml"),
             {{QStringLiteral("popup"), QVariant::fromValue(&recipes)}});
  if (auto* map = dynamic_cast<MapScreens*>(ui.mapScreens)) {
    map->hooks.refreshNewRecipes = [&recipes] { recipes.Refresh(); };
    // The hook may already have a user. The old callback is copied into the new one before the
    // assignment replaces it, and runs first, so both stay in effect.
    map->hooks.refreshAfterHarvest = [&recipes, before = map->hooks.refreshAfterHarvest] {
      if (before) before();
      recipes.Refresh();
    };
  }

  auto& tree = ui.WorkshopTab().Make<UIWorkshopLevelUpPanel>();
  ui.WorkshopLevelUpPanel = tree.screen();
  ui.TagDisableOnStart(*tree.screen());
  ui.TagDisableOnStart(*tree.descriptionPanel());
  // Opens the tree without rebuilding it here; its description part is a separate screen and stays
  // closed.
  workshop.links.openWorkshopTree = [&tree] { tree.screen()->Enable(false, true, false); };
  workshop.links.workshopTreePoints = [] { return UIWorkshopLevelUpPanel::PointsTotal(); };
  // The page itself, not the list of the workshop's screens, which lives only while the scene is built.
  tree.onConfirmed = [&page = workshop.page] { page.RefreshLevelUpImage(); };
  ui.AddView(ViewLayer::Tab, kViews + QStringLiteral("WorkshopTree.qml"),
             {{QStringLiteral("tree"), QVariant::fromValue(&tree)}});
}

}  // namespace zv
