/*
 * Declares the UI record from one list of names that is expanded twice: first into the members,
 * then into the calls that pass each name and member to a visitor. A name added to the list
 * therefore gets both at once, while a member declared by hand, such as the area vectors, also
 * needs its own line in VisitFields. The lookup methods map a mode, stat, skill position, rarity
 * or equipment slot to one of the listed members, so renaming a listed field means changing the
 * lookups that use it as well.
 */
#pragma once
// What the screens share: pictures, texts of the game modes and stats, rarity frames, equipment-slot
// pictures, currency icons and the areas' names. Fresh-record values; the authored record replaces them.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "core/PictureRef.h"

namespace zv {

// The pictures (P) and texts (S) of the record, in their authored order. The fields keep these names.
// clang-format off
#define ZV_UI_SETTINGS_FIELDS(P, S) \
  P(voidPortalStage1) P(voidPortalStage2) P(voidPortalStage3) P(voidPortalStage4) \
  P(buttonSprite) P(buttonSpriteHighlight) P(tabIcon) P(tabIconHiglight) \
  P(modeClassic) P(modeHard) P(modeNightmare) P(modeSolo) P(modeLimited) P(modeGL1) P(modeSpeed) \
  P(modeCustom) P(modeEndless) \
  S(modeClassicDescription) S(modeHardDescription) S(modeHardLockedDescription) S(modeNightmareDescription) \
  S(modeNightmareLockedDescription) S(modeSoloDescription) S(modeLimitedDescription) S(modeGL1Description) \
  S(modeSpeedDescription) S(modeCustomDescription) S(modeEndlessDescription) S(modeEndlessLockedDescription) \
  P(healthBarGreen) P(healthBarPurple) \
  P(itemBackground) P(itemBackgroundReflection) P(itemBackgroundVoidReflection) \
  P(itemBackgroundWhiteFill) P(itemBackgroundReflectionWhiteFill) P(itemBackgroundVoidReflectionWhiteFill) \
  P(fancyItemBackground) P(craftingItemBackground) P(craftingItemBackgroundSelected) \
  P(itemSlotHead) P(itemSlotChest) P(itemSlotHands) P(itemSlotFeet) P(itemSlotAura) P(itemSlotWeapon1h) \
  P(itemSlotWeapon2h) P(itemSlotOffhand) P(itemSlotRune) P(itemSlotStrike) P(itemSlotInfusion) \
  P(arenaRarityBorderCommon) P(arenaRarityBorderRare) P(arenaRarityBorderEpic) P(arenaRarityBorderGodly) \
  P(arenaRarityBorderVeviz) P(arenaRarityBorderVoid) P(arenaRarityBorderVoidRef) \
  P(arenaRarityBoxCommon) P(arenaRarityBoxRare) P(arenaRarityBoxEpic) P(arenaRarityBoxGodly) \
  P(arenaRarityBoxVeviz) P(arenaRarityBoxVoid) P(arenaRarityBoxVoidRef) \
  P(miscRarityBorder) P(commonRarityBorder) P(rareRarityBorder) P(legendaryRarityBorder) P(godlyRarityBorder) \
  P(vevizRarityBorder) P(voidRarityBorder) P(voidRarityBorderRef) \
  P(fancyItemBorder) P(fancyItemBorderHighlight) P(highlightBorder) P(redBorder) \
  P(heroBorder) P(heroBorderLocked) P(heroBorderHighlight) P(heroBackground) P(enemyBackground) \
  P(enemyBorderLocked) \
  P(skilllBackgroundLeft) P(skilllBackgroundMiddle) P(skilllBackgroundNeutral) P(skilllBackgroundRight) \
  P(skilllBorderLeft) P(skilllBorderMiddle) P(skilllBorderNeutral) P(skilllBorderRight) \
  P(skilllBorderLeftHighlight) P(skilllBorderMiddleHighlight) P(skilllBorderNeutralHighlight) \
  P(skilllBorderRightHighlight) \
  P(fightInProgressIcon) P(fightInProgressIconGray) \
  P(fightInProgressIconCommon) P(fightInProgressIconRare) P(fightInProgressIconEpic) \
  P(fightInProgressIconGodly) P(fightInProgressIconVeviz) P(fightInProgressIconVoid) \
  P(fightInProgressIconVoidRef) \
  P(purifyIconGray) \
  P(purifyInProgressIconCommon) P(purifyInProgressIconRare) P(purifyInProgressIconEpic) \
  P(purifyInProgressIconGodly) P(purifyInProgressIconVeviz) P(purifyInProgressIconVoid) \
  P(purifyInProgressIconVoidRef) \
  P(restInProgressIcon) P(restInProgressIconGray) \
  P(statIconPower) P(statIconAccuracy) P(statIconDefense) P(statIconEvasion) P(statIconAttunement) \
  P(statIconHealth) P(statIconCritical) P(statIconLuck) P(statIconSpeed) P(statIconLifesteal) \
  P(statIconBerserk) P(statIconTaunt) P(statIconLoneWolf) P(statIconHealingReceived) \
  P(statIconWeaponMastery) P(statIconRuneMastery) P(statIconDotDuration) P(statIconCruelty) \
  P(statIconConfidence) P(statIconWindfury) P(statIconReflect) P(statIconRiposte) P(statIconTitan) \
  P(statIconExalted) P(statIconDivinity) P(statIconDampening) P(statIconHybrid) P(statIconAegis) \
  P(statIconRegeneration) P(statIconInspire) P(statIconPredator) P(statIconManiac) P(statIconMindOverBody) \
  P(statIconAugment) P(statIconBalance) P(statIconCybermancy) P(statIconSpellweave) P(statIconAbsorb) \
  P(statIconSneak) P(statIconWhiteflame) P(statIconIntensity) P(statIconAdapt) P(statIconVoidLink) \
  S(statDescriptionPower) S(statDescriptionAccuracy) S(statDescriptionDefense) S(statDescriptionEvasion) \
  S(statDescriptionAttunement) S(statDescriptionHealth) S(statDescriptionCritical) S(statDescriptionLuck) \
  S(statDescriptionSpeed) S(statDescriptionLifesteal) S(statDescriptionBerserk) S(statDescriptionTaunt) \
  S(statDescriptionLoneWolf) S(statDescriptionHealingReceived) \
  S(statDescriptionWeaponMastery) S(statDescriptionRuneMastery) S(statDescriptionDotDuration) \
  S(statDescriptionCruelty) S(statDescriptionConfidence) S(statDescriptionWindfury) S(statDescriptionReflect) \
  S(statDescriptionRiposte) S(statDescriptionTitan) S(statDescriptionExalted) S(statDescriptionDivinity) \
  S(statDescriptionDampening) S(statDescriptionHybrid) S(statDescriptionAegis) S(statDescriptionRegeneration) \
  S(statDescriptionInspire) S(statDescriptionPredator) S(statDescriptionManiac) S(statDescriptionAugment) \
  S(statDescriptionCybermancy) S(statDescriptionSpellweave) S(statDescriptionAbsorb) S(statDescriptionBalance) \
  S(statDescriptionMindOverBody) S(statDescriptionSneak) S(statDescriptionWhiteflame) \
  S(statDescriptionIntensity) S(statDescriptionAdapt) S(statDescriptionVoidLink) \
  P(goldSprite) P(goldSpriteCircleFancy) P(goldSpriteCircleFancyGray) \
  P(goldSpriteCircleGray) P(gemSprite) P(gemSpriteFancy) P(gemSpriteFancyGray) P(plusIcon) \
  P(waitingIcon) P(noNetworkIcon) P(progressEmptyCircle) P(progressFilledCircle) P(questSpeedIcon) \
  P(questSpeedIconGray) P(empowerIcon) P(empowerIconGray) P(smallButtonSpriteDark) P(smallButtonSpriteLight) \
  P(workshopIcon) P(craftingImage) P(upgradingImage) P(dismantlingImage) \
  P(PurificationAdventurer_5) P(PurificationAdventurer_6) P(PurificationAdventurer_7) \
  P(PurificationAdventurer_8) \
  P(WatchAdIcon) P(HealingIcon) P(HelpButton)
// clang-format on

struct UISettings {
// These two macros give the letters P and S of the list their types. P(modeHard) becomes a
// PictureRef member called modeHard, and S(modeHardDescription) becomes a std::string member of
// that name.
#define ZV_UI_PICTURE(name) PictureRef name;
#define ZV_UI_TEXT(name) std::string name;
  // The members are declared in list order. A name entered twice, even once as a picture and once
  // as a text, does not compile. The helper macros are undefined right after, so they don't leak
  // into files that include this header.
  ZV_UI_SETTINGS_FIELDS(ZV_UI_PICTURE, ZV_UI_TEXT)
#undef ZV_UI_PICTURE
#undef ZV_UI_TEXT

