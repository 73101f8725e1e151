#pragma once
// The in-program help: the help pages shipped with the program, in a browser window.
#include <QUrl>
#include <QWidget>

#include "core/base/language.hpp"

class QTextBrowser;

namespace dv {

// Where the shipped help pages of `language` are (the English ones in the subfolder "en").
QString help_folder(Language language);

class HelpBrowser : public QWidget {
  Q_OBJECT
public:
  // A window of its own; give the dialog that asks for help as parent so it stays usable there.
  explicit HelpBrowser(const QString& folder, QWidget* parent = nullptr);

  // Show the contents page, or the page of a help topic number (1: new data file); an unknown
  // number shows the contents.
  void show_contents();
  void show_topic(int number);
  // The page now shown.
  QUrl current_page() const;

protected:
  // The first show centres the window over the one that asked for help.
  void showEvent(QShowEvent* event) override;

private:
  void open_page(const QString& file_name);

  bool placed_ = false;
  QString folder_;
  QTextBrowser* browser_;
};

} // namespace dv
