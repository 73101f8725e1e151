/*
 * Seeds folders from the shipped resources in German and English and compares the file names
 * returned and the texts written, then seeds a folder a second time to show that a file already
 * there keeps its content. Each test takes folder names of its own, and fresh_folder clears them
 * before seed_data_folder fills them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/data_folder.hpp"
#include "support/scratch_folder.hpp"

namespace dv {
namespace {

// A file that cannot be opened gives a null string, so a missing file fails the checks that look
// for a text in it.
QString content(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The folder is removed and not made again: seeding has to create it, and files left by an earlier
// run cannot pass for files of the user.
QString fresh_folder(const char* name) {
  const QString folder = QString::fromStdString((test::scratch_folder() / name).string());
  QDir(folder).removeRecursively();
  return folder;
}

TEST(DataFolder, AFolderSeededInEnglishGetsTheEnglishExamplesUnderTheSameNames) {
  const QString german = fresh_folder("seeded_de");
  const QString english = fresh_folder("seeded_en");
  const QStringList german_files = seed_data_folder(german, shipped_resources_path(), Language::German);
  const QStringList english_files = seed_data_folder(english, shipped_resources_path(), Language::English);
  EXPECT_EQ(english_files, german_files);
  EXPECT_TRUE(content(german + "/gruppen.dat").contains("\"Geburtstage\""));
  EXPECT_TRUE(content(english + "/gruppen.dat").contains("\"Birthdays\""));
  EXPECT_TRUE(content(english + "/beispiel.dvx").contains("<group=Birthdays>"));
  EXPECT_FALSE(content(english + "/beispiel.dvx").contains("Geburtstag"));
  EXPECT_TRUE(content(english + "/geb_text.dat").contains("Anniversary"));
  // Files without a translation come as they are.
  EXPECT_EQ(content(english + "/orte.dat"), content(german + "/orte.dat"));
}

TEST(DataFolder, SeedingLeavesTheUsersFilesAlone) {
  const QString folder = fresh_folder("seeded_again");
  seed_data_folder(folder, shipped_resources_path(), Language::German);
  QFile groups(folder + "/gruppen.dat");
  ASSERT_TRUE(groups.open(QIODevice::WriteOnly | QIODevice::Truncate));
  groups.write(" 1 \r\n\"Meine\"\r\n");
  groups.close();
  // The list names what this call wrote, so it is empty here although the language has changed
  // since the first seeding.
  EXPECT_TRUE(seed_data_folder(folder, shipped_resources_path(), Language::English).isEmpty());
  EXPECT_EQ(content(folder + "/gruppen.dat"), QString(" 1 \r\n\"Meine\"\r\n"));
}

} // namespace
} // namespace dv
