// The job life cycle of the workshop's slots: where a job goes, how it is paid or queued, how won
// fights advance it, how it finishes and is collected, and the upgrade-all action.
#include <gtest/gtest.h>

#include <utility>

#include "WorkshopFixture.h"
#include "core/settings/GameModeSettings.h"
#include "core/settings/GlobalSettings.h"
#include "core/settings/IAPSettings.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/workshop/WorkshopLinks.h"

namespace zv::test {
namespace {

using WorkshopJobs = WorkshopTest;

// Prepare(2, 1) gives three usable slots. The first two axes fill the gold slots, the third lands
// in Gem(0) and the fourth is refused, although Gem(1) is empty, because FirstAvailableIcon does
// not offer it.
TEST_F(WorkshopJobs, JobsTakeTheGoldSlotsInOrderThenTheGemSlots) {
  Prepare(2, 1);
  // With no gold the jobs cannot be paid, yet CraftAxe still returns true: a queued job takes up
  // its slot like a running one.
  SetGold(0);
  EXPECT_TRUE(CraftAxe());
  EXPECT_TRUE(CraftAxe());
  EXPECT_EQ(Page().FirstAvailableIcon(), &Gem(0));
  EXPECT_TRUE(CraftAxe());
  EXPECT_EQ(Gem(0).Item()->ItemID(), kAxe);
  EXPECT_EQ(Page().FirstAvailableIcon(), nullptr);
  EXPECT_FALSE(CraftAxe()) << "with every slot taken nothing starts";
  EXPECT_EQ(Gem(1).Item(), nullptr);
  EXPECT_TRUE(Page().IsItemCurrentlyCrafting(kAxe));
}

TEST_F(WorkshopJobs, AJobIsPaidWhenItCanBeAndQueuedOtherwise) {
  // The gold and three skins are enough for one axe. The first job uses up the skins, so the
  // second has to wait whatever gold is left.
  SetGold(100);
  Give(kSkin, 3);
  ASSERT_TRUE(CraftAxe());
  EXPECT_FALSE(Gold(0).IsOnHold());
  EXPECT_EQ(Gold(), 100 - AxeRecipe().GoldCost());
  EXPECT_EQ(Held(kSkin), 0);
  EXPECT_EQ(Gold(0).timerText()->text(), QStringLiteral("0%"));

  ASSERT_TRUE(CraftAxe());
  EXPECT_TRUE(Gold(1).IsOnHold());
  EXPECT_EQ(Gold(1).timerText()->text(), QStringLiteral("Queued"));
  EXPECT_TRUE(Gold(1).itemIcon()->grey());
  // Read from the second slot but used for both checks. It also stands for the first job's
  // starting work, because both slots hold the same recipe and no fight has been won yet.
  const int work = Gold(1).DurationLeft();
  Win();
  EXPECT_EQ(Gold(1).DurationLeft(), work) << "a queued job makes no progress";
  EXPECT_EQ(Gold(0).DurationLeft(), work - ArenaExp());
}

TEST_F(WorkshopJobs, GoldForOneOfTwoQueuedJobsReleasesTheEarlierSlot) {
  SetGold(0);
  // Six skins cover two axes, so gold is the only thing missing. That lets the test add the price
  // of exactly one job and see which of the two slots gets it.
  Give(kSkin, 6);
  ASSERT_TRUE(CraftAxe());
  ASSERT_TRUE(CraftAxe());
  ASSERT_TRUE(Gold(0).IsOnHold() && Gold(1).IsOnHold());
  Game().AddGold(AxeRecipe().GoldCost(), std::nullopt, 0, ItemRarity::Common);
  EXPECT_FALSE(Gold(0).IsOnHold());
  EXPECT_TRUE(Gold(1).IsOnHold());
  EXPECT_EQ(Gold(), 0);
  // The skins are taken when a job is released and not when it is queued: 6 were held while both
  // jobs waited, and 3 go with the first release.
  EXPECT_EQ(Held(kSkin), 3);
  EXPECT_EQ(Gold(0).DurationLeft(), Gold(0).StartDuration()) << "a released job starts with its whole work";

  // Materials arriving release the other once the gold is there too.
  SetGold(AxeRecipe().GoldCost());
  // The second job finds 3 skins left over plus this one. It takes 3 of the 4, so 1 remains.
  Give(kSkin, 1);
  Game().OnItemAddedEvent();
  EXPECT_FALSE(Gold(1).IsOnHold());
  EXPECT_EQ(Held(kSkin), 1);
}

TEST_F(WorkshopJobs, EachWinTakesTheArenaExperienceOffEveryRunningJob) {
  struct Case {
    const char* name;
    GameMode mode;
    int empower;
    bool boosted;
  };
  // The expected yield is worked out from the arena's own figures, so the cases hold when its
  // balance values change.
  const Arena& arena = *Game().GetArenaByID(kArena);
  const Case cases[] = {
      {"plain", GameMode::Classic, 0, false},
      {"boosted", GameMode::Classic, 0, true},
      {"speedrun", GameMode::Speedrun, 0, false},
      {"empowered", GameMode::Classic, 2, false},
      {"empowered and boosted", GameMode::Classic, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The mode is changed in the live game data, so the win of this case already runs under it.
    Data().CurrentGameMode() = c.mode;
    UIWorkshopItemIcon& slot = Gold(0);
    // One slot serves all the cases. It is emptied and filled by hand, without payment, so that
    // each case starts from the same amount of work and nothing carries over from the last one.
    slot.Release();
    slot.SetItem(Game().GetItemByID(kAxe, false));
    // The work has to stay far above what one win takes off. Remaining work stops at 0, so a small
    // number would make the difference measured below come out too low.
    slot.StartTimer(100000);
    slot.Boosted = c.boosted;
    Win(c.empower);
    // The boost multiplies the arena's share only, never the empowerment's.
    const float empowered = static_cast<float>(c.empower * GlobalSettings::Instance().EmpowerExpBonus) * 0.01f *
                            static_cast<float>(arena.BaseExp());
    const float share = static_cast<float>(arena.Exp()) * (c.boosted ? IAPSettings::Instance().BoostedItemBonus : 1);
    const int multiplier = c.mode == GameMode::Speedrun ? GameModeSettings::Instance().SpeedRunRewardMultiplier : 1;
    // The two shares are added and rounded first, and the multiplier is applied to the whole
    // number. With a sum of 10.4 and a multiplier of 2 the job would advance by 20, not by 21.
    EXPECT_EQ(100000 - slot.DurationLeft(), multiplier * RoundToInt(empowered + share));
  }
  const int before = Gold(0).DurationLeft();
  // A fight in an arena the game does not know must leave the job as it is. The slot still holds
  // the running, boosted job of the last case, so progress would show.
  Game().ZoneManagerValue().OnCombatFinished("no such arena", 0);
  EXPECT_EQ(Gold(0).DurationLeft(), before);
}

TEST_F(WorkshopJobs, AFinishedJobCountsOnceInTheBadgeUntilCollected) {
  SetGold(1000);
  Give(kSkin, 6);
  ASSERT_TRUE(CraftAxe());
  ASSERT_TRUE(CraftAxe());
  // Both jobs are of the same recipe and were paid at once, so they reach 0 together and the badge
  // goes straight to 2.
  WinUntilDone();
  EXPECT_TRUE(Gold(0).TimerEnded());
  EXPECT_EQ(Gold(0).DurationLeft(), 0) << "work spent past 0 is stored as 0";
  EXPECT_EQ(Gold(0).timerText()->text(), QStringLiteral("<color=#E3991F>DONE</color>"));
  EXPECT_EQ(Badge(), 2);
  // Another win reaches two slots whose work is already 0. If finishing were triggered by the
  // remaining work alone, the badge would climb again here.
  Win();
  EXPECT_EQ(Badge(), 2) << "a finished job finishes once";

  Gold(0).button()->click();
  EXPECT_EQ(Badge(), 1);
  EXPECT_EQ(Gold(0).Item(), nullptr);
  EXPECT_TRUE(Gold(0).Available());
}

TEST_F(WorkshopJobs, SoloJobsRunHalfTheirWork) {
  Data().CurrentGameMode() = GameMode::Solo;
  // Without gold the job is queued, which shows that the halving is applied when the job is placed
  // and does not wait for payment.
  SetGold(0);
  ASSERT_TRUE(CraftAxe());
  EXPECT_EQ(Gold(0).StartDuration(), AxeRecipe().CraftingTime() / 2);
}

// The jobs are started in the order craft, upgrade, dismantle, and so sit in Gold(0), Gold(1) and
// Gold(2). The clicks below rely on that order.
TEST_F(WorkshopJobs, CollectingPutsEachKindOfJobIntoTheInventory) {
  Data().WorkshopUpgrades()[static_cast<std::size_t>(WorkshopUpgrade::Weapon_BaseLevel)] = 3;
  SetGold(100000);
  Give(kSkin, 100);
  Give(kTier1, 50);
  const auto upgraded = OwnedAxe(2);
  const auto dismantled = OwnedAxe(4);
  ASSERT_TRUE(CraftAxe());
  ASSERT_TRUE(Upgrade(upgraded));
  // The expected gold and materials are read while the piece is still an ordinary level 4 axe,
  // before the job takes hold of it and the collection removes it.
  const int dismantleGold = GuildUtils::GetDismantlingGold(*dismantled);
  const ItemList returned = GuildUtils::GetDismantlingIngredients(*dismantled);
  ASSERT_FALSE(returned.empty());
  // Counted after the craft and the upgrade have been started, so that what they cost does not
  // blur what the dismantling gives back.
  const int skinsBefore = Held(kSkin);
  ASSERT_TRUE(Dismantle(dismantled));
  EXPECT_TRUE(upgraded->IsUpgrading);
  EXPECT_TRUE(dismantled->IsDismantling);
  WinUntilDone();

  // The crafted axe is expected to be added at the end of the list, which is why it is read from
  // back() once the size has grown by one.
  const std::size_t owned = Game().PlayerInventory().EquippableItems().size();
  Gold(0).button()->click();
  ASSERT_EQ(Game().PlayerInventory().EquippableItems().size(), owned + 1);
  const auto crafted = std::dynamic_pointer_cast<EquippableItem>(Game().PlayerInventory().EquippableItems().back());
  EXPECT_EQ(crafted->ItemID(), kAxe);
  EXPECT_EQ(crafted->UpgradeLevel(), 3) << "a crafted weapon starts at the tree's weapon base level";
  // The crafted piece must be a copy. Had the base level been set on the shared record, each later
  // axe would start from the raised level.
  EXPECT_EQ(dynamic_cast<EquippableItem&>(*Game().GetItemByID(kAxe, false)).UpgradeLevel(), 0)
      << "the catalogue's axe is untouched";

  Gold(1).button()->click();
  EXPECT_EQ(upgraded->UpgradeLevel(), 3);
  EXPECT_FALSE(upgraded->IsUpgrading);

  // Taken just before the last click, so that the difference holds the dismantling gold alone.
  const std::int64_t gold = Gold();
  Gold(2).button()->click();
  EXPECT_FALSE(Owned(dismantled.get()));
  EXPECT_EQ(Gold(), gold + dismantleGold);
  // The returned list may hold several materials, so only the quantities of the skin entries are
  // added up.
  int skins = 0;
  for (const ItemPtr& material : returned) skins += material->ItemID() == kSkin ? material->StackedQuantity() : 0;
  EXPECT_EQ(Held(kSkin), skinsBefore + skins);
  EXPECT_EQ(Badge(), 0);
}

// Three jobs finish at first, but one of them is a dismantling. That leaves two that count, and
// the button stays hidden until a third upgrade is done.
TEST_F(WorkshopJobs, UpgradeAllNeedsThreeFinishedJobsThatAreNotDismantling) {
  SetGold(1000000);
  Give(kSkin, 100);
  Give(kTier1, 100);
  const auto a = OwnedAxe(1);
  const auto b = OwnedAxe(1);
  const auto c = OwnedAxe(1);
  ASSERT_TRUE(Upgrade(a));
  ASSERT_TRUE(Upgrade(b));
  ASSERT_TRUE(Dismantle(c));
  WinUntilDone();
  Page().RefreshRepeatAllButton();
  EXPECT_FALSE(Page().upgradeAllButton()->shown());

  // Collecting the dismantling frees the third slot, which the upgrade of the new axe then takes.
  // The two finished upgrades stay uncollected meanwhile.
  Gold(2).button()->click();
  const auto d = OwnedAxe(1);
  ASSERT_TRUE(Upgrade(d));
  WinUntilDone();
  Page().RefreshRepeatAllButton();
  EXPECT_TRUE(Page().upgradeAllButton()->shown());

  Page().OpenRepeatAll();
  std::int64_t price = 0;
  // The finished upgrades are not collected yet, so the pieces still show level 1. The next
  // upgrade is paid from level 2, so a clone is levelled up to ask its price, and the real piece
  // is left alone.
  for (const auto& item : {a, b, d}) {
    auto next = std::dynamic_pointer_cast<EquippableItem>(item->Clone());
    next->LevelUpEquipment();
    price += next->UpgradeGoldCost();
  }
  EXPECT_EQ(Page().RepeatAllGold(), price);
  const std::int64_t gold = Gold();
  Page().repeatAllPanel()->confirmButton()->click();
  // Confirming does two things for each piece: it collects the finished upgrade, taking it from
  // level 1 to 2, and starts the next one, which sets the mark again.
  for (const auto& item : {a, b, d}) {
    EXPECT_EQ(item->UpgradeLevel(), 2);
    EXPECT_TRUE(item->IsUpgrading) << "each piece is upgrading again";
  }
  EXPECT_EQ(Gold(), gold - price);
  EXPECT_FALSE(Page().repeatAllPanel()->active());
  EXPECT_FALSE(Ui().PostCraftingPanel->Panel().active()) << "no results popup is left over the workshop";
}

// A finished craft that is not collected has no raised level to read yet. The price must therefore
// be taken from the base level of 4 that it will have, not from the level 0 of the catalogue.
TEST_F(WorkshopJobs, UpgradeAllPricesACraftFromTheLevelItComesOutAt) {
  Data().WorkshopUpgrades()[static_cast<std::size_t>(WorkshopUpgrade::Weapon_BaseLevel)] = 4;
  SetGold(1000000);
  // Nine skins pay for exactly three axes at 3 each, the smallest number of finished jobs that
  // upgrade-all accepts.
  Give(kSkin, 9);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(CraftAxe());
  WinUntilDone();
  Page().OpenRepeatAll();
  auto crafted = std::dynamic_pointer_cast<EquippableItem>(Game().GetItemByID(kAxe, true));
  crafted->SetUpgradeLevel(4);
  EXPECT_EQ(Page().RepeatAllGold(), 3 * static_cast<std::int64_t>(crafted->UpgradeGoldCost()));
}

TEST_F(WorkshopJobs, TheDoubleUpgradeRollFollowsTheTreesPercent) {
  const auto axe = OwnedAxe();
  // Held by reference, so assigning to it in the loop changes the tree the roll reads.
  auto& points = Data().WorkshopUpgrades()[static_cast<std::size_t>(WorkshopUpgrade::Weapon_SkipUpgrade)];
  // Only the two ends are tried, because they leave nothing to chance: 200 rolls must give 0
  // doubles at 0 percent and 200 at 100, which is percent * 2.
  for (const int percent : {0, 100}) {
    points = percent;
    int doubles = 0;
    for (int i = 0; i < 200; ++i) doubles += ShouldSkipUpgrade(*axe) ? 1 : 0;
    EXPECT_EQ(doubles, percent * 2) << percent << " points";
  }
}

// A results popup that fails while showing a collected job.
class FailingResults final : public WorkshopLinks {
 public:
  void OpenCrafting(WorkMode) override {}
  // The one member that matters here: it breaks off a collection after the job's outcome has been
  // worked out. The others do nothing or return neutral values.
  void ShowJobResult(UIWorkshopItemIcon&) override { throw std::runtime_error("no results popup"); }
  bool UpgradeShownPieceAgain(const std::shared_ptr<EquippableItem>&) override { return false; }
  void ShowDoubleUpgrade() override {}
  void ShowRefund(UIWorkshopItemIcon&, const ItemList&, int) override {}
  RewardOrigin ResultGoldOrigin() const override { return {}; }
  void RefreshIngredientScreens() override {}
  void OpenWorkshopTree() override {}
  int WorkshopTreePoints() const override { return 0; }
  void ShowMaterialCard(const ItemPtr&) override {}
};

TEST_F(WorkshopJobs, AFailingResultNeitherLosesNorRepeatsTheJob) {
  SetGold(1000);
  Give(kSkin, 3);
  ASSERT_TRUE(CraftAxe());
  WinUntilDone();
  // The links in place are kept so that they can be put back. The failing object lives on this
  // test's stack and must not stay installed after the test returns.
  WorkshopLinks* scene = WorkshopLinks::Current();
  FailingResults failing;
  WorkshopLinks::Install(&failing);
  const std::size_t owned = Game().PlayerInventory().EquippableItems().size();
  Gold(0).button()->click();
  // The second tap meets a slot that should already be empty. It must neither grant another axe
  // nor report a second error.
  Gold(0).button()->click();
  WorkshopLinks::Install(scene);
  EXPECT_EQ(Game().PlayerInventory().EquippableItems().size(), owned + 1) << "granted once";
  EXPECT_TRUE(Gold(0).Available());
  EXPECT_EQ(Badge(), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("no results popup"), std::string::npos);
  errors.clear();
}

TEST_F(WorkshopJobs, ADismantlingThatFailsPartWayNeverPaysTwice) {
  // Starting from 0 lets the final balance be compared directly with the dismantling gold: a
  // double payment would show as twice the amount.
  SetGold(0);
  const auto axe = OwnedAxe(2);
  const int gold = GuildUtils::GetDismantlingGold(*axe);
  ASSERT_GT(gold, 0);
  ASSERT_TRUE(Dismantle(axe));
  const int returned = static_cast<int>(Gold(0).DismantlingItems.size());
  ASSERT_GT(returned, 0);
  WinUntilDone();
  // Counted after the job has finished but before it is collected, so the skins it gives back are
  // the only change expected.
  const int skins = Held(kSkin);
  int skinsBack = 0;
  for (const ItemPtr& material : Gold(0).DismantlingItems)
    skinsBack += material->ItemID() == kSkin ? material->StackedQuantity() : 0;

  // The first material's arrival fails the collection; the job stays to be tapped again.
  bool fail = true;
  Connection failing = Game().OnItemAddedEvent.Subscribe([&fail] {
    // std::exchange clears the flag as it reads it, so only the first notification throws and the
    // second tap can run to its end.
    if (std::exchange(fail, false)) throw std::runtime_error("the inventory is busy");
  });
  Gold(0).button()->click();
  EXPECT_TRUE(Gold(0).TimerEnded()) << "the job is kept";
  // The second tap has to go on from where the first broke off. Whatever was already handed over
  // must be remembered, or the gold or the first material would be given again.
  Gold(0).button()->click();
  EXPECT_TRUE(Gold(0).Available());
  EXPECT_EQ(Gold(), gold) << "the gold is paid once";
  EXPECT_EQ(Held(kSkin), skins + skinsBack) << "each material is given once";
  EXPECT_FALSE(Owned(axe.get()));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("the inventory is busy"), std::string::npos);
  errors.clear();
}

TEST_F(WorkshopJobs, ADismantledInfusionLeavesThePieceItSitsIn) {
  const auto host = OwnedAxe(0);
  host->SetAuthoredInfusionSlots(1);
  auto infusion = std::dynamic_pointer_cast<Infusion>(Game().GetItemByID(4001, true));
  ASSERT_NE(infusion, nullptr);
  // The infusion has to be in the inventory, since a piece the player does not hold is refused for
  // dismantling.
  Game().AddItemToPlayerInventory(infusion, true, false);
  host->AddInfusion(infusion, 0);
  ASSERT_EQ(host->GetInfusion(0), infusion.get());
  ASSERT_TRUE(Dismantle(infusion));
  // Both ends of the link are checked before any fight is won: the infusion leaves its host when
  // the job starts, not when it is collected.
  EXPECT_EQ(host->GetInfusion(0), nullptr);
  EXPECT_EQ(infusion->InfusedItem, nullptr);
  WinUntilDone();
  Gold(0).button()->click();
  EXPECT_FALSE(Owned(infusion.get()));
  EXPECT_EQ(host->InfusionCount(), 0);
}

TEST_F(WorkshopJobs, APieceIsInOneJobAtATimeAndNotTakenApartWhileWorn) {
  SetGold(0);
  const auto axe = OwnedAxe(1);
  ASSERT_TRUE(Upgrade(axe));
  EXPECT_FALSE(Upgrade(axe));
  EXPECT_FALSE(Dismantle(axe));
  // The refused calls must not have taken the next slot.
  EXPECT_TRUE(Gold(1).Available());

  Game().RecruitAdventurer(Game().AvailableAdventurers().at(0)->AdventurerID(), false);
  Adventurer& hero = *Game().RecruitedAdventurers().back();
  const auto worn = OwnedAxe(0);
  // A recruit may arrive with a weapon in hand, so the slot is cleared before the test's axe goes
  // in.
  if (hero.GetEquippedItem(EquipmentSlot::Weapon)) hero.UnEquipItem(EquipmentSlot::Weapon, false, true, false, true);
  hero.EquipItem(worn, EquipmentSlot::Weapon, false, false);
  // Without a wearer the refusal below would prove nothing.
  ASSERT_NE(worn->WearingHero(), nullptr);
  EXPECT_FALSE(Dismantle(worn));
  EXPECT_FALSE(worn->IsDismantling);
}

TEST_F(WorkshopJobs, OnlyAPieceThePlayerHoldsIsUpgradedOrTakenApart) {
  SetGold(1000);
  Give(kSkin, 10);
  // The two ways of not being held: the catalogue's own record, fetched with false, and a fresh
  // copy, fetched with true but never added to the inventory.
  const auto catalogue = std::dynamic_pointer_cast<EquippableItem>(Game().GetItemByID(kAxe, false));
  const auto loose = std::dynamic_pointer_cast<EquippableItem>(Game().GetItemByID(kAxe, true));
  for (const auto& piece : {catalogue, loose}) {
    EXPECT_FALSE(Upgrade(piece));
    EXPECT_FALSE(Dismantle(piece));
    EXPECT_FALSE(piece->IsUpgrading || piece->IsDismantling);
  }
  EXPECT_EQ(Gold(0).Item(), nullptr);
  EXPECT_EQ(Gold(), 1000) << "nothing is paid for a refused job";
  // The counter-check: with the same gold, skins and slots an owned axe is accepted, so the
  // refusals above came from ownership alone.
  EXPECT_TRUE(Upgrade(OwnedAxe(0)));
}

TEST_F(WorkshopJobs, AJobStartedOutsideTheTutorialLeavesItsLastStepShut) {
  ASSERT_NE(Ui().CraftingTutorialStep3, nullptr);
  SetGold(1000);
  Give(kSkin, 3);
  // One job of each kind is started, since each could open the tutorial step by its own path.
  ASSERT_TRUE(CraftAxe());
  ASSERT_TRUE(Upgrade(OwnedAxe(1)));
  ASSERT_TRUE(Dismantle(OwnedAxe(1)));
  EXPECT_FALSE(Ui().CraftingTutorialStep3->Panel().active());
  const auto& back = *BackButtonManager::Instance();
  // An inactive panel could still be registered with the back button, so the stack of each tab is
  // searched as well.
  for (int tab = 0; tab < kTabCount; ++tab) {
    for (const UIBackableObject* screen : back.GetCurrentScreens(static_cast<Tabs>(tab)))
      EXPECT_NE(screen, Ui().CraftingTutorialStep3) << "on the stack of tab " << tab;
  }
}

TEST_F(WorkshopJobs, ACraftOfACopyIsPaidByTheGamesRecipeAndAnnounced) {
  SetGold(100);
  Give(kSkin, 3);
  const Recipe& recipe = AxeRecipe();
  const ItemPtr copy = Game().GetItemByID(kAxe, true);
  // The item and the recipe come from different objects on purpose: the slot holds the copy, while
  // ingredients and gold are those of the game's recipe.
  ASSERT_TRUE(Page().StartJob(copy, WorkMode::Crafting, recipe.Ingredients(), recipe.GoldCost()));
  EXPECT_FALSE(Gold(0).IsOnHold()) << "the copy's own recipe was never discovered, the game's was";
  EXPECT_EQ(Gold(0).Item(), copy);
  const auto& event = platform.analytics.events.back();
  EXPECT_EQ(event.name, "Item_Crafted");
  const int tier = dynamic_cast<const EquippableItem&>(*copy).ItemLevel();
  // The key carries the item's level, so a level 2 weapon is reported under Item_2_Weapon_Name.
  EXPECT_EQ(event.values.at("Item_" + std::to_string(tier) + "_Weapon_Name"), copy->ItemName());
}

}  // namespace
}  // namespace zv::test
