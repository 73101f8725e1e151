#pragma once
// The in-memory settings, each named after the stored value it mirrors.
#include <array>
#include <cstdint>
#include <string>

namespace dv {

// Where a yearly record dated 29 February falls in a common year; stored as its number.
enum class Feb29Day : int32_t { March1 = 0, February28 = 1 };

struct Settings {
  std::string DataFilename;
  std::string EditorFilename;
  std::string TextFilename;
  int32_t RecordColor = 0;
  int32_t BackgroundColor = 16777215;
  bool SupressSpace = false;
  bool Groups = true;

  // Location.
  int32_t longitude_degree = 0;
  int32_t longitude_minute = 0;
  int32_t longitude_second = 0;
  std::string longitude_direction; // "O" east, "W" west
  int32_t latitude_degree = 0;
  int32_t latitude_minute = 0;
  int32_t latitude_second = 0;
  std::string latitude_direction; // "N" north, "S" south
  std::string diff_to_gmt;        // "Diff to GMT": hours east of GMT as text
  std::string NN;                 // height above sea level in metres, as text
  std::string location;

  // Display font; an empty name keeps the view's own font.
  std::string FontName;
  double FontSize = 0;
  bool FontBold = false;
  bool FontItalic = false;

  // Main window placement (twips).
  int32_t WindowState = 0;
  bool has_left = false;
  int32_t Left = 0;
  bool has_top = false;
  int32_t Top = 0;
  int32_t Width = 8430;
  int32_t Height = 6180;
  bool was_maximised = false;

  int32_t Intervall = 60;
  bool Standby = false;
  std::string SoundFile = "standard.wav";
  bool PlaySound = false;
  bool MissedEvents = false;
  // Desktop notifications of due entries, and from how many days before the event (see NotifyWhen).
  bool Notifications = true;
  int32_t NotifyWhen = 1;
  // Per group, the days before an event on which it is notified (see reminder_stages.hpp).
  std::string ReminderStages;
  // The calendar views place every occurrence of a record, not only its yearly date.
  bool CalendarRepeats = true;
  Feb29Day Feb29InCommonYears = Feb29Day::March1;
  // The CalDAV collection the calendar goes to; its password is kept apart from the settings.
  std::string CalendarUrl;
  std::string CalendarUser;
  bool CalendarPublish = false; // after each change of the record files and daily
  // The address book whose birthdays the sync keeps in its record file: a CardDAV address (its
  // password kept as the calendar's) or a folder of .vcf files.
  bool ContactsSync = false; // at start, daily and after the options' OK
  std::string ContactsSource;
  std::string ContactsUser;
  std::string ContactsFile = "adressbuch.dvx";
  std::string ContactsLead = "14";
  int32_t ContactsColor = 0;

  // Values read and written by the windows that use them.
  std::array<int32_t, 7> column = {560, 5680, 950, 1000, 360, 700, 1000}; // "column0".."column6"
  std::string DaysBefore = "21";
  int32_t BirthdayColor = 0;
  std::string SelectedText; // empty when none is stored
  int32_t TermColor = 0;
  std::string SelectedTermText; // empty when none is stored
  int32_t PrefGroup = 0;
  int32_t PrintYSize = 150;
  int32_t PrintLeftborder = 30;
  int32_t PrintTopborder = 30;
  int32_t PrintFontSize = 10;
  std::string PrintFontName = "Arial";
};

} // namespace dv
