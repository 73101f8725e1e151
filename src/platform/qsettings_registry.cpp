/*
 * Keeps registry-like keys and values in a text file through a custom QSettings format. A subkey
 * is first resolved to the spelling already stored, then the value name is looked up in that
 * group, so both match without regard to case. A key has to be created before values can be
 * written to it, and its class entry keeps it in existence while it has no values. QSettings calls
 * read_store and write_store to turn the file into its map and back.
 */
#include "platform/qsettings_registry.hpp"

#include <QDir>
#include <QIODevice>
#include <QMap>

namespace dv {

namespace {

// Marks a key that exists, holding the class text it was created with. Value names never begin with "@".
const QString kClassEntry = QStringLiteral("@class");

// The file is read line by line, so line breaks must be escaped, as must the quote that ends a
// text. The text a"b is stored as "a\"b".
QString quoted(const QString& text) {
  QString out = QStringLiteral("\"");
  for (const QChar c : text) {
    if (c == u'\\' || c == u'"')
      out += u'\\', out += c;
    else if (c == u'\n')
      out += QStringLiteral("\\n");
    else if (c == u'\r')
      out += QStringLiteral("\\r");
    else if (c == QChar(0))
      out += QStringLiteral("\\0");
    else
      out += c;
  }
  return out + u'"';
}

// Expects text to start with a quote and stops at the next unescaped one, or at the end if none
// follows. A lone backslash at the end is kept.
QString unquoted(QStringView text) {
  QString out;
  for (qsizetype i = 1; i < text.size() && text[i] != u'"'; ++i) {
    if (text[i] != u'\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const QChar c = text[++i];
    out += c == u'n' ? QChar(u'\n') : c == u'r' ? QChar(u'\r') : c == u'0' ? QChar(0) : c;
  }
  return out;
}

// A bare value is a number when it is a whole 32-bit number; anything else typed in by hand is a text.
QVariant parse_value(QStringView text) {
  if (text.startsWith(u'"')) return unquoted(text);
  bool is_number = false;
  // toInt also fails on overflow, so 2147483648 becomes a text while 2147483647 stays a number.
  const int number = text.toInt(&is_number);
  if (is_number) return number;
  return text.toString();
}

// Lines that are neither a section nor name=value are skipped without an error. They and the
// comments never enter the map, so write_store does not write them back. If a name occurs twice in
// a section, the later line wins.
bool read_store(QIODevice& device, QSettings::SettingsMap& map) {
  QString section;
  const QString content = QString::fromUtf8(device.readAll());
  for (QStringView line : QStringView(content).split(u'\n')) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      // The file shows registry backslashes, while QSettings separates groups with slashes.
      section = line.sliced(1, line.size() - 2).trimmed().toString().replace(u'\\', u'/');
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    // The first equals sign ends the name, so a value may contain more of them; a line without a
    // name is dropped.
    if (equals <= 0) continue;
    const QString name = line.first(equals).trimmed().toString();
    map.insert(section.isEmpty() ? name : section + u'/' + name,
               parse_value(line.sliced(equals + 1).trimmed()));
  }
  return true;
}

bool write_store(QIODevice& device, const QSettings::SettingsMap& map) {
  // QMap sorts the empty section first. Its entries must precede every header, or read_store would
  // put them into the section above them.
  QMap<QString, QStringList> sections;
  for (auto it = map.cbegin(); it != map.cend(); ++it) {
    // Software/Vivozederuzi/Left splits into the section Software/Vivozederuzi and the name Left;
    // without a slash the index is -1 and the whole key is the name.
    const qsizetype slash = it.key().lastIndexOf(u'/');
    const QString section = slash < 0 ? QString() : it.key().first(slash);
    const QVariant& value = it.value();
    const bool is_number = value.typeId() == QMetaType::Int;
    sections[section] << it.key().sliced(slash + 1) + u'=' +
                             (is_number ? value.toString() : quoted(value.toString()));
  }
  QString out;
  for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
    if (!it.key().isEmpty()) {
      if (!out.isEmpty()) out += u'\n';
      out += u'[' + QString(it.key()).replace(u'/', u'\\') + QStringLiteral("]\n");
    }
    for (const QString& line : it.value()) out += line + u'\n';
  }
  return device.write(out.toUtf8()) >= 0;
}

QSettings::Format store_format() {
  // Static, because each registration would add another format to Qt's limited set. Registered
  // without a case argument, the format is case-sensitive, so group_of and value_key do the
  // matching themselves.
  static const QSettings::Format format =
      QSettings::registerFormat(QStringLiteral("conf"), read_store, write_store);
  return format;
}

// Names that the file can hold as they are.
bool is_valid_name(const QString& name) {
  // read_store trims names and takes these first characters for comments or headers. Refusing "@"
  // keeps the class entry out of reach of reading, writing and deleting.
  if (name.isEmpty() || name.trimmed() != name || name.startsWith(u'@') || name.startsWith(u'[') ||
      name.startsWith(u';') || name.startsWith(u'#'))
    return false;
  for (const QChar c : name)
    if (c == u'/' || c == u'\\' || c == u'=' || c == u'\n' || c == u'\r' || c == QChar(0)) return false;
  return true;
}

} // namespace

