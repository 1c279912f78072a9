#pragma once
// A name table of the authored content. Nothing in the game reads it.
#include <map>
#include <string>
#include <vector>

namespace zv {

struct NameIndexPair {
  std::string Name;
  int Index = 0;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("Name", s.Name);
    v("Index", s.Index);
  }
};

struct TextSettings {
  std::map<int, std::string> EntityNamesDict;  // filled from EntityNames when loaded; not authored
  std::vector<NameIndexPair> EntityNames;

  // Copies every pair into the map, index to name; a repeated index keeps the later name.
  void OnLoaded();

  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("EntityNames", s.EntityNames);
  }
};

}  // namespace zv
