// The targeting preview of the team setup: which places a described skill blinks, on which side, in
// which steps and at what pace, which skill icons pulse for the turns its effect lasts, and how the
// preview ends. The ability popup is stood in for by a small fake that describes and closes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "SetupFixture.h"
#include "rules/combatants/Ability.h"
#include "ui/map/TargetingPreview.h"

namespace zv::test {
namespace {

using P = CombatPosition;

// Builds one effect with a fixed value of 10. The affected attribute is set for buffs and debuffs
// alone, and a duration left out is 0, which lights no skill slot.
AbilityEffectRecord Effect(EffectMode mode, Targeting targeting, Faction faction, int duration = 0) {
  AbilityEffectRecord record;
  record.effectMode = mode;
  record.targetingMode = targeting;
  record.faction = faction;
  record.effectValue = 10;
  record.duration = duration;
  if (mode == EffectMode::Buff || mode == EffectMode::Debuff) record.affectedAttribute = AttributeType::Defense;
  return record;
}

// Which of the four skill slots CalculateAbilityHighlight lights, as "1001".
std::string Window(int duration, bool showThisSkill, int position) {
  // The leftmost character is slot 0, so "0011" means that slots 2 and 3 are lit.
  std::string lit;
  for (int i = 0; i < 4; ++i) lit += CalculateAbilityHighlight(i, duration, showThisSkill, position) ? '1' : '0';
  return lit;
}

// With showThisSkill the window starts at the position and is as long as the duration; without it,
// it starts one slot later and is one shorter. Three turns from slot 2 without it therefore light
// two slots, 3 and then 0, written "1001". Positions past 3 wrap, so two turns from position 4
// light slots 0 and 1. A window of no length or less lights nothing.
TEST(TargetingHighlight, TheWindowStartsAtTheSkillOrTheSlotAfterItAndWrapsAfterTheLast) {
  struct Case {
    int duration;
    bool showThisSkill;
    int position;
    const char* lit;
  };
  const Case cases[] = {
      // A hero's three-turn debuff from slot 2: the heroes' turns after it, and the enemies' from it.
      {3, false, 2, "1001"},
      {2, true, 2, "0011"},
      // Four turns or more light every slot; a one-turn effect ends with its own turn.
      {4, false, 0, "0111"},
      {5, false, 0, "1111"},
      {4, true, 1, "1111"},
      {1, false, 3, "0000"},
      {0, true, 0, "0000"},
      {-1, true, 2, "0000"},
      // An enemy's slot 3 seen from the heroes' side starts over at slot 0.
      {2, true, 4, "1100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.duration << (c.showThisSkill ? " shown " : " ") << c.position);
    EXPECT_EQ(Window(c.duration, c.showThisSkill, c.position), c.lit);
  }
}

class Targeting_ : public SetupScreens {
 protected:
  Targeting_() {
    // The ability popup: one description at a time; closing it unselects its icon and ends the preview.
    setup.SetSkillDescription([this](UIFightSkillIcon& icon) {
      // Another icon has to lose its selection before the new one is remembered, or two icons
      // would look selected. Describing the same icon again leaves its selection alone.
      if (described && described != &icon) described->UnSelect();
      described = &icon;
      setup.OnAbilitySelected(icon.AbilityValue());
    });
    FightSetupLinks links;
    links.abilityPanelOpen = [this] { return described != nullptr; };
    links.hideAbilityPanel = [this] {
      // Closing with nothing described is not counted, so the tests can ask for exactly one real
      // closing.
      if (!described) return;
      ++closes;
      described->UnSelect();
      // Cleared before the setup hears of it, so that abilityPanelOpen already answers false while
      // the preview ends.
      described = nullptr;
      setup.OnAbilityUnselected();
    };
    setup.SetLinks(std::move(links));
  }

  // The arena's wolf stands at the top front; the setup is open with the wolf's card shown.
  Entity& OpenOnTheWolf() {
    // The icon is built from the arena and both go into Activate, so this order is needed. The
    // entity returned is the one behind the first right icon.
    arena = &MakeArena(Record());
    icon = std::make_unique<FakeSetupIcon>(*arena);
    setup.Activate(arena, icon.get(), 0, {}, false, false, false);
    Frames(80, kStep);  // past the opening clips
    return *setup.RightIcon(0).GetEntity();
  }
  // A skill of the combatant in one of its four slots, or none.
  Ability& Give(Entity& owner, int slot, std::initializer_list<AbilityEffectRecord> effects) {
    // A slot of -1 makes a skill that has an owner but no place among its four slots, for tests
    // that pass it straight to the preview. The returned reference stays valid when more skills
    // are added, because the vector moves the pointers and not the abilities.
    auto skill = std::make_unique<Ability>();
    skill->SetAbilityName("Skill " + std::to_string(skills.size()));
    skill->SetOwner(&owner);
    for (const AbilityEffectRecord& effect : effects) skill->AddEffect(effect);
    if (slot >= 0) owner.SetAbility(slot, skill.get());
    skills.push_back(std::move(skill));
    return *skills.back();
  }
  // Called after Give, so that the card takes up skills the wolf received once the setup was open.
  void ShowWolf() { setup.OnRightIconClicked(setup.RightIcon(0)); }

  // The places marked red on one side, as "TF BF TB BB" in slot order.
  std::vector<P> Red(bool enemies) {
    // Collects the marks in slot order, not in the order they lit, so expected lists with several
    // places must follow the slots.
    std::vector<P> out;
    for (int i = 0; i < 4; ++i) {
      UIEntityIcon& slot = enemies ? setup.RightIcon(i) : setup.LeftIcon(i);
      if (slot.red()) out.push_back(slot.Position());
    }
    return out;
  }
  // Asks the preview itself which slots it lights; whether the icons follow is checked separately
  // through their modes.
  static std::vector<bool> Lit(const TargetingPreview& preview, LeftRight side) {
    std::vector<bool> out;
    out.reserve(4);
    for (int i = 0; i < 4; ++i) out.push_back(preview.Highlighted(side, i));
    return out;
  }

  static constexpr float kStep = 1.0f / 64;  // exact in binary: half a second is 32 frames
  Arena* arena = nullptr;
  std::unique_ptr<FakeSetupIcon> icon;
  std::vector<std::unique_ptr<Ability>> skills;
  UIFightSkillIcon* described = nullptr;
  int closes = 0;
};

TEST_F(Targeting_, EachTargetingModeMarksItsPlacesStepByStepAndEffectsOnOneSideAddUp) {
  Entity& wolf = OpenOnTheWolf();
  struct Case {
    Targeting mode;
    std::vector<std::vector<P>> steps;
  };
  const std::vector<Case> cases = {
      {Targeting::Melee, {{P::TopFront}, {P::BotFront}, {P::TopBack}, {P::BotBack}}},
      {Targeting::Front, {{P::BotFront, P::TopFront}, {P::BotBack, P::TopBack}}},
      {Targeting::Back, {{P::BotBack, P::TopBack}, {P::BotFront, P::TopFront}}},
      {Targeting::Area, {{P::BotBack, P::TopBack, P::BotFront, P::TopFront}}},
      {Targeting::Self, {}},
      {Targeting::Others, {}},
      {Targeting::Weakest, {}},
      {Targeting::Damaged, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToInt(c.mode));
    // The wolf owns the skill and aims at its enemies, so the steps belong to the left side, the
    // heroes, and the right side must have none.
    setup.OnAbilitySelected(&Give(wolf, -1, {Effect(EffectMode::Damage, c.mode, Faction::Enemies)}));
    const AbilityAnimation& heroes = setup.Preview().Animation(LeftRight::Left);
    EXPECT_EQ(heroes.Count, static_cast<int>(c.steps.size()));
    // Goes through all four steps even when fewer are used. Front has two, so its third and fourth
    // must be empty and hold nothing from the Melee case before it.
    for (std::size_t step = 0; step < 4; ++step)
      EXPECT_EQ(heroes.Targets[step], step < c.steps.size() ? c.steps[step] : std::vector<P>{});
    EXPECT_EQ(setup.Preview().Animation(LeftRight::Right).Count, 0);
  }

  // Step lists are joined effect by effect, and a place named twice is kept twice: Melee's first
  // step gives TopFront, then Area adds its four, TopFront among them. The count is that of the
  // longer effect, 4 and not 5.
  setup.OnAbilitySelected(&Give(wolf, -1,
                                {Effect(EffectMode::Damage, Targeting::Melee, Faction::Enemies),
                                 Effect(EffectMode::Damage, Targeting::Area, Faction::Enemies)}));
  const AbilityAnimation& heroes = setup.Preview().Animation(LeftRight::Left);
  EXPECT_EQ(heroes.Targets[0], (std::vector<P>{P::TopFront, P::BotBack, P::TopBack, P::BotFront, P::TopFront}));
  EXPECT_EQ(heroes.Count, 4);
}

TEST_F(Targeting_, ASkillMarksTheOwnersSideForAlliesAndTheOtherSideOtherwise) {
  Entity& wolf = OpenOnTheWolf();
  Adventurer& hero = Recruit("Misnea");
  setup.SelectHero(P::TopFront, &hero);
  struct Case {
    bool enemysSkill;
    Faction faction;
    bool marksEnemies;
  };
  // Allies marks the owner's own side and any other faction here marks the opposite one. All
  // counts as the opposite side too: from the wolf it marks the heroes.
  const Case cases[] = {
      {false, Faction::Enemies, true}, {false, Faction::Allies, false}, {true, Faction::Enemies, false},
      {true, Faction::Allies, true},   {true, Faction::All, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.enemysSkill << " " << ToInt(c.faction));
    Entity& owner = c.enemysSkill ? wolf : static_cast<Entity&>(hero);
    // Area puts all four places into one step, so a single blink is enough to tell the sides
    // apart.
    setup.OnAbilitySelected(&Give(owner, -1, {Effect(EffectMode::Heal, Targeting::Area, c.faction)}));
    Frames(33, kStep);
    EXPECT_EQ(Red(c.marksEnemies).size(), 4u);
    EXPECT_TRUE(Red(!c.marksEnemies).empty());
    setup.OnAbilityUnselected();
    // No frame passes between the unselecting and this check, so the marks have to go at once.
    EXPECT_TRUE(Red(true).empty() && Red(false).empty());
  }
}

TEST_F(Targeting_, ATappedSkillBlinksItsStepsEveryHalfSecondPausesAndEndsOnASecondTap) {
  Entity& wolf = OpenOnTheWolf();
  Give(wolf, 0, {Effect(EffectMode::Damage, Targeting::Melee, Faction::Enemies)});
  ShowWolf();
  UIFightSkillIcon& bite = *setup.EnemySkills()[0];
  ASSERT_TRUE(bite.activeInHierarchy());
  bite.button()->click();
  EXPECT_TRUE(bite.Selected());
  ASSERT_TRUE(setup.Preview().Running());

  // 32 frames make exactly half a second, and the mark comes with the frame after. The four steps
  // therefore light at frames 33, 65, 97 and 129, the pass ends at 161, and the next one begins at
  // 290, after 128 frames of pause and one more.
  Frames(32, kStep);
  EXPECT_TRUE(Red(false).empty()) << "the first step waits half a second";
  for (P place : {P::TopFront, P::BotFront, P::TopBack, P::BotBack}) {
    // The first place needs one frame to pass the half second already waited; from then on each
    // step is 32 frames after the last.
    Frames(place == P::TopFront ? 1 : 32, kStep);
    EXPECT_EQ(Red(false), std::vector<P>{place});
  }
  EXPECT_TRUE(Red(true).empty()) << "an attack on the heroes marks no enemy";
  Frames(32, kStep);
  EXPECT_TRUE(Red(false).empty()) << "the pass has ended";
  Frames(128, kStep);
  EXPECT_TRUE(Red(false).empty()) << "two seconds of pause after a pass of several steps";
  Frames(1, kStep);
  EXPECT_EQ(Red(false), std::vector<P>{P::TopFront});

  // Without a buff or a debuff no skill icon pulses.
  for (const auto* row : {&setup.EnemySkills(), &setup.EnemySkills2()})
    for (UIFightSkillIcon* skill : *row) EXPECT_EQ(skill->CurrentMode(), UIFightSkillIcon::Mode::Disabled);
  for (UIItemIcon* skill : setup.HeroSkills()) EXPECT_EQ(skill->CurrentMode(), UIItemIcon::Mode::Disabled);

  // The second tap goes through the popup's closing, which is why it is counted once and also
  // unselects the icon.
  bite.button()->click();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(bite.Selected());
  EXPECT_FALSE(setup.Preview().Running());
  EXPECT_TRUE(Red(false).empty());
  // A full second more would have shown a new blink if the preview's clock were still going.
  Frames(64, kStep);
  EXPECT_TRUE(Red(false).empty());
}

TEST_F(Targeting_, ASkillDescribedNextDropsTheMarksOfTheOneBefore) {
  Entity& wolf = OpenOnTheWolf();
  Give(wolf, 0, {Effect(EffectMode::Damage, Targeting::Melee, Faction::Enemies)});
  Give(wolf, 1, {Effect(EffectMode::Heal, Targeting::Area, Faction::Allies)});
  ShowWolf();
  setup.EnemySkills()[0]->button()->click();
  Frames(33, kStep);
  ASSERT_EQ(Red(false), std::vector<P>{P::TopFront});
  setup.EnemySkills()[1]->button()->click();
  EXPECT_FALSE(setup.EnemySkills()[0]->Selected());
  // Checked before any frame runs: the old marks go when the next skill is selected, not when its
  // first step lights.
  EXPECT_TRUE(Red(false).empty());
  Frames(33, kStep);
  EXPECT_TRUE(Red(false).empty());
  EXPECT_EQ(Red(true).size(), 4u) << "the heal's own side";
}

TEST_F(Targeting_, AOneStepPassRepeatsAfterHalfASecond) {
  Entity& wolf = OpenOnTheWolf();
  setup.OnAbilitySelected(&Give(wolf, -1, {Effect(EffectMode::Damage, Targeting::Area, Faction::Enemies)}));
  // The single step lights at frame 33 and goes out at 65. It is still dark at 97 and lights again
  // at 98, so the pause is half a second here instead of the two seconds after a pass of several
  // steps.
  Frames(33, kStep);
  EXPECT_EQ(Red(false).size(), 4u);
  Frames(32, kStep);
  EXPECT_TRUE(Red(false).empty());
  Frames(32, kStep);
  EXPECT_TRUE(Red(false).empty());
  Frames(1, kStep);
  EXPECT_EQ(Red(false).size(), 4u);
}

TEST_F(Targeting_, TheTurnsOfABuffOrDebuffPulseGreenOnTheOwnersSideAndRedOnTheOther) {
  Entity& wolf = OpenOnTheWolf();
  // Fills all four slots, so that each enemy icon has a skill to show and a dark one is dark
  // because of the window.
  for (int slot = 0; slot < 4; ++slot)
    Give(wolf, slot, {Effect(EffectMode::Damage, Targeting::Melee, Faction::Enemies)});
  ShowWolf();
  Adventurer& hero = Recruit("Misnea");
  auto rune = heroes::MakeRune(20, 1);
  rune->AbilityValue()->AddEffect(Effect(EffectMode::Debuff, Targeting::Melee, Faction::Enemies, 3));
  rune->AbilityValue()->SetSourceItem(rune.get());  // as a copy of the authored rune has it: its wearer owns it
  heroes::EquipLikeScreen(hero, rune, EquipmentSlot::ActiveRune3);
  setup.SelectHero(P::TopFront, &hero);

  // A hero's three-turn debuff from skill slot 2.
  setup.OnAbilitySelected(rune->AbilityValue());
  const TargetingPreview& preview = setup.Preview();
  EXPECT_EQ(preview.CurrentAbilitySide(), LeftRight::Left);
  // Positions count from 0, so the third active rune is position 2.
  EXPECT_EQ(preview.CurrentAbilityPosition(), 2);
  // The owner's side starts after the skill's own turn, at slot 3, and wraps to slot 0. The other
  // side starts at slot 2 itself and ends at slot 3, so each side gets two lit slots.
  EXPECT_EQ(Lit(preview, LeftRight::Left), (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(Lit(preview, LeftRight::Right), (std::vector<bool>{false, false, true, true}));
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const auto at = static_cast<std::size_t>(i);
    // Compares each icon with the window just checked: hero slots 1 and 2 and enemy slots 0 and 1
    // must be still, and the others must pulse.
    EXPECT_EQ(setup.HeroSkills()[at]->CurrentMode() == UIItemIcon::Mode::Disabled, i == 1 || i == 2);
    EXPECT_EQ(setup.EnemySkills()[at]->CurrentMode() == UIFightSkillIcon::Mode::Disabled, i < 2);
  }
  // A second on, each pulse is at its full colour and its largest.
  Frames(64, kStep);
  const QColor own = setup.HeroSkills()[0]->borderColor();
  const QColor other = setup.EnemySkills()[2]->borderColor();
  // The small margin on the two weak channels allows for a pulse that is not sampled exactly at
  // its peak.
  EXPECT_TRUE(own.green() == 255 && own.red() < 8 && own.blue() < 8) << own.name().toStdString();
  EXPECT_TRUE(other.red() == 255 && other.green() < 8 && other.blue() < 8) << other.name().toStdString();
  EXPECT_NEAR(setup.EnemySkills()[2]->scale(), 1 + UIFightSkillIcon::kPulseGrowth, 0.001);

  // An enemy's four-turn buff of its own from skill slot 3, which shows on its own turn: every enemy
  // skill pulses, and on the heroes' side the turns from the next round's first slot.
  Ability& howl = Give(wolf, 3,
                       {Effect(EffectMode::Damage, Targeting::Melee, Faction::Enemies),
                        Effect(EffectMode::Buff, Targeting::Self, Faction::Allies, 4)});
  setup.ResfreshEnemyStatPanel(&wolf);  // the card shows the wolf's new skill
  setup.OnAbilitySelected(&howl);
  EXPECT_TRUE(preview.CurrentAbilityShowThisSkill());
  EXPECT_EQ(preview.CurrentAbilityPosition(), 3);
  EXPECT_EQ(Lit(preview, LeftRight::Right), (std::vector<bool>{true, true, true, true}));
  // Seen from the heroes' side the window starts one past slot 3, which wraps to slot 0, and it
  // covers three slots, leaving the last one dark.
  EXPECT_EQ(Lit(preview, LeftRight::Left), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(setup.HeroSkills()[3]->CurrentMode(), UIItemIcon::Mode::Disabled);
  Frames(64, kStep);
  EXPECT_GT(setup.EnemySkills()[0]->borderColor().green(), 250) << "green on the owner's side";
  EXPECT_LT(setup.HeroSkills()[0]->borderColor().green(), 8) << "red on the other side";

  setup.OnAbilityUnselected();
  for (UIItemIcon* skill : setup.HeroSkills()) EXPECT_EQ(skill->CurrentMode(), UIItemIcon::Mode::Disabled);
  for (UIFightSkillIcon* skill : setup.EnemySkills()) EXPECT_EQ(skill->CurrentMode(), UIFightSkillIcon::Mode::Disabled);
  // The mode is off at once, but the size is checked after two frames, when the icon has had time
  // to return to its normal scale.
  Frames(2, kStep);
  EXPECT_EQ(setup.EnemySkills()[0]->scale(), 1.0f);
}

TEST_F(Targeting_, TheFifthSkillPreviewsItsTargetsButLightsNoSkillIcon) {
  // The cast to a reference throws if the first enemy is of another type, which ends the test
  // instead of letting it go on with a wrong object.
  auto& wolf = dynamic_cast<Enemy&>(OpenOnTheWolf());
  auto riposte = std::make_unique<Ability>();
  riposte->SetOwner(&wolf);
  riposte->AddEffect(Effect(EffectMode::Buff, Targeting::Area, Faction::Allies, 3));
  wolf.SetDefaultAbility(std::move(riposte));
  ShowWolf();
  ASSERT_TRUE(setup.enemy5Skills()->activeInHierarchy());
  EXPECT_FALSE(setup.enemy4Skills()->activeInHierarchy());
  // The row with five icons replaces the row of four, and the default ability sits at its last
  // index, 4.
  UIFightSkillIcon& fifth = *setup.EnemySkills2()[4];
  EXPECT_EQ(fifth.AbilityValue(), wolf.DefaultAbility());
  EXPECT_EQ(fifth.Turn(), 0) << "outside the turn order";
  fifth.button()->click();
  ASSERT_TRUE(setup.Preview().Running());
  EXPECT_EQ(setup.Preview().Animation(LeftRight::Right).Count, 1);
  // The buff lasts three turns, which would light slots for a skill in the turn order. This one
  // has no place there, so both sides stay dark although its target step is prepared.
  EXPECT_EQ(Lit(setup.Preview(), LeftRight::Right), std::vector<bool>(4, false));
  EXPECT_EQ(Lit(setup.Preview(), LeftRight::Left), std::vector<bool>(4, false));
  for (UIFightSkillIcon* skill : setup.EnemySkills2())
    EXPECT_EQ(skill->CurrentMode(), UIFightSkillIcon::Mode::Disabled);
}

TEST_F(Targeting_, ASkillIconThatHidesClosesItsDescription) {
  Entity& wolf = OpenOnTheWolf();
  Give(wolf, 0, {Effect(EffectMode::Damage, Targeting::Melee, Faction::Enemies)});
  ShowWolf();
  setup.EnemySkills()[0]->button()->click();
  Frames(33, kStep);
  ASSERT_FALSE(Red(false).empty());
  setup.UnselectEnemy();  // the enemy's card fades out
  // Under half a second of frames lets the card finish fading. The description has to close along
  // with it, without a tap, and take the red marks away.
  Frames(30, kStep);
  EXPECT_FALSE(setup.enemyCard()->active());
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(setup.EnemySkills()[0]->Selected());
  EXPECT_TRUE(Red(false).empty());
}

TEST_F(Targeting_, MakingTheEnemiesAnewClosesTheDescriptionOfTheirSkill) {
  Entity& wolf = OpenOnTheWolf();
  Give(wolf, 0, {Effect(EffectMode::Damage, Targeting::Melee, Faction::Enemies)});
  ShowWolf();
  setup.EnemySkills()[0]->button()->click();
  ASSERT_TRUE(setup.Preview().Running());
  // Changing the empower level replaces the enemies, so a preview left running would refer to a
  // skill of an enemy no longer shown. The wolf reference is not used after this call.
  setup.SetEmpower(1);
  EXPECT_EQ(closes, 1) << "the skill described belonged to the enemy made anew";
  EXPECT_FALSE(setup.Preview().Running());
}

TEST_F(Targeting_, AClosedSetupPreviewsNothing) {
  Entity& wolf = OpenOnTheWolf();
  Ability& bite = Give(wolf, 0, {Effect(EffectMode::Damage, Targeting::Melee, Faction::Enemies)});
  setup.screen()->Disable(false, true, true, false);
  Frames(30, kStep);
  // Makes sure the setup has really closed before the skill is selected; otherwise the last check
  // would say nothing about a closed one.
  ASSERT_FALSE(setup.activeInHierarchy());
  setup.OnAbilitySelected(&bite);
  EXPECT_FALSE(setup.Preview().Running());
}

}  // namespace
}  // namespace zv::test
