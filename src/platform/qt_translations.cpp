#include "platform/qt_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/strings/string_table.hpp"

namespace dv {

namespace {

// The translator is a child of the application, found again by this name when the language changes.
const char* const kTranslatorName = "QtTranslations";

} // namespace

bool load_qt_translations(int language_offset) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  for (QTranslator* old : app->findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  if (language_offset == kEnglishOffset) return true;
  auto* translator = new QTranslator(app);
  translator->setObjectName(kTranslatorName);
  // "qt_de" gathers the catalogues of every Qt module.
  if (!translator->load(QLocale(QLocale::German), "qt", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

} // namespace dv
