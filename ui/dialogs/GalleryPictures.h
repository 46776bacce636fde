// Pictures of the 26 gallery subtypes, drawn by the chart engine itself from a small fixed table:
// an up look and a focus look (sunken, highlighted frame) per type and size, made once.
#pragma once

#include <QImage>
#include <QSize>

// The picture of chart type nType (1..26) at size; bFocus: the look of the selected button.
const QImage& GalleryPicture(int nType, QSize size, bool bFocus);
// The chart alone, without a button frame (for picture sheets).
QImage RenderGalleryChart(int nType, QSize size);
