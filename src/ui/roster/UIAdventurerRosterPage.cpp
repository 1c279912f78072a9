/*
 * Runs the roster page: it owns the tiles and two popups, prices and pays for rests, and takes
 * runes, gear or infusions off in bulk. Init builds the tiles once; Refresh then binds tile i to
 * recruited hero i, an order that icons_ and the game's hero list must share. Update prices the
 * instant rest of everyone, and StartInstantRestAll charges that stored price. Taps in the instant
 * rest popup go to CurrentSelectedRestingIcon, whose tile calls back into UseHealingPotion to heal
 * and pay.
 */
#include "ui/roster/UIAdventurerRosterPage.h"

#include <algorithm>

#include "core/Constants.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/ItemGuildUtils.h"
#include "ui/roster/RosterLinks.h"

namespace zv {

namespace {

// Dereferences the instance unchecked, so code that can run without a game, such as OnEnable and
// the destructor, tests GameManager::Instance() itself.
GameManager& Game() { return *GameManager::Instance(); }

ScreenSettings PageSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Roster;
  settings.tipCategory = TipCategory::Roster;
  return settings;
}

ScreenSettings PopupSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Roster;
  return settings;
}

// Decides whether the recruit button shows: one recruitable hero is enough, and an empty list
// gives false.
bool Recruitable() {
  for (const auto& hero : Game().AvailableAdventurers()) {
    if (hero && hero->Recruitable()) return true;
  }
  return false;
}

}  // namespace

// Wires just the close and advert buttons. Gold and ticket need to know which tile is selected, so
// the page subscribes to those.
InstantRestHeroPanel::InstantRestHeroPanel()
    : Node(QStringLiteral("InstantRestHeroPanel"), false), backable_(*this, PopupSettings()) {
  taps_.push_back(closeButton_.Clicked.Subscribe([this] { Close(); }));
  taps_.push_back(advertButton_.Clicked.Subscribe([this] {
    Close();
    if (RosterLinks* links = RosterLinks::Current()) links->ShowRestAdvert();
  }));
}

RemoveAllPanel::RemoveAllPanel() : Node(QStringLiteral("RemoveAllPanel"), false), backable_(*this, PopupSettings()) {
  taps_.push_back(cancelButton_.Clicked.Subscribe([this] { Close(); }));
}

UIAdventurerRosterPage::UIAdventurerRosterPage()
    : Node(QStringLiteral("RosterPage"), false), backable_(*this, PageSettings()) {
  Adopt(instantRestPanel_);
  Adopt(removeAllPanel_);
  // The popup does not know its hero; the selected tile does. With no tile selected, a tap on gold
  // or ticket does nothing.
  taps_.push_back(instantRestPanel_.goldButton()->Clicked.Subscribe([this] {
    if (CurrentSelectedRestingIcon) CurrentSelectedRestingIcon->InstantRestHero();
  }));
  taps_.push_back(instantRestPanel_.ticketButton()->Clicked.Subscribe([this] {
    if (CurrentSelectedRestingIcon) CurrentSelectedRestingIcon->InstantRestHeroTicket();
  }));
  taps_.push_back(removeAllPanel_.confirmButton()->Clicked.Subscribe([this] {
    OnConfirmRemoveAllTapped();
    removeAllPanel_.Close();
  }));
  taps_.push_back(recruitButton_.Clicked.Subscribe([] {
    if (RosterLinks* links = RosterLinks::Current()) links->OpenRecruitment();
  }));
  taps_.push_back(startRestAllButton_.Clicked.Subscribe([this] { StartRestAll(); }));
  taps_.push_back(instantRestAllButton_.Clicked.Subscribe([this] { StartInstantRestAll(); }));
  taps_.push_back(removeRunesButton_.Clicked.Subscribe([this] { RemoveAllRunes(); }));
  taps_.push_back(removeGearButton_.Clicked.Subscribe([this] { RemoveAllGear(); }));
  taps_.push_back(removeInfusionsButton_.Clicked.Subscribe([this] { RemoveAllInfusions(); }));
}

// The game keeps a plain pointer to the tile last used for an instant rest. It is cleared here if
// it points at one of this page's tiles, as it would otherwise dangle; the game itself may already
// be gone, hence the null test.
UIAdventurerRosterPage::~UIAdventurerRosterPage() {
  GameManager* game = GameManager::Instance();
  for (UIAdventurerRosterIcon* icon : icons_) {
    if (game && game->CurrentRosterIconAd == icon) game->CurrentRosterIconAd = nullptr;
  }
}

QVariantList UIAdventurerRosterPage::tiles() const {
  QVariantList list;
  for (UIAdventurerRosterIcon* icon : icons_) list.append(QVariant::fromValue(icon));
  return list;
}

// Tiles are made once and reused, because each holds the running rest of its hero and a rebuilt
// tile would lose it. Calling Init again only refreshes.
void UIAdventurerRosterPage::Init() {
  if (icons_.empty()) {
    for (int i = 0; i < kMaxCharacters; ++i) {
      icons_.push_back(&Make<UIAdventurerRosterIcon>(*this, QStringLiteral("RosterTile%1").arg(i)));
    }
    Q_EMIT tilesChanged();
  }
  Refresh();
}

