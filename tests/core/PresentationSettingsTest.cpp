/*
 * Checks the lookups that turn an enum value into a description, a picture or a tip, and the name
 * map that comes with installed texts. A test fills a few fields with recognisable strings and
 * asks for enum values whose names often differ from the field's. Lookups that depend on progress
 * read the current game context, so the tests install a FixedGameContext through ScopedGameContext
 * and then change its fields between calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/GameContext.h"
#include "core/settings/Settings.h"

namespace zv {
namespace {

PictureRef Pic(const char* icon) { return PictureRef{icon, "", ""}; }

TEST(UISettings, ModeDescriptionsUnlockWithTheSavedVictories) {
  UISettings s;
  s.modeHardDescription = "hard";
  s.modeHardLockedDescription = "hard locked";
  s.modeNightmareDescription = "nightmare";
  s.modeNightmareLockedDescription = "nightmare locked";
  s.modeCustomDescription = "custom";
  s.modeSpeedDescription = "speed";
  s.modeEndlessDescription = "endless";
  s.modeEndlessLockedDescription = "endless locked";
  s.modeGL1Description = "gl1";
  FixedGameContext game;
  // The scope refers to game itself and not to a copy: flags set further down are seen by the next
  // lookup. game is declared first and so outlives the scope.
  ScopedGameContext scoped(game);
  EXPECT_EQ(s.GetModeDescription(GameMode::Custom), "hard locked");
  EXPECT_EQ(s.GetModeDescription(GameMode::PostSpeedrun), "hard locked");
  EXPECT_EQ(s.GetModeDescription(GameMode::Nightmare), "nightmare locked");
  EXPECT_EQ(s.GetModeDescription(GameMode::Endless), "endless locked");
  EXPECT_EQ(s.GetModeDescription(GameMode::GL1), "gl1");
  // Two flags change together, so what follows shows their joint effect: Hard, Custom, Speedrun
  // and Endless open, while Nightmare waits for defeatedHardVeviz.
  game.defeatedVeviz = true;
  game.reflectionDefeatedInAnySlot = true;
  EXPECT_EQ(s.GetModeDescription(GameMode::Hard), "hard");
  EXPECT_EQ(s.GetModeDescription(GameMode::Custom), "custom");
  EXPECT_EQ(s.GetModeDescription(GameMode::Speedrun), "speed");
  EXPECT_EQ(s.GetModeDescription(GameMode::Nightmare), "nightmare locked");
  EXPECT_EQ(s.GetModeDescription(GameMode::Endless), "endless");
  game.defeatedHardVeviz = true;
  EXPECT_EQ(s.GetModeDescription(GameMode::Nightmare), "nightmare");
  EXPECT_EQ(s.GetModeDescription(static_cast<GameMode>(42)), "");
}

TEST(UISettings, PictureLookups) {
  UISettings s;
  s.modeSpeed = Pic("speed");
  s.vevizRarityBorder = Pic("veviz");
  s.legendaryRarityBorder = Pic("epic");
  s.itemSlotRune = Pic("rune");
  s.itemSlotWeapon1h = Pic("sword");
  s.skilllBorderLeftHighlight = Pic("left glow");
  EXPECT_EQ(s.GetModeIcon(GameMode::PostSpeedrun), Pic("speed"));
  EXPECT_EQ(s.GetModeIcon(static_cast<GameMode>(-1)), std::nullopt);
  EXPECT_EQ(s.GetTileBorderByRarity(ItemRarity::Reflection), Pic("veviz"));
  EXPECT_EQ(s.GetTileBorderByRarity(ItemRarity::Epic), Pic("epic"));
  EXPECT_EQ(s.GetSlotSprite(EquipmentSlot::ActiveRune5), Pic("rune"));
  EXPECT_EQ(s.GetSlotSprite(EquipmentSlot::Weapon), Pic("sword"));
  // The rune picture serves ActiveRune5 but not PassiveRune1, and the one-handed picture doesn't
  // stand in for Weapon2h.
  EXPECT_EQ(s.GetSlotSprite(EquipmentSlot::PassiveRune1), std::nullopt);
  EXPECT_EQ(s.GetSlotSprite(EquipmentSlot::Weapon2h), std::nullopt);
  EXPECT_EQ(s.GetSkillBorderHighlight(SkillIconPosition::Left), Pic("left glow"));
  EXPECT_EQ(s.GetSkillBorder(static_cast<SkillIconPosition>(7)), std::nullopt);
}

TEST(UISettings, StatLookupsUseTheStatsWord) {
  UISettings s;
  // Field and enum names part here: the Attunement icon answers for Focus and the Intensity
  // description for Concentration.
  s.statIconAttunement = Pic("focus");
  s.statDescriptionIntensity = "concentration";
  s.statIconCritical = Pic("crit");
  s.statIconVoidLink = Pic("void");
  EXPECT_EQ(s.GetStatIcon(AttributeType::Focus), Pic("focus"));
  EXPECT_EQ(s.GetStatIcon(AttributeType::CriticalDamage), Pic("crit"));
  EXPECT_EQ(s.GetStatIcon(AttributeType::VoidLink), Pic("void"));
  EXPECT_EQ(s.GetStatDescription(AttributeType::Concentration), "concentration");
  EXPECT_EQ(s.GetStatIcon(AttributeType::NONE), std::nullopt);
  EXPECT_EQ(s.GetStatIcon(static_cast<AttributeType>(44)), std::nullopt);
  EXPECT_EQ(s.GetStatDescription(static_cast<AttributeType>(-3)), std::nullopt);
  // The content reader sees every field once, by its own name.
  std::set<std::string> names;
  int visited = 0;
  UISettings::VisitFields(s, [&](const char* name, auto&) {
    names.insert(name);
    ++visited;
  });
  // A name visited twice would enter the set once but raise the counter twice, so the two numbers
  // would differ.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(visited));
  EXPECT_TRUE(names.contains("statIconHealingReceived"));
  EXPECT_TRUE(names.contains("statDescriptionVoidLink"));
  EXPECT_TRUE(names.contains("fadeTime"));
}

TEST(TutorialSettings, SeenTutorialsInTheHelpScreensOrder) {
  TutorialSettings s;
  s.aspectsTips = "aspects text";
  s.restingTips = "resting text";
  s.workshopProgress = "workshop text";
  FixedGameContext game;
  ScopedGameContext scoped(game);
  EXPECT_TRUE(s.GetUnlockedAutoTips().empty());
  // Four bits are set but three tips come back, and their order is the list's own, with Aspects
  // ahead of Resting.
  game.autoTutorialsSeen = ToInt(AutoTutorials::Resting) | ToInt(AutoTutorials::CraftedItem) |
                           ToInt(AutoTutorials::CombatSetup) | ToInt(AutoTutorials::Aspects);
  EXPECT_EQ(s.GetUnlockedAutoTips(),
            (std::vector<Tutorial>{
                {"Aspects", "aspects text"}, {"Workshop Progress", "workshop text"}, {"Resting", "resting text"}}));
  // This also sets bits that have no tip; they must add nothing to the 15 entries.
  game.autoTutorialsSeen = -1;  // every bit
  std::vector<Tutorial> all = s.GetUnlockedAutoTips();
  // ASSERT ends the test on a wrong size; with EXPECT the lines below could index past the end.
  ASSERT_EQ(all.size(), 15u);
  EXPECT_EQ(all[13].Title, "Enemy Skills");
  EXPECT_EQ(all[10].Title, "Welcome to the shop!");
}

TEST(TextSettings, LoadingFillsTheNameMap) {
  SettingsSet set;
  // The id 3 occurs twice and the later name replaces the earlier: Ayla gives way to Cass. The
  // list must be filled before ScopedSettings installs the set.
  set.texts.EntityNames = {{"Ayla", 3}, {"Bren", 5}, {"Cass", 3}};
  ScopedSettings scoped(set);
  EXPECT_EQ(Settings::Current().texts.EntityNamesDict, (std::map<int, std::string>{{3, "Cass"}, {5, "Bren"}}));
}

}  // namespace
}  // namespace zv
