/*
 * Runs the modal dialog that edits one record of a file. The constructor builds the boxes, fills
 * them from the values held by editor_, and then connects them, so from there on typing flows from
 * a box into those values. In the other direction show_values copies the values into the settings
 * boxes, with showing_ raised so that the handlers ignore the changes it causes. The template box
 * has its own path: its handler stores the text and calls update_preview, which asks editor_ for
 * the expansion and repaints the changed lines. Saving and appending are left to editor_, and
 * edit_record tells the caller whether the file was written.
 */
#include "gui/records/record_editor_window.hpp"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/base/date_box.hpp"
#include "core/base/path.hpp"
#include "core/base/text.hpp"
#include "core/strings/catalogue.hpp"
#include "gui/records/insertion_menu.hpp"
#include "gui/records/placeholder_highlighter.hpp"
#include "gui/shell/date_picker.hpp"
#include "gui/ui/screen_centre.hpp"

namespace dv {

namespace {

// One radio button's row. The caption and tooltip are marked source texts; build_settings
// translates them when it makes the buttons, because a static table is filled before a translator
// can be installed.
struct OptionText {
  Recurrence recurrence;
  const char* name;
  const char* caption;
  const char* tooltip;
};

// Row i belongs to options_[i]: build_settings, connect_boxes and show_values walk both by the
// same index. A further row therefore needs the array size in the header and the three loops
// changed with it.
const OptionText kOptions[5] = {
    {Recurrence::Always, "Option1", QT_TRANSLATE_NOOP("dv::RecordEditorWindow", "immer"),
     QT_TRANSLATE_NOOP("dv::RecordEditorWindow", "Ereignis wird immer angezeigt")},
    {Recurrence::Yearly, "Option2", QT_TRANSLATE_NOOP("dv::RecordEditorWindow", "jährlich"),
     QT_TRANSLATE_NOOP("dv::RecordEditorWindow", "Ereignis wird jährlich angezeigt")},
    {Recurrence::Once, "Option3", QT_TRANSLATE_NOOP("dv::RecordEditorWindow", "einmal"),
     QT_TRANSLATE_NOOP("dv::RecordEditorWindow",
                       "Ereignis wird nur zum Datum (und entsprechend Vorlaufzeit davor) angezeigt")},
    {Recurrence::Periodic, "OptionPeriodisch", QT_TRANSLATE_NOOP("dv::RecordEditorWindow", "periodisch"),
     QT_TRANSLATE_NOOP("dv::RecordEditorWindow",
                       "Ereignis wird in einem festen Abstand von Tagen angezeigt")},
    {Recurrence::MonthlyDay, "OptionMonatlich", QT_TRANSLATE_NOOP("dv::RecordEditorWindow", "monatlich"),
     QT_TRANSLATE_NOOP("dv::RecordEditorWindow",
                       "Ereignis wird monatlich wiederholt (z.B. 15. des Monats oder 2.Sonntag im Monat)")},
};

QLabel* label(const char* name, const QString& text) {
  auto* l = new QLabel(text);
  l->setObjectName(name);
  return l;
}

QPushButton* button(const char* name, const QString& text, const QString& tooltip = {}) {
  auto* b = new QPushButton(text);
  b->setObjectName(name);
  // Push buttons in a dialog are auto-default, so Enter in a line edit would otherwise press one
  // of them.
  b->setAutoDefault(false);
  if (!tooltip.isEmpty()) b->setToolTip(tooltip);
  return b;
}

// A combo box whose text is typed or picked from its list; typed texts stay out of the list.
QComboBox* text_combo(const char* name, const std::vector<std::string>& entries) {
  auto* c = new QComboBox;
  c->setObjectName(name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& e : entries) c->addItem(QString::fromStdString(e));
  return c;
}

QString qt(const std::string& s) { return QString::fromStdString(s); }

// A text box holds U+2029 only as a break between blocks; a block that began with one carries this
// mark, so that the break is written back as it was read. Enter makes unmarked blocks.
struct ParagraphSeparatorMark : QTextBlockUserData {};

// Fills the box and marks the blocks that began with U+2029. A newline and a U+2029 each open a
// new block, so the walk moves one block on per break it meets: for a, U+2029, b, newline, c it
// makes three blocks and marks the second.
void set_box_text(QPlainTextEdit& box, const QString& text) {
  box.setPlainText(text);
  QTextBlock block = box.document()->begin();
  for (const QChar c : text) {
    if (c != '\n' && c != QChar::ParagraphSeparator) continue;
    block = block.next();
    // The block takes ownership of the mark and deletes it with itself.
    if (c == QChar::ParagraphSeparator) block.setUserData(new ParagraphSeparatorMark);
  }
}

// The text as typed: toPlainText would turn no-break spaces into blanks and line and paragraph
// separators into line breaks.
QString box_text(const QTextDocument& document) {
  QString text;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // A break is stored with the block that follows it, so the first block adds none. Blocks a,
    // marked b and c come back as a, U+2029, b, newline, c.
    if (block != document.begin())
      text +=
          dynamic_cast<ParagraphSeparatorMark*>(block.userData()) ? QChar::ParagraphSeparator : QChar('\n');
    text += block.text();
  }
  return text;
}

} // namespace

