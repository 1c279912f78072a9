#pragma once
// The Workshop tab's page: a row of job slots, eight bought with gold in order at rising prices and a
// few more bought with gems, and the job life cycle over them. It finds the free slot a new job goes
// to, starts jobs (paid at once or queued until gold or materials arrive), collects finished ones into
// the inventory, offers to upgrade every finished upgrade again at once, unlocks slots, and writes
// the jobs into the saved state and restores them at start-up. A tap on a slot unlocks it, collects
// its finished job, opens the busy-slot popup or opens the crafting screen, as the slot is.
#include <QVariantList>
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "core/Singleton.h"
#include "rules/items/InventoryItem.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"
#include "ui/shell/UIGetGemsButton.h"
#include "ui/workshop/UIIngredientDescription.h"
#include "ui/workshop/UIWorkshopItemIcon.h"

namespace zv {

class EquippableItem;
class Recipe;
class UIWorkshopIconTappedPanel;

// The popup that unlocks the next locked slot of a kind for gold or gems.
class UnlockSlotPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(UnlockSlotState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIGetGemsButton* getGemsButton READ getGemsButton CONSTANT)
  ZV_WIDGET(zv::Label, cost)
  ZV_WIDGET(zv::Picture, costIcon)
  ZV_WIDGET(zv::Button, unlockButton)
  ZV_WIDGET(zv::Button, closeButton)
  // Whether it unlocks a gem slot rather than a gold slot.
  ZV_STATE(bool, forGems, SetForGems, false)

 public:
  UnlockSlotPanel();
  UIBackableObject* screen() { return &backable_; }
  UIGetGemsButton* getGemsButton() { return &getGems_; }
  void Close() { backable_.Disable(false, true, true, false); }

 private:
  UIBackableObject backable_;
  UIGetGemsButton getGems_;
  Connection closed_;
};

// The popup that collects every finished upgrade and starts it again: its price in gold and materials.
class RepeatAllPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(RepeatAllState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList ingredients READ ingredients CONSTANT)
  ZV_WIDGET(zv::Label, goldCost)
  ZV_WIDGET(zv::Button, confirmButton)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  // Enough lines for the materials of every slot's next upgrade.
  static constexpr int kLines = 12;

  RepeatAllPanel();
  UIBackableObject* screen() { return &backable_; }
  void Close() { backable_.Disable(false, true, true, false); }
  QVariantList ingredients() const;
  const std::vector<std::unique_ptr<UIIngredientDescription>>& Lines() const { return lines_; }

 private:
  UIBackableObject backable_;
  std::vector<std::unique_ptr<UIIngredientDescription>> lines_;
  Connection closed_;
};

class UIWorkshopPanel : public zv::Node, public Singleton<UIWorkshopPanel> {
  Q_OBJECT
  QML_NAMED_ELEMENT(WorkshopPageState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList goldSlots READ goldSlots CONSTANT)
  Q_PROPERTY(QVariantList gemSlots READ gemSlots CONSTANT)
  Q_PROPERTY(zv::UnlockSlotPanel* unlockPanel READ unlockPanel CONSTANT)
  Q_PROPERTY(zv::RepeatAllPanel* repeatAllPanel READ repeatAllPanel CONSTANT)
  ZV_WIDGET(zv::Button, upgradeAllButton)
  ZV_WIDGET(zv::Widget, dividerLine)
  ZV_WIDGET(zv::ScrollView, scrollRect)
  ZV_WIDGET(zv::Widget, scrollBar)
  ZV_WIDGET(zv::Widget, newCraftBadge)
  ZV_WIDGET(zv::Label, newCraftCountText)
  ZV_WIDGET(zv::Button, workshopPathButton)
  ZV_WIDGET(zv::Widget, levelUpPlus)
  ZV_WIDGET(zv::Button, craftButton)
  ZV_WIDGET(zv::Button, upgradeButton)
  ZV_WIDGET(zv::Button, dismantleButton)

 public:
  using Singleton<UIWorkshopPanel>::Instance;

  static constexpr int kGoldSlots = 8;
  static constexpr int kGemSlots = 12;
  // More unlocked gem slots than this and the slot row scrolls.
  static constexpr int kScrollingGemSlots = 7;

