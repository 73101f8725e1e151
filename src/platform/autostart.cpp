/*
 * Reads, writes and removes a desktop entry that starts the program at login, and switches a
 * systemd user timer; the two do not affect each other. A written command is escaped twice, first
 * as an Exec argument and then as a string value. Reading undoes just the second layer, so
 * read_command returns the Exec line with its quotes and doubled percent signs.
 */
#include "platform/autostart.hpp"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

namespace dv {

namespace {

// One Exec argument: quoted when it holds a character the desktop would otherwise interpret.
QString exec_argument(const QString& argument) {
  static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  QString out = argument;
  // An empty argument is quoted too, or it would vanish from the command line.
  if (argument.isEmpty() ||
      std::any_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); })) {
    out.clear();
    for (const QChar c : argument) {
      // These four stay special even between quotes, so they get a backslash: a$b becomes "a\$b".
      if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') out += u'\\';
      out += c;
    }
    out = u'"' + out + u'"';
  }
  // A single % would start a field code such as %f.
  return out.replace(u'%', QStringLiteral("%%"));
}

// Escapes of a desktop entry's string values.
QString escaped_value(const QString& text) {
  QString out;
  for (const QChar c : text) {
    if (c == u'\\')
      out += QStringLiteral("\\\\");
    else if (c == u'\n')
      out += QStringLiteral("\\n");
    else if (c == u'\r')
      out += QStringLiteral("\\r");
    else if (c == u'\t')
      out += QStringLiteral("\\t");
    else
      out += c;
  }
  return out;
}

QString unescaped_value(QStringView text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (text[i] != u'\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const QChar c = text[++i];
    // An unlisted escape gives the character itself, which is also how a doubled backslash becomes
    // one.
    out += c == u's'   ? QChar(u' ')
           : c == u'n' ? QChar(u'\n')
           : c == u't' ? QChar(u'\t')
           : c == u'r' ? QChar(u'\r')
                       : c;
  }
  return out;
}

} // namespace

QString autostart_file_path() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A variable that is set but empty counts as unset.
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return QDir::cleanPath(base + QStringLiteral("/autostart/dorvalen.desktop"));
}

std::optional<std::string> XdgAutostart::read_command() {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QString content = QString::fromUtf8(file.readAll());
  bool in_entry = false;
  std::optional<std::string> command;
  for (QStringView line : QStringView(content).split(u'\n')) {
    line = line.trimmed();
    // Keys of other groups are skipped, such as the Exec line of a desktop action.
    if (line.startsWith(u'['))
      in_entry = line == u"[Desktop Entry]";
    else if (in_entry && line.startsWith(u"Hidden=")) {
      // Hidden=true wins wherever it stands in the group, even after an Exec line already read.
      if (line.sliced(7).trimmed() == u"true") return std::nullopt;
    } else if (in_entry && line.startsWith(u"Exec="))
      command = unescaped_value(line.sliced(5)).toStdString();
  }
  return command;
}

bool XdgAutostart::write_command(const AutostartCommand& command) {
  // mkpath also succeeds when the folder is already there.
  if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return false;
  // The program path is escaped here, but the switches go in as they are and must already be valid
  // Exec text.
  const QString exec = exec_argument(QString::fromStdString(command.program)) + u' ' +
                       QString::fromStdString(command.switches);
  const QString content = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Dorvalen\n"
                                         "Icon=dorvalen\n"
                                         "Terminal=false\n"
                                         "Exec=") +
                          escaped_value(exec) + u'\n';
  // The text goes to a temporary file that replaces the entry on commit(). A failed write makes
  // commit() return false and leaves the old entry in place, so write() needs no check of its own.
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(content.toUtf8());
  return file.commit();
}

// Also false when there was no file to remove.
bool XdgAutostart::remove_entry() { return QFile::remove(path_); }

namespace {

// `systemctl --user` with fixed arguments, never through a shell; -1 when it cannot run.
int systemctl_user(const QStringList& arguments) {
  QProcess process;
  process.start("systemctl", QStringList{"--user"} + arguments);
  if (!process.waitForStarted()) return -1;
  // Blocks the caller for at most 10 seconds; then the process is killed and waited for, so that
  // QProcess is not destroyed while it still runs.
  if (!process.waitForFinished(10000)) {
    process.kill();
    process.waitForFinished();
    return -1;
  }
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

const QString kNotifyTimer = "dorvalen-notify.timer";

} // namespace

bool XdgAutostart::notify_timer_enabled() {
  // is-enabled answers through its exit code, 0 meaning enabled.
  return systemctl_user({"is-enabled", "--quiet", kNotifyTimer}) == 0;
}

bool XdgAutostart::set_notify_timer(bool on) {
  // --now starts or stops the timer at once as well, rather than from the next login on.
  return systemctl_user({on ? "enable" : "disable", "--now", kNotifyTimer}) == 0;
}

} // namespace dv
