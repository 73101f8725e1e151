#pragma once
// The program's version, shown in captions, the splash, the about box and the what's-new window.
namespace dv {

struct ProgramVersion {
  int major_part = 0;
  int minor_part = 0;
  int revision = 0;
};

inline constexpr ProgramVersion kProgramVersion{1, 0, 0};

} // namespace dv