  float fadeTime = 0.25f;              // seconds the panels take to fade
  // This vector and the three below start empty in a fresh record. Nothing in the record checks an
  // index into them, so compare it with the size first.
  std::vector<std::string> AreaNames;  // one per area
  std::vector<std::string> AreaDescriptions;
  std::vector<PictureRef> AreaUnlockBackgrounds;
  std::vector<PictureRef> QuestPapers;  // the quest notes of the guild hall

  // Each gives nothing for a value without a case.
  std::optional<PictureRef> GetModeIcon(GameMode mode) const;
  // Reads the saved victories that unlock the harder modes; the empty text for an unknown mode.
  std::string GetModeDescription(GameMode mode) const;
  // Empty for NONE and for a number outside the stat table.
  std::optional<PictureRef> GetStatIcon(AttributeType type) const;
  // Empty in the same cases as GetStatIcon. A known stat whose text is blank gives a present but
  // empty string, so having a value does not mean there is something to show.
  std::optional<std::string> GetStatDescription(AttributeType type) const;
  // This and the next two read one position table, so a position either has all three pictures or
  // none.
  std::optional<PictureRef> GetSkillBorder(SkillIconPosition pos) const;
  std::optional<PictureRef> GetSkillBorderHighlight(SkillIconPosition pos) const;
  std::optional<PictureRef> GetSkillBackground(SkillIconPosition pos) const;
  // The frames of the item tiles, from the fields ending in RarityBorder and from
  // voidRarityBorderRef; the arenaRarityBorder fields are not used by this lookup.
  std::optional<PictureRef> GetTileBorderByRarity(ItemRarity rarity) const;
  // Goes by the slot alone and knows nothing of the item in it. Slots without a picture of their
  // own give nothing.
  std::optional<PictureRef> GetSlotSprite(EquipmentSlot slot) const;

