// Pictures of a chart window in the four export formats: BMP and PNG pixels, SVG and PDF
// vectors (shapes stay shapes, text stays text). The same drawing in every format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CChartWnd;

enum class EPictureFormat { kBmp, kPng, kSvg, kPdf };

// The format a path names by its extension (.bmp, .png, .svg, .pdf, in any case); anything
// else is a bitmap.
EPictureFormat PictureFormatOfPath(const std::string& path);
// True when the path's extension is one of the four.
bool IsPictureExtension(const std::string& path);

// Draws the window (laid out and built at width x height) into file bytes of that format.
// bWindow: the window's own look (grey background, selection marks); otherwise the exported
// picture (white background, chart only). False (bytes untouched) when nothing could be made.
bool EncodePicture(CChartWnd& wnd, int width, int height, bool bWindow, EPictureFormat format,
                   std::vector<std::uint8_t>& bytes);

// The exported picture written to path in the format of its extension. False when nothing was
// written (no file is left behind half written).
bool WritePictureFile(const std::string& path, CChartWnd& wnd, int width, int height);
