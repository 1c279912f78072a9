#pragma once
// The replay of a computed fight: both sides' portraits at their places, health bars that move from one
// snapshot of the fight to the next, a turn counter, the fallen greyed out and, at the end, "Victory" or
// "Defeat". A replay of N snapshots lasts 1.5 + 8.5 * N / 100 seconds. A tap skips to the end, a tap
// after the end closes; otherwise the panel closes by itself 1.5 seconds after the result shows.
//
// Collecting a fight on the map plays it first and opens the post-fight panel when the replay closes;
// the post-fight panel's replay button plays it again over that panel. Until it closes the replay keeps
// the back key and hides the bars, so no tab change can leave a collected fight unpaid.
#include <QVariantList>
#include <array>
#include <optional>
#include <vector>

#include "core/Enums.h"
#include "rules/fight/FightResults.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/map/UIEntityIcon.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Arena;
class UIArenaIcon;
class UIPostFightPanel;

// A portrait of the replay. It stands for one place but writes no place into the combatant it shows:
// a hero of an old fight may stand elsewhere now.
class ReplaySlot final : public UIEntityIcon {
 public:
  ReplaySlot(QString name, bool isEnemy, CombatPosition place);
  CombatPosition Place() const { return place_; }

 private:
  CombatPosition place_;
};

class UIFightReplayPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(FightReplayState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIBackableObject* resultScreen READ resultScreen CONSTANT)
  Q_PROPERTY(QVariantList leftIcons READ leftIcons CONSTANT)
  Q_PROPERTY(QVariantList rightIcons READ rightIcons CONSTANT)
  ZV_WIDGET(zv::Picture, backgroundImage)
  ZV_WIDGET(zv::Label, text)
  ZV_WIDGET(zv::Label, turnCounter)
  // The whole panel: a tap skips or closes.
  ZV_WIDGET(zv::Button, tapArea)
  // Closing: the panel fades out and lets taps through to what lies under it.
  ZV_STATE(bool, closing, SetClosing, false)

 public:
  static constexpr float kMinimumDuration = 1.5f;
  static constexpr float kMaximumDuration = 10.0f;
  static constexpr float kAutoCloseTime = 1.5f;
  static constexpr float kAutoCloseAfterClick = 0.5f;
  static constexpr int kPlaces = 4;

  // `postFight` is opened at the end of a replay that asks for it.
  explicit UIFightReplayPanel(UIPostFightPanel* postFight);

  // Plays the fight. `activatePostCombat`: a fight collected now, whose post-fight panel opens when the
  // replay closes (at once when it has nothing to play). `arena` null takes the button's current arena.
  // `heroPlaces`, when given, are the heroes' places during the fight, in the order of the results'
  // heroes; otherwise their current places are used.
  void StartReplay(UIArenaIcon* icon, const FightResults& results, bool activatePostCombat, Arena* arena,
                   const std::vector<CombatPosition>* heroPlaces = nullptr);
  void OnClicked();
  void Close();

  // One step of the replay (every frame).
  void UpdateEntityIcons(float dt);

  // ---- What tests and the view read --------------------------------------------------------
  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& BackableObject() { return backable_; }
  UIBackableObject* resultScreen() { return &resultLine_.screen; }
  bool ResultShown() const { return resultLine_.active(); }
  QVariantList leftIcons();
  QVariantList rightIcons();
  ReplaySlot& LeftIcon(int i) { return *leftIcons_[static_cast<std::size_t>(i)]; }
  ReplaySlot& RightIcon(int i) { return *rightIcons_[static_cast<std::size_t>(i)]; }
  bool Running() const { return init_; }
  bool Closing() const { return closing(); }
  float RoundsFrequency() const { return roundsFrequency_; }
  int CurrentTurn() const { return currentTurn_; }

  // Seconds per snapshot for a replay of `entries` snapshots.
  static float SecondsPerSnapshot(int entries);

 protected:
  void Update(float dt) override;
  void OnDisable() override;

 private:
  // The result line with its own screen component, shown at the end.
  struct ResultLine : Node {
    ResultLine()
        : Node(QStringLiteral("ResultLine"), false),
          screen(*this, {.tab = Tabs::Map, .enableBackButton = false, .useRaycastBlocker = false}) {}
    UIBackableObject screen;
  };
  using Slots = std::array<ReplaySlot*, kPlaces>;

  void PlaceHeroes(Slots& icons, const std::vector<Entity*>& entities, const std::vector<CombatPosition>* places,
                   bool eternal);
  void UpdateLifeBars(Slots& icons, LeftRight side);
  static void UpdateDeathIcons(Slots& icons);

  UIBackableObject backable_;
  ResultLine resultLine_;
  Slots leftIcons_{};
  Slots rightIcons_{};
  Connection tapped_;
  UIPostFightPanel* postFight_;

  std::optional<FightResults> results_;
  UIArenaIcon* arenaIcon_ = nullptr;
  bool init_ = false;
  bool activatePostCombat_ = false;
  float roundsFrequency_ = 0;
  float accumulatedTime_ = 0;
  float autoCloseTimeLeft_ = 0;
  int currentTurn_ = 0;
};

}  // namespace zv