// Rebinds the tiles by position and updates the page's buttons. Init on a tile also ends its move
// mode, which is why MoveIcon starts it again afterwards.
void UIAdventurerRosterPage::Refresh() {
  const auto& heroes = Game().RecruitedAdventurers();
  tutorialArrow_.SetShown(heroes.empty());
  // A guild with nobody recruited has nothing to take off anyone: the removals wait for the first hero.
  for (Button* removal : {&removeRunesButton_, &removeGearButton_, &removeInfusionsButton_}) {
    removal->SetShown(!heroes.empty());
  }
  recruitText_.SetText(Game().SavedState().CurrentGameMode() == GameMode::Custom ? "Create Adventurer"
                                                                                 : "Recruit Adventurer");
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    if (i < heroes.size() && heroes[i]) {
      icons_[i]->SetActive(true);
      icons_[i]->Init(*heroes[i]);
    } else {
      // A tile switched off here is not unbound and may still point at its former hero, so the
      // loops that rest heroes test active() as well as the hero.
      icons_[i]->SetActive(false);
    }
  }
  RefreshRecruitButton();
  // The same conditions as in StartRestAll, so the button is usable exactly when at least one hero
  // would start to rest.
  const bool anyToRest = std::any_of(heroes.begin(), heroes.end(), [](const auto& hero) {
    return hero && hero->CurrentWounds() > 0 && !hero->IsResting() && !hero->IsInCombat();
  });
  startRestAllButton_.SetInteractable(anyToRest);
  RefreshTickets();
}

// Prices resting everyone on each update, since wounds heal and gold changes while the page is
// open. The result stays in currentInstantRestCost_, the amount StartInstantRestAll charges.
void UIAdventurerRosterPage::Update(float) {
  const auto& heroes = Game().RecruitedAdventurers();
  std::vector<Entity*> list;
  list.reserve(heroes.size());

  for (const auto& hero : heroes) list.push_back(hero.get());
  int exhausted = 0;
  GuildUtils::CalculateRestCosts(list, exhausted, currentInstantRestCost_);
  // The rest-all panel appears from the fourth hero on, and the list gets shorter to make room for
  // it.
  const bool many = heroes.size() > 3;
  restPanel_.SetShown(many);
  SetListHeight(many ? kShortList : kTallList);
  // A cost of 0 means there is nothing to pay for: the price is left blank and the button below is
  // disabled.
  instantRestCost_.SetText(currentInstantRestCost_ <= 0 ? std::string()
                                                        : GuildUtils::GoldCost(currentInstantRestCost_, true));
  instantRestAllButton_.SetInteractable(currentInstantRestCost_ > 0 && Game().PlayerGold() >= currentInstantRestCost_);
}

void UIAdventurerRosterPage::OnEnable() {
  if (GameManager::Instance()) Refresh();
}

void UIAdventurerRosterPage::OnDisable() {
  // Closed through its screen, so the tab's back stack does not keep a popup nobody sees.
  instantRestPanel_.Close();
  // With no tile selected, the popup's buttons do nothing and a rest that goes on ticking no
  // longer writes to the closed popup.
  CurrentSelectedRestingIcon = nullptr;
}

// Heals one hero at once and takes the payment: a cost of 0 or more is gold, a negative one means
// a ticket. A hero without a tile is neither healed nor charged. HealHero saves before the payment
// is taken, so the caller has to save again afterwards, as both instant rest methods of the tile
// do.
void UIAdventurerRosterPage::UseHealingPotion(const Entity& hero, int cost) {
  auto tile = std::find_if(icons_.begin(), icons_.end(),
                           [&](UIAdventurerRosterIcon* icon) { return icon->CurrentAdventurer() == &hero; });
  if (tile == icons_.end()) {
    Refresh();
    return;
  }
  (*tile)->HealHero();
  GameManager& game = Game();
  if (cost >= 0) {
    game.SetPlayerGold(game.PlayerGold() - cost);
  } else {
    int& tickets = game.SavedState().InstantRestTickets;
    // The count stops at 0, so it cannot go negative.
    tickets = std::max(0, tickets - 1);
  }
}

void UIAdventurerRosterPage::StartRestAll() {
  for (UIAdventurerRosterIcon* icon : icons_) {
    Adventurer* hero = icon->CurrentAdventurer();
    if (icon->active() && hero && !hero->IsInCombat() && !hero->IsResting() && hero->CurrentWounds() > 0) {
      // The bool overload with false: it calculates the time but skips the save, so the whole
      // group is written once, after the loop.
      icon->StartRest(false);
    }
  }
  Game().Save(false);
  Refresh();
}

