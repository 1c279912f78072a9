/*
 * Declares two sets of achievement data that are joined by field name: the service identifiers,
 * held as one string member each, and the list entries, each naming the member it describes. The
 * visit templates walk the members as pairs of a name text and a reference, so one visitor can
 * read or fill any of the structs. Self is deduced as const or non-const from the argument, which
 * decides whether the visitor may write. Each struct of settings is reached through its own
 * Instance, which gives read-only access.
 */
#pragma once
// The achievements. `GamesServiceIds` holds the games service's identifier of each achievement, one field
// per achievement named as the game's code refers to it; the values are chosen when the achievements are
// registered with the service. `AchievementSettings` says how the game's own list shows each of them.
#include <string>
#include <vector>

#include "core/PictureRef.h"

namespace zv {

// A new achievement needs a member here and a line in VisitAchievements, or visitors do not see
// it; an AchievementEntry naming the member then describes it for the list. The members are plain
// strings, so nothing in the type stops two of them from holding the same identifier.
struct GamesServiceIds {
  // Starts as an empty string, like the members after it, until a value is filled in. An empty
  // identifier therefore looks the same as IdOf's answer for an unknown field.
  std::string achievement_guild_level_10;
  std::string achievement_guild_level_20;
  std::string achievement_guild_level_30;
  std::string achievement_guild_level_40;
  std::string achievement_guild_level_50;
  std::string achievement_workshop_level_10;
  std::string achievement_workshop_level_20;
  std::string achievement_workshop_level_30;
  std::string achievement_workshop_level_40;
  std::string achievement_workshop_level_50;
  std::string achievement_guild_manager;
  std::string achievement_guild_expert;
  std::string achievement_tessarinval;
  std::string achievement_basement_cleanup;
  std::string achievement_clean_slate;
  // This name is also the beginning of achievement_exorcism_part_2, so a lookup by name has to
  // compare the whole text, not a prefix.
  std::string achievement_exorcism;
  std::string achievement_queenslayer;
  std::string achievement_return_to_cadenns_house;
  std::string achievement_format_wipe;
  std::string achievement_exorcism_part_2;
  std::string achievement_behemoth_slayer;
  std::string achievement_godslayer;
  std::string achievement_alpha_hunter;
  std::string achievement_destroyer_of_the_void;
  std::string achievement_envoy_of_death;
  std::string achievement_void_lord;
  std::string achievement_hibernation;
  std::string achievement_mirror_breaker;
  std::string achievement_aspect_of_creation;
  std::string achievement_aspect_of_enlightenment;
  std::string achievement_aspect_of_corruption;
  std::string achievement_aspect_of_tyranny;
  std::string achievement_aspect_of_destruction;
  std::string achievement_apprentice_upgrader;
  std::string achievement_journeyman_upgrader;
  std::string achievement_master_upgrader;
  std::string achievement_divine_upgrader;
  std::string achievement_brink_of_madness;
  std::string achievement_apprentice_crafter;
  std::string achievement_journeyman_crafter;
  std::string achievement_master_crafter;
  std::string achievement_divine_crafter;
  // The tiers end in roman numerals, and the name of tier i is a prefix of those of ii, iii and
  // iv: another reason to match names whole.
  std::string achievement_gold_collector_i;
  std::string achievement_gold_collector_ii;
  std::string achievement_gold_collector_iii;
  std::string achievement_gold_collector_iv;
  std::string achievement_gold_collector_v;
  std::string achievement_aspect_of_avarice;
  std::string achievement_apprentice_harvester;
  std::string achievement_journeyman_harvester;
  std::string achievement_master_harvester;
  std::string achievement_assassin;
  std::string achievement_master_of_destruction;
  std::string achievement_strength;
  std::string achievement_dexterity;
  std::string achievement_tenacity;
  std::string achievement_agility;
  std::string achievement_constitution;
  std::string achievement_aspect_of_shadows;
  // Kept for the service's records; the game posts no scores.
  std::string leaderboard_enemies_harvested;

  // Returns a const reference, so a visit through it deduces a const Self and hands the visitor
  // const strings.
  static const GamesServiceIds& Instance();

