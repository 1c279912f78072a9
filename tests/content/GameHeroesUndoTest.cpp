// On the game's own heroes and items: any random sequence of equipping, infusing, path changes and
// unequipping, undone in reverse order, leaves a hero's stats, skills and gear as they began.
//
// Steps go through the calls the screens make. A step after which the hero would no longer be settled
// (too little Focus for its runes, a fifth rune without Spellweave, a two-handed weapon held against its
// Titan state) would make the rules take further things off, which undoing the step alone cannot bring
// back; such a step is taken without the checks, undone at once, and must leave the hero exactly as it
// was.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <random>

#include "GameRecords.h"
#include "content/EnumNames.h"
#include "rules/combatants/AdventurerPath.h"
#include "rules/combatants/GuildUtils.h"
#include "rules/items/EquipmentKinds.h"

namespace zv::game {
namespace {

using S = EquipmentSlot;
using A = AttributeType;

constexpr S kPathSlots[] = {S::PassiveRune1, S::PassiveRune2, S::PassiveRune3};
constexpr S kRuneSlots[] = {S::ActiveRune1, S::ActiveRune2, S::ActiveRune3, S::ActiveRune4, S::ActiveRune5};

bool IsPathSlot(S slot) { return slot == S::PassiveRune1 || slot == S::PassiveRune2 || slot == S::PassiveRune3; }

// What a hero shows of itself. Path rewards are fresh copies each time, so they are known by identifier;
// everything else by object.
struct Snapshot {
  std::vector<std::array<int64, 3>> stats;
  int usedAttunement = 0;
  std::vector<std::pair<std::string, int>> skills;
  std::map<S, std::pair<int, const void*>> worn;
  std::vector<std::pair<const void*, int>> infusedInto;  // per pool infusion: its item and slot
  std::vector<std::array<int, AdventurerPath::kNodes>> pathPoints;
  std::map<A, int64> levelUpBonuses;

