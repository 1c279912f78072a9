/*
 * Shows one recruited hero and applies the changes made on the page to that hero and the save.
 * Activate stores the hero, marks its equipment set and then refreshes or opens the page; opening
 * leads to Refresh through OnEnable. Refresh rebuilds the view from the hero and the save, and the
 * tap handlers change those and update the parts concerned. currentSet_ and currentSkin_ are the
 * page's own state: the first must still name the set being left when LoadEquipmentSet runs, and
 * the second may point at a look that is previewed but not owned. A finished swipe calls Activate
 * with a neighbouring hero.
 */
#include "ui/hero/UIAdventurerPage.h"

#include <algorithm>

#include "core/Log.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/ItemGuildUtils.h"
#include "save/SaveData_New.h"
#include "ui/hero/HeroLinks.h"
#include "ui/kit/PictureRefs.h"

namespace zv {

namespace {

GameManager& Game() { return *GameManager::Instance(); }

const QColor kSetWorn(Qt::white);
const QColor kSetOther = QColor::fromRgbF(0.56f, 0.42f, 0.35f, 1.0f);

// An entry of a stored array; a record read from an older file may hold fewer.
int At(const std::vector<std::int32_t>& values, std::size_t i) { return i < values.size() ? values[i] : 0; }

// The wearer of a piece, when it is a hero.
Adventurer* WearerOf(const EquippableItem& item) { return dynamic_cast<Adventurer*>(item.Wearer()); }

// The player's looks of a hero (index AdventurerID - 1), made when missing.
std::vector<std::int32_t>& PurchasedSkins(const Adventurer& hero) {
  auto& lists = Game().SavedState().PurchasedSkins;
  // Returns a reference into the save, so BuySkin's push_back changes the stored list. New lists
  // start with look 0 owned: for AdventurerID 3 and no lists yet, index is 2 and the loop adds
  // three lists of {0}.
  const auto index = static_cast<std::size_t>(std::max(0, hero.AdventurerID() - 1));
  while (lists.size() <= index) lists.push_back({0});
  return lists[index];
}

}  // namespace

UIAdventurerEquipmentPanel::UIAdventurerEquipmentPanel()
    : Node(QStringLiteral("AdventurerEquipmentPanel")),
      card_(QStringLiteral("StatsCard"), false, ScreenSettings::OnNoStack()) {
  Adopt(card_);
}

void UIAdventurerEquipmentPanel::Refresh(Adventurer* /*adventurer*/) { card_.Refresh(); }

HeroPagePopup::HeroPagePopup(QString name) : Node(std::move(name), false), backable_(*this, {.tab = Tabs::Global}) {
  closed_ = close_.Clicked.Subscribe([this] { Close(); });
}

UIAdventurerPage::UIAdventurerPage()
    : Node(QStringLiteral("AdventurerPage"), false),
      // A Global page: the roster tiles, the team setup on the map and the interface root all open it
      // over the tab they are on, and the back key or a tab button closes it there.
      backable_(*this, {.tab = Tabs::Global, .tipCategory = TipCategory::Character}),
      statsPanel_(QStringLiteral("HeroCard"), true, ScreenSettings::OnNoStack()),
      guidePanel_(QStringLiteral("GuidePanel")),
      confirmBuySkinPanel_(QStringLiteral("ConfirmBuySkinPanel")),
      confirmBuySkinButton_(QStringLiteral("ConfirmBuySkinButton"), *confirmBuySkinPanel_.confirm()) {
  Adopt(statsPanel_);
  Adopt(slots_);
  Adopt(equipmentPanel_);
  Adopt(guidePanel_);
  Adopt(confirmBuySkinPanel_);
  confirmBuySkinPanel_.Adopt(confirmBuySkinButton_);
  for (int i = 0; i < static_cast<int>(sets_.size()); ++i) {
    auto& set = sets_[static_cast<std::size_t>(i)];
    set = std::make_unique<EquipmentSetState>();
    // i is captured by value, as the loop variable is gone when the tap arrives. taps_ is declared
    // last in the class and so destroyed first, while the widgets and panels still exist.
    taps_.push_back(set->button()->Clicked.Subscribe([this, i] { SetCurrentEquipmentSet(i); }));
  }
  for (int i = 0; i < kSkinThumbnails; ++i) {
    auto& skin = skins_[static_cast<std::size_t>(i)];
    skin = std::make_unique<SkinThumbState>();
    skin->picture()->SetShown(false);
    taps_.push_back(skin->button()->Clicked.Subscribe([this, i] { OnSkinTapped(i); }));
  }
  buySkinButton_.SetShown(false);
  taps_.push_back(buySkinButton_.Clicked.Subscribe([this] { confirmBuySkinPanel_.Open(); }));
  taps_.push_back(confirmBuySkinPanel_.confirm()->Clicked.Subscribe([this] {
    BuySkin();
    confirmBuySkinPanel_.Close();
  }));
  taps_.push_back(useRecommendationsToggle_.ValueChanged.Subscribe([this](bool on) { OnRecommendationChanged(on); }));
  taps_.push_back(characterGuideButton_.Clicked.Subscribe([this] { OpenCharacterGuide(); }));
  taps_.push_back(skillDescriptionButton_.Clicked.Subscribe([this] { OpenSkillDescription(); }));
  // The view reports the offset of its viewport: the content sits at its opposite.
  taps_.push_back(scroll_.PositionChanged.Subscribe([this](double x, double) { OnScroll(-x); }));
  // The screen stacks tell the page when what lay over it has closed.
  taps_.push_back(backable_.Uncovered.Subscribe([this] { RefreshAnimation(); }));
  // The page's own back button closes the page, whatever holds the back key (a guided overlay does).
  taps_.push_back(backButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); }));
  shareButton_.SetShown(false);
  scroll_.SetHorizontal(true);
  scroll_.SetVertical(false);
  confirmBuySkinPanel_.title()->SetText("Buy this look?");
  // Whatever changes the card's gear (its take-off buttons, the equipment selection) redraws the slots
  // and the stats.
  statsPanel_.refreshEquipmentSlots = [this](UIEntityStatsPanel&) {
    slots_.Refresh(currentAdventurer_, &statsPanel_);
    OnEquipmentChanged();
  };
}

