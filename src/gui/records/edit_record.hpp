#pragma once
// How the record list opens the record editor, so that either can be built and tested alone.
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace dv {

// Opens the editor modally on record `record` of `file` (0: a new record appended to the file).
// When the editor wrote the file, the guard of its last write (LockedRecordFile::rewrite_guard),
// with which undo takes back only that write; nothing when it wrote nothing.
using EditRecord =
    std::function<std::optional<std::string>(QWidget* parent, const std::string& file, int record)>;

} // namespace dv
