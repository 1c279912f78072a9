#pragma once
// Recruitment: the heroes the player can recruit now, the selected one in full (picture, backstory,
// style, paths and the recipes it unlocks) with its price in gold or gems, and the recruit button. The
// entries hold copies of the heroes, so nothing shown here changes a real hero. The new-hero popup
// announces heroes that just became available, one after the other.
#include <QVariantList>
#include <memory>
#include <vector>

#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/roster/UIItemIcon.h"
#include "ui/shell/UIBackableObject.h"
#include "ui/shell/UIGetGemsButton.h"

namespace zv {

class Adventurer;
class UIAdventurerRecruitementPanel;

// One entry of the list.
class UIAdventurerRecruitmentIcon : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(RecruitEntryState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Picture, portrait)
  ZV_WIDGET(zv::Label, name)
  ZV_WIDGET(zv::Label, goldCost)
  ZV_WIDGET(zv::Picture, costIcon)
  ZV_WIDGET(zv::Widget, grayPanel)
  ZV_WIDGET(zv::Button, button)

 public:
  UIAdventurerRecruitmentIcon(UIAdventurerRecruitementPanel& panel, QString name);
  ~UIAdventurerRecruitmentIcon() override;
  void Init(const Adventurer& adventurer);
  void SetSelected(bool selected) { grayPanel_.SetShown(!selected); }
  void OnClicked();
  const Adventurer* GetAdventurer() const { return adventurer_.get(); }

 private:
  UIAdventurerRecruitementPanel& panel_;
  std::unique_ptr<Adventurer> adventurer_;
  Connection tapped_;
};

class UIAdventurerRecruitementPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(RecruitmentState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList entries READ entries CONSTANT)
  Q_PROPERTY(QVariantList recipeIcons READ recipeIcons CONSTANT)
  Q_PROPERTY(zv::UIGetGemsButton* getGemsButton READ getGemsButton CONSTANT)
  ZV_WIDGET(zv::Label, adventurerName)
  ZV_WIDGET(zv::Label, backstory)
  ZV_WIDGET(zv::Label, styleDescription)
  ZV_WIDGET(zv::Label, pathText)
  ZV_WIDGET(zv::Picture, adventurerImage)
  ZV_WIDGET(zv::Button, recruitButton)
  ZV_WIDGET(zv::Label, price)
  ZV_WIDGET(zv::Picture, priceIcon)
  ZV_WIDGET(zv::Widget, fancyObject)
  ZV_WIDGET(zv::Widget, recipesObject)
  ZV_WIDGET(zv::Label, unlockText)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  static constexpr int kEntries = 22;
  static constexpr int kRecipeIcons = 6;

  UIAdventurerRecruitementPanel();

  UIBackableObject* screen() { return &backable_; }
  QVariantList entries() const;
  QVariantList recipeIcons() const;
  UIGetGemsButton* getGemsButton() { return &getGems_; }

  void RefreshAdventurersList();
  void OnIconClicked(UIAdventurerRecruitmentIcon& icon);
  void RefreshRecruitButtons();
  void RecruitAdventurer();
  // A recipe's picture: the card of the item it makes.
  void OnItemClicked(UIItemIcon& icon);
  const std::vector<UIItemIcon*>& RecipeIcons() const { return recipes_; }

  // Paid in gems (and once per player), or in gold like every other hero.
  static bool PaidInGems(const Adventurer& hero);
  static bool RecruitedBefore(const Adventurer& hero);
  const Adventurer* Selected() const { return currentIcon_ ? currentIcon_->GetAdventurer() : nullptr; }
  // Runs once the screen has hidden: the roster shows the new hero.
  Event<> Hidden;

 protected:
  void OnEnable() override { RefreshAdventurersList(); }
  void OnDisable() override;

 private:
  UIBackableObject backable_;
  std::vector<UIAdventurerRecruitmentIcon*> icons_;
  std::vector<UIItemIcon*> recipes_;
  UIGetGemsButton getGems_;
  UIAdventurerRecruitmentIcon* currentIcon_ = nullptr;
  std::vector<Connection> taps_;
};

// Announces newly available heroes, one after the other.
class UINewAdventurerPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(NewHeroState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Label, heroNameField)
  ZV_WIDGET(zv::Picture, heroPortraitImage)
  ZV_WIDGET(zv::Button, continueButton)

 public:
  UINewAdventurerPanel();
  UIBackableObject* screen() { return &backable_; }
  void AddAdventurer(const Adventurer& adventurer);
  void Continue();
  int Queued() const { return static_cast<int>(newAdventurers_.size()); }

 protected:
  void OnDisable() override { newAdventurers_.clear(); }

 private:
  void Show(const Adventurer& adventurer);

  UIBackableObject backable_;
  std::vector<const Adventurer*> newAdventurers_;
  Connection tapped_;
};

}  // namespace zv
