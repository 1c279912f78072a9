#include <QVariantMap>

#include "ui/hero/Hero.h"
#include "ui/hero/HeroLinks.h"
#include "ui/hero/UIAbilityDescriptionPanel.h"
#include "ui/shell/UIManager.h"

namespace zv {

namespace {

const QString kViews = QStringLiteral("qrc:/qt/qml/Zv/Hero/");

// Holds the hero screens' links for as long as the main scene lives.
class HeroScreens final : public Node {
 public:
  HeroScreens() : Node(QStringLiteral("HeroScreens")) { HeroLinks::Install(&links); }
  ~HeroScreens() override {
    if (&HeroLinks::Current() == &links) HeroLinks::Install(nullptr);
  }
  HeroLinks links;
};

QVariantMap One(const char* name, QObject* object) {
  return {{QString::fromLatin1(name), QVariant::fromValue(object)}};
}

}  // namespace

void BuildHeroScreens(Scene& /*scene*/, UIManager& ui) {
  auto& screens = ui.RosterTab().Make<HeroScreens>();
  (void)screens;

  auto& ability = ui.Popups().Make<UIAbilityDescriptionPanel>();
  UIAbilityDescriptionPanel::Install(&ability);
  ui.AbilityPanel = ability.screen();
  ui.TagDisableOnStart(*ability.screen());
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("UIAbilityDescriptionPanel.qml"), One("panel", &ability));
}

}  // namespace zv
