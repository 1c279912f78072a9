// The store page over the real main scene: the three cards at each level, the price against the
// player's gems, and buying through the confirmation.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QRegularExpression>
#include <optional>
#include <string>
#include <vector>

#include "../scene/GameSceneFixture.h"
#include "QmlWindow.h"
#include "core/Constants.h"
#include "core/settings/IAPSettings.h"
#include "core/settings/UISettings.h"
#include "ui/meta/Meta.h"
#include "ui/meta/UIStorePanel.h"
#include "ui/shell/Shell.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITabButton.h"

namespace zv::test {
namespace {

// These tests write guild state straight into the save data, open the store tab of a running game,
// and read back what the three upgrade cards show and allow. SetUp starts the game and keeps a
// pointer to the store panel, which the tests then share. State is either set before Open or
// followed by RefreshAll or a game call such as AddGems, so that the cards catch up with it.
// Purchases go from a card's buy button to the shared confirmation and back to the counters in the
// save data. One test also draws the panel in a QML window to measure its texts.
class StorePage : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame());
    Ui().Introduction->Close();
    ASSERT_NE(Ui().StorePage, nullptr);
    // The null check has to come first because the panel is dereferenced here. The cast is to a
    // reference, so a panel of another type throws instead of leaving a null pointer. A fatal
    // failure in SetUp makes gtest skip the test body, so the tests can use page unchecked.
    page = &dynamic_cast<UIStorePanel&>(Ui().StorePage->Panel());
  }
  void Open() {
    ASSERT_TRUE(Ui().ChangeTab(Tabs::Store));
    Frames(2);
    ASSERT_TRUE(page->activeInHierarchy());
  }
  std::string Text(const Label* label) { return label->text().toStdString(); }
  // Counts by icon name: a circle is filled when its icon equals the one the UI settings give for
  // a filled circle. The result can be compared directly with the upgrade's level.
  int Filled(const UIStoreCard& card) {
    int filled = 0;
    const std::string icon = UISettings::Instance().progressFilledCircle.icon;
    for (const auto& circle : card.Circles()) filled += circle->icon().toStdString() == icon ? 1 : 0;
    return filled;
  }
  bool ConfirmShown() { return page->Confirmation()->activeInHierarchy(); }

  UIStorePanel* page = nullptr;
  const IAPSettings& iap = IAPSettings::Instance();
};

TEST_F(StorePage, TheStoreTabShowsTheThreeCardsAtLevelZero) {
  // Set before Open so that the cards are first shown with enough gems. With too few, the buy
  // button checked below would give way to the one for getting gems.
  Data().Gems = 1000;
  Open();
  UIStoreCard& speed = *page->questSpeed();
  EXPECT_EQ(Text(speed.title()), "Speed +0<color=#7BC56CFF> → +1</color>");
  EXPECT_EQ(
      Text(speed.text()),
      "Combat Speed: <color=#7BC56CFF>x1.00 → x1.18</color>\nHarvest Speed: <color=#7BC56CFF>x1.00 → x1.18</color>")
      << "no guild level is needed for the first level";
  EXPECT_EQ(Text(speed.cost1()), std::to_string(iap.CostQuestSpeed));
  EXPECT_TRUE(speed.buyButton()->interactable());
  EXPECT_EQ(page->empower()->text()->text().toStdString(), "empower +0<color=#7BC56CFF> → +1</color>");
  EXPECT_EQ(Text(page->rest()->title()), "Rest +0<color=#7BC56CFF> → +1</color>");
  EXPECT_EQ(Text(page->rest()->text()),
            "Stamina: +0<color=#7BC56CFF> → +20</color>\nRest Duration: 100%<color=#7BC56CFF> → 85%</color>");
  // Circles 4, 5, 5; none filled yet.
  EXPECT_EQ(speed.Circles().size(), 4u);
  EXPECT_EQ(page->empower()->Circles().size(), 5u);
  EXPECT_EQ(page->rest()->Circles().size(), 5u);
  for (UIStoreCard* card : {&speed, page->empower(), page->rest()}) EXPECT_EQ(Filled(*card), 0);
}

void InstallViews(QQmlEngine& engine) {
  InstallShell(engine);
  InstallMeta(engine);
}

// The texts drawn under `item`, their markup taken out.
void DrawnTexts(QQuickItem* item, std::vector<QQuickItem*>& out) {
  // Stopping here drops the whole subtree, which loses nothing: in Qt Quick a child of an
  // invisible item is not visible either.
  if (!item->isVisible()) return;
  // QQuickText is a private Qt class, so it is matched by name through the meta-object, which also
  // accepts types derived from it.
  if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) out.push_back(item);
  for (QQuickItem* child : item->childItems()) DrawnTexts(child, out);
}

