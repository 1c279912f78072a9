#pragma once
// The save slots, reached from the guild hall: sixteen slot buttons on two pages of eight, each one
// guild in one game mode. A tap on a guild plays it, a tap on an empty button opens the menu of game
// modes for a new guild, the delete control asks before a guild is removed, and the second page is
// bought once with gems. Playing another guild or a new one saves the running game and builds the main
// scene anew in the chosen slot (the game manager's ChangeSaveSlot and CreateSaveSlot); the busy
// indicator shows until then. Everything shown is read from the saved state at each refresh.
#include <QVariantList>
#include <array>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"
#include "ui/shell/UIGetGemsButton.h"

namespace zv {

class UISaveSlotPanel;

// One slot button: the mode's icon (a Solo guild's hero), the mode's name or "Empty", the guild level,
// the mark of a guild past the ninth area and the delete control.
class UISaveSlotButton : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(SaveSlotButtonState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(int index READ index CONSTANT)
  // The running guild's button.
  ZV_STATE(bool, current, SetCurrent, false)
  ZV_WIDGET(zv::Button, button)
  ZV_WIDGET(zv::Button, deleteImage)
  ZV_WIDGET(zv::Picture, modeImage)
  ZV_WIDGET(zv::Picture, completedImage)
  ZV_WIDGET(zv::Picture, backgroundImage)
  ZV_WIDGET(zv::Widget, guildLevel)
  ZV_WIDGET(zv::Label, slotText)
  ZV_WIDGET(zv::Label, guildLevelText)

 public:
  static constexpr int kCompletedAreas = 9;  // more unlocked areas than this mark the guild

  UISaveSlotButton(UISaveSlotPanel& panel, int index);
  int index() const { return index_; }

  void Refresh();
  void OnClicked();
  void OnDeleteClicked();

 private:
  UISaveSlotPanel& panel_;
  int index_;
  std::vector<Connection> taps_;
};

// Asks before a guild is deleted: which guild, and that it is gone for good.
class UISaveSlotDeletePanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(SaveSlotDeleteState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Label, text)
  ZV_WIDGET(zv::Button, confirmButton)
  ZV_WIDGET(zv::Button, cancelButton)

 public:
  UISaveSlotDeletePanel();
  UIBackableObject* screen() { return &backable_; }

 private:
  UIBackableObject backable_;
};

// Asks before the second page of slots is bought; the get-gems button stands in for the buy button
// while gems are short.
class UISaveSlotPurchasePanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(SaveSlotPurchaseState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIGetGemsButton* getGemsButton READ getGemsButton CONSTANT)
  ZV_WIDGET(zv::Label, text)
  ZV_WIDGET(zv::Label, cost)
  ZV_WIDGET(zv::Button, confirmButton)
  ZV_WIDGET(zv::Button, cancelButton)

 public:
  UISaveSlotPurchasePanel();
  UIBackableObject* screen() { return &backable_; }
  UIGetGemsButton* getGemsButton() { return &getGems_; }

 private:
  UIBackableObject backable_;
  UIGetGemsButton getGems_;
};

// One button of the mode menu. The four modes that open with a victory carry their grey cover.
class UIModeButton : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ModeButtonState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(int mode READ mode CONSTANT)
  ZV_WIDGET(zv::Button, button)
  ZV_WIDGET(zv::Picture, icon)
  ZV_WIDGET(zv::Label, name)
  ZV_WIDGET_REF(zv::Widget, cover)

 public:
  UIModeButton(GameMode mode, Widget* cover);
  GameMode Mode() const { return mode_; }
  int mode() const { return static_cast<int>(mode_); }

 private:
  GameMode mode_;
};

