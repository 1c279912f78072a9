// The scripted player's workshop and gear: what it crafts, wears and upgrades, the workshop slots it
// opens and the points it spends in the workshop tree.
#include <algorithm>
#include <set>

#include "CampaignPlayer.h"
#include "CampaignScreens.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/Inventory.h"
#include "rules/items/Recipe.h"
#include "ui/hero/UIAdventurerEquipmentIcon.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/items/UIEquipmentSelectionPanel.h"
#include "ui/items/UIInventoryPanel.h"
#include "ui/shell/InfiniteScroll.h"
#include "ui/workshop/UIBuyEnhancementPanel.h"
#include "ui/workshop/UICraftingPanel.h"
#include "ui/workshop/UIIngredientDescription.h"
#include "ui/workshop/UIWorkshopItemIcon.h"
#include "ui/workshop/UIWorkshopLevelUpIcon.h"
#include "ui/workshop/UIWorkshopLevelUpPanel.h"
#include "ui/workshop/UIWorkshopPanel.h"

namespace zv::test {

// The workshop tree's points: the stats of the slots the heroes wear first, then cheaper and quicker
// work, each point to the first of these that is open and not full.
void CampaignPlayer::SpendWorkshopPoints() {
  if (UIWorkshopLevelUpPanel::PointsToSpend() <= 0) return;
  UIManager& ui = world_->Ui();
  auto* tree = PanelOf<UIWorkshopLevelUpPanel>(ui.WorkshopLevelUpPanel);
  if (!tree) return;
  using W = WorkshopUpgrade;
  constexpr WorkshopUpgrade kOrder[] = {
      W::Armor_ChestStats,   W::Armor_HeadStats,     W::Armor_HandsStats,     W::Armor_FeetStats,
      W::Armor_AuraStats,    W::Weapon_OffhandStats, W::Weapon_WeaponEffects, W::Weapon_Upgrading,
      W::Armor_Upgrading,    W::Weapon_Crafting,     W::Armor_Crafting,       W::Weapon_BaseLevel,
      W::Armor_BaseLevel,    W::Weapon_MaxUpgrades,  W::Armor_MaxUpgrades,    W::Weapon_SkipUpgrade,
      W::Armor_SkipUpgrade,  W::Weapon_StrikeCount,  W::Rune_Offense,         W::Rune_Healing,
      W::Rune_Buffs,         W::Rune_Debuffs,        W::Rune_Crafting,        W::Rune_Upgrading,
      W::Rune_BaseLevel,     W::Rune_MaxUpgrades,    W::Rune_SkipUpgrade,     W::Infusion_Crafting,
      W::Infusion_Upgrading, W::Infusion_BaseLevel,  W::Infusion_SkipUpgrade, W::Infusion_Rare,
      W::Infusion_Epic,      W::Infusion_Godly,      W::Infusion_Remnants,    W::Infusion_MaxSlots};
  Idle();
  ui.ChangeTab(Tabs::Workshop);
  ui.WorkshopLevelUpPanel->Enable(false, true, false);
  world_->Frames(1, 0.1f);
  if (!tree->activeInHierarchy()) return;
  int spent = 0;
  for (int guard = 0; guard < 64 && tree->PointsRemaining() > 0; ++guard) {
    UIWorkshopLevelUpIcon* pick = nullptr;
    for (WorkshopUpgrade upgrade : kOrder) {
      UIWorkshopLevelUpIcon* icon = tree->Icon(upgrade);
      if (icon && icon->Available() && icon->BonusPoints() < icon->MaxPoints()) {
        pick = icon;
        break;
      }
    }
    if (!pick) break;
    const int before = pick->BonusPoints();
    pick->OnClicked();
    if (pick->BonusPoints() == before) pick->OnClicked();  // the first tap selects the node
    if (pick->BonusPoints() == before) break;
    ++spent;
    // A full tier opens the next one only once confirmed.
    tree->confirmButton()->click();
    world_->Frames(1, 0.05f);
  }
  if (tree->PointsRemaining() < UIWorkshopLevelUpPanel::PointsToSpend()) tree->confirmButton()->click();
  world_->Frames(1, 0.1f);
  Shut(tree->descriptionPanel());
  Shut(ui.WorkshopLevelUpPanel);
  Idle();
  if (spent > 0) Note("spends " + std::to_string(spent) + " workshop points");
}

// An item list dragged until row `index` is in view.
void CampaignPlayer::ScrollToRow(UIInventoryIconsPanel& list, int index) {
  InfiniteScroll& scroll = list.Scroll();
  const ScrollLayout& layout = scroll.GetLayout();
  const double step = static_cast<double>(layout.spacing) + layout.height;
  scroll.Content().SetContentY(std::max(0.0, (index - 1) * step));
  world_->Frames(1, 0.05f);
}

bool CampaignPlayer::CraftItem(int itemID) {
  UIManager& ui = world_->Ui();
  auto* crafting = PanelOf<UICraftingPanel>(ui.CraftingPanel);
  UIWorkshopPanel* workshop = UIWorkshopPanel::Instance();
  if (!crafting || !workshop || !workshop->FirstAvailableIcon()) return false;
  Idle();
  ui.ChangeTab(Tabs::Workshop);
  crafting->ActivateCrafting();
  crafting->ResetFilters(true);
  // The recipe's row, scrolled into view, then tapped.
  const ItemList& rows = crafting->recipesList()->CurrentItems();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const auto* piece = dynamic_cast<const EquippableItem*>(rows[row].get());
    if (piece && piece->ItemID() == itemID && piece->UpgradeLevel() == 0) {
      ScrollToRow(*crafting->recipesList(), static_cast<int>(row));
      break;
    }
  }
  crafting->SelectItem(itemID, 0);
  world_->Frames(1, 0.1f);
  bool started = false;
  if (crafting->CurrentItem() && crafting->CurrentItem()->ItemID() == itemID && crafting->CurrentRecipe() &&
      crafting->CurrentRecipe()->Craftable()) {
    crafting->craftingButton()->click();
    started = workshop->IsItemCurrentlyCrafting(itemID);
  }
  Shut(ui.CraftingPanel);
  world_->Frames(1, 0.1f);
  Idle();
  return started;
}

