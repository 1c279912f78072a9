#pragma once
// Loads the authored records: JSON files under data/, by kind (data/settings/ now), and the list of the
// pictures the game embeds (data/icons.txt). Loading is all or nothing: any fault gives errors and no
// content, so broken content is never installed and never reaches a save.
//
// Settings files: each is one object whose keys are settings record names ("GlobalSettings",
// "UISettings", ...) and whose values are the records; every settings record is given exactly once,
// in any of the files. Inside a record the keys are the field names its field table declares, and a key
// left out keeps the fresh-record value.
#include <optional>
#include <span>

#include "content/ContentError.h"
#include "content/DataFile.h"
#include "core/settings/Settings.h"

namespace zv {

struct LoadedContent {
  SettingsSet settings;
};

struct ContentLoad {
  std::optional<LoadedContent> content;  // set only when there are no errors
  ContentErrors errors;

  bool Ok() const { return content.has_value(); }
};

ContentLoad LoadContent(std::span<const DataFile> files);
// The game's own records, embedded in the program.
ContentLoad LoadEmbeddedContent();

// The settings records by the names their files use, in a fixed order.
template <typename Set, typename Visitor>
void VisitSettingsRecords(Set& set, Visitor&& visit) {
  visit("GlobalSettings", set.global);
  visit("IAPSettings", set.iap);
  visit("GameModeSettings", set.gameModes);
  visit("QuestsSettings", set.quests);
  visit("UpgradeSettings", set.upgrades);
  visit("UISettings", set.ui);
  visit("TutorialSettings", set.tutorials);
  visit("FontSettings", set.fonts);
  visit("TextSettings", set.texts);
}

}  // namespace zv
