/*
 * Shows help texts in one panel and opens the overlays of the larger tutorials. Automatic
 * tutorials enter through Activate(AutoTutorials), which lets each through once per save and then
 * opens an overlay, writes its own text, or hands a matching tip to Activate(TipCategory). The
 * help button enters through OnButtonClicked, which closes an open panel or asks the back button
 * manager for the current screen's tip. Both paths record what was shown as bits in the save,
 * TipsSeen for tips and AutoTutorialsSeen for automatic tutorials.
 */
#include "ui/shell/UITutorialPanel.h"

#include <bit>
#include <charconv>

#include "core/ExtensionMethods.h"
#include "core/settings/GlobalSettings.h"
#include "core/settings/TutorialSettings.h"
#include "flow/GameManager.h"
#include "rules/items/InventoryItem.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/UIManager.h"

namespace zv {

namespace {

// Points into the live save, so writing through it changes the player's data. Null when there is
// no SaveLoad instance, which callers must check.
SaveData_New* Data() {
  SaveLoad* save = SaveLoad::Instance();
  return save ? &save->Data() : nullptr;
}

// The text of a single tip; null for a value that is no single tip.
const std::string* TipText(TipCategory tip) {
  // The pointers returned below refer to strings held by the settings singleton; the caller does
  // not own them.
  const TutorialSettings& t = TutorialSettings::Instance();
  switch (tip) {
    case TipCategory::Roster:
      return &t.rosterTips;
    case TipCategory::Character:
      return &t.characterTips;
    case TipCategory::LevelUp:
      return &t.levelUpTips;
    case TipCategory::Recruitment:
      return &t.recruitmentTips;
    case TipCategory::Workshop:
      return &t.workshopTips;
    case TipCategory::Crafting:
      return &t.craftingTips;
    case TipCategory::WorldMap:
      return &t.worldMapTips;
    case TipCategory::AreaMap:
      return &t.areaMapTips;
    case TipCategory::FightSetup:
      return &t.fightSetupTips;
    case TipCategory::InfusionPage:
      return &t.infusionTips;
    case TipCategory::Guild: {
      GameManager* game = GameManager::Instance();
      // The guild text changes with progress: level 4 still gets guildTips, level 5 and up gets
      // guildTips2. Without a game the first text is used.
      return game && game->GuildLevel() >= 5 ? &t.guildTips2 : &t.guildTips;
    }
    case TipCategory::Purification:
      return &t.purificationTips;
    case TipCategory::UnequipInCombat:
      return &t.unequipInCombatTips;
    case TipCategory::BuyingMaterials:
      return &t.buyingMaterialsTips;
    case TipCategory::Dampening:
      return &t.dampeningTips;
    case TipCategory::AutoLevelUp:
      return &t.autoLevelUpTips;
    case TipCategory::ShopTutorial:
      return &t.shopTips;
    case TipCategory::Boosting:
      return &t.boostingTips;
    case TipCategory::SaveLoadSetup:
      return &t.saveLoadTips;
    case TipCategory::Aspects:
      return &t.aspectsTips;
    case TipCategory::Lucky:
      return &t.luckyTips;
    case TipCategory::Infusions:
      return &t.infusionsAutoTips;
    case TipCategory::WorkshopPath:
      return &t.workshopPathTips;
    case TipCategory::RecruitAdventurer:
      return &t.recruitAdventurerTip;
    case TipCategory::EnemySkillsReminder:
      return &t.enemySkillsReminderTip;
    case TipCategory::Resting:
      return &t.restingTips;
    case TipCategory::EnemySkillsReminder2:
      return &t.enemySkillsReminderTip2;
    case TipCategory::None:
      return nullptr;
  }
  return nullptr;
}

// The tip an automatic tutorial shows, None for those that show an overlay, a text of their own or
// nothing. The names match, value for value.
TipCategory TipOf(AutoTutorials tutorial) {
  switch (tutorial) {
    case AutoTutorials::Purification:
      return TipCategory::Purification;
    case AutoTutorials::UnequipInCombat:
      return TipCategory::UnequipInCombat;
    case AutoTutorials::BuyingMaterials:
      return TipCategory::BuyingMaterials;
    case AutoTutorials::Dampening:
      return TipCategory::Dampening;
    case AutoTutorials::AutoLevelUp:
      return TipCategory::AutoLevelUp;
    case AutoTutorials::ShopTutorial:
      return TipCategory::ShopTutorial;
    case AutoTutorials::Boosting:
      return TipCategory::Boosting;
    case AutoTutorials::SaveLoadSetup:
      return TipCategory::SaveLoadSetup;
    case AutoTutorials::Aspects:
      return TipCategory::Aspects;
    case AutoTutorials::Lucky:
      return TipCategory::Lucky;
    case AutoTutorials::Infusions:
      return TipCategory::Infusions;
    case AutoTutorials::WorkshopPath:
      return TipCategory::WorkshopPath;
    case AutoTutorials::RecruitAdventurer:
      return TipCategory::RecruitAdventurer;
    case AutoTutorials::EnemySkillsReminder:
      return TipCategory::EnemySkillsReminder;
    case AutoTutorials::Resting:
      return TipCategory::Resting;
    case AutoTutorials::EnemySkillsReminder2:
      return TipCategory::EnemySkillsReminder2;
    default:
      return TipCategory::None;
  }
}

ScreenSettings TipSettings() {
  ScreenSettings s;
  s.tab = Tabs::Global;
  return s;
}

}  // namespace

UITutorialPanel::UITutorialPanel(UIManager& root)
    : Node(QStringLiteral("TutorialPanel"), false), root_(root), backable_(*this, TipSettings()) {
  closeClicked_ = close_.Clicked.Subscribe([this] { Close(); });
}

// Writes the tip's title and text, marks it seen and opens the panel. Nothing here checks whether
// the tip was seen before, so a player can ask for the same help again and again.
void UITutorialPanel::Activate(TipCategory tip) {
  if (const std::string* text = TipText(tip)) {
    titleText_.SetText(ExtensionMethods::GetDescription(tip));
    tutorialText_.SetText(*text);
  }
  // Adds the tip's bit and keeps the others: a mask of 5 with a tip of value 2 becomes 7, and
  // showing that tip again leaves it at 7.
  if (SaveData_New* data = Data()) data->TipsSeen |= ToInt(tip);
  backable_.Enable(false, true, false);
}

// The tip follows the screen the player is on, as the back button manager reports it.
void UITutorialPanel::Activate() {
  BackButtonManager* back = BackButtonManager::Instance();
  Activate(back ? back->GetCurrentTipCategory() : TipCategory::None);
}

void UITutorialPanel::OpenOverlay(UIBackableObject* overlay) {
  if (overlay) overlay->Enable(false, true, false);
  // One blocker serves the combat, crafting and path overlays alike.
  root_.CombatTutorialRaycastBlocker.SetShown(true);
}

// Shows an automatic tutorial the first time it is asked for. Without a save it returns at once,
// because there would be nowhere to record that the tutorial was seen.
void UITutorialPanel::Activate(AutoTutorials tutorial) {
  SaveData_New* data = Data();
  if (!data) return;
  // Must be read before the next line sets the bit, or every tutorial would count as seen. With a
  // mask of 6, a tutorial of value 2 gives 6 & 2 = 2 and is skipped; one of value 8 gives 0, is
  // shown, and the mask becomes 14.
  const bool seen = (data->AutoTutorialsSeen & ToInt(tutorial)) != 0;
  data->AutoTutorialsSeen |= ToInt(tutorial);
  if (seen || tutorial == AutoTutorials::None) return;
  switch (tutorial) {
    case AutoTutorials::CraftedItem:
      titleText_.SetText(ExtensionMethods::GetDescription(AutoTutorials::CraftedItem));
      tutorialText_.SetText(TutorialSettings::Instance().workshopProgress);
      backable_.Enable(false, true, false);
      return;
    case AutoTutorials::CombatSetup:
      OpenOverlay(root_.CombatTutorial);
      return;
    case AutoTutorials::CraftingTutorial: {
      OpenOverlay(root_.CraftingTutorial);
      if (GameManager* game = GameManager::Instance()) {
        // The gold and the material below are handed out once per save, because the seen check
        // above returns early on later calls.
        game->AddGold(40, std::nullopt, 0, ItemRarity::Common);
        // A copy: the authored material itself is never changed.
        const std::string& id = GlobalSettings::Instance().monsterSkin;
        int itemID = 0;
        // from_chars reports failure through ec instead of throwing, so an id that does not start
        // with a number skips the material while the overlay and the gold stand.
        if (std::from_chars(id.data(), id.data() + id.size(), itemID).ec == std::errc()) {
          if (auto skin = game->GetItemByID(itemID, true)) {
            // Set before the item is added, so it enters the inventory as a stack of three.
            skin->SetStackedQuantity(3);
            game->AddItemToPlayerInventory(skin, true, true);
          }
        }
      }
      return;
    }
    case AutoTutorials::PathPoints:
      OpenOverlay(root_.PathTutorial);
      return;
    // Only recorded as seen; nothing is opened for it here.
    case AutoTutorials::CombatSetup2:
      return;
    // The remaining values go on to the tip check below. A value with two bits, such as 6, has
    // both recorded as seen but opens nothing, while a single bit is mapped by TipOf and shown
    // through the tip overload, which marks it in TipsSeen as well.
    default:
      break;
  }
  // Only a single tutorial bit names a tip.
  if (std::popcount(static_cast<std::uint32_t>(ToInt(tutorial))) == 1) Activate(TipOf(tutorial));
}

void UITutorialPanel::Close() { backable_.Disable(false, true, true, false); }

// Works as a toggle: a press while the panel is up closes it, otherwise it opens the current
// screen's tip.
void UITutorialPanel::OnButtonClicked() {
  if (activeInHierarchy())
    Close();
  else
    Activate();
  // Runs after opening and closing alike, so any press of the help button ends its particles.
  if (ParticleEmitter* help = root_.TutorialParticles()) help->Stop(true);
}

}  // namespace zv