UIAdventurerPage::~UIAdventurerPage() = default;

QVariantList UIAdventurerPage::equipmentSets() const {
  QVariantList out;
  for (const auto& set : sets_) out.push_back(QVariant::fromValue(static_cast<QObject*>(set.get())));
  return out;
}

QVariantList UIAdventurerPage::skins() const {
  QVariantList out;
  for (const auto& skin : skins_) out.push_back(QVariant::fromValue(static_cast<QObject*>(skin.get())));
  return out;
}

void UIAdventurerPage::Activate(Adventurer& adventurer) {
  currentAdventurer_ = &adventurer;
  // No reload: the hero already wears this set. Loading here would also file the new hero's gear
  // under currentSet_, which still holds the previous hero's index.
  SetCurrentEquipmentSet(adventurer.CurrentEquipmentSet, false);
  // Opening the page refreshes it.
  if (active())
    Refresh();
  else
    backable_.Enable(false, true, false);
}

void UIAdventurerPage::Refresh() {
  Adventurer* hero = currentAdventurer_;
  if (!hero) return;
  GameManager& game = Game();
  if (refreshPaths) refreshPaths();
  equipmentPanel_.card()->Init(hero, false, false);
  statsPanel_.Init(hero, false, false);
  equipmentPanel_.Refresh(hero);

  const int guildLevel = game.GuildLevel();
  // Paths open at guild level 3. At level 2 a hero with unspent points shows no plus, the button
  // is off and the grey cover is on; at level 3 all three flip, and the tutorial is offered on
  // each refresh if showTutorial is set.
  levelUpPlus_.SetShown(hero->PathPoints > 0 && guildLevel > 2);
  pathButton_.SetInteractable(guildLevel > 2);
  pathGray_.SetShown(guildLevel < 3);
  if (guildLevel >= 3 && showTutorial) showTutorial(AutoTutorials::PathPoints);

  // Falls back to the look the hero wears, so a preview of an unowned look ends with the next
  // refresh, together with its buy button.
  currentSkin_ = hero->CurrentSkin();
  HighlightSkin();
  buySkinButton_.SetShown(false);
  setSelector_.SetShown(game.SavedState().PaidAreas() > 4);
  recommendationButton_.SetShown(hero->AdventurerType() != AdventurerType::Veviz);
  // Set from here the switch still tells its handler, which shows the guide button and the marks.
  const bool using_ = (game.SavedState().AdventurersUsingRecommendations() & hero->AdventurerBit()) != 0;
  // If the switch already stands right, setting it would change nothing, so the handler is called
  // directly: the guide button and marks still have to follow the new hero.
  if (useRecommendationsToggle_.isOn() == using_)
    OnRecommendationChanged(using_);
  else
    useRecommendationsToggle_.SetIsOn(using_);
  backstory_.SetText(hero->Record().description);
  skillDescriptionButton_.SetShown(HeroLinks::Current().describeEntity != nullptr);
  const auto& looks = hero->Skins();
  for (int i = 0; i < kSkinThumbnails; ++i) {
    SkinThumbState& thumb = *skins_[static_cast<std::size_t>(i)];
    const bool has = i < static_cast<int>(looks.size());
    thumb.picture()->SetShown(has);
    thumb.button()->SetShown(has);
    if (has) ShowPicture(*thumb.picture(), looks[static_cast<std::size_t>(i)].portraitSprite);
  }
}

