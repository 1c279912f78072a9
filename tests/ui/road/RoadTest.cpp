// The new player's road, walked with real presses on the real window over an empty data folder and
// the platform's fake clock: the introduction, a first hero, the first area, the guided first fight
// with the rune it has the hero put on from the hero page, its wait and its collection, and a second
// fight from the results. The game is quit in the middle of that fight and started again over the
// same files: the fight goes on and is collected; a third win gives a harvest, and the hero rests.
// Quick second taps on pay, collect and repeat do nothing more.
#include <gtest/gtest.h>

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "Pump.h"
#include "QmlWindow.h"
#include "RoadScene.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/Recipe.h"
#include "rules/world/Arena.h"
#include "ui/hero/Hero.h"
#include "ui/items/Items.h"
#include "ui/map/Map.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/map/UIPostFightPanel.h"
#include "ui/map/UIPreFightPanel.h"
#include "ui/map/UIPurificationPanel.h"
#include "ui/map/UIUnlockAreaPanel.h"
#include "ui/roster/Roster.h"
#include "ui/roster/UIAdventurerRecruitementPanel.h"
#include "ui/roster/UIAdventurerRosterIcon.h"
#include "ui/shell/GuidedTutorial.h"
#include "ui/shell/Shell.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/UITutorialPanel.h"
#include "ui/workshop/UICraftingPanel.h"
#include "ui/workshop/UINewRecipePanel.h"
#include "ui/workshop/UIWorkshopItemIcon.h"
#include "ui/workshop/UIWorkshopPanel.h"

