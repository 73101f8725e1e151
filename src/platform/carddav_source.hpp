#pragma once
// A CardDAV address book as a source of the address-book sync, through the shared HTTP layer:
// the changes since the last sync token where the server offers sync-collection, else every
// card's ETag from a PROPFIND; changed cards fetched with addressbook-multiget.
#include <atomic>
#include <chrono>

#include "core/records/contact_sync.hpp"
#include "platform/dav_http.hpp"

namespace dv {

class CardDavSource : public ContactSource {
public:
  // `stop`, when given, must outlive the source; once it is set every request ends.
  CardDavSource(const DavAccount& account, Language language, const std::atomic<bool>* stop = nullptr);
  std::optional<ContactListing> list(const std::string& token) override;
  std::optional<std::map<std::string, std::string>> fetch(const std::vector<std::string>& hrefs) override;
  std::string error() const override { return error_; }

private:
  std::optional<ContactListing> changes_since(const std::string& token, bool& offered);
  std::optional<ContactListing> every_card();
  bool failed(const DavReply& reply);
  std::optional<DavListing> parsed(const DavReply& reply);

  std::string url_;
  Language language_;
  DavSession session_;
  std::string error_;
};

// The deadline of one sync run.
inline constexpr std::chrono::milliseconds kContactSyncDeadline{180000};

} // namespace dv
