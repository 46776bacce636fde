// UI texts of printing and picture export.
#pragma once

namespace outstr {

// Save As for an exported picture: the filters in order, the default extension and name.
inline constexpr const char* kFilterBmp = "Pic Files (*.bmp)";
inline constexpr const char* kFilterPng = "PNG Files (*.png)";
inline constexpr const char* kFilterSvg = "SVG Files (*.svg)";
inline constexpr const char* kFilterPdf = "PDF Files (*.pdf)";
inline constexpr const char* kFilterAll = "All Files (*)";
inline constexpr const char* kDefaultExt = ".bmp";
inline constexpr const char* kDefaultName = "Chart";

// The picture could not be written (%s: the path).
inline constexpr const char* kWriteFailed = "创建文件%s失败";
inline constexpr const char* kWriteFailedCaption = "写文件错误";

// The print preview window and the printing window.
inline constexpr const char* kPreviewCaption = "Tabrix Chart打印预览";
inline constexpr const char* kPrintCaption = "Plotwell打印预览";

}  // namespace outstr
