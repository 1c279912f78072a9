/*
 * Builds the entries of the chosen tab and shows them on a list whose row views are reused for
 * different entries. A tap on a tab and each enabling of the page both run ChangeTab, which
 * rebuilds the entries, hands their count to the list and selects the first row. The list asks for
 * its content through FillItem, which reads the entries by index, so they must be in place before
 * the list is told their count. The selection is held both as an entry and as the row that was
 * clicked, and entries are compared by pointer, not by content.
 */
#include "ui/meta/UICodexPage.h"

#include "core/settings/UISettings.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/world/Arena.h"
#include "ui/kit/PictureRefs.h"
#include "ui/meta/MetaPictures.h"

namespace zv {

namespace {

ScreenSettings PageSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Guild;
  return settings;
}

// What an empty tab says, by tab.
constexpr const char* kEmptyTexts[UICodexPage::kTabCount] = {
    "Recruit heroes and they are written in here.",
    "An arena is written in here once you have beaten it often enough to raise its level, or purified it.",
    "Tips you meet while playing are kept here to read again.",
    "The glossary is empty.",
};

constexpr const char* kTabNames[UICodexPage::kTabCount] = {"Heroes", "Arenas", "Tips", "Glossary"};

// The list's height on the phone's screen; a taller window reports its own.
constexpr double kListHeight = 300;

InfiniteScroll::RowView MakeRow() {
  auto row = std::make_unique<UICodexEntry>();
  // The button pointer is taken before the row is moved away; afterwards the local pointer is null
  // and could not be asked for it.
  Button* button = row->button();
  return {std::move(row), button};
}

}  // namespace

void UICodexEntry::Refresh(std::shared_ptr<CodexEntry> entry, bool selected) {
  entry_ = std::move(entry);
  // A null entry leaves the old picture and title in place and updates only the selection.
  if (entry_) {
    ShowPicture(mainImage_, entry_->Image);
    title_.SetText(entry_->Title);
  }
  SetSelected(selected);
}

void UICodexEntry::SetSelected(bool selected) {
  const UISettings& pictures = UISettings::Instance();
  ShowPicture(borderImage_, selected ? pictures.heroBorderHighlight : pictures.heroBorder);
  SetSelectedState(selected);
}

UICodexPage::UICodexPage() : Node(QStringLiteral("CodexPage"), false), backable_(*this, PageSettings()) {
  list_ = &Make<InfiniteScroll>(QStringLiteral("CodexList"), MakeRow, kListHeight,
                                ScrollLayout{.height = kRowHeight, .top = 4, .bottom = 4, .spacing = 4});
  for (int i = 0; i < kTabCount; ++i) {
    // The page is the QObject parent and deletes the tab, so the array can hold plain pointers.
    auto* tab = new UICodexTab(QString::fromLatin1(kTabNames[i]), this);
    tabs_[static_cast<std::size_t>(i)] = tab;
    ShowPicture(*tab->picture(), UISettings::Instance().tabIcon);
    // The index is captured by value, so each handler keeps the number of its own tab after the
    // loop ends.
    taps_.push_back(tab->button()->Clicked.Subscribe([this, i] { ChangeTab(i); }));
  }
  emptyText_.SetShown(false);
  taps_.push_back(closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); }));
}

UICodexPage::~UICodexPage() = default;

QVariantList UICodexPage::tabs() const {
  QVariantList list;
  for (UICodexTab* tab : tabs_) list.append(QVariant::fromValue(tab));
  return list;
}

// An unknown tab, or a hero or arena tab without a game, gives an empty list, which ChangeTab
// answers with the tab's empty text.
std::vector<std::shared_ptr<CodexEntry>> UICodexPage::BuildEntries(int tab) const {
  std::vector<std::shared_ptr<CodexEntry>> entries;
  GameManager* game = GameManager::Instance();
  switch (tab) {
    case Heroes:
      if (!game) break;
      for (const auto& hero : game->RecruitedAdventurers()) {
        if (!hero) continue;
        entries.push_back(std::make_shared<CodexEntry>(
            CodexEntry{PictureRef::Parse(hero->SpritePortrait()), hero->GetName(), hero->Record().description}));
      }
      break;
    case Arenas:
      if (!game) break;
      for (Arena* arena : game->GetUnlockedArenas()) {
        // Level 0 is enough for a purified arena; an unpurified one needs at least level 1.
        if (!arena || (arena->ArenaLevel() <= 0 && !arena->WasPurified())) continue;
        entries.push_back(std::make_shared<CodexEntry>(
            CodexEntry{PictureRef::Parse(ArenaPortrait(*arena)), arena->NameNoPlus(), arena->HarvestDescription()}));
      }
      break;
    case Tips:
      for (const Tutorial& tip : TutorialSettings::Instance().GetUnlockedAutoTips())
        entries.push_back(
            std::make_shared<CodexEntry>(CodexEntry{UISettings::Instance().HelpButton, tip.Title, tip.Text}));
      break;
    case Glossary:
      for (const CodexEntry& entry : TutorialSettings::Instance().glossaryEntries)
        entries.push_back(std::make_shared<CodexEntry>(entry));
      break;
    default:
      break;
  }
  return entries;
}

