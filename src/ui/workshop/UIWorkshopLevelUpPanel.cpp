/*
 * Runs the upgrade tree: it builds the nodes, tracks the selected one and the points left, and
 * writes the spent points to the save slot. Pending points live in the nodes alone, while the
 * static sums read the save, so a category's total moves only on confirming. Opening the tree,
 * confirming and cancelling all end up in RefreshAll, which loads every node from the save again;
 * points to be kept must therefore be stored before it runs.
 */
#include "ui/workshop/UIWorkshopLevelUpPanel.h"

#include <algorithm>

#include "core/Constants.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquippableItem.h"
#include "save/SaveData_New.h"

namespace zv {

namespace {

SaveData_New& Saved() { return GameManager::Instance()->SavedState(); }

// The scene is built before the game manager; until it exists the tree lays out as outside Endless.
bool Endless() {
  GameManager* game = GameManager::Instance();
  return game && game->SavedState().CurrentGameMode() == GameMode::Endless;
}

}  // namespace

UIWorkshopLevelUpPanel::UIWorkshopLevelUpPanel()
    : Node(QStringLiteral("WorkshopLevelUp"), false),
      backable_(*this, {.tab = Tabs::Workshop, .fullScreen = true}),
      descriptionNode_(QStringLiteral("NodeDescription"), false),
      description_(descriptionNode_, {.tab = Tabs::Workshop}) {
  Adopt(descriptionNode_);
  for (const WorkshopTreeNode& node : WorkshopTreeSettings::Instance().nodes)
    icons_.push_back(&Make<UIWorkshopLevelUpIcon>(*this, node));
  confirmTapped_ = confirmButton_.Clicked.Subscribe([this] { OnConfirm(); });
  cancelTapped_ = cancelButton_.Clicked.Subscribe([this] { OnCancel(); });
  backTapped_ = backButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); });
}

QVariantList UIWorkshopLevelUpPanel::icons() const {
  QVariantList list;
  for (UIWorkshopLevelUpIcon* icon : icons_) list.push_back(QVariant::fromValue(icon));
  return list;
}

QVariantList UIWorkshopLevelUpPanel::nodesAt(int category, int tier) const {
  QVariantList list;
  for (UIWorkshopLevelUpIcon* icon : icons_)
    if (icon->category() == category && icon->Tier() == tier) list.push_back(QVariant::fromValue(icon));
  return list;
}

UIWorkshopLevelUpIcon* UIWorkshopLevelUpPanel::Icon(WorkshopUpgrade upgrade) const {
  for (UIWorkshopLevelUpIcon* icon : icons_)
    if (icon->UpgradeType() == upgrade) return icon;
  return nullptr;
}

int UIWorkshopLevelUpPanel::CategoryPoints(WorkshopUpgradeCategory category) {
  if (category == WorkshopUpgradeCategory::NONE) return 0;
  const auto& saved = Saved().WorkshopUpgrades();
  const bool endless = Endless();
  int sum = 0;
  for (int n = 0; n < kWorkshopUpgradeCount; ++n) {
    const auto node = static_cast<WorkshopUpgrade>(n);
    // The node's enum value is also its index in the saved points. The limit nodes are skipped in
    // Endless because they are hidden there.
    if (UpgradeToCategory(node) != category || (endless && IsMaxUpgradesNode(node))) continue;
    sum += saved[static_cast<std::size_t>(n)];
  }
  return sum;
}

int UIWorkshopLevelUpPanel::PointsTotal() { return WeaponPoints() + ArmorPoints() + RunePoints() + InfusionPoints(); }

int UIWorkshopLevelUpPanel::PointsToSpend() {
  // Workshop levels above the cap give no points: below it, level 12 with 9 confirmed points
  // leaves 3.
  return std::min(Constants::MAXWORKSHOPLEVEL(), static_cast<int>(Saved().WorkshopLevel())) - PointsTotal();
}

UIWorkshopLevelUpIcon* UIWorkshopLevelUpPanel::CurrentlySelectedButton() const {
  // The popup can close while selected_ is still set, so its visibility decides whether a node
  // counts as selected.
  return descriptionNode_.activeInHierarchy() ? selected_ : nullptr;
}

void UIWorkshopLevelUpPanel::OnCreate() { RefreshLayout(); }

// The save slot's mode is known for certain only once the game has loaded, so the layout follows it
// again each time the tree opens.
void UIWorkshopLevelUpPanel::RefreshLayout() {
  const bool endless = Endless();
  normalLines_.SetShown(!endless);
  endlessLines_.SetShown(endless);
  for (UIWorkshopLevelUpIcon* icon : icons_) icon->RefreshLayout();
}

