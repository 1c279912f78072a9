// Random sequences of equipping, infusing, path changes and unequipping, undone in reverse order, must
// leave a hero exactly as it began.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>

#include "AdventurerFixture.h"
#include "rules/combatants/GuildUtils.h"

namespace zv::heroes {
namespace {

using S = EquipmentSlot;
using A = AttributeType;

// Names the slots that path rewards occupy. Take ignores object identity there, and Step leaves
// them alone when it takes items off, because ApplyPaths empties and refills them.
bool IsPassive(S slot) { return slot == S::PassiveRune1 || slot == S::PassiveRune2 || slot == S::PassiveRune3; }

// What a hero shows of itself: every stat, the attunement, the skills and what is worn where. Path
// rewards are fresh copies each time, so they are known by identifier; everything else by object.
struct Snapshot {
  std::vector<std::array<int64, 3>> stats;
  int usedAttunement = 0;
  int remainingAttunement = 0;
  std::vector<std::pair<std::string, int>> skills;
  // Item identifier first, then the object's address, which is null in the path reward slots.
  std::map<S, std::pair<int, const void*>> worn;
  // One flag for each pool item, in pool order, so two snapshots compare only when taken with the
  // same pool.
  std::vector<bool> wearers;

  // A new field joins this comparison by itself, but the checks at the end of the test name the
  // fields one by one and need it added by hand.
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const Adventurer& hero, const std::vector<std::shared_ptr<EquippableItem>>& pool) {
  Snapshot s;
  for (const Attribute& attribute : hero.Attributes()) {
    // Three readings of the same stat: the final value, the value before buffs and what the hero
    // itself reports. A leftover bonus that shows in just one of them still makes the snapshots
    // differ.
    s.stats.push_back(
        {attribute.Value(), attribute.PreBuffValue(), hero.GetAttributeValue(attribute.AttributeTypeValue(), false)});
  }
  s.usedAttunement = hero.UsedAttunement();
  s.remainingAttunement = hero.RemainingAttunement();
  for (const Ability* ability : hero.EquippedAbilities()) {
    // An empty skill place is recorded as "-" with cost -1, so a skill that comes back in another
    // position counts as a difference.
    s.skills.emplace_back(ability ? ability->AbilityName() : "-", ability ? ability->Cost() : -1);
  }
  for (const auto& [slot, item] : hero.EquippedItems()) {
    s.worn[slot] = {item->ItemID(), IsPassive(slot) ? nullptr : static_cast<const void*>(item.get())};
  }
  for (const auto& item : pool) s.wearers.push_back(item->WearingHero() == &hero);
  return s;
}

class UndoTest : public HeroTest {
 protected:
  // Builds a hero with three paths of four nodes, each node giving 3 flat points of its stat per
  // point spent. The rewards 300 to 302 give 5, 10 and 15 Accuracy plus 2% Health.
  UndoTest() {
    template_ = MakeTemplate("Laress", 100, AdventurerType::Laress);
    auto path = std::make_shared<AdventurerPath>();
    const A nodeStats[] = {A::Power, A::Defense, A::Health, A::Focus};
    for (A stat : nodeStats) path->nodes.push_back(AdventurerPathNode{{Flat(stat, 3)}, ""});
    for (int i = 0; i < 3; ++i) {
      path->pathBonuses.push_back(
          MakeItem<Amplifier>(300 + i, S::PassiveRune1, {Flat(A::Accuracy, 5 * (i + 1)), Percent(A::Health, 2)}));
    }
    template_->HeroRecord().paths = {path, path, path};
    hero_ = template_->CloneAdventurer();
    SetStat(*hero_, A::Spellweave, 10);

    // Runes get two infusion slots here as well, but Step refuses them as hosts.
    auto add = [this](std::shared_ptr<EquippableItem> item) {
      item->SetAuthoredInfusionSlots(2);
      pool_.push_back(std::move(item));
    };
    add(MakeItem<Armor>(200, S::Head, {Flat(A::Defense, 5), Flat(A::Focus, 2)}));
    add(MakeItem<Armor>(201, S::Chest, {Percent(A::Health, 10), Flat(A::Evasion, 3)}));
    add(MakeItem<Armor>(202, S::Hands, {Flat(A::Accuracy, 4)}));
    add(MakeItem<Armor>(203, S::Feet, {Flat(A::Speed, 2)}));
    add(MakeItem<Augment>(204, S::Aura, {Flat(A::Power, 6), Percent(A::Power, 5)}));
    add(MakeWeapon(205, false, {Flat(A::Power, 8)}));
    add(MakeWeapon(206, true, {Flat(A::Power, 15), Flat(A::CriticalDamage, 20)}));
    add(MakeItem<Armor>(207, S::Offhand, {Flat(A::Defense, 3)}));
    add(MakeRune(208, 2));
    add(MakeRune(209, 3));
    add(MakeRune(210, 4, AbilityEffectType::Strike));
    add(MakeRune(211, 5));
    for (int i = 0; i < 4; ++i) {
      // Odd entries are percentages and even ones flat: Power 2, Defense 5%, Power 4, Defense 7%.
      infusions_.push_back(
          MakeItem<Infusion>(220 + i, S::Infusion, {i % 2 ? Percent(A::Defense, 4 + i) : Flat(A::Power, 2 + i)}));
    }
  }

