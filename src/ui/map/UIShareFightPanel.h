#pragma once
// The picture of a fight that the player shares: the arena's picture and name (with its level, its
// reflection strength and its empower level), the game mode, a stats card per hero and, after a fight,
// the result and its length. It keeps no state: the share step fills it, captures it and closes it.
// The layout is centred on the screen, so the capture takes the centre of the window.
#include <QVariantList>
#include <array>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Arena;
class Entity;
class UIEntityStatsPanel;

class UIShareFightPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ShareFightState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList statsPanels READ statsPanels CONSTANT)
  Q_PROPERTY(int layoutWidth READ layoutWidth CONSTANT)
  Q_PROPERTY(int layoutHeight READ layoutHeight CONSTANT)
  ZV_WIDGET(zv::Picture, arenaImage)
  ZV_WIDGET(zv::Label, arenaName)
  ZV_WIDGET(zv::Label, victoryText)
  ZV_WIDGET(zv::Label, durationText)
  ZV_WIDGET(zv::Picture, gameModeImage)

 public:
  static constexpr int kStatsPanels = 4;
  // The layout's size in layout units, centred on the canvas.
  static constexpr int kLayoutWidth = 390;
  static constexpr int kLayoutHeight = 600;
  // Endless reflections grow by this factor per count.
  static constexpr float kEndlessReflectionBase = 1.023293f;
  static constexpr int kEndlessReflectionMaxCount = 1'000'000;

  UIShareFightPanel();
  ~UIShareFightPanel() override;

  // Opens the layout filled for these heroes and this arena; `showVictory` adds the result and the
  // length (`duration` is the fight's rounds), `empower` the empower level.
  void Activate(const std::vector<Entity*>& adventurers, Arena& arena, bool showVictory, bool victory, int duration,
                int empower);
  void Close();

  // The arena line: the name with the harvests reached before this fight, or a reflection's strength,
  // then the empower level.
  static std::string ArenaLine(const Arena& arena, bool victory, int empower);
  // A reflection's strength in percent, from today's count of its kind.
  static int ReflectionPercent(int count, GameMode mode);

  // ---- What tests and the view read --------------------------------------------------------
  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& BackableObject() { return backable_; }
  QVariantList statsPanels();
  UIEntityStatsPanel& StatsPanel(int i) { return *statsPanels_[static_cast<std::size_t>(i)]; }
  static int layoutWidth() { return kLayoutWidth; }
  static int layoutHeight() { return kLayoutHeight; }

 private:
  UIBackableObject backable_;
  std::array<UIEntityStatsPanel*, kStatsPanels> statsPanels_{};
};

}  // namespace zv
