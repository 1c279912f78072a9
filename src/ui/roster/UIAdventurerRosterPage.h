#pragma once
// The roster tab's page: a fixed pool of 22 roster tiles, tile i showing the i-th recruited hero, and
// the actions on every hero at once: rest all, the instant rest of all for gold and three confirmed
// removals (runes, gear, infusions). It holds the one instant-rest popup the tiles open, the ticket row
// and the recruit button, and pays the instant rest of a single hero for every screen that heals one.
#include <QVariantList>
#include <memory>
#include <vector>

#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/roster/UIAdventurerRosterIcon.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Entity;

// The instant rest of one hero: pay gold, use a ticket or watch an advert. Opened by a tile.
class InstantRestHeroPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(InstantRestHeroState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Label, heroName)
  ZV_WIDGET(zv::Button, goldButton)
  ZV_WIDGET(zv::Label, goldCost)
  ZV_WIDGET(zv::Button, ticketButton)
  ZV_WIDGET(zv::Button, advertButton)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  InstantRestHeroPanel();
  UIBackableObject* screen() { return &backable_; }
  void Open() { backable_.Enable(false, true, false); }
  void Close() { backable_.Disable(false, true, true, false); }

 private:
  UIBackableObject backable_;
  std::vector<Connection> taps_;
};

enum class RemoveAllModes { Runes = 0, Gear = 1, Infusions = 2 };

// The confirmation of a removal from every hero.
class RemoveAllPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(RemoveAllState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Label, text)
  ZV_WIDGET(zv::Button, confirmButton)
  ZV_WIDGET(zv::Button, cancelButton)

 public:
  RemoveAllPanel();
  UIBackableObject* screen() { return &backable_; }
  void Close() { backable_.Disable(false, true, true, false); }

 private:
  UIBackableObject backable_;
  std::vector<Connection> taps_;
};

class UIAdventurerRosterPage : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(RosterPageState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
  Q_PROPERTY(zv::InstantRestHeroPanel* instantRestPanel READ instantRestPanel CONSTANT)
  Q_PROPERTY(zv::RemoveAllPanel* removeAllPanel READ removeAllPanel CONSTANT)
  ZV_WIDGET(zv::Button, recruitButton)
  ZV_WIDGET(zv::Label, recruitText)
  ZV_WIDGET(zv::Widget, restPanel)
  ZV_WIDGET(zv::Button, startRestAllButton)
  ZV_WIDGET(zv::Button, instantRestAllButton)
  ZV_WIDGET(zv::Label, instantRestCost)
  ZV_WIDGET(zv::Widget, ticketObject)
  ZV_WIDGET(zv::Label, ticketText)
  ZV_WIDGET(zv::Widget, tutorialArrow)
  ZV_WIDGET(zv::Button, removeRunesButton)
  ZV_WIDGET(zv::Button, removeGearButton)
  ZV_WIDGET(zv::Button, removeInfusionsButton)
  // The height of the list's scroll area, shorter while the rest group shows.
  ZV_STATE(double, listHeight, SetListHeight, kTallList)

 public:
  static constexpr int kMaxCharacters = 22;
  static constexpr double kTallList = 1368.7;
  static constexpr double kShortList = 1151.8;

  UIAdventurerRosterPage();
  ~UIAdventurerRosterPage() override;

  UIBackableObject* screen() { return &backable_; }
  InstantRestHeroPanel* instantRestPanel() { return &instantRestPanel_; }
  RemoveAllPanel* removeAllPanel() { return &removeAllPanel_; }
  QVariantList tiles() const;

  // Creates the pool once, then refreshes.
  void Init();
  void Refresh();
  // Heals one hero at once and pays: `cost` gold, or one rest ticket when negative. Nothing is paid
  // when the hero has no tile. The caller requests the save.
  void UseHealingPotion(const Entity& hero, int cost);
  void StartRestAll();
  void StartInstantRestAll();
  void RemoveAllRunes();
  void RemoveAllGear();
  void RemoveAllInfusions();
  void OnConfirmRemoveAllTapped();
  void RefreshRecruitButton();
  void HideRecruitButton() { recruitButton_.SetShown(false); }
  void RefreshTickets();
  void MoveIconUp(UIAdventurerRosterIcon& icon);
  void MoveIconDown(UIAdventurerRosterIcon& icon);

  const std::vector<UIAdventurerRosterIcon*>& Icons() const { return icons_; }
  std::vector<RosterTile*> RosterTiles() const { return {icons_.begin(), icons_.end()}; }
  int CurrentInstantRestCost() const { return currentInstantRestCost_; }
  RemoveAllModes CurrentRemoveAllMode() const { return currentRemoveAllMode_; }
  UIAdventurerRosterIcon* CurrentSelectedRestingIcon = nullptr;

 Q_SIGNALS:
  void tilesChanged();

 protected:
  void Update(float dt) override;
  // Shown: the tiles follow the roster as it is now.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OpenRemoveAll(RemoveAllModes mode, const char* title, const char* text);
  void MoveIcon(UIAdventurerRosterIcon& icon, int by);

  UIBackableObject backable_;
  InstantRestHeroPanel instantRestPanel_;
  RemoveAllPanel removeAllPanel_;
  std::vector<UIAdventurerRosterIcon*> icons_;  // display order; the nodes are owned by this page
  int currentInstantRestCost_ = 0;
  RemoveAllModes currentRemoveAllMode_ = RemoveAllModes::Gear;
  std::vector<Connection> taps_;
};

}  // namespace zv
