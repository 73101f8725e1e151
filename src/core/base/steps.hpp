#pragma once
// Routines whose steps stand alone: a step that fails does not keep the next from running.
#include <exception>

namespace dv {

// Runs `step`; a `Failure` it throws goes to `failed`, and the caller goes on with its next step.
template <class Failure = std::exception, class Step, class Failed>
void run_step(Step&& step, Failed&& failed) {
  try {
    step();
  } catch (const Failure&) {
    failed();
  }
}

} // namespace dv