void UIAdventurerPage::OnDisable() {
  OnClosedEvent();
  if (confirmBuySkinPanel_.active()) confirmBuySkinPanel_.screen()->Disable(false, true, true, true);
  if (guidePanel_.active()) guidePanel_.screen()->Disable(false, true, true, true);
}

// ---- Equipment sets ----------------------------------------------------------------------------

void UIAdventurerPage::SetCurrentEquipmentSet(int set, bool reload) {
  Adventurer* hero = currentAdventurer_;
  if (!hero || set < 0 || set >= Adventurer::kEquipmentSets) return;
  if (reload) {
    // Must run before currentSet_ is overwritten below, because it saves the worn gear under the
    // old index.
    LoadEquipmentSet(set);
    Refresh();
  }
  for (int i = 0; i < static_cast<int>(sets_.size()); ++i) {
    const QColor& tint = i == set ? kSetWorn : kSetOther;
    sets_[static_cast<std::size_t>(i)]->icon()->SetColors(tint, tint);
  }
  currentSet_ = set;
  hero->CurrentEquipmentSet = set;
  // A hero who never used sets has its gear in set 0.
  if (set == 0 && hero->EquipmentSets[0].empty()) hero->SaveCurrentEquipmentSet();
  Game().Save(false);
}

// Swaps the hero's gear in a fixed order: record what is worn, take all of it off, then equip each
// record of the new set with its infusions. Unequipping first would record the old set as empty.
// The index must be in range, which SetCurrentEquipmentSet checks, and currentSet_ is left to the
// caller.
void UIAdventurerPage::LoadEquipmentSet(int set) {
  Adventurer* hero = currentAdventurer_;
  if (!hero) return;
  GameManager& game = Game();
  // The set being left records what the hero wears now.
  hero->CurrentEquipmentSet = currentSet_;
  hero->SaveCurrentEquipmentSet();
  hero->UnequipAllItems(false);
  for (const SavedEquipment& record : hero->EquipmentSets[static_cast<std::size_t>(set)]) {
    std::shared_ptr<EquippableItem> item =
        game.GetHighestUpgradeEquipmentByID(record.ID, record.UpgradeLevel, record.RarityUpgradeCount, hero, false);
    // Dismantled, or every copy held in a fight: the record is dropped the next time the set is left.
    if (!item) continue;
    // Compares item IDs, not pointers: if two records resolve to copies with the same ID, only the
    // first is equipped.
    const bool worn = std::any_of(hero->EquippedItems().begin(), hero->EquippedItems().end(), [&](const auto& entry) {
      return entry.second && entry.second->ItemID() == item->ItemID();
    });
    if (worn) continue;
    // Clears what the copy carries from earlier use, so it ends up with the infusions of this
    // record and no others.
    item->RemoveAllInfusions();
    if (Adventurer* other = WearerOf(*item); other && other != hero)
      other->UnEquipItem(item->Slot(), false, true, false, true);
    hero->EquipItem(item, item->Slot(), false, false);
    for (int k = 0; k < EquippableItem::kInfusionSlots; ++k) {
      const auto slot = static_cast<std::size_t>(k);
      // An ID of 0, stored or from a record too short for this slot, means no infusion. With
      // InfusionIDs {12, 0, 7} and a piece of 2 slots, k = 0 looks up 12, k = 1 stops at the zero
      // and k = 2 stops at the slot count.
      const int id = At(record.InfusionIDs, slot);
      if (id <= 0) continue;
      // A copy with fewer infusion slots than the one recorded keeps only the slots it has.
      if (k >= item->InfusionSlots()) continue;
      std::shared_ptr<EquippableItem> found = game.GetHighestUpgradeEquipmentByID(
          id, At(record.InfusionsUpgradeLevels, slot), At(record.InfusionRarityUpgradeCount, slot), hero, false);
      auto infusion = std::dynamic_pointer_cast<Infusion>(found);
      if (!infusion) continue;
      // Taken out of its present piece first, so the infusion doesn't sit in two pieces.
      if (infusion->InfusedItem) infusion->InfusedItem->RemoveInfusion(infusion->InfusedSlot);
      item->AddInfusion(infusion, k);
    }
  }
  // Run once the whole set and its infusions are on, so they see the final gear and not a
  // half-dressed hero.
  hero->VerifyTitan();
  hero->VerifyAttunement();
}

