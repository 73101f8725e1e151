#pragma once
// The interface language.

namespace dv {

enum class Language { German, English };

} // namespace dv
