/*
 * Runs the workshop page: it opens gold and gem slots, puts jobs into them and hands out what
 * finished jobs give. StartJob takes the first free slot, pays the job or queues it, and starts
 * its timer; a tap on the finished slot goes through OnIconClicked to Collect, which grants the
 * job before it shows the result and empties the slot. The number of open slots lives in the save,
 * and SetUpIcons must have applied it and subscribed the taps before the slots can be used. Other
 * screens are reached through the installed WorkshopLinks, which may be null, so each use tests
 * for it.
 */
#include "ui/workshop/UIWorkshopPanel.h"

#include <algorithm>
#include <exception>
#include <map>
#include <string>

#include "core/Constants.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/settings/GlobalSettings.h"
#include "core/settings/IAPSettings.h"
#include "core/settings/UISettings.h"
#include "core/settings/UpgradeSettings.h"
#include "flow/GameManager.h"
#include "platform/Platform.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/ItemGuildUtils.h"
#include "rules/items/Recipe.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITutorialPanel.h"
#include "ui/workshop/UIWorkshopIconTappedPanel.h"
#include "ui/workshop/WorkshopLinks.h"

namespace zv {

namespace {

// Not owned here: whoever installs the links must install null before they are destroyed.
WorkshopLinks* installedLinks = nullptr;

GameManager* Game() { return GameManager::Instance(); }

ScreenSettings PageSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Workshop;
  settings.tipCategory = TipCategory::Workshop;
  return settings;
}

ScreenSettings PopupSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Workshop;
  return settings;
}

void OfferTutorial(AutoTutorials tutorial) {
  if (UIManager* ui = UIManager::Instance(); ui && ui->TutorialPanel) ui->TutorialPanel->Activate(tutorial);
}

void RequestSave() {
  if (GameManager* game = Game()) game->Save(false);
}

// The first matching type wins, so a class derived from another one in this list has to be tested
// before it. Anything else gives an empty kind, and its analytics key then reads "Item_0__Name" at
// tier 0.
std::string ItemKind(const InventoryItem& item) {
  if (dynamic_cast<const EquippableRune*>(&item)) return "Rune";
  if (dynamic_cast<const Armor*>(&item)) return "Armor";
  if (dynamic_cast<const Augment*>(&item)) return "Aura";
  if (dynamic_cast<const Weapon*>(&item)) return "Weapon";
  return "";
}

// Checks nothing itself: the caller must already know that the gold and the ingredients are at
// hand.
void PayJob(GameManager& game, int gold, const ItemList& ingredients) {
  game.SetPlayerGold(SaturatingSub(game.PlayerGold(), gold));
  for (const ItemPtr& ingredient : ingredients) {
    if (ingredient) game.RemoveItemFromPlayerInventory(*ingredient);
  }
}

// Null entries are dropped. The clones give the slot a list of its own, so later changes to the
// caller's items do not alter what the job gives back.
ItemList Copies(const ItemList& items) {
  ItemList copies;
  for (const ItemPtr& item : items) {
    if (item) copies.push_back(item->Clone());
  }
  return copies;
}

// The crafting tutorial moves on when a job starts during it; outside the tutorial its overlays stay
// closed and off the stacks.
void AdvanceCraftingTutorial() {
  UIManager* ui = UIManager::Instance();
  if (!ui || !ui->CraftingTutorialStep2 || !ui->CraftingTutorialStep2->Panel().active()) return;
  ui->CraftingTutorialStep2->Disable(false, true, true, false);
  if (ui->CraftingTutorialStep3) ui->CraftingTutorialStep3->Enable(false, true, false);
}

}  // namespace

WorkshopLinks* WorkshopLinks::Current() { return installedLinks; }
void WorkshopLinks::Install(WorkshopLinks* links) { installedLinks = links; }

// ---- The popups -----------------------------------------------------------------------------