// ---- Looks -------------------------------------------------------------------------------------

void UIAdventurerPage::OnSkinTapped(int index) {
  Adventurer* hero = currentAdventurer_;
  if (!hero || index < 0 || index >= static_cast<int>(hero->Skins().size())) return;
  const AdventurerSkin& look = hero->Skins()[static_cast<std::size_t>(index)];
  // Both cards show the look before ownership is tested, so a tap on an unowned look works as a
  // preview.
  ShowPicture(*statsPanel_.characterImage(), look.fullSprite);
  ShowPicture(*equipmentPanel_.card()->characterImage(), look.fullSprite);
  const auto& owned = PurchasedSkins(*hero);
  if (std::find(owned.begin(), owned.end(), index) != owned.end()) {
    hero->SetCurrentSkin(index);
    ShowPicture(*statsPanel_.portrait(), hero->SpritePortrait());
    buySkinButton_.SetShown(false);
    confirmBuySkinButton_.SetActive(false);
  } else {
    buySkinButton_.SetShown(true);
    // The price reads red while the gems fall short of it, green otherwise.
    for (Label* cost : {&buySkinCost_, &buySkinCost2_}) cost->SetText(GuildUtils::GemCost(look.gemCost));
    confirmBuySkinPanel_.text()->SetText(hero->GetName() + "'s new look");
    confirmBuySkinButton_.Init(look.gemCost);
  }
  // BuySkin charges for this index, so it has to match the look whose price was just shown.
  currentSkin_ = index;
  HighlightSkin();
}

void UIAdventurerPage::HighlightSkin() {
  for (int i = 0; i < kSkinThumbnails; ++i)
    skins_[static_cast<std::size_t>(i)]->highlight()->SetShown(i == currentSkin_);
}

