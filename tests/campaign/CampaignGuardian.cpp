// The scripted player's notes on each area's guardian: the gear a team walked in with, and how often
// that team, and the team that beat it, win against the guardian in seeded fights.
#include "CampaignPlayer.h"

#include <algorithm>
#include <iterator>

#include "CampaignScreens.h"
#include "core/Random.h"
#include "rules/combatants/Adventurer.h"
#include "rules/fight/Fight.h"
#include "rules/fight/HitCalculator.h"
#include "rules/items/EquippableItem.h"
#include "rules/world/Arena.h"

namespace zv::test {

// ---- The guardian against the gear a team arrived with ----------------------------------------------

namespace {

// The pieces and runes a hero wears now (a two-handed weapon once, its own default rune not at all).
// Runes come from the workshop as the pieces do: what a hero kept, it kept in its rune slots too.
std::vector<WornPiece> WornNow(const Adventurer& hero) {
  std::vector<WornPiece> worn;
  for (EquipmentSlot slot : kGearSlots) {
    const EquippableItem* item = hero.GetEquippedItem(slot);
    if (!item) continue;
    if (slot == EquipmentSlot::Offhand && item == hero.GetEquippedItem(EquipmentSlot::Weapon)) continue;
    worn.push_back({slot, item->ItemID(), item->UpgradeLevel(), item->RarityUpgradesCount()});
  }
  for (EquipmentSlot slot : kRuneSlots) {
    const EquippableItem* rune = hero.GetEquippedItem(slot);
    if (!rune || rune == hero.DefaultRune()) continue;
    worn.push_back({slot, rune->ItemID(), rune->UpgradeLevel(), rune->RarityUpgradesCount()});
  }
  return worn;
}

}  // namespace

// The hero's gear is noted in every area it has walked into and whose guardian still stands.
void CampaignPlayer::NoteArrival(const Adventurer& hero) {
  const std::vector<WornPiece> worn = WornNow(hero);
  for (AreaLog& log : areas_)
    if (log.boughtAt >= 0 && log.clearedAt < 0 && !log.arrivalGear.contains(hero.AdventurerID()))
      log.arrivalGear[hero.AdventurerID()] = worn;
}

// The heroes are made afresh from their records with the points they spent on their paths and the path
// rewards they wear now, and either the gear and runes they arrived with (`keptGear`) or those they wear
// now; the share of seeded fights they win against the guardian at its first level.
double CampaignPlayer::GuardianWinRate(const Arena& boss, const std::vector<Adventurer*>& team,
                                       const AreaLog* keptGear) {
  GameManager& game = world_->Game();
  const auto copyOf = [&](int id, int level, int rarity) {
    auto item = std::dynamic_pointer_cast<EquippableItem>(game.GetItemByID(id, true));
    if (item) {
      item->SetUpgradeLevel(level);
      item->SetRarityUpgradesCount(rarity);
    }
    return item;
  };
  constexpr int kFights = 20;
  int wins = 0;
  for (int i = 0; i < kFights; ++i) {
    SeededRandom rolls(static_cast<std::uint64_t>(i) + 1);
    HitCalculator::SetRandom(&rolls);
    Fight::SetRandom(&rolls);
    std::vector<std::unique_ptr<Adventurer>> heroes;
    std::vector<Entity*> left;
    for (Adventurer* hero : team) {
      const Adventurer* record = nullptr;
      for (const auto& authored : game.AllAdventurers())
        if (authored->AdventurerID() == hero->AdventurerID()) record = authored.get();
      if (!record) continue;
      std::unique_ptr<Adventurer> copy = record->CloneAdventurer();
      copy->LevelUpBonuses() = hero->LevelUpBonuses();
      copy->ApplyLevelUpBonuses();
      // The pieces and runes worn: those noted on arrival, or those worn now.
      std::vector<WornPiece> gear;
      if (keptGear) {
        const auto it = keptGear->arrivalGear.find(hero->AdventurerID());
        if (it != keptGear->arrivalGear.end()) gear = it->second;
      } else {
        gear = WornNow(*hero);
      }
      const auto isRune = [](EquipmentSlot slot) {
        return std::ranges::find(kRuneSlots, slot) != std::end(kRuneSlots);
      };
      for (const WornPiece& piece : gear) {
        if (isRune(piece.slot)) continue;
        if (auto item = copyOf(piece.id, piece.upgradeLevel, piece.rarityUpgrades)) {
          const EquippableItem* weapon = copy->GetEquippedItem(EquipmentSlot::Weapon);
          if (piece.slot == EquipmentSlot::Offhand && weapon && weapon->TwoHanded()) continue;
          copy->UnEquipItem(piece.slot, true, true, false, true);
          copy->EquipItem(item, piece.slot, false, true);
        }
      }
      for (EquipmentSlot slot : {EquipmentSlot::PassiveRune1, EquipmentSlot::PassiveRune2, EquipmentSlot::PassiveRune3,
                                 EquipmentSlot::PassiveRune4, EquipmentSlot::PassiveRune5})
        if (const EquippableItem* item = hero->GetEquippedItem(slot))
          if (auto reward = copyOf(item->ItemID(), item->UpgradeLevel(), item->RarityUpgradesCount())) {
            copy->UnEquipItem(slot, true, true, false, true);
            copy->EquipItem(reward, slot, false, true);
          }
      for (const WornPiece& piece : gear) {
        if (!isRune(piece.slot)) continue;
        auto item = copyOf(piece.id, piece.upgradeLevel, piece.rarityUpgrades);
        if (!item || !copy->CanEquipItem(*item, piece.slot)) continue;
        copy->UnEquipItem(piece.slot, true, false, false, true);
        copy->EquipItem(item, piece.slot, false, true);
      }
      heroes.push_back(std::move(copy));
    }
    // Placed as the player places a team, not where each hero stood in its last fight: the heroes of
    // a team that never fought together may share a place, and the fight would leave all but one out.
    std::vector<Adventurer*> copies;
    copies.reserve(heroes.size());
    for (const auto& copy : heroes) copies.push_back(copy.get());
    for (const auto& [copy, place] : Placed(copies, boss)) {
      copy->CurrentCombatPosition = place;
      left.push_back(copy);
    }
    std::unique_ptr<Arena> arena = boss.Clone(game);
    std::vector<Entity*> foes;
    for (const auto& enemy : arena->Enemies()) foes.push_back(enemy.get());
    Fight fight(left, foes, nullptr, 0, false);
    if (fight.StartFight(arena->RoundDuration(), 0, 0, false).winningSide == LeftRight::Left) ++wins;
  }
  HitCalculator::SetRandom(&rolls_);
  Fight::SetRandom(&rolls_);
  return static_cast<double>(wins) / kFights;
}

}  // namespace zv::test
