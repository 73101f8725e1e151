#pragma once
// How the record list opens the record editor, so that either can be built and tested alone.
#include <functional>
#include <string>

class QWidget;

namespace dv {

// Opens the editor modally on record `record` of `file` (0: a new record appended to the file).
// True when the editor wrote the file.
using EditRecord = std::function<bool(QWidget* parent, const std::string& file, int record)>;

} // namespace dv
