#pragma once
// Changes of a record file made from the record list: delete one record, undo the last rewrite.
#include <optional>
#include <string>
#include <vector>

#include "core/engine/state.hpp"
#include "core/records/record_file_writer.hpp"

namespace dv {

// The first line of record n of an index: its "<record>" line, or for a "</record>" without one
// the line after the previous record (the lines the list shows for it).
int record_first_line(const std::vector<int>& starts, const std::vector<int>& ends, int n);

// The record index of lines already in memory, as index_records gives it for their file.
int index_records(const RecordFileLines& lines, std::vector<int>& starts, std::vector<int>& ends);

// Removes record `record` (file order, from 1) in one rewrite; the file as it was becomes the
// backup copy. With `seen`, the record number refers to the file as it was then, and a file changed
// since is not written ("Die Datei wurde inzwischen geändert"). Failures are shown through the
// prompts; when the file was rewritten, the rewrite's guard (LockedRecordFile::rewrite_guard).
std::optional<std::string> delete_record(Engine& engine, const std::string& path, int record,
                                         const std::optional<FileFingerprint>& seen = std::nullopt,
                                         FileSteps& steps = system_file_steps());

// Undo: copies the backup copy over the file while the file holds what the last rewrite wrote
// (restore_backup_copy), with `own_guard` only while that rewrite is the caller's; the backup stays.
// Otherwise a message says why and the file is unchanged.
bool restore_backup(Prompts& prompts, const std::string& path, bool force = false,
                    FileSteps& steps = system_file_steps(), const std::string* own_guard = nullptr);

} // namespace dv
