#pragma once
// What the workshop's slots and popups ask of the screens that sit beside them: the crafting screen,
// the job results popup, the workshop tree and the item cards. The workshop's build function installs
// links over the interface root, whose parts the screens of the crafting screen, the results and the
// tree fill in as they are built; tests install their own. Until one is installed every call is
// skipped and every question has the quiet answer.
#include <functional>
#include <memory>

#include "core/Enums.h"
#include "flow/QuestManager.h"
#include "rules/items/InventoryItem.h"

namespace zv {

class EquippableItem;
class UIWorkshopItemIcon;

class WorkshopLinks {
 public:
  virtual ~WorkshopLinks() = default;
  // The crafting screen in a mode: a tap on a free slot and the craft button open it for crafting,
  // the upgrade and dismantle buttons for theirs.
  virtual void OpenCrafting(WorkMode mode) = 0;
  // The results popup shows a collected job while the slot still holds it, and grants its workshop
  // experience.
  virtual void ShowJobResult(UIWorkshopItemIcon& slot) = 0;
  // The results popup's "upgrade again" on the piece it shows, which closes the popup once the next
  // upgrade is started (the upgrade-all action runs it after each collection); false when the popup
  // does not show that piece.
  virtual bool UpgradeShownPieceAgain(const std::shared_ptr<EquippableItem>& piece) = 0;
  // The results popup's banner of an upgrade that went up two steps.
  virtual void ShowDoubleUpgrade() = 0;
  // The results popup shows what a cancelled job gave back.
  virtual void ShowRefund(UIWorkshopItemIcon& slot, const ItemList& ingredients, int gold) = 0;
  // Where coins fly from when a job gives gold (the results popup's gold text).
  virtual RewardOrigin ResultGoldOrigin() const = 0;
  // The screens that list ingredients with their held amounts, after a material was bought: the
  // crafting screen's selection and both job result screens.
  virtual void RefreshIngredientScreens() = 0;
  // The workshop upgrade tree, and the points already spent in it.
  virtual void OpenWorkshopTree() = 0;
  virtual int WorkshopTreePoints() const = 0;
  // The card of a material, with where it is found.
  virtual void ShowMaterialCard(const ItemPtr& item) = 0;

  // The links in use, or null.
  static WorkshopLinks* Current();
  // The caller keeps the links alive while they are installed; null removes them.
  static void Install(WorkshopLinks* links);
};

// The links of the main scene: each call goes to the function that the module owning that screen
// filled in while building it; one left empty is skipped. Installed while it lives.
class WorkshopHooks final : public WorkshopLinks {
 public:
  WorkshopHooks() { Install(this); }
  ~WorkshopHooks() override {
    if (Current() == this) Install(nullptr);
  }
  WorkshopHooks(const WorkshopHooks&) = delete;
  WorkshopHooks& operator=(const WorkshopHooks&) = delete;

  void OpenCrafting(WorkMode mode) override {
    if (openCrafting) openCrafting(mode);
  }
  void ShowJobResult(UIWorkshopItemIcon& slot) override {
    if (showJobResult) showJobResult(slot);
  }
  bool UpgradeShownPieceAgain(const std::shared_ptr<EquippableItem>& piece) override {
    return upgradeShownPieceAgain && upgradeShownPieceAgain(piece);
  }
  void ShowDoubleUpgrade() override {
    if (showDoubleUpgrade) showDoubleUpgrade();
  }
  void ShowRefund(UIWorkshopItemIcon& slot, const ItemList& ingredients, int gold) override {
    if (showRefund) showRefund(slot, ingredients, gold);
  }
  RewardOrigin ResultGoldOrigin() const override { return resultGoldOrigin ? resultGoldOrigin() : kScreenMiddle; }
  void RefreshIngredientScreens() override {
    if (refreshIngredientScreens) refreshIngredientScreens();
  }
  void OpenWorkshopTree() override {
    if (openWorkshopTree) openWorkshopTree();
  }
  int WorkshopTreePoints() const override { return workshopTreePoints ? workshopTreePoints() : fallbackTreePoints(); }
  void ShowMaterialCard(const ItemPtr& item) override {
    if (showMaterialCard) showMaterialCard(item);
  }

  static constexpr RewardOrigin kScreenMiddle{202, 360};

  std::function<void(WorkMode)> openCrafting;
  std::function<void(UIWorkshopItemIcon&)> showJobResult;
  std::function<bool(const std::shared_ptr<EquippableItem>&)> upgradeShownPieceAgain;
  std::function<void()> showDoubleUpgrade;
  std::function<void(UIWorkshopItemIcon&, const ItemList&, int)> showRefund;
  std::function<RewardOrigin()> resultGoldOrigin;
  std::function<void()> refreshIngredientScreens;
  std::function<void()> openWorkshopTree;
  std::function<int()> workshopTreePoints;
  std::function<void(const ItemPtr&)> showMaterialCard;
  // The points spent in the tree as the saved state counts them, until the tree answers itself.
  std::function<int()> fallbackTreePoints = [] { return 0; };
};

}  // namespace zv