  UIWorkshopPanel();
  ~UIWorkshopPanel() override;

  UIBackableObject* screen() { return &backable_; }
  UnlockSlotPanel* unlockPanel() { return &unlockPanel_; }
  RepeatAllPanel* repeatAllPanel() { return &repeatAllPanel_; }
  QVariantList goldSlots() const;
  QVariantList gemSlots() const;
  const std::vector<UIWorkshopItemIcon*>& Icons() const { return icons_; }
  const std::vector<UIWorkshopItemIcon*>& PaidIcons() const { return paidIcons_; }
  // Gold slots, then gem slots.
  std::vector<UIWorkshopItemIcon*> AllIcons() const;
  // The busy-slot popup (built beside the page and handed over by the build function).
  UIWorkshopIconTappedPanel* BoostSlotPanel() const { return boostSlotPanel_; }
  void SetBoostSlotPanel(UIWorkshopIconTappedPanel* panel) { boostSlotPanel_ = panel; }

  // ===== Jobs ================================================================================
  // The free slot the next job goes to: gold slots first, then gem slots; none when all are taken.
  UIWorkshopItemIcon* FirstAvailableIcon() const;
  // A crafting job (finished or not) for the catalogue item holds a slot.
  bool IsItemCurrentlyCrafting(int itemID) const;
  // Starts a job in the free slot; `ingredients` and `goldCost` are what it costs (crafting,
  // upgrading) or gives back (dismantling). `recipe` is the recipe the crafting screen shows (the
  // item's own when none is given). An upgrade or a craft that cannot be paid now is queued. False when
  // no job was started: no free slot, or an item another job already holds.
  bool StartJob(const ItemPtr& item, WorkMode mode, const ItemList& ingredients, int goldCost,
                const Recipe* recipe = nullptr);
  // Starts the next upgrade of an owned item, paid or queued, when it can still go up.
  bool StartUpgrade(const std::shared_ptr<EquippableItem>& item);
  void OnIconClicked(UIItemIcon& tapped);
  // Collects a finished job into the inventory and frees its slot; the collected item, or null when
  // the job could not be collected (it then stays in its slot, finished).
  ItemPtr Collect(UIWorkshopItemIcon& icon);
  // Whether a copy of the item may still be upgraded.
  static bool CanUpgradeFurther(const EquippableItem& item);

  // ===== Upgrade all =========================================================================
  void RefreshRepeatAllButton();
  void OpenRepeatAll();
  void RefreshRepeatAll();
  void RepeatAll();
  // The price of upgrading every finished job again: gold, and the materials merged by item.
  std::int64_t RepeatAllGold() const { return repeatAllGold_; }

  // ===== Slots, the tab and the saved jobs ===================================================
  void LoadIcons();
  void SaveCurrentIcons();
  void ActivateUnlockPanel(bool paidIcon);
  void UnlockGoldIcon() { UnlockIcon(false); }
  void UnlockGemsIcon() { UnlockIcon(true); }
  // The unlock popup's gem price and button, while it is open for a gem slot.
  void RefreshGetGemsButton();
  void RefreshLevelUpImage();
  // The points spent in the workshop tree, as the saved levels of its nodes add up.
  static int SavedTreePoints();
  // The price of the next gold slot; 0 when every gold slot is open.
  int NextGoldSlotPrice() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetUpIcons();
  void UnlockIcon(bool gems);
  void RestoreJob(UIWorkshopItemIcon& icon, const struct SerializedWorkshopIcon& record);
  bool Repeatable(const UIWorkshopItemIcon& icon) const;
  void GrantJob(UIWorkshopItemIcon& icon, ItemPtr& collected);

  UIBackableObject backable_;
  UnlockSlotPanel unlockPanel_;
  RepeatAllPanel repeatAllPanel_;
  UIWorkshopIconTappedPanel* boostSlotPanel_ = nullptr;
  std::vector<UIWorkshopItemIcon*> icons_;
  std::vector<UIWorkshopItemIcon*> paidIcons_;
  std::int64_t repeatAllGold_ = 0;
  ItemList repeatAllSummary_;
  std::vector<Connection> taps_;
  std::vector<Connection> slotTaps_;  // hooked at each set-up
  Connection unlockTapped_;
};

}  // namespace zv
