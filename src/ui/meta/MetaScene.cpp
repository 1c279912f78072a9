#include <QVariantMap>
#include <tuple>

#include "core/settings/LinkSettings.h"
#include "flow/GameManager.h"
#include "platform/Platform.h"
#include "ui/kit/PictureRefs.h"
#include "ui/map/UIRandomArenaIconHolder.h"
#include "ui/meta/Meta.h"
#include "ui/meta/UIAchievementsPanel.h"
#include "ui/meta/UICodexPage.h"
#include "ui/meta/UIOptionsMenu.h"
#include "ui/meta/UIQuestPage.h"
#include "ui/meta/UIReflectionsPanel.h"
#include "ui/meta/UISaveSlotPanel.h"
#include "ui/meta/UIStorePanel.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIErrorPanel.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/ViewKeeping.h"

namespace zv {

namespace {

const QString kViews = QStringLiteral("qrc:/qt/qml/Zv/Meta/");
const QString kShellViews = QStringLiteral("qrc:/qt/qml/Zv/Shell/");

// A question before something that cannot be taken back.
SimplePanel& Confirmation(UIManager& ui, const QString& name, const char* title, const char* text, const char* confirm,
                          const char* picture) {
  ScreenSettings settings;
  settings.tab = Tabs::Global;
  auto& panel = ui.Popups().Make<SimplePanel>(name, settings);
  panel.title()->SetText(title);
  panel.text()->SetText(text);
  panel.confirmText()->SetText(confirm);
  panel.text2()->SetShown(false);
  panel.doNotShowAgain()->SetShown(false);
  ShowPicture(*panel.picture(), picture);
  ui.TagDisableOnStart(panel.Screen());
  return panel;
}

GameManager* Game() { return GameManager::Instance(); }

// The options screen, opened from the top bar, with its code panel, its confirmations and the hidden
// reflection tools.
void BuildOptions(UIManager& ui) {
  auto& options = ui.Popups().Make<UIOptionsMenu>();
  ui.OptionsMenu = options.screen();
  ui.TagDisableOnStart(*options.screen());
  ui.optionsButton()->SetShown(true);
  ui.Bind(ui.optionsButton()->Clicked, [&options] { options.ToggleEnable(); });
  // The game manager sets the games-service toggle from the saved choice at start-up.
  ui.hooks.setGamesServiceToggle = [previous = ui.hooks.setGamesServiceToggle, &options](bool on) {
    if (previous) previous(on);
    options.gamesServiceToggle()->SetIsOn(on);
  };

  auto& redeem = ui.Popups().Make<UIRedeemPanel>();
  ui.TagDisableOnStart(*redeem.screen());
  options.SetRedeemPanel(redeem);

  SimplePanel& reset =
      Confirmation(ui, QStringLiteral("ResetConfirmation"), "Reset all data?",
                   "Every guild in every save slot, your gems, upgrades and options are erased, and the game starts "
                   "anew. This cannot be undone.",
                   "Erase everything", "trash-can|#FF6864|#E5413A");
  options.SetResetConfirmation(reset);

  SimplePanel& cloudLoad = Confirmation(
      ui, QStringLiteral("CloudLoadConfirmation"), "Load the cloud copy?",
      "The guilds saved in the cloud take the place of those on this device, and the game starts again from them.",
      "Load", "cloud-download|#6FD3F0|#4F8FE0");
  ui.Bind(options.cloudLoadButton()->Clicked, [&cloudLoad] { cloudLoad.Open(); });
  ui.Bind(cloudLoad.Confirmed, [&cloudLoad] {
    cloudLoad.Close();
    if (GameManager* game = Game(); game && game->Initialized()) game->LoadFromCloud();
  });

  // The links of the About section, each hidden while the game has no address for it.
  options.AddLink(
      QStringLiteral("StoreLink"), "Rate the game", [] { return LinkSettings::Instance().HasAddress(Link::StorePage); },
      [] {
        if (GameManager* game = Game()) game->OpenStorePage();
      });
  for (const auto& [name, caption, link] : {std::tuple{"WebsiteLink", "The game's website", Link::Website},
                                            std::tuple{"CommunityLink", "Join the community", Link::Community}}) {
    options.AddLink(
        QString::fromLatin1(name), caption, [link = link] { return LinkSettings::Instance().HasAddress(link); },
        [link = link] {
          if (GameManager* game = Game()) game->OpenURL(LinkSettings::Instance().Url(link));
        });
  }

  // The feedback form is the error panel's; it sends by mail, so without a support address there is
  // no feedback button.
  if (LinkSettings::Instance().HasAddress(Link::SupportMail) && ui.ErrorReport)
    options.activateFeedback = [&ui] { ui.ErrorReport->ActivateFeedback(); };

  std::vector<UIRandomArenaIconHolder*> holders;
  for (DailyArenaHolder* holder : ui.RandomArenas)
    if (auto* reflections = dynamic_cast<UIRandomArenaIconHolder*>(holder)) holders.push_back(reflections);
  auto& reflections = ui.Popups().Make<UIReflectionsPanel>(holders);
  ui.ReflectionsUI = reflections.screen();
  ui.TagDisableOnStart(*reflections.screen());
  options.showReflections = [&reflections] { reflections.Open(); };
  // The reflection tools open only from the options.
  KeepViewWithScreen(reflections, options);

  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("UIOptionsMenu.qml"),
             {{QStringLiteral("menu"), QVariant::fromValue(&options)}});
  for (SimplePanel* panel : {&reset, &cloudLoad})
    ui.AddView(ViewLayer::Popup, kShellViews + QStringLiteral("PopupView.qml"),
               {{QStringLiteral("panel"), QVariant::fromValue(panel)}});
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("UIRedeemPanel.qml"),
             {{QStringLiteral("panel"), QVariant::fromValue(&redeem)}});
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("UIReflectionsPanel.qml"),
             {{QStringLiteral("panel"), QVariant::fromValue(&reflections)}});
}

