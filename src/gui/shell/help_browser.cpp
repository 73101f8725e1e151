/*
 * Shows local HTML pages in a window with a small toolbar. Contents, topics and the toolbar's home
 * button go through open_page(), which loads the page and brings the window to the front, while
 * back and forward act directly on the text browser's own history.
 */
#include "gui/shell/help_browser.hpp"

#include <QAction>
#include <QFileInfo>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/data_folder.hpp"

namespace dv {

namespace {

const char* const kContentsPage = "index.html";

struct Topic {
  int number;
  const char* page;
};
constexpr Topic kTopics[] = {{1, "neue_datei.html"}};

} // namespace

// English is chosen only when its index page exists; otherwise the German folder is returned, even
// for an English interface.
QString help_folder(Language language) {
  const QString german = shipped_resources_path() + "/help";
  return language == Language::English && QFileInfo::exists(german + "/en/index.html") ? german + "/en"
                                                                                       : german;
}

HelpBrowser::HelpBrowser(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(folder) {
  setObjectName("HelpBrowser");
  setWindowTitle(tr("Dorvalen - Hilfe"));

  browser_ = new QTextBrowser;
  browser_->setObjectName("HelpText");
  browser_->setSearchPaths({folder});
  browser_->setOpenExternalLinks(false);
  browser_->document()->setDocumentMargin(14);

  auto* tools = new QToolBar;
  tools->setObjectName("HelpTools");
  tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QAction* contents = tools->addAction(QIcon::fromTheme("go-home"), tr("Inhalt"));
  QAction* back = tools->addAction(QIcon::fromTheme("go-previous"), tr("Zurück"));
  QAction* forward = tools->addAction(QIcon::fromTheme("go-next"), tr("Vor"));
  // There is no history yet, so both start disabled; the browser's availability signals below
  // switch them from then on.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(contents, &QAction::triggered, this, [this] { open_page(kContentsPage); });
  connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  // The window title follows the page, also on links and history steps; a page without a title
  // gets the plain caption.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Dorvalen - Hilfe") : tr("Dorvalen - Hilfe: %1").arg(title));
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(tools);
  layout->addWidget(browser_);
  resize(640, 560);
  connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
}

void HelpBrowser::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Placed once only, so a later show keeps the position the user chose. A parent frame centred at
  // (800, 500) and a size of 640 x 560 give the corner (481, 221).
  if (placed_ || !parentWidget()) return;
  placed_ = true;
  move(parentWidget()->window()->frameGeometry().center() - rect().center());
}

void HelpBrowser::show_contents() { open_page(kContentsPage); }

void HelpBrowser::show_topic(int number) {
  for (const Topic& t : kTopics) {
    if (t.number == number) {
      open_page(t.page);
      return;
    }
  }
  open_page(kContentsPage);
}

QUrl HelpBrowser::current_page() const { return browser_->source(); }

void HelpBrowser::open_page(const QString& file_name) {
  browser_->setSource(QUrl::fromLocalFile(folder_ + "/" + file_name));
  show();
  // The window may already be open behind others, where show() alone would change nothing.
  raise();
  activateWindow();
}

} // namespace dv
