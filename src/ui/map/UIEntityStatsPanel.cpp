/*
 * Fills one stats card from a combatant, an item or an ability. Each Init() overload opens the
 * card, sets its own subject pointer and clears the other two, because the refresh methods choose
 * their source by which pointer is set. Refresh() redraws stat lines, equipment, bars and rune
 * layout, while Update() redraws the bars alone. The subject pointers are raw and not owned, so a
 * subject has to stay alive until another Init() replaces it.
 */
#include "ui/map/UIEntityStatsPanel.h"

#include <fmt/format.h>

#include "content/EnumNames.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/settings/UISettings.h"
#include "flow/GameManager.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/AbilityEffect.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/GuildUtils.h"
#include "rules/items/EquippableItem.h"
#include "ui/kit/PictureRefs.h"
#include "ui/map/UIEntityIcon.h"

namespace zv {

namespace {

// The order here is the order in which the constructor makes the icons and the view receives them.
// The 7 gear slots come first and the 11 rune slots follow, 18 icons in all.
constexpr std::array kGearSlots{EquipmentSlot::Head, EquipmentSlot::Chest,  EquipmentSlot::Hands,  EquipmentSlot::Feet,
                                EquipmentSlot::Aura, EquipmentSlot::Weapon, EquipmentSlot::Offhand};
constexpr std::array kRuneSlots{EquipmentSlot::ActiveRune1,  EquipmentSlot::ActiveRune2,  EquipmentSlot::ActiveRune3,
                                EquipmentSlot::ActiveRune4,  EquipmentSlot::ActiveRune5,  EquipmentSlot::CharacterRune,
                                EquipmentSlot::PassiveRune1, EquipmentSlot::PassiveRune2, EquipmentSlot::PassiveRune3,
                                EquipmentSlot::PassiveRune4, EquipmentSlot::PassiveRune5};

// The hero's own rune and the passive runes have no empty look on the card.
bool ShownOnlyWhenWorn(EquipmentSlot slot) {
  return slot == EquipmentSlot::CharacterRune || ExtensionMethods::IsPassiveRune(slot);
}

// A two-handed weapon is authored for its own slot and goes in the weapon slot.
bool FitsSlot(const EquippableItem& item, EquipmentSlot slot) {
  return item.Slot() == slot || (slot == EquipmentSlot::Weapon && item.Slot() == EquipmentSlot::Weapon2h);
}

template <typename T>
QVariantList Objects(const T& begin, const T& end) {
  QVariantList out;
  // Stored as QObject*, the same type that regularRuneIconObjects() uses for the entry it removes.
  for (auto it = begin; it != end; ++it) out.push_back(QVariant::fromValue(static_cast<QObject*>(*it)));
  return out;
}

}  // namespace

UIStatsCardEquipmentIcon::UIStatsCardEquipmentIcon(EquipmentSlot slot, QString name)
    : UIItemIcon(std::move(name), true), slot_(slot) {}

// Puts a space before a capital that follows a character which is not one: in "CriticalDamage" the
// D at index 8 follows an l, giving "Critical Damage". A run of capitals stays together. The casts
// to unsigned char are needed because std::isupper is undefined for negative values.
QString StatName(AttributeType type) {
  const std::string_view name = EnumName(type);
  QString out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i > 0 && std::isupper(static_cast<unsigned char>(name[i])) &&
        !std::isupper(static_cast<unsigned char>(name[i - 1])))
      out += QLatin1Char(' ');
    out += QLatin1Char(name[i]);
  }
  return out;
}

StatFieldState::StatFieldState(AttributeType type, QObject* parent) : QObject(parent) { SetType(type); }

// Changes the title only; the picture and the text keep the former stat until Refresh() or the
// card sets them.
void StatFieldState::SetType(AttributeType type) {
  type_ = type;
  title_.SetText(StatName(type));
}

void StatFieldState::Refresh() {
  // A stat without a picture of its own leaves the former picture in place.
  if (auto icon = UISettings::Instance().GetStatIcon(type_)) ShowPicture(icon_, *icon);
  text_.SetText(StatName(type_));
}