  // The level-up screen's confirmation: the node points become level-up bonuses, and each path wears
  // the reward its points have earned.
  void ApplyPaths() {
    Adventurer& hero = *hero_;
    // The old bonuses come off before new ones are worked out; otherwise each confirmation would
    // pile its amounts on top of the last.
    hero.RemoveLevelUpBonuses();
    hero.LevelUpBonuses().clear();
    for (std::size_t p = 0; p < hero.Paths().size(); ++p) {
      const AdventurerPath& path = *hero.Paths()[p];
      for (std::size_t n = 0; n < path.Nodes().size(); ++n) {
        for (const BonusAttribute& bonus : path.Nodes()[n].bonusAttributes) {
          // A zero entry is inserted only for a stat not met yet, so nodes of different paths add
          // up. With 10 points on one Power node and 4 on another, Power gets 3 x 10 + 3 x 4 = 42.
          auto [it, added] =
              hero.LevelUpBonuses().try_emplace(bonus.GetAttributeType(), Flat(bonus.GetAttributeType(), 0));
          it->second = Flat(bonus.GetAttributeType(),
                            static_cast<int>(it->second.BonusValue() + bonus.BonusValue() * hero.PathBonuses()[p][n]));
        }
      }
    }
    hero.ApplyLevelUpBonuses();
    const S slots[] = {S::PassiveRune1, S::PassiveRune2, S::PassiveRune3};
    for (std::size_t p = 0; p < hero.Paths().size(); ++p) {
      // The slot is emptied before the points are counted, so a total that no longer earns a
      // reward leaves it bare.
      hero.UnEquipItem(slots[p], false, true, false, true);
      int points = 0;
      for (int n : hero.PathBonuses()[p]) points += n;
      if (const auto reward = AdventurerPath::RewardIndex(points)) {
        auto copy = std::dynamic_pointer_cast<EquippableItem>(
            hero.Paths()[p]->Bonuses()[static_cast<std::size_t>(*reward)]->Clone());
        hero.EquipItem(copy, slots[p], false, true);
      }
    }
  }

