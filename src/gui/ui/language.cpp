/*
 * Looks up numbered strings and writes them into windows, first when a window joins and again at a
 * language switch. The number travels on the control as a dynamic property, so a walk over the
 * window's object tree is enough to find what to caption. A switch reaches a window as a custom
 * event sent to it; a follower object installed as event filter catches the event and runs the
 * stored recaption function.
 */
#include "gui/ui/language.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include "core/strings/string_table.hpp"
#include "platform/qt_translations.hpp"

namespace dv {

namespace {

const char* const kTag = "Tag";

// The static registers the type once: a second registration would yield another number, and the
// filter would no longer recognise the event.
QEvent::Type language_switch_type() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

class LanguageSwitchEvent : public QEvent {
public:
  explicit LanguageSwitchEvent(Language language) : QEvent(language_switch_type()), language_(language) {}
  Language language() const { return language_; }

private:
  Language language_;
};

// Lives as a child of its window and re-captions it when a switch reaches the window.
class LanguageFollower : public QObject {
public:
  LanguageFollower(QWidget* window, std::function<void(Language)> recaption)
      : QObject(window), recaption_(std::move(recaption)) {
    window->installEventFilter(this);
  }

  void recaption(Language language) { recaption_(language); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == language_switch_type() && watched == parent())
      recaption(static_cast<LanguageSwitchEvent*>(event)->language());
    return false;
  }

private:
  std::function<void(Language)> recaption_;
};

void set_caption(QObject* control, const QString& text) {
  if (auto* action = qobject_cast<QAction*>(control))
    action->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(control))
    button->setText(text);
  else if (auto* label = qobject_cast<QLabel*>(control))
    label->setText(text);
  else if (auto* box = qobject_cast<QGroupBox*>(control))
    box->setTitle(text);
}

void caption_children(QObject* parent, Language language) {
  for (QObject* child : parent->children()) {
    // Menus are windows of their own but belong to their window's captions.
    if (child->isWidgetType() && static_cast<QWidget*>(child)->isWindow() && !qobject_cast<QMenu*>(child))
      continue;
    // An untagged object gives an invalid QVariant; without the test below, toInt would turn it
    // into number 0.
    const QVariant tag = child->property(kTag);
    if (tag.isValid()) set_caption(child, caption(tag.toInt(), language));
    caption_children(child, language);
  }
}

} // namespace

void set_tag(QObject* control, int number) { control->setProperty(kTag, number); }

QString caption(int number, Language language) {
  return QString::fromStdString(string_text(number, language));
}

void apply_captions(QWidget* window, Language language) {
  const QVariant tag = window->property(kTag);
  if (tag.isValid()) window->setWindowTitle(caption(tag.toInt(), language));
  caption_children(window, language);
}

void follow_language(QWidget* window, Language language, std::function<void(Language)> recaption) {
  // The lambda can hold a bare window pointer because the follower that stores it is the window's
  // child and is deleted with it.
  if (!recaption) recaption = [window](Language now) { apply_captions(window, now); };
  (new LanguageFollower(window, std::move(recaption)))->recaption(language);
}

void switch_language(Engine& engine, Language language) {
  // Engine and prompts change before the events go out, so a recaption function that reads them
  // finds the new language.
  engine.language = language;
  engine.prompts.language = language;
  load_qt_translations(language);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    LanguageSwitchEvent event(language);
    QCoreApplication::sendEvent(window, &event);
  }
}

} // namespace dv