  bool operator==(const Snapshot&) const = default;
};

// What differs between two snapshots, for the failure message.
std::string Difference(const Snapshot& a, const Snapshot& b) {
  std::string text;
  for (std::size_t i = 0; i < a.stats.size() && i < b.stats.size(); ++i)
    if (a.stats[i] != b.stats[i])
      text += "\n  stat #" + std::to_string(i) + ": " + std::to_string(a.stats[i][2]) + " vs " +
              std::to_string(b.stats[i][2]) + " (raw " + std::to_string(a.stats[i][0]) + " vs " +
              std::to_string(b.stats[i][0]) + ")";
  if (a.usedAttunement != b.usedAttunement)
    text += "\n  used attunement " + std::to_string(a.usedAttunement) + " vs " + std::to_string(b.usedAttunement);
  for (std::size_t i = 0; i < a.skills.size() && i < b.skills.size(); ++i)
    if (a.skills[i] != b.skills[i])
      text += "\n  skill " + std::to_string(i) + ": " + a.skills[i].first + " vs " + b.skills[i].first;
  for (const auto& [slot, item] : a.worn) {
    const auto it = b.worn.find(slot);
    if (it == b.worn.end() || it->second != item)
      text += "\n  slot " + std::string(EnumName(slot)) + ": item " + std::to_string(item.first) + " vs " +
              (it == b.worn.end() ? std::string("nothing") : "item " + std::to_string(it->second.first));
  }
  for (const auto& [slot, item] : b.worn)
    if (!a.worn.contains(slot))
      text += "\n  slot " + std::string(EnumName(slot)) + ": nothing vs item " + std::to_string(item.first);
  if (a.infusedInto != b.infusedInto) text += "\n  infusions differ";
  if (a.pathPoints != b.pathPoints) text += "\n  path points differ";
  if (a.levelUpBonuses != b.levelUpBonuses) text += "\n  level-up bonuses differ";
  return text;
}

// The hero as a player would see it settled: the checks the screens run after a change would change nothing.
bool Settled(const Adventurer& hero) {
  if (hero.GetAttributeValue(A::Focus, false) < hero.UsedAttunement()) return false;
  if (hero.GetAttributeValue(A::Spellweave, false) <= 0 && hero.GetEquippedItem(S::ActiveRune5)) return false;
  const EquippableItem* weapon = hero.GetEquippedItem(S::Weapon);
  if (weapon && hero.IsWeak()) return false;
  if (weapon && weapon->TwoHanded()) {
    const bool mirrored = hero.GetEquippedItem(S::Offhand) == weapon;
    if (hero.IsTitan() == mirrored) return false;
  }
  return true;
}

// Putting on or taking off a piece that gives Titan, while a two-handed weapon is held, moves that weapon
// between one hand and two by rule, and losing Titan drops it: the step has no undo of its own.
bool ReshapesTheHands(const Adventurer& hero, const EquippableItem& item) {
  const EquippableItem* weapon = hero.GetEquippedItem(S::Weapon);
  if (!weapon || !weapon->TwoHanded()) return false;
  return std::any_of(item.BonusAttributes().begin(), item.BonusAttributes().end(),
                     [](const BonusAttribute& bonus) { return bonus.GetAttributeType() == A::Titan; });
}

class GameHeroesUndoTest : public GameRecordsTest {
 protected:
  void Begin(const Adventurer& hero) {
    hero_ = hero.CloneAdventurer();
    hero_->EquipStartingItems();
    pool_.clear();
    infusions_.clear();
    for (const auto& item : guild_.inventory) pool_.push_back(item);  // the starting gear
    for (const auto& record : Content().records.items) {
      const auto* equipment = dynamic_cast<const EquippableItem*>(record.get());
      if (!equipment || dynamic_cast<const Amplifier*>(equipment)) continue;
      auto copy = std::dynamic_pointer_cast<EquippableItem>(equipment->Clone());
      if (auto infusion = std::dynamic_pointer_cast<Infusion>(copy))
        infusions_.push_back(std::move(infusion));
      else
        pool_.push_back(std::move(copy));
    }
  }

  Snapshot Take() const {
    const Adventurer& hero = *hero_;
    Snapshot s;
    for (const Attribute& attribute : hero.Attributes())
      s.stats.push_back(
          {attribute.Value(), attribute.PreBuffValue(), hero.GetAttributeValue(attribute.AttributeTypeValue(), false)});
    s.usedAttunement = hero.UsedAttunement();
    for (const Ability* ability : hero.EquippedAbilities())
      s.skills.emplace_back(ability ? ability->AbilityName() : "-", ability ? ability->Cost() : -1);
    for (const auto& [slot, item] : hero.EquippedItems())
      s.worn[slot] = {item->ItemID(), IsPathSlot(slot) ? nullptr : static_cast<const void*>(item.get())};
    for (const auto& infusion : infusions_)
      s.infusedInto.emplace_back(infusion->InfusedItem, infusion->InfusedItem ? infusion->InfusedSlot : -1);
    s.pathPoints = hero.PathBonuses();
    for (const auto& [type, bonus] : hero.LevelUpBonuses())
      if (bonus.BonusValue() != 0) s.levelUpBonuses[type] = bonus.BonusValue();  // zeros are never applied
    return s;
  }