UnlockSlotPanel::UnlockSlotPanel()
    : Node(QStringLiteral("UnlockSlotPanel"), false),
      backable_(*this, PopupSettings()),
      getGems_(QStringLiteral("GetGemsButton"), unlockButton_) {
  Adopt(getGems_);
  closed_ = closeButton_.Clicked.Subscribe([this] { Close(); });
}

RepeatAllPanel::RepeatAllPanel() : Node(QStringLiteral("RepeatAllPanel"), false), backable_(*this, PopupSettings()) {
  // The lines are made once and reused, and RefreshRepeatAll fills as many as there are materials.
  for (int i = 0; i < kLines; ++i) {
    lines_.push_back(std::make_unique<UIIngredientDescription>(QStringLiteral("Ingredient%1").arg(i)));
    Adopt(*lines_.back());
    lines_.back()->SetActive(false);
  }
  closed_ = closeButton_.Clicked.Subscribe([this] { Close(); });
}

QVariantList RepeatAllPanel::ingredients() const {
  QVariantList list;
  for (const auto& line : lines_) list.push_back(QVariant::fromValue(line.get()));
  return list;
}

// ---- The page ---------------------------------------------------------------------------------

UIWorkshopPanel::UIWorkshopPanel() : Node(QStringLiteral("WorkshopPanel"), false), backable_(*this, PageSettings()) {
  Adopt(unlockPanel_);
  Adopt(repeatAllPanel_);
  for (int i = 0; i < kGoldSlots; ++i) {
    icons_.push_back(&Make<UIWorkshopItemIcon>(QStringLiteral("GoldSlot%1").arg(i), false));
  }
  for (int i = 0; i < kGemSlots; ++i) {
    paidIcons_.push_back(&Make<UIWorkshopItemIcon>(QStringLiteral("GemSlot%1").arg(i), true));
    // Every slot starts locked, gold ones below as well, until SetUpIcons has read the save.
    paidIcons_.back()->Lock();
  }
  for (UIWorkshopItemIcon* icon : icons_) icon->Lock();
  taps_.push_back(upgradeAllButton_.Clicked.Subscribe([this] { OpenRepeatAll(); }));
  taps_.push_back(repeatAllPanel_.confirmButton()->Clicked.Subscribe([this] {
    // Runs before the popup closes, with the jobs as they stand at the tap and not as they were
    // when the popup was priced.
    RepeatAll();
    repeatAllPanel_.Close();
  }));
  taps_.push_back(workshopPathButton_.Clicked.Subscribe([] {
    if (WorkshopLinks* links = WorkshopLinks::Current()) links->OpenWorkshopTree();
  }));
  // Makes one handler per mode. The links are looked up at the tap, so they may be installed after
  // the page was built.
  const auto open = [](WorkMode mode) {
    return [mode] {
      if (WorkshopLinks* links = WorkshopLinks::Current()) links->OpenCrafting(mode);
    };
  };
  taps_.push_back(craftButton_.Clicked.Subscribe(open(WorkMode::Crafting)));
  taps_.push_back(upgradeButton_.Clicked.Subscribe(open(WorkMode::Upgrading)));
  taps_.push_back(dismantleButton_.Clicked.Subscribe(open(WorkMode::Dismantling)));
  upgradeAllButton_.SetShown(false);
  newCraftBadge_.SetShown(false);
  levelUpPlus_.SetShown(false);
  scrollBar_.SetShown(false);
}

UIWorkshopPanel::~UIWorkshopPanel() = default;

QVariantList UIWorkshopPanel::goldSlots() const {
  QVariantList list;
  for (UIWorkshopItemIcon* icon : icons_) list.push_back(QVariant::fromValue(icon));
  return list;
}

QVariantList UIWorkshopPanel::gemSlots() const {
  QVariantList list;
  for (UIWorkshopItemIcon* icon : paidIcons_) list.push_back(QVariant::fromValue(icon));
  return list;
}

std::vector<UIWorkshopItemIcon*> UIWorkshopPanel::AllIcons() const {
  // Gold slots come before gem slots, and this order decides which free slot a new job takes.
  std::vector<UIWorkshopItemIcon*> all = icons_;
  all.insert(all.end(), paidIcons_.begin(), paidIcons_.end());
  return all;
}