void UIAdventurerPage::BuySkin() {
  Adventurer* hero = currentAdventurer_;
  if (!hero || currentSkin_ < 0 || currentSkin_ >= static_cast<int>(hero->Skins().size())) return;
  GameManager& game = Game();
  const int cost = hero->Skins()[static_cast<std::size_t>(currentSkin_)].gemCost;
  // Having exactly the price is enough: with a cost of 300, 300 gems pass and 299 return with
  // nothing changed.
  if (game.PlayerGems() < cost) return;
  auto& owned = PurchasedSkins(*hero);
  // A look is bought once, however often the button is pressed.
  if (std::find(owned.begin(), owned.end(), currentSkin_) != owned.end()) return;
  game.SpendGems(cost, "Character_Skin");
  owned.push_back(currentSkin_);
  game.Save(false);
  buySkinButton_.SetShown(false);
  hero->SetCurrentSkin(currentSkin_);
  ShowPicture(*statsPanel_.portrait(), hero->SpritePortrait());
}

// ---- Recommendations, guide, description ---------------------------------------------------------

void UIAdventurerPage::OnRecommendationChanged(bool value) {
  Adventurer* hero = currentAdventurer_;
  if (!hero) return;
  auto& bits = Game().SavedState().AdventurersUsingRecommendations();
  // With bits 0101 and a hero bit of 0010, on gives 0111 and off gives 0101, so other heroes keep
  // their setting. This has to precede RefreshRecommandations, which reads the same bits.
  bits = value ? (bits | hero->AdventurerBit()) : (bits & ~hero->AdventurerBit());
  characterGuideButton_.SetShown(value);
  slots_.RefreshRecommandations();
}

void UIAdventurerPage::OpenCharacterGuide() {
  if (!currentAdventurer_) return;
  guidePanel_.title()->SetText(currentAdventurer_->GetName() + "'s Guide");
  guidePanel_.text()->SetText(currentAdventurer_->TextGuide());
  guidePanel_.Open();
}

void UIAdventurerPage::OpenSkillDescription() {
  const HeroLinks& links = HeroLinks::Current();
  if (currentAdventurer_ && links.describeEntity) links.describeEntity(*currentAdventurer_);
}

void UIAdventurerPage::OnEquipmentChanged() {
  // The second card has no entity until Refresh has called its Init; a gear change before that is
  // skipped.
  if (currentAdventurer_ && equipmentPanel_.card()->GetEntity()) equipmentPanel_.Refresh(currentAdventurer_);
}

// ---- Swipe -------------------------------------------------------------------------------------

void UIAdventurerPage::OnScroll(double x) {
  // A swipe fires on the way back, not on reaching the limit: x = 130 sets dragRight_, and the
  // next x of 100 or less opens the previous hero. The flag is cleared before the call, so a
  // scroll event raised while the hero changes doesn't fire it again.
  if (x > kSwipe) {
    dragRight_ = true;
  } else if (dragRight_) {
    dragRight_ = false;
    PreviousAdventurer();
  }
  if (x < -kSwipe) {
    dragLeft_ = true;
  } else if (dragLeft_) {
    dragLeft_ = false;
    NextAdventurer();
  }
}

int UIAdventurerPage::IndexOfCurrent() const {
  const auto& heroes = Game().RecruitedAdventurers();
  for (std::size_t i = 0; i < heroes.size(); ++i)
    if (heroes[i].get() == currentAdventurer_) return static_cast<int>(i);
  return -1;
}

void UIAdventurerPage::PreviousAdventurer() {
  const auto& heroes = Game().RecruitedAdventurers();
  if (heroes.empty()) return;
  // Wraps from the first hero to the last. A current hero missing from the list gives -1, so i
  // becomes -2 and also lands on the last.
  int i = IndexOfCurrent() - 1;
  if (i < 0) i = static_cast<int>(heroes.size()) - 1;
  Activate(*heroes[static_cast<std::size_t>(i)]);
}

void UIAdventurerPage::NextAdventurer() {
  const auto& heroes = Game().RecruitedAdventurers();
  if (heroes.empty()) return;
  // Wraps from the last hero to the first: with 4 heroes, 3 becomes 4 and then 0. A missing hero's
  // -1 becomes 0, the first.
  int i = IndexOfCurrent() + 1;
  if (i >= static_cast<int>(heroes.size())) i = 0;
  Activate(*heroes[static_cast<std::size_t>(i)]);
}

}  // namespace zv