namespace zv::test {
namespace {

// The recipes a fight finds are announced over the post-fight panel by a popup of the workshop's; it is
// closed before the road goes on.
void CloseNewRecipes(UIManager& ui) {
  if (ui.NewRecipePanel && ui.NewRecipePanel->Panel().active()) ui.NewRecipePanel->Disable(false, true, true, false);
}

MapScreens& MapOf(UIManager& ui) { return dynamic_cast<MapScreens&>(*ui.mapScreens); }

// The runes of the inventory that nobody wears.
std::vector<const EquippableItem*> FreeRunes() {
  std::vector<const EquippableItem*> runes;
  for (const auto& item : GameManager::Instance()->PlayerInventory().EquippableItems()) {
    const auto* equipment = dynamic_cast<const EquippableItem*>(item.get());
    if (equipment && equipment->IsRune() && !equipment->WearingHero()) runes.push_back(equipment);
  }
  return runes;
}

bool WearsInARuneSlot(const Adventurer& hero, const EquippableItem& rune) {
  for (EquipmentSlot slot : {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2, EquipmentSlot::ActiveRune3,
                             EquipmentSlot::ActiveRune4, EquipmentSlot::ActiveRune5})
    if (hero.GetEquippedItem(slot) == &rune) return true;
  return false;
}

class Road : public RoadScene {
 protected:
  // Time passes while the game runs, as a player waits with the game open.
  void Wait(float seconds) {
    const int frames = 20;
    for (int i = 0; i < frames; ++i) Frames(1, seconds / frames);
    player->Settle(3);
  }
  // Lets the game run until `done`, for at most five seconds of its time.
  ::testing::AssertionResult Until(const std::function<bool()>& done, const char* what) {
    for (int i = 0; i < 300 && !done(); ++i) player->Settle(1);
    if (done()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "never happened: " << what;
  }
  UIArenaIcon& FirstArena() { return *MapOf(Ui()).Area(0).ArenaButtons().front(); }
  GuidedTutorial& Guide() { return *Ui().CombatGuide; }

  // A new guild past the welcome and the hall's tip, on the workshop's page, where the crafting guide
  // starts.
  ::testing::AssertionResult OpenTheWorkshopOfANewGuild() {
    if (auto started = StartGame(); !started) return started;
    if (auto opened = OpenWindow(); !opened) return opened;
    UIManager& ui = Ui();
    if (auto tapped = player->Tap(ui.Introduction->confirm()); !tapped) return tapped;
    if (auto tapped = player->Tap(ui.TutorialPanel->close()); !tapped) return tapped;
    ui.EnableWorkshopTab();
    ui.WorkshopTabButton->button()->click();
    player->Settle(5);
    if (ui.TutorialPanel->activeInHierarchy()) return player->Tap(ui.TutorialPanel->close());
    return ::testing::AssertionSuccess();
  }

  // The overlay's ring is drawn around the control its step names.
  bool RingOnTarget(const GuidedStep& step, QQuickItem*& ring) {
    ring = player->Named(QStringLiteral("guideRing"));
    QQuickItem* target = step.target().isEmpty() ? nullptr : player->Named(step.target());
    if (!ring || !target) return false;
    const QRectF around = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height()));
    return around.contains(Player::Middle(*target));
  }
  // The overlay's card lies clear of the ringed control, of every action button drawn on the view
  // that holds it, and of its headings (the names of the page or card the step talks about).
  ::testing::AssertionResult CardClear(const GuidedStep& step) {
    QQuickItem* card = player->Named(QStringLiteral("guideCard"));
    QQuickItem* ring = player->Named(QStringLiteral("guideRing"));
    QQuickItem* target = player->Named(step.target());
    if (!card || !ring || !target) return ::testing::AssertionFailure() << "the card, ring or target is not drawn";
    const auto rect = [](const QQuickItem& item) {
      return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    };
    const QRectF around = rect(*card);
    if (around.intersects(rect(*ring))) return ::testing::AssertionFailure() << "the card covers the ring";
    // The view of the target: the last of its parents that is not also a parent of the card.
    QQuickItem* home = target;
    for (QQuickItem* parent = target->parentItem(); parent; parent = parent->parentItem()) {
      bool shared = false;
      for (QQuickItem* at = card; at && !shared; at = at->parentItem()) shared = at == parent;
      if (shared) break;
      home = parent;
    }
    std::function<QQuickItem*(QQuickItem*)> covered = [&](QQuickItem* item) -> QQuickItem* {
      if (!item->isVisible() || item->opacity() <= 0) return nullptr;
      if (item->property("keepInSight").toBool() && around.intersects(rect(*item))) return item;
      // A heading: a text in the theme's title font.
      const bool heading = item->property("textFormat").isValid() && !item->property("text").toString().isEmpty() &&
                           item->property("font").value<QFont>().family() == QStringLiteral("Vollkorn");
      if (heading) {
        // Where the text is drawn: its width laid out may be wider.
        const qreal width = std::min(item->width(), item->property("contentWidth").toReal());
        const qreal height = std::min(item->height(), item->property("contentHeight").toReal());
        const int align = item->property("horizontalAlignment").toInt();
        const qreal x = align == Qt::AlignHCenter ? (item->width() - width) / 2
                        : align == Qt::AlignRight ? item->width() - width
                                                  : 0;
        if (around.intersects(item->mapRectToScene(QRectF(x, 0, width, height)))) return item;
      }
      for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = covered(child)) return found;
      return nullptr;
    };
    if (QQuickItem* shown = covered(home))
      return ::testing::AssertionFailure()
             << "the card covers \"" << shown->property("text").toString().toStdString() << "\"";
    // No control of that view is cut by the card: each lies clear of it or wholly under it. The card
    // may lie on the outer gap of a touch target, where nothing of it is drawn. (A list row scrolled
    // out of its list is not drawn where it lies, so only what the window shows counts.)
    const QRectF shown(0, 0, window->Window()->width(), window->Window()->height());
    const qreal edge = 8;
    std::function<QQuickItem*(QQuickItem*)> cut = [&](QQuickItem* item) -> QQuickItem* {
      if (!item->isVisible() || item->opacity() <= 0) return nullptr;
      if (item->property("acceptedButtons").isValid() &&
          item->width() * item->height() < shown.width() * shown.height() / 3) {
        const QRectF at = rect(*item);
        const QRectF under = at.intersected(around);
        if (under.height() > edge && under.height() < at.height() - 0.5 && shown.contains(at)) return item;
      }
      for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = cut(child)) return found;
      return nullptr;
    };
    if (QQuickItem* half = cut(home)) {
      QQuickItem* named = half;
      while (named && named->objectName().isEmpty()) named = named->parentItem();
      const QRectF at = rect(*half);
      return ::testing::AssertionFailure()
             << "the card (" << around.top() << " to " << around.bottom() << ") cuts a control of "
             << (named ? named->objectName().toStdString() : "?") << " (" << at.top() << " to " << at.bottom() << ")";
    }
    return ::testing::AssertionSuccess();
  }
  // Follows the fight overlay: presses whatever its ring points at, until it asks to hold.
  ::testing::AssertionResult FollowFightGuide() {
    std::string walked;
    for (int step = 0; step < 12; ++step) {
      GuidedStep* current = Guide().current();
      if (current) walked += " " + current->name().toStdString();
      if (!current) return ::testing::AssertionFailure() << "the fight overlay ended before the fight started";
      if (current == &Guide().Step(9)) return ::testing::AssertionSuccess();
      // The ring finds its control on the view's next look, and follows it while it moves.
      QQuickItem* ring = nullptr;
      for (int i = 0; i < 100 && !RingOnTarget(*current, ring); ++i) {
        player->Settle(1);
        PumpFor(20);
      }
      if (!RingOnTarget(*current, ring))
        return ::testing::AssertionFailure() << "step " << current->name().toStdString() << " points at \""
                                             << current->target().toStdString() << "\", which is not drawn";
      if (auto clear = CardClear(*current); !clear) return clear << " at step " << current->name().toStdString();
      if (auto tapped = player->Tap(ring, 5); !tapped) return tapped;
    }
    return ::testing::AssertionFailure() << "the fight overlay never reached its last step:" << walked;
  }
};

