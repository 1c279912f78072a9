#pragma once
// The screen on which the player collects a finished fight. After a rewarded victory it pays out:
// items into the inventory, gold and guild experience, the daily quests; won or lost it feeds the damage
// and healing quests and sends exhausted heroes to rest, then hands the fight back to its arena button
// (UIArenaIcon::OnPostFight), which releases the heroes, counts the kill and moves the arena on. From
// here the player repeats the fight (at once, or after an instant rest), goes back to the setup,
// practises again, starts the harvest, watches the replay, reads the log or shares the fight.
//
// Opened by the arena button's collect (through the interface root), at the end of a replay, and for
// an old fight of the recent-fight list, which grants nothing. The panel keeps its own copy of the
// fight: the button forgets its results once the fight is handed back.
#include <QVariantList>
#include <optional>
#include <vector>

#include "core/Enums.h"
#include "rules/fight/FightResults.h"
#include "rules/items/InventoryItem.h"
#include "ui/kit/Node.h"
#include "ui/kit/Particles.h"
#include "ui/kit/Widgets.h"
#include "ui/roster/UIItemIcon.h"
#include "ui/shell/Counters.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Arena;
class Entity;
class UIArenaIcon;

// One hero's row: portrait, name, health and stamina bars, and the fight's results. A simple row shows
// damage dealt, damage taken and healing done; a detailed row four lines on damage dealt, four on damage
// taken and the outcomes of the hero's attacks and of those it received.
class PostFightHeroRow : public zv::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(PostFightHeroRowState)
  QML_UNCREATABLE("owned by a screen")
  ZV_WIDGET(zv::Picture, portrait)
  ZV_WIDGET(zv::Label, heroName)
  ZV_WIDGET(zv::Label, damage)
  ZV_WIDGET(zv::Label, taken)
  ZV_WIDGET(zv::Label, healing)
  ZV_WIDGET(zv::Label, outgoingHits)
  ZV_WIDGET(zv::Label, incomingHits)
  Q_PROPERTY(zv::UISlidingBar* healthBar READ healthBar CONSTANT)
  Q_PROPERTY(zv::UISlidingBar* staminaBar READ staminaBar CONSTANT)
  ZV_STATE(bool, staminaShown, SetStaminaShown, true)
  ZV_STATE(bool, fell, SetFell, false)
  ZV_STATE(bool, ready, SetReady, true)
 public:
  PostFightHeroRow() { SetShown(false); }
  // Writes the row's texts: the detailed ones on a detailed row, the simple ones otherwise.
  void ShowStats(const EntityPostCombatStats& stats);
  UISlidingBar* healthBar() { return &healthBar_; }
  UISlidingBar* staminaBar() { return &staminaBar_; }
  bool advanced = false;
  Entity* hero = nullptr;

 private:
  UISlidingBar healthBar_{QStringLiteral("HealthBar"), {}};
  UISlidingBar staminaBar_{QStringLiteral("StaminaBar"), {.isHealthBar = false}};
};

class UIPostFightPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(PostFightState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIBackableObject* confirmScreen READ confirmScreen CONSTANT)
  Q_PROPERTY(QVariantList rewards READ rewards CONSTANT)
  Q_PROPERTY(QVariantList heroes READ heroes CONSTANT)
  Q_PROPERTY(QVariantList detailedHeroes READ detailedHeroes CONSTANT)
  Q_PROPERTY(zv::ParticleEmitter* expParticles READ expParticles CONSTANT)
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Label, arenaName)
  ZV_WIDGET(zv::Group, victoryObject)
  ZV_WIDGET(zv::Group, defeatObject)
  ZV_WIDGET(zv::Label, expObtained)
  ZV_WIDGET(zv::Label, goldObtained)
  ZV_WIDGET(zv::Group, goldRewardIcon)
  ZV_WIDGET(zv::Group, smallIngredientBorder)
  ZV_WIDGET(zv::Group, largeIngredientBorder)
  ZV_WIDGET(zv::Label, purificationCount)
  ZV_WIDGET(zv::Picture, purificationCountImage)
  ZV_WIDGET(zv::Button, setupButton)
  ZV_WIDGET(zv::Button, practiceButton)
  ZV_WIDGET(zv::Button, repeatButton)
  ZV_WIDGET(zv::Button, restAndRepeatButton)
  ZV_WIDGET(zv::Button, purifyButton)
  ZV_WIDGET(zv::Button, shareFightButton)
  ZV_WIDGET(zv::Button, replayButton)
  ZV_WIDGET(zv::Button, logButton)
  ZV_WIDGET(zv::Button, closeButton)
  // Shows the detailed hero rows in place of the simple ones.
  ZV_WIDGET(zv::Toggle, detailsToggle)
  // The rest-and-repeat popup.
  ZV_WIDGET(zv::Button, confirmRestAllAndRepeatButton)
  ZV_WIDGET(zv::Group, ticketGroup)
  ZV_WIDGET(zv::Button, confirmRestAllAndRepeatButtonTickets)
  ZV_WIDGET(zv::Button, confirmRestExhaustedAndRepeatButton)
  ZV_WIDGET(zv::Label, instantRestAllGemCosts)
  ZV_WIDGET(zv::Label, instantRestExhaustedGemCosts)
  ZV_WIDGET(zv::Label, instantRestAllTicketCosts)
  ZV_WIDGET(zv::Button, confirmCloseButton)

 public:
  static constexpr int kRewardIcons = 8;
  static constexpr int kHeroRows = 4;
  static constexpr float kRevealStep = 0.2f;

  // Starts closed.
  UIPostFightPanel();
  ~UIPostFightPanel() override;

  // `giveRewards`: a fight collected now (false for a recent fight); the button's current arena is used
  // when `arena` is null. `stats`: the heroes' results as a recent fight kept them, in the fight's
  // order; null builds them from the heroes. `heroPlaces`: where the heroes stood in that fight, in the
  // same order; null takes their places now (a fight collected now, whose heroes have not moved since).
  void Activate(UIArenaIcon* icon, const FightResults& results, bool giveRewards, Arena* arena,
                const std::vector<EntityPostCombatStats>* stats = nullptr,
                const std::vector<CombatPosition>* heroPlaces = nullptr);
  void Refresh();
  void RefreshAdventurersAndButtons();
  int RefreshAdventurers(bool checkRepeatQuest, bool showStaminaBar,
                         const std::vector<EntityPostCombatStats>* stats = nullptr);
  void RefreshButtons(int readyAdventurers);
  void HideButtons();

  void OnRepeatButtonClicked();
  void OnRestAllAndRepeatClicked();
  void OnRestAllAndRepeatTicketsClicked();
  void OnRestExhaustedAndRepeatClicked();
  void OnSetupButtonClicked();
  void OnPracticeAgainClicked();
  void OnPurifyButtonClicked();
  void Purify();
  void OnShowReplayClicked();
  void OnShareFightButtonClick();
  void OpenLog();
  void Retry(bool isPractice);
  void OnItemClicked(const UIItemIcon& icon);

  // The experience of a won fight of `arena` at this empower level.
  static int ExpOfFight(const Arena& arena, int empowerLevel);
  // The texts of one hero's results, from its fight statistics.
  static EntityPostCombatStats CreateStats(const Entity& hero);

  // ---- What tests and the view read --------------------------------------------------------
  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& BackableObject() { return backable_; }
  UIBackableObject* confirmScreen() { return &confirm_.screen; }
  bool ConfirmOpen() const { return confirm_.active(); }
  QVariantList rewards();
  QVariantList heroes();
  QVariantList detailedHeroes();
  ParticleEmitter* expParticles() { return &expParticles_; }
  UIItemIcon& Reward(int i) { return *rewardIcons_[static_cast<std::size_t>(i)]; }
  PostFightHeroRow& HeroRow(int i) { return heroRows_[static_cast<std::size_t>(i)]; }
  PostFightHeroRow& DetailedHeroRow(int i) { return detailedRows_[static_cast<std::size_t>(i)]; }
  bool IsRecentFight() const { return isRecentFight_; }
  int CurrentExpGained() const { return currentExpGained_; }
  int CurrentRestAllCost() const { return currentRestAllCost_; }
  int CurrentRestExhaustedCost() const { return currentRestExhaustedCost_; }
  int CurrentRestAllCostTickets() const { return currentRestAllCostTickets_; }
  bool Repeating() const { return repeating_; }

 protected:
  void OnDisable() override;
  void OnEnable() override;
  void Update(float dt) override;

 private:
  // The rest-and-repeat popup: its own screen component over the panel.
  struct ConfirmPanel : Node {
    ConfirmPanel() : Node(QStringLiteral("ConfirmRestAndRepeat"), false), screen(*this, {.tab = Tabs::Global}) {}
    UIBackableObject screen;
  };

  void ShowRewards(int goldReward);
  void SetEternalHealth(const FightResults& results);
  void SetEntityHealthFromReplay(PostFightHeroRow& row, CombatPosition fought);
  void FillRow(PostFightHeroRow& row, Entity& hero, const EntityPostCombatStats* stats);
  void RestAndRepeat(int goldCost, bool tickets, bool (*pick)(const Entity&));
  bool CanRepeat() const;
  void StartRepeat();
  Routine ActivateIngredientIcons();
  Routine Repeat();
  // The repeat's fight start; false when it failed and was undone.
  bool RunRepeatedFight();
  void Close();
  void Bind(Button& button, void (UIPostFightPanel::*action)());

  UIBackableObject backable_;
  ConfirmPanel confirm_;
  ParticleEmitter expParticles_;
  std::vector<UIItemIcon*> rewardIcons_;
  std::array<PostFightHeroRow, kHeroRows> heroRows_;
  std::array<PostFightHeroRow, kHeroRows> detailedRows_;
  std::vector<Connection> bindings_;

  Arena* currentArena_ = nullptr;
  std::optional<FightResults> currentResults_;
  std::vector<CombatPosition> currentPlaces_;
  UIArenaIcon* currentIcon_ = nullptr;
  ItemList currentItemRewards_;
  int currentRestAllCost_ = 0;
  int currentRestAllCostTickets_ = 0;
  int currentRestExhaustedCost_ = 0;
  bool isRecentFight_ = false;
  int currentExpGained_ = 0;
  float currentExpGainedLerp_ = 0;
  bool repeating_ = false;  // a repeat is under way: further taps start nothing
};

}  // namespace zv
