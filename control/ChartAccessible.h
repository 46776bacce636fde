// The chart window for assistive tools (screen readers): a QAccessibleInterface tree over the
// chart's elements, read from the chart through its const accessors.
//
//   chart window        Chart      name: the chart title shown, else "图表"
//     title             StaticText name: its text (chart title, value-axis title, category-axis
//                                  title, as shown)
//     axis              Grouping   name: the axis' title text ("数值轴", "分类轴" by default);
//                                  description: its tick labels
//     legend            List       name: "图例"; children: its entries (ListItem, their names)
//     series            List       name: the series name; children: its points
//       point           ListItem   name: "系列1, 1: 12.5" (series, category, value as the data
//                                  labels write it); value text: "12.5"
//     in-place editor   EditableText (the editor's own interface, while it is open)
//
// Every element is focusable and selectable; the one the chart has selected is selected, and
// focused while the window has the focus (a whole selected series is its series node; the axis
// labels are their axis; a data label is its point; the chart and plot areas are the chart).
#pragma once

#include <functional>

#include "engine/host/WindowServices.h"

class CChartWindowWidget;
class QAccessibleEvent;

// Makes the tree the interface of every chart window (the first call installs the factory).
void InstallChartAccessibility();

// What the chart window heard of, told to the assistive tools: a new selection as Focus (while
// the window has the focus) and Selection on its element, an edited title as NameChanged, a
// dragged value as ValueChanged and NameChanged on its point. Nothing while no tool listens and
// no observer is set.
void NotifyChartAccessibility(CChartWindowWidget& window, EChartChange kind);

// Hears every event the tree sends, before the assistive tools do, whether or not one listens
// (Qt passes events on only while a tool is active, which a headless run never has). Empty:
// none. For logs and tests.
using ChartAccessibilityObserver = std::function<void(QAccessibleEvent& event)>;
void SetChartAccessibilityObserver(ChartAccessibilityObserver observer);