UIWorkshopItemIcon* UIWorkshopPanel::FirstAvailableIcon() const {
  for (UIWorkshopItemIcon* icon : AllIcons()) {
    // A finished job still occupies its slot until it is collected, although no work is left on
    // it.
    if (!icon->Locked() && !icon->TimerEnded() && !icon->IsOnHold() && icon->DurationLeft() < 1 && !icon->Item())
      return icon;
  }
  return nullptr;
}

bool UIWorkshopPanel::IsItemCurrentlyCrafting(int itemID) const {
  for (UIWorkshopItemIcon* icon : AllIcons()) {
    // Queued and finished crafting jobs count too, since the slot keeps its item until it is
    // released.
    if (icon->Item() && icon->CurrentMode == WorkMode::Crafting && icon->Item()->ItemID() == itemID) return true;
  }
  return false;
}

bool UIWorkshopPanel::StartJob(const ItemPtr& item, WorkMode mode, const ItemList& ingredients, int goldCost,
                               const Recipe* recipe) {
  GameManager* game = Game();
  UIWorkshopItemIcon* icon = FirstAvailableIcon();
  // Every refusal comes before the slot or the item is touched, so a false result leaves the
  // workshop as it was.
  if (!game || !icon || !item) return false;
  auto* equip = dynamic_cast<EquippableItem*>(item.get());
  if (mode != WorkMode::Crafting) {
    // One job per owned item; a piece a hero wears is taken off before it is dismantled.
    if (!equip || equip->IsUpgrading || equip->IsDismantling) return false;
    if (mode == WorkMode::Dismantling && equip->WearingHero()) return false;
    // Only a piece the player holds: a catalogue template or a preview must never change.
    const ItemList& held = game->PlayerInventory().EquippableItems();
    // Compares the pointers and not the item IDs, so an equal copy of a held piece is refused.
    if (std::find(held.begin(), held.end(), item) == held.end()) return false;
  }
  if (!recipe) {
    // The game's own recipe of the item knows whether it was discovered; a copy's recipe does not.
    Recipe* const* known = game->Recipes().Find(item->ItemID());
    // The piece's own recipe serves when the game knows none. An item that is not equipment may
    // end up with no recipe at all, and its crafting time then counts as 0.
    recipe = known && *known ? *known : equip ? &equip->RecipeValue() : nullptr;
  }

  AdvanceCraftingTutorial();
  icon->SetItem(item);
  icon->CurrentMode = mode;
  int work = 0;
  switch (mode) {
    case WorkMode::Dismantling: {
      // Dismantling takes a share of the time that went into the piece. With a ratio of 0.5, a
      // recipe time of 100 and an upgrade time of 50 come to 75 points of work.
      const auto total = static_cast<float>(
          SaturatingAdd(recipe ? recipe->CraftingTime() : 0, equip->GetUpgradeTime(equip->UpgradeLevel(), true)));
      work = RoundToInt(UpgradeSettings::Instance().DismantleTimeRatio() * total);
      equip->IsDismantling = true;
      equip->RemoveAllInfusions();
      // An infusion set in another piece leaves it: the piece must not keep what is being taken apart.
      if (auto* infusion = dynamic_cast<Infusion*>(equip); infusion && infusion->InfusedItem) {
        infusion->InfusedItem->RemoveInfusion(infusion->InfusedSlot);
      }
      // For this mode the two arguments are gains and not costs: the materials and the gold wait
      // on the slot until the job is collected, and nothing is paid now.
      icon->DismantlingItems = Copies(ingredients);
      icon->DismantlingGold = goldCost;
      break;
    }
    case WorkMode::Upgrading:
      work = equip->UpgradeTime();
      // Rolled once at the start and kept on the slot, so that the price of upgrading everything
      // and the later collection agree on the number of steps.
      icon->IsDoubleUpgrade = ShouldSkipUpgrade(*equip);
      if (equip->GetUpgradeable(true, false)) {
        PayJob(*game, goldCost, ingredients);
      } else {
        // The job keeps its slot unpaid and starts when RefreshOnHold finds the gold and the
        // materials.
        icon->SetOnHold(true);
      }
      // Set for a queued job as well, so the piece cannot be given a second job meanwhile.
      equip->IsUpgrading = true;
      break;
    case WorkMode::Crafting: {
      if (const Platform& platform = Platform::Current(); platform.analytics) {
        const int tier = equip ? equip->ItemLevel() : 0;
        platform.analytics->CustomEvent(
            "Item_Crafted", {{"Item_" + std::to_string(tier) + "_" + ItemKind(*item) + "_Name", item->ItemName()}});
      }
      work = recipe ? recipe->CraftingTime() : 0;
      // A missing recipe queues the job just as missing materials do.
      if (recipe && recipe->Craftable()) {
        PayJob(*game, goldCost, ingredients);
      } else {
        icon->SetOnHold(true);
      }
      break;
    }
  }
  // Solo halves the work of all three modes, rounding down: 7 becomes 3, and 1 becomes 0.
  if (game->SavedState().CurrentGameMode() == GameMode::Solo) work /= 2;
  // A queued job gets its full work here too, as its display and its later start need it.
  icon->StartTimer(work);
  game->Save(false);
  return true;
}

