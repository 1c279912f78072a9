#pragma once
// The recent-fight list: the last fights the player collected, newest first, each a button with the
// portrait of the arena's main enemy. A tap opens the post-fight panel on that fight again, granting
// nothing, from where its replay and its log can be watched. The list lives in memory with the main
// scene: a restart or a switch of save slots, which rebuilds the scene, starts it empty.
//
// The post-fight panel fills it; the player's option says how many fights it keeps (none at 0), and in
// the first save slot it keeps nothing before guild level 15. The opener on the map shows from the first
// fight kept.
#include <QVariantList>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "rules/fight/FightResults.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Arena;
class UIArenaIcon;
class UIPostFightPanel;

// One kept fight. The results are a copy with its own lists and log, over the same combatants.
struct RecentFight {
  FightResults result;
  UIArenaIcon* icon = nullptr;
  Arena* arena = nullptr;
  // The heroes' result texts when the fight was kept, one per hero of the results, in order.
  std::vector<EntityPostCombatStats> stats;
  // Where each of those heroes stood in the fight: a hero placed elsewhere since still shows where it
  // fought.
  std::vector<CombatPosition> heroPlaces;
  // The portrait of the arena's main enemy, found when the fight was kept.
  std::string enemyPortrait;
  // The arena's name as it read then: a harvest since raises its "+N".
  std::string arenaName;
};

// One button of the list: the arena's main enemy, its name and how the fight ended.
class RecentFightButton : public zv::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(RecentFightButtonState)
  QML_UNCREATABLE("owned by a screen")
  ZV_WIDGET(zv::Picture, enemyIcon)
  ZV_WIDGET(zv::Label, arenaName)
  ZV_WIDGET(zv::Label, result)
  ZV_WIDGET(zv::Button, button)
 public:
  RecentFightButton() { SetShown(false); }
  int Index = 0;
  void SetSprite(const std::string& picture);
};

class UIRecentFightsPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(RecentFightsState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList fightButtons READ fightButtons CONSTANT)
  ZV_WIDGET(zv::Button, closeButton)
  // The map's button that opens the list: hidden until a fight is kept.
  ZV_WIDGET(zv::Button, opener)

 public:
  // As many buttons as the option's largest value.
  static constexpr int kMaxFights = 10;
  static constexpr int kFirstSlotGuildLevel = 15;

  // Starts closed, with its opener hidden.
  UIRecentFightsPanel();
  ~UIRecentFightsPanel() override;

  // Keeps a fight, when the rules let it (the option, the first slot's guild level).
  void AddFightResult(const FightResults& result, UIArenaIcon* icon, Arena& arena,
                      const std::vector<CombatPosition>& heroPlaces);
  // Shows fight `index` again on the post-fight panel.
  void OnButtonPressed(int index);
  // Opens the list, or closes it when it shows.
  void Toggle();

  // ---- What tests and the view read --------------------------------------------------------
  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& BackableObject() { return backable_; }
  QVariantList fightButtons();
  RecentFightButton& FightButton(int i) { return buttons_[static_cast<std::size_t>(i)]; }
  const std::vector<RecentFight>& Fights() const { return fights_; }
  // The post-fight panel that shows a fight again; found when a fight is tapped.
  std::function<UIPostFightPanel*()> postFightPanel;

 private:
  void RefreshButtons();

  UIBackableObject backable_;
  std::array<RecentFightButton, kMaxFights> buttons_;
  std::vector<RecentFight> fights_;  // newest first
  std::vector<Connection> bindings_;
};

}  // namespace zv