  // Every achievement's field, in the order of the fields.
  template <typename Self, typename Visitor>
  static void VisitAchievements(Self& s, Visitor&& v) {
    // The text and the member are written separately and the compiler does not compare them. A
    // slip in the text still compiles but offers the value under the wrong name, and an entry that
    // refers to the right name no longer matches it.
    v("achievement_guild_level_10", s.achievement_guild_level_10);
    v("achievement_guild_level_20", s.achievement_guild_level_20);
    v("achievement_guild_level_30", s.achievement_guild_level_30);
    v("achievement_guild_level_40", s.achievement_guild_level_40);
    v("achievement_guild_level_50", s.achievement_guild_level_50);
    v("achievement_workshop_level_10", s.achievement_workshop_level_10);
    v("achievement_workshop_level_20", s.achievement_workshop_level_20);
    v("achievement_workshop_level_30", s.achievement_workshop_level_30);
    v("achievement_workshop_level_40", s.achievement_workshop_level_40);
    v("achievement_workshop_level_50", s.achievement_workshop_level_50);
    v("achievement_guild_manager", s.achievement_guild_manager);
    v("achievement_guild_expert", s.achievement_guild_expert);
    v("achievement_tessarinval", s.achievement_tessarinval);
    v("achievement_basement_cleanup", s.achievement_basement_cleanup);
    v("achievement_clean_slate", s.achievement_clean_slate);
    v("achievement_exorcism", s.achievement_exorcism);
    v("achievement_queenslayer", s.achievement_queenslayer);
    v("achievement_return_to_cadenns_house", s.achievement_return_to_cadenns_house);
    v("achievement_format_wipe", s.achievement_format_wipe);
    v("achievement_exorcism_part_2", s.achievement_exorcism_part_2);
    v("achievement_behemoth_slayer", s.achievement_behemoth_slayer);
    v("achievement_godslayer", s.achievement_godslayer);
    v("achievement_alpha_hunter", s.achievement_alpha_hunter);
    v("achievement_destroyer_of_the_void", s.achievement_destroyer_of_the_void);
    v("achievement_envoy_of_death", s.achievement_envoy_of_death);
    v("achievement_void_lord", s.achievement_void_lord);
    v("achievement_hibernation", s.achievement_hibernation);
    v("achievement_mirror_breaker", s.achievement_mirror_breaker);
    v("achievement_aspect_of_creation", s.achievement_aspect_of_creation);
    v("achievement_aspect_of_enlightenment", s.achievement_aspect_of_enlightenment);
    v("achievement_aspect_of_corruption", s.achievement_aspect_of_corruption);
    v("achievement_aspect_of_tyranny", s.achievement_aspect_of_tyranny);
    v("achievement_aspect_of_destruction", s.achievement_aspect_of_destruction);
    v("achievement_apprentice_upgrader", s.achievement_apprentice_upgrader);
    v("achievement_journeyman_upgrader", s.achievement_journeyman_upgrader);
    v("achievement_master_upgrader", s.achievement_master_upgrader);
    v("achievement_divine_upgrader", s.achievement_divine_upgrader);
    v("achievement_brink_of_madness", s.achievement_brink_of_madness);
    v("achievement_apprentice_crafter", s.achievement_apprentice_crafter);
    v("achievement_journeyman_crafter", s.achievement_journeyman_crafter);
    v("achievement_master_crafter", s.achievement_master_crafter);
    v("achievement_divine_crafter", s.achievement_divine_crafter);
    v("achievement_gold_collector_i", s.achievement_gold_collector_i);
    v("achievement_gold_collector_ii", s.achievement_gold_collector_ii);
    v("achievement_gold_collector_iii", s.achievement_gold_collector_iii);
    v("achievement_gold_collector_iv", s.achievement_gold_collector_iv);
    v("achievement_gold_collector_v", s.achievement_gold_collector_v);
    v("achievement_aspect_of_avarice", s.achievement_aspect_of_avarice);
    v("achievement_apprentice_harvester", s.achievement_apprentice_harvester);
    v("achievement_journeyman_harvester", s.achievement_journeyman_harvester);
    v("achievement_master_harvester", s.achievement_master_harvester);
    v("achievement_assassin", s.achievement_assassin);
    v("achievement_master_of_destruction", s.achievement_master_of_destruction);
    v("achievement_strength", s.achievement_strength);
    v("achievement_dexterity", s.achievement_dexterity);
    v("achievement_tenacity", s.achievement_tenacity);
    v("achievement_agility", s.achievement_agility);
    v("achievement_constitution", s.achievement_constitution);
    // The last achievement; a new one goes at the place its member has in the struct, because the
    // visiting order is promised to follow the members.
    v("achievement_aspect_of_shadows", s.achievement_aspect_of_shadows);
  }

  // Use this walk when the whole struct matters, as when filling or writing it, and
  // VisitAchievements when only achievements are wanted.
  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    // v is passed on as an lvalue, so the same visitor object, with whatever state it has
    // gathered, is still usable for the call below.
    VisitAchievements(s, v);
    // Visited here and not in VisitAchievements, so code that walks the achievements does not take
    // the leaderboard for one of them.
    v("leaderboard_enemies_harvested", s.leaderboard_enemies_harvested);
  }

  // The identifier of the achievement whose field is named `field`; empty for no such field.
  std::string IdOf(const std::string& field) const;
};

// One achievement as the game's list shows it.
struct AchievementEntry {
  // The link is text, so renaming a GamesServiceIds member means changing its name in
  // VisitAchievements and in the entry that refers to it as well.
  std::string achievement;  // the GamesServiceIds field it describes: "achievement_guild_level_10"
  std::string name;
  std::string description;
  // The steps that unlock an incremental achievement; 0 for one that unlocks at once.
  int steps = 0;
  // Shown as a secret until the game reveals it or it unlocks.
  bool hidden = false;
  // A default PictureRef has an empty icon name, so an entry that sets none has no picture.
  PictureRef icon;

  // The members differ in type: a visitor must accept std::string, int, bool and PictureRef,
  // usually through a generic call operator or overloads.
  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("achievement", s.achievement);
    v("name", s.name);
    v("description", s.description);
    v("steps", s.steps);
    v("hidden", s.hidden);
    // The picture is handed over whole; a visitor can go into its own VisitFields or use its
    // one-text form.
    v("icon", s.icon);
  }
};

// Every achievement once, in the order the list shows them.
struct AchievementSettings {
  // Holds the entries by value, so adding to or reordering the vector can leave a pointer to one
  // of its elements dangling or aimed at another entry. Nothing in the type enforces one entry per
  // achievement; that is up to the data.
  std::vector<AchievementEntry> achievements;

  // Read-only for callers, like the identifiers above: the const reference gives no way to edit
  // the list.
  static const AchievementSettings& Instance();
  // The entry of an achievement's field; null when none describes it.
  const AchievementEntry* Find(const std::string& field) const;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    // Passes the vector as one value, so the visitor itself must loop over the elements and call
    // AchievementEntry::VisitFields on each.
    v("achievements", s.achievements);
  }
};

}  // namespace zv
