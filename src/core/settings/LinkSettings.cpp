/*
 * Turns a link kind into its authored address or the string to open; an empty address gives an
 * empty result.
 */
#include "core/settings/LinkSettings.h"

namespace zv {

const std::string& LinkSettings::Address(Link link) const {
  switch (link) {
    case Link::SupportMail:
      return SupportMailAddress;
    case Link::StorePage:
      return StorePageLink;
    case Link::Website:
      return WebsiteLink;
    case Link::Community:
      return CommunityLink;
  }
  // Static because the caller gets a reference, which must outlive this call.
  static const std::string none;
  return none;
}

std::string LinkSettings::Url(Link link, const std::string& applicationIdentifier) const {
  const std::string& address = Address(link);
  if (address.empty()) return {};
  if (link == Link::SupportMail) return "mailto:" + address;
  if (link != Link::StorePage) return address;
  std::string url = address;
  // The search resumes after the inserted identifier, so a "{0}" inside it is not expanded again.
  for (std::size_t at = url.find("{0}"); at != std::string::npos;
       at = url.find("{0}", at + applicationIdentifier.size()))
    url.replace(at, 3, applicationIdentifier);
  return url;
}

}  // namespace zv
