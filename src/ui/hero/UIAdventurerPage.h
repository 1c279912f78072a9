#pragma once
// The page of one recruited hero: its card with the equipment slots, its stats, its backstory, the way
// to its paths, five equipment sets switched with one tap, looks bought with gems, the recommendation
// switch with the hero's guide, and a swipe to the previous or next hero. Screens that open it hear
// when it closes (OnClosedEvent).
//
// UIAdventurerEquipmentPanel holds the page's second card, the hero's stats with their values, which
// the share card shows too.
#include <QVariantList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "core/Event.h"
#include "ui/hero/UIAdventurerEquipmentIcon.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/map/UIEntityStatsPanel.h"
#include "ui/shell/UIBackableObject.h"
#include "ui/shell/UIGetGemsButton.h"

namespace zv {

class Adventurer;

class UIAdventurerEquipmentPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(HeroStatsState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIEntityStatsPanel* card READ card CONSTANT)
 public:
  UIAdventurerEquipmentPanel();
  UIEntityStatsPanel* card() { return &card_; }
  // Shows the hero's stats; the card reads its hero itself once it has one.
  void Refresh(Adventurer* adventurer);

 private:
  UIEntityStatsPanel card_;
};

// One set button: its picture, tinted for the set worn, and its tap.
class EquipmentSetState : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(EquipmentSetState)
  QML_UNCREATABLE("owned by the hero page")
  ZV_WIDGET(zv::Picture, icon)
  ZV_WIDGET(zv::Button, button)
 public:
  using QObject::QObject;
};

// One look's thumbnail.
class SkinThumbState : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(SkinThumbState)
  QML_UNCREATABLE("owned by the hero page")
  ZV_WIDGET(zv::Picture, picture)
  ZV_WIDGET(zv::Button, button)
  ZV_WIDGET(zv::Widget, highlight)
 public:
  using QObject::QObject;
};

// A small popup of the hero page: a title, a text and its buttons.
class HeroPagePopup : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(HeroPagePopupState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Label, text)
  ZV_WIDGET(zv::Button, confirm)
  ZV_WIDGET(zv::Button, close)
 public:
  explicit HeroPagePopup(QString name);
  UIBackableObject* screen() { return &backable_; }
  void Open() { backable_.Enable(false, true, false); }
  void Close() { backable_.Disable(false, true, true, false); }

 private:
  UIBackableObject backable_;
  Connection closed_;
};

class UIAdventurerPage : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(HeroPageState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIEntityStatsPanel* heroCard READ heroCard CONSTANT)
  Q_PROPERTY(zv::HeroEquipmentSlots* equipmentSlots READ equipmentSlots CONSTANT)
  Q_PROPERTY(zv::UIAdventurerEquipmentPanel* equipmentPanel READ equipmentPanel CONSTANT)
  Q_PROPERTY(QVariantList equipmentSets READ equipmentSets CONSTANT)
  Q_PROPERTY(QVariantList skins READ skins CONSTANT)
  Q_PROPERTY(zv::HeroPagePopup* guidePanel READ guidePanel CONSTANT)
  Q_PROPERTY(zv::HeroPagePopup* confirmBuySkinPanel READ confirmBuySkinPanel CONSTANT)
  Q_PROPERTY(zv::UIGetGemsButton* confirmBuySkinButton READ confirmBuySkinButton CONSTANT)
  ZV_WIDGET(zv::Label, backstory)
  ZV_WIDGET(zv::Widget, levelUpPlus)
  ZV_WIDGET(zv::Button, pathButton)
  ZV_WIDGET(zv::Widget, pathGray)
  ZV_WIDGET(zv::Widget, setSelector)
  ZV_WIDGET(zv::Button, buySkinButton)
  ZV_WIDGET(zv::Label, buySkinCost)
  ZV_WIDGET(zv::Label, buySkinCost2)
  ZV_WIDGET(zv::Toggle, useRecommendationsToggle)
  ZV_WIDGET(zv::Widget, recommendationButton)
  ZV_WIDGET(zv::Button, characterGuideButton)
  ZV_WIDGET(zv::Button, skillDescriptionButton)
  ZV_WIDGET(zv::ScrollView, scroll)
  ZV_WIDGET(zv::Button, backButton)
  // Shares a picture of the hero's card; the scene binds it, and it hides while nothing shares.
  ZV_WIDGET(zv::Button, shareButton)

 public:
  static constexpr int kSkinThumbnails = 6;
  // A swipe counts once the content is dragged this far to a side, and is taken when it comes back.
  static constexpr double kSwipe = 100;

  UIAdventurerPage();
  ~UIAdventurerPage() override;

  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& BackableObject() { return backable_; }
  UIEntityStatsPanel* heroCard() { return &statsPanel_; }
  HeroEquipmentSlots* equipmentSlots() { return &slots_; }
  UIAdventurerEquipmentPanel* equipmentPanel() { return &equipmentPanel_; }
  HeroPagePopup* guidePanel() { return &guidePanel_; }
  HeroPagePopup* confirmBuySkinPanel() { return &confirmBuySkinPanel_; }
  UIGetGemsButton* confirmBuySkinButton() { return &confirmBuySkinButton_; }
  QVariantList equipmentSets() const;
  QVariantList skins() const;
  EquipmentSetState& SetButton(int set) { return *sets_.at(static_cast<std::size_t>(set)); }
  SkinThumbState& SkinThumb(int index) { return *skins_.at(static_cast<std::size_t>(index)); }

  Adventurer* CurrentAdventurer() const { return currentAdventurer_; }
  void SetCurrentAdventurer(Adventurer* hero) { currentAdventurer_ = hero; }
  int CurrentSet() const { return currentSet_; }
  int CurrentSkin() const { return currentSkin_; }

  void Activate(Adventurer& adventurer);
  void Refresh();
  void SetCurrentEquipmentSet(int set) { SetCurrentEquipmentSet(set, true); }
  void SetCurrentEquipmentSet(int set, bool reload);
  void LoadEquipmentSet(int set);
  void OnSkinTapped(int index);
  void BuySkin();
  void OnRecommendationChanged(bool value);
  void OpenCharacterGuide();
  void OpenSkillDescription();
  void OnEquipmentChanged();
  void PreviousAdventurer();
  void NextAdventurer();
  // Run whenever the page is current again after a screen over it closed. The page has no motion of
  // its own to restart, so it does nothing.
  void RefreshAnimation() {}

  // Raised each time the page is hidden.
  Event<> OnClosedEvent;
  // Set by the scene: the path screen redraws for the page's hero, and an automatic tutorial is
  // offered.
  std::function<void()> refreshPaths;
  std::function<void(AutoTutorials)> showTutorial;

 protected:
  void OnEnable() override { Refresh(); }
  void OnDisable() override;

 private:
  void OnScroll(double x);
  void HighlightSkin();
  int IndexOfCurrent() const;

  UIBackableObject backable_;
  UIEntityStatsPanel statsPanel_;
  HeroEquipmentSlots slots_;
  UIAdventurerEquipmentPanel equipmentPanel_;
  HeroPagePopup guidePanel_;
  HeroPagePopup confirmBuySkinPanel_;
  UIGetGemsButton confirmBuySkinButton_;
  std::array<std::unique_ptr<EquipmentSetState>, 5> sets_;
  std::array<std::unique_ptr<SkinThumbState>, kSkinThumbnails> skins_;
  Adventurer* currentAdventurer_ = nullptr;
  int currentSet_ = 0;
  int currentSkin_ = 0;
  bool dragRight_ = false;
  bool dragLeft_ = false;
  std::vector<Connection> taps_;
};

}  // namespace zv
