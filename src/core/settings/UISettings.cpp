/*
 * Turns enum values into the pictures and texts of the UI record. Stats go through a table indexed
 * by the stat's number and skill positions through a small struct of fields; both hold member
 * pointers, which are followed on the record the method was called on. Modes, rarities and slots
 * use a switch that names the member directly. The mode descriptions alone also depend on the game
 * context, which decides between a mode's own text and a locked one. The lookups change nothing,
 * and a value they don't know gives an empty result instead of an error.
 */
#include "core/settings/UISettings.h"

#include <array>

#include "core/GameContext.h"

namespace zv {

namespace {

using Picture = PictureRef UISettings::*;
using Text = std::string UISettings::*;

// One row of the stat table. The members are pointers to fields of UISettings, not values, so the
// table can be built at compile time and serves whichever record a lookup runs on.
struct StatFields {
  Picture icon;
  Text description;
};

// By AttributeType number. A stat's field carries the stat's word, which for a few stats is an older name.
// NONE has none.
constexpr std::array<StatFields, kAttributeCount + 1> kStatFields = {{
    {nullptr, nullptr},
    {&UISettings::statIconPower, &UISettings::statDescriptionPower},
    {&UISettings::statIconAccuracy, &UISettings::statDescriptionAccuracy},
    {&UISettings::statIconDefense, &UISettings::statDescriptionDefense},
    {&UISettings::statIconEvasion, &UISettings::statDescriptionEvasion},
    {&UISettings::statIconCybermancy, &UISettings::statDescriptionCybermancy},
    {&UISettings::statIconHealth, &UISettings::statDescriptionHealth},
    {&UISettings::statIconAttunement, &UISettings::statDescriptionAttunement},  // Focus
    {&UISettings::statIconCritical, &UISettings::statDescriptionCritical},      // CriticalDamage
    {&UISettings::statIconLuck, &UISettings::statDescriptionLuck},
    {&UISettings::statIconSpeed, &UISettings::statDescriptionSpeed},
    {&UISettings::statIconLifesteal, &UISettings::statDescriptionLifesteal},
    {&UISettings::statIconRiposte, &UISettings::statDescriptionRiposte},
    {&UISettings::statIconTaunt, &UISettings::statDescriptionTaunt},
    {&UISettings::statIconDampening, &UISettings::statDescriptionDampening},      // Nullify
    {&UISettings::statIconDotDuration, &UISettings::statDescriptionDotDuration},  // Temporal
    {&UISettings::statIconHealingReceived, &UISettings::statDescriptionHealingReceived},
    {&UISettings::statIconCruelty, &UISettings::statDescriptionCruelty},  // Penetration
    {&UISettings::statIconConfidence, &UISettings::statDescriptionConfidence},
    {&UISettings::statIconLoneWolf, &UISettings::statDescriptionLoneWolf},
    {&UISettings::statIconAugment, &UISettings::statDescriptionAugment},
    {&UISettings::statIconRuneMastery, &UISettings::statDescriptionRuneMastery},      // Mastery
    {&UISettings::statIconWeaponMastery, &UISettings::statDescriptionWeaponMastery},  // Prowess
    {&UISettings::statIconBerserk, &UISettings::statDescriptionBerserk},
    {&UISettings::statIconMindOverBody, &UISettings::statDescriptionMindOverBody},
    {&UISettings::statIconSpellweave, &UISettings::statDescriptionSpellweave},
    {&UISettings::statIconTitan, &UISettings::statDescriptionTitan},
    {&UISettings::statIconWindfury, &UISettings::statDescriptionWindfury},  // Bloodrage
    {&UISettings::statIconReflect, &UISettings::statDescriptionReflect},
    {&UISettings::statIconExalted, &UISettings::statDescriptionExalted},
    {&UISettings::statIconDivinity, &UISettings::statDescriptionDivinity},
    {&UISettings::statIconHybrid, &UISettings::statDescriptionHybrid},
    {&UISettings::statIconAegis, &UISettings::statDescriptionAegis},
    {&UISettings::statIconRegeneration, &UISettings::statDescriptionRegeneration},  // Recovery
    {&UISettings::statIconInspire, &UISettings::statDescriptionInspire},
    {&UISettings::statIconPredator, &UISettings::statDescriptionPredator},
    {&UISettings::statIconManiac, &UISettings::statDescriptionManiac},
    {&UISettings::statIconBalance, &UISettings::statDescriptionBalance},
    {&UISettings::statIconAbsorb, &UISettings::statDescriptionAbsorb},
    {&UISettings::statIconSneak, &UISettings::statDescriptionSneak},
    {&UISettings::statIconWhiteflame, &UISettings::statDescriptionWhiteflame},
    {&UISettings::statIconIntensity, &UISettings::statDescriptionIntensity},  // Concentration
    {&UISettings::statIconAdapt, &UISettings::statDescriptionAdapt},
    {&UISettings::statIconVoidLink, &UISettings::statDescriptionVoidLink},
}};

// Gives the row of a stat, or null for NONE and for a number outside the table. Number 1 gives the
// Power row and number 7 the Attunement row, while 0 gives null. The row lies in a constant of
// static lifetime, so the pointer stays valid and nobody has to free it.
const StatFields* StatFieldsOf(AttributeType type) {
  int i = ToInt(type);
  // The upper bound is inclusive because the table has kAttributeCount + 1 rows, the first of them
  // for NONE. Testing before the cast matters: a negative number would turn into a huge index.
  if (i <= 0 || i > kAttributeCount) return nullptr;
  return &kStatFields[static_cast<std::size_t>(i)];
}

// Follows a picture field on the given record. An empty optional means that there is no such
// field; a field that exists but was left unset still comes back as a value.
std::optional<PictureRef> Pick(const UISettings& s, Picture field) {
  if (field == nullptr) return std::nullopt;
  return s.*field;
}

// The three pictures that belong to one icon position, kept together so that the three skill
// getters share a single switch.
struct SkillFrames {
  // All three have the same type, so a row in FramesOf with two of them swapped still compiles.
  // The order there must be border, highlight, background.
  Picture border, highlight, background;
};

// Picks the fields for a position without reading a record; the getters below read them through
// Pick. The switch has no default, so a compiler that warns about unhandled enum values points
// here when a position is added.
std::optional<SkillFrames> FramesOf(SkillIconPosition pos) {
  switch (pos) {
    case SkillIconPosition::Neutral:
      return SkillFrames{&UISettings::skilllBorderNeutral, &UISettings::skilllBorderNeutralHighlight,
                         &UISettings::skilllBackgroundNeutral};
    case SkillIconPosition::Left:
      return SkillFrames{&UISettings::skilllBorderLeft, &UISettings::skilllBorderLeftHighlight,
                         &UISettings::skilllBackgroundLeft};
    case SkillIconPosition::Middle:
      return SkillFrames{&UISettings::skilllBorderMiddle, &UISettings::skilllBorderMiddleHighlight,
                         &UISettings::skilllBackgroundMiddle};
    case SkillIconPosition::Right:
      return SkillFrames{&UISettings::skilllBorderRight, &UISettings::skilllBorderRightHighlight,
                         &UISettings::skilllBackgroundRight};
  }
  // Reached by a number that matches no named position, as a cast from an integer can produce.
  return std::nullopt;
}

}  // namespace

std::optional<PictureRef> UISettings::GetModeIcon(GameMode mode) const {
  switch (mode) {
    case GameMode::Classic:
      return modeClassic;
    case GameMode::Hard:
      return modeHard;
    case GameMode::Nightmare:
      return modeNightmare;
    case GameMode::Solo:
      return modeSolo;
    case GameMode::Limited:
      return modeLimited;
    case GameMode::GL1:
      return modeGL1;
    // Both speedrun modes share one picture, as they share one text in GetModeDescription.
    case GameMode::Speedrun:
    case GameMode::PostSpeedrun:
      return modeSpeed;
    case GameMode::Custom:
      return modeCustom;
    case GameMode::Endless:
      return modeEndless;
  }
  return std::nullopt;
}

// Chooses between a mode's own text and a locked text by asking the game context on each call, so
// the answer can change after a victory. With DefeatedVeviz true and DefeatedHardVeviz false,
// Hard, Custom and both speedrun modes show their own texts while Nightmare still shows its locked
// one.
std::string UISettings::GetModeDescription(GameMode mode) const {
  // Fetched before the switch, so a context is asked for even with Classic, whose text depends on
  // no victory.
  const IGameContext& game = GameContext::Current();
  switch (mode) {
    case GameMode::Classic:
      return modeClassicDescription;
    case GameMode::Solo:
      return modeSoloDescription;
    case GameMode::Limited:
      return modeLimitedDescription;
    case GameMode::GL1:
      return modeGL1Description;
    case GameMode::Hard:
      // The locked text here is also the one for Custom and both speedrun modes, so an edit to
      // modeHardLockedDescription shows up in all four.
      return game.DefeatedVeviz() ? modeHardDescription : modeHardLockedDescription;
    case GameMode::Nightmare:
      return game.DefeatedHardVeviz() ? modeNightmareDescription : modeNightmareLockedDescription;
    // Locked behind the first Veviz victory, like the Hard mode, and showing its locked text until then.
    case GameMode::Speedrun:
    case GameMode::PostSpeedrun:
      return game.DefeatedVeviz() ? modeSpeedDescription : modeHardLockedDescription;
    case GameMode::Custom:
      return game.DefeatedVeviz() ? modeCustomDescription : modeHardLockedDescription;
    // Endless opens with a reflection beaten in any slot, so its text follows every slot too.
    case GameMode::Endless:
      return game.ReflectionDefeatedInAnySlot() ? modeEndlessDescription : modeEndlessLockedDescription;
  }
  // An unknown mode gives an empty string here, where GetModeIcon gives an empty optional.
  return {};
}

// Can come back empty at two points: the stat has no row, or its row has no icon field, which Pick
// tests.
std::optional<PictureRef> UISettings::GetStatIcon(AttributeType type) const {
  const StatFields* fields = StatFieldsOf(type);
  return fields ? Pick(*this, fields->icon) : std::nullopt;
}

std::optional<std::string> UISettings::GetStatDescription(AttributeType type) const {
  const StatFields* fields = StatFieldsOf(type);
  if (!fields) return std::nullopt;
  // The description pointer is followed without a null test, unlike the icon, so each row after
  // the first must name a description. A row left out at the end of the table would be filled with
  // null pointers.
  return this->*(fields->description);
}

// FramesOf finds the fields and Pick reads the one wanted: Left leads to skilllBorderLeft on this
// record. The next two getters differ only in the member they take.
std::optional<PictureRef> UISettings::GetSkillBorder(SkillIconPosition pos) const {
  auto frames = FramesOf(pos);
  return frames ? Pick(*this, frames->border) : std::nullopt;
}

std::optional<PictureRef> UISettings::GetSkillBorderHighlight(SkillIconPosition pos) const {
  auto frames = FramesOf(pos);
  return frames ? Pick(*this, frames->highlight) : std::nullopt;
}

std::optional<PictureRef> UISettings::GetSkillBackground(SkillIconPosition pos) const {
  auto frames = FramesOf(pos);
  return frames ? Pick(*this, frames->background) : std::nullopt;
}

std::optional<PictureRef> UISettings::GetTileBorderByRarity(ItemRarity rarity) const {
  switch (rarity) {
    case ItemRarity::Misc:
      return miscRarityBorder;
    case ItemRarity::Common:
      return commonRarityBorder;
    case ItemRarity::Rare:
      return rareRarityBorder;
    case ItemRarity::Epic:
      // The field for Epic carries the word legendary.
      return legendaryRarityBorder;
    case ItemRarity::Godly:
      return godlyRarityBorder;
    case ItemRarity::Void:
      return voidRarityBorder;
    case ItemRarity::Veviz:
    // Shares the Veviz frame, while VoidReflection has a frame of its own apart from Void.
    case ItemRarity::Reflection:
      return vevizRarityBorder;
    case ItemRarity::VoidReflection:
      return voidRarityBorderRef;
  }
  return std::nullopt;
}

std::optional<PictureRef> UISettings::GetSlotSprite(EquipmentSlot slot) const {
  switch (slot) {
    case EquipmentSlot::Head:
      return itemSlotHead;
    case EquipmentSlot::Chest:
      return itemSlotChest;
    case EquipmentSlot::Hands:
      return itemSlotHands;
    case EquipmentSlot::Feet:
      return itemSlotFeet;
    case EquipmentSlot::Aura:
      return itemSlotAura;
    // Only the slot is known here, not the item in it, so the weapon slot gets the one-hand
    // picture and itemSlotWeapon2h is not chosen.
    case EquipmentSlot::Weapon:
      return itemSlotWeapon1h;
    case EquipmentSlot::ActiveRune1:
    case EquipmentSlot::ActiveRune2:
    case EquipmentSlot::ActiveRune3:
    case EquipmentSlot::ActiveRune4:
    case EquipmentSlot::ActiveRune5:
      // The five active rune slots look alike; the default rune below has its own picture.
      return itemSlotRune;
    case EquipmentSlot::DefaultRune:
      return itemSlotStrike;
    case EquipmentSlot::Offhand:
      return itemSlotOffhand;
    case EquipmentSlot::Infusion:
      return itemSlotInfusion;
    // Covers the slots without a picture. Because of this default, a newly added slot gives
    // nothing without a compiler warning about a missing case.
    default:
      return std::nullopt;
  }
}

}  // namespace zv
