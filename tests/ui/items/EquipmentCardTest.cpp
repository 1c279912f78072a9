/*
 * Checks what the equipment and infusion cards draw and which screens their buttons open, by
 * refreshing real panels and reading their widgets back. The fixture adopts four panels into one
 * scene and starts it. A test then builds a piece, gives it slots and infusions, and hands it to
 * Refresh. The widgets show the piece as it stood at that Refresh, so a test that changes a piece
 * refreshes again before it looks. Clicks on a card end up in the links object, whose lists the
 * tests read to see what was asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "core/GameContext.h"
#include "core/settings/Settings.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/kit/PictureRefs.h"

namespace zv::test {
namespace {

using A = AttributeType;
using S = EquipmentSlot;

// The popup and the row are the same class and differ in the flag passed at construction. The
// panels live as long as one test, so nothing a test draws carries over to the next.
class EquipmentCard : public ItemScreensTest {
 protected:
  EquipmentCard() {
    scene.Root().Adopt(popup);
    scene.Root().Adopt(row);
    scene.Root().Adopt(infusionCard);
    scene.Root().Adopt(wide);
    scene.Start();
  }
  // The numbers of the lines shown, in order.
  std::vector<std::string> Lines(EquipmentCardBase& card) {
    // A card keeps a fixed set of line widgets and hides the spare ones. The shown state of a
    // line's image therefore decides whether it counts, because the text of a hidden line may be
    // left over from an earlier piece.
    std::vector<std::string> out;
    for (const auto& line : card.Fields()) {
      if (line->image()->shown()) out.push_back(line->NumberField()->text().toStdString());
    }
    return out;
  }
  // Filters exactly as Lines does, so index i here and index i there describe the same line of the
  // card.
  std::vector<A> Stats(EquipmentCardBase& card) {
    std::vector<A> out;
    for (const auto& line : card.Fields()) {
      if (line->image()->shown()) out.push_back(line->GetAttributeType());
    }
    return out;
  }
  // Tier 10 pieces have the third slot.
  void Infuse(EquippableItem& piece, std::vector<std::shared_ptr<Infusion>> infusions) {
    // Both setters run before the loop because a third infusion needs its slot to exist. A null
    // entry leaves its slot empty while the ones after it keep their own index: {nullptr, Speed}
    // puts Speed into slot 1.
    piece.SetAuthoredInfusionSlots(2);
    piece.SetItemLevel(10);
    for (std::size_t s = 0; s < infusions.size(); ++s) {
      if (infusions[s]) piece.AddInfusion(infusions[s], static_cast<int>(s));
    }
  }

  UIEquipmentDescriptionPanel popup{QStringLiteral("Popup"), true};
  UIEquipmentDescriptionPanel row{QStringLiteral("Row"), false};
  UIInfusionDescriptionPanel infusionCard{QStringLiteral("InfusionCard"), true};
  // A card with room for more lines than any authored piece needs.
  UIEquipmentDescriptionPanel wide{QStringLiteral("Wide"), true, 9};
};

TEST_F(EquipmentCard, InfusionsJoinTheLineOfTheirStatAndKindOrFollowTheBonuses) {
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<Infusion>> infusions;
    std::vector<A> stats;
    std::vector<std::string> numbers;
  };
  // Each chest has flat Power 10 and Defense 5. Three flat Power infusions of 1, 2 and 3 join the
  // first line: 10 + 1 + 2 + 3 = 16. Luck 1, 2 and 4 have no line to join, so they share a new one
  // with 7. A 3 percent Power infusion cannot join flat Power and gets its own line, while flat
  // Defense 2 makes 5 into 7.
  const std::vector<Case> cases{
      {"three of the first bonus's stat",
       {InfusionOf(A::Power, 1), InfusionOf(A::Power, 2), InfusionOf(A::Power, 3)},
       {A::Power, A::Defense},
       {"16", "5"}},
      {"three of a stat the piece lacks",
       {InfusionOf(A::Luck, 1), InfusionOf(A::Luck, 2), InfusionOf(A::Luck, 4)},
       {A::Power, A::Defense, A::Luck},
       {"10", "5", "7"}},
      {"a percent infusion is another kind",
       {InfusionOf(A::Power, 3, true), InfusionOf(A::Defense, 2)},
       {A::Power, A::Defense, A::Power},
       {"10", "7", "3%"}},
      {"an empty slot in between is skipped",
       {nullptr, InfusionOf(A::Speed, 2)},
       {A::Power, A::Defense, A::Speed},
       {"10", "5", "2"}},
  };
  for (const Case& c : cases) {
    // A new chest for each case, since infusions stay in the piece they were added to and would
    // add up across cases.
    auto chest = Piece<Armor>(10, S::Chest, {Bonus(A::Power, 10), Bonus(A::Defense, 5)});
    Infuse(*chest, c.infusions);
    popup.Refresh(chest, WorkMode::Crafting, false, true, false);
    EXPECT_EQ(Stats(popup), c.stats) << c.what;
    EXPECT_EQ(Lines(popup), c.numbers) << c.what;
    EXPECT_EQ(popup.ShownLines(), static_cast<int>(c.stats.size())) << c.what;
  }
}

TEST_F(EquipmentCard, AnUpgradePreviewPaintsItsBonusesGreenExceptTitanAndHybrid) {
  // Gives four lines in order: Power, Titan, Hybrid, then the Luck infusion. The value 1200 is
  // large enough to need a thousands separator.
  auto weapon = Piece<Weapon>(20, S::Weapon, {Bonus(A::Power, 1200), Bonus(A::Titan, 1), Bonus(A::Hybrid, 1)});
  Infuse(*weapon, {InfusionOf(A::Luck, 4)});
  popup.Refresh(weapon, WorkMode::Upgrading, false, true, false);
  const std::vector<std::string> lines = Lines(popup);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[0].starts_with("<color=#7BC56CFF>") && lines[0].ends_with("</color>")) << lines[0];
  // The colour tag holds no comma, so a comma found here can only come from the number.
  EXPECT_NE(lines[0].find(','), std::string::npos) << "grouped: " << lines[0];
  EXPECT_EQ(lines[1].find("color"), std::string::npos);
  EXPECT_EQ(lines[2].find("color"), std::string::npos);
  EXPECT_EQ(lines[3], "4") << "infusions are never green";

  // The same weapon outside the upgrade preview shows the plain number, which proves that the
  // colour comes from the mode and not from the piece.
  popup.Refresh(weapon, WorkMode::Crafting, false, true, false);
  EXPECT_EQ(Lines(popup)[0], "1,200");
}

TEST_F(EquipmentCard, TheGridFollowsTheKindAndShrinksPastSixLines) {
  struct Case {
    S slot;
    int bonuses;
    bool byRows;
    int count;
    float scale;
  };
  // Three infusions are added to each piece, so 3 bonuses make 6 lines at full scale and 4 make 7
  // lines at 0.75. For a weapon the grid count then goes from 3 to 4, while armour keeps its count
  // of 2 and only shrinks.
  for (const Case& c : {Case{S::Weapon, 3, true, 3, 1.0f}, Case{S::Weapon, 4, true, 4, 0.75f},
                        Case{S::Head, 3, false, 2, 1.0f}, Case{S::Head, 4, false, 2, 0.75f}}) {
    std::vector<BonusAttribute> bonuses;
    bonuses.reserve(static_cast<std::size_t>(c.bonuses));
    // The casts pick the attributes numbered 1 upwards. They must stay different from Luck, Speed
    // and Focus, or the infusions would join bonus lines and the expected count of bonuses plus
    // three would be wrong.
    for (int i = 0; i < c.bonuses; ++i) bonuses.push_back(Bonus(static_cast<A>(1 + i), 5));
    std::shared_ptr<EquippableItem> piece;
    if (c.slot == S::Weapon) {
      piece = Piece<Weapon>(30, c.slot, bonuses);
    } else {
      piece = Piece<Armor>(30, c.slot, bonuses);
    }
    Infuse(*piece, {InfusionOf(A::Luck, 1), InfusionOf(A::Speed, 1), InfusionOf(A::Focus, 1)});
    wide.Refresh(piece, WorkMode::Crafting, false, true, false);
    EXPECT_EQ(wide.ShownLines(), c.bonuses + 3);
    EXPECT_EQ(wide.gridByRows(), c.byRows);
    EXPECT_EQ(wide.gridCount(), c.count);
    EXPECT_FLOAT_EQ(wide.statsScale(), c.scale);
  }
}

TEST_F(EquipmentCard, AWeaponNamesItsAbilityWhenItHasRoomAndOnlyAWeaponsSquareTakesTaps) {
  struct Case {
    int bonuses;
    bool named;
  };
  // The Luck infusion adds a line, so the cases show three and four lines. The ability's name
  // appears with three and gives way with four, while the icon can be tapped in both.
  for (const Case& c : {Case{2, true}, Case{3, false}}) {
    std::vector<BonusAttribute> bonuses;
    bonuses.reserve(static_cast<std::size_t>(c.bonuses));
    for (int i = 0; i < c.bonuses; ++i) bonuses.push_back(Bonus(static_cast<A>(1 + i), 5));
    auto weapon = Piece<Weapon>(40, S::Weapon, bonuses);
    weapon->SetAbilityValue(Skill("Cleave", AbilityEffectType::Weapon, 0));
    Infuse(*weapon, {InfusionOf(A::Luck, 1)});
    popup.Refresh(weapon, WorkMode::Crafting, false, true, false);
    EXPECT_EQ(popup.secondLineShort()->text(), c.named ? "Cleave (Tap icon for details)" : "") << c.bonuses;
    EXPECT_TRUE(popup.itemIcon()->button()->interactable());
  }
  // The popup still shows the last weapon of the loop, the one without room for the name. The tap
  // opens Cleave all the same, so the tap does not depend on the text being shown.
  popup.itemIcon()->button()->click();
  EXPECT_EQ(links.abilities, std::vector<std::string>{"Cleave"});

  // Refreshing the same popup with armour must undo what the weapon left behind, both the tappable
  // icon and the second line.
  popup.Refresh(Piece<Armor>(41, S::Head, {Bonus(A::Power, 1)}), WorkMode::Crafting, false, true, false);
  EXPECT_FALSE(popup.itemIcon()->button()->interactable());
  EXPECT_EQ(popup.secondLineShort()->text(), "");
}

TEST_F(EquipmentCard, ARuneShowsItsCostOnlyAboveZeroAndDescribesForTheCardsHeroWithoutTakingItsOwner) {
  // An ability that costs 0 leaves the cost text empty and hides the icon beside it, instead of
  // showing a zero.
  auto free = Piece<EquippableRune>(50, S::ActiveRune1);
  free->SetAbilityValue(Skill("Spark", AbilityEffectType::Offense, 0));
  popup.Refresh(free, WorkMode::Crafting, false, true, false);
  EXPECT_EQ(popup.rpCost()->text(), "");
  EXPECT_FALSE(popup.attunementIcon()->shown());

  auto costly = Piece<EquippableRune>(51, S::ActiveRune1);
  costly->SetAbilityValue(Skill("Blaze", AbilityEffectType::Offense, 3));
  // This overload takes a hero in place of a mode and flags. It is the one that can describe an
  // ability for somebody who does not own it.
  row.Refresh(costly, &Hero(1));
  EXPECT_EQ(row.rpCost()->text(), "3");
  EXPECT_TRUE(row.attunementIcon()->shown());
  // The description was written for the second hero, yet the rune's ability still has no owner.
  EXPECT_EQ(costly->AbilityValue()->Owner(), nullptr);
}

TEST_F(EquipmentCard, AHerosEmptySlotShowsThePortraitAndNameAndNoHeroHidesTheCard) {
  // Fills the row first, so that the empty lines checked further down prove that the old piece was
  // cleared and not merely that nothing was ever drawn.
  row.Refresh(Piece<Armor>(60, S::Head, {Bonus(A::Power, 3)}), &Hero(0));
  ASSERT_TRUE(row.active());
  ASSERT_EQ(row.ShownLines(), 1);

  // No item but a hero: the card stays open and stands for the empty slot. The big portrait takes
  // the place of the item icon, and the lines and infusion frames go.
  row.Refresh(nullptr, &Hero(0));
  EXPECT_TRUE(row.active());
  EXPECT_EQ(row.itemName()->text(), "Misnea");
  EXPECT_EQ(row.doubleFirstLine()->text(), "        No item currently equipped.");
  EXPECT_TRUE(row.bigEntityIcon()->shown());
  EXPECT_FALSE(row.itemIcon()->active());
  EXPECT_EQ(Lines(row), std::vector<std::string>{});
  for (int s = 0; s < 3; ++s) EXPECT_FALSE(row.InfusionSlot(s).frame()->shown());

  // With neither item nor hero there is nothing to stand for, so the whole card is hidden.
  row.Refresh(nullptr, nullptr);
  EXPECT_FALSE(row.active());
}

TEST_F(EquipmentCard, TheWearersPortraitAndTheCombatLockMark) {
  // The helm goes through three states: worn, taken off but locked to a hero, and free. The card
  // is refreshed after each change.
  auto helm = Held(Piece<Armor>(70, S::Head, {Bonus(A::Defense, 3)}));
  Hero(0).EquipItem(helm, S::Head, false, false);
  popup.Refresh(helm, WorkMode::Crafting, false, true, false);
  EXPECT_TRUE(popup.equippedEntity()->active());
  EXPECT_EQ(popup.equippedEntity()->GetEntity(), &Hero(0));
  EXPECT_FALSE(popup.lockedInCombatImage()->shown());

  // Taking the helm off first leaves the combat lock as the only source for the portrait. The lock
  // names the other hero, so a stale portrait of the first one would fail the test.
  Hero(0).UnEquipItem(S::Head, false, false, false, false);
  helm->LockingInCombatEntity = &Hero(1);
  popup.Refresh(helm, WorkMode::Crafting, false, true, false);
  EXPECT_EQ(popup.equippedEntity()->GetEntity(), &Hero(1));
  EXPECT_TRUE(popup.lockedInCombatImage()->shown());

  helm->LockingInCombatEntity = nullptr;
  popup.Refresh(helm, WorkMode::Crafting, false, true, false);
  EXPECT_FALSE(popup.equippedEntity()->active());
  EXPECT_FALSE(popup.lockedInCombatImage()->shown());

  // An infusion set in a worn piece shows the wearer of that piece.
  Hero(0).Record().spritePortrait = "visored-helm";
  // The portrait is reached in two steps, from the infusion to the chest it sits in and from the
  // chest to the hero who wears it. The infusion itself is never equipped.
  auto chest = Held(Piece<Armor>(71, S::Chest, {Bonus(A::Power, 1)}));
  chest->SetAuthoredInfusionSlots(1);
  auto ember = Held(InfusionOf(A::Power, 3));
  chest->AddInfusion(ember, 0);
  Hero(0).EquipItem(chest, S::Chest, false, false);
  row.Refresh(ember, WorkMode::Crafting, false, true, false);
  EXPECT_TRUE(row.equippedEntity()->active());
  EXPECT_EQ(row.equippedEntity()->entityIcon()->icon(), "visored-helm");
}

TEST_F(EquipmentCard, OnlyAPieceThePlayerHoldsOpensTheInfusionScreenOrTheWorkshop) {
  // The two chests are alike in slots and bonus and differ in their ID and in whether the player
  // holds them, so a difference in the clicks comes from the holding.
  auto held = Held(Piece<Armor>(80, S::Chest, {Bonus(A::Power, 3)}));
  held->SetAuthoredInfusionSlots(2);
  auto notHeld = Piece<Armor>(81, S::Chest, {Bonus(A::Power, 3)});
  notHeld->SetAuthoredInfusionSlots(2);

  // A template or a reward copy, the upgrade preview of a held piece, then the held piece itself.
  popup.Refresh(notHeld, WorkMode::Crafting, false, true, false);
  popup.infusionClickable()->click();
  popup.upgradeButton()->click();
  // Upgrading mode draws a copy one step further than the held piece. Opening a screen for that
  // copy would change something the player does not own, so both lists must still be empty after
  // these clicks.
  popup.Refresh(held, WorkMode::Upgrading, false, true, false);
  popup.infusionClickable()->click();
  EXPECT_TRUE(links.infused.empty());
  EXPECT_TRUE(links.upgraded.empty());
  EXPECT_TRUE(popup.active());

  popup.Refresh(held, WorkMode::Crafting, false, true, false);
  EXPECT_TRUE(popup.infusionClickable()->interactable());
  popup.infusionClickable()->click();
  ASSERT_EQ(links.infused.size(), 1u);
  EXPECT_EQ(links.infused[0], held);

  // A piece taken off in a fight stays as it is.
  held->LockingInCombatEntity = &Hero(0);
  popup.infusionClickable()->click();
  EXPECT_EQ(links.infused.size(), 1u);
  held->LockingInCombatEntity = nullptr;

  popup.upgradeButton()->click();
  ASSERT_EQ(links.upgraded.size(), 1u);
  EXPECT_EQ(links.upgraded[0], held);
  // The flag handed to the workshop must be the piece's own answer for these arguments, so the
  // expected value is asked from the piece and not written out.
  EXPECT_EQ(links.upgradeableFlags[0], held->GetUpgradeable(true, false));
  EXPECT_FALSE(popup.active()) << "the card closes on its way to the workshop";
}

TEST_F(EquipmentCard, InfusionSlotsShowWhatSitsInThemAndHideBeyondThePiecesSlots) {
  auto chest = Piece<Armor>(90, S::Chest, {Bonus(A::Power, 3)});
  chest->SetAuthoredInfusionSlots(2);
  auto ruby = InfusionOf(A::Power, 2);
  ruby->SetIcon("crystal-cluster");
  // The infusion goes into slot 1 and leaves slot 0 free. That covers the three looks in one card:
  // a frame alone, a frame with an icon, and no frame for the slot the chest lacks.
  chest->AddInfusion(ruby, 1);
  popup.Refresh(chest, WorkMode::Crafting, false, true, false);
  EXPECT_TRUE(popup.InfusionSlot(0).frame()->shown());
  EXPECT_FALSE(popup.InfusionSlot(0).image()->shown());
  EXPECT_TRUE(popup.InfusionSlot(1).image()->shown());
  EXPECT_EQ(popup.InfusionSlot(1).image()->icon(), "crystal-cluster");
  EXPECT_FALSE(popup.InfusionSlot(2).frame()->shown());

  // This chest has no authored slots, so there is nothing to infuse and the area stops taking
  // clicks.
  popup.Refresh(Piece<Armor>(91, S::Chest, {Bonus(A::Power, 3)}), WorkMode::Crafting, false, true, false);
  EXPECT_FALSE(popup.infusionClickable()->interactable());
}

TEST_F(EquipmentCard, TheInfusionCardShowsItsHostAndTheHostsWearerAndAlwaysOpens) {
  auto chest = Held(Piece<Armor>(95, S::Chest, {Bonus(A::Power, 3)}, "Chestplate"));
  chest->SetAuthoredInfusionSlots(1);
  auto infusion = InfusionOf(A::Luck, 5);
  infusion->SetName("Lucky Shard");
  chest->AddInfusion(infusion, 0);
  Hero(0).EquipItem(chest, S::Chest, false, false);

  // The fourth argument is false, which keeps an item popup closed, yet this card opens. Its
  // single line is the infusion's own value of 5.
  infusionCard.Refresh(infusion, WorkMode::Dismantling, false, false, false);
  EXPECT_TRUE(infusionCard.active());
  EXPECT_EQ(infusionCard.itemName()->text(), "Lucky Shard");
  EXPECT_EQ(Lines(infusionCard), std::vector<std::string>{"5"});
  EXPECT_EQ(infusionCard.infusedItemIcon()->Item(), chest);
  EXPECT_TRUE(infusionCard.portraitFrame()->shown());

  // An infusion that sits in no piece must clear the host icon and the portrait frame that the
  // previous one left on the card.
  infusionCard.Refresh(InfusionOf(A::Speed, 1), WorkMode::Crafting, false, true, false);
  EXPECT_FALSE(infusionCard.infusedItemIcon()->active());
  EXPECT_FALSE(infusionCard.portraitFrame()->shown());

  infusionCard.Refresh(nullptr, WorkMode::Crafting, false, true, false);
  EXPECT_FALSE(infusionCard.active());
}

TEST_F(EquipmentCard, BothKindsOfRowWearTheirSelectionOnTheirBackground) {
  // Starts from the current settings and changes two backgrounds only. They are installed before
  // the panels refresh, because that is when the rows pick their background.
  SettingsSet set = Settings::Current();
  set.ui.craftingItemBackground = {"plain-square", "#2B2435", "#4A3F52"};
  set.ui.craftingItemBackgroundSelected = {"plain-square", "#3A2A14", "#F0AE3C"};
  ScopedSettings scoped(set);
  const UISettings& ui = UISettings::Instance();
  // Paints the reference onto a scratch picture and reads its two colours back, so the expected
  // values pass through the same conversion as the cards.
  const auto look = [](const PictureRef& ref) {
    Picture picture;
    ShowPicture(picture, ref);
    return std::pair{picture.top(), picture.bottom()};
  };
  // If both backgrounds looked alike, the comparisons below would hold even for rows that ignore
  // their selection.
  ASSERT_NE(look(ui.craftingItemBackgroundSelected), look(ui.craftingItemBackground));
  const auto infusion = InfusionOf(A::Luck, 5);
  // The order true, false, true covers switching on as well as off on panels that are reused.
  for (const bool selected : {true, false, true}) {
    row.Refresh(Piece<Armor>(96, S::Chest, {Bonus(A::Power, 3)}), WorkMode::Crafting, selected, true, false);
    infusionCard.Refresh(infusion, WorkMode::Crafting, selected, true, false);
    const auto expected = look(selected ? ui.craftingItemBackgroundSelected : ui.craftingItemBackground);
    // A braced list needs one element type, so both panels are cast to their common base.
    for (EquipmentCardBase* card :
         {static_cast<EquipmentCardBase*>(&row), static_cast<EquipmentCardBase*>(&infusionCard)}) {
      EXPECT_EQ(card->Selected(), selected);
      EXPECT_EQ((std::pair{card->background()->top(), card->background()->bottom()}), expected) << selected;
    }
  }
}

TEST_F(EquipmentCard, ARowsNewMarkClearsTheRecipeFromTheNewList) {
  auto blade = Piece<Weapon>(99, S::Weapon, {Bonus(A::Power, 3)});
  // The blade's ID is 99. Clicking its mark must remove that entry and leave 7, which belongs to
  // something else.
  game->NewRecipesIDs() = {7, 99};
  row.Refresh(blade, WorkMode::Crafting, false, true, false);
  row.RefreshNewIcon();
  ASSERT_TRUE(row.newIcon()->shown());
  row.OnNewClicked();
  EXPECT_FALSE(row.newIcon()->shown());
  EXPECT_EQ(game->NewRecipesIDs(), std::vector<int>{7});
}

}  // namespace
}  // namespace zv::test
