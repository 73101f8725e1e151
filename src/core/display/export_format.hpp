#pragma once
// Which format an export of the main display takes: rich text or plain text.
#include <string_view>

namespace dv {

// The filters of the export dialog, numbered from 1: "Text Dateien", "All Files", "RTF-Files".
inline constexpr int kExportRtfFilter = 3;

// A name ending in ".rtf" or ".txt" (any case) gets that format, whatever the filter; any other
// name takes rich text with the RTF filter and plain text with the other two.
bool export_as_rtf(std::string_view path, int filter_index);

} // namespace dv
