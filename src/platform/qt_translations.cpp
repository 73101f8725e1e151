#include "platform/qt_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
  // The program's catalogues are built into it; "qt_de" gathers the catalogues of every Qt module.
  if (language == Language::English) return install("dorvalen_en", ":/i18n");
  return install("qt_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace dv
