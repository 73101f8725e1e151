#pragma once
// The birthdays a record file already has, so that an import does not add them a second time.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dv {

class KnownBirthdays {
public:
  KnownBirthdays() = default;
  // The birthday records (group "geburtstage", and `anniversary_group` when given) of the file at
  // `path`; none when it cannot be read.
  explicit KnownBirthdays(const std::string& path, const std::string& anniversary_group = {});
  // Those of one more file.
  void read(const std::string& path, const std::string& anniversary_group = {});

  // Whether a birthday of that day and month has a text that holds the name as a whole word.
  bool holds(int month, int day, std::string_view name) const;
  // A birthday about to be written, so that a list repeating it is caught too.
  void add(int month, int day, std::string text);

private:
  std::map<std::pair<int, int>, std::vector<std::string>> texts_;
};

} // namespace dv