bool UIWorkshopPanel::CanUpgradeFurther(const EquippableItem& item) {
  GameManager* game = Game();
  const bool endless = game && game->SavedState().CurrentGameMode() == GameMode::Endless;
  // One of the three is enough: a piece at its maximum level may still rise in rarity, and Endless
  // sets no ceiling.
  return item.UpgradeLevel() < item.MaxUpgradeLevel() || item.CanUpgradeRarity() || endless;
}

bool UIWorkshopPanel::StartUpgrade(const std::shared_ptr<EquippableItem>& item) {
  if (!item || !CanUpgradeFurther(*item)) return false;
  // The price and the materials are those of the piece as it stands now, so earlier level-ups must
  // be applied before this call.
  return StartJob(item, WorkMode::Upgrading, item->UpgradeIngredients(), item->UpgradeGoldCost());
}

void UIWorkshopPanel::OnIconClicked(UIItemIcon& tapped) {
  auto* icon = dynamic_cast<UIWorkshopItemIcon*>(&tapped);
  if (!icon) return;
  try {
    // The order matters: a finished slot still holds its item, so it must be tested before the
    // branch for a job in progress. An unlocked slot that holds nothing opens crafting.
    if (icon->Locked()) {
      ActivateUnlockPanel(icon->PaidIcon());
    } else if (icon->TimerEnded()) {
      Collect(*icon);
    } else if (icon->Item()) {
      if (boostSlotPanel_) boostSlotPanel_->Activate(*icon);
    } else if (WorkshopLinks* links = WorkshopLinks::Current()) {
      links->OpenCrafting(WorkMode::Crafting);
    }
  } catch (const std::exception& e) {
    Log::Error(std::string("A workshop slot could not be handled: ") + e.what());
  }
}

