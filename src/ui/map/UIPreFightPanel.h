#pragma once
// The arena information, opened by a tap on an arena button that is ready to fight: the arena's name,
// level, description and tip, the kills left to the next harvest, the rewards it may drop, its enemies
// by combat position, the empower window, and the purify action that lowers the arena's level by one
// harvest for gold or gems. From it the player goes on to the team setup or to practice.
//
// Beside it: the practice panel (unlocked once for gems; a practice setup, heroes invincible on
// request) and the enemy description.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QVariantList>

#include "ui/kit/Clips.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/map/UIEntityIcon.h"
#include "ui/roster/UIItemIcon.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Arena;
class Entity;
class InventoryItem;
class PreFightGame;
class SetupArenaIcon;
class UIFightSetupPanel;

class UIEnemyDescriptionPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(EnemyDescriptionState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIEntityIcon* icon READ icon CONSTANT)
  ZV_WIDGET(zv::Label, name)
  ZV_WIDGET(zv::Label, description)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  UIEnemyDescriptionPanel();
  void Refresh(Entity* enemy);
  Entity* Enemy() const { return enemy_; }
  UIBackableObject* screen() { return &backable_; }
  UIEntityIcon* icon() { return icon_; }

 private:
  UIBackableObject backable_;
  UIEntityIcon* icon_;
  Entity* enemy_ = nullptr;
  Connection close_;
};

class UIPreFightPanel;

class UIPracticeFightPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(PracticeFightState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Label, costText)
  ZV_WIDGET(zv::Button, unlockButton)
  ZV_WIDGET(zv::Button, setupButton)
  ZV_WIDGET(zv::Widget, gemImage)
  ZV_WIDGET(zv::Toggle, invincibleToggle)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  UIPracticeFightPanel(PreFightGame& game, UIPreFightPanel& information, UIFightSetupPanel& setup);
  void Activate(SetupArenaIcon* currentIcon);
  void OnUnlockTapped();
  void OnSetupTapped();
  UIBackableObject* screen() { return &backable_; }

 private:
  UIBackableObject backable_;
  PreFightGame& game_;
  UIPreFightPanel& information_;
  UIFightSetupPanel& setup_;
  SetupArenaIcon* currentIcon_ = nullptr;
  std::vector<Connection> connections_;
};

class UIPreFightPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(PreFightState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIBackableObject* purifyScreen READ purifyScreen CONSTANT)
  Q_PROPERTY(zv::UIBackableObject* empowerScreen READ empowerScreen CONSTANT)
  Q_PROPERTY(zv::Node* purifyPanel READ purifyPanel CONSTANT)
  Q_PROPERTY(zv::Node* empowerWindow READ empowerWindow CONSTANT)
  Q_PROPERTY(QVariantList rewards READ rewardObjects CONSTANT)
  Q_PROPERTY(QVariantList enemies READ enemyObjects CONSTANT)
  Q_PROPERTY(zv::UIPracticeFightPanel* practicePanel READ practicePanel CONSTANT)
  Q_PROPERTY(zv::UIEnemyDescriptionPanel* enemyDescription READ enemyDescription CONSTANT)
  ZV_WIDGET(zv::Label, nameText)
  ZV_WIDGET(zv::Label, descriptionText)
  ZV_WIDGET(zv::Button, closeButton)  // back to the map, as the back key
  ZV_WIDGET(zv::Label, tipTitle)
  ZV_WIDGET(zv::Label, tipDescription)
  ZV_WIDGET(zv::Label, empowerNumberText)
  ZV_WIDGET(zv::Label, empowerValuesText)
  ZV_WIDGET(zv::Label, purifyGoldText)
  ZV_WIDGET(zv::Label, purifyGemsText)
  ZV_WIDGET(zv::Label, purifyLevelText)
  ZV_WIDGET(zv::Label, harvestCountText)
  ZV_WIDGET(zv::Picture, harvestCountImage)
  ZV_WIDGET(zv::Button, fightButton)
  ZV_WIDGET(zv::Button, purifyButton)
  ZV_WIDGET(zv::Button, empowerButton)
  ZV_WIDGET(zv::Button, confirmPurifyGoldButton)
  ZV_WIDGET(zv::Button, confirmPurifyGemsButton)
  ZV_WIDGET(zv::Button, closePurifyButton)
  ZV_WIDGET(zv::Button, practiceButton)
  ZV_WIDGET(zv::Widget, rewardsPanel)
  ZV_WIDGET(zv::Button, incrementEmpowerButton)
  ZV_WIDGET(zv::Button, decrementEmpowerButton)
  ZV_WIDGET(zv::Button, closeEmpowerButton)
  ZV_WIDGET(zv::Pose, titleTipPose)
  ZV_WIDGET(zv::Pose, tipPose)

 public:
  static constexpr int kRewardSlots = 6;
  static constexpr const char* kTipClip = "Tip";

  UIPreFightPanel(PreFightGame& game, UIFightSetupPanel& setup);

  // Shows an item reward on the plain item card (the item screens' popup).
  std::function<void(const InventoryItem&)> showItem;

  void Activate(Arena* arena, SetupArenaIcon* icon);
  void RefreshLevel();
  void RefreshEmpowerWindow(int newEmpower);
  void IncrementEmpower();
  void DecrementEmpower();
  void OnSetupClicked();
  void OnPurifyGoldClicked();
  void OnPurifyGemsClicked();
  void OnPurifyClicked();
  void OnPracticeFightTapped();
  // The empower window (on the information and on the setup).
  void OpenEmpowerWindow();

  int CurrentEmpower() const { return currentEmpower_; }
  Arena* CurrentArena() const { return currentArena_; }
  SetupArenaIcon* CurrentIcon() const { return currentIcon_; }
  int PurifyGoldPrice() const;
  int PurifyGemsPrice() const;
  UIEntityIcon& EnemyIcon(int i) { return *enemyIcons_[static_cast<std::size_t>(i)]; }
  UIItemIcon& Reward(int i) { return *rewards_[static_cast<std::size_t>(i)]; }
  ClipPlayer& TipClips() { return tipClips_; }

  UIBackableObject* screen() { return &backable_; }
  UIBackableObject* purifyScreen() { return purifyScreen_.get(); }
  UIBackableObject* empowerScreen() { return empowerScreen_.get(); }
  UIPracticeFightPanel* practicePanel() { return practice_; }
  Node* purifyPanel() { return purifyNode_; }
  Node* empowerWindow() { return empowerNode_; }
  UIEnemyDescriptionPanel* enemyDescription() { return enemyDescription_; }
  QVariantList rewardObjects() const;
  QVariantList enemyObjects() const;

 protected:
  void OnDisable() override;

 private:
  float RarityFactor() const;

  PreFightGame& game_;
  UIFightSetupPanel& setup_;
  ClipPlayer& tipClips_;
  UIBackableObject backable_;
  Node* purifyNode_;
  Node* empowerNode_;
  std::unique_ptr<UIBackableObject> purifyScreen_;
  std::unique_ptr<UIBackableObject> empowerScreen_;
  std::array<UIItemIcon*, kRewardSlots> rewards_{};
  std::vector<UIEntityIcon*> enemyIcons_;
  UIPracticeFightPanel* practice_;
  UIEnemyDescriptionPanel* enemyDescription_;
  std::vector<Connection> connections_;

  Arena* currentArena_ = nullptr;
  SetupArenaIcon* currentIcon_ = nullptr;
  int currentEmpower_ = 0;
};

}  // namespace zv
