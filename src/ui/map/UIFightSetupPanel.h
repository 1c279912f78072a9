#pragma once
// The team setup, the last screen before an arena fight: the arena's enemies at their combat
// positions on the right, four hero slots on the left, the hero picker, a stats card for the hero and
// one for the enemy looked at, the empower level, sharing, and the hold-to-start button. Holding it
// runs the start routine: the two sides are built, the zone manager computes the whole fight, the arena
// button gets the results and a save is requested. A second stage opens with the first stage's heroes
// only and offers a hold-to-abandon button.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QVariantList>

#include "core/Enums.h"
#include "ui/kit/Clips.h"
#include "ui/kit/Node.h"
#include "ui/kit/Routine.h"
#include "ui/kit/Widgets.h"
#include "ui/map/TargetingPreview.h"
#include "ui/map/UIEntityIcon.h"
#include "ui/map/UIEntityStatsPanel.h"
#include "ui/map/UIFightSkillIcon.h"
#include "ui/map/UIHeroFightSelectionPanel.h"
#include "ui/map/UIRestAndLoadPanel.h"
#include "ui/map/UIStartFightButton.h"
#include "ui/roster/UIItemIcon.h"
#include "ui/shell/AutoFade.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Ability;
class Adventurer;
class Arena;
class CalculatingFightPanel;
class Entity;
class PreFightGame;
class SetupArenaIcon;
class UIPreFightPanel;

// What the setup reaches of screens that other parts of the interface own; each may be missing.
struct FightSetupLinks {
  std::function<bool()> abilityPanelOpen;
  std::function<void()> hideAbilityPanel;
  std::function<bool()> equipmentSelectionOpen;
  std::function<void()> closeEquipmentSelection;
  // Opens the hero page; the setup hears once when it closes.
  std::function<void(Adventurer&, std::function<void()> closed)> openHeroPage;
  std::function<void(const std::vector<Entity*>& heroes, Arena& arena)> shareFight;
  // The guided fight overlay: its blocker is up; hide the overlay, its step 9 and the blocker.
  std::function<bool()> combatTutorialBlocking;
  std::function<void()> hideCombatTutorial;
  // The roster heals the hero at once and pays: `cost` gold, or one rest ticket when negative.
  std::function<void(Entity& hero, int cost)> useHealingPotion;
};

class UIFightSetupPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(FightSetupState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList leftIcons READ leftIconObjects CONSTANT)
  Q_PROPERTY(QVariantList rightIcons READ rightIconObjects CONSTANT)
  Q_PROPERTY(QVariantList enemySkills READ enemySkillObjects CONSTANT)
  Q_PROPERTY(QVariantList enemySkills2 READ enemySkill2Objects CONSTANT)
  Q_PROPERTY(zv::Node* enemy4Skills READ enemy4Skills CONSTANT)
  Q_PROPERTY(zv::Node* enemy5Skills READ enemy5Skills CONSTANT)
  Q_PROPERTY(QVariantList heroSkills READ heroSkillObjects CONSTANT)
  Q_PROPERTY(QVariantList heroSkills2 READ heroSkill2Objects CONSTANT)
  Q_PROPERTY(zv::UIHeroFightSelectionPanel* picker READ picker CONSTANT)
  Q_PROPERTY(zv::UIEntityStatsPanel* heroCard READ heroCard CONSTANT)
  Q_PROPERTY(zv::UIEntityStatsPanel* enemyCard READ enemyCard CONSTANT)
  Q_PROPERTY(zv::UIStartFightButton* startButton READ startButton CONSTANT)
  Q_PROPERTY(zv::UIStartFightButton* abandonButton READ abandonButton CONSTANT)
  Q_PROPERTY(zv::UIBackableObject* startScreen READ startScreen CONSTANT)
  Q_PROPERTY(zv::UIBackableObject* shareScreen READ shareScreen CONSTANT)
  Q_PROPERTY(zv::AutoFade* noAdventurers READ noAdventurers CONSTANT)
  Q_PROPERTY(zv::Node* shareNode READ shareNode CONSTANT)
  ZV_WIDGET(zv::Label, titleText)
  ZV_WIDGET(zv::Button, backButton)  // back to the map, as the back key
  ZV_WIDGET(zv::Picture, backgroundImage)
  ZV_WIDGET(zv::Widget, aetherImage)
  ZV_WIDGET(zv::Button, empowerButton)
  ZV_WIDGET(zv::Label, empowerCount)
  ZV_WIDGET(zv::Button, shareButton)
  ZV_WIDGET(zv::Button, backdrop)
  ZV_WIDGET(zv::Button, heroPageButton)
  ZV_WIDGET(zv::Button, removeHeroButton)
  ZV_WIDGET(zv::Picture, fifthSkillIcon)
  ZV_WIDGET(zv::Widget, hero4Skills)
  ZV_WIDGET(zv::Widget, hero5Skills)
  ZV_WIDGET(zv::Pose, heroesPose)
  ZV_WIDGET(zv::Pose, enemiesPose)
  ZV_WIDGET(zv::Pose, titlePose)
  // The saved team of the arena.
  Q_PROPERTY(zv::AutoFade* loadFailPanel READ loadFailPanel CONSTANT)
  Q_PROPERTY(zv::UIRestAndLoadPanel* restAndLoadPanel READ restAndLoadPanel CONSTANT)
  ZV_WIDGET(zv::Widget, saveLoadButtons)
  ZV_WIDGET(zv::Button, saveButton)
  ZV_WIDGET(zv::Button, loadButton)

 public:
  static constexpr const char* kIntroClip = "Intro";

  UIFightSetupPanel(PreFightGame& game, CalculatingFightPanel* calculating);

  // The share button shows only when sharing is there to take it.
  void SetLinks(FightSetupLinks links) {
    links_ = std::move(links);
    shareButton_.SetShown(static_cast<bool>(links_.shareFight));
  }
  // The empower window shared with the arena information; the setup's level goes through it.
  void SetEmpowerWindow(UIPreFightPanel* window) { empowerWindow_ = window; }

  void Activate(Arena* arena, SetupArenaIcon* icon, int empowerLevel, std::vector<Entity*> adventurers, bool forceAnim,
                bool practiceFight, bool invincible);
  void SelectHero(CombatPosition position, Entity* entity);
  void RemoveHero(bool hideStats);
  void OnRemoveHeroTapped();
  void OnLeftIconClicked(UIEntityIcon& icon);
  void OnRightIconClicked(UIEntityIcon& icon);
  void UnselectEnemy();
  void UnselectHero();
  void UnselectAll();
  void ShowHeroDescription();
  void ShowHeroPage();
  void OnAdventurerPageClosed();
  void OnHeroSelectClosed();
  void ResfreshEnemyStatPanel(Entity* entity);
  void ResetPanels();
  void ClearSelectedIcons();
  void RefreshAdventurerCount();
  void PlayIntroAnimations();
  void EnableNoAdventurersPanel();
  void DisableNoAdventurersPanel();
  void OnShareFightButtonClick();
  void SetEmpower(int level);
  // Runs the start routine (the start button's hold).
  void StartFight();
  void AbandonFight();

  // The arena's saved team (UIFightSetupSaving.cpp): the heroes shown, their places, their runes and the
  // empower level are stored with the arena; loading places them again, re-equips the runes found in
  // the inventory and offers to rest saved heroes who are resting.
  void SaveSetup();
  void LoadSetup();
  void OpenRestAndLoadPanel();
  void RestGoldAndLoadFight();
  void RestTicketsAndLoadFight();

  // The targeting preview: a skill of a hero on the card or of the enemy looked at is described, and
  // its description closed. Only the shown setup previews.
  void OnAbilitySelected(Ability* ability);
  void OnAbilityUnselected();
  const TargetingPreview& Preview() const { return preview_; }
  // Item icons elsewhere on the hero card that show the selected hero's skills (the rune slots of the
  // hero screens); they pulse with the setup's own.
  void AddHeroSkillIcons(std::vector<UIItemIcon*> row) { preview_.AddHeroSkillIcons(std::move(row)); }
  // Opens the ability popup for an enemy skill icon.
  void SetSkillDescription(std::function<void(UIFightSkillIcon&)> describe) { describeSkill_ = std::move(describe); }

  Arena* CurrentArena() const { return currentArena_; }
  SetupArenaIcon* CurrentArenaIcon() const { return currentArenaIcon_; }
  int AdventurerCount() const { return adventurerCount_; }
  int EmpowerLevel() const { return empowerLevel_; }
  bool IsPracticeFight() const { return isPracticeFight_; }
  bool InvincibleFight() const { return invincibleFight_; }
  Entity* SelectedAdventurer() const { return selectedAdventurer_; }
  UIEntityIcon* SelectedRightIcon() const { return currentSelectedRightIcon_; }
  UIEntityIcon& LeftIcon(int i) { return *leftIcons_[static_cast<std::size_t>(i)]; }
  UIEntityIcon& RightIcon(int i) { return *rightIcons_[static_cast<std::size_t>(i)]; }
  ClipPlayer& Animations() { return animations_; }

  UIBackableObject* screen() { return &backable_; }
  UIHeroFightSelectionPanel* picker() { return picker_; }
  UIEntityStatsPanel* heroCard() { return heroCard_; }
  UIEntityStatsPanel* enemyCard() { return enemyCard_; }
  UIStartFightButton* startButton() { return startButton_; }
  UIStartFightButton* abandonButton() { return abandonButton_; }
  UIBackableObject* startScreen() { return startScreen_.get(); }
  UIBackableObject* shareScreen() { return shareScreen_.get(); }
  AutoFade* noAdventurers() { return noAdventurers_; }
  Node* shareNode() { return shareNode_; }
  AutoFade* loadFailPanel() { return loadFailPanel_; }
  UIRestAndLoadPanel* restAndLoadPanel() { return restAndLoadPanel_; }
  QVariantList leftIconObjects() const;
  QVariantList rightIconObjects() const;
  QVariantList enemySkillObjects() const;
  QVariantList enemySkill2Objects() const;
  Node* enemy4Skills() { return enemy4Skills_; }
  Node* enemy5Skills() { return enemy5Skills_; }
  // The enemy's skills: four, or five for an enemy with a fifth skill.
  const std::vector<UIFightSkillIcon*>& EnemySkills() const { return enemySkills_; }
  const std::vector<UIFightSkillIcon*>& EnemySkills2() const { return enemySkills2_; }
  QVariantList heroSkillObjects() const;
  QVariantList heroSkill2Objects() const;
  // The selected hero's skills, as the items that grant them: four, or five for a Spellweaver.
  const std::vector<UIItemIcon*>& HeroSkills() const { return heroSkills_; }
  const std::vector<UIItemIcon*>& HeroSkills2() const { return heroSkills2_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  bool PositionEnabled(CombatPosition position) const;
  void ShowEnemySkills(Entity& enemy);
  void ShowHeroSkills(Entity* entity);
  // Step 4 and 5 of the start routine: the fight is computed, whatever happens Locked drops.
  void ComputeFight(const std::vector<Entity*>& left, const std::vector<Entity*>& right);
  Routine CalculateThenStart(std::vector<Entity*> left, std::vector<Entity*> right);
  bool EquipmentSelectionOpen() const { return links_.equipmentSelectionOpen && links_.equipmentSelectionOpen(); }
  void HideAbilityPanel() {
    if (links_.hideAbilityPanel) links_.hideAbilityPanel();
  }
  void BuildSaveLoad();
  void RefreshSaveLoadButtons();
  void RefreshSaveLoadInteractable();
  void ShowLoadMessage(const char* text);
  Adventurer* RecruitedHero(int adventurerID);

  PreFightGame& game_;
  CalculatingFightPanel* calculating_;
  UIPreFightPanel* empowerWindow_ = nullptr;
  FightSetupLinks links_;
  ClipPlayer& animations_;
  UIBackableObject backable_;
  std::vector<UIEntityIcon*> leftIcons_;
  std::vector<UIEntityIcon*> rightIcons_;
  Node* enemy4Skills_;
  Node* enemy5Skills_;
  std::vector<UIFightSkillIcon*> enemySkills_, enemySkills2_;
  std::function<void(UIFightSkillIcon&)> describeSkill_;
  std::vector<UIItemIcon*> heroSkills_, heroSkills2_;
  UIHeroFightSelectionPanel* picker_;
  UIEntityStatsPanel* heroCard_;
  UIEntityStatsPanel* enemyCard_;
  UIStartFightButton* startButton_;
  UIStartFightButton* abandonButton_;
  Node* shareNode_;
  std::unique_ptr<UIBackableObject> startScreen_;
  std::unique_ptr<UIBackableObject> shareScreen_;
  AutoFade* noAdventurers_;
  AutoFade* loadFailPanel_ = nullptr;
  UIRestAndLoadPanel* restAndLoadPanel_ = nullptr;
  std::vector<Connection> connections_;
  TargetingPreview preview_{leftIcons_, rightIcons_};

  Arena* currentArena_ = nullptr;
  SetupArenaIcon* currentArenaIcon_ = nullptr;
  std::vector<Entity*> lockedAdventurers_;
  UIEntityIcon* currentSelectedLeftIcon_ = nullptr;
  UIEntityIcon* currentSelectedRightIcon_ = nullptr;
  CombatPosition selectedPosition_ = CombatPosition::NONE;
  Entity* selectedAdventurer_ = nullptr;
  int adventurerCount_ = 0;
  int empowerLevel_ = 0;
  bool isPracticeFight_ = false;
  bool invincibleFight_ = false;
  bool starting_ = false;  // the start routine runs
};

}  // namespace zv