void UIWorkshopPanel::GrantJob(UIWorkshopItemIcon& icon, ItemPtr& collected) {
  GameManager& game = *Game();
  WorkshopLinks* links = WorkshopLinks::Current();
  // Each step is counted on the slot before it runs: when one fails, a later tap runs only the steps
  // not yet begun, so nothing of a job is ever granted twice.
  int step = 0;
  // Steps are told apart by their order alone, so a retry must pass the same steps in the same
  // order. Dismantling into two materials has four: removal, material, material, gold. If the
  // second material throws, GrantedSteps is already 3, and the next tap skips three steps and runs
  // only the gold.
  const auto once = [&icon, &step](auto&& grant) {
    if (step++ < icon.GrantedSteps) return;
    ++icon.GrantedSteps;
    grant();
  };
  switch (icon.CurrentMode) {
    case WorkMode::Crafting:
      once([&] {
        // The player gets a clone, so the item the job was started with is not changed by the new
        // level.
        ItemPtr copy = icon.Item()->Clone();
        if (auto* equip = dynamic_cast<EquippableItem*>(copy.get()))
          equip->SetUpgradeLevel(GetBaseUpgradeLevel(*equip));
        // The slot now holds the granted copy, so the result screen and the caller get the very
        // piece that went into the inventory.
        icon.SetItem(copy);
        game.AddItemToPlayerInventory(copy, true, true);
      });
      collected = icon.Item();
      break;
    case WorkMode::Upgrading: {
      EquippableItem* equip = icon.Equipment();
      if (!equip) throw std::runtime_error("an upgrade job holds no equipment");
      once([&] {
        equip->LevelUpEquipment();
        if (icon.IsDoubleUpgrade) equip->LevelUpEquipment();
        // Cleared only after the level-ups, which frees the piece for its next job.
        equip->IsUpgrading = false;
      });
      // A step of its own: should the display fail, the next tap does not raise the piece again.
      once([&] {
        if (icon.IsDoubleUpgrade && links) links->ShowDoubleUpgrade();
      });
      collected = icon.Item();
      break;
    }
    case WorkMode::Dismantling: {
      const RewardOrigin origin = links ? links->ResultGoldOrigin() : RewardOrigin{202, 360};
      once([&] {
        if (auto* equip = icon.Equipment()) equip->IsDismantling = false;
        // The piece leaves the inventory but stays in the slot, where the gold step still reads
        // its rarity and the caller gets it back.
        game.RemoveItemFromPlayerInventory(*icon.Item());
      });
      for (const ItemPtr& material : icon.DismantlingItems)
        once([&] { game.AddItemToPlayerInventory(material, true, true); });
      once([&] { game.AddGold(icon.DismantlingGold, origin, 0.15f, icon.Item()->Rarity()); });
      collected = icon.Item();
      break;
    }
  }
}

ItemPtr UIWorkshopPanel::Collect(UIWorkshopItemIcon& icon) {
  // Null means that nothing was collected, either because the slot is not finished or because the
  // grant below failed.
  if (!icon.TimerEnded() || !icon.Item() || !Game()) return nullptr;
  // The job is granted first: when that fails the job stays in its slot, finished, to be collected
  // later; once granted it is never granted again, whatever the display does after.
  ItemPtr collected;
  try {
    GrantJob(icon, collected);
  } catch (const std::exception& e) {
    Log::Error(std::string("A finished workshop job could not be collected: ") + e.what());
    return nullptr;
  }
  icon.StopTimerEnded(true);
  try {
    // Shown before the release, because the result is read from the slot. A failure here is only
    // logged, as the job has been granted by now.
    if (WorkshopLinks* links = WorkshopLinks::Current()) links->ShowJobResult(icon);
  } catch (const std::exception& e) {
    Log::Error(std::string("The workshop job's result could not be shown: ") + e.what());
  }
  // From here on only the local pointer holds on to the item for the caller. The button is
  // refreshed after the slot is empty, so that this job no longer counts, and the save then
  // records the grant and the free slot together.
  icon.Release();
  RefreshRepeatAllButton();
  RequestSave();
  return collected;
}

// ---- Upgrade all ------------------------------------------------------------------------------

bool UIWorkshopPanel::Repeatable(const UIWorkshopItemIcon& icon) const {
  // Dismantling is left out because it leaves no piece to upgrade. Finished crafts that are not
  // equipment do count: RepeatAll collects them and starts nothing after them.
  return !icon.Locked() && icon.TimerEnded() && icon.Item() && icon.CurrentMode != WorkMode::Dismantling;
}

void UIWorkshopPanel::RefreshRepeatAllButton() {
  int finished = 0;
  for (UIWorkshopItemIcon* icon : AllIcons()) {
    if (Repeatable(*icon)) ++finished;
  }
  // Shown from three finished jobs on.
  upgradeAllButton_.SetShown(finished > 2);
}

