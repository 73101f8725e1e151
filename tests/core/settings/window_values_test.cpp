/*
 * Checks the values that windows and dialogs keep in the registry: column widths, entry defaults,
 * print settings, window placement and version. The round trips write one Settings object and read
 * it into a fresh one; other checks look at the registry directly through stored(). The fixture
 * creates the program key before a test writes below it.
 */
#include <gtest/gtest.h>

#include "core/settings/window_values.hpp"

namespace dv {
namespace {

struct WindowValues : ::testing::Test {
  WindowValues() { registry.registry_create_key(kProgramKey, kProgramKeyClass); }
  RegistryValue stored(const std::string& name) {
    RegistryValue v;
    // A missing value fails the test but does not end it: v then comes back as
    // default-constructed.
    EXPECT_TRUE(registry.registry_read_value(kProgramKey, name, v)) << name;
    return v;
  }
  MemoryRegistry registry;
};

TEST_F(WindowValues, ColumnWidthsDefaultAndRoundTrip) {
  Settings s;
  // Filled with a wrong value first, so that the widths below can only come from the read.
  s.column.fill(1);
  read_column_widths(registry, s);
  EXPECT_EQ(s.column, (std::array<int32_t, 7>{560, 5680, 950, 1000, 360, 700, 1000}));

  s.column = {100, 200, 300, 400, 500, 600, 700};
  write_column_widths(registry, s);
  EXPECT_EQ(stored("column6"), RegistryValue{int32_t{700}});
  // Too large for an int32, so column2 reads as its default 950 while the others keep the stored
  // widths.
  registry.registry_write_value(kProgramKey, "column2", std::string("99999999999"));
  Settings back;
  read_column_widths(registry, back);
  EXPECT_EQ(back.column, (std::array<int32_t, 7>{100, 200, 950, 400, 500, 600, 700}));
}

TEST_F(WindowValues, EntryMemoryDefaultsFollowTheRecordColour) {
  Settings s;
  s.RecordColor = 255;
  s.DaysBefore = "x";
  s.SelectedText = "x";
  // With nothing stored, both colours take over RecordColor, so that must be set before the call.
  read_entry_memory(registry, s);
  EXPECT_EQ(s.DaysBefore, "21");
  EXPECT_EQ(s.BirthdayColor, 255);
  EXPECT_EQ(s.TermColor, 255);
  EXPECT_EQ(s.SelectedText, "");
  EXPECT_EQ(s.SelectedTermText, "");
  EXPECT_EQ(s.PrefGroup, 0);
}

TEST_F(WindowValues, EachDialogWritesItsOwnMemory) {
  Settings s;
  s.DaysBefore = "";
  s.PrefGroup = -1;
  // Empty text and -1 are stored as they are, not treated as unset.
  write_editor_memory(registry, s);
  EXPECT_EQ(stored("DaysBefore"), RegistryValue{std::string("")});
  EXPECT_EQ(stored("PrefGroup"), RegistryValue{int32_t{-1}});

  s.DaysBefore = "14";
  s.BirthdayColor = 32768;
  s.SelectedText = selection_text(2);
  write_birthday_memory(registry, s);
  // DaysBefore is shared by the dialogs: the 14 from the birthday is overwritten by the 7 of the
  // appointment, which is what back reads.
  s.DaysBefore = "7";
  s.TermColor = 128;
  s.SelectedTermText = selection_text(-1);
  write_appointment_memory(registry, s);

  EXPECT_EQ(stored("BirthdayColor"), RegistryValue{int32_t{32768}});
  EXPECT_EQ(stored("SelectedText"), RegistryValue{std::string(" 2")});
  EXPECT_EQ(stored("SelectedTermText"), RegistryValue{std::string("-1")});

  Settings back;
  read_entry_memory(registry, back);
  EXPECT_EQ(back.DaysBefore, "7");
  EXPECT_EQ(back.BirthdayColor, 32768);
  EXPECT_EQ(back.TermColor, 128);
  EXPECT_EQ(back.SelectedText, "2"); // read through the trimmed text form
  EXPECT_EQ(back.SelectedTermText, "-1");
  EXPECT_EQ(back.PrefGroup, -1);
}

TEST_F(WindowValues, SelectionTextHasALeadingBlankForNonNegativePositions) {
  EXPECT_EQ(selection_text(0), " 0");
  EXPECT_EQ(selection_text(12), " 12");
  EXPECT_EQ(selection_text(-1), "-1");
}

TEST_F(WindowValues, PrintSettingsDefaultAndRoundTrip) {
  Settings s;
  s.PrintFontName = "x";
  s.PrintYSize = 1;
  read_print_settings(registry, s);
  EXPECT_EQ(
      std::make_tuple(s.PrintYSize, s.PrintLeftborder, s.PrintTopborder, s.PrintFontSize, s.PrintFontName),
      std::make_tuple(150, 30, 30, 10, std::string("Arial")));

  s.PrintYSize = 200;
  s.PrintLeftborder = 15;
  s.PrintTopborder = 20;
  s.PrintFontSize = 12;
  s.PrintFontName = "DejaVu Serif";
  write_print_settings(registry, s);
  EXPECT_EQ(stored("PrintFontName"), RegistryValue{std::string("DejaVu Serif")});
  Settings back;
  read_print_settings(registry, back);
  EXPECT_EQ(std::make_tuple(back.PrintYSize, back.PrintLeftborder, back.PrintTopborder, back.PrintFontSize,
                            back.PrintFontName),
            std::make_tuple(200, 15, 20, 12, std::string("DejaVu Serif")));
}

TEST_F(WindowValues, WindowPlacementIsStoredAsWholeTwips) {
  // The order is state, left, top, width, height. Halves go to the even number: 1500.5 becomes
  // 1500 and 2501.5 becomes 2502.
  save_window_placement(registry, {2, 1500.5, 2501.5, 8430.4, 6179.6});
  EXPECT_EQ(stored("WindowState"), RegistryValue{int32_t{2}});
  EXPECT_EQ(stored("Left"), RegistryValue{int32_t{1500}});
  EXPECT_EQ(stored("Top"), RegistryValue{int32_t{2502}});
  EXPECT_EQ(stored("Width"), RegistryValue{int32_t{8430}});
  EXPECT_EQ(stored("Height"), RegistryValue{int32_t{6180}});
}

TEST_F(WindowValues, VersionIsANumber) {
  write_version(registry, 100);
  EXPECT_EQ(stored("Version"), RegistryValue{int32_t{100}});
}

} // namespace
} // namespace dv
