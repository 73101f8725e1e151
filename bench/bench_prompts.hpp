#pragma once
// Prompts for benchmarks: they never wait for a person. A message would spoil a measurement, so it
// is counted, and with `echo` also shown on stderr.
#include <cstdio>
#include <string>

#include "core/base/prompts.hpp"

namespace dv::bench {

class SilentPrompts : public Prompts {
public:
  explicit SilentPrompts(bool echo = false) : echo_(echo) {}
  Answer message(const std::string& text, Icon, Buttons, const std::string&) override {
    ++count;
    if (echo_) std::fprintf(stderr, "message: %s\n", text.c_str());
    return Answer::Ok;
  }
  int count = 0;

private:
  bool echo_;
};

} // namespace dv::bench