void UIWorkshopPanel::OpenRepeatAll() {
  repeatAllPanel_.screen()->Enable(false, true, false);
  RefreshRepeatAll();
}

void UIWorkshopPanel::RefreshRepeatAll() {
  repeatAllGold_ = 0;
  repeatAllSummary_.clear();
  for (UIWorkshopItemIcon* icon : AllIcons()) {
    if (!Repeatable(*icon) || !icon->Equipment()) continue;
    // All the pricing below works on a clone, so opening the popup changes no piece in a slot.
    ItemPtr copyItem = icon->Item()->Clone();
    auto* copy = dynamic_cast<EquippableItem*>(copyItem.get());
    if (!copy) continue;
    copy->SetWearer(nullptr);
    if (icon->CurrentMode == WorkMode::Crafting) {
      // A crafted piece comes out at the workshop's base level: its next upgrade is priced from there.
      copy->SetUpgradeLevel(GetBaseUpgradeLevel(*copy));
    } else {
      // Mirrors what GrantJob does to the real piece. The two must change together, or the popup
      // would show another price than the one the upgrade asks.
      copy->LevelUpEquipment();
      if (icon->IsDoubleUpgrade) copy->LevelUpEquipment();
    }
    // A piece that has nothing left to gain adds no cost, just as StartUpgrade will refuse it.
    if (!CanUpgradeFurther(*copy)) continue;
    repeatAllGold_ = SaturatingAdd(repeatAllGold_, copy->UpgradeGoldCost());
    for (const ItemPtr& material : copy->UpgradeIngredients()) {
      if (!material) continue;
      auto same = std::find_if(repeatAllSummary_.begin(), repeatAllSummary_.end(),
                               [&](const ItemPtr& entry) { return entry->ItemID() == material->ItemID(); });
      if (same == repeatAllSummary_.end()) {
        // The first entry of a material is a clone, so that adding to its stack leaves the piece's
        // own ingredient list alone. Two pieces needing 3 and 4 of the same material share one
        // line of 7.
        repeatAllSummary_.push_back(material->Clone());
      } else {
        (*same)->SetStackedQuantity(
            SaturateToInt(SaturatingAdd((*same)->StackedQuantity(), material->StackedQuantity())));
      }
    }
  }
  repeatAllPanel_.goldCost()->SetText(GuildUtils::GoldCost(SaturateToInt(repeatAllGold_), false));
  const auto& lines = repeatAllPanel_.Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool shown = i < repeatAllSummary_.size() && repeatAllSummary_[i]->StackedQuantity() > 0;
    // Each line is set on every pass, with null where no material is left, so nothing stays from
    // an earlier opening.
    lines[i]->Activate(shown ? repeatAllSummary_[i] : nullptr, true);
  }
}

void UIWorkshopPanel::RepeatAll() {
  for (UIWorkshopItemIcon* icon : AllIcons()) {
    if (!Repeatable(*icon)) continue;
    // Collecting frees this slot before the next upgrade starts, so StartUpgrade always finds
    // room. It takes the first free slot, which is this one or an earlier one, so the loop does
    // not meet the new job again. An upgrade that cannot be paid is queued.
    auto equip = std::dynamic_pointer_cast<EquippableItem>(Collect(*icon));
    if (!equip) continue;
    // The results popup the collection opened starts the next upgrade and closes again.
    WorkshopLinks* links = WorkshopLinks::Current();
    if (!links || !links->UpgradeShownPieceAgain(equip)) StartUpgrade(equip);
  }
}

// ---- Slots and the tab (the saved jobs: UIWorkshopSaving.cpp) --------------------------------

int UIWorkshopPanel::NextGoldSlotPrice() const {
  GameManager* game = Game();
  if (!game) return 0;
  const int unlocked = game->SavedState().UnlockedCraftingIcons();
  const std::vector<int>& costs = GlobalSettings::Instance().CraftingIconCosts;
  // The first slot has no price, so the list starts with the second: with 3 slots open, costs[2]
  // is the price of the fourth. A result of 0 also stands for no slot left, which is why
  // UnlockIcon checks the range itself.
  if (unlocked < 1 || unlocked >= kGoldSlots || unlocked - 1 >= static_cast<int>(costs.size())) return 0;
  return costs[static_cast<std::size_t>(unlocked - 1)];
}