UIEntityStatsPanel::UIEntityStatsPanel(QString name, bool displayFieldsName, ScreenSettings settings)
    : Node(std::move(name), false), backable_(*this, settings), displayFieldsName_(displayFieldsName) {
  Adopt(healthBar_);
  Adopt(staminaBar_);
  // Casts the numbers 1 to kAttributeCount straight to stats, so the enum's values have to run
  // without gaps from 1.
  for (int i = 1; i <= kAttributeCount; ++i)
    fields_.push_back(std::make_unique<StatFieldState>(static_cast<AttributeType>(i)));
  // The two innate lines have no fixed stat; Init() for a combatant gives them one.
  for (auto& innate : innate_) innate = std::make_unique<StatFieldState>(AttributeType::NONE);
  for (EquipmentSlot slot : kGearSlots)
    equipmentIcons_.push_back(&Make<UIStatsCardEquipmentIcon>(slot, QStringLiteral("Equipment%1").arg(ToInt(slot))));
  // Taken between the two loops, this marks where gear ends: icons 0 to 6 are gear and those from
  // 7 on are runes. gearIconObjects() and runeIconObjects() split the list here, so gear has to be
  // made first.
  gearCount_ = equipmentIcons_.size();
  for (EquipmentSlot slot : kRuneSlots)
    equipmentIcons_.push_back(&Make<UIStatsCardEquipmentIcon>(slot, QStringLiteral("Equipment%1").arg(ToInt(slot))));
  for (UIStatsCardEquipmentIcon* icon : equipmentIcons_) {
    icon->StatsPanel = this;
    icon->SetClickable(false);
    icon->SetActive(false);
  }
  removeRunes_ = removeRunesButton_.Clicked.Subscribe([this] { RemoveAllRunes(); });
  removeItems_ = removeItemsButton_.Clicked.Subscribe([this] { RemoveAllItems(); });
  close_ = closeButton_.Clicked.Subscribe([this] {
    if (active()) backable_.Disable(false, true, true, false);
  });
}

QVariantList UIEntityStatsPanel::fieldObjects() const {
  QVariantList out;
  for (const auto& field : fields_) out.push_back(QVariant::fromValue(static_cast<QObject*>(field.get())));
  return out;
}

// Gives nullptr for a slot the card has no icon for, such as Weapon2h.
UIStatsCardEquipmentIcon* UIEntityStatsPanel::EquipmentIcon(EquipmentSlot slot) const {
  for (UIStatsCardEquipmentIcon* icon : equipmentIcons_)
    if (icon->Slot() == slot) return icon;
  return nullptr;
}

QVariantList UIEntityStatsPanel::gearIconObjects() const {
  return Objects(equipmentIcons_.begin(), equipmentIcons_.begin() + static_cast<std::ptrdiff_t>(gearCount_));
}

QVariantList UIEntityStatsPanel::runeIconObjects() const {
  return Objects(equipmentIcons_.begin() + static_cast<std::ptrdiff_t>(gearCount_), equipmentIcons_.end());
}

QVariantList UIEntityStatsPanel::regularRuneIconObjects() const {
  QVariantList out = runeIconObjects();
  out.removeAll(QVariant::fromValue(static_cast<QObject*>(EquipmentIcon(EquipmentSlot::ActiveRune5))));
  return out;
}

// Asks the isRecruited callback if one is set, then the game's list. With neither, the hero counts
// as recruited and its worn items are shown. Heroes are matched by address, so a copy of a
// recruited hero would not be found.
bool UIEntityStatsPanel::Recruited(const Adventurer& hero) const {
  if (isRecruited) return isRecruited(hero);
  const GameManager* game = GameManager::Instance();
  if (!game) return true;
  for (const auto& recruited : game->RecruitedAdventurers())
    if (recruited.get() == &hero) return true;
  return false;
}

void UIEntityStatsPanel::ShowCard() {
  // A card that is already open is only refilled, not enabled a second time.
  if (!active()) backable_.Enable(false, true, false);
}