  // The path screen's confirmation, without its closing checks: node points become flat level-up
  // bonuses and each path wears the reward its points have earned.
  void ApplyPaths() {
    Adventurer& hero = *hero_;
    hero.RemoveLevelUpBonuses();
    hero.LevelUpBonuses().clear();
    for (S slot : {S::CharacterRune, S::PassiveRune1, S::PassiveRune2, S::PassiveRune3})
      hero.UnEquipItem(slot, false, false, false, false);
    for (std::size_t p = 0; p < hero.Paths().size(); ++p) {
      const AdventurerPath& path = *hero.Paths()[p];
      int points = 0;
      for (std::size_t n = 0; n < path.Nodes().size(); ++n) {
        const int spent = hero.PathBonuses()[p][n];
        points += spent;
        for (const BonusAttribute& bonus : path.Nodes()[n].bonusAttributes) {
          const A type = bonus.GetAttributeType();
          const int64 before = hero.LevelUpBonuses().contains(type) ? hero.LevelUpBonuses()[type].BonusValue() : 0;
          hero.LevelUpBonuses()[type] = BonusAttribute(false, before + bonus.BonusValue() * spent, type);
        }
      }
      if (const auto reward = AdventurerPath::RewardIndex(points)) {
        auto copy =
            std::dynamic_pointer_cast<EquippableItem>(path.Bonuses()[static_cast<std::size_t>(*reward)]->Clone());
        hero.EquipItem(copy, kPathSlots[p], false, true);
      }
    }
    hero.ApplyLevelUpBonuses();
  }

  void ConfirmPaths() {
    ApplyPaths();
    hero_->VerifyAttunement();
    hero_->VerifyTitan();
  }

  // Keeps a step whose outcome is settled (the screens' checks then change nothing); otherwise takes it
  // back with `revert`, which must restore the hero exactly. True when the step was kept.
  bool Keep(const Snapshot& before, const std::function<void()>& revert) {
    if (Settled(*hero_)) {
      const Snapshot after = Take();
      hero_->VerifyAttunement();
      hero_->VerifyTitan();
      const Snapshot checked = Take();
      EXPECT_TRUE(checked == after) << "the checks changed a settled hero:" << Difference(after, checked);
      return true;
    }
    revert();
    const Snapshot reverted = Take();
    EXPECT_TRUE(reverted == before) << "an unsettled step was not taken back cleanly:" << Difference(before, reverted);
    ++reverted_;
    return false;
  }

  static void EquipLikeScreen(Adventurer& hero, const std::shared_ptr<EquippableItem>& item, S slot) {
    hero.UnEquipItem(slot, true, false, false, true);
    hero.UnEquipItem(slot, true, false, false, true);
    hero.EquipItem(item, slot, false, true);
    hero.VerifyAttunement();
  }

