/*
 * Shows the saved guilds as slot buttons and carries out what a tap asks for: play, create, delete
 * or buy the second page. Buttons and popups hold no rules of their own: taps run to the panel,
 * which checks the saved state again before it acts, since that state may have changed after the
 * last refresh. Refresh draws everything from the saved state, and SetPopups must run before the
 * popups can be used. While a slot change is pending, the taps that would open a popup or change a
 * slot are ignored.
 */
#include "ui/meta/UISaveSlotPanel.h"

#include <algorithm>

#include "core/ExtensionMethods.h"
#include "core/settings/UISettings.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"

namespace zv {

namespace {

// May be null, so each caller tests it before use.
GameManager* Game() { return GameManager::Instance(); }

// The slot at `index`, or none.
const SavedSlot* SlotAt(const SaveData_New& data, int index) {
  // The sign is tested before the cast, because -1 as an unsigned size would be a huge number.
  // With three slots, 0 to 2 give a slot, while -1 and 3 give null. The pointer leads into the
  // slot list and does not survive an erase.
  if (index < 0 || static_cast<std::size_t>(index) >= data.Slots.size()) return nullptr;
  return &data.Slots[static_cast<std::size_t>(index)];
}

// Shared by the panel and its four popups, so all five belong to the same tab.
ScreenSettings GuildScreen() {
  ScreenSettings settings;
  settings.tab = Tabs::Guild;
  return settings;
}

QString SlotName(int index) { return QStringLiteral("SaveSlot%1").arg(index); }

}  // namespace

// ===== One slot button ==========================================================================

UISaveSlotButton::UISaveSlotButton(UISaveSlotPanel& panel, int index)
    : Node(SlotName(index)), panel_(panel), index_(index) {
  completedImage_.SetIcon(QStringLiteral("laurel-crown"));
  completedImage_.SetColors(QColor(0xF3, 0xD6, 0x9A), QColor(0xE8, 0xA2, 0x3A));
  taps_.push_back(button_.Clicked.Subscribe([this] { OnClicked(); }));
  taps_.push_back(deleteImage_.Clicked.Subscribe([this] { OnDeleteClicked(); }));
}

// Draws the button from the slot at its index, or as empty when the list is shorter. Each element
// that one branch hides, the other sets again, so a button can go from guild to empty and back as
// slots come and go.
void UISaveSlotButton::Refresh() {
  GameManager* game = Game();
  if (!game) return;
  const SaveData_New& data = game->SavedState();
  const UISettings& pictures = UISettings::Instance();
  const bool current = index_ == data.CurrentSaveSlot;
  SetCurrent(current);
  if (const SavedSlot* slot = SlotAt(data, index_)) {
    // The first guild and the running one cannot be deleted.
    deleteImage_.SetShown(index_ > 0 && !current);
    guildLevel_.SetShown(true);
    guildLevelText_.SetText(std::to_string(slot->GuildLevel));
    // The count must pass the limit: nine unlocked areas show no mark, ten do.
    completedImage_.SetShown(slot->UnlockedAreas > kCompletedAreas);
    slotText_.SetText(ExtensionMethods::GetDescription(slot->CurrentGameMode));
    modeImage_.SetShown(true);
    bool portrait = false;
    if (slot->CurrentGameMode == GameMode::Solo && !slot->Adventurers.empty()) {
      // The portrait is found by matching the saved ID of the first adventurer against the game's
      // full list. When none matches, the flag stays false and the choice below decides the
      // picture.
      const int id = slot->Adventurers.front().ID;
      for (const auto& hero : game->AllAdventurers()) {
        if (hero && hero->AdventurerID() == id) {
          ShowPicture(modeImage_, PictureRef::Parse(hero->SpritePortrait()));
          portrait = true;
          break;
        }
      }
    }
    // A Solo guild whose hero is unknown keeps the picture it had.
    const bool keep = !portrait && slot->CurrentGameMode == GameMode::Solo && !slot->Adventurers.empty();
    // The mode's own icon serves every other mode, and a Solo guild that has no adventurer yet.
    if (!portrait && !keep) {
      if (auto icon = pictures.GetModeIcon(slot->CurrentGameMode)) ShowPicture(modeImage_, *icon);
    }
  } else {
    modeImage_.SetShown(false);
    deleteImage_.SetShown(false);
    completedImage_.SetShown(false);
    slotText_.SetText("Empty");
    guildLevel_.SetShown(false);
  }
  ShowPicture(backgroundImage_, current ? pictures.buttonSpriteHighlight : pictures.buttonSprite);
}

void UISaveSlotButton::OnClicked() { panel_.OnButtonClicked(index_); }

void UISaveSlotButton::OnDeleteClicked() { panel_.OnDeleteClicked(index_); }

// ===== The popups ===============================================================================

UISaveSlotDeletePanel::UISaveSlotDeletePanel()
    : Node(QStringLiteral("SaveSlotDeletePanel"), false), backable_(*this, GuildScreen()) {}

UISaveSlotPurchasePanel::UISaveSlotPurchasePanel()
    : Node(QStringLiteral("SaveSlotPurchasePanel"), false),
      backable_(*this, GuildScreen()),
      getGems_(QStringLiteral("GetGems"), confirmButton_) {
  Adopt(getGems_);
}

// The node is named after the mode's description with its spaces removed.
UIModeButton::UIModeButton(GameMode mode, Widget* cover)
    : Node(QStringLiteral("Mode") + QString::fromStdString(ExtensionMethods::GetDescription(mode)).remove(' ')),
      cover_(cover),
      mode_(mode) {
  name_.SetText(ExtensionMethods::GetDescription(mode));
}

UIModeMenu::UIModeMenu() : Node(QStringLiteral("ModeMenu"), false), backable_(*this, GuildScreen()) {
  // The covers are members of this menu, so the pointers handed to the buttons stay valid as long
  // as the menu does. The other five modes get null and are never covered.
  for (GameMode mode : kModes) {
    Widget* cover = nullptr;
    if (mode == GameMode::Hard) cover = &hardModeGray_;
    if (mode == GameMode::Nightmare) cover = &nightmareModeGray_;
    if (mode == GameMode::Speedrun) cover = &speedrunGray_;
    if (mode == GameMode::Endless) cover = &endlessGray_;
    buttons_.push_back(&Make<UIModeButton>(mode, cover));
  }
  close_ = closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); });
}

