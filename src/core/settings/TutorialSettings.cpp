/*
 * Joins three sources into one list of tips: the bits of the seen tutorials from the game context,
 * a title from the tutorial's description and a text from the record's own fields. A table pairs
 * each offered tutorial with a member pointer, so offering another one takes a new row and no new
 * code.
 */
#include "core/settings/TutorialSettings.h"

#include "core/ExtensionMethods.h"
#include "core/GameContext.h"

namespace zv {

std::vector<Tutorial> TutorialSettings::GetUnlockedAutoTips() const {
  // The tutorials the help screen can show again, in the order it lists them. The others explain a
  // single screen at the moment they appear and are not repeated.
  const std::pair<AutoTutorials, const std::string TutorialSettings::*> kOffered[] = {
      {AutoTutorials::Aspects, &TutorialSettings::aspectsTips},
      {AutoTutorials::AutoLevelUp, &TutorialSettings::autoLevelUpTips},
      {AutoTutorials::Boosting, &TutorialSettings::boostingTips},
      {AutoTutorials::BuyingMaterials, &TutorialSettings::buyingMaterialsTips},
      {AutoTutorials::CraftedItem, &TutorialSettings::workshopProgress},
      {AutoTutorials::Dampening, &TutorialSettings::dampeningTips},
      {AutoTutorials::Infusions, &TutorialSettings::infusionsAutoTips},
      {AutoTutorials::Lucky, &TutorialSettings::luckyTips},
      {AutoTutorials::Purification, &TutorialSettings::purificationTips},
      {AutoTutorials::SaveLoadSetup, &TutorialSettings::saveLoadTips},
      {AutoTutorials::ShopTutorial, &TutorialSettings::shopTips},
      {AutoTutorials::UnequipInCombat, &TutorialSettings::unequipInCombatTips},
      {AutoTutorials::WorkshopPath, &TutorialSettings::workshopPathTips},
      {AutoTutorials::EnemySkillsReminder, &TutorialSettings::enemySkillsReminderTip},
      {AutoTutorials::Resting, &TutorialSettings::restingTips},
  };
  // Read once, before the loop, so that each row is tested against the same bits.
  std::int32_t seen = GameContext::Current().AutoTutorialsSeen();
  std::vector<Tutorial> tips;
  // The member pointer is followed on this record at the time of the call. A seen tutorial whose
  // field is empty still gives a tip, with an empty text.
  for (const auto& [tutorial, text] : kOffered)
    if (HasFlag(seen, tutorial)) tips.push_back({ExtensionMethods::GetDescription(tutorial), this->*text});
  return tips;
}

}  // namespace zv
