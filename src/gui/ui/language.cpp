/*
 * Looks up captions by number and spreads a change of language to the windows. `follow_language`
 * attaches a small follower object to a window as child and event filter. `switch_language` sends
 * a private event to each top-level window, and the follower there catches it and runs its
 * re-caption function. The default function walks the window's object tree and replaces the text
 * of tagged controls.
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

// The number is registered once and kept; registering on each call would yield a new type each
// time, and sender and follower would never agree.
QEvent::Type language_switch_type() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

class LanguageSwitchEvent : public QEvent {
public:
  explicit LanguageSwitchEvent(int offset) : QEvent(language_switch_type()), offset_(offset) {}
  int offset() const { return offset_; }

private:
  int offset_;
};

// Lives as a child of its window and re-captions it when a switch reaches the window.
class LanguageFollower : public QObject {
public:
  LanguageFollower(QWidget* window, std::function<void(int)> recaption)
      : QObject(window), recaption_(std::move(recaption)) {
    window->installEventFilter(this);
  }

  void recaption(int offset) { recaption_(offset); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The type is registered for this event alone, which is what makes the cast below valid.
    if (event->type() == language_switch_type() && watched == parent())
      recaption(static_cast<LanguageSwitchEvent*>(event)->offset());
    // The event is never swallowed, so the window and its other filters still receive it.
    return false;
  }

private:
  std::function<void(int)> recaption_;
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

void caption_children(QObject* parent, int offset) {
  // Untagged children are searched too, because a plain container may hold tagged controls.
  // Skipping an inner window skips everything below it.
  for (QObject* child : parent->children()) {
    // Menus are windows of their own but belong to their window's captions.
    if (child->isWidgetType() && static_cast<QWidget*>(child)->isWindow() && !qobject_cast<QMenu*>(child))
      continue;
    const QVariant tag = child->property(kTag);
    if (tag.isValid()) set_caption(child, caption(tag.toInt(), offset));
    caption_children(child, offset);
  }
}

} // namespace

void set_tag(QObject* control, int number) { control->setProperty(kTag, number); }

QString caption(int number, int language_offset) {
  // Number 80 with offset 1000 asks for string 1080.
  return QString::fromStdString(string_text(number + language_offset));
}

void apply_captions(QWidget* window, int language_offset) {
  const QVariant tag = window->property(kTag);
  if (tag.isValid()) window->setWindowTitle(caption(tag.toInt(), language_offset));
  caption_children(window, language_offset);
}

void follow_language(QWidget* window, int language_offset, std::function<void(int)> recaption) {
  // The lambda keeps a bare pointer to the window. That holds because the follower owning the
  // lambda is the window's child and is deleted with it.
  if (!recaption) recaption = [window](int offset) { apply_captions(window, offset); };
  (new LanguageFollower(window, std::move(recaption)))->recaption(language_offset);
}

void switch_language(Engine& engine, int language_offset) {
  // The offset and Qt's own translations are changed before the events go out, so re-caption
  // functions that read them already get the new language.
  engine.language_offset = language_offset;
  load_qt_translations(language_offset);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    LanguageSwitchEvent event(language_offset);
    // `sendEvent` delivers at once, so the event can live on the stack, and the windows have been
    // notified when this function returns. Only top-level widgets are addressed; a follower on an
    // embedded widget would not be reached.
    QCoreApplication::sendEvent(window, &event);
  }
}

} // namespace dv