void UIEntityStatsPanel::Init(Entity* entity, bool showLowestHealth, bool eternal) {
  ShowCard();
  entity_ = entity;
  equipment_ = nullptr;
  ability_ = nullptr;
  for (UISlidingBar* bar : {&healthBar_, &staminaBar_}) bar->Init(entity, showLowestHealth, eternal);
  SetDescribesCombatant(entity != nullptr);
  nameField_.SetText(entity ? entity->GetName() : std::string());
  auto* hero = dynamic_cast<Adventurer*>(entity);
  pathPointsField_.SetShown(hero != nullptr);
  if (hero) {
    // Adds up the points of each path, for three paths at most. Bonuses of {2, 1} and {0, 3} with
    // no third path give "3/3/0", since a missing path keeps its 0.
    std::array<int, 3> sums{};
    for (std::size_t j = 0; j < sums.size() && j < hero->PathBonuses().size(); ++j)
      for (int points : hero->PathBonuses()[j]) sums[j] += points;
    pathPointsField_.SetText(fmt::format("{}/{}/{}", sums[0], sums[1], sums[2]));
  }
  if (entity) {
    ShowPicture(portrait_, entity->SpritePortrait());
    ShowPicture(characterImage_, entity->SpriteFullImage());
  }
  runeTip_.SetShown(false);
  weaponTip_.SetShown(false);
  for (std::size_t i = 0; i < innate_.size(); ++i) {
    StatFieldState& field = *innate_[i];
    const BonusAttribute* bonus =
        entity ? (i == 0 ? &entity->Record().innateStat : &entity->Record().innateStat2) : nullptr;
    // An innate stat with a bonus of 0 or less gets no line.
    const bool shown = bonus && bonus->BonusValue() > 0;
    field.line()->SetShown(shown);
    if (!shown) continue;
    field.SetType(bonus->GetAttributeType());
    // Refresh() writes the stat's name into the text, so the value has to be set after it. The
    // name stays readable in the title.
    field.Refresh();
    field.text()->SetText(FormatGrouped(bonus->BonusValue()));
  }
  targetingTip_.SetShown(false);
  bonusDamageTip_.SetShown(false);
  removeRunesButton_.SetShown(hero != nullptr);
  removeItemsButton_.SetShown(hero != nullptr);
  Refresh();
}

void UIEntityStatsPanel::Init(EquippableItem* item) {
  ShowCard();
  equipment_ = item;
  entity_ = nullptr;
  ability_ = nullptr;
  // The heading names what the card now shows, never the combatant it showed before.
  SetDescribesCombatant(false);
  nameField_.SetText(item ? item->ItemName() : std::string());
  pathPointsField_.SetShown(false);
  for (auto& innate : innate_) innate->line()->SetShown(false);
  // Reads equipment_, so it has to come after the subject pointers are set.
  RefreshFields();
  runeTip_.SetShown(false);
  weaponTip_.SetShown(item && item->Slot() == EquipmentSlot::Weapon);
  targetingTip_.SetShown(false);
  bonusDamageTip_.SetShown(false);
  removeRunesButton_.SetShown(false);
  removeItemsButton_.SetShown(false);
  RefreshEquipmentIcons();
}

void UIEntityStatsPanel::Init(Ability* ability) {
  ShowCard();
  ability_ = ability;
  entity_ = nullptr;
  equipment_ = nullptr;
  SetDescribesCombatant(false);
  nameField_.SetText(ability ? ability->AbilityName() : std::string());
  pathPointsField_.SetShown(false);
  for (auto& innate : innate_) innate->line()->SetShown(false);
  RefreshFields();
  // With entity_ cleared this empties the icons of a hero shown before.
  RefreshEquipmentIcons();
  removeRunesButton_.SetShown(false);
  removeItemsButton_.SetShown(false);
  if (!ability) return;
  // The cost decides between the two tips: an ability that costs 0 gets the weapon tip, any other
  // cost the rune tip.
  weaponTip_.SetShown(ability->Cost() == 0);
  runeTip_.SetShown(ability->Cost() != 0);
  const Targeting changed = ability->ChangedTargeting();
  targetingText_.SetText(
      fmt::format("This strike will change the target of your weapon for this skill only\nIt will target {} instead "
                  "of its normal target",
                  EnumName(changed)));
  targetingTip_.SetShown(changed != Targeting::NONE);
  bool bonusDamage = false;
  // One effect in this mode is enough to show the tip.
  for (const auto& effect : ability->Effects()) bonusDamage |= effect->EffectMode() == EffectMode::BonusDamage;
  bonusDamageTip_.SetShown(bonusDamage);
}

void UIEntityStatsPanel::Refresh() {
  RefreshFields();
  RefreshEquipmentIcons();
  RefreshBars();
  // Exactly one of the two rune layouts is shown; without a combatant it is the regular one.
  const bool spellweave = entity_ && entity_->GetAttributeValue(AttributeType::Spellweave, false) > 0;
  runeSetSpellweave_.SetShown(spellweave);
  runeSetRegular_.SetShown(!spellweave);
}

