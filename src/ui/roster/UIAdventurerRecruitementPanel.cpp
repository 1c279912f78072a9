/*
 * Lets the player pick a hero from the recruitable ones and pay for it, and presents newly gained
 * heroes in a popup. RefreshAdventurersList fills a fixed set of entries and selects the first; a
 * tap on an entry goes through OnIconClicked, which shows the hero's details and has
 * RefreshRecruitButtons set price and button. RecruitAdventurer buys the selected hero and closes
 * the screen, and OnDisable then drops the selection and raises Hidden. The popup works apart from
 * this, stepping through a queue of heroes one tap at a time.
 */
#include "ui/roster/UIAdventurerRecruitementPanel.h"

#include "core/settings/UISettings.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/AdventurerPath.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/ItemGuildUtils.h"
#include "ui/kit/PictureRefs.h"
#include "ui/roster/RosterLinks.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITabButton.h"

namespace zv {

namespace {

// Dereferenced unchecked, so a GameManager has to exist before this panel is filled or used.
GameManager& Game() { return *GameManager::Instance(); }

ScreenSettings RecruitmentSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Roster;
  settings.tipCategory = TipCategory::Recruitment;
  return settings;
}

ScreenSettings NewHeroSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Global;
  return settings;
}

}  // namespace

// One type costs gems in every mode. Other heroes do so only when premium and outside Solo and
// Limited: a premium hero in Solo is paid in gold.
bool UIAdventurerRecruitementPanel::PaidInGems(const Adventurer& hero) {
  if (hero.AdventurerType() == AdventurerType::Veviz) return true;
  const GameMode mode = Game().SavedState().CurrentGameMode();
  return hero.PremiumHero() && mode != GameMode::Solo && mode != GameMode::Limited;
}

bool UIAdventurerRecruitementPanel::RecruitedBefore(const Adventurer& hero) {
  // The saved field is a set of bits and the hero's type value is the mask, so the answer is per
  // type, not per single hero.
  return (Game().SavedState().RecruitedAdventurers & ToInt(hero.AdventurerType())) != 0;
}

UIAdventurerRecruitmentIcon::UIAdventurerRecruitmentIcon(UIAdventurerRecruitementPanel& panel, QString name)
    : Node(std::move(name), false), panel_(panel) {
  tapped_ = button_.Clicked.Subscribe([this] { OnClicked(); });
}

UIAdventurerRecruitmentIcon::~UIAdventurerRecruitmentIcon() = default;

void UIAdventurerRecruitmentIcon::Init(const Adventurer& adventurer) {
  // Undoes the SetActive(false) that RefreshAdventurersList gives to entries it has no hero for.
  SetActive(true);
  // The entry keeps its own clone, so its hero does not depend on the one passed in staying alive.
  adventurer_ = adventurer.CloneAdventurer();
  name_.SetText(adventurer.GetName());
  const UISettings& pictures = UISettings::Instance();
  if (UIAdventurerRecruitementPanel::PaidInGems(adventurer)) {
    // A gem hero recruited before is free to take again; RefreshRecruitButtons applies the same
    // rule to the actual price.
    goldCost_.SetText(UIAdventurerRecruitementPanel::RecruitedBefore(adventurer)
                          ? std::string("0")
                          : std::to_string(adventurer.GemCost()));
    ShowPicture(costIcon_, pictures.gemSprite);
  } else {
    // The gold price is a single running cost held by the game manager, so every gold hero in the
    // list shows the same amount.
    goldCost_.SetText(GuildUtils::GoldCost(Game().CurrentAdventurerCost(), true));
    ShowPicture(costIcon_, pictures.goldSprite);
  }
  ShowPicture(portrait_, PictureRef::Parse(adventurer.SpritePortrait()));
  grayPanel_.SetShown(true);
}

void UIAdventurerRecruitmentIcon::OnClicked() { panel_.OnIconClicked(*this); }