void UIWorkshopPanel::SetUpIcons() {
  // Needs the game manager to exist, as there is no null test here.
  SaveData_New& data = Game()->SavedState();
  if (data.UnlockedCraftingIcons() > kGoldSlots) {
    // A count above the gold slots holds gem slots too: were there 4 gold slots, a count of 6
    // would become 4 gold and 2 gem. The surplus has to be taken before the count is cut.
    data.UnlockedCraftingIconsGems = data.UnlockedCraftingIcons() - kGoldSlots;
    data.UnlockedCraftingIcons() = kGoldSlots;
  }
  // The first gold slot has no price: it is always open, even for a slot stored without the count.
  if (data.UnlockedCraftingIcons() < 1) data.UnlockedCraftingIcons() = 1;
  const std::vector<int>& costs = GlobalSettings::Instance().CraftingIconCosts;
  for (int j = 0; j < kGoldSlots; ++j) {
    UIWorkshopItemIcon& icon = *icons_[static_cast<std::size_t>(j)];
    if (j >= 1 && j - 1 < static_cast<int>(costs.size())) icon.GoldCost = costs[static_cast<std::size_t>(j - 1)];
    // Slots open from the left, so the count is also the index of the first locked one.
    icon.SetLocked(j >= data.UnlockedCraftingIcons());
  }
  for (int i = 0; i < kGemSlots; ++i)
    paidIcons_[static_cast<std::size_t>(i)]->SetLocked(i >= data.UnlockedCraftingIconsGems);
  // The old subscriptions go first, otherwise one tap would be handled twice.
  slotTaps_.clear();
  for (UIWorkshopItemIcon* icon : AllIcons()) {
    // Clears the job only, so the lock set above stays.
    icon->Release();
    slotTaps_.push_back(icon->OnClickedEvent.Subscribe([this](UIItemIcon& tapped) { OnIconClicked(tapped); }));
    icon->Init();
  }
}

void UIWorkshopPanel::ActivateUnlockPanel(bool paidIcon) {
  GameManager* game = Game();
  if (!game) return;
  // Both kinds of slot share this popup and its button. The handler of the last opening is dropped
  // first, so that a press buys only the kind now shown.
  unlockTapped_ = Connection();
  unlockPanel_.SetForGems(paidIcon);
  const UISettings& ui = UISettings::Instance();
  if (paidIcon) {
    ShowPicture(*unlockPanel_.costIcon(), ui.gemSprite);
    unlockTapped_ = unlockPanel_.unlockButton()->Clicked.Subscribe([this] { UnlockGemsIcon(); });
    RefreshGetGemsButton();
    unlockPanel_.getGemsButton()->Init(IAPSettings::Instance().CostWorkshopSlot);
  } else {
    const int price = NextGoldSlotPrice();
    unlockPanel_.cost()->SetText(GuildUtils::GoldCost(price, true));
    ShowPicture(*unlockPanel_.costIcon(), ui.goldSprite);
    unlockTapped_ = unlockPanel_.unlockButton()->Clicked.Subscribe([this] { UnlockGoldIcon(); });
    // Decided once at opening. The gold may change while the popup is open, so UnlockIcon tests it
    // again.
    unlockPanel_.unlockButton()->SetInteractable(game->PlayerGold() >= price);
    unlockPanel_.getGemsButton()->Init(0);
  }
  unlockPanel_.screen()->Enable(false, true, false);
}

void UIWorkshopPanel::RefreshGetGemsButton() {
  GameManager* game = Game();
  // Only the gem popup follows the gems: the gold popup's button follows the gold it was opened with.
  if (!game || !unlockPanel_.forGems()) return;
  const int price = GlobalSettings::Instance().CraftingIconCostGems;
  unlockPanel_.cost()->SetText(GuildUtils::GemCost(price));
  unlockPanel_.unlockButton()->SetInteractable(game->PlayerGems() >= price);
}

