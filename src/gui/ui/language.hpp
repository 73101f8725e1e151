#pragma once
// Numbered captions and the switch between German and English. A control that follows the
// interface language keeps its German string number in its property "Tag"; its caption is string
// (Tag + language offset), offset 0 German, 1000 English.
//
// A window takes part by tagging its controls (and itself, for its title) and calling
// `follow_language` once its controls exist; from then on every `switch_language` re-captions it,
// whether it is open or hidden.
#include <QString>
#include <functional>

#include "core/engine/state.hpp"

class QObject;
class QWidget;

namespace dv {

// Gives a widget, action or menu its German string number.
void set_tag(QObject* control, int number);
// String `number` in the language of `language_offset`.
QString caption(int number, int language_offset);
// Captions every tagged button, label, group box and action of `window`, and its title when the
// window itself is tagged. Windows inside `window` are left to themselves.
void apply_captions(QWidget* window, int language_offset);
// Captions `window` now and on every later switch: with `apply_captions`, or with `recaption` for
// a window that has more to do (a title with a suffix, entries that only one language shows).
void follow_language(QWidget* window, int language_offset,
                     std::function<void(int language_offset)> recaption = {});
// Switches the running program: the engine's offset (messages and filters taken by number follow
// it from now on), then every window that follows the language.
void switch_language(Engine& engine, int language_offset);

} // namespace dv
