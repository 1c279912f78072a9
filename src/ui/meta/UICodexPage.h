#pragma once
// The codex, a reference book of the Guild tab reached from the guild hall. Four tabs: the heroes
// recruited, the arenas fought or purified, the automatic tutorials already met and the glossary. Each
// tab lists its entries (picture and title) on a recycling list; the selected entry's title and text
// show beside the list. Entries are built afresh from the live game on every tab change, and each
// showing of the page starts on the heroes.
#include <QVariantList>
#include <array>
#include <memory>
#include <vector>

#include "core/Event.h"
#include "core/settings/TutorialSettings.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/InfiniteScroll.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

// One row of the list.
class UICodexEntry : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(CodexEntryState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Picture, mainImage)
  ZV_WIDGET(zv::Picture, borderImage)
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Button, button)
  ZV_STATE(bool, selected, SetSelectedState, false)

 public:
  UICodexEntry() : Node(QStringLiteral("CodexEntry")) {}

  const std::shared_ptr<CodexEntry>& Entry() const { return entry_; }
  void Refresh(std::shared_ptr<CodexEntry> entry, bool selected);
  void SetSelected(bool selected);

 private:
  std::shared_ptr<CodexEntry> entry_;
};

// One of the four tab buttons.
class UICodexTab : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(CodexTabState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(zv::Picture* picture READ picture CONSTANT)
  Q_PROPERTY(zv::Button* button READ button CONSTANT)
  // The tab shown.
  ZV_STATE(bool, current, SetCurrent, false)

 public:
  UICodexTab(QString name, QObject* parent) : QObject(parent), name_(std::move(name)), picture_(this), button_(this) {}
  QString name() const { return name_; }
  Picture* picture() { return &picture_; }
  Button* button() { return &button_; }

 private:
  QString name_;
  Picture picture_;
  Button button_;
};

class UICodexPage : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(CodexPageState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::InfiniteScroll* list READ list CONSTANT)
  Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
  Q_PROPERTY(int currentTab READ currentTab NOTIFY currentTabChanged)
  ZV_WIDGET(zv::Label, selectedTitle)
  ZV_WIDGET(zv::Label, selectedText)
  ZV_WIDGET(zv::Label, emptyText)  // why a tab has no entries yet
  ZV_WIDGET(zv::Button, closeButton)

 public:
  enum Tab { Heroes = 0, Arenas = 1, Tips = 2, Glossary = 3, kTabCount = 4 };
  static constexpr int kRowHeight = 64;

  UICodexPage();
  ~UICodexPage() override;

  UIBackableObject* screen() { return &backable_; }
  InfiniteScroll* list() { return list_; }
  QVariantList tabs() const;
  int currentTab() const { return previousTab_; }

  // Opens the page (the guild hall's codex button).
  void Open() { backable_.Enable(false, true, false); }
  // The tab buttons (0 to 3); also run with 0 each time the page shows.
  void ChangeTab(int tabIndex);
  void OnEntryClicked(UICodexEntry& entry);
  void RefreshInfiniteScroll(const std::vector<std::shared_ptr<CodexEntry>>& entries, bool refreshPosition);
  void FillItem(int index, Node& row);

  const std::vector<std::shared_ptr<CodexEntry>>& Entries() const { return entries_; }
  const std::shared_ptr<CodexEntry>& SelectedEntry() const { return selectedEntry_; }
  UICodexTab& TabButton(int index) { return *tabs_[static_cast<std::size_t>(index)]; }

 Q_SIGNALS:
  void currentTabChanged();

 protected:
  void OnEnable() override { ChangeTab(Heroes); }
  // However the page goes (the hall closing it, another tab), it leaves the back stack.
  void OnDisable() override { backable_.Disable(false, true, true, true); }

 private:
  std::vector<std::shared_ptr<CodexEntry>> BuildEntries(int tab) const;

  UIBackableObject backable_;
  InfiniteScroll* list_ = nullptr;
  std::array<UICodexTab*, kTabCount> tabs_{};
  std::vector<std::shared_ptr<CodexEntry>> entries_;
  bool isScrollInit_ = false;
  std::shared_ptr<CodexEntry> selectedEntry_;
  UICodexEntry* selectedRow_ = nullptr;
  int previousTab_ = -1;
  Connection fill_;
  Connection click_;
  std::vector<Connection> taps_;
};

}  // namespace zv
