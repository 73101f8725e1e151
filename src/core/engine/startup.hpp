#pragma once
// Start-up rules shared by the desktop program and the command line: the command-line switches,
// the version texts and check, and the text of the window of missed events.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/state.hpp"

namespace dv {

// The "/file=" value of a later start, handed to the running program: that file becomes the main
// file for the rest of the run (its own "/file=" no longer wins), resolved as at start-up.
void open_handed_over_file(Engine& engine, const std::string& file);

// The caption while the automatic close counts down: the whole seconds left, after a blank.
std::string auto_close_caption(double seconds, int tick_count);
// "1.0.0", as --version prints it.
std::string dotted_version();
// "Dorvalen - Version 1.0.0 beta".
std::string main_window_caption();
// "Version 1.0.0 beta".
std::string version_label();
// Major, minor and revision written one after another, read as a number (2.5.5 gives 255).
int current_version_number();
// Whether the what's-new window is due: no stored version, or a stored one below the current.
bool first_start_due(const std::optional<std::string>& stored_version, int current_version);

// The text of the window of events missed since the previous start: each missed entry expanded as
// on its event day, ordered by event date (stable), as short date + ": " + text.
std::string missed_events_text(Engine& engine, Date today);

} // namespace dv