  // One random step that can be undone; false when the drawn step does not apply or was taken back.
  bool Step(std::mt19937& rng, std::vector<std::function<void()>>& undo) {
    Adventurer& hero = *hero_;
    const auto pick = [&rng](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    const Snapshot before = Take();
    switch (rng() % 4) {
      case 0: {  // put on an item nobody wears
        auto item = pool_[pick(pool_.size())];
        if (item->WearingHero()) return false;
        if (item->IsRune()) {
          const S slot = kRuneSlots[pick(std::size(kRuneSlots))];
          EquippableItem* there = hero.GetEquippedItem(slot);
          if (there != hero.DefaultRune() && there != nullptr) return false;
          if (slot == S::ActiveRune5 && hero.GetAttributeValue(A::Spellweave, false) <= 0) return false;
          if (!hero.CanEquipItem(*item, slot)) return false;
          EquipLikeScreen(hero, item, slot);
          EXPECT_TRUE(Settled(hero));
          undo.emplace_back([&hero, slot] { hero.UnEquipItem(slot, false, true, false, true); });
          ++kept_[0];
          return true;
        }
        if (ReshapesTheHands(hero, *item)) return false;
        const S slot = item->Slot();
        const bool twoHanded = slot == S::Weapon2h;
        const S key = twoHanded ? S::Weapon : slot;
        if (hero.GetEquippedItem(key) || (twoHanded && hero.GetEquippedItem(S::Offhand))) return false;
        hero.EquipItem(item, slot, false, false);
        if (!Keep(before, [&hero, key] { hero.UnEquipItem(key, false, false, false, false); })) return false;
        undo.emplace_back([&hero, key] { hero.UnEquipItem(key, false, true, false, true); });
        ++kept_[0];
        return true;
      }
      case 1: {  // take off something worn
        std::vector<S> worn;
        for (const auto& [slot, item] : hero.EquippedItems())
          if (slot != S::DefaultRune && !IsPathSlot(slot) && item.get() != hero.DefaultRune()) worn.push_back(slot);
        if (worn.empty()) return false;
        const S slot = worn[pick(worn.size())];
        auto item = hero.SharedEquippedItem(slot);
        if (ReshapesTheHands(hero, *item)) return false;
        const bool rune = GuildUtils::IsSlotActiveRuneSlot(slot);
        const S back = item->TwoHanded() ? S::Weapon2h : slot;
        hero.UnEquipItem(slot, false, false, false, false);
        const auto putBack = [&hero, item, back, rune] {
          if (rune) {
            EquipLikeScreen(hero, item, back);
          } else {
            hero.EquipItem(item, back, false, true);
          }
        };
        if (!Keep(before, [&hero, item, back, rune] {
              if (rune) hero.UnEquipItem(back, true, false, false, false);
              hero.EquipItem(item, back, false, false);
            }))
          return false;
        undo.emplace_back(putBack);
        ++kept_[1];
        return true;
      }
      case 2: {  // set a free infusion into a free infusion slot of any item
        if (infusions_.empty()) return false;
        auto host = pool_[pick(pool_.size())];
        auto infusion = infusions_[pick(infusions_.size())];
        if (infusion->InfusedItem || host->InfusionSlots() <= 0) return false;
        const int slot = static_cast<int>(pick(static_cast<std::size_t>(host->InfusionSlots())));
        if (host->GetInfusion(slot)) return false;
        host->AddInfusion(infusion, slot);
        if (!Keep(before, [host, slot] { host->RemoveInfusion(slot); })) return false;
        undo.emplace_back([host, slot] { host->RemoveInfusion(slot); });
        ++kept_[2];
        return true;
      }
      default: {  // move the points of one path node and confirm
        const std::size_t path = pick(hero.Paths().size());
        const std::size_t node = pick(AdventurerPath::kNodes);
        const auto old = hero.PathBonuses()[path];
        hero.PathBonuses()[path][node] = static_cast<int>(pick(11));
        ApplyPaths();
        if (!Keep(before, [this, path, old] {
              hero_->PathBonuses()[path] = old;
              ApplyPaths();
            }))
          return false;
        undo.emplace_back([this, path, old] {
          hero_->PathBonuses()[path] = old;
          ConfirmPaths();
        });
        ++kept_[3];
        return true;
      }
    }
  }

  std::unique_ptr<Adventurer> hero_;
  std::vector<std::shared_ptr<EquippableItem>> pool_;
  std::vector<std::shared_ptr<Infusion>> infusions_;
  std::array<int, 4> kept_{};
  int reverted_ = 0;
};

TEST_F(GameHeroesUndoTest, AnyUndoneSequenceLeavesEveryHeroAsItBegan) {
  ASSERT_FALSE(Heroes().empty());
  for (const auto& hero : Heroes()) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE(hero->BaseName() + " seed " + std::to_string(seed));
      guild_.inventory.clear();
      Begin(*hero);
      std::mt19937 rng(seed);
      const Snapshot start = Take();
      std::vector<std::function<void()>> undo;
      bool changed = false;
      for (int applied = 0, tries = 0; applied < 120 && tries < 10000; ++tries) {
        if (!Step(rng, undo)) continue;
        ++applied;
        changed = changed || !(Take() == start);
      }
      EXPECT_TRUE(changed);
      for (auto it = undo.rbegin(); it != undo.rend(); ++it) (*it)();
      const Snapshot end = Take();
      EXPECT_TRUE(end == start) << "start vs end:" << Difference(start, end);
      if (HasFailure()) return;
    }
  }
  // Every kind of step was taken, and some had to be taken back.
  for (int kept : kept_) EXPECT_GT(kept, 0);
  EXPECT_GT(reverted_, 0) << kept_[0] << " " << kept_[1] << " " << kept_[2] << " " << kept_[3];
}

}  // namespace
}  // namespace zv::game