TEST_F(Road, ANewPlayerFightsCollectsRepeatsHarvestsRestsAndAFightOutlivesAQuit) {
  ASSERT_TRUE(StartGame());
  ASSERT_TRUE(OpenWindow());
  UIManager& ui = Ui();

  // The introduction, then the guild hall's tip.
  ASSERT_TRUE(ui.Introduction->activeInHierarchy());
  ASSERT_TRUE(player->Tap(ui.Introduction->confirm()));
  ASSERT_TRUE(ui.TutorialPanel->activeInHierarchy());
  ASSERT_TRUE(player->Tap(ui.TutorialPanel->close()));
  EXPECT_FALSE(ui.TutorialPanel->activeInHierarchy());

  // A first hero, from the roster's recruit button.
  ASSERT_TRUE(player->TapNamed("tab1"));
  ASSERT_EQ(ui.CurrentTab(), Tabs::Roster);
  ASSERT_TRUE(player->TapNamed("recruitButton"));
  auto* recruitment = dynamic_cast<UIAdventurerRecruitementPanel*>(&ui.RecruitementPage->Panel());
  ASSERT_NE(recruitment, nullptr);
  ASSERT_TRUE(recruitment->activeInHierarchy());
  ASSERT_TRUE(player->Tap(recruitment->recruitButton(), 10));
  ASSERT_EQ(Game().RecruitedAdventurers().size(), 1u);

  // The first area of the map, bought with the gold a new guild has.
  ASSERT_TRUE(player->TapNamed("tab2"));
  ASSERT_EQ(ui.CurrentTab(), Tabs::Map);
  ASSERT_TRUE(player->Tap(MapOf(ui).ZoneButtons().front()));
  ASSERT_TRUE(MapOf(ui).unlockArea()->activeInHierarchy());
  const int gems = Game().PlayerGems();
  const int reward = MapOf(ui).unlockArea()->gemsReward()->text().mid(QStringLiteral("Reward: ").size()).toInt();
  ASSERT_GT(reward, 0);
  ASSERT_TRUE(player->DoubleTap(MapOf(ui).unlockArea()->unlockButton()));
  ASSERT_TRUE(Until([&] { return MapOf(ui).Area(0).activeInHierarchy(); }, "the first area opens"));
  EXPECT_EQ(Data().PaidAreas(), 1);
  EXPECT_EQ(Game().PlayerGems(), gems + reward) << "the area was paid for twice";
  player->Settle(30);

  // The first arena: its information, then the team setup with the guided fight.
  ASSERT_TRUE(player->Tap(&FirstArena(), 10));
  ASSERT_TRUE(Until([&] { return ui.PreFightPanel->activeInHierarchy(); }, "the arena information opens"));
  auto& information = dynamic_cast<UIPreFightPanel&>(ui.PreFightPanel->Panel());
  ASSERT_TRUE(player->Tap(information.fightButton(), 30));
  ASSERT_TRUE(Until([&] { return Guide().activeInHierarchy(); }, "the first setup opens the guided fight"));
  ASSERT_TRUE(ui.FightSetupPanel->activeInHierarchy());
  ASSERT_TRUE(ui.CombatTutorialRaycastBlocker.shown());
  // The new guild holds a rune; the overlay leads through the hero page to put it on.
  const std::vector<const EquippableItem*> runes = FreeRunes();
  ASSERT_EQ(runes.size(), 1u) << "a new guild has one rune to put on";
  const EquippableItem& rune = *runes.front();
  ASSERT_TRUE(FollowFightGuide());
  EXPECT_FALSE(ui.AdventurerPage->Panel().activeInHierarchy()) << "the hero page was left open";

  // The last step points at the start button: held, the fight starts and the overlay is gone.
  QQuickItem* start = nullptr;
  for (int i = 0; i < 100 && !RingOnTarget(Guide().Step(9), start); ++i) {
    player->Settle(1);
    PumpFor(20);
  }
  ASSERT_TRUE(RingOnTarget(Guide().Step(9), start)) << "the last step points at the start button";
  player->Hold(*start, QPointF(start->width() / 2, start->height() / 2), 180);
  ASSERT_TRUE(Until([&] { return !ui.FightSetupPanel->activeInHierarchy(); }, "the fight starts"));
  EXPECT_FALSE(Guide().activeInHierarchy());
  EXPECT_FALSE(ui.CombatTutorialRaycastBlocker.shown()) << "the back key stays dead";
  ASSERT_FALSE(FirstArena().TimerEnded());
  // The hero who fights wears the rune the overlay had it put on.
  Adventurer& fighter = *Game().RecruitedAdventurers().front();
  EXPECT_TRUE(fighter.IsInCombat());
  EXPECT_EQ(rune.WearingHero(), static_cast<ItemWearer*>(&fighter));
  EXPECT_TRUE(WearsInARuneSlot(fighter, rune)) << "the rune is not in one of the hero's rune slots";

  // The wait, then "Done", then the fight's rewards, collected once however quickly it is tapped.
  for (int i = 0; i < 60 && !FirstArena().TimerEnded(); ++i) Wait(30);
  ASSERT_TRUE(FirstArena().TimerEnded());
  EXPECT_EQ(FirstArena().timerText()->text(), QStringLiteral("Done"));
  const auto goldBefore = Game().PlayerGold();
  ASSERT_TRUE(player->DoubleTap(&FirstArena()));
  ASSERT_TRUE(Until([&] { return ui.PostFightPanel->activeInHierarchy(); }, "the post-fight panel opens"));
  CloseNewRecipes(ui);
  auto& results = dynamic_cast<UIPostFightPanel&>(ui.PostFightPanel->Panel());
  const auto goldAfter = Game().PlayerGold();
  EXPECT_GT(goldAfter, goldBefore) << "a won first fight pays";
  player->Settle(30);
  EXPECT_EQ(Game().PlayerGold(), goldAfter) << "a second tap collected again";

  // Again, from the results: Repeat starts the same fight at once, once however quickly it is tapped.
  ASSERT_TRUE(player->DoubleTap(results.repeatButton()));
  ASSERT_TRUE(Until([&] { return !ui.PostFightPanel->activeInHierarchy() && !FirstArena().TimerEnded(); },
                    "Repeat starts the fight again"));
  ASSERT_TRUE(FirstArena().fightingIcon()->shown());
  player->Settle(30);
  EXPECT_FALSE(ui.PostFightPanel->activeInHierarchy()) << "a second tap reopened the results";

  // The game is quit in the middle of the fight and started again: the fight goes on.
  ASSERT_TRUE(Restart());
  UIManager& again = Ui();
  ASSERT_FALSE(FirstArena().TimerEnded()) << "the fight was lost with the quit";
  EXPECT_TRUE(FirstArena().fightingIcon()->shown());
  for (int i = 0; i < 60 && !FirstArena().TimerEnded(); ++i) Wait(30);
  ASSERT_TRUE(FirstArena().TimerEnded());
  if (again.Introduction->activeInHierarchy()) {
    ASSERT_TRUE(player->Tap(again.Introduction->close()));
  }
  ASSERT_TRUE(player->TapNamed("tab2"));
  ASSERT_TRUE(Until([&] { return MapOf(again).Area(0).activeInHierarchy(); }, "the map shows the first area"));
  ASSERT_TRUE(player->Tap(&FirstArena(), 10));
  ASSERT_TRUE(Until([&] { return again.PostFightPanel->activeInHierarchy(); }, "the restored fight is collected"));
  CloseNewRecipes(again);
  auto& restored = dynamic_cast<UIPostFightPanel&>(again.PostFightPanel->Panel());

  // A third win, and the arena gives up a harvest: started, waited for, collected.
  ASSERT_TRUE(player->Tap(restored.repeatButton(), 10));
  ASSERT_TRUE(Until([&] { return !again.PostFightPanel->activeInHierarchy() && !FirstArena().TimerEnded(); },
                    "the third fight starts"));
  for (int i = 0; i < 60 && !FirstArena().TimerEnded(); ++i) Wait(30);
  ASSERT_TRUE(player->Tap(&FirstArena(), 10));
  ASSERT_TRUE(Until([&] { return again.PostFightPanel->activeInHierarchy(); }, "the third fight is collected"));
  CloseNewRecipes(again);
  ASSERT_TRUE(player->Tap(restored.closeButton(), 10));
  Arena& arena = *FirstArena().GetArena();
  ASSERT_TRUE(Until([&] { return arena.State() == ArenaState::ReadyHarvest; }, "the arena offers a harvest"));
  ASSERT_TRUE(player->Tap(&FirstArena(), 10));
  ASSERT_EQ(arena.State(), ArenaState::Harvesting);
  for (int i = 0; i < 60 && !FirstArena().TimerEnded(); ++i) Wait(30);
  ASSERT_TRUE(FirstArena().TimerEnded());
  ASSERT_TRUE(player->DoubleTap(&FirstArena()));
  UIPurificationPanel& harvest = *MapOf(again).purification();
  ASSERT_TRUE(Until([&] { return harvest.activeInHierarchy(); }, "the harvest reward shows"));
  EXPECT_EQ(arena.State(), ArenaState::ReadyFight) << "a second tap harvested again";
  for (int tap = 0; tap < 2 && harvest.activeInHierarchy(); ++tap) ASSERT_TRUE(player->Tap(harvest.mainButton(), 20));
  EXPECT_FALSE(harvest.activeInHierarchy());

  // A rest for the hero who fought, from its roster tile.
  ASSERT_TRUE(player->TapNamed("tab1"));
  ASSERT_TRUE(Until([&] { return again.CurrentTab() == Tabs::Roster; }, "the roster shows"));
  ASSERT_TRUE(again.hooks.rosterTiles);
  auto* tile = dynamic_cast<UIAdventurerRosterIcon*>(again.hooks.rosterTiles().front());
  ASSERT_NE(tile, nullptr);
  Entity& hero = *Game().RecruitedAdventurers().front();
  ASSERT_GT(hero.CurrentWounds(), 0) << "the fights left the hero unhurt";
  ASSERT_TRUE(player->Tap(tile->restButton(), 10));
  EXPECT_TRUE(hero.IsResting()) << "the rest did not start";
  EXPECT_TRUE(tile->timerButton()->shown());
}

