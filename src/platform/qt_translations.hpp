#pragma once
// Qt's own texts (file, print, colour and font dialogs, message box buttons) in the interface language.

namespace dv {

// Installs Qt's translations for the language offset (German for kGermanOffset; kEnglishOffset
// keeps Qt's own English texts), replacing those installed before. Call it at start and whenever
// the interface language changes. False when the German translations are not installed.
bool load_qt_translations(int language_offset);

} // namespace dv