void UICodexPage::ChangeTab(int tabIndex) {
  if (tabIndex < 0 || tabIndex >= kTabCount) return;
  const UISettings& pictures = UISettings::Instance();
  // No tab is lit before the first change, when the index is still -1. The old tab is dimmed
  // before the new one is lit, so choosing the same tab again leaves it lit.
  if (previousTab_ >= 0) {
    UICodexTab& previous = *tabs_[static_cast<std::size_t>(previousTab_)];
    ShowPicture(*previous.picture(), pictures.tabIcon);
    previous.SetCurrent(false);
  }
  ShowPicture(*tabs_[static_cast<std::size_t>(tabIndex)]->picture(), pictures.tabIconHiglight);
  tabs_[static_cast<std::size_t>(tabIndex)]->SetCurrent(true);
  // The signal goes out only when the index changes, but the entries below are rebuilt either way,
  // so reopening on the same tab picks up new heroes.
  if (previousTab_ != tabIndex) {
    previousTab_ = tabIndex;
    Q_EMIT currentTabChanged();
  }

  entries_ = BuildEntries(tabIndex);
  RefreshInfiniteScroll(entries_, true);
  emptyText_.SetText(kEmptyTexts[tabIndex]);
  emptyText_.SetShown(entries_.empty());
  if (entries_.empty()) {
    // An empty tab shows why it is empty, not the entry of the tab before.
    selectedEntry_.reset();
    selectedRow_ = nullptr;
    selectedTitle_.SetText("");
    selectedText_.SetText("");
    return;
  }
  if (list_->PoolSize() > 0) {
    // The first row is selected through the same path as a tap. The old selection is still held
    // here, so a freshly built entry cannot share its address and be taken for already selected.
    if (auto* first = dynamic_cast<UICodexEntry*>(&list_->View(0))) OnEntryClicked(*first);
  }
}

void UICodexPage::RefreshInfiniteScroll(const std::vector<std::shared_ptr<CodexEntry>>& entries,
                                        bool /*refreshPosition*/) {
  // The fill is registered once, the click the first time only.
  fill_ = list_->FillItem.Subscribe([this](int index, Node& row) { FillItem(index, row); });
  if (!isScrollInit_) {
    isScrollInit_ = true;
    click_ = list_->OnClickItem.Subscribe([this](int, Node& row) {
      if (auto* entry = dynamic_cast<UICodexEntry*>(&row)) OnEntryClicked(*entry);
    });
  }
  list_->InitData(static_cast<int>(entries.size()));
}

void UICodexPage::FillItem(int index, Node& row) {
  auto* view = dynamic_cast<UICodexEntry*>(&row);
  if (!view || index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
  const std::shared_ptr<CodexEntry>& entry = entries_[static_cast<std::size_t>(index)];
  // A reused row gets its highlight from the entry it now shows, not from the one it showed
  // before.
  view->Refresh(entry, entry == selectedEntry_);
}

void UICodexPage::OnEntryClicked(UICodexEntry& entry) {
  // A row without an entry, or the entry already selected, changes nothing.
  if (!entry.Entry() || entry.Entry() == selectedEntry_) return;
  // The old row is cleared before the new one is lit, so when both are the same reused view it
  // ends up selected.
  if (selectedRow_) selectedRow_->SetSelected(false);
  selectedEntry_ = entry.Entry();
  selectedRow_ = &entry;
  entry.SetSelected(true);
  selectedText_.SetText(selectedEntry_->Value);
  selectedTitle_.SetText(selectedEntry_->Title);
}

}  // namespace zv