// Gold kept for the next area once its way is open.
std::int64_t CampaignPlayer::Reserve() {
  const int paid = world_->Data().PaidAreas();
  if (paid < authoredAreas_ && paid > 0 && areas_[static_cast<std::size_t>(paid - 1)].clearedAt >= 0)
    return GlobalSettings::Instance().AreaCosts.at(static_cast<std::size_t>(paid));
  return 0;
}

void CampaignPlayer::UnlockWorkshopSlot() {
  UIWorkshopPanel* workshop = UIWorkshopPanel::Instance();
  if (!workshop) return;
  const int price = workshop->NextGoldSlotPrice();
  // A slot is worth a quarter of what the purse holds beyond the area's price.
  if (price <= 0 || (world_->Game().PlayerGold() - Reserve()) < 4 * static_cast<std::int64_t>(price)) return;
  Idle();
  world_->Ui().ChangeTab(Tabs::Workshop);
  for (UIWorkshopItemIcon* slot : workshop->Icons()) {
    if (!slot->Locked()) continue;
    workshop->OnIconClicked(*slot);
    world_->Frames(1, 0.1f);
    break;
  }
  if (workshop->unlockPanel()->screen()->Panel().active()) {
    workshop->unlockPanel()->unlockButton()->click();
    world_->Frames(1, 0.1f);
    Note("opens a workshop slot");
  }
  workshop->unlockPanel()->Close();
  Idle();
}