// The menu of game modes for a new guild: every mode but the after-race Classic, which play reaches.
class UIModeMenu : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ModeMenuState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList modes READ modes CONSTANT)
  ZV_WIDGET(zv::Widget, hardModeGray)
  ZV_WIDGET(zv::Widget, nightmareModeGray)
  ZV_WIDGET(zv::Widget, speedrunGray)
  ZV_WIDGET(zv::Widget, endlessGray)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  static constexpr std::array<GameMode, 9> kModes = {GameMode::Classic,  GameMode::Hard,    GameMode::Nightmare,
                                                     GameMode::Solo,     GameMode::Limited, GameMode::GL1,
                                                     GameMode::Speedrun, GameMode::Custom,  GameMode::Endless};
  UIModeMenu();
  UIBackableObject* screen() { return &backable_; }
  QVariantList modes() const;
  const std::vector<UIModeButton*>& Buttons() const { return buttons_; }
  UIModeButton* ButtonFor(GameMode mode) const;

 private:
  UIBackableObject backable_;
  std::vector<UIModeButton*> buttons_;
  Connection close_;
};

// The chosen mode's name and description, and the button that makes the new guild.
class UIModeDescriptionPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ModeDescriptionState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Picture, icon)
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Label, text)
  ZV_WIDGET(zv::Button, confirmButton)
  ZV_WIDGET(zv::Button, cancelButton)

 public:
  UIModeDescriptionPanel();
  UIBackableObject* screen() { return &backable_; }

 private:
  UIBackableObject backable_;
};

class UISaveSlotPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(SaveSlotPanelState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList buttons READ buttons CONSTANT)
  ZV_WIDGET(zv::Widget, page1)
  ZV_WIDGET(zv::Widget, page2)
  ZV_WIDGET(zv::Button, nextPageButton)
  ZV_WIDGET(zv::Label, nextPageText)
  ZV_WIDGET(zv::Label, pageText)
  ZV_WIDGET(zv::Widget, busyIndicator)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  static constexpr int kButtons = 16;
  static constexpr int kExtraSlotsCost = 500;

  UISaveSlotPanel();
  ~UISaveSlotPanel() override;

  UIBackableObject* screen() { return &backable_; }
  QVariantList buttons() const;
  const std::vector<UISaveSlotButton*>& Buttons() const { return buttons_; }
  // Built beside the panel; the panel fills and answers them.
  void SetPopups(UISaveSlotDeletePanel& deletion, UISaveSlotPurchasePanel& purchase, UIModeMenu& modes,
                 UIModeDescriptionPanel& description);
  UISaveSlotDeletePanel& DeletePanel() const { return *delete_; }
  UISaveSlotPurchasePanel& ConfirmationPanel() const { return *purchase_; }
  UIModeMenu& ModeMenu() const { return *modes_; }
  UIModeDescriptionPanel& ModeDescriptionPanel() const { return *description_; }

  // What the guild hall's button calls.
  void Open() { backable_.Enable(false, true, false); }
  void Refresh();
  void NextPage();
  void OpenConfirmationPanel();
  // The purchase's confirm button: refused while gems are short or the page is bought already.
  void BuyExtraSlots();
  void OnButtonClicked(int index);
  // A slot's delete control: the confirmation for that slot.
  void OnDeleteClicked(int index);
  void OnModeButtonClicked(GameMode mode);
  // The description's confirm button: a new guild of the chosen mode, when the mode is open to the
  // player and the slots have room.
  void CreateNewSaveFile();
  // The deletion's confirm button: removes the chosen slot, but never the first one, the running one
  // or one that is not there; the choice is cleared either way.
  void DeleteSaveFile();
  // The deletion's cancel button.
  void CancelDelete();

  int CurrentDeleteSelection = -1;
  // A change of slot waits for the running game to be saved: the busy indicator shows, and taps do
  // nothing.
  bool Busy() const;

 protected:
  void OnEnable() override { Refresh(); }
  void Update(float dt) override;

 private:
  bool DescriptionMayCreate() const;

  UIBackableObject backable_;
  std::vector<UISaveSlotButton*> buttons_;
  UISaveSlotDeletePanel* delete_ = nullptr;
  UISaveSlotPurchasePanel* purchase_ = nullptr;
  UIModeMenu* modes_ = nullptr;
  UIModeDescriptionPanel* description_ = nullptr;
  GameMode currentlySelectedMode_ = GameMode::Classic;
  bool pageChosen_ = false;
  std::vector<Connection> taps_;
};

}  // namespace zv
