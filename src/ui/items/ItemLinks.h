#pragma once
// What the item cards ask of screens that live elsewhere: the ability popup, the stats help popup, the
// infusion screen and the workshop's upgrade. The scene installs one; until it does (and in tests that
// install none) every call is skipped.
#include <memory>

namespace zv {

class Ability;
class EquippableItem;

class ItemLinks {
 public:
  virtual ~ItemLinks() = default;
  // The card of a weapon's or a rune's ability.
  virtual void ShowAbility(Ability& ability) = 0;
  // The stats help popup on a piece, or on a rune's ability.
  virtual void ShowStatsHelp(EquippableItem& piece) = 0;
  virtual void ShowStatsHelp(Ability& ability) = 0;
  // The infusion screen on a piece the player holds.
  virtual void OpenInfusions(const std::shared_ptr<EquippableItem>& piece) = 0;
  // The workshop's crafting screen, upgrading this piece; `upgradeableNow` false first clears the
  // screen's "craftable only" toggle, so the piece is listed.
  virtual void UpgradeInWorkshop(const std::shared_ptr<EquippableItem>& piece, bool upgradeableNow) = 0;

  // The links in use, or null.
  static ItemLinks* Current();
  // The caller keeps the links alive while they are installed; null removes them.
  static void Install(ItemLinks* links);
};

}  // namespace zv
