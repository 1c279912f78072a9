#pragma once
// Game limits, save frequencies and the colour tags of the fight log and the screens.
#include <string_view>

namespace zv {

struct Constants {
  static constexpr float LONEWOLFPATHBONUSFACTOR = 2.0f;
  static constexpr float LUCKDIVISIONFACTOR = 50.0f;
  static constexpr float HARVESTTIMERRATIO = 3.0f;
  static constexpr int INFUSIONSLOTS = 3;
  static constexpr int MAXCOMBATTURNTIMER = 100;
  static constexpr int MAXCOMBATTIMERRATIO = 10;
  static constexpr int COMBATROUNDS = 4;  // the ability slots used in turn, one per round
  static constexpr int MAXUPGRADES = 15;
  static constexpr int MAXLEVEL = 50;
  static constexpr int MAXCHARACTERS = 22;  // the number of heroes
  static constexpr bool SHOWDEBUG = true;
  static constexpr bool DEBUGTIME = false;
  static constexpr float PROWESSHEALRATIO = 0.25f;
  static constexpr float StatDampeningFactor = 50.0f;
  static constexpr float StatDampeningFactor2 = 100.0f;
  static constexpr float AUTOSAVEFREQ = 60.0f;  // seconds between autosaves
  static constexpr int CLOUDSAVEFREQ = 10;      // autosaves per cloud upload

  static constexpr std::string_view COMBATLOGNAMECOLOR = "<color=#FFC137>";
  static constexpr std::string_view COMBATLOGDAMAGECOLOR = "<b><color=#FF6864>";
  static constexpr std::string_view COMBATLOGDEBUFFCOLOR = "<b><color=#FF6864>";
  static constexpr std::string_view COMBATLOGSPELLWEAVECOLOR = "<b><color=#7CF0FF>";
  static constexpr std::string_view COMBATLOGBUFFCOLOR = "<b><color=#56FF2F>";
  static constexpr std::string_view COMBATLOGHEALINGCOLOR = "<b><color=#56FF2F>";
  static constexpr std::string_view UIRUNEPOINTCOLOR = "<color=#009AFFFF>";
  static constexpr std::string_view UITEXTRED = "<color=#FF6864>";
  static constexpr std::string_view UITEXTGREEN = "<color=#7BC56CFF>";
  static constexpr std::string_view UITEXTYELLOW = "<color=#E3991F>";
  static constexpr std::string_view UITEXTGRAY = "<color=#B5B5B5>";

  // The workshop's top level in the current save slot's mode: 170 in Endless, 215 in every other mode.
  static int MAXWORKSHOPLEVEL();
};

}  // namespace zv
