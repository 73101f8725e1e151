#pragma once
// What every command starts from: the data folder, the settings of the desktop program (read, never
// written), the reference date, the language and the main file.
#include <memory>
#include <string>

#include "cli/cli_prompts.hpp"
#include "cli/options.hpp"
#include "core/base/clock.hpp"
#include "core/engine/state.hpp"
#include "core/settings/overlay_registry.hpp"
#include "core/settings/settings.hpp"

namespace dv::cli {

// The options every command accepts.
inline const std::set<std::string> kCommonOptions = {"home", "today", "locale", "set", "file", "help"};
// A command's own options together with the common ones.
std::set<std::string> with_common(std::set<std::string> own);

// A date given as YYYY-MM-DD or dd.mm.yyyy.
Date parse_cli_date(const std::string& text);
// The names of --locale (de, en, system; default system).
LocaleNames locale_names(const Options& options);
// The language of the command line's own texts: English with --locale en, else German.
Language interface_language(const Options& options);

struct Session {
  Session(const Options& options);

  std::string home;
  LocaleNames names;
  CliPrompts prompts;
  Settings settings;
  std::unique_ptr<Registry> store;
  std::unique_ptr<OverlayRegistry> registry;
  std::unique_ptr<Clock> clock;
  // Its language is the one of the command line's own texts.
  Engine engine;
};

} // namespace dv::cli