QVariantList UIModeMenu::modes() const {
  QVariantList list;
  for (UIModeButton* button : buttons_) list.append(QVariant::fromValue(button));
  return list;
}

// Gives null for a mode that the menu does not offer.
UIModeButton* UIModeMenu::ButtonFor(GameMode mode) const {
  for (UIModeButton* button : buttons_)
    if (button->Mode() == mode) return button;
  return nullptr;
}

UIModeDescriptionPanel::UIModeDescriptionPanel()
    : Node(QStringLiteral("ModeDescriptionPanel"), false), backable_(*this, GuildScreen()) {}

// ===== The panel ================================================================================

UISaveSlotPanel::UISaveSlotPanel() : Node(QStringLiteral("SaveSlotPanel"), false), backable_(*this, GuildScreen()) {
  // A button's index is also the index of the slot it shows, and it never changes. When a guild is
  // deleted, the later guilds therefore move up one button.
  for (int i = 0; i < kButtons; ++i) buttons_.push_back(&Make<UISaveSlotButton>(*this, i));
  // The first page stands until the first refresh with an initialized game picks one.
  page2_.SetShown(false);
  busyIndicator_.SetShown(false);
  taps_.push_back(nextPageButton_.Clicked.Subscribe([this] {
    GameManager* game = Game();
    if (!game) return;
    // The button moves between the pages once they are bought, and offers them until then.
    if (game->SavedState().ExtraSaveSlotsPurchased) {
      NextPage();
    } else {
      OpenConfirmationPanel();
    }
  }));
  taps_.push_back(closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); }));
}

UISaveSlotPanel::~UISaveSlotPanel() = default;

QVariantList UISaveSlotPanel::buttons() const {
  QVariantList list;
  for (UISaveSlotButton* button : buttons_) list.append(QVariant::fromValue(button));
  return list;
}

// Call this once: each call adds its subscriptions to the earlier ones, and a second would make
// one tap act twice. The popups are kept as plain pointers and must stay alive while the panel
// uses them.
void UISaveSlotPanel::SetPopups(UISaveSlotDeletePanel& deletion, UISaveSlotPurchasePanel& purchase, UIModeMenu& modes,
                                UIModeDescriptionPanel& description) {
  delete_ = &deletion;
  purchase_ = &purchase;
  modes_ = &modes;
  description_ = &description;
  taps_.push_back(deletion.confirmButton()->Clicked.Subscribe([this] { DeleteSaveFile(); }));
  taps_.push_back(deletion.cancelButton()->Clicked.Subscribe([this] { CancelDelete(); }));
  taps_.push_back(purchase.confirmButton()->Clicked.Subscribe([this] { BuyExtraSlots(); }));
  taps_.push_back(
      purchase.cancelButton()->Clicked.Subscribe([this] { purchase_->screen()->Disable(false, true, true, false); }));
  for (UIModeButton* button : modes.Buttons()) {
    // Copied into the handler, so each tap carries the mode of its own button.
    const GameMode mode = button->Mode();
    taps_.push_back(button->button()->Clicked.Subscribe([this, mode] { OnModeButtonClicked(mode); }));
  }
  taps_.push_back(description.confirmButton()->Clicked.Subscribe([this] { CreateNewSaveFile(); }));
  taps_.push_back(description.cancelButton()->Clicked.Subscribe(
      [this] { description_->screen()->Disable(false, true, true, false); }));
  purchase.cost()->SetText(std::to_string(kExtraSlotsCost));
  // The price stands in the text too: while gems are short the get-gems button hides the buy button.
  purchase.text()->SetText(
      "A second page of eight save slots, for every guild to come: " + std::to_string(kExtraSlotsCost) + " gems.");
}