// The crafting guide points at the first slot; a popup over the slots hides its ring and its card until
// it closes.
TEST_F(Road, TheGuideWaitsWhileAPopupCoversTheControlItPointsAt) {
  ASSERT_TRUE(OpenTheWorkshopOfANewGuild());
  UIManager& ui = Ui();
  // The view looks for the ring's control a tenth of a second at a time.
  QQuickItem* ring = nullptr;
  QQuickItem* card = nullptr;
  const auto ringShown = [&](bool shown) {
    for (int i = 0; i < 100; ++i) {
      if (!ring) ring = player->Named(QStringLiteral("guideRing"));
      if (!card) card = player->Named(QStringLiteral("guideCard"));
      if (ring && card && ring->isVisible() == shown && card->isVisible() == shown) return true;
      player->Settle(1);
      PumpFor(20);
    }
    return false;
  };
  ASSERT_NE(ui.CraftingGuide->current(), nullptr);
  ASSERT_TRUE(ringShown(true)) << "the guide points at the first slot";

  // A locked slot's tap opens the unlock popup over the slots.
  UIWorkshopPanel& page = *UIWorkshopPanel::Instance();
  ASSERT_TRUE(page.Icons()[1]->Locked());
  ASSERT_TRUE(player->Tap(page.Icons()[1]));
  ASSERT_TRUE(page.unlockPanel()->active());
  EXPECT_TRUE(ringShown(false)) << "the ring or the card is drawn over the popup";
  page.unlockPanel()->Close();
  EXPECT_TRUE(ringShown(true)) << "the ring and the card come back with their slot";
}

