#pragma once
// The failures the core raises and expects: a date outside the supported years, a number its
// field cannot hold, a line a reader cannot take, one linked file too many. Callers catch these,
// and nothing broader, where such a failure is part of the rule (the reading of a file ends, an
// evaluation step is skipped); anything else is a fault and is not swallowed.
namespace dv {

struct Failure {
protected:
  Failure() = default;
};

} // namespace dv