void UIWorkshopLevelUpPanel::OnEnable() {
  RefreshLayout();
  // Reloading from the save also drops points left pending when the tree was last closed.
  RefreshAll();
  SetPendingButtons(false);
}

// A node's text goes with the tree, so that it stays on no screen stack of its own.
void UIWorkshopLevelUpPanel::OnDisable() {
  if (descriptionNode_.active()) UnselectIcon();
}

void UIWorkshopLevelUpPanel::SetPendingButtons(bool interactable) {
  confirmButton_.SetInteractable(interactable);
  cancelButton_.SetInteractable(interactable);
}

void UIWorkshopLevelUpPanel::RefreshAll() {
  pointsRemaining_ = PointsToSpend();
  pointsRemainingText_.SetText("Points remaining: " + std::to_string(pointsRemaining_));
  RefreshPoints();
  RefreshAvailable();
  infusions_.SetShown(Saved().PaidAreas() > 3);
}

void UIWorkshopLevelUpPanel::RefreshPoints() {
  // Clearing the selection here means the next tap on any node selects it before it can take a
  // point.
  if (selected_) selected_->SetSelected(false);
  selected_ = nullptr;
  const auto& saved = Saved().WorkshopUpgrades();
  for (UIWorkshopLevelUpIcon* icon : icons_) {
    icon->SetBonusPoints(saved[static_cast<std::size_t>(icon->UpgradeType())]);
    icon->SetSelected(false);
  }
}

void UIWorkshopLevelUpPanel::RefreshAvailable() {
  for (UIWorkshopLevelUpIcon* icon : icons_) icon->RefreshAvailable();
}

void UIWorkshopLevelUpPanel::ActivateStatPanel(UIWorkshopLevelUpIcon& icon) {
  // The old node loses its mark first, so that one node at most stays marked.
  if (selected_) selected_->SetSelected(false);
  descriptionText_.SetText(icon.NodeDescription());
  description_.Enable(false, true, false);
  selected_ = &icon;
  icon.SetSelected(true);
}

void UIWorkshopLevelUpPanel::OnIconClicked() {
  // Only the local count and the text change. The other nodes are not refreshed, since their tiers
  // wait for confirmed points.
  --pointsRemaining_;
  pointsRemainingText_.SetText("Points remaining: " + std::to_string(pointsRemaining_));
  if (selected_) descriptionText_.SetText(selected_->NodeDescription());
  SetPendingButtons(true);
}

void UIWorkshopLevelUpPanel::UnselectIcon() {
  if (selected_) selected_->SetSelected(false);
  selected_ = nullptr;
  description_.Disable(false, true, true, false);
}

void UIWorkshopLevelUpPanel::OnConfirm() {
  GameManager& game = *GameManager::Instance();
  auto& saved = game.SavedState().WorkshopUpgrades();
  // Every node is written, the ones hidden in Endless too. Those take no taps, so they write back
  // the points they were loaded with.
  for (UIWorkshopLevelUpIcon* icon : icons_) saved[static_cast<std::size_t>(icon->UpgradeType())] = icon->BonusPoints();
  SetPendingButtons(false);
  UnselectIcon();
  // Needs the points stored above, else it would load the old ones over the pending ones. It also
  // opens the tiers the new totals reach.
  RefreshAll();

  // Worn pieces take their bonuses afresh; a strike's focus cost may have changed with them.
  const ItemList equipment = game.GetPlayerInventorySortedItems(SortType::Tier, InventoryFilter::Equip, -1, false, -1,
                                                                nullptr, AttributeType::NONE, true, nullptr);
  for (const ItemPtr& item : equipment)
    if (auto* piece = dynamic_cast<EquippableItem*>(item.get()); piece && piece->Wearer())
      piece->RefreshAttributeBonuses();
  for (const auto& hero : game.RecruitedAdventurers())
    if (hero) hero->RecomputeUsedAttunement();
  // Saved last, after the worn pieces and the heroes have been worked out again from the new
  // points.
  game.Save(false);
  if (onConfirmed) onConfirmed();
}

void UIWorkshopLevelUpPanel::OnCancel() {
  UnselectIcon();
  // Nothing was stored, so loading the saved points again is the whole undo, and it gives the
  // points left back as well.
  RefreshAll();
  SetPendingButtons(false);
}

}  // namespace zv