// The page as a new guild sees it at the phone's size: every card says in words what its upgrade
// does, beyond its own name and numbers, and every word fits inside the card.
TEST_F(StorePage, EachCardSaysInWordsWhatItsUpgradeDoesWithinTheCard) {
  Open();
  // The panel is handed in as the window's own page property. Inside UIStorePanel it must be
  // written win.page, because a bare page there would name the panel's own property and bind it to
  // itself.
  QmlWindow view(R"(
      import QtQuick
      import Zv.Kit
      import Zv.Meta
      Window {
        id: win
        property StorePageState page
        width: 405; height: 620; visible: true
        color: Theme.ground
        UIStorePanel { anchors.fill: parent; page: win.page }
      })",
                 {{"page", page}}, "Store.qml", &InstallViews);
  ASSERT_TRUE(view.Ready());
  PumpFor(50);
  // Puts card and text into scene coordinates, since their own positions are relative to different
  // parents and can't be compared.
  const auto rect = [](const QQuickItem& item) {
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
  };
  // Tags must go before the word search, or the word "color" inside them would count as an
  // explanation.
  const QRegularExpression markup(QStringLiteral("<[^>]*>"));
  // Four letters or more make a word, so leftovers such as "x1.18" or "+1" don't count.
  const QRegularExpression word(QStringLiteral("[A-Za-z]{4,}"));
  for (auto [name, title] : {std::pair{"questSpeedCard", "Quest Speed"}, std::pair{"empowerCard", "Empower"},
                             std::pair{"restCard", "Rest"}}) {
    SCOPED_TRACE(name);
    auto* card = view.Window()->findChild<QQuickItem*>(QString::fromLatin1(name));
    ASSERT_NE(card, nullptr);
    std::vector<QQuickItem*> texts;
    DrawnTexts(card, texts);
    QString words;
    for (QQuickItem* text : texts) {
      const QString shown = text->property("text").toString().remove(markup);
      SCOPED_TRACE(shown.toStdString());
      EXPECT_FALSE(text->property("truncated").toBool()) << "the text is cut short";
      // The card's rectangle is grown by half a unit on each side, so a fractional layout position
      // doesn't fail the test.
      EXPECT_TRUE(rect(*card).adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect(*text))) << "the text runs out of its card";
      // The space keeps neighbouring texts apart; without it two short ones could join into a
      // false word of four letters.
      words += QLatin1Char(' ') + shown;
    }
    // Case is ignored because the card may write its name differently: "empower +0 → +1" loses
    // "empower" and leaves only numbers, which must not pass.
    words.remove(QString::fromLatin1(title), Qt::CaseInsensitive);
    // Button labels are no explanation either, yet "Maxed" or "gems" alone would satisfy the word
    // pattern.
    for (const char* button : {"Buy", "Maxed", "Get gems"}) words.remove(QString::fromLatin1(button));
    EXPECT_TRUE(word.match(words).hasMatch())
        << "the card names only its upgrade and its numbers:" << words.toStdString();
  }
}

TEST_F(StorePage, AQuestSpeedLevelNeedsAGuildLevelThatNeverExceedsFifty) {
  // Pairs of owned level and guild level needed for the next one. Above zero they fit 10 × level −
  // 5, held at 50: level 2 gives 15, and level 6 would give 55 but stays at 50.
  const std::pair<int, int> gates[] = {{0, 0}, {1, 5}, {2, 15}, {3, 25}, {5, 45}, {6, 50}, {9, 50}};
  for (const auto& [level, gate] : gates) EXPECT_EQ(UIStorePanel::SpeedGate(level), gate) << level;

  Data().Gems = 1000;
  Data().BonusSpeedCount = 2;
  // One below the gate of 15 that applies with two speed levels owned, so the card must be locked
  // although the gems suffice.
  Data().GuildLevel() = 14;
  Open();
  UIStoreCard& speed = *page->questSpeed();
  EXPECT_EQ(Text(speed.text()), "Reach level 15 to unlock the next upgrade.");
  EXPECT_FALSE(speed.buyButton()->interactable());
  EXPECT_EQ(speed.icon()->icon().toStdString(), UISettings::Instance().questSpeedIconGray.icon);
  EXPECT_EQ(Filled(speed), 2);
  EXPECT_FALSE(UIStorePanel::CanBuy(StoreUpgrade::QuestSpeed));

  Data().GuildLevel() = 15;
  page->RefreshAll();
  EXPECT_TRUE(speed.buyButton()->interactable());
  EXPECT_EQ(Text(speed.text()),
            "Combat Speed: <color=#7BC56CFF>x1.43 → x2</color>\nHarvest Speed: <color=#7BC56CFF>x1.43 → x2</color>");
}