// The worn piece of the strongest heroes that is furthest behind, raised one level when the workshop
// has a free slot and the purse and the materials pay for it now.
void CampaignPlayer::Upgrade() {
  GameManager& game = world_->Game();
  UIManager& ui = world_->Ui();
  UIWorkshopPanel* workshop = UIWorkshopPanel::Instance();
  auto* crafting = PanelOf<UICraftingPanel>(ui.CraftingPanel);
  if (!workshop || !crafting) return;
  std::vector<Adventurer*> heroes = StrongestHeroes(4);
  std::set<const EquippableItem*> tried;
  for (int job = 0; job < 4 && workshop->FirstAvailableIcon(); ++job) {
    std::shared_ptr<EquippableItem> pick;
    for (Adventurer* hero : heroes)
      for (EquipmentSlot slot : kGearSlots) {
        const EquippableItem* on = hero->GetEquippedItem(slot);
        if (!on || on->IsUpgrading || on->IsDismantling || tried.contains(on)) continue;
        if (!UIWorkshopPanel::CanUpgradeFurther(*on)) continue;
        if (slot == EquipmentSlot::Offhand && on == hero->GetEquippedItem(EquipmentSlot::Weapon)) continue;
        // Nobody raises a piece the workshop is about to replace.
        if (Replacement(*hero, slot, true)) continue;
        for (const auto& item : game.PlayerInventory().EquippableItems())
          if (item.get() == on && (!pick || on->UpgradeLevel() < pick->UpgradeLevel()))
            pick = std::dynamic_pointer_cast<EquippableItem>(item);
      }
    if (!pick) return;
    tried.insert(pick.get());
    Idle();
    ui.ChangeTab(Tabs::Workshop);
    crafting->ActivateUpgrading(pick);
    world_->Frames(1, 0.1f);
    // A team of four comes before upgrades: the next recruit's price is kept too.
    std::int64_t keep = Reserve();
    if (game.RecruitedAdventurers().size() < 4) keep += game.CurrentAdventurerCost();
    bool paid = crafting->CurrentItem().get() == pick.get() && game.PlayerGold() - crafting->CurrentGoldCost() >= keep;
    if (paid) BuyShortEnhancements(keep + crafting->CurrentGoldCost());
    for (const auto& line : crafting->CurrentIngredientsList())
      if (paid && line && game.GetPlayerInventoryQuantity(line->ItemID()) < line->StackedQuantity()) paid = false;
    if (paid) {
      const std::string name = pick->ItemName();
      crafting->craftingButton()->click();
      if (pick->IsUpgrading) Note("upgrades " + name);
    }
    Shut(ui.CraftingPanel);
    world_->Frames(1, 0.1f);
    Idle();
  }
}

// The ingredient lines of the open crafting screen that lack an enhancement material on sale: each is
// tapped and the material bought, while the purse keeps `keep`. False when one is still short.
bool CampaignPlayer::BuyShortEnhancements(std::int64_t keep) {
  GameManager& game = world_->Game();
  auto* crafting = PanelOf<UICraftingPanel>(world_->Ui().CraftingPanel);
  UIBuyEnhancementPanel* shop = UIBuyEnhancementPanel::Instance();
  if (!crafting || !shop) return false;
  bool complete = true;
  for (int i = 0; i < UICraftingPanel::kIngredientLines; ++i) {
    UIIngredientDescription& line = crafting->IngredientLine(i);
    if (!line.activeInHierarchy() || line.EnhancementID() == 0) continue;
    line.button()->click();
    world_->Frames(1, 0.1f);
    if (!shop->screen()->Panel().active()) {
      complete = false;
      continue;
    }
    if (game.PlayerGold() - shop->Price() >= keep) {
      const std::string name = shop->CurrentItem() ? shop->CurrentItem()->ItemName() : std::string("?");
      const int quantity = shop->Quantity();
      shop->button()->click();
      world_->Frames(1, 0.1f);
      Note("buys " + std::to_string(quantity) + " " + name);
    } else {
      complete = false;
    }
    Shut(shop->screen());
  }
  return complete;
}

