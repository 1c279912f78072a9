#include <QVariantMap>
#include <functional>
#include <utility>
#include <vector>

#include "rules/combatants/Adventurer.h"
#include "ui/hero/Hero.h"
#include "ui/hero/HeroLinks.h"
#include "ui/hero/UIAbilityDescriptionPanel.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/hero/UILevelUpPanel.h"
#include "ui/hero/UISharePanel.h"
#include "ui/items/UIEquipmentSelectionPanel.h"
#include "ui/items/UIItemDescriptionPanel.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/roster/UIAdventurerRosterIcon.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/ViewKeeping.h"

namespace zv {

namespace {

const QString kViews = QStringLiteral("qrc:/qt/qml/Zv/Hero/");

// Holds the hero screens' links and the listeners of the page's closing for as long as the main scene
// lives.
class HeroScreens final : public Node {
 public:
  HeroScreens() : Node(QStringLiteral("HeroScreens")) { HeroLinks::Install(&links); }
  ~HeroScreens() override {
    if (&HeroLinks::Current() == &links) HeroLinks::Install(nullptr);
  }
  // Each opener hears the page close once.
  void OnPageClosed() {
    std::vector<std::function<void()>> listeners = std::exchange(closedListeners, {});
    for (auto& listener : listeners) listener();
  }

