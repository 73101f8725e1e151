#pragma once
// Numbered captions and the switch between German and English. A control that follows the
// interface language keeps its German string number in its property "Tag"; its caption is that
// string in the interface language.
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
// String `number` in `language`.
QString caption(int number, Language language);
// Captions every tagged button, label, group box and action of `window`, and its title when the
// window itself is tagged. Windows inside `window` are left to themselves.
void apply_captions(QWidget* window, Language language);
// Captions `window` now and on every later switch: with `apply_captions`, or with `recaption` for
// a window that has more to do (a title with a suffix, entries that only one language shows).
void follow_language(QWidget* window, Language language,
                     std::function<void(Language language)> recaption = {});
// Switches the running program: the engine's language (the core's messages follow it from now on),
// the translations of the windows' texts, then every window that follows the language.
void switch_language(Engine& engine, Language language);

} // namespace dv
