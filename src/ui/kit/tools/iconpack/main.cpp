// Build step: picks the icons named in a list out of the installed icon set and writes them as one
// small JSON object {"name": "<svg body>"} for the kit to embed. Fails on a name the set lacks.
//   zv_iconpack <icons.json> <list.txt> <out.json>
#include <exception>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

int Run(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: zv_iconpack <icons.json> <list.txt> <out.json>\n";
    return 2;
  }
  std::ifstream setFile(argv[1]);
  if (!setFile) {
    std::cerr << "zv_iconpack: cannot read the icon set " << argv[1] << " (run npm ci)\n";
    return 1;
  }
  const nlohmann::json set = nlohmann::json::parse(setFile);
  const nlohmann::json& icons = set.at("icons");
  const nlohmann::json aliases = set.value("aliases", nlohmann::json::object());

  std::ifstream list(argv[2]);
  if (!list) {
    std::cerr << "zv_iconpack: cannot read " << argv[2] << "\n";
    return 1;
  }
  nlohmann::json out = nlohmann::json::object();
  std::set<std::string> seen;
  std::string line;
  int lineNumber = 0;
  bool failed = false;
  while (std::getline(list, line)) {
    ++lineNumber;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    const std::string name = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
    if (!seen.insert(name).second) continue;
    std::string key = name;
    // A plain alias (one without flips or rotations) names another icon.
    if (!icons.contains(key) && aliases.contains(key) && aliases[key].size() == 1) key = aliases[key].at("parent");
    if (!icons.contains(key)) {
      std::cerr << argv[2] << ":" << lineNumber << ": the icon set has no icon '" << name << "'\n";
      failed = true;
      continue;
    }
    out[name] = icons[key].at("body");
  }
  if (failed) return 1;
  std::ofstream file(argv[3]);
  file << out.dump();
  return file ? 0 : 1;
}

}  // namespace

// A malformed icon set ends the build with what was wrong, not with an unexplained abort.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "zv_iconpack: " << e.what() << "\n";
    return 1;
  }
}
