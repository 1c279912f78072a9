// The rewards of a won fight: items drawn from the arena's drop list, and gold.
#include <charconv>
#include <string>

#include "core/GameContext.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/settings/GameModeSettings.h"
#include "core/settings/GlobalSettings.h"
#include "core/settings/UpgradeSettings.h"
#include "rules/items/ItemServices.h"
#include "rules/world/Arena.h"

namespace zv {

namespace {

// The chance in percent to favour an item the player lacks, by how many records of the pool are
// missing. Six or more missing records give no preference at all.
int MissingItemChance(std::size_t missing) {
  // The number of missing records is the index: two give 60, so a draw from 0 to 59 favours them.
  // With none missing the chance is 0.
  constexpr int kChances[] = {0, 50, 60, 75, 90, 100};
  return missing < std::size(kChances) ? kChances[missing] : 0;
}

float ModeMultiplier() {
  return GameContext::Current().CurrentGameMode() == GameMode::Speedrun
             ? static_cast<float>(GameModeSettings::Instance().SpeedRunRewardMultiplier)
             : 1.0f;
}

// The settings name the enhancement materials by their identifier text.
bool IsItem(int id, const std::string& identifier) {
  // The number must take up the whole text, so an empty text, a leading blank or trailing letters
  // match no item.
  int parsed = 0;
  const char* end = identifier.data() + identifier.size();
  const auto [ptr, ec] = std::from_chars(identifier.data(), end, parsed);
  return ec == std::errc() && ptr == end && parsed == id;
}

// Picks beyond the first: every full 100 points of P give one, the rest is a percent chance of another.
int RandomPickCount(int p, RandomSource& random) {
  // Range leaves out its upper bound, so the draw is 0 to 99 and P = 100 always gives a second
  // pick.
  if (p <= 100) return 1 + (random.Range(0, 100) < p ? 1 : 0);
  // Counting from 101 keeps the rest within 1 to 100. P = 250 gives extra 1 and rest 50: three
  // picks and an even chance of a fourth. P = 200 gives extra 0 and rest 100: three picks for
  // certain.
  const int extra = (p - 101) / 100;
  const int rest = (p - 101) % 100 + 1;
  return 2 + extra + (random.Range(0, 100) < rest ? 1 : 0);
}

}  // namespace

ItemList Arena::CalculateItemRewards(int luck, int empowerLevel, int& goldReward) const {
  goldReward = 0;
  RandomSource& random = SharedRandom();
  const ItemPlayerState& player = ItemPlayerState::Instance();
  std::vector<const RewardItem*> pool;
  std::vector<const RewardItem*> fixed;
  for (const RewardItem& reward : record_.rewardItems) (reward.RandomDrop ? pool : fixed).push_back(&reward);

  ItemList result;
  if (!pool.empty()) {
    // The first pool record alone sets the number of picks; the LuckModifier of the others is not
    // read.
    const int p = RoundToInt(pool.front()->LuckModifier * static_cast<float>(luck));
    const int picks = RandomPickCount(p, random);
    for (int pick = 0; pick < picks; ++pick) {
      // The split is made anew for each pick, but nothing here adds a pick to the inventory, so
      // one item can be drawn more than once in a fight.
      std::vector<const RewardItem*> missing;
      std::vector<const RewardItem*> held;
      for (const RewardItem* reward : pool)
        (player.GetPlayerInventoryQuantity(reward->Item) < 1 ? missing : held).push_back(reward);
      const int chance = MissingItemChance(missing.size());
      const int c = random.Range(0, 100);
      const RewardItem* picked = nullptr;
      // The pool is not empty, so at least one list has entries; the two emptiness tests keep the
      // index draw off an empty list.
      if ((c < chance && !missing.empty()) || held.empty()) {
        picked = missing[static_cast<std::size_t>(random.Range(0, static_cast<int>(missing.size())))];
      } else {
        picked = held[static_cast<std::size_t>(random.Range(0, static_cast<int>(held.size())))];
      }
      if (ItemPtr item = CloneItemByID(picked->Item)) {
        item->SetLuckyDrop(pick > 0);
        result.push_back(std::move(item));
      }
    }
  }

  const UpgradeSettings& upgrades = UpgradeSettings::Instance();
  const int unlockedAreas = WorldContext::Current().UnlockedAreas();
  const float multiplier = ModeMultiplier();
  const float empowerShare = static_cast<float>(empowerLevel) / 100.0f;
  for (const RewardItem* reward : fixed) {
    int64 d = SaturatingAdd(reward->BaseDropChance, RoundToInt64(reward->LuckModifier * static_cast<float>(luck)));
    int64 amount = 0;
    // Chance above 100 turns into full maximum drops. With a maximum of 3, d = 250 gives 6 for
    // certain and leaves a 50 percent roll; d = 200 gives 3 and leaves a roll that always
    // succeeds.
    if (d > 100) {
      amount = SaturatingMul(reward->MaxDropAmount, (d - 101) / 100 + 1);
      d = (d - 101) % 100 + 1;
    }
    if (random.Range(0, 100) < d) {
      // The bound is exclusive, so one is added to let the maximum itself be drawn, except where
      // that would overflow.
      const int high = reward->MaxDropAmount == kInt32Max ? kInt32Max : reward->MaxDropAmount + 1;
      amount = SaturatingAdd(amount, random.Range(reward->MinDropAmount, high));
    }
    if (amount < 1) continue;

    // Judged on the rolled amount, before the empower and mode multipliers, so neither of them can
    // make a drop lucky.
    const bool lucky = amount > reward->MaxDropAmount;
    if (lucky) WorldEvents::Current().ShowAutoTutorial(AutoTutorials::Lucky);
    const auto fAmount = static_cast<float>(amount);
    // With amount 4, empower level 50 and a bonus of 2 this is 4 + 0.5 * 4 * 2 = 8. Rounding waits
    // until the mode multiplier is in.
    const float boosted =
        fAmount + empowerShare * fAmount * static_cast<float>(GlobalSettings::Instance().EmpowerItemsBonus);
    const int stack = RoundToInt(multiplier * boosted);

    // Until enough areas are unlocked, the material falls through to the last branch and is handed
    // out as an item.
    if (IsItem(reward->Item, upgrades.tier1UpgradeIngredient) && unlockedAreas > 5) {
      const float gold = static_cast<float>(stack) * static_cast<float>(upgrades.tier1UpgradeIngredientCost);
      goldReward = SaturateToInt(SaturatingAdd(goldReward, RoundToInt64(gold)));
    } else if (IsItem(reward->Item, upgrades.tier2UpgradeIngredient) && unlockedAreas > 7) {
      const float gold = static_cast<float>(stack) * static_cast<float>(upgrades.tier2UpgradeIngredientCost);
      goldReward = SaturateToInt(SaturatingAdd(goldReward, RoundToInt64(gold)));
    } else {
      if (ItemPtr item = CloneItemByID(reward->Item)) {
        item->SetLuckyDrop(lucky);
        item->SetStackedQuantity(stack);  // equipment always comes as one
        result.push_back(std::move(item));
      }
    }
  }
  return result;
}

int Arena::CalculateGoldRewards(int /*luck*/, int empowerLevel) const {
  // The upper bound itself is never drawn.
  const int g = SharedRandom().Range(MinimumGold(), MaximumGold());
  // At empower level 50 and a bonus of 1 the factor is 1.5, so a draw of 100 becomes 150 before
  // the mode multiplier.
  const float factor =
      static_cast<float>(empowerLevel) / 100.0f * static_cast<float>(GlobalSettings::Instance().EmpowerGoldBonus) +
      1.0f;
  return RoundToInt(static_cast<float>(g) * factor * ModeMultiplier());
}

}  // namespace zv