TEST_F(StorePage, TheSpeedFactorHasTwoDecimalsBelowOneAndAHalfAndNoneFromThere) {
  SettingsSet set = GameContent().settings;
  // The expected factors fit 100 / (100 − bonus): 20 gives 100 / 80 = 1.25, 33.4 gives 100 / 66.6
  // ≈ 1.5015 and 60 gives 2.5. Five entries cover levels 0 to 4, so 5 and −1 fall outside the
  // list.
  set.iap.SpeedBonusValues = {0, 20, 50, 33.4f, 60};
  ScopedSettings tuned(set);
  EXPECT_EQ(UIStorePanel::CalculateSpeedMultiplier(0), "x1.00");
  EXPECT_EQ(UIStorePanel::CalculateSpeedMultiplier(1), "x1.25");
  EXPECT_EQ(UIStorePanel::CalculateSpeedMultiplier(2), "x2");
  EXPECT_EQ(UIStorePanel::CalculateSpeedMultiplier(3), "x2") << "1.5015 rounds to a whole factor";
  EXPECT_EQ(UIStorePanel::CalculateSpeedMultiplier(4), "x3") << "2.5: halves away from zero";
  EXPECT_EQ(UIStorePanel::CalculateSpeedMultiplier(5), "") << "a level the tuning lacks has no factor";
  EXPECT_EQ(UIStorePanel::CalculateSpeedMultiplier(-1), "");
}

TEST_F(StorePage, RestAndEmpowerCardsBelowAndAtTheirCaps) {
  Data().Gems = 1000;
  // Two levels are expected to give 2 × 20 = 40 stamina and 100 − 2 × 15 = 70% duration, with the
  // third level's 60 and 55% after the arrow.
  Data().BonusRestingCount = 2;
  Open();
  UIStoreCard& rest = *page->rest();
  EXPECT_EQ(Text(rest.text()),
            "Stamina: +40<color=#7BC56CFF> → +60</color>\nRest Duration: 70%<color=#7BC56CFF> → 55%</color>");
  EXPECT_EQ(Filled(rest), 2);

  // The counters come from the settings, but the texts below spell out caps of 5, 5 and 4. A
  // change to the caps needs both the texts and the circle counts changed.
  Data().BonusRestingCount = iap.MaxRestingUpgrade;
  Data().BonusMultiQuestCount = iap.MaxMultiQuest;
  Data().BonusSpeedCount = iap.MaxQuestSpeed;
  page->RefreshAll();
  EXPECT_EQ(Text(rest.title()), "Rest + 5");
  EXPECT_EQ(Text(rest.text()), "Stamina: +100\nRest Timers Duration: 25%");
  UIStoreCard& empower = *page->empower();
  EXPECT_EQ(Text(empower.text()), "empower +5");
  EXPECT_EQ(empower.icon()->icon().toStdString(), UISettings::Instance().empowerIconGray.icon);
  UIStoreCard& speed = *page->questSpeed();
  EXPECT_EQ(Text(speed.title()), "Speed + 4");
  EXPECT_EQ(Text(speed.text()), "Combat Speed: x3\nHarvest Speed: x3");
  for (UIStoreCard* card : {&speed, &empower, &rest}) {
    SCOPED_TRACE(card->name().toStdString());
    EXPECT_FALSE(card->buyButton()->interactable());
    EXPECT_FALSE(card->cost1()->shown());
    EXPECT_EQ(Filled(*card), static_cast<int>(card->Circles().size()));
  }
}

// A finished card offers nothing to buy, however few gems the player holds: its greyed buy button
// stays, and no "Get gems" leads to gems it could not spend.
TEST_F(StorePage, ACardAtItsCapOffersNoGemsEvenToAPlayerShortOfThem) {
  Data().Gems = 0;
  Data().BonusRestingCount = iap.MaxRestingUpgrade;
  Data().BonusMultiQuestCount = iap.MaxMultiQuest;
  Data().BonusSpeedCount = iap.MaxQuestSpeed;
  Open();
  for (UIStoreCard* card : {page->questSpeed(), page->empower(), page->rest()}) {
    SCOPED_TRACE(card->name().toStdString());
    EXPECT_FALSE(card->getGemsButton()->active());
    // At the cap the button is shown but can't be pressed, unlike the case of too few gems, where
    // it is hidden.
    EXPECT_TRUE(card->buyButton()->shown());
    EXPECT_FALSE(card->buyButton()->interactable());
  }
  // Gems that arrive later change nothing.
  Game().AddGems(1, std::nullopt, 0);
  EXPECT_FALSE(page->rest()->getGemsButton()->active());
}

