/*
 * Declares one function per command, all with the same signature: each takes the parsed options
 * and returns the exit code, so a caller can treat them alike. Mistakes in the options do not come
 * back as a code; the commands throw UsageError for them, and the caller has to catch it.
 */
#pragma once
// The commands of dorvalen-cli. Each returns the exit code: 0 success, 1 an error that stopped it.
#include <string>

#include "cli/options.hpp"
#include "core/base/language.hpp"

namespace dv::cli {

int command_show(const Options& options);
int command_missed(const Options& options);
int command_expand(const Options& options);
// This and the next four work from their options alone and open no session.
int command_sun(const Options& options);
int command_moon(const Options& options);
int command_holidays(const Options& options);
int command_church(const Options& options);
int command_holiday(const Options& options);
int command_month(const Options& options);
// A number without a record still returns 0 and is shown as new, whereas replace returns 1 for it.
int command_record(const Options& options);
int command_add(const Options& options);
// Starts again from the changed file when another writer came first, up to a fixed number of
// attempts.
int command_replace(const Options& options);
int command_list(const Options& options);
int command_delete(const Options& options);
int command_undo(const Options& options);
int command_auto_delete(const Options& options);
int command_links(const Options& options);
int command_link(const Options& options);
int command_unlink(const Options& options);
int command_strings(const Options& options);
int command_add_birthday(const Options& options);
int command_add_appointment(const Options& options);
int command_import(const Options& options);
int command_import_vcard(const Options& options);
int command_sync_contacts(const Options& options);
// The first line of a password file that others cannot read; throws for one they can.
std::string password_of_file(const std::string& path, Language language);
int command_new_file(const Options& options);
int command_convert(const Options& options);
int command_formats(const Options& options);
int command_calendar(const Options& options);
int command_places(const Options& options);
int command_notify(const Options& options);
int command_export_ics(const Options& options);
int command_publish(const Options& options);

} // namespace dv::cli