UIAdventurerRecruitementPanel::UIAdventurerRecruitementPanel()
    : Node(QStringLiteral("RecruitementPage"), false),
      backable_(*this, RecruitmentSettings()),
      getGems_(QStringLiteral("GetGems"), recruitButton_) {
  Adopt(getGems_);
  // Entries and recipe icons are made once and reused; later refreshes only refill, show or hide
  // them.
  for (int i = 0; i < kEntries; ++i) {
    icons_.push_back(&Make<UIAdventurerRecruitmentIcon>(*this, QStringLiteral("Recruit%1").arg(i)));
  }
  for (int i = 0; i < kRecipeIcons; ++i) {
    auto& recipe = Make<UIItemIcon>(QStringLiteral("Recipe%1").arg(i), false);
    taps_.push_back(recipe.OnClickedEvent.Subscribe([this](UIItemIcon& tapped) { OnItemClicked(tapped); }));
    recipes_.push_back(&recipe);
  }
  taps_.push_back(recruitButton_.Clicked.Subscribe([this] { RecruitAdventurer(); }));
  taps_.push_back(closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); }));
}

namespace {

// Turns a typed pointer list into the variant list that the QVariantList getters return, in the
// same order.
template <typename T>
QVariantList Listed(const std::vector<T*>& objects) {
  QVariantList list;
  for (T* object : objects) list.append(QVariant::fromValue(object));
  return list;
}

}  // namespace

QVariantList UIAdventurerRecruitementPanel::entries() const { return Listed(icons_); }
QVariantList UIAdventurerRecruitementPanel::recipeIcons() const { return Listed(recipes_); }

// Starts from an empty selection and blank details, which is what remains on show when no hero can
// be recruited.
void UIAdventurerRecruitementPanel::RefreshAdventurersList() {
  adventurerName_.SetText("");
  backstory_.SetText("");
  adventurerImage_.SetShown(false);
  recruitButton_.SetInteractable(false);
  currentIcon_ = nullptr;
  std::vector<const Adventurer*> heroes;
  for (const auto& hero : Game().AvailableAdventurers()) {
    if (hero && hero->Recruitable()) heroes.push_back(hero.get());
  }
  // The list has room for 22; further heroes are not listed.
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    if (i < heroes.size()) {
      icons_[i]->Init(*heroes[i]);
    } else {
      icons_[i]->SetActive(false);
    }
  }
  if (!heroes.empty()) OnIconClicked(*icons_.front());
  // OnIconClicked has already done this for a selected hero; the call matters for the empty list,
  // where it clears the price.
  RefreshRecruitButtons();
}

void UIAdventurerRecruitementPanel::OnItemClicked(UIItemIcon& icon) {
  if (!icon.Item()) return;
  if (RosterLinks* links = RosterLinks::Current()) links->ShowItemCard(*icon.Item());
}

void UIAdventurerRecruitementPanel::OnIconClicked(UIAdventurerRecruitmentIcon& icon) {
  const Adventurer* hero = icon.GetAdventurer();
  // An entry that was never filled has no hero, and the current selection then stays as it is.
  if (!hero) return;
  if (currentIcon_) currentIcon_->SetSelected(false);
  icon.SetSelected(true);
  currentIcon_ = &icon;

  const auto& recipes = hero->UnlockedRecipes();
  // Recipes are announced only if the hero brings some and its type was never recruited; otherwise
  // fancyObject_ takes their place.
  const bool announce = !recipes.empty() && !RecruitedBefore(*hero);
  fancyObject_.SetShown(!announce);
  recipesObject_.SetShown(announce);
  for (std::size_t k = 0; k < recipes_.size(); ++k) {
    // With two recipes, icons 0 and 1 show them and the rest are hidden and emptied, so nothing
    // lingers from the hero selected before.
    const bool shown = announce && k < recipes.size() && recipes[k];
    recipes_[k]->SetActive(shown);
    recipes_[k]->SetItem(shown ? recipes[k] : nullptr);
  }
  unlockText_.SetText("Recruit " + hero->GetName() + " to unlock these recipes:");
  adventurerName_.SetText(hero->GetName());
  ShowPicture(adventurerImage_, PictureRef::Parse(hero->SpriteFullImage()));
  adventurerImage_.SetShown(true);
  backstory_.SetText(hero->Record().description);
  styleDescription_.SetText(hero->StyleDescription());
  std::string paths = "Paths:\n";
  // At most three paths are named, on one line below the heading, parted by " / ".
  for (std::size_t p = 0; p < 3 && p < hero->Paths().size(); ++p) {
    if (p > 0) paths += " / ";
    if (hero->Paths()[p]) paths += hero->Paths()[p]->pathName;
  }
  pathText_.SetText(paths);
  RefreshRecruitButtons();
}

