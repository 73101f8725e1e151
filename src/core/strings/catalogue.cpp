/*
 * Finds the English text for a German one, either from its source form with "%1" placeholders or
 * from a finished message in which they are already filled in. text_in serves the first case with
 * an exact lookup and then inserts the arguments. translated_message serves the second: it tries
 * the exact lookup, then by_pattern, which uses match to recover the inserted parts, translates
 * each part through translated_message again and places it in the English text. Whatever finds no
 * entry comes back in German unchanged. All lookups read the one shared catalogue, and none of
 * them changes it.
 */
#include "core/strings/catalogue.hpp"

#include <optional>
#include <vector>

namespace dv {

namespace {

// `text` read as `pattern`: the literal parts in order, each "%N" taking the shortest text that
// lets the rest match. The parts taken, by N; nothing when `text` has another form.
bool match(std::string_view pattern, std::string_view text, std::vector<std::string>& parts) {
  // The whole text has to be used up: a pattern that ends while text is left over does not match.
  // So "%1 Datensätze erfolgreich importiert" does not claim a message that goes on with ", 2
  // schon vorhanden".
  if (pattern.empty()) return text.empty();
  // Placeholders have one digit from 1 to 9. "%0", "%%" or a "%" at the very end are compared as
  // ordinary characters, and "%10" is placeholder 1 followed by a "0".
  if (pattern.size() >= 2 && pattern[0] == '%' && pattern[1] >= '1' && pattern[1] <= '9') {
    const auto index = static_cast<size_t>(pattern[1] - '1');
    // Growing to the highest number seen allows the placeholders to appear in any order; a number
    // that the pattern skips leaves an empty string in its slot.
    if (parts.size() <= index) parts.resize(index + 1);
    // Starting at length 1 means that a placeholder does not match empty text. The length counts
    // bytes, not characters.
    for (size_t length = 1; length <= text.size(); ++length) {
      parts[index] = std::string(text.substr(0, length));
      // If the rest does not match, the next longer part is tried and overwrites the one stored
      // above. For "%1: %2 ist keine Zahl" and "Tag: x ist keine Zahl", "%1" tries "T" and "Ta"
      // before "Tag" lets ": " match. The recursion goes one step further into the pattern with
      // each call, so its depth is bounded by the pattern's length and not by the message's.
      if (match(pattern.substr(2), text.substr(length), parts)) return true;
    }
    // `parts` may still hold attempts that failed, so its content counts only when the outermost
    // call returned true.
    return false;
  }
  // The test for empty text has to come first, since it protects the access to text[0]. Literal
  // characters are compared byte by byte, so upper and lower case differ.
  return !text.empty() && pattern[0] == text[0] && match(pattern.substr(1), text.substr(1), parts);
}

// For "Bitte bei Tage eine ganze Zahl von 0 bis 365 eingeben." the parts are "Tage" and "365".
// "Tage" becomes "Days" by its own entry, "365" stays, and the English text, which names "%2"
// before "%1", gives "Please enter a whole number from 0 to 365 for Days."
std::optional<std::string> by_pattern(Language language, std::string_view message) {
  // The catalogue is a sorted map, so patterns are tried in the byte order of their German keys
  // and the first match wins. The order in which entries are written in the source does not
  // matter; a new key with little literal text can take messages away from keys that sort after
  // it.
  for (const auto& [german, english] : english_catalogue()) {
    // Keys without "%" can match only as a whole, which translated_message has already tried. The
    // length limit keeps out a bare "%1": it would match any message and hand back that same
    // message as its part, so the translation of the parts would never end. "am %1", with 5 bytes,
    // is long enough.
    if (german.find('%') == std::string::npos || german.size() < 4) continue;
    // Each key starts with an empty list, so that leftovers of a failed match cannot raise the
    // count that decides below which placeholders are known.
    std::vector<std::string> parts;
    if (!match(german, message, parts)) continue;
    std::string out;
    for (size_t at = 0; at < english.size(); ++at) {
      // parts.size() serves as the mark for "no placeholder here". A character below "1" after the
      // "%" gives a negative difference, which becomes a huge size_t and is also rejected by the
      // comparison below. The first condition keeps at + 1 within the text.
      const size_t index = at + 1 < english.size() && english[at] == '%'
                               ? static_cast<size_t>(english[at + 1] - '1')
                               : parts.size();
      if (index < parts.size()) {
        // Parts go through the full translation because they may be catalogue texts themselves.
        // This ends, because a key that passed the length test has at least one literal character
        // or a second placeholder beside each part, so a part is shorter than the message it came
        // from.
        out += translated_message(language, parts[index]);
        // Skips the digit; the loop's own step then moves past the placeholder.
        ++at;
      } else {
        out += english[at];
      }
    }
    return out;
  }
  // Differs from an empty translation on purpose: the caller uses the absence to fall back to the
  // original message.
  return std::nullopt;
}

} // namespace

// `german` must be the source text with its "%1" still in place; no pattern is tried here, so a
// message that is already filled in would come back in German. translated_message is the function
// for those.
std::string text_in(Language language, std::string_view german) {
  if (language == Language::English) {
    const Catalogue& entries = english_catalogue();
    // The map's transparent comparison lets find work with the view directly, without building a
    // string. The result is a copy, so the caller may keep or change it.
    if (const auto found = entries.find(german); found != entries.end()) return found->second;
  }
  return std::string(german);
}

// Arguments are inserted as given and are not translated, unlike the parts in translated_message.
// A caller that passes a German word such as "Tage" into an English text has to translate it
// first.
std::string text_in(Language language, std::string_view german, std::initializer_list<std::string> args) {
  const std::string text = text_in(language, german);
  std::string out;
  // The scan runs over the looked-up text and not over `out`, so an argument that itself contains
  // "%1", such as a file name, is inserted literally and not expanded again.
  for (size_t at = 0; at < text.size(); ++at) {
    // args.size() marks an ordinary character, as parts.size() does in by_pattern. A placeholder
    // without an argument stays visible: with two arguments, "%3" is copied as "%3".
    const size_t index =
        at + 1 < text.size() && text[at] == '%' ? static_cast<size_t>(text[at + 1] - '1') : args.size();
    if (index < args.size()) {
      out += *(args.begin() + index);
      ++at;
    } else {
      out += text[at];
    }
  }
  return out;
}

// Meant for messages put together earlier in German and translated when they are shown. A caller
// does not need to know which entry a message came from, but the search may walk the whole
// catalogue, so text_in is the direct way where the source text is at hand.
std::string translated_message(Language language, std::string_view message) {
  // German needs no lookup, and an empty message has nothing to translate; returning here also
  // spares it the walk through the patterns.
  if (language == Language::German || message.empty()) return std::string(message);
  const Catalogue& entries = english_catalogue();
  // The exact entry goes first so that a fixed text is not read as a pattern. It also covers
  // singular forms such as "1 Karte", which have entries of their own beside "%1 Karten".
  if (const auto found = entries.find(message); found != entries.end()) return found->second;
  return by_pattern(language, message).value_or(std::string(message));
}

} // namespace dv
