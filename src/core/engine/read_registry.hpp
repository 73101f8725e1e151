#pragma once
// Loading the settings into the engine at start.
#include <string>

#include "core/base/clock.hpp"
#include "core/engine/state.hpp"
#include "core/settings/registry.hpp"
#include "core/settings/switches.hpp"

namespace dv {

struct ReadRegistryResult {
  bool end_program = false; // started with "once" and already ran today: end without writing anything
  DateTime next_refresh;    // now plus `Intervall` minutes
  std::string editor_path;  // the editor this run starts
};

// Loads every setting from `DataFilename` to `MissedEvents` into `engine.settings` with its default,
// sets `engine.last_start_date` and entry 1 of `engine.data_files`, performs the start-once test (the switch "once")
// and stores today as `Date`. `program_folder` holds the default data files. A fault in one step
// is reported through `engine.prompts` and reading goes on with the next step.
ReadRegistryResult read_registry(Registry& registry, Engine& engine, const Clock& clock,
                                 const Switches& switches, const std::string& program_folder);

} // namespace dv