void UIAdventurerRecruitementPanel::RefreshRecruitButtons() {
  // Skipped while the screen is hidden, since the refreshRecruitButtons hook may call at such
  // times too.
  if (!activeInHierarchy()) return;
  const Adventurer* hero = Selected();
  GameManager& game = Game();
  const UISettings& pictures = UISettings::Instance();
  if (!hero) {
    // Nothing to recruit: the button stays unusable.
    recruitButton_.SetInteractable(false);
    price_.SetText("");
    getGems_.Init(0);
  } else if (PaidInGems(*hero)) {
    // A cost of 0 makes the gem check below pass for any player with no debt, so a returning hero
    // can be taken with 0 gems.
    const int cost = RecruitedBefore(*hero) ? 0 : hero->GemCost();
    recruitButton_.SetInteractable(game.PlayerGems() >= cost);
    price_.SetText(GuildUtils::GemCost(cost));
    ShowPicture(priceIcon_, pictures.gemSprite);
    getGems_.Init(cost);
  } else {
    const int cost = game.CurrentAdventurerCost();
    recruitButton_.SetInteractable(game.PlayerGold() >= cost);
    price_.SetText(GuildUtils::GoldCost(cost, true));
    ShowPicture(priceIcon_, pictures.goldSprite);
    // Gold heroes have no gem price, so the get-gems button is given 0, as it is when nothing is
    // selected.
    getGems_.Init(0);
  }
}

void UIAdventurerRecruitementPanel::RecruitAdventurer() {
  const Adventurer* hero = Selected();
  // A second tap while the screen closes finds no selection and recruits nothing.
  if (!hero || !recruitButton_.interactable()) return;
  // Taken while the selection still stands, so nothing after this needs the hero object, whatever
  // the recruitment does to the list.
  const int id = hero->AdventurerID();
  currentIcon_ = nullptr;
  recruitButton_.SetInteractable(false);
  Game().RecruitAdventurer(id, true);
  // Recruiting a hero opens the map tab if it was still disabled; a tab in any other state is left
  // alone. Without a UIManager the step is skipped.
  if (UIManager* ui = UIManager::Instance();
      ui && ui->MapTabButton && ui->MapTabButton->State() == UITabButtonState::Disabled) {
    ui->MapTabButton->SetState(UITabButtonState::Enabled);
  }
  backable_.Disable(false, true, true, false);
}

void UIAdventurerRecruitementPanel::OnDisable() {
  // Cleared before Hidden is raised, so its subscribers run with no hero selected.
  currentIcon_ = nullptr;
  Hidden();
}

UINewAdventurerPanel::UINewAdventurerPanel()
    : Node(QStringLiteral("NewHeroPanel"), false), backable_(*this, NewHeroSettings()) {
  tapped_ = continueButton_.Clicked.Subscribe([this] { Continue(); });
}

void UINewAdventurerPanel::Show(const Adventurer& adventurer) {
  heroNameField_.SetText(adventurer.GetName());
  ShowPicture(heroPortraitImage_, PictureRef::Parse(adventurer.SpriteFullImage()));
}

void UINewAdventurerPanel::AddAdventurer(const Adventurer& adventurer) {
  // The queue holds pointers, not copies, so each hero has to outlive its wait here. The front is
  // the hero on show.
  newAdventurers_.push_back(&adventurer);
  // While the popup is open a new hero only joins the queue and waits for Continue.
  if (!active()) {
    Show(*newAdventurers_.front());
    backable_.Enable(false, true, false);
  }
}

void UINewAdventurerPanel::Continue() {
  // With heroes A and B queued, the first tap removes A and shows B, and the second closes the
  // popup. The check also keeps front() from being called on an empty queue.
  if (newAdventurers_.size() < 2) {
    backable_.Disable(false, true, true, false);
    return;
  }
  newAdventurers_.erase(newAdventurers_.begin());
  Show(*newAdventurers_.front());
}

}  // namespace zv