// The order of the steps matters: build_settings creates the boxes that show_values fills, and
// connect_boxes comes after the filling so that it is not taken for typing. The insertion texts
// are loaded in the initialiser list because the menu is built from them in the body.
RecordEditorWindow::RecordEditorWindow(EditorContext& context, const std::string& file, int record,
                                       QWidget* parent)
    : QDialog(parent), context_(context),
      insertion_texts_(load_insertion_texts(
          resolve_in_folder(context.engine.program_folder, context.engine.settings.TextFilename),
          context.engine.prompts)),
      editor_(context.engine, context.registry, file, record) {
  setObjectName("RecordEdit");
  setWindowTitle(tr("Datensatzeditor"));
  // The flags replace the default set, which leaves the title bar with maximise and close but no
  // minimise button.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  if (parent) setWindowIcon(parent->window()->windowIcon());

  text_ = new QPlainTextEdit;
  text_->setObjectName("RTBox1");
  text_->setToolTip(tr("Rechtsklick für Einfügemenü"));
  text_->setAccessibleName(tr("Text"));
  // A right click then emits customContextMenuRequested instead of opening the standard edit menu;
  // connect_boxes ties that signal to the insertion menu.
  text_->setContextMenuPolicy(Qt::CustomContextMenu);
  // eventFilter sees the box's key presses first and picks out the keys that open the menu.
  text_->installEventFilter(this);
  // Small minimums, so that the window fits a small screen; it opens larger where there is room.
  text_->setMinimumSize(360, 72);
  new PlaceholderHighlighter(text_->document());
  menu_ = new InsertionMenu(
      insertion_texts_, context_.engine.language, [this](const QString& text) { insert_text(text); }, this);

  preview_ = new QPlainTextEdit;
  preview_->setObjectName("TextVorschau");
  preview_->setReadOnly(true);
  // The preview is rewritten while the user types, so an undo history would grow with text nobody
  // can undo.
  preview_->setUndoRedoEnabled(false);
  preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
  preview_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  preview_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  preview_->setMinimumHeight(56);
  // A base colour slightly lighter than the window's shows that this box cannot be typed in.
  QPalette read_only = preview_->palette();
  read_only.setColor(QPalette::Base, palette().color(QPalette::Window).lighter(104));
  preview_->setPalette(read_only);

  // The insertion menu from the keyboard too: this button, the context-menu key and Shift+F10.
  auto* insert = new QToolButton;
  insert->setObjectName("InsertMenuButton");
  insert->setText("<…>");
  insert->setToolTip(tr("Einfügemenü (Umschalt+F10)"));
  insert->setAccessibleName(tr("Einfügemenü"));
  connect(insert, &QToolButton::clicked, this, [this] { show_insertion_menu_at_caret(); });
  auto* text_row = new QHBoxLayout;
  text_row->addWidget(text_, 1);
  text_row->addWidget(insert, 0, Qt::AlignTop);

  auto* save =
      button("Button_Speichern", tr("Speichern"), tr("Speichert die Änderungen und kehrt zur Liste zurück"));
  auto* add = button("Anfügen_button", tr("Anfügen"), tr("Änderungen werden als neuer Datensatz angefügt"));
  auto* cancel = button("Button_Abbrechen", tr("Abbrechen"), tr("Änderungen werden nicht gespeichert"));
  connect(save, &QPushButton::clicked, this, &RecordEditorWindow::save);
  connect(add, &QPushButton::clicked, this, &RecordEditorWindow::append);
  connect(cancel, &QPushButton::clicked, this, [this] {
    editor_.cancel();
    reject();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save);
  buttons->addWidget(add);
  buttons->addStretch();
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(build_settings());
  // The template and the preview share the height 3 to 2 when the window grows.
  layout->addLayout(text_row, 3);
  auto* preview_label = label("Label2", tr("Vorschau:"));
  preview_label->setBuddy(preview_);
  layout->addWidget(preview_label);
  layout->addWidget(preview_, 2);
  layout->addLayout(buttons);

  // Covers the settings boxes only; the template box is filled separately on the next line, and a
  // later show_values leaves it as it is.
  show_values();
  set_box_text(*text_, qt(editor_.values().text));
  connect_boxes();
  // Needed once by hand, since the text was set before its handler was connected.
  update_preview();
  auto* save_keys = new QShortcut(QKeySequence::Save, this);
  connect(save_keys, &QShortcut::activated, this, &RecordEditorWindow::save);
  // The window asks for at least 582 by 672: a size hint of 640 by 600 becomes 640 by 672 before
  // it is fitted to the screen.
  resize_within_screen(this, sizeHint().expandedTo(QSize(582, 672)));
}

RecordEditorWindow::~RecordEditorWindow() = default;

// Makes the settings frame and sets the box pointers that show_values and connect_boxes use, so it
// has to run before both. The widgets are created without a parent; they get one, and with it an
// owner, when their layout is installed on a group box. Only the three buttons are connected here.
QWidget* RecordEditorWindow::build_settings() {
  auto* frame = new QGroupBox(tr("Einstellungen des Datensatz"));
  frame->setObjectName("Frame1");

  auto* recurrence = new QGroupBox(tr("Anzeige"));
  recurrence->setObjectName("Frame2");
  auto* options = new QVBoxLayout(recurrence);
  for (int i = 0; i < 5; ++i) {
    options_[i] = new QRadioButton(tr(kOptions[i].caption));
    options_[i]->setObjectName(kOptions[i].name);
    options_[i]->setToolTip(tr(kOptions[i].tooltip));
    options->addWidget(options_[i]);
  }
  options->addStretch();

  date_label_ = label("Label4", tr("Datum:"));
  date_ = new QLineEdit;
  date_->setObjectName("Text3");
  // Typing a date just stores it; the preview follows when the box loses the focus, which
  // eventFilter watches for.
  date_->installEventFilter(this);
  date_button_ = button("Command1", "...", tr("Datum per Kalender eingeben"));
  date_button_->setFixedWidth(32);
  lead_label_ = label("Label5", tr("Vorlaufzeit (Tage):"));
  lead_ = text_combo("Combo2", kLeadDayChoices);
  period_label_ = label("Label1", tr("Periode (Tage):"));
  period_ = text_combo("Combo3", kPeriodChoices);
  day_label_ = label("Label6", tr("Wievielter im Monat:"));
  day_ = new QLineEdit;
  day_->setObjectName("Text1");
  day_->setAlignment(Qt::AlignCenter);
  day_->setFixedWidth(40);
  day_dot_ = label("Label8", ".");
  QFont bold = day_dot_->font();
  bold.setBold(true);
  day_dot_->setFont(bold);
  weekday_ = new QComboBox;
  weekday_->setObjectName("Combo4");
  // The position in this list is the stored value: the handler writes the index straight into
  // weekday and show_values sets it back. Reordering the choices would change the meaning of
  // stored weekdays; only the captions are translated.
  for (const std::string& w : kWeekdayChoices) weekday_->addItem(qt(text_in(context_.engine.language, w)));
  auto* group_label = label("Label7", tr("Gruppe:"));
  // The entry for no group has to come first, because the next step renames it by its position 0.
  group_ = text_combo("Combo5", editor_.group_entries());
  // "keine" stays the value; only the box shows it in the interface language.
  group_->setItemText(0, no_group_text());
  group_->setToolTip(tr("Gruppierung für Anzeige"));
  group_label->setToolTip(tr("Gruppierung für Anzeige"));
  color_ = label("FarbeLabel", {});
  color_->setFrameShape(QFrame::Box);
  // Without this the label would not paint the palette colour that show_color gives it.
  color_->setAutoFillBackground(true);
  color_->setFixedSize(48, 22);
  auto* color_button = button("FarbeButton", tr("Farbe"));
  connect(color_button, &QPushButton::clicked, this, &RecordEditorWindow::pick_color);
  auto* standard = button("Command13", tr("Standard"));
  // standard() works on the editor's values, so the boxes are filled again from them. show_values
  // keeps the box handlers quiet, which is why the preview is refreshed by hand.
  connect(standard, &QPushButton::clicked, this, [this] {
    editor_.standard();
    show_values();
    update_preview();
  });
  connect(date_button_, &QPushButton::clicked, this, &RecordEditorWindow::pick_date);

  // Columns 1 to 3 are split for the row with the day number, the dot and the weekday, so that it
  // reads like "2. Sonntag". The other boxes span the three columns.
  auto* grid = new QGridLayout;
  grid->addWidget(date_label_, 0, 0);
  auto* date_row = new QHBoxLayout;
  date_row->addWidget(date_);
  date_row->addWidget(date_button_);
  grid->addLayout(date_row, 0, 1, 1, 3);
  grid->addWidget(lead_label_, 1, 0);
  grid->addWidget(lead_, 1, 1, 1, 3);
  grid->addWidget(period_label_, 2, 0);
  grid->addWidget(period_, 2, 1, 1, 3);
  grid->addWidget(day_label_, 3, 0);
  grid->addWidget(day_, 3, 1);
  grid->addWidget(day_dot_, 3, 2);
  grid->addWidget(weekday_, 3, 3);
  grid->addWidget(group_label, 4, 0);
  grid->addWidget(group_, 4, 1, 1, 3);
  grid->addWidget(label("Label3", tr("Farbe:")), 5, 0);
  auto* color_row = new QHBoxLayout;
  color_row->addWidget(color_);
  color_row->addWidget(color_button);
  color_row->addStretch();
  color_row->addWidget(standard);
  grid->addLayout(color_row, 5, 1, 1, 3);
  grid->setColumnStretch(3, 1);
  // Screen readers name each box after its label.
  date_label_->setBuddy(date_);
  lead_label_->setBuddy(lead_);
  period_label_->setBuddy(period_);
  day_label_->setBuddy(day_);
  group_label->setBuddy(group_);
  weekday_->setAccessibleName(tr("Wochentag"));
  color_->setAccessibleName(tr("Farbe"));

  auto* row = new QHBoxLayout(frame);
  row->addWidget(recurrence);
  row->addSpacing(8);
  row->addLayout(grid, 1);
  return frame;
}

// Connects the boxes to the editor's values; it must run once, after the boxes were filled. The
// handlers hold references to fields of values(), so that object has to stay in place for as long
// as the window lives.
void RecordEditorWindow::connect_boxes() {
  EditorValues& v = editor_.values();
  for (int i = 0; i < 5; ++i) {
    const Recurrence r = kOptions[i].recurrence;
    connect(options_[i], &QRadioButton::toggled, this, [this, r](bool on) {
      // Switching options toggles two buttons, the old one off and the new one on; acting on the
      // second alone calls choose once.
      if (on && !showing_) choose(r);
    });
  }
  // Makes a handler that copies a box's text into one field. While show_values fills the boxes it
  // does nothing, so a value is not overwritten by its own display.
  const auto keep = [this](std::string& value) {
    return [this, &value](const QString& text) {
      if (!showing_) value = text.toStdString();
    };
  };
  connect(date_, &QLineEdit::textChanged, this, keep(v.date));
  connect(lead_, &QComboBox::editTextChanged, this, keep(v.lead));
  connect(period_, &QComboBox::editTextChanged, this, keep(v.period));
  connect(day_, &QLineEdit::textChanged, this, keep(v.day));
  connect(group_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    // The displayed word for no group is turned back into kNoGroup, so the stored value does not
    // depend on the interface language. Typing that word has the same effect as picking it.
    if (!showing_) editor_.values().group = text == no_group_text() ? kNoGroup : text.toStdString();
  });
  connect(weekday_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!showing_) editor_.values().weekday = index;
  });
  // Needs no showing_ check, because show_values does not touch this box.
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    editor_.values().text = box_text(*text_->document()).toStdString();
    update_preview();
  });
  connect(text_, &QPlainTextEdit::customContextMenuRequested, this,
          [this](const QPoint& at) { show_insertion_menu(at); });
}