// On the workshop the guide's card cuts none of the slots (it used to lie over the top of a row), and on
// the crafting screen, where the ring is on the list's first recipe, none of the sort and toggle rows
// above the list (it used to lie over half of the toggles).
TEST_F(Road, TheCraftingGuidesCardCutsNoControlOfTheWorkshopOrTheCraftingScreen) {
  ASSERT_TRUE(OpenTheWorkshopOfANewGuild());
  UIManager& ui = Ui();
  GuidedTutorial& guide = *ui.CraftingGuide;
  QQuickItem* ring = nullptr;
  const auto ringed = [&](int n) {
    for (int i = 0; i < 100 && !(guide.current() == &guide.Step(n) && RingOnTarget(guide.Step(n), ring)); ++i) {
      player->Settle(1);
      PumpFor(20);
    }
    return guide.current() == &guide.Step(n) && RingOnTarget(guide.Step(n), ring);
  };
  ASSERT_TRUE(ringed(1)) << "the guide rings no free slot";
  player->Settle(30);
  PumpFor(200);
  EXPECT_TRUE(CardClear(guide.Step(1))) << "on the workshop's slots";
  ASSERT_TRUE(player->Tap(ring, 5));
  ASSERT_TRUE(ringed(2)) << "the crafting screen's step rings nothing drawn";
  // The card settles once the screen's opening clip has run.
  player->Settle(30);
  PumpFor(200);
  EXPECT_TRUE(CardClear(guide.Step(2)));
}