// The save slots on the Guild tab, with their four popups over it.
void BuildSaveSlotScreens(UIManager& ui) {
  auto& slots = ui.GuildTab().Make<UISaveSlotPanel>();
  auto& deletion = ui.GuildTab().Make<UISaveSlotDeletePanel>();
  auto& purchase = ui.GuildTab().Make<UISaveSlotPurchasePanel>();
  auto& modes = ui.GuildTab().Make<UIModeMenu>();
  auto& description = ui.GuildTab().Make<UIModeDescriptionPanel>();
  slots.SetPopups(deletion, purchase, modes, description);
  ui.SaveSlotPanel = slots.screen();
  ui.Bind(purchase.getGemsButton()->button()->Clicked, [&ui] {
    if (ui.GemAd) ui.GemAd->Open();
  });
  // Gems that arrive may bring back the purchase's buy button.
  ui.hooks.refreshGetGemsButton = [previous = ui.hooks.refreshGetGemsButton, &slots] {
    if (previous) previous();
    if (slots.activeInHierarchy()) slots.Refresh();
  };
  for (UIBackableObject* screen :
       {slots.screen(), deletion.screen(), purchase.screen(), modes.screen(), description.screen()})
    ui.TagDisableOnStart(*screen);
  ui.AddView(ViewLayer::Tab, kViews + QStringLiteral("UISaveSlotPanel.qml"),
             {{QStringLiteral("panel"), QVariant::fromValue(&slots)}});
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("ModeMenuPopup.qml"),
             {{QStringLiteral("popup"), QVariant::fromValue(&modes)}});
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("ModeDescriptionPopup.qml"),
             {{QStringLiteral("popup"), QVariant::fromValue(&description)}});
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("SaveSlotPurchasePopup.qml"),
             {{QStringLiteral("popup"), QVariant::fromValue(&purchase)}});
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("SaveSlotDeletePopup.qml"),
             {{QStringLiteral("popup"), QVariant::fromValue(&deletion)}});
  ui.AddView(ViewLayer::Overlay, kViews + QStringLiteral("SaveSlotBusyCover.qml"),
             {{QStringLiteral("panel"), QVariant::fromValue(&slots)}});
}

// What the daily quests ask of the interface: the guild board, the page, the new-quests popup, the
// completed-quest card and the Guild tab's badge. It lives in the tree, so it goes with the scene.
class SceneQuestScreens final : public Node, public QuestScreens {
 public:
  SceneQuestScreens(UIManager& ui, UIQuestPage& page, UINewQuestPanel& popup, UIQuestPanel& card)
      : Node(QStringLiteral("QuestScreens")), ui_(ui), page_(page), popup_(popup), card_(card) {}