// show_values and the group box's handler must both use this text, or the entry for no group would
// be stored as a group of that name.
QString RecordEditorWindow::no_group_text() const {
  return QString::fromStdString(text_in(context_.engine.language, kNoGroup));
}

// Copies the editor's values into the settings boxes and enables those that the recurrence uses.
// showing_ stays set throughout, since nearly every setter here fires a change signal that would
// write back to the values or call choose again.
void RecordEditorWindow::show_values() {
  const EditorValues& v = editor_.values();
  showing_ = true;
  // The order of the buttons does not matter. Unchecking the checked button of an exclusive group
  // is ignored, and checking the wanted one unchecks the other: going from the first to the third,
  // the first stays on until the third is set.
  for (int i = 0; i < 5; ++i) options_[i]->setChecked(kOptions[i].recurrence == v.recurrence);
  date_->setText(qt(v.date));
  lead_->setEditText(qt(v.lead));
  period_->setEditText(qt(v.period));
  day_->setText(qt(v.day));
  weekday_->setCurrentIndex(v.weekday);
  group_->setEditText(v.group == kNoGroup ? no_group_text() : qt(v.group));
  // A label is greyed together with the boxes it belongs to.
  const auto enable = [&](EditorBox box, std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) w->setEnabled(box_enabled(v.recurrence, box));
  };
  enable(EditorBox::Date, {date_label_, date_, date_button_});
  enable(EditorBox::Lead, {lead_label_, lead_});
  enable(EditorBox::Period, {period_label_, period_});
  enable(EditorBox::Day, {day_label_, day_, day_dot_, weekday_});
  show_color();
  showing_ = false;
}