// The first craft's gift pays for some recipes and not for others: the guide opens the list on what
// can be made now and rings its first recipe while the start button cannot be pressed; once a recipe
// is chosen it rings the start button, and the job starts at once instead of waiting "Queued".
TEST_F(Road, TheFirstCraftIsLedToARecipeTheGiftPaysForAndRingsOnlyWhatCanBePressed) {
  ASSERT_TRUE(OpenTheWorkshopOfANewGuild());
  UIManager& ui = Ui();
  GuidedTutorial& guide = *ui.CraftingGuide;
  QQuickItem* ring = nullptr;
  const auto ringed = [&](int n, const QString& target) {
    for (int i = 0; i < 100; ++i) {
      if (guide.current() == &guide.Step(n) && guide.Step(n).target() == target && RingOnTarget(guide.Step(n), ring))
        return true;
      player->Settle(1);
      PumpFor(20);
    }
    return false;
  };
  ASSERT_TRUE(ringed(1, QStringLiteral("workshopSlot0"))) << "the guide rings no free slot";
  ASSERT_TRUE(player->Tap(ring, 5));

  auto& screen = dynamic_cast<UICraftingPanel&>(ui.CraftingPanel->Panel());
  ASSERT_TRUE(screen.activeInHierarchy());
  EXPECT_TRUE(screen.showCraftable()->isOn()) << "the list opens on what can be made now";
  ASSERT_FALSE(screen.RecipesPanel().CurrentItems().empty()) << "the gift pays for no recipe";
  EXPECT_FALSE(screen.craftingButton()->interactable());
  ASSERT_TRUE(ringed(2, QStringLiteral("craftingRecipe0"))) << "the ring is not on the list's first recipe";
  ASSERT_TRUE(player->Tap(ring, 5));

  ASSERT_NE(screen.CurrentRecipe(), nullptr) << "the ringed place chose no recipe";
  EXPECT_TRUE(screen.CurrentRecipe()->Craftable()) << "the gift does not pay for the recipe led to";
  EXPECT_EQ(screen.craftingButtonText()->text(), "Craft");
  ASSERT_TRUE(ringed(2, QStringLiteral("craftingStart"))) << "the ring did not move to the start button";
  ASSERT_TRUE(player->Tap(ring, 5));

  EXPECT_FALSE(screen.activeInHierarchy());
  const auto& slots = UIWorkshopPanel::Instance()->Icons();
  const auto job = std::find_if(slots.begin(), slots.end(), [](const auto* slot) { return slot->Item() != nullptr; });
  ASSERT_NE(job, slots.end()) << "no job started";
  EXPECT_FALSE((*job)->IsOnHold()) << "the first craft waits for gold or materials";
}

