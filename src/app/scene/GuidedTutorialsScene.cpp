// The rules of the guided overlays: where each step points, when the player has done it, and the screen
// each overlay lives on. The overlays end by themselves once that screen has gone, so the back key
// they hold still always comes back.
#include "app/scene/GuidedTutorialsScene.h"

#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/Entity.h"
#include "rules/items/EquippableItem.h"
#include "ui/hero/Hero.h"
#include "ui/hero/UIAdventurerEquipmentIcon.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/hero/UILevelUpPanel.h"
#include "ui/map/FightScreens.h"
#include "ui/shell/GuidedTutorial.h"
#include "ui/shell/UIManager.h"
#include "ui/workshop/UICraftingPanel.h"
#include "ui/workshop/UIWorkshopItemIcon.h"
#include "ui/workshop/UIWorkshopPanel.h"

namespace zv {

namespace {

bool Has(const std::function<bool()>& check) { return check && check(); }

// The first slot of a side that is shown and open (empty or filled, as asked).
UIEntityIcon* FirstSlot(UIFightSetupPanel& setup, bool enemies, bool filled) {
  for (int i = 0; i < 4; ++i) {
    UIEntityIcon& slot = enemies ? setup.RightIcon(i) : setup.LeftIcon(i);
    if (slot.active() && !slot.IsLocked() && (slot.GetEntity() != nullptr) == filled) return &slot;
  }
  return nullptr;
}

QString SlotName(UIEntityIcon* slot) {
  if (!slot) return {};
  return (slot->IsEnemy() ? QStringLiteral("setupEnemy") : QStringLiteral("setupHero")) +
         QString::number(slot->PositionNumber());
}

// A screen of the interface root that a module may not have built; its check is missing then.
std::function<bool()> OpenCheck(UIBackableObject* screen) {
  if (!screen) return {};
  return [screen] { return screen->Panel().activeInHierarchy(); };
}

// The workshop's gold slots that answer `which`, first to last.
UIWorkshopItemIcon* FirstWorkshopSlot(const std::function<bool(const UIWorkshopItemIcon&)>& which, int* index) {
  UIWorkshopPanel* page = UIWorkshopPanel::Instance();
  if (!page) return nullptr;
  const QVariantList slots = page->goldSlots();
  for (int i = 0; i < slots.size(); ++i) {
    auto* slot = qobject_cast<UIWorkshopItemIcon*>(slots[i].value<QObject*>());
    if (slot && which(*slot)) {
      if (index) *index = i;
      return slot;
    }
  }
  return nullptr;
}

QString WorkshopSlotName(const std::function<bool(const UIWorkshopItemIcon&)>& which) {
  int index = -1;
  return FirstWorkshopSlot(which, &index) ? QStringLiteral("workshopSlot") + QString::number(index) : QString();
}

bool HasJob(const UIWorkshopItemIcon& slot) {
  return !slot.Locked() && (slot.Item() || slot.DurationLeft() > 0 || slot.TimerEnded());
}

}  // namespace

GuideLinks SceneGuideLinks(UIManager& ui, const HeroPages& heroes) {
  GuideLinks links;
  links.heroPageOpen = [page = &heroes.page] { return page->activeInHierarchy(); };
  // A page of another tab's stack stays out of sight while the map shows.
  links.heroPageOverMap = [&ui] {
    const Tabs tab = ui.AdventurerPage ? ui.AdventurerPage->Settings().tab : Tabs::Roster;
    return tab == Tabs::Map || tab == Tabs::Global;
  };
  links.pathsOpen = [paths = &heroes.paths] { return paths->activeInHierarchy(); };
  links.pathNodeDescribed = [paths = &heroes.paths] { return paths->CurrentlySelectedButton() != nullptr; };
  // A hero's empty active rune slots hold the hero's default rune: such a slot waits for a rune.
  links.emptyRuneSlot = [page = &heroes.page] {
    const QVariantList runes = page->equipmentSlots()->runes();
    for (int i = 0; i < runes.size(); ++i) {
      auto* slot = qobject_cast<UIAdventurerEquipmentIcon*>(runes[i].value<QObject*>());
      if (!slot || !slot->active()) continue;
      const Adventurer* hero = slot->CurrentAdventurer();
      const EquippableItem* fallback = hero ? hero->GetEquippedItem(EquipmentSlot::DefaultRune) : nullptr;
      if (!slot->Item() || slot->Item().get() == fallback) return i;
    }
    return -1;
  };
  links.selectionOpen = OpenCheck(ui.EquipmentSelectionPanel);
  links.craftingOpen = OpenCheck(ui.CraftingPanel);
  links.runeToEquip = [] {
    GameManager* game = GameManager::Instance();
    if (!game) return false;
    for (const auto& item : game->PlayerInventory().EquippableItems()) {
      const auto* equipment = dynamic_cast<const EquippableItem*>(item.get());
      if (equipment && equipment->IsRune() && !equipment->WearingHero()) return true;
    }
    return false;
  };
  return links;
}

void ConnectGuidedTutorials(UIManager& ui, FightScreens& fight, const GuideLinks& links) {
  UIFightSetupPanel& setup = fight.setup;
  GuidedTutorial& combat = *ui.CombatGuide;
  const auto onSetup = [&setup] { return setup.activeInHierarchy(); };
  const auto picking = [&setup] { return setup.picker()->activeInHierarchy(); };

  combat.SetHost([onSetup, links] { return onSetup() || Has(links.heroPageOpen); });
  combat.SetRule(1, {.applies = [&setup] { return setup.AdventurerCount() == 0; },
                     .done = [&setup, picking] { return picking() || setup.AdventurerCount() > 0; },
                     .target = [&setup] { return SlotName(FirstSlot(setup, false, false)); }});
  // The picker closed without a hero: back to the empty place.
  combat.SetRule(2, {.applies = [&setup, picking] { return picking() && setup.AdventurerCount() == 0; },
                     .done = [&setup, picking] { return setup.AdventurerCount() > 0 || !picking(); },
                     .target = [] { return QStringLiteral("pickerHero0"); }});
  combat.SetUndone(2, [&setup] { return setup.AdventurerCount() == 0; });
  combat.SetRule(3, {.applies = [&setup] { return setup.AdventurerCount() > 0 && !setup.SelectedAdventurer(); },
                     .done = [&setup] { return setup.SelectedAdventurer() != nullptr; },
                     .target = [&setup] { return SlotName(FirstSlot(setup, false, true)); }});
  // The rune steps need the hero page and the equipment selection, and a rune to put on.
  const auto runeSteps = [links] {
    return links.heroPageOpen && links.selectionOpen && Has(links.heroPageOverMap) && Has(links.runeToEquip);
  };
  combat.SetRule(4, {.applies = [&setup, runeSteps] { return runeSteps() && setup.SelectedAdventurer(); },
                     .done = [links] { return Has(links.heroPageOpen); },
                     .target = [] { return QStringLiteral("setupHeroPage"); }});
  const auto emptyRune = [links] { return links.emptyRuneSlot ? links.emptyRuneSlot() : -1; };
  combat.SetRule(5, {.applies = [links, runeSteps,
                                 emptyRune] { return runeSteps() && Has(links.heroPageOpen) && emptyRune() >= 0; },
                     .done = [links] { return Has(links.selectionOpen) || !Has(links.heroPageOpen); },
                     .target = [emptyRune] { return QStringLiteral("heroRune") + QString::number(emptyRune()); }});
  // Equipping moves step 6 on to 7 itself; leaving the selection without a rune leads on as well.
  combat.SetRule(6, {.applies = [links] { return Has(links.selectionOpen); },
                     .done = [links] { return !Has(links.selectionOpen); },
                     .target = [] { return QStringLiteral("selectionRune0"); }});
  combat.SetRule(7, {.applies = [links] { return Has(links.heroPageOpen); },
                     .done = [links] { return !Has(links.heroPageOpen); },
                     .target = [] { return QStringLiteral("heroBack"); }});
  combat.SetRule(8, {.applies = [&setup, onSetup] { return onSetup() && !setup.SelectedRightIcon(); },
                     .done = [&setup] { return setup.SelectedRightIcon() != nullptr; },
                     .target = [&setup] { return SlotName(FirstSlot(setup, true, true)); }});
  // The last step lasts until the fight starts and the setup hides.
  combat.SetRule(9, {.applies = onSetup, .done = {}, .target = [] { return QStringLiteral("setupStart"); }});

  // The crafting overlay lives in the workshop, the path overlay on the hero page and its paths.
  GuidedTutorial& crafting = *ui.CraftingGuide;
  const auto anyJob = [] { return FirstWorkshopSlot(HasJob, nullptr) != nullptr; };
  crafting.SetHost([&ui, links] { return ui.CurrentTab() == Tabs::Workshop || Has(links.craftingOpen); });
  crafting.SetRule(1, {.applies = {},
                       .done = [links, anyJob] { return Has(links.craftingOpen) || anyJob(); },
                       .target = [] { return WorkshopSlotName(&UIWorkshopItemIcon::Available); }});
  // The list opens on what the gift pays for (the crafting scene's lead): the pointer stays on its
  // first entry until one is chosen and the start button can be pressed.
  const auto startable = [&ui] {
    auto* screen = ui.CraftingPanel ? dynamic_cast<UICraftingPanel*>(&ui.CraftingPanel->Panel()) : nullptr;
    return screen && screen->CurrentRecipe() && screen->craftingButton()->interactable();
  };
  crafting.SetRule(2, {.applies = [links] { return Has(links.craftingOpen); },
                       .done = [links] { return !Has(links.craftingOpen); },
                       .target =
                           [startable] {
                             return startable() ? QStringLiteral("craftingStart") : QStringLiteral("craftingRecipe0");
                           }});
  // The job's step lasts until what it made is collected.
  crafting.SetRule(
      3,
      {.applies = anyJob, .done = [anyJob] { return !anyJob(); }, .target = [] { return WorkshopSlotName(HasJob); }});

  GuidedTutorial& path = *ui.PathGuide;
  path.SetHost([links] { return Has(links.heroPageOpen) || Has(links.pathsOpen); });
  path.SetRule(1, {.applies = {},
                   .done = [links] { return Has(links.pathsOpen); },
                   .target = [] { return QStringLiteral("heroPathButton"); }});
  path.SetRule(2, {.applies = [links] { return Has(links.pathsOpen); },
                   .done = [links] { return !Has(links.pathsOpen) || Has(links.pathNodeDescribed); },
                   .target = [] { return QStringLiteral("pathNode"); }});
}

}  // namespace zv
