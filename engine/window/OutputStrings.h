// UI texts of printing and picture export.
#pragma once

#include "platform/text_translator.h"

namespace outstr {

// Save As for an exported picture: the filters in order, the default extension and name.
inline constexpr const char* kFilterBmp =
    PLOTWELL_TRANSLATE_NOOP("ChartOutputs", "Pic Files (*.bmp)");
inline constexpr const char* kFilterPng =
    PLOTWELL_TRANSLATE_NOOP("ChartOutputs", "PNG Files (*.png)");
inline constexpr const char* kFilterSvg =
    PLOTWELL_TRANSLATE_NOOP("ChartOutputs", "SVG Files (*.svg)");
inline constexpr const char* kFilterPdf =
    PLOTWELL_TRANSLATE_NOOP("ChartOutputs", "PDF Files (*.pdf)");
inline constexpr const char* kFilterAll = PLOTWELL_TRANSLATE_NOOP("ChartOutputs", "All Files (*)");
inline constexpr const char* kDefaultExt = ".bmp";
inline constexpr const char* kDefaultName = "Chart";

// The picture could not be written (%s: the path).
inline constexpr const char* kWriteFailed =
    PLOTWELL_TRANSLATE_NOOP("ChartOutputs", "创建文件%s失败");
inline constexpr const char* kWriteFailedCaption =
    PLOTWELL_TRANSLATE_NOOP("ChartOutputs", "写文件错误");

// The print preview window and the printing window.
inline constexpr const char* kPreviewCaption =
    PLOTWELL_TRANSLATE_NOOP("ChartOutputs", "Tabrix Chart打印预览");
// The previews close action.
inline constexpr const char* kPreviewClose = PLOTWELL_TRANSLATE_NOOP("ChartOutputs", "关闭");
inline constexpr const char* kPrintCaption =
    PLOTWELL_TRANSLATE_NOOP("ChartOutputs", "Plotwell打印预览");

}  // namespace outstr
