#include "platform/qt_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/strings/languages.hpp"

namespace dv {

namespace {

// The translator is a child of the application, found again by this name when the language changes.
const char* const kTranslatorName = "QtTranslations";

bool install(const QString& file, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  translator->setObjectName(kTranslatorName);
  if (!translator->load(file, folder)) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

} // namespace

bool load_qt_translations(Language language) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  for (QTranslator* old : app->findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  // The program's catalogues are built into it; "qt_xx" gathers the catalogues of every Qt module.
  const QString code = QString::fromUtf8(language_row(language).code);
  const QString qt_folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (language == Language::German) return install("qt_de", qt_folder);
  // Qt's own texts are English already; another language takes them from Qt where Qt has them.
  if (language != Language::English) install("qt_" + code, qt_folder);
  return install("dorvalen_" + code, ":/i18n");
}

} // namespace dv
