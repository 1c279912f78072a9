#pragma once
// The texts of the tips and the codex, and which automatic tutorials the help screen offers again.
#include <string>
#include <vector>

#include "core/PictureRef.h"

namespace zv {

// One entry of a tip list.
struct Tutorial {
  std::string Title;
  std::string Text;
  bool operator==(const Tutorial&) const = default;
};

// One row of the codex.
struct CodexEntry {
  PictureRef Image;
  std::string Title;
  std::string Value;  // the text shown when the row is selected

  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("Image", s.Image);
    v("Title", s.Title);
    v("Value", s.Value);
  }
};

// clang-format off
#define ZV_TUTORIAL_TEXTS(X) \
  X(guildTips) X(guildTips2) X(rosterTips) X(characterTips) X(levelUpTips) X(recruitmentTips) \
  X(workshopTips) X(craftingTips) X(worldMapTips) X(areaMapTips) X(fightSetupTips) X(infusionTips) \
  X(workshopPathTips) X(workshopProgress) X(purificationTips) X(unequipInCombatTips) X(buyingMaterialsTips) \
  X(dampeningTips) X(autoLevelUpTips) X(shopTips) X(boostingTips) X(saveLoadTips) X(aspectsTips) \
  X(luckyTips) X(infusionsAutoTips) X(recruitAdventurerTip) X(enemySkillsReminderTip) \
  X(enemySkillsReminderTip2) X(restingTips)
// clang-format on

struct TutorialSettings {
#define ZV_TUTORIAL_TEXT(name) std::string name;
  ZV_TUTORIAL_TEXTS(ZV_TUTORIAL_TEXT)
#undef ZV_TUTORIAL_TEXT
  // The words of the first start's welcome and of the panel that opens when a new version first starts.
  std::string introduction;
  std::string patchNotes;
  std::vector<CodexEntry> glossaryEntries;

  // The automatic tutorials already seen (from the saved bits) that the help screen offers again, in a
  // fixed order whatever order they were seen in.
  std::vector<Tutorial> GetUnlockedAutoTips() const;

  static const TutorialSettings& Instance();

  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
#define ZV_TUTORIAL_VISIT(name) v(#name, s.name);
    ZV_TUTORIAL_TEXTS(ZV_TUTORIAL_VISIT)
#undef ZV_TUTORIAL_VISIT
    v("introduction", s.introduction);
    v("patchNotes", s.patchNotes);
    v("glossaryEntries", s.glossaryEntries);
  }
};

}  // namespace zv
