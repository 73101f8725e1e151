#pragma once
// The desktop program's texts and Qt's own (file, print, colour and font dialogs, message box
// buttons) in the interface language.
#include "core/base/language.hpp"

namespace dv {

// Installs the translations of `language`, replacing those installed before: for German Qt's own
// German texts (the program's texts are German already), for English the program's English
// catalogue. Call it at start and whenever the interface language changes. False when a catalogue
// is missing.
bool load_qt_translations(Language language);

} // namespace dv
