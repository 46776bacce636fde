// The names of the undo steps: every text the history shows, in one table, translated with the
// others in the context ChartEditSteps.
#pragma once

#include "platform/text_translator.h"

namespace editstr {

inline constexpr const char* kStepNames[] = {
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "拖动数值"),          // value drag
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "拉出扇区"),          // pie pull
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "移动标题"),          // title move
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "移动图例"),          // legend move
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "移动绘图区"),        // plot-area move
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "调整绘图区大小"),    // plot-area resize
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "编辑标题"),          // in-place title edit
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "设置图表标题格式"),  // format dialogs ...
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "设置坐标轴标题格式"),
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "设置坐标轴格式"),
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "设置图表区格式"),
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "设置绘图区格式"),
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "设置网格线格式"),
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "设置数据系列格式"),
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "设置数据点格式"),
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "设置图例格式"),
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "设置图例项格式"),
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "设置图例项标志格式"),
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "清除"),          // clear
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "删除系列"),      // series deletion
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "更改图表类型"),  // chart wizard
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "设置图表选项"),  // chart options
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "加载数据"),      // load data
    PLOTWELL_TRANSLATE_NOOP("ChartEditSteps", "更改数值"),      // value key step
};

}  // namespace editstr
