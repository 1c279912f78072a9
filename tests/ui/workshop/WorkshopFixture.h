#pragma once
// The real main scene with its workshop, over the platform's fakes and the game's own records: the
// fixture of the workshop's tests. It crafts the Woodcutter's Axe (40 gold and 3 Monster Skins) and
// advances jobs with wins at the Wolf Trail, and it can restart the game from what it saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../scene/GameSceneFixture.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/ItemGuildUtils.h"
#include "rules/items/Recipe.h"
#include "rules/world/Arena.h"
#include "ui/shell/UITabButton.h"
#include "ui/workshop/UIWorkshopIconTappedPanel.h"
#include "ui/workshop/UIWorkshopItemIcon.h"
#include "ui/workshop/UIWorkshopPanel.h"

namespace zv::test {

class WorkshopTest : public GameScene {
 protected:
  static constexpr int kAxe = 1001;
  static constexpr int kSkin = 10101;
  static constexpr int kTier1 = 90001;
  static constexpr int kTier2 = 90002;
  static constexpr const char* kArena = "area_01_fight_01";

  void SetUp() override {
    ASSERT_TRUE(StartGame());
    Prepare();
  }

  UIWorkshopPanel& Page() { return *UIWorkshopPanel::Instance(); }
  UIWorkshopIconTappedPanel& Busy() { return *Page().BoostSlotPanel(); }
  UIWorkshopItemIcon& Gold(int i) { return *Page().Icons()[static_cast<std::size_t>(i)]; }
  UIWorkshopItemIcon& Gem(int i) { return *Page().PaidIcons()[static_cast<std::size_t>(i)]; }
  int Badge() { return Ui().WorkshopTabButton->NotificationCount(); }

  // The recipes are discovered and the slots of each kind opened.
  void Prepare(int goldSlots = 8, int gemSlots = 0) {
    for (auto& [id, recipe] : Game().Recipes()) {
      if (recipe) recipe->SetRecipeDiscovered(true);
    }
    Data().UnlockedCraftingIcons() = goldSlots;
    Data().UnlockedCraftingIconsGems = gemSlots;
    Page().LoadIcons();
  }

  void Give(int id, int amount) {
    ItemPtr item = Game().GetItemByID(id, true);
    item->SetStackedQuantity(amount);
    Game().AddItemToPlayerInventory(item, true, false);
  }
  int Held(int id) { return Game().GetPlayerInventoryQuantity(id); }
  void SetGold(std::int64_t gold) { Game().SetPlayerGold(gold); }
  std::int64_t Gold() { return Game().PlayerGold(); }

  // An axe of the player's own, held in the inventory.
  std::shared_ptr<EquippableItem> OwnedAxe(int level = 0) {
    auto axe = std::dynamic_pointer_cast<EquippableItem>(Game().GetItemByID(kAxe, true));
    axe->SetUpgradeLevel(level);
    Game().AddItemToPlayerInventory(axe, true, false);
    return axe;
  }
  bool Owned(const InventoryItem* item) {
    for (const ItemPtr& held : Game().PlayerInventory().EquippableItems()) {
      if (held.get() == item) return true;
    }
    return false;
  }
  Recipe& AxeRecipe() { return *Game().GetRecipeByResultID(kAxe); }
  // The crafting screen's start of a craft of the axe.
  bool CraftAxe() {
    const Recipe& recipe = AxeRecipe();
    return Page().StartJob(Game().GetItemByID(kAxe, false), WorkMode::Crafting, recipe.Ingredients(), recipe.GoldCost(),
                           &recipe);
  }
  bool Upgrade(const std::shared_ptr<EquippableItem>& item) { return Page().StartUpgrade(item); }
  bool Dismantle(const std::shared_ptr<EquippableItem>& item) {
    return Page().StartJob(item, WorkMode::Dismantling, GuildUtils::GetDismantlingIngredients(*item),
                           GuildUtils::GetDismantlingGold(*item));
  }

  // One won fight at the Wolf Trail, as the zones announce it.
  void Win(int empowerLevel = 0) { Game().ZoneManagerValue().OnCombatFinished(kArena, empowerLevel); }
  int ArenaExp() { return Game().GetArenaByID(kArena)->Exp(); }
  // Wins until every running job is done.
  void WinUntilDone() {
    for (int i = 0; i < 10000; ++i) {
      bool running = false;
      for (UIWorkshopItemIcon* icon : Page().AllIcons())
        running |= icon->Item() && !icon->IsOnHold() && !icon->TimerEnded();
      if (!running) return;
      Win();
    }
    FAIL() << "the jobs never finished";
  }

  // Saves as the game does, then starts the game again from the file.
  void Restart() {
    // A save still being written holds the game busy, and a busy game saves nothing.
    Game().SaveService().WaitForWriter();
    Game().ForceSave();
    Game().SaveService().WaitForWriter();
    StartAgain();
  }
  // A new run over the files as they are: the old scenes go, with the loading scene's node.
  void StartAgain() {
    Node* loading = scene.Root().Find(QStringLiteral("DontDestroyHolder"));
    scenes.reset();
    if (loading) scene.Root().Remove(*loading);
    scenes = std::make_unique<GameScenes>(scene, GameContent());
    scenes->Start();
    ASSERT_TRUE(StartGame());
  }
};

}  // namespace zv::test
