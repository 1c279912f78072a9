// Items (data/items/): materials, which stack, and equipment, of which every copy is an object of its own.
// A record's key is its item identifier written as a number in a text ("10101").
//
//   "10101": {
//     "name": "Monster Skin", "rarity": "Common",
//     "icon": {"icon": "animal-hide", "primary": "#B98A5E"},
//     "description": "Tough hide, cured and ready for the leatherworker.",
//     "locationDescription": "Taken from the beasts of every area."
//   }
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/RecordKinds.h"
#include "core/PictureRef.h"
#include "rules/items/InventoryItem.h"

namespace zv {

namespace {

// A plain material as its file writes it.
struct MaterialFile {
  std::string name;
  ItemRarity rarity = ItemRarity::Common;
  PictureRef icon;
  std::string description;
  std::string locationDescription;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("name", self.name);
    visit("rarity", self.rarity);
    visit("icon", self.icon);
    visit("description", self.description);
    visit("locationDescription", self.locationDescription);
  }
};

// The item identifier a record's key stands for: a whole number above 0 written plainly, so that two
// keys never name one item. 0 for a key that is none.
int ItemIdentifier(const RawRecord& record, BuildContext& context) {
  int id = 0;
  try {
    id = ParseItemIdentifier(record.id);
  } catch (const std::invalid_argument&) {
  }
  if (id <= 0 || std::to_string(id) != record.id) {
    context.Fail(record, "", "an item's identifier is a whole number above 0, written without sign or leading zeros");
    return 0;
  }
  return id;
}

std::shared_ptr<InventoryItem> BuildMaterial(const RawRecord& record, int id, BuildContext& context) {
  FieldReader reader = context.Reader(record);
  MaterialFile file;
  reader.ReadRecord(*record.json, file);
  if (file.name.empty()) reader.Fail("name", "needs a name");
  if (!file.icon.IsSet()) reader.Fail("icon", "needs a picture");
  if (file.description.empty()) reader.Fail("description", "needs a description");
  // The recipe and drop panels tell the player where to look for it.
  if (file.locationDescription.empty()) reader.Fail("locationDescription", "needs the text of where it is found");

  auto item = std::make_shared<InventoryItem>();
  item->SetItemID(id);
  item->SetName(file.name);
  item->SetAuthoredRarity(file.rarity);
  item->SetIcon(file.icon.Text());
  item->SetDescription(file.description);
  item->SetLocationDescription(file.locationDescription);
  return item;
}

}  // namespace

void BuildItems(const std::vector<RawRecord>& records, BuildContext& context) {
  for (const RawRecord& record : records) {
    const int id = ItemIdentifier(record, context);
    if (id != 0) context.items.emplace(id, BuildMaterial(record, id, context));
  }
}

}  // namespace zv
