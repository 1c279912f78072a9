// A seeded random player over the real screens: it taps whatever enabled control is drawn, holds and
// swipes, presses the back key, minimises and restores the window, moves the wall clock both ways,
// switches guilds and quits and starts again, from a new guild and from a late one. After every action
// it checks that nothing was logged, that no hero is held without a timer that ends, that no piece or
// infusion is lost, doubled or worn wrongly and that no purse is below 0; every so often, that back
// always leads home and the tab bar answers; across every quit and start, that the guild came back as it
// was saved. On a failure it prints the seed and its last 30 actions.
//
// ZV_SHAKE_ACTIONS sets the number of actions of each run (CI runs the short default), ZV_SHAKE_SEED
// the seed, ZV_SHAKE_LATE_SAVE a save file for the late guild (else the scripted campaign player makes
// one).
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "../campaign/CampaignPlayer.h"
#include "Artifacts.h"
#include "QtMessages.h"
#include "ShakeWorld.h"
#include "core/Random.h"
#include "rules/combatants/Adventurer.h"
#include "rules/fight/Fight.h"
#include "rules/fight/HitCalculator.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/Inventory.h"
#include "rules/world/Arena.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/meta/UISaveSlotPanel.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIBackableObject.h"
#include "ui/shell/UIGuildMainMenu.h"
#include "ui/shell/UITabButton.h"