// A card opened from a popup shows over it: a press on the shade closes the card and leaves the popup.
TEST_F(Road, AnItemCardOpenedFromTheNewRecipesShowsOverThem) {
  ASSERT_TRUE(StartGame());
  ASSERT_TRUE(OpenWindow());
  UIManager& ui = Ui();
  ASSERT_TRUE(player->Tap(ui.Introduction->confirm()));
  ASSERT_TRUE(player->Tap(ui.TutorialPanel->close()));
  auto& recipes = dynamic_cast<UINewRecipePanel&>(ui.NewRecipePanel->Panel());
  Recipe* found = nullptr;
  for (auto& [id, recipe] : Game().Recipes())
    if (!found && recipe) found = recipe;
  ASSERT_NE(found, nullptr);
  recipes.AddNewRecipe(*found);
  recipes.Refresh();
  player->Settle(10);
  recipes.Picture(0).button()->click();
  player->Settle(10);
  ASSERT_TRUE(ui.EquipmentPanel->Panel().active());
  window->Tap({20, 400});
  player->Settle(10);
  EXPECT_FALSE(ui.EquipmentPanel->Panel().active()) << "the card lies under the popup it was opened from";
  EXPECT_TRUE(recipes.activeInHierarchy());
}

}  // namespace
}  // namespace zv::test
