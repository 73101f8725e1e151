// What the address-book import writes reads back as the card said: each planned date is one record
// of that date (or day and month), in the birthdays or the anniversaries, with the chosen lead time,
// and its name shows as it stands, never as a tag or a placeholder.
#include <string>

#include "core/engine/expand.hpp"
#include "core/records/text_line_check.hpp"
#include "core/records/vcard_import.hpp"
#include "fuzz/fuzz_support.hpp"
#include "support/read_back.hpp"
#include "support/recording_prompts.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  static const dv::fuzz::MemoryFile source;
  static const dv::fuzz::DiskFile target;
  dv::Settings settings;
  dv::test::RecordingPrompts prompts;
  dv::Engine engine(settings, prompts);
  engine.reference_date = dv::make_date(2027, 1, 4);
  engine.group_list = {"", "Geburtstage", "Termine", "Jahrestage"};
  engine.birthday_formats = std::vector<dv::EntryFormat>{{"Format", "B", "A"}};
  dv::VcardImportRequest request{source.path(), target.path(), 0};
  request.lead_text = "14";
  source.set(std::string_view(reinterpret_cast<const char*>(data), size));
  target.set("");

  const dv::VcardPlan plan = dv::plan_vcard_import(engine, request);
  if (!dv::import_vcard(engine, request, plan).ok) return 0;
  const std::vector<dv::test::ReadBack> records = dv::test::read_back(engine, target.path());
  check(records.size() == plan.records.size(), "every planned date reads back as one record");
  for (size_t i = 0; i < records.size(); ++i) {
    const dv::test::ReadBack& got = records[i];
    const dv::VcardRecord& planned = plan.records[i];
    const dv::Ymd day = dv::to_ymd(got.date);
    check(!got.no_date && day.month == planned.date.month && day.day == planned.date.day,
          "the card's day and month");
    check(!planned.date.year || day.year == planned.date.year, "the card's year");
    check(got.group == (planned.date.label.empty() ? "Geburtstage" : "Jahrestage"), "the group of its kind");
    check(got.lead == 14, "the chosen lead time");
    std::string name = dv::literal_template_text(planned.name);
    dv::tabs_to_blanks(name);
    dv::Date event = got.date;
    const std::string shown = dv::expand_template(engine, got.template_text, got.date, event);
    check(planned.date.label.empty() || shown.starts_with(std::string(dv::trim_blanks(name + ": "))),
          "an anniversary begins with the name");
    const std::string birthday = "B " + name + " A";
    check(!planned.date.label.empty() || !planned.date.year ||
              shown == std::string(dv::trim_blanks(birthday)) + "\n",
          "a birthday shows its name as it stands");
  }
  check(prompts.messages.empty(), "reading back shows no message");
  return 0;
}