  void RefreshQuestPapers() override { ui_.RefreshQuestPapers(); }
  // Every change of the quests comes here: the cards elsewhere that show a quest now gone follow too.
  void RefreshQuestPage() override {
    page_.Refresh();
    card_.FollowActiveQuests();
    for (UIQuestPanel* card : popup_.Cards()) card->FollowActiveQuests();
  }
  void ShowNewQuests(const std::string& title, const std::vector<std::shared_ptr<DailyQuest>>& quests) override {
    popup_.title()->SetText(title);
    popup_.Activate(quests);
  }
  void DecreaseGuildTabNotification() override {
    if (ui_.GuildTabButton) ui_.GuildTabButton->AddNotification(-1);
  }
  void RefreshQuestCard() override { card_.Init(); }

 private:
  UIManager& ui_;
  UIQuestPage& page_;
  UINewQuestPanel& popup_;
  UIQuestPanel& card_;
};

void BuildQuestScreens(UIManager& ui) {
  auto& page = ui.GuildTab().Make<UIQuestPage>();
  ui.QuestPage = page.screen();
  ui.TagDisableOnStart(*page.screen());
  ui.AddView(ViewLayer::Tab, kViews + QStringLiteral("QuestPage.qml"),
             {{QStringLiteral("page"), QVariant::fromValue(&page)}});

  auto& popup = ui.Popups().Make<UINewQuestPanel>();
  ui.NewQuestsPanel = popup.screen();
  ui.TagDisableOnStart(*popup.screen());
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("NewQuestsPopup.qml"),
             {{QStringLiteral("popup"), QVariant::fromValue(&popup)}});

  auto& card = ui.Popups().Make<UIQuestPanel>(QuestCardKind::PostFight, QStringLiteral("QuestCompletedPanel"));
  ui.QuestCompletedPanel = card.screen();
  ui.TagDisableOnStart(*card.screen());
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("QuestCompletedCard.qml"),
             {{QStringLiteral("card"), QVariant::fromValue(&card)}});

  ui.hooks.openQuestPage = [&page] { page.Open(); };
  ui.hooks.initQuestCard = [&card] { card.Init(); };
  ui.hooks.refreshQuestPage = [&page] { page.Refresh(); };
  ui.questScreens = &ui.Popups().Make<SceneQuestScreens>(ui, page, popup, card);
}

void BuildCodex(UIManager& ui) {
  auto& codex = ui.GuildTab().Make<UICodexPage>();
  ui.Codex = codex.screen();
  ui.hooks.openCodex = [&codex] { codex.Open(); };
  ui.TagDisableOnStart(*codex.screen());
  ui.AddView(ViewLayer::Tab, kViews + QStringLiteral("CodexPage.qml"),
             {{QStringLiteral("page"), QVariant::fromValue(&codex)}});
}

}  // namespace

void BuildMetaScreens(Scene& /*scene*/, UIManager& ui) {
  auto& store = ui.StoreTab().Make<UIStorePanel>();
  // The tab's page is not tagged: the tab's main screen registers it and shows it with the tab.
  ui.TabScreen(Tabs::Store).SetTabChild(store.screen());
  ui.StorePage = store.screen();
  for (UIStoreCard* card : {store.questSpeed(), store.empower(), store.rest()}) {
    ui.Bind(card->getGemsButton()->button()->Clicked, [&ui] {
      if (ui.GemAd) ui.GemAd->Open();
    });
  }
  // Gems that arrive (an advert, a reward) may bring back a card's buy button.
  ui.hooks.refreshGetGemsButton = [previous = ui.hooks.refreshGetGemsButton, &store] {
    if (previous) previous();
    if (store.activeInHierarchy()) store.RefreshAll();
  };
  ui.AddView(ViewLayer::Tab, kViews + QStringLiteral("StoreScreen.qml"),
             {{QStringLiteral("page"), QVariant::fromValue(&store)}});

  auto& confirm = ui.StoreTab().Make<UIStoreConfirmPanel>();
  store.SetConfirmation(confirm);
  ui.TagDisableOnStart(*confirm.screen());
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("StoreConfirmPopup.qml"),
             {{QStringLiteral("popup"), QVariant::fromValue(&confirm)}});

  BuildSaveSlotScreens(ui);
  BuildQuestScreens(ui);
  BuildCodex(ui);

  // The games service shows its achievements on this list for as long as the scene lives.
  auto& achievements = ui.Popups().Make<UIAchievementsPanel>(Platform::Current().gamesService);
  ui.TagDisableOnStart(*achievements.screen());
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("UIAchievementsPanel.qml"),
             {{QStringLiteral("panel"), QVariant::fromValue(&achievements)}});
  BuildOptions(ui);
}

}  // namespace zv
