/*
 * Fills the whole share layout in one call: Activate opens the screen, gives each hero a stats
 * card and writes the arena line, the picture and the result. ArenaLine takes its number from the
 * arena's kills or, for a reflection, from ReflectionPercent over the saved count of that kind.
 * The cards are made once, in the constructor, and used again, so Activate also closes the ones it
 * does not need and blanks the result when there is none to show.
 */
#include "ui/map/UIShareFightPanel.h"

#include <fmt/format.h>

#include "core/GameContext.h"
#include "core/Numbers.h"
#include "core/settings/Settings.h"
#include "core/settings/UISettings.h"
#include "flow/GameManager.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"
#include "ui/map/UIEntityStatsPanel.h"

namespace zv {

namespace {

// The cards are parts of the layout: they open and close with it, off the screen stacks.
ScreenSettings CardSettings() {
  ScreenSettings settings;
  settings.enableBackButton = false;
  settings.useRaycastBlocker = false;
  return settings;
}

// Today's count of a reflection's kind.
int ReflectionCount(const Arena& arena) {
  GameManager* game = GameManager::Instance();
  if (!game) return 0;
  const SaveData_New& data = game->SavedState();
  switch (arena.DailyArenaType()) {
    case DailyArenaType::VevizReflection:
      return data.CurrentVevizReflectionScalingCount();
    case DailyArenaType::VoidReflection:
      return data.CurrentVoidReflectionScalingCount();
    case DailyArenaType::AspectReflection:
      return data.CurrentReflectionScalingCount();
  }
  // Reached for an arena of none of the three kinds: it counts as 0, as it does without a game
  // manager.
  return 0;
}

}  // namespace

UIShareFightPanel::UIShareFightPanel()
    : Node(QStringLiteral("ShareFightPanel"), false),
      backable_(*this, {.tab = Tabs::Global, .enableBackButton = false, .useRaycastBlocker = false}) {
  // Every slot is filled here, so the other methods dereference the pointers without a check.
  for (int i = 0; i < kStatsPanels; ++i) {
    statsPanels_[static_cast<std::size_t>(i)] =
        &Make<UIEntityStatsPanel>(QStringLiteral("ShareStats%1").arg(i), false, CardSettings());
  }
}

UIShareFightPanel::~UIShareFightPanel() = default;

QVariantList UIShareFightPanel::statsPanels() {
  QVariantList out;
  for (UIEntityStatsPanel* panel : statsPanels_) out.push_back(QVariant::fromValue(static_cast<QObject*>(panel)));
  return out;
}

int UIShareFightPanel::ReflectionPercent(int count, GameMode mode) {
  const GlobalSettings& global = GlobalSettings::Instance();
  const bool endless = mode == GameMode::Endless;
  const int most = endless ? kEndlessReflectionMaxCount : global.ReflectionMaxScaling;
  // The count is held to its limits before any scaling; Endless swaps only the upper one.
  const int clamped = std::max(global.ReflectionMinScaling, std::min(count, most));
  if (endless) {
    if (clamped < 1) return 0;
    // The growth compounds and the starting 100% is taken off: a count of 10 gives 1.023293^10 =
    // 1.259, shown as 26, and a count of 100 gives about 10, shown as 900.
    return RoundToInt((PowF(kEndlessReflectionBase, static_cast<float>(clamped)) - 1.0f) * 100.0f);
  }
  const float percent = global.ReflectionScalingPerCount * static_cast<float>(clamped);
  // The settings that limited the count limit the percent as well: with 2 per count and limits of
  // 0 and 100, a count of 80 becomes 160 and then 100.
  return RoundToInt(std::max(static_cast<float>(global.ReflectionMinScaling),
                             std::min(percent, static_cast<float>(global.ReflectionMaxScaling))));
}

std::string UIShareFightPanel::ArenaLine(const Arena& arena, bool victory, int empower) {
  const std::string& name = arena.NameNoPlus();
  // The harvests the arena had reached before this fight. A mode that harvests with every kill has no
  // frequency to divide by, and no level to show.
  const int frequency = arena.HarvestFrequency();
  // After a victory the kill count includes this fight, so one is taken off. With a frequency of
  // 10 and 30 kills, a win gives 29 / 10 = 2 and a defeat 30 / 10 = 3.
  const int level = frequency > 0 ? (arena.KillCount() - (victory ? 1 : 0)) / frequency : 0;
  std::string line;
  // The level goes first: a reflection shows its percent only while its level is 0.
  if (level > 0) {
    line = fmt::format("{} +{}", name, level);
  } else if (arena.IsReflection()) {
    const int percent = ReflectionPercent(ReflectionCount(arena), GameContext::Current().CurrentGameMode());
    line = fmt::format("{} (+{}%)", name, percent);
  } else {
    line = name + " ";
  }
  // The mark joins the line without a space of its own: at empower 3 a levelled arena reads "Name
  // +2ε3", and a bare name, which already ends in a space, "Name ε3". Below 1 nothing is added.
  if (empower >= 1) line += fmt::format("\u03B5{}", empower);
  return line;
}

void UIShareFightPanel::Activate(const std::vector<Entity*>& adventurers, Arena& arena, bool showVictory, bool victory,
                                 int duration, int empower) {
  backable_.Enable(false, true, false);
  const GameMode mode = GameContext::Current().CurrentGameMode();
  if (auto icon = UISettings::Instance().GetModeIcon(mode)) ShowPicture(gameModeImage_, *icon);
  gameModeImage_.SetShown(mode != GameMode::Classic && mode != GameMode::PostSpeedrun);

  for (std::size_t i = 0; i < statsPanels_.size(); ++i) {
    UIEntityStatsPanel& card = *statsPanels_[i];
    if (i < adventurers.size() && adventurers[i]) {
      card.Init(adventurers[i], showVictory, false);
    } else if (card.active()) {
      // This card still shows a hero of an earlier, larger team. Cards that are already inactive
      // are left alone.
      card.BackableObject().Disable(false, true, true, true);
    }
  }

  arenaName_.SetText(ArenaLine(arena, victory, empower));
  ShowPicture(arenaImage_, arena.BackgroundSprite());
  if (showVictory) {
    victoryText_.SetText(victory ? "<color=#7BC56CFF>Victory!</color>" : "<color=#FF6864>Defeat!</color>");
    // The text shows one more than `duration`: 4 reads "(5 turns)".
    durationText_.SetText(fmt::format("({} turns)", duration + 1));
  } else {
    // Without this, a share that has no result would still show the one from the last fight
    // shared.
    victoryText_.SetText(QString());
    durationText_.SetText(QString());
  }
}

void UIShareFightPanel::Close() {
  if (active()) backable_.Disable(false, true, true, true);
}

}  // namespace zv