// Shows a line for each stat that is not 0. For a combatant the value is the stat itself, so a
// negative one is shown too. For an item or an ability it is only 0 or 1, telling whether the stat
// is touched: two bonuses to the same stat still give 1, whatever their size.
void UIEntityStatsPanel::RefreshFields() {
  // Past this check the last branch below can rely on ability_ being set. Without a subject the
  // lines stay as they are.
  if (!entity_ && !equipment_ && !ability_) return;
  for (const auto& field : fields_) {
    const AttributeType type = field->Type();
    std::int64_t value = 0;
    if (entity_) {
      value = entity_->GetAttributeValue(type, true);
    } else if (equipment_) {
      for (const BonusAttribute& bonus : equipment_->BonusAttributes()) value |= bonus.GetAttributeType() == type;
    } else {
      // Only buffs and debuffs count; an effect in another mode does not light up the stat it
      // names.
      for (const auto& effect : ability_->Effects())
        value |= (effect->EffectMode() == EffectMode::Buff || effect->EffectMode() == EffectMode::Debuff) &&
                 effect->AffectedAttribute() == type;
    }
    field->line()->SetShown(value != 0);
    if (value == 0) continue;
    if (displayFieldsName_) {
      field->Refresh();
      // Runs on each refresh that shows one of these stats, and twice when both are shown, so the
      // callback has to cope with repeated calls.
      if ((type == AttributeType::Aegis || type == AttributeType::Nullify) && showTutorial)
        showTutorial(AutoTutorials::Dampening);
    } else {
      if (auto icon = UISettings::Instance().GetStatIcon(type)) ShowPicture(*field->icon(), *icon);
      field->text()->SetText(GuildUtils::GetStatStringValue(value, type, false));
    }
  }
}

void UIEntityStatsPanel::RefreshEquipmentIcons() {
  // The cast also gives null for a null entity_, so cards of items and abilities take the clearing
  // branch.
  auto* hero = dynamic_cast<Adventurer*>(entity_);
  if (!hero) {
    // An enemy, an item or an ability has no equipment to show.
    for (UIStatsCardEquipmentIcon* icon : equipmentIcons_) {
      icon->SetCurrentAdventurer(nullptr);
      icon->SetItem(nullptr);
      icon->SetActive(false);
    }
  } else {
    RefreshHeroEquipmentIcons(*hero);
  }
  // A module above this one may give the card slots of its own.
  if (refreshEquipmentSlots) refreshEquipmentSlots(*this);
}

// A recruited hero shows what it wears; any other hero shows its starting items, matched to the
// icons by FitsSlot(). A two-handed starting weapon therefore appears on the weapon icon.
void UIEntityStatsPanel::RefreshHeroEquipmentIcons(Adventurer& hero) {
  const bool recruited = Recruited(hero);
  for (UIStatsCardEquipmentIcon* icon : equipmentIcons_) {
    std::shared_ptr<EquippableItem> item;
    if (recruited) {
      item = hero.SharedEquippedItem(icon->Slot());
    } else {
      // The first starting item that fits wins, and null entries are passed over.
      for (const auto& starting : hero.StartingItems())
        if (starting && FitsSlot(*starting, icon->Slot())) {
          item = starting;
          break;
        }
    }
    icon->SetCurrentAdventurer(&hero);
    // Has to come before the item is moved into the icon below: a moved-from shared_ptr is null,
    // and a worn passive rune would then be hidden as if the slot were empty.
    icon->SetActive(item != nullptr || !ShownOnlyWhenWorn(icon->Slot()));
    icon->SetItem(std::move(item));
  }
  ShowPicture(characterImage_, hero.SpriteFullImage());
}

void UIEntityStatsPanel::RefreshBars() {
  if (!entity_) return;
  const bool resting = entity_->IsResting();
  healthBar_.Refresh(resting);
  staminaBar_.Refresh(resting);
}

// Takes off the five active runes only; the hero's own rune and the passive runes stay on. Does
// nothing when the card shows no hero.
void UIEntityStatsPanel::RemoveAllRunes() {
  auto* hero = dynamic_cast<Adventurer*>(entity_);
  if (!hero) return;
  for (EquipmentSlot slot : {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2, EquipmentSlot::ActiveRune3,
                             EquipmentSlot::ActiveRune4, EquipmentSlot::ActiveRune5})
    hero->UnEquipItem(slot, false, true, false, true);
  RefreshEquipmentIcons();
}

void UIEntityStatsPanel::RemoveAllItems() {
  auto* hero = dynamic_cast<Adventurer*>(entity_);
  if (!hero) return;
  for (EquipmentSlot slot : {EquipmentSlot::Head, EquipmentSlot::Chest, EquipmentSlot::Hands, EquipmentSlot::Feet,
                             EquipmentSlot::Aura, EquipmentSlot::Weapon, EquipmentSlot::Offhand})
    hero->UnEquipItem(slot, false, true, false, true);
  // A full refresh, so the stat lines and the rune layout are read again along with the icons.
  Refresh();
}

// Only the bars follow the combatant by themselves. A change to stats or equipment shows up after
// a call to Refresh() or one of its parts.
void UIEntityStatsPanel::Update(float) { RefreshBars(); }

}  // namespace zv