// The pieces of the hero's recommended list for the slot that would beat the one worn, best first.
std::vector<const EquippableItem*> CampaignPlayer::Upgrades(Adventurer& hero, EquipmentSlot slot) {
  std::vector<const EquippableItem*> better;
  const auto index = Adventurer::RecommendedListIndex(slot, false);
  if (!index || static_cast<std::size_t>(*index) >= hero.RecommendedItems().size()) return better;
  const auto& list = hero.RecommendedItems()[static_cast<std::size_t>(*index)].Items;
  const EquippableItem* worn = hero.GetEquippedItem(slot);
  if (worn && slot == EquipmentSlot::Offhand && worn == hero.GetEquippedItem(EquipmentSlot::Weapon)) {
    // A two-handed weapon holds the off hand: nothing goes there.
    return better;
  }
  int wornAt = -1;
  for (std::size_t i = 0; worn && i < list.size(); ++i)
    if (list[i] && list[i]->ItemID() == worn->ItemID()) wornAt = static_cast<int>(i);
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    const EquippableItem* piece = list[static_cast<std::size_t>(i)].get();
    if (!piece) continue;
    if (worn && (i <= wornAt || piece->ItemLevel() < worn->ItemLevel())) break;
    if (worn && wornAt < 0 && piece->ItemLevel() == worn->ItemLevel()) continue;
    better.push_back(piece);
  }
  return better;
}

// What a piece adds to its wearer, weighed as Strength() weighs the hero's own stats; a share of a
// stat counts at the hero's value of that stat now.
double CampaignPlayer::PieceValue(const Adventurer& hero, const EquippableItem& piece) const {
  double value = 0;
  for (const BonusAttribute& bonus : piece.BonusAttributes()) {
    const AttributeType type = bonus.GetAttributeType();
    double amount = piece.GetUpgradedBonusAttributeValue(bonus);
    if (bonus.GetIsPercentBased()) amount *= static_cast<double>(hero.GetAttributeValue(type, false)) / 100.0;
    switch (type) {
      case AttributeType::Health:
        value += amount / 10.0;
        break;
      case AttributeType::Power:
        value += 2.0 * amount;
        break;
      case AttributeType::Defense:
      case AttributeType::Accuracy:
      case AttributeType::Evasion:
        value += amount;
        break;
      default:
        break;
    }
  }
  return value;
}

// The best recommended piece for the slot that the workshop is making, or can make now, and that beats
// the one worn; with `making`, one already on the bench counts too.
const EquippableItem* CampaignPlayer::Replacement(Adventurer& hero, EquipmentSlot slot, bool making) {
  GameManager& game = world_->Game();
  UIWorkshopPanel* workshop = UIWorkshopPanel::Instance();
  if (!workshop) return nullptr;
  const EquippableItem* worn = hero.GetEquippedItem(slot);
  const double wornValue = worn ? PieceValue(hero, *worn) : 0.0;
  const std::int64_t reserve = Reserve();
  for (const EquippableItem* piece : Upgrades(hero, slot)) {
    if (workshop->IsItemCurrentlyCrafting(piece->ItemID())) {
      if (making) return piece;
      return nullptr;
    }
    if (auto held = game.GetHighestUpgradeEquipmentByID(piece->ItemID(), -1, -1, &hero, true);
        held && !held->WearingHero())
      return nullptr;
    const Recipe* recipe = game.GetRecipeByResultID(piece->ItemID());
    if (!recipe || !recipe->RecipeDiscovered()) continue;
    if (!recipe->Craftable() || game.PlayerGold() - recipe->GoldCost() < reserve) continue;
    // A new piece comes from the bench unraised: an old piece raised far enough may still be better.
    if (worn && PieceValue(hero, *piece) <= wornValue) continue;
    return piece;
  }
  return nullptr;
}