  HeroLinks links;
  std::vector<std::function<void()>> closedListeners;
  Connection pageClosed;
};

QVariantMap One(const char* name, QObject* object) {
  return {{QString::fromLatin1(name), QVariant::fromValue(object)}};
}

template <typename T>
T* PanelOf(UIBackableObject* screen) {
  return screen ? dynamic_cast<T*>(&screen->Panel()) : nullptr;
}

}  // namespace

HeroPages BuildHeroScreens(Scene& /*scene*/, UIManager& ui) {
  auto& screens = ui.RosterTab().Make<HeroScreens>();

  auto& page = ui.Popups().Make<UIAdventurerPage>();
  ui.AdventurerPage = page.screen();
  ui.TagDisableOnStart(*page.screen());
  auto& paths = ui.Popups().Make<UILevelUpPanel>(page);
  ui.TagDisableOnStart(*paths.screen());
  page.refreshPaths = [&paths] { paths.Refresh(); };
  page.showTutorial = [&ui](AutoTutorials tutorial) { ui.ShowTutorial(tutorial); };
  ui.Bind(page.pathButton()->Clicked, [&paths] { paths.screen()->Enable(false, true, false); });
  screens.pageClosed = page.OnClosedEvent.Subscribe([&screens] { screens.OnPageClosed(); });
  // Short of gems for a look: the gem advert panel.
  ui.Bind(page.confirmBuySkinButton()->button()->Clicked, [&ui, &page] {
    page.confirmBuySkinPanel()->Close();
    if (ui.GemAd) ui.GemAd->Open();
  });

  // The share card, which the share step captures for the page's hero.
  auto& shareCard = ui.Popups().Make<UISharePanel>();
  ui.SharePanel = shareCard.screen();
  ui.TagDisableOnStart(*shareCard.screen());
  if (ScreenshotShare* share = ui.Screenshots) {
    share->SetHeroCard(
        &shareCard, [&page] { return page.CurrentAdventurer(); }, [&page] { page.RefreshAnimation(); });
    page.shareButton()->SetShown(true);
    ui.Bind(page.shareButton()->Clicked, [share] { share->OnShareButtonClick(); });
  }

  auto open = [&page, &screens](Adventurer& hero, std::function<void()> closed) {
    if (closed) screens.closedListeners.push_back(std::move(closed));
    page.Activate(hero);
  };
  ui.hooks.openHeroPage = open;
  ui.hooks.openFirstAdventurer = [&ui, &page] {
    if (!ui.hooks.rosterTiles) return;
    const std::vector<RosterTile*> tiles = ui.hooks.rosterTiles();
    auto* first = tiles.empty() ? nullptr : dynamic_cast<UIAdventurerRosterIcon*>(tiles.front());
    if (first && first->CurrentAdventurer()) page.Activate(*first->CurrentAdventurer());
  };
  ui.hooks.refreshHeroPages = [&page, &paths] {
    page.Refresh();
    paths.RefreshPanel();
  };

  auto& ability = ui.Popups().Make<UIAbilityDescriptionPanel>();
  UIAbilityDescriptionPanel::Install(&ability);
  ui.AbilityPanel = ability.screen();
  ui.TagDisableOnStart(*ability.screen());

  // What the slots reach of the other screens.
  HeroLinks& links = screens.links;
  links.showItemCard = [&ui](std::shared_ptr<InventoryItem> item) {
    if (auto* card = PanelOf<UIItemDescriptionPanel>(ui.ItemDescriptionPanel))
      card->Refresh(std::move(item), WorkMode::Crafting, false, true, false);
  };
  links.fightSetupShown = [&ui] { return ui.FightSetupPanel && ui.FightSetupPanel->Panel().activeInHierarchy(); };
  // The team setup's hero card shows the hero's runes; they and the enemy's skill icons describe their
  // skills in the popup, and the setup previews the skill described.
  if (auto* setup = PanelOf<UIFightSetupPanel>(ui.FightSetupPanel)) {
    UIEntityStatsPanel& card = *setup->heroCard();
    auto& slots = card.Make<HeroEquipmentSlots>(5, QStringLiteral("SetupEquipmentSlots"));
    card.SetEquipmentSlots(&slots, kViews + QStringLiteral("CardEquipmentSlots.qml"));
    card.refreshEquipmentSlots = [&slots](UIEntityStatsPanel& shown) {
      slots.Refresh(dynamic_cast<Adventurer*>(shown.GetEntity()), &shown);
    };
    std::vector<UIItemIcon*> runes;
    for (EquipmentSlot slot : {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2, EquipmentSlot::ActiveRune3,
                               EquipmentSlot::ActiveRune4, EquipmentSlot::ActiveRune5})
      runes.push_back(slots.SlotIcon(slot));
    setup->AddHeroSkillIcons(std::move(runes));
    setup->SetSkillDescription([&ability](UIFightSkillIcon& icon) { ability.ShowForSkill(icon); });
    links.abilitySelected = [setup](Ability& shown) { setup->OnAbilitySelected(&shown); };
    links.abilityUnselected = [setup] { setup->OnAbilityUnselected(); };
    // Closing the equipment selection ends the preview of the rune it was opened from.
    if (auto* selection = PanelOf<UIEquipmentSelectionPanel>(ui.EquipmentSelectionPanel))
      selection->links.abilityUnselected = [setup] { setup->OnAbilityUnselected(); };
  }
  links.openEquipmentSelection = [&ui](UIAdventurerEquipmentIcon& icon, Adventurer& hero, UIEntityStatsPanel* card,
                                       bool showAttunement) {
    if (auto* selection = PanelOf<UIEquipmentSelectionPanel>(ui.EquipmentSelectionPanel))
      selection->Activate(icon, icon.Slot(), hero, card, showAttunement);
  };
  // The stats description card, the interface root's popup.
  links.describeEntity = [&ui](Entity& entity) {
    if (auto* card = PanelOf<UIEntityStatsPanel>(ui.StatsDescriptionPanel)) card->Init(&entity, false, false);
  };
  links.describeAbility = [&ui](Ability& ability) {
    if (auto* card = PanelOf<UIEntityStatsPanel>(ui.StatsDescriptionPanel)) card->Init(&ability);
  };

  // The pages stand between the bars; where the screen under them hides the tab bar they reach the bottom.
  QVariantMap pageView = One("page", &page);
  pageView.insert(QStringLiteral("tabBar"), QVariant::fromValue(static_cast<QObject*>(ui.BotBar())));
  QVariantMap pathsView = One("panel", &paths);
  pathsView.insert(QStringLiteral("tabBar"), QVariant::fromValue(static_cast<QObject*>(ui.BotBar())));
  ui.AddView(ViewLayer::Page, kViews + QStringLiteral("UIAdventurerPage.qml"), pageView);
  // The hero's paths and share card open only from the hero page.
  KeepViewWithScreen(paths, page);
  KeepViewWithScreen(shareCard, page);
  ui.AddView(ViewLayer::Page, kViews + QStringLiteral("UILevelUpPanel.qml"), pathsView, &paths);
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("UIAbilityDescriptionPanel.qml"), One("panel", &ability));
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("ShareCard.qml"), One("panel", &shareCard));
  return {page, paths};
}

}  // namespace zv