void UIWorkshopPanel::UnlockIcon(bool gems) {
  GameManager* game = Game();
  if (!game) return;
  SaveData_New& data = game->SavedState();
  if (gems) {
    const int price = GlobalSettings::Instance().CraftingIconCostGems;
    const int next = data.UnlockedCraftingIconsGems;
    // The count doubles as the index of the next slot: with 2 open, slots 0 and 1 are in use and
    // slot 2 comes next. The range test keeps that index inside the list, and nothing is spent
    // when it fails.
    if (next < 0 || next >= kGemSlots || game->PlayerGems() < price) return;
    game->SpendGems(price, "Workshop_Slot");
    paidIcons_[static_cast<std::size_t>(next)]->Unlock();
    ++data.UnlockedCraftingIconsGems;
  } else {
    const int next = data.UnlockedCraftingIcons();
    const int price = NextGoldSlotPrice();
    if (next < 1 || next >= kGoldSlots || game->PlayerGold() < price) return;
    // The test above has shown that the gold covers the price, so this cannot go below zero.
    game->SetPlayerGold(game->PlayerGold() - price);
    icons_[static_cast<std::size_t>(next)]->Unlock();
    ++data.UnlockedCraftingIcons();
  }
  unlockPanel_.Close();
  game->Save(false);
}

int UIWorkshopPanel::SavedTreePoints() {
  GameManager* game = Game();
  if (!game) return 0;
  int64 spent = 0;
  // Summed in 64 bits and cut to an int at the end. Every stored node counts here, whatever its
  // category.
  for (const std::int32_t points : game->SavedState().WorkshopUpgrades()) spent = SaturatingAdd(spent, points);
  return SaturateToInt(spent);
}

void UIWorkshopPanel::RefreshLevelUpImage() {
  GameManager* game = Game();
  if (!game) return;
  const int level = game->SavedState().WorkshopLevel();
  // The tree opens at workshop level 10.
  const bool open = level > 9;
  if (open) OfferTutorial(AutoTutorials::WorkshopPath);
  workshopPathButton_.SetInteractable(open);
  const WorkshopLinks* links = WorkshopLinks::Current();
  const int spent = links ? links->WorkshopTreePoints() : SavedTreePoints();
  // The plus means points left to spend: below the cap, level 12 with 11 points spent shows it and
  // with 12 spent does not. Levels above the cap add nothing.
  levelUpPlus_.SetShown(open && std::min(Constants::MAXWORKSHOPLEVEL(), level) > spent);
}

void UIWorkshopPanel::OnEnable() {
  GameManager* game = Game();
  // Without a game there is no save to read, and the page keeps the state it has.
  if (!game) return;
  if (game->GuildLevel() >= 20) OfferTutorial(AutoTutorials::Boosting);
  const SaveData_New& data = game->SavedState();
  // The divider stays until the last gold slot is open.
  dividerLine_.SetShown(data.UnlockedCraftingIcons() < kGoldSlots);
  // The gem slots scroll only when more of them are open than fit without it.
  const bool scrolls = data.UnlockedCraftingIconsGems > kScrollingGemSlots;
  scrollRect_.SetVertical(scrolls);
  scrollBar_.SetShown(scrolls);
  RefreshLevelUpImage();
  RefreshRepeatAllButton();
  const int fresh = static_cast<int>(game->NewRecipesIDs().size());
  newCraftCountText_.SetText(std::to_string(fresh));
  newCraftBadge_.SetShown(fresh > 0);
  OfferTutorial(AutoTutorials::CraftingTutorial);
}

void UIWorkshopPanel::OnDisable() {
  for (UIWorkshopItemIcon* icon : AllIcons()) icon->StoreLastDuration();
  // The boost popup belongs to one slot of this page, so it closes along with it.
  if (boostSlotPanel_) boostSlotPanel_->Close();
}

}  // namespace zv