// Without a game nothing is pending, so the answer is false.
bool UISaveSlotPanel::Busy() const {
  GameManager* game = Game();
  return game && game->SlotChangePending();
}

// Polled each frame, so the indicator goes out by itself once the change is no longer pending.
void UISaveSlotPanel::Update(float) { busyIndicator_.SetShown(Busy()); }

void UISaveSlotPanel::Refresh() {
  GameManager* game = Game();
  // Leaving before the page is chosen keeps that choice open for the first refresh that has real
  // data.
  if (!game || !game->Initialized()) return;
  const SaveData_New& data = game->SavedState();
  // A guild beyond the first eight opens the panel on the second page, the first time it shows.
  if (!pageChosen_) {
    pageChosen_ = true;
    // Indexes count from zero, so with eight slots a page index 7 is still on the first page and
    // index 8 on the second.
    const bool second = data.CurrentSaveSlot >= GameManager::kSlotsPerPage;
    page1_.SetShown(!second);
    page2_.SetShown(second);
  }
  for (UISaveSlotButton* button : buttons_) button->Refresh();

  if (modes_) {
    for (UIModeButton* button : modes_->Buttons()) {
      if (auto icon = UISettings::Instance().GetModeIcon(button->Mode())) ShowPicture(*button->icon(), *icon);
    }
    // A cover shows as long as its victory is missing. Hard and Speedrun wait for the same one,
    // Nightmare for the one in Hard, and Endless for a reflection defeated in any slot.
    modes_->nightmareModeGray()->SetShown(!data.DefeatedHardVeviz);
    modes_->hardModeGray()->SetShown(!data.DefeatedVeviz);
    modes_->speedrunGray()->SetShown(!data.DefeatedVeviz);
    modes_->endlessGray()->SetShown(!data.ReflectionDefeatedInAnySlot());
  }

  const bool bought = data.ExtraSaveSlotsPurchased;
  // Shown once the first page is full: with eight slots a page, eight guilds pass the test and
  // seven do not.
  nextPageButton_.SetShown(data.Slots.size() > static_cast<std::size_t>(GameManager::kSlotsPerPage - 1));
  nextPageText_.SetText(bought ? "Next Page" : "Buy Slots");
  // With the button gone (a guild deleted on the second page) the first page, which holds every
  // guild, comes back: otherwise no button would lead there.
  if (!nextPageButton_.shown() && page2_.shown()) {
    page1_.SetShown(true);
    page2_.SetShown(false);
  }
  pageText_.SetShown(bought);
  pageText_.SetText(page2_.shown() ? "Page 2 of 2" : "Page 1 of 2");
  if (purchase_) purchase_->getGemsButton()->Init(kExtraSlotsCost);
}

// Flips both pages, which works as a switch only because exactly one of them is shown at a time.
void UISaveSlotPanel::NextPage() {
  page1_.SetShown(!page1_.shown());
  page2_.SetShown(!page2_.shown());
  pageText_.SetText(page2_.shown() ? "Page 2 of 2" : "Page 1 of 2");
}

void UISaveSlotPanel::OpenConfirmationPanel() {
  if (!purchase_ || Busy()) return;
  purchase_->getGemsButton()->Init(kExtraSlotsCost);
  purchase_->screen()->Enable(false, true, false);
}

void UISaveSlotPanel::BuyExtraSlots() {
  GameManager* game = Game();
  if (!game || !purchase_) return;
  SaveData_New& data = game->SavedState();
  // The page is sold once, and only for the gems the player has.
  if (data.ExtraSaveSlotsPurchased || game->PlayerGems() < kExtraSlotsCost) return;
  game->SpendGems(kExtraSlotsCost, "Save Slots");
  // Set after the gems are spent and before the save, so that both changes are in place when the
  // save is asked for.
  data.ExtraSaveSlotsPurchased = true;
  game->Save(false);
  purchase_->screen()->Disable(false, true, true, false);
  NextPage();
  // Comes last, so the page button and its label are drawn from the new flag and the page now
  // shown.
  Refresh();
}

