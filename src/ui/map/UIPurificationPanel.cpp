/*
 * Pays out a finished harvest and displays what was paid. Activate does both: it builds the item
 * copies, gives them to the item views, adds items and gold to the saved game, tells quests,
 * achievements, zones and the map, and opens the screen. The payment is tied to opening, not to a
 * button, so Activate must run once per harvest. Taps then arrive through the subscriptions made
 * in the constructor, and showIngredients_ decides whether a tap on the main button opens the
 * ingredients or closes the panel.
 */
#include "ui/map/UIPurificationPanel.h"

#include "core/settings/Settings.h"
#include "flow/GameManager.h"
#include "rules/items/EquippableItem.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"
#include "ui/map/MapLinks.h"
#include "ui/map/PanelClips.h"

namespace zv {

namespace {

// Where the gold counter's animation starts: the gold line of the panel.
constexpr RewardOrigin kGoldOrigin{202.5f, 430.0f};

// Points into the settings singleton, so the caller does not own the picture. Zones outside 5 to 8
// give null, on which Activate hides the image.
const PictureRef* ZoneHero(int zone) {
  const UISettings& ui = UISettings::Instance();
  switch (zone) {
    case 5:
      return &ui.PurificationAdventurer_5;
    case 6:
      return &ui.PurificationAdventurer_6;
    case 7:
      return &ui.PurificationAdventurer_7;
    case 8:
      return &ui.PurificationAdventurer_8;
    default:
      return nullptr;
  }
}

}  // namespace

HarvestItemView::HarvestItemView() { group_.SetShown(false); }

void HarvestItemView::Show(std::shared_ptr<InventoryItem> item) {
  tile_.SetItem(std::move(item));
  // The parameter has been moved from by now, so the item is read back from the tile.
  const InventoryItem* shown = tile_.Item().get();
  group_.SetShown(shown != nullptr);
  if (!shown) return;
  name_.SetText(shown->ItemName());
  const bool equipment = dynamic_cast<const EquippableItem*>(shown) != nullptr;
  quantity_.SetText(equipment ? std::string() : "x" + std::to_string(shown->StackedQuantity()));
}

UIPurificationPanel::UIPurificationPanel()
    : Node(QStringLiteral("Purification"), false),
      clips_(QStringLiteral("Clips")),
      backable_(*this, {.tab = Tabs::Global}, &clips_),
      ingredientsNode_(QStringLiteral("Ingredients"), false),
      ingredients_(ingredientsNode_, {.tab = Tabs::Global, .enableBackButton = false}) {
  Adopt(clips_);
  Adopt(ingredientsNode_);
  AddPopupClips(clips_, *backable_.group(), pose_);
  mainButtonText_.SetText("Continue");
  mainTapped_ = mainButton_.Clicked.Subscribe([this] { OnClicked(); });
  Adopt(*itemIcon_.tile());
  Adopt(*itemIcon2_.tile());
  itemTapped_ = itemIcon_.tile()->OnClickedEvent.Subscribe([this](UIItemIcon&) { ShowCard(itemIcon_); });
  item2Tapped_ = itemIcon2_.tile()->OnClickedEvent.Subscribe([this](UIItemIcon&) { ShowCard(itemIcon2_); });
}

std::shared_ptr<InventoryItem> UIPurificationPanel::HarvestCopy(int itemID, int level, int multiplier) {
  // An ID the game does not know ends in null, and Activate then skips both the view and the grant
  // for that item.
  std::shared_ptr<InventoryItem> item = GameManager::Instance()->GetItemByID(itemID, true);
  if (!item) return nullptr;
  if (auto* equipment = dynamic_cast<EquippableItem*>(item.get())) {
    // An equipment copy always stands for one piece.
    equipment->SetUpgradeLevel(0);
    equipment->SetStackedQuantity(1);
  } else {
    // Integer division adds one more multiplier for every full ten levels: level 37 with
    // multiplier 2 gives 2 + 3 * 2 = 8, and level 9 with multiplier 1 gives 1.
    item->SetStackedQuantity(multiplier + (level / 10) * multiplier);
  }
  return item;
}

void UIPurificationPanel::Activate(Arena& arena) {
  GameManager& game = *GameManager::Instance();
  SaveData_New& data = game.SavedState();
  const GameMode mode = data.CurrentGameMode();
  const int level = arena.ArenaLevel();
  const int m = mode == GameMode::Speedrun ? GameModeSettings::Instance().SpeedRunRewardMultiplier : 1;

  healthBonusText_.SetShown(arena.ZoneID() == 9 && arena.Eternal() && level <= 60);
  // The condition groups as (Endless or level <= 10), so outside Endless level 10 still reads +5%
  // and level 11 reads +1%.
  healthBonusText_.SetText(mode == GameMode::Endless || level <= 10 ? "+5% Health to all heroes"
                                                                    : "+1% Health to all heroes");
  // Reset at each opening, or the first tap would close the panel without showing the ingredients.
  showIngredients_ = false;
  description_.SetText(arena.HarvestDescription());
  goldAmount_.SetText(std::to_string(arena.HarvestGold()));

  std::shared_ptr<InventoryItem> first = HarvestCopy(arena.HarvestedItem(), level, m);
  itemIcon_.Show(first);
  std::shared_ptr<InventoryItem> second =
      arena.HarvestedItem2() != 0 ? HarvestCopy(arena.HarvestedItem2(), level, m) : nullptr;
  itemIcon2_.Show(second);
  if (second) game.AddItemToPlayerInventory(second, true, true);

  data.HarvestsCompleted += 1;
  // The cast comes before the multiplication, so the product is formed in 64 bits.
  game.AddGold(static_cast<std::int64_t>(m) * arena.HarvestGold(), kGoldOrigin, 0.5f, arena.Rarity());
  if (first) game.AddItemToPlayerInventory(first, true, true);

  std::string lines;
  // Runs after both items were added, so the held amounts already include this harvest.
  for (const auto& item : {first, second}) {
    if (!item) continue;
    if (!lines.empty()) lines += "\n";
    lines += item->ItemName() + ": " + std::to_string(game.GetPlayerInventoryQuantity(item->ItemID())) + " held";
  }
  ingredientsText_.SetText(lines);

  game.QuestManagerValue().OnHarvestCompleted();
  if (GameAchievements* achievements = game.Hooks().achievements) achievements->OnHarvestCompleted();
  game.QuestManagerValue().OnGoldObtained(arena.HarvestGold());
  game.ZoneManagerValue().OnArenaHarvestChanged();

  if (const PictureRef* hero = ZoneHero(arena.ZoneID())) {
    adventurerImage_.SetShown(true);
    ShowPicture(adventurerImage_, *hero);
  } else {
    adventurerImage_.SetShown(false);
  }
  // Undoes the lock that OnClicked put on the button when the panel was last closed.
  mainButton_.SetInteractable(true);
  backable_.Enable(false, true, false);
  if (MapLinks* links = MapLinks::Current()) links->RefreshAfterHarvest();
}

void UIPurificationPanel::OnClicked() {
  if (!showIngredients_) {
    ingredients_.Enable(false, true, false);
    showIngredients_ = true;
    return;
  }
  // A second tap while the panel closes does nothing more.
  mainButton_.SetInteractable(false);
  backable_.Disable(false, true, true, false);
}

void UIPurificationPanel::ShowCard(const HarvestItemView& view) {
  if (!view.Item()) return;
  if (MapLinks* links = MapLinks::Current()) links->ShowItemCard(*view.Item());
}

}  // namespace zv