void RecordEditorWindow::show_color() {
  const int32_t c = editor_.values().color;
  QPalette p = color_->palette();
  // The colour holds red in its lowest byte, then green, then blue: 255 shows as pure red and
  // 16711680, which is 255 shifted left by 16, as pure blue.
  p.setColor(QPalette::Window, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
  color_->setPalette(p);
}

// Reached from a radio button that was switched on. The editor may change other values with the
// recurrence, so the boxes are shown anew; showing_ keeps that from coming back here.
void RecordEditorWindow::choose(Recurrence recurrence) {
  editor_.choose(recurrence);
  show_values();
  update_preview(); // the date box may have been emptied or filled again
}

// Shows the expansion of the template, with a faulty date reported in an extra first line. When
// the editor returns no text, the last good expansion stays on display.
void RecordEditorWindow::update_preview() {
  const EditorPreview preview = editor_.preview();
  if (preview.text) last_preview_ = qt(lf_line_ends(*preview.text));
  const QString fault = qt(preview.date_fault);
  // Splitting gives at least one line even for an empty text, just as a document has at least one
  // block, so the two counts can be compared.
  QStringList lines = last_preview_.split('\n');
  if (!fault.isEmpty()) lines.prepend(fault);
  QTextDocument* shown = preview_->document();
  // Rewrites the whole box when the fault line or the number of lines changes: three lines of text
  // under a fault need four blocks. Otherwise lines and blocks pair up one to one, as the loop
  // below requires.
  if (fault != shown_fault_ || shown->blockCount() != lines.size()) {
    preview_->setPlainText(lines.join('\n'));
    shown_fault_ = fault;
    if (!fault.isEmpty()) {
      QTextCursor first(shown->firstBlock());
      // Selects the first line without its break, so the red bold format stays off the lines
      // below.
      first.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      QTextCharFormat red;
      red.setForeground(QColor(0xc0, 0x00, 0x00));
      red.setFontWeight(QFont::Bold);
      first.mergeCharFormat(red);
    }
    return;
  }
  // Only the lines that changed are laid out again: a keystroke changes one line of the preview.
  QTextCursor cursor(shown);
  // Groups the replacements into one edit, so the document reports them together at the end.
  cursor.beginEditBlock();
  QTextBlock block = shown->begin();
  for (const QString& line : lines) {
    if (block.text() != line) {
      cursor.setPosition(block.position());
      // A block's length counts its closing break, and the minus one leaves that break alone: a
      // block at position 10 holding "abc" has length 4, so 10 to 13 is replaced. Taking the break
      // too would merge blocks and upset the pairing.
      cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
      cursor.insertText(line);
    }
    block = block.next();
  }
  cursor.endEditBlock();
}

void RecordEditorWindow::pick_color() {
  if (const auto color = context_.engine.prompts.choose_color(editor_.values().color)) {
    editor_.values().color = *color;
    show_color();
  }
}

// Starts from the date in the box, or from the engine's reference date when the box yields none.
void RecordEditorWindow::pick_date() {
  const Date start = editor_.date().value_or(context_.engine.reference_date);
  // The dv:: is needed: inside the class the plain name means this method.
  if (const auto picked = dv::pick_date(this, start, context_.clock, context_.engine.language)) {
    // Setting the text fires the box's handler, which stores the date; the preview is not part of
    // that handler and is refreshed separately.
    date_->setText(qt(date_box_text(*picked, *context_.engine.locale)));
    update_preview();
  }
}

// The position is in viewport coordinates, which both the right-click signal and cursorRect
// supply. popup returns at once; the chosen text arrives later through insert_text.
void RecordEditorWindow::show_insertion_menu(const QPoint& position) {
  menu_->popup(text_->viewport()->mapToGlobal(position));
}

void RecordEditorWindow::show_insertion_menu_at_caret() {
  // The focus goes to the template first, so that typing continues there after the menu closes.
  text_->setFocus();
  show_insertion_menu(text_->cursorRect().bottomLeft());
}

// insertText replaces a selection. The cursor is a copy, so it is set back to put the caret behind
// the new text; the change itself reaches the values and the preview through textChanged.
void RecordEditorWindow::insert_text(const QString& text) {
  QTextCursor cursor = text_->textCursor();
  cursor.insertText(text);
  text_->setTextCursor(cursor);
}

// Closes the window only after a successful write. A refusal puts the focus in the box to correct,
// and the remaining results leave window and input as they are.
void RecordEditorWindow::save() {
  switch (editor_.save()) {
  case EditorResult::Written:
    wrote_file_ = true;
    accept();
    break;
  case EditorResult::DateRefused:
    date_->setFocus();
    break;
  case EditorResult::TextRefused:
    text_->setFocus();
    break;
  case EditorResult::WriteFailed:
  case EditorResult::FileChanged:
    break;
  }
}

// The window stays open after appending, so further records can follow. wrote_file_ is not reset
// by a later failure, because the earlier write still stands.
void RecordEditorWindow::append() {
  if (editor_.append() == EditorResult::Written) wrote_file_ = true;
  text_->setFocus();
}

void RecordEditorWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  move_to_screen_centre(this);
}

// Leaving the date box refreshes the preview and the event goes on as usual. The menu keys in the
// template are consumed, so the box does not handle them as well; F10 counts with Shift as its
// sole modifier.
bool RecordEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == date_ && event->type() == QEvent::FocusOut) update_preview();
  if (watched == text_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
      show_insertion_menu_at_caret();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<std::string> edit_record(QWidget* parent, EditorContext& context, const std::string& file,
                                       int record) {
  RecordEditorWindow window(context, file, record, parent);
  // The dialog's result is ignored: after "Anfügen" the user may well leave with "Abbrechen", and
  // the file has changed all the same. wrote_file decides instead.
  window.exec();
  if (!window.wrote_file()) return std::nullopt;
  return window.rewrite_guard();
}

} // namespace dv
