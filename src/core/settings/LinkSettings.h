#pragma once
// The addresses the game opens with the device's handler: the support mail, this game's store page and
// the pages the options point to. They are authored in data/settings/links.json. An empty address means
// the game has none: the control that would open it is hidden, and asking to open it does nothing.
#include <string>

namespace zv {

enum class Link { SupportMail, StorePage, Website, Community };

struct LinkSettings {
  std::string SupportMailAddress;  // a plain address, such as "help@example.org"
  std::string StorePageLink;       // "{0}" stands for the application identifier
  std::string WebsiteLink;
  std::string CommunityLink;

  static const LinkSettings& Instance();

  // Whether the link has an address: screens show its control only then.
  bool HasAddress(Link link) const { return !Address(link).empty(); }
  // The address as authored (the store page's still holds "{0}").
  const std::string& Address(Link link) const;
  // The link to open: "mailto:" and the support address, the store page for the given application
  // identifier, or the page itself; empty when the link has no address.
  std::string Url(Link link, const std::string& applicationIdentifier = {}) const;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("SupportMailAddress", s.SupportMailAddress);
    v("StorePageLink", s.StorePageLink);
    v("WebsiteLink", s.WebsiteLink);
    v("CommunityLink", s.CommunityLink);
  }
};

}  // namespace zv