void UIAdventurerRosterPage::StartInstantRestAll() {
  // The price of this frame; the button only takes a tap it can pay.
  GameManager& game = Game();
  if (currentInstantRestCost_ <= 0 || game.PlayerGold() < currentInstantRestCost_) return;
  // Charged before the healing, because each HealHero saves the game; the gold is then already
  // gone in the first of those saves.
  game.SetPlayerGold(game.PlayerGold() - currentInstantRestCost_);
  for (UIAdventurerRosterIcon* icon : icons_) {
    Adventurer* hero = icon->CurrentAdventurer();
    // Heroes already resting are healed too, and their timers stopped; those in a fight are passed
    // over.
    if (icon->active() && hero && !hero->IsInCombat() && hero->CurrentWounds() > 0) icon->HealHero();
  }
  // Blocks a second tap that arrives before the next Update: the check at the top returns on a
  // cost of 0.
  currentInstantRestCost_ = 0;
  Refresh();
  game.Save(false);
}

// One popup serves all three removals. The mode stored here is what OnConfirmRemoveAllTapped acts
// on later, so it must be set each time the popup opens.
void UIAdventurerRosterPage::OpenRemoveAll(RemoveAllModes mode, const char* title, const char* text) {
  currentRemoveAllMode_ = mode;
  removeAllPanel_.screen()->Enable(false, false, false);
  removeAllPanel_.title()->SetText(title);
  removeAllPanel_.text()->SetText(text);
}

void UIAdventurerRosterPage::RemoveAllRunes() {
  OpenRemoveAll(RemoveAllModes::Runes, "Unequip all runes",
                "This will unequip the currently equipped runes on all of your heroes.");
}

void UIAdventurerRosterPage::RemoveAllGear() {
  OpenRemoveAll(RemoveAllModes::Gear, "Unequip all gear",
                "This will unequip the currently equipped equipment items on all of your heroes.");
}

void UIAdventurerRosterPage::RemoveAllInfusions() {
  OpenRemoveAll(RemoveAllModes::Infusions, "Unequip all infusions",
                "This will remove infusions from every equipment you have, including equipment currently worn "
                "by heroes.");
}

void UIAdventurerRosterPage::OnConfirmRemoveAllTapped() {
  GameManager& game = Game();
  switch (currentRemoveAllMode_) {
    case RemoveAllModes::Runes:
      for (const auto& hero : game.RecruitedAdventurers()) {
        // The five active rune slots are named one by one, so the default rune stays on the hero.
        for (EquipmentSlot slot : {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2, EquipmentSlot::ActiveRune3,
                                   EquipmentSlot::ActiveRune4, EquipmentSlot::ActiveRune5}) {
          hero->UnEquipItem(slot, false, true, false, true);
        }
      }
      break;
    case RemoveAllModes::Gear:
      for (const auto& hero : game.RecruitedAdventurers()) hero->UnequipAllItems();
      break;
    // Goes through items instead of heroes. The cast gives null for anything that is not
    // equippable, and such items are skipped, as are default runes, which keep their infusions.
    case RemoveAllModes::Infusions: {
      const ItemList items = game.GetPlayerInventorySortedItems(SortType::Level, InventoryFilter::Equip, -1, false, -1,
                                                                nullptr, AttributeType::NONE, true, nullptr);
      for (const auto& item : items) {
        auto equipment = std::dynamic_pointer_cast<EquippableItem>(item);
        if (equipment && equipment->Slot() != EquipmentSlot::DefaultRune) equipment->RemoveAllInfusions();
      }
      break;
    }
  }
}

void UIAdventurerRosterPage::RefreshRecruitButton() { recruitButton_.SetShown(Recruitable()); }

// Shows the tickets held against the one that a rest costs, so three tickets read as 3/1 with the
// 3 coloured. At zero the whole ticket display is hidden.
void UIAdventurerRosterPage::RefreshTickets() {
  const int tickets = Game().SavedState().InstantRestTickets;
  ticketText_.SetText(std::string(Constants::UITEXTGREEN) + std::to_string(tickets) + "</color>/1");
  ticketObject_.SetShown(tickets >= 1);
}

// Swaps the tile with its neighbour; the caller has already swapped the heroes, and Refresh relies
// on that to give each tile its own hero back. The target is checked as a signed number, so moving
// up from place 0 gives -1 and returns.
void UIAdventurerRosterPage::MoveIcon(UIAdventurerRosterIcon& icon, int by) {
  auto at = std::find(icons_.begin(), icons_.end(), &icon);
  if (at == icons_.end()) return;
  const auto s = at - icons_.begin();
  const auto to = s + by;
  if (to < 0 || to >= static_cast<std::ptrdiff_t>(icons_.size())) return;
  std::swap(icons_[static_cast<std::size_t>(s)], icons_[static_cast<std::size_t>(to)]);
  // Tells the view that the order changed, so that it reads tiles() again.
  Q_EMIT tilesChanged();
  Refresh();
  // Refresh has just ended move mode on the active tiles; starting it again lets the player keep
  // moving this hero step by step.
  icon.StartMove();
}

void UIAdventurerRosterPage::MoveIconUp(UIAdventurerRosterIcon& icon) { MoveIcon(icon, -1); }
void UIAdventurerRosterPage::MoveIconDown(UIAdventurerRosterIcon& icon) { MoveIcon(icon, 1); }

}  // namespace zv