  // Bind the result to a const reference. A plain auto would copy the whole record, with each of
  // its strings and vectors. The lookups above are const, so they can be called on it directly.
  static const UISettings& Instance();

  // Pictures and texts no screen shows (a greyed picture is drawn by the kit itself), still accepted
  // in older files.
  static constexpr std::array<std::string_view, 13> kRetiredFields = {"largeNotificationTexture",
                                                                      "buttonSpriteGray",
                                                                      "equipmentBackground",
                                                                      "levelUpIcon",
                                                                      "levelUpIconGlow",
                                                                      "purifyIcon",
                                                                      "statIconWounds",
                                                                      "statDescriptionWounds",
                                                                      "potionSprite",
                                                                      "goldSpriteCircle",
                                                                      "gemSpriteGray",
                                                                      "PurificationAdventurer_9",
                                                                      "grayScaleMaterial"};

  // Self is deduced as UISettings or const UISettings, so the same body serves a visitor that
  // fills the record and one that only reads it. The visitor must accept a name together with a
  // PictureRef, a std::string, a float, a vector of strings and a vector of pictures. It is called
  // as one named object throughout and is not moved from, so it can keep state from field to
  // field. The calls come in a fixed order: the list first, then the members declared by hand.
  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
// The # operator turns the member's name into the string passed along, so skilllBorderLeft is
// visited under exactly that spelling. Renaming a field in the list also changes the name the
// visitor sees, and data stored under the former name would no longer match it.
#define ZV_UI_VISIT(name) v(#name, s.name);
    // One macro stands for both P and S, because the visitor can tell a picture from a text by the
    // type of the member. The names in kRetiredFields have no member and are not in the list, so
    // they get no call here.
    ZV_UI_SETTINGS_FIELDS(ZV_UI_VISIT, ZV_UI_VISIT)
#undef ZV_UI_VISIT
    v("fadeTime", s.fadeTime);
    // From here on the names are written out by hand, so string and member have to be kept alike
    // with each change.
    v("AreaNames", s.AreaNames);
    v("AreaDescriptions", s.AreaDescriptions);
    // Passed as a whole vector, so it is up to the visitor to go through the pictures in it.
    v("AreaUnlockBackgrounds", s.AreaUnlockBackgrounds);
    v("QuestPapers", s.QuestPapers);
  }
};

}  // namespace zv
