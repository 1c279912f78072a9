/*
 * Builds the roster page, the recruitment screen and the new-hero popup, and connects them to the
 * rest of the interface. Traffic runs both ways: RosterScreens answers the roster's RosterLinks
 * calls by forwarding them to UIManager and its hooks, while BuildRosterScreens fills other hooks
 * so that outside code can reach the page and the recruitment screen. Those handlers capture the
 * built nodes by reference, so they may be called only while the nodes exist. A forwarding call
 * whose hook is not set does nothing.
 */
#include <QVariantMap>

#include "clock/Timer.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/world/Arena.h"
#include "ui/roster/Roster.h"
#include "ui/roster/RosterLinks.h"
#include "ui/roster/UIAdventurerRecruitementPanel.h"
#include "ui/roster/UIAdventurerRosterPage.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITabButton.h"

namespace zv {

namespace {

const QString kViews = QStringLiteral("qrc:/qt/qml/Zv/Roster/");

// The roster's links over the interface root, installed for as long as the main scene lives.
class RosterScreens final : public Node, public RosterLinks {
 public:
  explicit RosterScreens(UIManager& ui) : Node(QStringLiteral("RosterScreens")), ui_(ui) { Install(this); }
  ~RosterScreens() override {
    // Clears the links only if they are still its own, so a successor installed in the meantime
    // stays in place.
    if (Current() == this) Install(nullptr);
  }

  Tabs CurrentTab() const override { return ui_.CurrentTab(); }
  void RaiseRosterBadge() override {
    if (ui_.RosterTabButton) ui_.RosterTabButton->AddNotification(1);
  }
  void OpenRecruitment() override {
    if (recruitment) recruitment();
  }
  void OpenHeroPage(Adventurer& hero, std::function<void()> closed) override {
    // Without the hook no page opens and `closed` is dropped without being run.
    if (ui_.hooks.openHeroPage) ui_.hooks.openHeroPage(hero, std::move(closed));
  }
  bool FightTimerEnded(FightArenaIcon& arena) const override {
    // Only an ArenaButton has a countdown to ask about; any other icon counts as not ended.
    auto* button = dynamic_cast<ArenaButton*>(&arena);
    return button && ui_.hooks.arenaTimerEnded && ui_.hooks.arenaTimerEnded(*button);
  }
  std::string FightTimerText(FightArenaIcon& arena) const override {
    // The ended state wins over the clock, then comes any time left; a fight with neither, or an
    // icon that is no ArenaButton, reads "Busy".
    if (FightTimerEnded(arena)) return "Done";
    auto* button = dynamic_cast<ArenaButton*>(&arena);
    if (button && button->TimeRemainingInt() > 0) return Timer::GetTimeRemaining(button->TimeRemainingInt(), true);
    return "Busy";
  }
  void GoToFight(FightArenaIcon& arena) override {
    auto* button = dynamic_cast<ArenaButton*>(&arena);
    if (!button) return;
    // Read before the tab changes, so what follows is decided by the state at the tap.
    const bool ended = FightTimerEnded(arena);
    if (BackButtonManager* back = BackButtonManager::Instance()) back->ResetTab(Tabs::Map, false);
    ui_.TryChangeTab(Tabs::Map);
    // An ended fight is only collected; the area is selected for one still running, and only if
    // its button has a stage.
    if (ended) {
      if (ui_.hooks.collectArena) ui_.hooks.collectArena(*button);
    } else if (Arena* stage = button->StageArena()) {
      if (GameManager* game = GameManager::Instance())
        game->ZoneManagerValue().SelectArea(stage->GetZoneIDSafeForAspects(), false);
    }
  }
  void ShowRestAdvert() override {
    if (ui_.hooks.showAd) ui_.hooks.showAd(AdType::Rest);
  }
  void ShowItemCard(const InventoryItem& item) override {
    if (ui_.hooks.showItemCard) ui_.hooks.showItemCard(item);
  }

  // What the other screens connect: the recruitment screen. The hero page comes through the root's
  // hooks.
  std::function<void()> recruitment;

 private:
  UIManager& ui_;
};

}  // namespace

void BuildRosterScreens(Scene& /*scene*/, UIManager& ui) {
  // Made first because its constructor installs the links, which the page and panels built after
  // it can then find.
  auto& links = ui.RosterTab().Make<RosterScreens>(ui);
  auto& page = ui.RosterTab().Make<UIAdventurerRosterPage>();
  ui.RosterTabScreen().SetTabChild(page.screen());
  // The tab's page is not tagged: the tab's main screen registers it and shows it with the tab.
  ui.RosterPage = page.screen();
  ui.hooks.initRosterPage = [&page] { page.Init(); };
  ui.hooks.rosterTiles = [&page] { return page.RosterTiles(); };
  ui.hooks.useHealingPotion = [&page](Entity& hero, int cost) { page.UseHealingPotion(hero, cost); };
  ui.AddView(ViewLayer::Tab, kViews + QStringLiteral("RosterScreen.qml"),
             {{QStringLiteral("page"), QVariant::fromValue(&page)}});

  auto& recruitment = ui.RosterTab().Make<UIAdventurerRecruitementPanel>();
  ui.RecruitementPage = recruitment.screen();
  ui.TagDisableOnStart(*recruitment.screen());
  // Filled only now that the panel exists; until this line OpenRecruitment does nothing.
  links.recruitment = [&recruitment] { recruitment.screen()->Enable(false, true, false); };
  // The panel raises Hidden from its OnDisable, so the page refreshes after a recruitment and
  // after a plain close alike.
  ui.Bind(recruitment.Hidden, [&page] { page.Refresh(); });
  ui.Bind(recruitment.getGemsButton()->button()->Clicked, [&ui] {
    // GemAd is looked up at the tap, so it may be set after this function has run.
    if (ui.GemAd) ui.GemAd->Open();
  });
  ui.hooks.refreshRecruitButtons = [&recruitment, &page] {
    recruitment.RefreshRecruitButtons();
    page.RefreshRecruitButton();
  };
  ui.AddView(ViewLayer::Tab, kViews + QStringLiteral("UIAdventurerRecruitementPanel.qml"),
             {{QStringLiteral("panel"), QVariant::fromValue(&recruitment)}});

  auto& newHero = ui.Popups().Make<UINewAdventurerPanel>();
  ui.NewHeroPanel = newHero.screen();
  ui.TagDisableOnStart(*newHero.screen());
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("UINewAdventurerPanel.qml"),
             {{QStringLiteral("popup"), QVariant::fromValue(&newHero)}});
}

}  // namespace zv