  // One random step that can be undone; false when the drawn step does not apply now.
  bool Step(std::mt19937& rng, std::vector<std::function<void()>>& undo) {
    Adventurer& hero = *hero_;
    // The count must be above zero, so callers rule out empty lists and hosts without infusion
    // slots first.
    auto pick = [&rng](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    switch (rng() % 4) {
      case 0: {  // equip an item nobody wears into a free slot
        auto item = pool_[pick(pool_.size())];
        if (item->WearingHero()) return false;
        if (item->IsRune()) {
          const S slots[] = {S::ActiveRune1, S::ActiveRune2, S::ActiveRune3, S::ActiveRune4, S::ActiveRune5};
          const S slot = slots[pick(5)];
          EquippableItem* there = hero.GetEquippedItem(slot);
          // A slot that holds the hero's default rune counts as free.
          if (there != nullptr && there != hero.DefaultRune()) return false;
          if (!hero.CanEquipItem(*item, slot)) return false;
          EquipLikeScreen(hero, item, slot);
          undo.emplace_back([&hero, slot] { hero.UnEquipItem(slot, false, true, false, true); });
          return true;
        }
        const S slot = item->Slot();
        const bool twoHanded = slot == S::Weapon2h;
        // A two-handed weapon is equipped through Weapon2h but found and taken off under Weapon,
        // so lookups and the undo use this key.
        const S key = twoHanded ? S::Weapon : slot;
        // The undo takes off this one item and restores no other, so a step that would meet an
        // occupied slot is not tried. A two-handed weapon needs the offhand free too.
        if (hero.GetEquippedItem(key) || (twoHanded && hero.GetEquippedItem(S::Offhand))) return false;
        if (slot == S::Offhand && hero.GetEquippedItem(S::Weapon) && hero.GetEquippedItem(S::Weapon)->TwoHanded()) {
          return false;
        }
        hero.EquipItem(item, slot, false, true);
        undo.emplace_back([&hero, key] { hero.UnEquipItem(key, false, true, false, true); });
        return true;
      }
      case 1: {  // take off something worn
        std::vector<S> worn;
        for (const auto& [slot, item] : hero.EquippedItems()) {
          // The default rune can also stand in an active slot, so it is left out by object as well
          // as by slot.
          if (slot != S::DefaultRune && !IsPassive(slot) && item.get() != hero.DefaultRune()) worn.push_back(slot);
        }
        if (worn.empty()) return false;
        const S slot = worn[pick(worn.size())];
        // Kept before the slot is emptied, because the undo has to put back this very object: Take
        // compares addresses.
        auto item = hero.SharedEquippedItem(slot);
        const bool rune = GuildUtils::IsSlotActiveRuneSlot(slot);
        // The way back in for a two-handed weapon is Weapon2h, although it was listed under
        // Weapon.
        const S back = item->TwoHanded() ? S::Weapon2h : slot;
        hero.UnEquipItem(slot, false, true, false, true);
        undo.emplace_back([&hero, item, back, rune] {
          if (rune) {
            EquipLikeScreen(hero, item, back);
          } else {
            hero.EquipItem(item, back, false, true);
          }
        });
        return true;
      }
      case 2: {  // set a free infusion into a free infusion slot of any item
        auto host = pool_[pick(pool_.size())];
        auto infusion = infusions_[pick(infusions_.size())];
        // The host may be worn or lying in the pool, so later steps also put on and take off items
        // that already carry infusions.
        if (infusion->InfusedItem || host->IsRune() || host->InfusionSlots() <= 0) return false;
        const int slot = static_cast<int>(pick(static_cast<std::size_t>(host->InfusionSlots())));
        if (host->GetInfusion(slot)) return false;
        host->AddInfusion(infusion, slot);
        undo.emplace_back([host, slot] { host->RemoveInfusion(slot); });
        return true;
      }
      default: {  // move points on a path node and confirm
        const std::size_t path = pick(3);
        const std::size_t node = pick(4);
        // A copy of the whole row of points, taken before the change. The undo writes it back and
        // confirms again, which also brings back the earlier reward.
        const auto before = hero.PathBonuses()[path];
        // Each node holds 0 to 24 points, so a path's total runs from 0 to 96.
        hero.PathBonuses()[path][node] = static_cast<int>(pick(25));
        ApplyPaths();
        undo.emplace_back([this, path, before] {
          hero_->PathBonuses()[path] = before;
          ApplyPaths();
        });
        return true;
      }
    }
  }

  std::unique_ptr<Adventurer> template_;
  std::unique_ptr<Adventurer> hero_;
  // Keeps the items alive while nobody wears them.
  std::vector<std::shared_ptr<EquippableItem>> pool_;
  std::vector<std::shared_ptr<Infusion>> infusions_;
};

// The same hero goes through all 40 seeds, so each round starts from what the previous undo left.
// The trace names the seed, which is enough to repeat a failure.
TEST_F(UndoTest, AnyUndoneSequenceLeavesTheHeroAsItBegan) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    const Snapshot start = Take(*hero_, pool_);
    std::vector<std::function<void()>> undo;
    int applied = 0;
    bool changed = false;
    // Refused draws are not counted. The loop still ends, because the path step applies whenever
    // it is drawn.
    while (applied < 60) {
      if (!Step(rng, undo)) continue;
      ++applied;
      // Without this a sequence that never touched the hero would pass unnoticed.
      changed = changed || !(Take(*hero_, pool_) == start);
    }
    EXPECT_TRUE(changed);
    for (auto it = undo.rbegin(); it != undo.rend(); ++it) (*it)();
    const Snapshot end = Take(*hero_, pool_);
    EXPECT_EQ(end.stats, start.stats);
    EXPECT_EQ(end.usedAttunement, start.usedAttunement);
    EXPECT_EQ(end.remainingAttunement, start.remainingAttunement);
    EXPECT_EQ(end.skills, start.skills);
    EXPECT_EQ(end.worn, start.worn);
    EXPECT_EQ(end.wearers, start.wearers);
    // Snapshot does not cover infusions, so their release from every host is checked separately.
    for (const auto& infusion : infusions_) EXPECT_EQ(infusion->InfusedItem, nullptr);
  }
}

}  // namespace
}  // namespace zv::heroes