QString settings_file_path() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return QDir::cleanPath(base + QStringLiteral("/dorvalen/dorvalen.conf"));
}

QSettingsRegistry::QSettingsRegistry(const QString& file_path) : settings_(file_path, store_format()) {}

QString QSettingsRegistry::group_of(const std::string& subkey) {
  QString path;
  // Resolves one level at a time, since the groups to compare with depend on the path found so
  // far. With Software stored, "software\New" gives Software/New: a part without a match stays as
  // typed.
  for (const QString& part : QString::fromStdString(subkey).split(u'\\', Qt::SkipEmptyParts)) {
    settings_.beginGroup(path);
    const QStringList groups = settings_.childGroups();
    settings_.endGroup();
    QString match = part;
    for (const QString& g : groups)
      if (g.compare(part, Qt::CaseInsensitive) == 0) match = g;
    path = path.isEmpty() ? match : path + u'/' + match;
  }
  return path;
}

bool QSettingsRegistry::key_exists(const QString& group) {
  settings_.beginGroup(group);
  // allKeys also lists entries of nested groups, so a parent exists as soon as a key below it
  // does.
  const bool exists = !settings_.allKeys().isEmpty();
  settings_.endGroup();
  return exists;
}

// Looks only at entries directly in the group; a name the file cannot hold counts as not found.
QString QSettingsRegistry::value_key(const QString& group, const std::string& name) {
  const QString wanted = QString::fromStdString(name);
  if (!is_valid_name(wanted)) return {};
  settings_.beginGroup(group);
  const QStringList keys = settings_.childKeys();
  settings_.endGroup();
  for (const QString& key : keys)
    if (key.compare(wanted, Qt::CaseInsensitive) == 0) return group + u'/' + key;
  return {};
}

bool QSettingsRegistry::saved() {
  settings_.sync();
  return in_order();
}

bool QSettingsRegistry::in_order() const { return settings_.status() == QSettings::NoError; }

bool QSettingsRegistry::registry_read_value(const std::string& subkey, const std::string& name,
                                            RegistryValue& value) {
  const QString key = value_key(group_of(subkey), name);
  if (key.isEmpty()) return false;
  const QVariant stored = settings_.value(key);
  if (stored.typeId() == QMetaType::Int)
    value = static_cast<int32_t>(stored.toInt());
  else if (stored.typeId() == QMetaType::QString)
    value = stored.toString().toStdString();
  return true;
}

bool QSettingsRegistry::registry_create_key(const std::string& subkey, const std::string& class_text) {
  const QString group = group_of(subkey);
  // An empty subkey or a key that already exists is refused, so the stored class text is not
  // overwritten.
  if (group.isEmpty() || key_exists(group)) return false;
  settings_.setValue(group + u'/' + kClassEntry, QString::fromStdString(class_text));
  return saved();
}

bool QSettingsRegistry::registry_write_value(const std::string& subkey, const std::string& name,
                                             const RegistryValue& value) {
  const QString group = group_of(subkey);
  if (!is_valid_name(QString::fromStdString(name)) || !key_exists(group)) return false;
  // Reusing the stored spelling keeps "left" from being added beside "Left".
  QString key = value_key(group, name);
  if (key.isEmpty()) key = group + u'/' + QString::fromStdString(name);
  // The variant type set here decides between bare and quoted: the text "12" stays a text when
  // read back.
  if (const auto* number = std::get_if<int32_t>(&value))
    settings_.setValue(key, static_cast<int>(*number));
  else
    settings_.setValue(key, QString::fromStdString(std::get<std::string>(value)));
  return in_order();
}

bool QSettingsRegistry::registry_delete_value(const std::string& subkey, const std::string& name) {
  const QString key = value_key(group_of(subkey), name);
  if (key.isEmpty()) return false;
  settings_.remove(key);
  return in_order();
}

} // namespace dv