// The pieces first: a new tier goes to the bench before the pieces it replaces are raised.
void CampaignPlayer::Craft() {
  GameManager& game = world_->Game();
  UIWorkshopPanel* workshop = UIWorkshopPanel::Instance();
  if (!workshop) return;
  const std::int64_t reserve = Reserve();
  std::vector<Adventurer*> heroes = StrongestHeroes();
  // The workshop works for the team that goes first: the four strongest.
  const std::size_t dressed = std::min<std::size_t>(heroes.size(), 4);
  for (std::size_t h = 0; h < dressed; ++h) {
    Adventurer* hero = heroes[h];
    for (EquipmentSlot slot : kGearSlots) {
      if (!workshop->FirstAvailableIcon()) return;
      if (game.PlayerGold() <= reserve) return;
      // The best recommended piece the workshop can make now, when it beats the one worn and no free
      // copy waits in the inventory.
      if (const EquippableItem* piece = Replacement(*hero, slot, false))
        if (CraftItem(piece->ItemID())) Note("crafts " + piece->ItemName() + " for " + hero->GetName());
    }
  }
}

// Runes: one of the best known rune that a hero of the team has the Focus and a free slot for.
void CampaignPlayer::CraftRunes() {
  GameManager& game = world_->Game();
  UIWorkshopPanel* workshop = UIWorkshopPanel::Instance();
  if (!workshop) return;
  const std::int64_t reserve = Reserve();
  std::vector<Adventurer*> heroes = StrongestHeroes();
  for (Adventurer* hero : heroes) {
    if (!workshop->FirstAvailableIcon() || game.PlayerGold() <= reserve) return;
    bool freeSlot = false;
    for (EquipmentSlot slot : kRuneSlots) {
      const EquippableItem* worn = hero->GetEquippedItem(slot);
      if (!worn || worn == hero->DefaultRune()) freeSlot = true;
    }
    if (!freeSlot) continue;
    const Recipe* pick = nullptr;
    const EquippableItem* pickItem = nullptr;
    for (Recipe* recipe : game.DiscoveredRecipes()) {
      const auto* result = recipe ? dynamic_cast<const EquippableItem*>(game.FindItem(recipe->ResultID())) : nullptr;
      if (!result || !result->IsRune() || !result->AbilityValue()) continue;
      if (result->AbilityValue()->Cost() > hero->RemainingAttunement()) continue;
      if (!recipe->Craftable() || game.PlayerGold() - recipe->GoldCost() < reserve) continue;
      if (workshop->IsItemCurrentlyCrafting(result->ItemID())) continue;
      bool worn = false;
      for (EquipmentSlot slot : kRuneSlots) {
        const EquippableItem* on = hero->GetEquippedItem(slot);
        if (on && on->ItemID() == result->ItemID()) worn = true;
      }
      if (worn) continue;
      if (!pickItem || result->ItemLevel() > pickItem->ItemLevel() ||
          (result->ItemLevel() == pickItem->ItemLevel() &&
           result->AbilityValue()->Cost() > pickItem->AbilityValue()->Cost())) {
        pick = recipe;
        pickItem = result;
      }
    }
    if (!pick) continue;
    // A free copy already held goes on in Equip().
    bool held = false;
    for (const auto& item : game.PlayerInventory().EquippableItems()) {
      const auto* copy = dynamic_cast<const EquippableItem*>(item.get());
      if (copy && copy->ItemID() == pickItem->ItemID() && !copy->WearingHero()) held = true;
    }
    if (!held && CraftItem(pickItem->ItemID())) Note("crafts a rune for " + hero->GetName());
  }
}

// On the open hero page: the slot tapped and `piece` chosen in the list that comes up, on the
// recommended card when `recommended` and the card offers it, else on its row.
void CampaignPlayer::WearFromSlot(UIAdventurerPage& page, UIEquipmentSelectionPanel& selection, EquipmentSlot slot,
                                  const EquippableItem& piece, bool recommended) {
  UIAdventurerEquipmentIcon* icon = page.equipmentSlots()->SlotIcon(slot);
  if (!icon) return;
  icon->button()->click();
  world_->Frames(1, 0.1f);
  if (selection.active()) {
    if (recommended && selection.RecommendedItemAvailable() && selection.recommendedCard() &&
        selection.RecommendedItem() && selection.RecommendedItem()->ItemID() == piece.ItemID() &&
        !selection.RecommendedItem()->WearingHero()) {
      selection.recommendedCard()->tapped()->click();
    } else {
      const ItemList& rows = selection.inventory()->CurrentItems();
      for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row].get() == &piece) {
          ScrollToRow(*selection.inventory(), static_cast<int>(row));
          selection.inventory()->TapRow(static_cast<int>(row));
          break;
        }
    }
    world_->Frames(1, 0.1f);
  }
  Shut(world_->Ui().EquipmentSelectionPanel);
}