// An index without a guild opens the mode menu. The tapped index is not remembered: the new guild
// is later asked for by mode alone, so any empty button leads to the same result.
void UISaveSlotPanel::OnButtonClicked(int index) {
  GameManager* game = Game();
  if (!game || Busy()) return;
  const SaveData_New& data = game->SavedState();
  if (!SlotAt(data, index)) {
    if (modes_) modes_->screen()->Enable(false, true, false);
    return;
  }
  if (index == data.CurrentSaveSlot) return;
  game->ChangeSaveSlot(index);
}

void UISaveSlotPanel::OnDeleteClicked(int index) {
  GameManager* game = Game();
  if (!game || !delete_ || Busy()) return;
  const SaveData_New& data = game->SavedState();
  const SavedSlot* slot = SlotAt(data, index);
  // The same rule that hides the delete control, tested again at the tap.
  if (!slot || index == 0 || index == data.CurrentSaveSlot) return;
  // Kept until the popup is answered: DeleteSaveFile and CancelDelete both clear it.
  CurrentDeleteSelection = index;
  delete_->text()->SetText("The " + ExtensionMethods::GetDescription(slot->CurrentGameMode) + " guild at level " +
                           std::to_string(slot->GuildLevel) + " will be gone for good, with all its heroes and items.");
  delete_->screen()->Enable(false, true, false);
}

// A locked mode can be opened too, so the player can read about it; only the confirm button is
// disabled.
void UISaveSlotPanel::OnModeButtonClicked(GameMode mode) {
  if (!description_ || Busy()) return;
  // Must be set before DescriptionMayCreate is asked below, which judges the selected mode.
  currentlySelectedMode_ = mode;
  description_->text()->SetText(UISettings::Instance().GetModeDescription(mode));
  description_->title()->SetText(ExtensionMethods::GetDescription(mode));
  if (auto icon = UISettings::Instance().GetModeIcon(mode)) ShowPicture(*description_->icon(), *icon);
  description_->screen()->Enable(false, true, false);
  description_->confirmButton()->SetInteractable(DescriptionMayCreate());
}

// Needs both an unlocked mode and a free place: with a cap of eight, seven guilds leave room for
// one more and eight do not.
bool UISaveSlotPanel::DescriptionMayCreate() const {
  GameManager* game = Game();
  if (!game) return false;
  const SaveData_New& data = game->SavedState();
  return GameManager::ModeUnlocked(data, currentlySelectedMode_) &&
         static_cast<int>(data.Slots.size()) < GameManager::SaveSlotCap(data);
}

void UISaveSlotPanel::CreateNewSaveFile() {
  GameManager* game = Game();
  // Asked again at the tap, since the button's state dates from when the description was opened.
  if (!game || !DescriptionMayCreate()) return;
  // When the game refuses, both menus stay open and nothing has changed.
  if (!game->CreateSaveSlot(currentlySelectedMode_)) return;
  // While the change waits for the save, the busy indicator on the panel shows, not the menus.
  if (description_) description_->screen()->Disable(false, true, true, true);
  if (modes_) modes_->screen()->Disable(false, true, true, true);
}

void UISaveSlotPanel::DeleteSaveFile() {
  // Taken and cleared before any check can return, so a refused deletion leaves no choice behind,
  // and a second confirm finds -1 and stops.
  const int index = CurrentDeleteSelection;
  CurrentDeleteSelection = -1;
  if (delete_) delete_->screen()->Disable(false, true, true, false);
  GameManager* game = Game();
  // The popup may still have been open when a slot change began; the list must not shift under it.
  if (!game || Busy()) return;
  SaveData_New& data = game->SavedState();
  if (index <= 0 || !SlotAt(data, index) || index == data.CurrentSaveSlot) return;
  // Every later guild moves down one index, and pointers to slots from this place on are no longer
  // valid.
  data.Slots.erase(data.Slots.begin() + index);
  // The running guild keeps its place in the list under its new index.
  if (data.CurrentSaveSlot >= index) --data.CurrentSaveSlot;
  // Runs after the running index is corrected, or the wrong button would be marked as current.
  Refresh();
  // Written now, or on the first frame the game is free to save.
  game->ForceSaveOrQueue();
}

void UISaveSlotPanel::CancelDelete() {
  CurrentDeleteSelection = -1;
  if (delete_) delete_->screen()->Disable(false, true, true, false);
}

}  // namespace zv