namespace zv::test {
namespace {

constexpr int kTrail = 30;
constexpr int kHomeEvery = 40;                // actions between two walks home by the back key
constexpr double kLongestTimer = 30 * 86400;  // no fight, harvest or rest runs for longer

int EnvInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

// A save file's bytes; none when it cannot be read.
Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The late guild: the save file ZV_SHAKE_LATE_SAVE names (such as one the campaign test left in
// artifacts/saves/), or else the scripted campaign player's after two weeks of its play through the
// screens' operations, saved as it quits.
const Bytes& LateSave() {
  static const Bytes bytes = [] {
    if (const char* file = std::getenv("ZV_SHAKE_LATE_SAVE"); file && *file) {
      Bytes given = ReadFile(file);
      if (!given.empty()) return given;
      std::printf("%s cannot be read: the campaign player makes the late guild\n", file);
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zv-shake-late-" + std::to_string(static_cast<long>(::getpid())));
    CampaignOptions options;
    options.seed = 3;
    options.maxDays = 14;
    options.savesFolder = folder.string();
    {
      CampaignPlayer campaign(options);
      campaign.Play();
    }
    Bytes save;
    for (const char* name : {"end", "area9", "area5", "area2"}) {
      save = ReadFile(folder / (std::string(name) + ".dqx"));
      if (!save.empty()) break;
    }
    std::filesystem::remove_all(folder);
    return save;
  }();
  return bytes;
}

// What a guild holds, as it was saved: every piece with its level, wearer and infusion host, and the
// material stacks.
struct Holdings {
  std::multiset<std::string> pieces;
  std::map<int, int> stacks;
  bool operator==(const Holdings&) const = default;
};

std::string Describe(const EquippableItem& item) {
  std::ostringstream text;
  text << item.ItemID() << " +" << item.UpgradeLevel() << " r" << item.RarityUpgradesCount();
  if (const auto* hero = dynamic_cast<const Adventurer*>(item.WearingHero())) text << " on " << hero->AdventurerID();
  if (const auto* infusion = dynamic_cast<const Infusion*>(&item); infusion && infusion->InfusedItem)
    text << " in " << infusion->InfusedItem->ItemID() << ":" << infusion->InfusedSlot;
  return text.str();
}

class Shaker {
 public:
  // `label` names the picture of the window that a failure leaves in the artifacts.
  Shaker(std::string label, std::uint64_t seed, const Bytes& save)
      : label_(std::move(label)), seed_(seed), random_(seed), rolls_(seed * 7919 + 1), scoped_(rolls_), world_(save) {
    HitCalculator::SetRandom(&rolls_);
    Fight::SetRandom(&rolls_);
  }
  ~Shaker() {
    HitCalculator::SetRandom(nullptr);
    Fight::SetRandom(nullptr);
  }

  // Plays `actions` actions and quits; on a failure the window is pictured as it stood.
  ::testing::AssertionResult Run(int actions) {
    ::testing::AssertionResult result = Play(actions);
    if (!result && world_.Scenes().ui()) {
      const auto path = ArtifactPath("shake/" + label_ + "-seed" + std::to_string(seed_) + ".png");
      world_.Window().Window()->grabWindow().save(QString::fromStdString(path.string()));
      result << "\nthe window as it stood: " << path.string();
    }
    return result;
  }

  int Restarts() const { return restarts_; }
  int Switches() const { return switches_; }
  // Seconds spent in each kind of action, for the report of a long run.
  const std::map<std::string, double>& Spent() const { return spent_; }

 private:
  ::testing::AssertionResult Play(int actions) {
    if (!world_.Open()) return Failed("the game never started");
    if (auto held = Holds(); !held) return held;
    struct Action {
      const char* name;
      int weight;
      void (Shaker::*run)();
    };
    // Out of 1000: mostly taps; a guild switch or a restart in every few hundred actions, as they
    // rebuild every screen.
    static const Action kActions[] = {
        {"tap", 690, &Shaker::TapSomething}, {"hold", 40, &Shaker::HoldSomething},
        {"swipe", 50, &Shaker::Swipe},       {"back", 60, &Shaker::Back},
        {"wait", 80, &Shaker::Wait},         {"minimise", 30, &Shaker::Minimise},
        {"clock", 42, &Shaker::MoveClock},   {"switch guild", 5, &Shaker::SwitchGuild},
        {"restart", 3, &Shaker::Restart},
    };
    std::vector<int> weights;
    for (const Action& action : kActions) weights.push_back(action.weight);
    std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
    for (step_ = 0; step_ < actions; ++step_) {
      const Action& action = kActions[choose(random_)];
      // What is drawn and enabled is looked at as the player would see it, the writer done.
      world_.WaitForWriter();
      world_.AwaitLayout();
      const auto began = std::chrono::steady_clock::now();
      (this->*action.run)();
      spent_[action.name] += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      if (world_.quitAsked) {
        Note("the exit panel quit the game");
        Restart();
      }
      if (auto held = Holds(); !held) return held;
      if (step_ % kHomeEvery == kHomeEvery - 1) {
        if (auto home = GoHome(); !home) return home;
      }
    }
    Restart();
    return Holds();
  }

  // ---- The actions -------------------------------------------------------------------------------

  // A drawn, enabled control under the player's finger.
  void TapSomething() {
    std::vector<QQuickItem*> controls;
    Collect(world_.Window().Window()->contentItem(), controls, false);
    if (controls.empty()) return Note("tap: nothing to tap");
    QQuickItem* control = controls[Pick(controls.size())];
    Note("tap " + Name(*control));
    Tap(control, 1 + Roll(0, 5));
  }
  // A press held on a hold-to-start control, or anywhere, for a while.
  void HoldSomething() {
    std::vector<QQuickItem*> controls;
    Collect(world_.Window().Window()->contentItem(), controls, true);
    const int frames = Roll(5, 240);
    if (controls.empty()) {
      const QPointF at(Roll(0, 404), Roll(0, 719));
      Note("hold at " + std::to_string(int(at.x())) + "," + std::to_string(int(at.y())));
      return Hold(at, frames);
    }
    QQuickItem* control = controls[Pick(controls.size())];
    Note("hold " + Name(*control) + " for " + std::to_string(frames) + " frames");
    Hold(Player::Middle(*control), frames);
  }
  void Swipe() {
    const QPointF from(Roll(10, 395), Roll(80, 640));
    const QPointF to(Roll(10, 395), Roll(80, 640));
    Note("swipe " + std::to_string(int(from.x())) + "," + std::to_string(int(from.y())) + " to " +
         std::to_string(int(to.x())) + "," + std::to_string(int(to.y())));
    Drag(from, to);
    Settle(Roll(2, 30));
  }
  void Back() {
    Note("back");
    PressBack();
  }
  // The game runs on by itself for a while, in the frames of a smooth second or of a slow device.
  void Wait() {
    const int frames = Roll(1, 90);
    const bool slow = Roll(0, 2) == 0;
    Note("wait " + std::to_string(frames) + (slow ? " slow" : "") + " frames");
    for (int i = 0; i < frames; ++i) {
      world_.Frames(1, slow ? 0.5f : 1.0f / 60.0f);
      QCoreApplication::processEvents();
      stamp_ += slow ? 500 : 16;
    }
  }
  // The window is minimised, the phone lies on the table a while, and the window comes back.
  void Minimise() {
    const int seconds = Roll(0, 4) == 0 ? Roll(3600, 3 * 86400) : Roll(1, 900);
    Note("minimise for " + std::to_string(seconds) + " s");
    world_.Events().SetMinimised(true);
    world_.platform.clock.Advance(seconds);
    world_.Events().SetMinimised(false);
    Settle(3);
  }
  // The device's clock is set forward or back while the game runs.
  void MoveClock() {
    const int seconds = Roll(0, 2) == 0 ? -Roll(1, 7200) : Roll(1, 2 * 86400);
    Note("clock " + std::to_string(seconds) + " s");
    world_.platform.clock.Advance(seconds);
    Settle(Roll(1, 20));
  }
  // The save slots, opened from the guild hall's door (or as it would open them) and a guild picked:
  // another one, or a new one in a mode of the menu.
  void SwitchGuild() {
    UIManager& ui = world_.Ui();
    auto& panel = dynamic_cast<UISaveSlotPanel&>(ui.SaveSlotPanel->Panel());
    if (world_.hand->Showing(ui.GuildPage->saveSlots())) {
      Tap(world_.hand->Showing(ui.GuildPage->saveSlots()), 20);
    } else {
      panel.Open();
      Settle(20);
    }
    const auto& buttons = panel.Buttons();
    std::vector<UISaveSlotButton*> shown;
    for (UISaveSlotButton* button : buttons)
      if (world_.hand->Showing(button->button())) shown.push_back(button);
    if (shown.empty()) return Note("switch guild: no slot is drawn");
    const std::size_t index = Pick(shown.size());
    Note("switch guild to slot " + std::to_string(index));
    const QPointer<UIManager> before(&ui);
    Tap(world_.hand->Showing(shown[index]->button()), 20);
    // Another guild's scene took this one's place.
    if (before.isNull()) return;
    if (panel.ModeMenu().active()) {
      std::vector<UIModeButton*> modes;
      for (UIModeButton* mode : panel.ModeMenu().Buttons())
        if (world_.hand->Showing(mode->button())) modes.push_back(mode);
      if (!modes.empty()) Tap(world_.hand->Showing(modes[Pick(modes.size())]->button()), 20);
      Tap(world_.hand->Named(QStringLiteral("createGuildButton")), 3);
    }
    Settle(2);
    ++switches_;
  }
  // The game is quit as the window quits it and started again over the same data folder; the guild
  // must come back as it was saved.
  void Restart() {
    Note("restart");
    const Holdings before = Held();
    world_.Close();
    if (!world_.Open()) return Broke("the game did not start again");
    ++restarts_;
    if (const Holdings after = Held(); !(after == before))
      Broke("the guild came back other than saved" + Diff(before, after));
  }

  // ---- The checks --------------------------------------------------------------------------------

  // Back leads home within a few presses (or a screen that keeps back for itself has a control to
  // press), and from home every enabled tab of the bar opens its tab and back returns.
  ::testing::AssertionResult GoHome() {
    if (!world_.Scenes().ui()) return Failed("no main scene");
    for (int press = 0; press < 25; ++press) {
      BackButtonManager& back = *BackButtonManager::Instance();
      const UIBackableObject* current = back.GetCurrentScreen();
      if (world_.Ui().CurrentTab() == Tabs::Guild && !current) return TabsAnswer();
      // The guided first fight keeps back for itself too, as a screen may.
      if ((current && current->BlockBackButton()) || world_.Ui().CombatTutorialBlocking()) {
        std::vector<QQuickItem*> controls;
        Collect(world_.Window().Window()->contentItem(), controls, false);
        if (controls.empty()) return Failed("a screen takes the back key and has nothing to press");
        Note("home: back is kept by a screen");
        return ::testing::AssertionSuccess();
      }
      Note("home: back");
      PressBack();
      if (auto held = Holds(); !held) return held;
    }
    return Failed("25 presses of back never led to the guild hall");
  }
  ::testing::AssertionResult TabsAnswer() {
    static const Tabs kTabs[] = {Tabs::Guild, Tabs::Roster, Tabs::Map, Tabs::Workshop, Tabs::Store};
    UIManager& ui = world_.Ui();
    UITabButton* buttons[] = {ui.GuildTabButton, ui.RosterTabButton, ui.MapTabButton, ui.WorkshopTabButton,
                              ui.StoreTabButton};
    const int tab = Roll(1, 4);
    if (buttons[tab]->State() == UITabButtonState::Disabled) return ::testing::AssertionSuccess();
    const std::string name = "tab" + std::to_string(tab);
    QQuickItem* control = world_.hand->Named(QString::fromStdString(name));
    if (!control) return Failed("the tab bar is not drawn at the guild hall");
    Note("home: " + name);
    WaitStill();
    const QQuickItem* top = TopAt(world_.Window().Window()->contentItem(), Player::Middle(*control));
    const std::string under = top ? Name(*top) : "nothing";
    Tap(control, 10);
    if (auto held = Holds(); !held) return held;
    if (world_.Scenes().ui() != &ui) return ::testing::AssertionSuccess();
    if (ui.CurrentTab() != kTabs[tab] && !ui.blocking()) {
      const Button& state = *buttons[tab]->button();
      return Failed("the tab bar did not answer " + name + "; the press went to " + under +
                    (state.shown() ? "" : ", its button hidden") + (state.interactable() ? "" : ", its button dead"));
    }
    return ::testing::AssertionSuccess();
  }

  // What must hold after every action.
  ::testing::AssertionResult Holds() {
    if (broken_) return Failed(*broken_);
    if (!world_.errors.empty()) return Failed("the game logged: " + world_.errors.front());
    if (!QtMessages().empty()) {
      const std::string message = QtMessages().front();
      QtMessages().clear();
      return Failed("Qt said: " + message);
    }
    if (!world_.Scenes().ui() && !world_.AwaitMainScene()) return Failed("the main scene never came back");
    if (!world_.Ui().Initialised() && !world_.AwaitMainScene()) return Failed("the main scene never came back");
    GameManager& game = world_.Game();
    if (game.PlayerGold() < 0) return Failed("gold " + std::to_string(game.PlayerGold()));
    if (game.PlayerGems() < 0) return Failed("gems " + std::to_string(game.PlayerGems()));
    for (const auto& stack : game.PlayerInventory().StackableItems())
      if (stack.amount < 0)
        return Failed("material " + std::to_string(stack.itemID) + " at " + std::to_string(stack.amount));
    if (auto pieces = PiecesHold(); !pieces) return pieces;
    return HeroesFree();
  }

  // Every piece held once; worn only by one hero, who names it; infusions in one held host each.
  ::testing::AssertionResult PiecesHold() {
    GameManager& game = world_.Game();
    std::set<const InventoryItem*> held;
    for (const ItemPtr& item : game.PlayerInventory().EquippableItems())
      if (!held.insert(item.get()).second) return Failed("a piece is held twice: " + item->ItemName());
    for (const ItemPtr& item : game.PlayerInventory().EquippableItems()) {
      const auto* host = dynamic_cast<const EquippableItem*>(item.get());
      if (!host) continue;
      if (const auto* infusion = dynamic_cast<const Infusion*>(host); infusion && infusion->InfusedItem) {
        if (!held.contains(infusion->InfusedItem)) return Failed("an infusion sits in a piece nobody holds");
        if (infusion->InfusedItem->GetInfusion(infusion->InfusedSlot) != infusion)
          return Failed("an infusion names a slot that holds another");
      }
      for (int i = 0; i < EquippableItem::kInfusionSlots; ++i) {
        const Infusion* infusion = host->GetInfusion(i);
        if (!infusion) continue;
        if (infusion->InfusedItem != host || infusion->InfusedSlot != i)
          return Failed("a piece holds an infusion that sits elsewhere: " + host->ItemName());
        if (!held.contains(infusion)) return Failed("a piece holds an infusion nobody holds: " + host->ItemName());
      }
    }
    std::map<const EquippableItem*, const Adventurer*> worn;
    for (const auto& hero : game.RecruitedAdventurers()) {
      for (const auto& [slot, item] : hero->EquippedItems()) {
        // A hero's own ability sits in its first rune slot without being an item the player holds.
        if (!item || item->ItemID() == 0) continue;
        if (!held.contains(item.get()))
          return Failed("a worn piece is not held: " + item->ItemName() + " on " + hero->GetName());
        if (auto [at, fresh] = worn.emplace(item.get(), hero.get()); !fresh && at->second != hero.get())
          return Failed("a piece is worn by two heroes: " + item->ItemName());
        if (item->WearingHero() != hero.get()) return Failed("a piece names another wearer: " + item->ItemName());
        // Gear goes on in its own slots: the path slots hold path rewards alone, a two-hander the hands.
        if (IsStackingBonusSlot(slot) && !dynamic_cast<const Amplifier*>(item.get()))
          return Failed("a piece of gear sits in a path slot: " + item->ItemName() + " on " + hero->GetName());
        if (item->TwoHanded() && slot != EquipmentSlot::Weapon && slot != EquipmentSlot::Offhand)
          return Failed("a two-hander sits outside the hands: " + item->ItemName() + " on " + hero->GetName());
      }
    }
    for (const ItemPtr& item : game.PlayerInventory().EquippableItems()) {
      const auto* piece = dynamic_cast<const EquippableItem*>(item.get());
      if (piece && piece->WearingHero() && !worn.contains(piece))
        return Failed("a piece names a wearer who does not wear it: " + piece->ItemName());
    }
    return ::testing::AssertionSuccess();
  }

  // A hero in a fight is held by an arena whose timer runs (or has ended and waits for the collect, or
  // waits for the second stage of a chain, or was collected and its replay or post-fight panel is open
  // to hand it back); a resting hero has a roster tile whose rest timer runs.
  ::testing::AssertionResult HeroesFree() {
    GameManager& game = world_.Game();
    const UIManager& ui = world_.Ui();
    const bool handingBack = (ui.PostFightPanel && ui.PostFightPanel->activeInHierarchy()) ||
                             (ui.ReplayPanel && ui.ReplayPanel->activeInHierarchy());
    for (const auto& hero : game.RecruitedAdventurers()) {
      if (hero->IsInCombat()) {
        bool held = false;
        for (ArenaButton* button : game.ArenaIcons()) {
          auto* icon = dynamic_cast<UIArenaIcon*>(button);
          if (!icon) continue;
          const auto& fighting = icon->CurrentFightingEntities();
          if (std::find(fighting.begin(), fighting.end(), hero.get()) == fighting.end()) continue;
          // Between the two stages of a chain the heroes wait, held, for the player to start the second.
          const bool collected = icon->CurrentResults() && !icon->CountdownTimer().Started() && !icon->TimerEnded();
          held = icon->TimerEnded() || (icon->TimeRemainingInt() > 0 && icon->TimeRemainingInt() < kLongestTimer) ||
                 (icon->IsSecondStage() && hero->StuckInCombat()) || (collected && handingBack);
          if (held) break;
        }
        if (!held) return Failed(hero->GetName() + " is in combat with no fight timer that ends");
      }
      if (hero->IsResting()) {
        bool resting = false;
        for (RosterTile* tile : world_.Ui().RosterTiles()) {
          if (tile->CurrentAdventurer() != hero.get()) continue;
          resting = tile->RemainingTime() >= 0 && tile->RemainingTime() < kLongestTimer;
        }
        if (!resting) return Failed(hero->GetName() + " rests with no rest timer that ends");
      }
    }
    return ::testing::AssertionSuccess();
  }

  Holdings Held() {
    Holdings holdings;
    if (!world_.Scenes().ui()) return holdings;
    for (const ItemPtr& item : world_.Game().PlayerInventory().EquippableItems())
      if (const auto* piece = dynamic_cast<const EquippableItem*>(item.get())) holdings.pieces.insert(Describe(*piece));
    for (const auto& stack : world_.Game().PlayerInventory().StackableItems())
      holdings.stacks[stack.itemID] += stack.amount;
    return holdings;
  }
  static std::string Diff(const Holdings& before, const Holdings& after) {
    std::string text;
    std::vector<std::string> gone;
    std::vector<std::string> came;
    std::ranges::set_difference(before.pieces, after.pieces, std::back_inserter(gone));
    std::ranges::set_difference(after.pieces, before.pieces, std::back_inserter(came));
    for (const auto& piece : gone) text += "\n  gone: " + piece;
    for (const auto& piece : came) text += "\n  came: " + piece;
    for (const auto& [id, amount] : before.stacks)
      if (after.stacks.contains(id) ? after.stacks.at(id) != amount : amount != 0)
        text += "\n  material " + std::to_string(id) + ": " + std::to_string(amount) + " -> " +
                std::to_string(after.stacks.contains(id) ? after.stacks.at(id) : 0);
    return text;
  }

  // ---- The player's means ------------------------------------------------------------------------

  // The finger, with the time stamps of real touches: a press and its release a moment apart, and
  // one tap well after the last, so that no two taps make a double tap.
  void Touch(QEvent::Type type, QPointF at) {
    QQuickWindow& window = *world_.Window().Window();
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, window.mapToGlobal(at), button, held, Qt::NoModifier);
    event.setTimestamp(stamp_);
    QCoreApplication::sendEvent(&window, &event);
  }
  // A player waits for a transition that swallows presses to end, and for the writer (see
  // ShakeWorld::WaitForWriter).
  void WaitStill() {
    world_.WaitForWriter();
    for (int i = 0; i < 120 && world_.Scenes().ui() && world_.Ui().blocking(); ++i) Settle(1);
    world_.WaitForWriter();
    world_.AwaitLayout();
  }
  void Tap(QQuickItem* item, int frames) {
    if (!item) return;
    WaitStill();
    const QPointF at = Player::Middle(*item);
    stamp_ += 600;
    Touch(QEvent::MouseButtonPress, at);
    stamp_ += 80;
    Touch(QEvent::MouseButtonRelease, at);
    Settle(frames);
  }
  void Hold(QPointF at, int frames) {
    WaitStill();
    stamp_ += 600;
    Touch(QEvent::MouseButtonPress, at);
    Settle(frames);
    Touch(QEvent::MouseButtonRelease, at);
    Settle(3);
  }
  void Drag(QPointF from, QPointF to) {
    WaitStill();
    stamp_ += 600;
    Touch(QEvent::MouseButtonPress, from);
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
      stamp_ += 16;
      Touch(QEvent::MouseMove, from + (to - from) * i / kSteps);
    }
    Touch(QEvent::MouseButtonRelease, to);
  }
  void Settle(int frames) {
    world_.hand->Settle(frames);
    stamp_ += 16UL * static_cast<ulong>(frames);
  }

  void PressBack() {
    world_.WaitForWriter();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(world_.Window().Window(), &down);
    QCoreApplication::sendEvent(world_.Window().Window(), &up);
    Settle(20);
  }
  static bool Drawn(const QQuickItem& item) {
    return item.isVisible() && item.width() > 0 && item.height() > 0 && item.opacity() > 0;
  }
  // A mouse area's own `enabled` turns its presses off without touching the item's: a dead button's
  // area still reads as enabled to isEnabled(), and a press on it falls through to what lies below.
  static bool TakesPresses(const QQuickItem& item) {
    return !item.inherits("QQuickMouseArea") || item.property("enabled").toBool();
  }
  // The enabled mouse areas drawn in the window (the hold-to-start ones alone when `holds`).
  static void Collect(QQuickItem* item, std::vector<QQuickItem*>& found, bool holds) {
    if (!item || !Drawn(*item) || !item->isEnabled()) return;
    if (item->inherits("QQuickMouseArea") && TakesPresses(*item)) {
      const QPointF middle = Player::Middle(*item);
      const bool inside = middle.x() >= 0 && middle.y() >= 0 && middle.x() < 405 && middle.y() < 720;
      const bool hold = item->property("pointer").value<QObject*>() != nullptr;
      if (inside && hold == holds) found.push_back(item);
    }
    for (QQuickItem* child : item->childItems()) Collect(child, found, holds);
  }
  // The topmost item under a point of the window that takes presses.
  static const QQuickItem* TopAt(const QQuickItem* item, QPointF at) {
    if (!item || !item->isVisible() || !item->isEnabled()) return nullptr;
    const auto children = item->childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      if (const QQuickItem* found = TopAt(*child, at)) return found;
    const QPointF local = item->mapFromScene(at);
    const bool inside = local.x() >= 0 && local.y() >= 0 && local.x() < item->width() && local.y() < item->height();
    return inside && TakesPresses(*item) && item->acceptedMouseButtons() != Qt::NoButton ? item : nullptr;
  }
  // The control's type and the nearest name or text around it, for the trail.
  static std::string Name(const QQuickItem& item) {
    std::string name = item.metaObject()->className();
    if (const auto cut = name.find("_QMLTYPE_"); cut != std::string::npos) name.resize(cut);
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
      if (!at->objectName().isEmpty()) return name + " in " + at->objectName().toStdString();
      const QString text = at->property("text").toString();
      if (!text.isEmpty()) return name + " \"" + text.left(40).toStdString() + "\"";
    }
    const QPointF middle = Player::Middle(item);
    return name + " at " + std::to_string(int(middle.x())) + "," + std::to_string(int(middle.y()));
  }