TEST_F(StorePage, APlayerShortOfGemsSeesTheGetGemsButtonInPlaceOfTheBuyButton) {
  // This works only while an empower level costs less than either of the other two upgrades.
  Data().Gems = iap.CostMultiQuest;  // enough for an empower level only
  Open();
  EXPECT_TRUE(page->empower()->buyButton()->shown());
  EXPECT_FALSE(page->empower()->getGemsButton()->active());
  for (UIStoreCard* card : {page->questSpeed(), page->rest()}) {
    EXPECT_FALSE(card->buyButton()->shown());
    EXPECT_TRUE(card->getGemsButton()->active());
    EXPECT_EQ(Text(card->cost2()),
              std::string(Constants::UITEXTRED) + std::to_string(UIStorePanel::Cost(card->Upgrade())) + "</color>")
        << "the price in red";
  }
  // Gems that arrive bring the buy button back.
  Game().AddGems(1000, std::nullopt, 0);
  // No RefreshAll comes before this check: adding gems through the game must update the open page
  // by itself.
  EXPECT_TRUE(page->rest()->buyButton()->shown());
  EXPECT_FALSE(page->rest()->getGemsButton()->active());
}

TEST_F(StorePage, EachCardBuysThroughItsConfirmationAndShowsTheNewLevel) {
  Data().Gems = 1000;
  // High enough for the gate of 5 that applies once the first speed level is owned.
  Data().GuildLevel() = 20;
  Open();
  struct Case {
    StoreUpgrade upgrade;
    // A pointer to member lets one loop check a different save counter for each upgrade.
    int SaveData_New::*counter;
  };
  const Case cases[] = {{StoreUpgrade::QuestSpeed, &SaveData_New::BonusSpeedCount},
                        {StoreUpgrade::Empower, &SaveData_New::BonusMultiQuestCount},
                        {StoreUpgrade::Rest, &SaveData_New::BonusRestingCount}};
  for (const Case& c : cases) {
    UIStoreCard& card = page->Card(c.upgrade);
    SCOPED_TRACE(card.name().toStdString());
    // Read again on each pass, because the purchase before it has already lowered the balance.
    const int gems = Data().Gems;
    card.buyButton()->click();
    Frames(2);
    ASSERT_TRUE(ConfirmShown());
    EXPECT_EQ(Data().*c.counter, 0) << "nothing is bought before the confirmation";
    page->Confirmation()->confirmButton()->click();
    Frames(30);
    EXPECT_EQ(Data().*c.counter, 1);
    EXPECT_EQ(Data().Gems, gems - UIStorePanel::Cost(c.upgrade));
    EXPECT_EQ(Filled(card), 1) << "the card shows the new level";
    EXPECT_FALSE(ConfirmShown());
    page->Confirmation()->confirmButton()->click();  // a second tap while it closes
    EXPECT_EQ(Data().*c.counter, 1);
  }
  // Buying a speed level also selects it, a second save field that the loop doesn't check.
  EXPECT_EQ(Data().SelectedSpeedCount, 1);
  EXPECT_EQ(Text(page->questSpeed()->title()), "Speed +1<color=#7BC56CFF> → +2</color>");

  // Cancel buys nothing.
  page->empower()->buyButton()->click();
  Frames(2);
  page->Confirmation()->cancelButton()->click();
  Frames(30);
  EXPECT_FALSE(ConfirmShown());
  EXPECT_EQ(Data().BonusMultiQuestCount, 1);
}

TEST_F(StorePage, TheConfirmationRefusesWhenTheGemsAreGoneOrTheCapIsReached) {
  Data().Gems = 1000;
  Open();
  page->rest()->buyButton()->click();
  Frames(2);
  ASSERT_TRUE(ConfirmShown());
  // One gem short is the largest balance that must be refused. The direct write comes after the
  // dialog opened, so confirming has to check the gems again.
  Data().Gems = iap.CostRestingUpgrade - 1;  // spent elsewhere while it was open
  page->Confirmation()->confirmButton()->click();
  Frames(30);
  EXPECT_EQ(Data().BonusRestingCount, 0);
  EXPECT_EQ(Data().Gems, iap.CostRestingUpgrade - 1);
  EXPECT_FALSE(ConfirmShown());
  EXPECT_TRUE(page->rest()->getGemsButton()->active()) << "the page shows why";

  Data().Gems = 1000;
  // The rest card was left offering gems, and a direct write doesn't refresh the page, so the
  // cards are brought up to date before the next purchase.
  page->RefreshAll();
  page->empower()->buyButton()->click();
  Frames(2);
  ASSERT_TRUE(ConfirmShown());
  Data().BonusMultiQuestCount = iap.MaxMultiQuest;  // the cap reached meanwhile
  page->Confirmation()->confirmButton()->click();
  Frames(30);
  EXPECT_EQ(Data().BonusMultiQuestCount, iap.MaxMultiQuest);
  // A refusal at the cap must not take the price either.
  EXPECT_EQ(Data().Gems, 1000);

  // At the cap no confirmation opens at all.
  page->OpenConfirmation(StoreUpgrade::Empower);
  Frames(2);
  EXPECT_FALSE(ConfirmShown());
}

}  // namespace
}  // namespace zv::test
