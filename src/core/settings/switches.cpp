/*
 * Turns the program's arguments into one Switches value and supplies the German help text that
 * describes them. Each argument is tested on its own against a chain of forms: whole keywords
 * first, then "/unload=", then a leading "-", and whatever is left counts as a file path. Because
 * the path comes last, a misspelt switch is taken as a file name and not reported. Flags can be
 * repeated without effect, the last unload form sets the limit, and the first usable path sets the
 * file.
 */
#include "core/settings/switches.hpp"

#include <string_view>

#include "core/base/number.hpp"

namespace dv {

namespace {

// The keyword alone or after a slash.
bool is_switch(std::string_view argument, std::string_view keyword) {
  // One slash at most is dropped, so "/once" and "once" match while "//once" does not. The
  // comparison is exact and respects case. A path such as "/home/once" also fails, because the
  // whole remainder "home/once" has to equal the keyword.
  if (!argument.empty() && argument.front() == '/') argument.remove_prefix(1);
  return argument == keyword;
}

// A value the user put in double quotes that reached the program with them.
std::string_view unquoted(std::string_view value) {
  // The length test keeps a lone quote character from counting as both the opening and the closing
  // one, which would make size() - 2 wrap around. An empty pair "\"\"" gives an empty view, which
  // read_switches then treats as no file. One pair is removed, so inner quotes stay.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    return value.substr(1, value.size() - 2);
  // The result is a view into the caller's text in both cases, so it has to be copied before that
  // text goes away.
  return value;
}

} // namespace

// `arguments` must not hold the program's own name, since that would fall through to the last
// branch and become the file of the run. read_autostart follows this rule by passing the list from
// its second element on.
Switches read_switches(const std::vector<std::string>& arguments) {
  constexpr std::string_view file_key = "/file=";
  constexpr std::string_view unload_key = "/unload=";
  Switches s;
  for (const std::string& argument : arguments) {
    // The view borrows from `argument`, which lives in the caller's vector; what is kept in `s` is
    // copied into strings of its own.
    const std::string_view a = argument;
    // The keyword tests come before the path branch, so a file that is really called "once" or
    // "/once" can be named only through "/file=", as in "/file=once".
    if (is_switch(a, "no_logo")) {
      s.no_logo = true;
    } else if (is_switch(a, "once")) {
      // autostart_command writes "/once" into the autostart entry, and read_autostart finds it
      // again through this flag, so the keyword here and the one written there must stay the same.
      s.once = true;
    } else if (is_switch(a, "no_events")) {
      s.no_events = true;
    } else if (is_switch(a, "unload")) {
      // Zero is a set value and differs from an empty optional, which means that no unload form
      // was given. A later "/unload=N" replaces it, and this form replaces an earlier N.
      s.unload_seconds = 0.0;
    } else if (a.starts_with(unload_key)) {
      // This form needs its slash: "unload=5" without one matches no earlier branch and ends up as
      // a path.
      s.unload_seconds = leading_number(a.substr(unload_key.size()));
    } else if (a.starts_with("-")) {
      // Anything that starts with "-" lands here, "--help" and "--version" included, because this
      // chain has no branch for them. A file whose name starts with "-" has to be given as
      // "/file=-name", which does not begin with the dash.
      s.unknown_options.push_back(argument);
    } else {
      // What a desktop launcher leaves of "/file=%f" or "%f" when it has no file to give: none.
      const std::string_view path = unquoted(a.starts_with(file_key) ? a.substr(file_key.size()) : a);
      // The quotes are gone before this test, so a quoted "%f" is skipped like a bare one. A
      // skipped value leaves `s.file` unset, and a real path later in the list still counts: for
      // "/file=%f", "a.dvx", "b.dvx" the file is "a.dvx".
      if (!path.empty() && path != "%f" && !s.file) s.file = std::string(path);
    }
  }
  return s;
}

// This text is also a key of english_catalogue(), where it is looked up by its exact bytes. A
// change of a single blank or line break here must be made in that key too, or the help stays
// German in the English interface.
std::string command_line_help() {
  return "Aufruf: dorvalen [SCHALTER] [DATEI]\n"
         "Zeigt, was aus den Datendateien heute und in den nächsten Tagen fällig ist.\n"
         "\n"
         "  DATEI, /file=DATEI  die Hauptdatei dieses Laufs (ein Name ohne Ordner liegt im\n"
         "                      Datenordner)\n"
         "  /no_logo            ohne Startbild\n"
         "  /once               nur einmal am Tag: ein weiterer Start am selben Tag endet sofort\n"
         "  /no_events          endet, wenn nichts fällig ist\n"
         "  /unload=SEKUNDEN    schließt das Fenster nach SEKUNDEN Sekunden\n"
         "  --help              gibt diese Hilfe aus und endet\n"
         "  --version           gibt die Version aus und endet\n"
         "\n"
         "Jeder Schalter ist ein ganzes Argument, mit oder ohne \"/\" (außer /file= und /unload=).\n";
}

} // namespace dv