  int Roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }
  void Note(const std::string& what) {
    if (std::getenv("ZV_SHAKE_PRINT")) std::printf("%d: %s\n", step_, what.c_str());
    trail_.push_back(std::to_string(step_) + ": " + what);
    if (trail_.size() > kTrail) trail_.pop_front();
  }
  void Broke(const std::string& what) {
    if (!broken_) broken_ = what;
  }
  ::testing::AssertionResult Failed(const std::string& what) const {
    std::string text =
        "seed " + std::to_string(seed_) + ", action " + std::to_string(step_) + ": " + what + "\nthe last actions:";
    for (const std::string& line : trail_) text += "\n  " + line;
    return ::testing::AssertionFailure() << text;
  }

  std::string label_;
  std::uint64_t seed_;
  std::mt19937_64 random_;
  SeededRandom rolls_;  // the fights' own draws, seeded too
  ScopedRandom scoped_;
  ShakeWorld world_;
  std::deque<std::string> trail_;
  std::optional<std::string> broken_;
  int step_ = 0;
  ulong stamp_ = 1000;  // the finger's clock, in milliseconds
  int restarts_ = 0;
  int switches_ = 0;
  std::map<std::string, double> spent_;
};

struct Start {
  const char* name;
  bool late;
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

class Shake : public ::testing::TestWithParam<Start> {};

TEST_P(Shake, TheRandomPlayerBreaksNothing) {
  const Bytes& save = GetParam().late ? LateSave() : Bytes{};
  if (GetParam().late) {
    ASSERT_FALSE(save.empty()) << "the campaign player left no save";
  }
  const auto seed = static_cast<std::uint64_t>(EnvInt("ZV_SHAKE_SEED", 1));
  const int actions = EnvInt("ZV_SHAKE_ACTIONS", 1000);
  Shaker shaker(GetParam().name, seed, save);
  EXPECT_TRUE(shaker.Run(actions));
  std::printf("%s guild, seed %llu: %d actions, %d restarts, %d guild switches\n", GetParam().name,
              static_cast<unsigned long long>(seed), actions, shaker.Restarts(), shaker.Switches());
  for (const auto& [name, seconds] : shaker.Spent()) std::printf("  %s: %.1f s\n", name.c_str(), seconds);
}

INSTANTIATE_TEST_SUITE_P(Starts, Shake, ::testing::Values(Start{"new", false}, Start{"late", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv::test
