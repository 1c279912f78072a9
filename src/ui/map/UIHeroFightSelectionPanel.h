#pragma once
// The hero picker: up to 22 heroes to choose from, for a slot of the team setup (fight mode) or as the
// crafting screen's hero filter (crafting mode).
#include <functional>
#include <memory>
#include <vector>

#include <QVariantList>

#include "core/Enums.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/map/UIEntityIcon.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Entity;
class PreFightGame;

enum class HeroSelectionMode { Fight = 0, Crafting = 1 };

class UIHeroFightSelectionPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(HeroSelectionState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList entries READ entryObjects CONSTANT)
  // How many entries show a hero (the picker's size).
  ZV_STATE(int, shownEntries, SetShownEntries, 0)

 public:
  static constexpr int kEntries = 22;

  UIHeroFightSelectionPanel(QString name, HeroSelectionMode mode, PreFightGame& game, ScreenSettings settings = {});

  // What a pick does and what the owner hears: placing the hero (fight mode) or filtering (crafting
  // mode); the picker closing; no hero to show (the notice fades in); the notice to be hidden.
  std::function<void(CombatPosition, Entity*)> onPicked;
  std::function<void()> onClosed;
  std::function<void()> onNoHeroes;
  std::function<void()> onOpened;

  void Activate(CombatPosition position, const std::vector<Entity*>& lockedAdventurers, bool openFor1Hero);
  void OnIconClicked(UIEntityIcon& icon);
  // Closes at once or animated; the owner hears of it.
  void Hide(bool animated);
  // The picker's close control.
  Q_INVOKABLE void close() { Hide(true); }

  HeroSelectionMode Mode() const { return mode_; }
  CombatPosition Position() const { return position_; }
  UIEntityIcon& Entry(int i) { return *icons_[static_cast<std::size_t>(i)]; }
  int ShownCount() const { return shown_; }
  UIBackableObject* screen() { return &backable_; }
  QVariantList entryObjects() const;

 protected:
  void OnDisable() override;

 private:
  UIBackableObject backable_;
  HeroSelectionMode mode_;
  PreFightGame& game_;
  CombatPosition position_ = CombatPosition::NONE;
  std::vector<UIEntityIcon*> icons_;
  std::vector<Connection> clicks_;
  int shown_ = 0;
  bool notifyClose_ = false;
};

}  // namespace zv