void CampaignPlayer::Equip() {
  GameManager& game = world_->Game();
  UIManager& ui = world_->Ui();
  auto* page = PanelOf<UIAdventurerPage>(ui.AdventurerPage);
  auto* selection = PanelOf<UIEquipmentSelectionPanel>(ui.EquipmentSelectionPanel);
  if (!page || !selection) return;
  // The strongest first: a piece made for one of the four who go first goes on that hero, not on the
  // first hero further down the roster whose list also names it.
  for (Adventurer* strongest : StrongestHeroes()) {
    Adventurer& hero = *strongest;
    if (hero.IsInCombat()) continue;
    // What the page would offer: a recommended piece held and better than the one worn, or a rune that
    // fits in a free rune slot.
    std::vector<std::pair<EquipmentSlot, std::shared_ptr<EquippableItem>>> gear;
    for (EquipmentSlot slot : kGearSlots)
      for (const EquippableItem* piece : Upgrades(hero, slot))
        if (auto held = game.GetHighestUpgradeEquipmentByID(piece->ItemID(), -1, -1, &hero, true);
            held && !held->WearingHero()) {
          gear.emplace_back(slot, held);
          break;
        }
    std::vector<std::pair<EquipmentSlot, const EquippableItem*>> runes;
    {
      std::vector<const EquippableItem*> free;
      for (const auto& item : game.PlayerInventory().EquippableItems()) {
        const auto* rune = dynamic_cast<const EquippableItem*>(item.get());
        if (rune && rune->IsRune() && !rune->WearingHero() && rune->AbilityValue()) free.push_back(rune);
      }
      std::sort(free.begin(), free.end(), [](auto* a, auto* b) {
        if (a->ItemLevel() != b->ItemLevel()) return a->ItemLevel() > b->ItemLevel();
        return a->AbilityValue()->Cost() > b->AbilityValue()->Cost();
      });
      int focus = hero.RemainingAttunement();
      std::set<int> worn;
      for (EquipmentSlot slot : kRuneSlots)
        if (const EquippableItem* on = hero.GetEquippedItem(slot); on && on != hero.DefaultRune())
          worn.insert(on->ItemID());
      std::vector<EquipmentSlot> open;
      for (EquipmentSlot slot : kRuneSlots) {
        const EquippableItem* on = hero.GetEquippedItem(slot);
        if (!free.empty() && (!on || on == hero.DefaultRune()) && hero.CanEquipItem(*free.front(), slot))
          open.push_back(slot);
      }
      for (const EquippableItem* rune : free) {
        if (open.empty()) break;
        const int cost = rune->AbilityValue()->Cost();
        if (cost > focus || worn.contains(rune->ItemID())) continue;
        runes.emplace_back(open.front(), rune);
        open.erase(open.begin());
        worn.insert(rune->ItemID());
        focus -= cost;
      }
    }
    if (gear.empty() && runes.empty()) continue;
    Idle();
    ui.ChangeTab(Tabs::Roster);
    page->Activate(hero);
    world_->Frames(1, 0.1f);
    for (const auto& [slot, piece] : gear) WearFromSlot(*page, *selection, slot, *piece, true);
    for (const auto& [slot, rune] : runes) WearFromSlot(*page, *selection, slot, *rune, false);
    Shut(ui.AdventurerPage);
    ClosePopups();
  }
}

}  // namespace zv::test
