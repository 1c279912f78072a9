// The arena's saved team on the team setup: saving, loading with the runes, and the offer to rest the
// saved heroes who are resting before loading again.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/Entity.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/ItemGuildUtils.h"
#include "rules/world/Arena.h"
#include "save/Records.h"
#include "save/SaveData_New.h"
#include "ui/map/PreFightGame.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/map/UIPreFightPanel.h"

namespace zv {

namespace {

constexpr const char* kSetupSaved = "Setup Saved!";
constexpr const char* kHeroesFailed = "Failed to load all heroes\nMake sure they are available!";
constexpr const char* kSkillsFailed = "Failed to load all skills\nMake sure they are unequiped!";

// Skill slot i of a hero is worn in this rune slot.
constexpr std::array<EquipmentSlot, SavedSetupAdventurer::kRunePlaces> kRuneSlots{
    EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2, EquipmentSlot::ActiveRune3, EquipmentSlot::ActiveRune4,
    EquipmentSlot::ActiveRune5};

// The first saved entry standing at that place, or none.
const SavedSetupAdventurer* EntryAt(const std::vector<SavedSetupAdventurer>& saved, CombatPosition position) {
  auto it = std::find_if(saved.begin(), saved.end(),
                         [&](const SavedSetupAdventurer& entry) { return entry.Position == position; });
  return it == saved.end() ? nullptr : &*it;
}

int At(const Array<std::int32_t>& values, std::size_t i) { return i < values.size() ? values[i] : 0; }

}  // namespace

void UIFightSetupPanel::BuildSaveLoad() {
  loadFailPanel_ = &Make<AutoFade>(QStringLiteral("LoadFailPanel"));
  restAndLoadPanel_ = &Make<UIRestAndLoadPanel>(ScreenSettings{.tab = Tabs::Map});
  saveLoadButtons_.SetShown(false);
  connections_.push_back(saveButton_.Clicked.Subscribe([this] { SaveSetup(); }));
  connections_.push_back(loadButton_.Clicked.Subscribe([this] { LoadSetup(); }));
  connections_.push_back(restAndLoadPanel_->restGoldButton()->Clicked.Subscribe([this] { RestGoldAndLoadFight(); }));
  connections_.push_back(
      restAndLoadPanel_->restTicketButton()->Clicked.Subscribe([this] { RestTicketsAndLoadFight(); }));
}

void UIFightSetupPanel::RefreshSaveLoadButtons() {
  const SaveData_New& data = game_.SavedState();
  const bool shown = data.UnlockedAreas() > 2 || data.CurrentSaveSlot > 0;
  saveLoadButtons_.SetShown(shown);
  if (shown) game_.ShowTutorial(AutoTutorials::SaveLoadSetup);
  RefreshSaveLoadInteractable();
}

void UIFightSetupPanel::RefreshSaveLoadInteractable() {
  saveButton_.SetInteractable(adventurerCount_ > 0);
  loadButton_.SetInteractable(currentArena_ && !currentArena_->SavedAdventurers().empty());
}

void UIFightSetupPanel::ShowLoadMessage(const char* text) { loadFailPanel_->StartFade(QString::fromUtf8(text)); }

Adventurer* UIFightSetupPanel::RecruitedHero(int adventurerID) {
  for (Entity* entity : game_.RecruitedHeroes()) {
    auto* hero = dynamic_cast<Adventurer*>(entity);
    if (hero && hero->AdventurerID() == adventurerID) return hero;
  }
  return nullptr;
}

void UIFightSetupPanel::SaveSetup() {
  // The button takes taps only with a hero placed: an empty team never replaces a saved one.
  if (!currentArena_ || adventurerCount_ <= 0) return;
  std::vector<SavedSetupAdventurer>& saved = currentArena_->SavedAdventurers();
  saved.clear();
  for (UIEntityIcon* slot : leftIcons_) {
    auto* hero = dynamic_cast<Adventurer*>(slot->GetEntity());
    if (!hero) continue;
    SavedSetupAdventurer entry;
    entry.AdventurerID = hero->AdventurerID();
    entry.EmpowerLevel = empowerLevel_;
    entry.Position = hero->CurrentCombatPosition;
    for (std::size_t i = 0; i < kRuneSlots.size(); ++i) {
      const Ability* ability = hero->EquippedAbilities()[i];
      // A weapon's skill comes with the weapon, not with a rune.
      if (!ability || ability->EffectType() == AbilityEffectType::Weapon) continue;
      const auto* item = dynamic_cast<const EquippableItem*>(ability->SourceItem());
      if (!item) continue;
      entry.NewRunesID[i] = item->ItemID();
      entry.RunesUpgrade[i] = item->UpgradeLevel();
    }
    saved.push_back(std::move(entry));
  }
  ShowLoadMessage(kSetupSaved);
  game_.RequestSave();
}

void UIFightSetupPanel::LoadSetup() {
  if (!currentArena_) return;
  // A copy: resting and healing below may not touch the arena, but the list is read throughout.
  const std::vector<SavedSetupAdventurer> saved = currentArena_->SavedAdventurers();
  const bool vevizBoss = currentArena_->Veviz() && currentArena_->IsBoss();

  // The heroes.
  adventurerCount_ = 0;
  int empower = 0;
  bool restOffered = false;
  std::vector<Entity*> placed;
  for (UIEntityIcon* slot : leftIcons_) {
    if (slot->IsLocked()) continue;
    if (Entity* leaving = slot->GetEntity()) leaving->SetLoneWolf(true);
    slot->Init(nullptr, false, false, true, false);
    const SavedSetupAdventurer* entry = nullptr;
    for (const SavedSetupAdventurer& candidate : saved) {
      empower = candidate.EmpowerLevel;
      if (candidate.Position == slot->Position()) {
        entry = &candidate;
        break;
      }
    }
    if (!entry) continue;
    Adventurer* hero = RecruitedHero(entry->AdventurerID);
    // A hero named twice by a stored setup stands in the first of its places only.
    const bool twice = hero && std::find(placed.begin(), placed.end(), hero) != placed.end();
    bool place = false;
    // The checks go in the order the player is told of them, so two of them end alike.
    // NOLINTNEXTLINE(bugprone-branch-clone)
    if (!hero || twice) {
      ShowLoadMessage(kHeroesFailed);
    } else if (vevizBoss) {
      place = std::find(lockedAdventurers_.begin(), lockedAdventurers_.end(), hero) != lockedAdventurers_.end();
      if (!place) ShowLoadMessage(kHeroesFailed);
    } else if (hero->IsAvailable()) {
      place = true;
    } else if (hero->IsResting()) {
      if (!restOffered) OpenRestAndLoadPanel();
      restOffered = true;
    } else {
      ShowLoadMessage(kHeroesFailed);
    }
    if (!place) continue;
    slot->Init(hero, false, false, true, false);
    ++adventurerCount_;
    placed.push_back(hero);
    hero->UnequipAllRunes();
  }
  for (Entity* hero : placed) hero->SetLoneWolf(adventurerCount_ == 1);
  SetEmpower(empower);
  if (empowerWindow_) empowerWindow_->RefreshEmpowerWindow(empower);

  // Their runes.
  std::vector<std::shared_ptr<EquippableItem>> taken;
  for (UIEntityIcon* slot : leftIcons_) {
    auto* hero = dynamic_cast<Adventurer*>(slot->GetEntity());
    if (!hero) continue;
    const SavedSetupAdventurer* entry = EntryAt(saved, slot->Position());
    if (!entry) continue;
    for (std::size_t i = 0; i < kRuneSlots.size(); ++i) {
      const EquipmentSlot runeSlot = kRuneSlots[i];
      hero->UnEquipItem(runeSlot, false, false, false, true);
      const int id = At(entry->NewRunesID, i);
      if (id == 0) continue;
      std::shared_ptr<EquippableItem> copy = game_.HighestUpgradeEquipment(id, At(entry->RunesUpgrade, i), *hero);
      // Only a rune goes into a rune slot, whatever identifier a stored setup names.
      const bool rune = copy && dynamic_cast<EquippableRune*>(copy.get()) && copy->AbilityValue();
      if (!rune || hero->RemainingAttunement() < copy->AbilityValue()->Cost()) {
        ShowLoadMessage(kSkillsFailed);
        continue;
      }
      if (auto* wearer = dynamic_cast<Adventurer*>(copy->Wearer()))
        wearer->UnEquipItem(copy->Slot(), false, false, false, true);
      hero->UnEquipItem(runeSlot, true, false, false, true);
      hero->EquipItem(copy, runeSlot, false, true);
      copy->WasJustLoaded = true;
      taken.push_back(copy);
    }
  }
  for (const auto& copy : taken) copy->WasJustLoaded = false;
  RefreshAdventurerCount();
  RefreshSaveLoadInteractable();
  UnselectHero();
}

void UIFightSetupPanel::OpenRestAndLoadPanel() {
  if (!currentArena_) return;
  UIRestAndLoadPanel& panel = *restAndLoadPanel_;
  panel.Open();
  panel.currentLoadRestAdventurers.clear();
  int resting = 0;
  for (const SavedSetupAdventurer& entry : currentArena_->SavedAdventurers()) {
    Adventurer* hero = RecruitedHero(entry.AdventurerID);
    if (!hero) continue;
    panel.currentLoadRestAdventurers.push_back(hero);
    if (hero->IsResting()) ++resting;
  }
  const std::string who =
      resting == 1 ? "A hero of this team is resting." : std::to_string(resting) + " heroes of this team are resting.";
  panel.description()->SetText(who + " Rest the team at once and load it?");

  int exhausted = 0;
  int gold = 0;
  GuildUtils::CalculateRestCosts(panel.currentLoadRestAdventurers, exhausted, gold);
  panel.restGoldText()->SetText(GuildUtils::GoldCost(gold, true));
  panel.restGoldButton()->SetInteractable(game_.Gold() >= gold);
  panel.currentRestGoldCost = gold;

  panel.restTicketText()->SetText(GuildUtils::TicketCost(resting));
  panel.restTicketButton()->SetInteractable(game_.SavedState().InstantRestTickets >= resting);
  panel.currentRestTicketCost = resting;
}

void UIFightSetupPanel::RestGoldAndLoadFight() {
  UIRestAndLoadPanel& panel = *restAndLoadPanel_;
  const std::vector<Adventurer*> heroes = panel.currentLoadRestAdventurers;
  int exhausted = 0;
  int gold = 0;
  GuildUtils::CalculateRestCosts(heroes, exhausted, gold);
  // The price is taken again now; should the player no longer hold it, the offer shows the new state
  // instead of leaving the purse below nothing.
  if (game_.Gold() < gold) {
    OpenRestAndLoadPanel();
    return;
  }
  game_.SetGold(game_.Gold() - gold);
  for (Adventurer* hero : heroes) {
    // A hero in a fight is not in the price: the fight keeps its wounds.
    if (hero->IsInCombat()) continue;
    hero->ResetHealthAndWounds();
    if (links_.useHealingPotion) links_.useHealingPotion(*hero, 0);
  }
  panel.Close();
  LoadSetup();
}

void UIFightSetupPanel::RestTicketsAndLoadFight() {
  UIRestAndLoadPanel& panel = *restAndLoadPanel_;
  const std::vector<Adventurer*> heroes = panel.currentLoadRestAdventurers;
  const auto resting = std::count_if(heroes.begin(), heroes.end(), [](Adventurer* hero) { return hero->IsResting(); });
  // One ticket per resting hero, never a rest for nothing.
  if (game_.SavedState().InstantRestTickets < resting) {
    OpenRestAndLoadPanel();
    return;
  }
  for (Adventurer* hero : heroes) {
    if (!hero->IsResting()) continue;
    hero->ResetHealthAndWounds();
    if (links_.useHealingPotion) links_.useHealingPotion(*hero, -1);
  }
  panel.Close();
  LoadSetup();
}

}  // namespace zv
