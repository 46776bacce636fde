// Dialog resources of the format dialogs, the chart wizard and the chart options: every size and position in dialog units.
#include "ui/dialogs/DialogResources.h"

#include <array>

#include "engine/host/FormatDialogs.h"

namespace {

using K = EControlKind;

// The face of every template below except the chart wizard and its gallery page, which use
// kSystemFace; DialogFont installs the font substitutions before it builds a QFont from this name.
constexpr const char* kFace = "宋体";
// The point size for the same templates. DialogFont turns it into pixels with MulDiv(points,
// LogicalDpiY(), 72), so 10 pt at 96 dpi gives (960+36)/72 = 13 px, and the dialog units that
// scale every x, y, cx and cy come from that font's metrics.
constexpr int kPoints = 10;

// ---- Format dialogs ----------------------------------------------------------------------------

// Most format dialogs share one body: the sheet's placeholder and the two closing buttons.
constexpr std::array<CControlTemplate, 3> FormatDialogBody(int nPlaceholder)
{
    // The placeholder comes first and is hidden, so FormatDialogPlaceholderId finds it and the
    // sheet goes over its rect. Its right edge, 5+272 = 277, lines up with Cancel's 235+42. OK
    // ends at 186+42 = 228, seven units before Cancel, all inside the 282 by 233 dialogs that use
    // this body.
    return {{
        {K::kPlaceholder, nPlaceholder, "", 5, 3, 272, 207, false},
        {K::kDefPushButton, kIdcOk, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "确定"), 186, 213, 42,
         14},
        {K::kPushButton, kIdcCancel, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "取消"), 235, 213, 42,
         14},
    }};
}

// The argument is the placeholder's control id, not a resource number. Control ids are looked up
// per built dialog, so 250 or 248 here do not clash with kDlgPictureSize or kDlgChartWizard.
constexpr auto kChartTitleControls = FormatDialogBody(250);
constexpr auto kAxisTitleControls = FormatDialogBody(237);
constexpr auto kAxisControls = FormatDialogBody(248);
constexpr auto kChartAreaControls = FormatDialogBody(253);
constexpr auto kGridlineControls = FormatDialogBody(251);
constexpr auto kDataPointControls = FormatDialogBody(252);
constexpr auto kSeriesControls = FormatDialogBody(249);
constexpr auto kLegendControls = FormatDialogBody(254);
constexpr auto kLegendKeyControls = FormatDialogBody(256);

// Written out rather than made by FormatDialogBody because its geometry differs: the placeholder
// is 206 high, the buttons sit at y 210, and OK ends at 191+42 = 233, two units before Cancel, in
// a 283 by 231 dialog.
const CControlTemplate kPlotAreaControls[] = {
    {K::kPlaceholder, 228, "", 5, 3, 272, 206, false},
    {K::kDefPushButton, kIdcOk, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "确定"), 191, 210, 42, 14},
    {K::kPushButton, kIdcCancel, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "取消"), 235, 210, 42, 14},
};

// A taller body for the 283 by 247 legend item dialog: the buttons sit at y 227 below a 215-high
// placeholder, whose right edge 5+273 = 278 matches Cancel's 236+42.
const CControlTemplate kLegendItemControls[] = {
    {K::kPlaceholder, 255, "", 5, 3, 273, 215, false},
    {K::kDefPushButton, kIdcOk, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "确定"), 189, 227, 42, 14},
    {K::kPushButton, kIdcCancel, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "取消"), 236, 227, 42, 14},
};

// ---- Pattern page and its panes ----------------------------------------------------------------

// The page is wider than the sheet that shows it: the right placeholder sits where the area pane
// fits inside the sheet, as far from the right edge as the border pane is from the left, and the
// "示例" group keeps to the border pane's width below it.

const CControlTemplate kPatternPageControls[] = {
    {K::kPlaceholder, kIdcLeftPlaceholder, "", 7, 2, 137, 142, false},
    {K::kPlaceholder, kIdcRightPlaceholder, "", 136, 2, 133, 185, false},
    {K::kGroupBox, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "示例"), 9, 147, 116, 41},
};

// BuildDialogControls starts a QButtonGroup at the kRadioFirst entry and adds each following radio
// with the next id, so Auto, None and Custom get 0, 1 and 2; the "border" key goes on the first
// radio. The combos' cy of 80 and 90 only sets how far the list drops, because the closed field
// takes its size hint's height. The last entry is built hidden at the pane's corner.
const CControlTemplate kBorderPaneControls[] = {
    {K::kGroupBox, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "边框"), 2, 2, 116, 130},
    {K::kRadioFirst, kIdcBorderAuto, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "自动"), 12, 16, 60,
     10, true, "border"},
    {K::kRadio, kIdcBorderNone, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "无"), 12, 30, 60, 10},
    {K::kRadio, kIdcBorderCustom, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "自定义"), 12, 44, 60,
     10},
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "样式："), 12, 67, 26, 8},
    {K::kLineSampleCombo, kIdcLineStyleList, "", 40, 64, 70, 80, true, "lineStyle"},
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "颜色："), 12, 89, 26, 8},
    {K::kColorButton, kIdcBorderColor, "Color", 40, 86, 70, 14, true, "borderColor"},
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "粗细："), 12, 111, 26, 8},
    {K::kLineSampleCombo, kIdcLineWidthList, "", 40, 108, 70, 90, true, "lineWidth"},
    {K::kPushButton, kIdcFocusSink, "", 0, 0, 4, 4, false},
};

// Its radios reuse the border pane's ids 223 and 224. Each pane is built from its own template
// into its own CDialogControls, so Find cannot confuse them. Auto and None form a fresh group with
// ids 0 and 1. The frame spans 8 to 119 inside the group box, which ends at 125.
const CControlTemplate kAreaPaneControls[] = {
    {K::kGroupBox, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "区域"), 2, 2, 123, 168},
    {K::kRadioFirst, kIdcAreaAuto, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "自动"), 29, 22, 40, 10,
     true, "area"},
    {K::kRadio, kIdcAreaNone, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "无"), 74, 22, 40, 10},
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "颜色："), 9, 43, 40, 8},
    // The palette made over the frame takes its key.
    {K::kFramedStatic, kIdcPaletteFrame, "", 8, 58, 111, 102, true, "areaColor"},
};

// ---- Font page ---------------------------------------------------------------------------------

const CControlTemplate kFontPageControls[] = {
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "字体："), 24, 7, 60, 8},
    {K::kSimpleCombo, kIdcFaceList, "", 24, 17, 110, 60, true, "face"},
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "字形："), 140, 7, 60, 8},
    {K::kSimpleCombo, kIdcStyleList, "", 140, 17, 70, 60, true, "style"},
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "字号："), 216, 7, 49, 8},
    {K::kSimpleCombo, kIdcSizeList, "", 216, 17, 49, 60, true, "size"},
    {K::kGroupBox, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "预览"), 24, 81, 241, 47},
    {K::kColorLabel, kIdcSample, "Vantrel", 62, 91, 163, 34},
    {K::kGroupBox, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "效果"), 24, 134, 241, 51},
    {K::kCheckBox, kIdcStrikeOut, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "删除线"), 36, 149, 60,
     10, true, "strikeout"},
    {K::kCheckBox, kIdcUnderline, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "下划线"), 36, 166, 60,
     10, true, "underline"},
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "颜色"), 130, 152, 24, 8},
    {K::kColorButton, kIdcTextColor, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "颜色"), 156, 149, 70,
     14, true, "textColor"},
};

// ---- Legend item name page ---------------------------------------------------------------------

const CControlTemplate kLegendItemTitleControls[] = {
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "图例项名称："), 14, 14, 100,
     8},
    {K::kEdit, kIdcLegendItemName, "", 14, 26, 241, 14, true, "name"},
};

// ---- Picture-size dialog ----------------------------------------------------------------------

const CControlTemplate kPictureSizeControls[] = {
    {K::kDefPushButton, kIdcOk, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "下一步"), 46, 120, 38, 14},
    {K::kPushButton, kIdcCancel, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "取消"), 94, 120, 38, 14},
    {K::kGroupBox, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "尺寸(单位:象素)"), 7, 7,
     191, 104},
    {K::kRadioFirst, kIdcSize1600, "1600*1200", 23, 25, 60, 10, true, "size"},
    {K::kRadio, kIdcSize1024, "1024*768", 23, 44, 60, 10},
    {K::kRadio, kIdcSize800, "800*600", 23, 63, 60, 10},
    {K::kRadio, kIdcSize320, "320*240", 23, 82, 60, 10},
    {K::kRadio, kIdcSizeCustom, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "自定义"), 102, 25, 50, 10},
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "长："), 112, 44, 18, 8},
    {K::kEdit, kIdcPictureWidth, "", 132, 42, 50, 14, true, "width"},
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "宽："), 112, 63, 18, 8},
    {K::kEdit, kIdcPictureHeight, "", 132, 61, 50, 14, true, "height"},
    // Says why a custom size is refused; empty while the entries are whole numbers in range.
    {K::kStatic, kIdcPictureSizeMessage, "", 102, 80, 92, 27},
};

// ---- Chart wizard and its gallery page ---------------------------------------------------------

constexpr const char* kSystemFace = "System";

// The buttons are listed Finish, Cancel, Next, Back, but they are laid out left to right as Cancel
// 38, Back 83, Next 128 and Finish 173. Each is 42 wide with 3-unit gaps, so the last ends at 215,
// inside the placeholder that runs from 4 to 228.
const CControlTemplate kChartWizardControls[] = {
    {K::kPlaceholder, kIdcWizardPlaceholder, "", 4, 3, 224, 182, false},
    {K::kDefPushButton, kIdcOk, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "完成"), 173, 195, 42, 13},
    {K::kPushButton, kIdcCancel, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "取消"), 38, 195, 42, 13},
    {K::kPushButton, kIdcWizardNext, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "下一步"), 128, 195,
     42, 13},
    {K::kPushButton, kIdcWizardBack, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "上一步"), 83, 195, 42,
     13},
};

// The six places only mark where the subtype buttons go; the page hides them.
const CControlTemplate kChartTypePageControls[] = {
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "图表类型(&C):"), 14, 18, 61,
     8},
    {K::kListBox, kIdcFamilyList, "", 14, 30, 61, 114, true, "family"},
    {K::kStatic, kIdcSubtypeLabel, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "子图表类型(&T):"), 103,
     20, 110, 8},
    // The subtype buttons made over the places take the first place's key.
    {K::kPlaceholder, kIdcTypePlace1 + 0, "Radio1", 103, 34, 53, 54, true, "subtype"},
    {K::kPlaceholder, kIdcTypePlace1 + 1, "Radio2", 159, 34, 53, 54},
    {K::kPlaceholder, kIdcTypePlace1 + 2, "Radio3", 215, 34, 53, 54},
    {K::kPlaceholder, kIdcTypePlace1 + 3, "Radio4", 103, 89, 53, 54},
    {K::kPlaceholder, kIdcTypePlace1 + 4, "Radio5", 159, 89, 53, 54},
    {K::kPlaceholder, kIdcTypePlace1 + 5, "Radio6", 215, 89, 53, 54},
    {K::kStatic, kIdcTypeDescription, "", 106, 153, 162, 36},
};

// ---- Chart options and its pages -----------------------------------------------------------------

const CControlTemplate kChartOptionControls[] = {
    {K::kDefPushButton, kIdcOk, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "确定"), 199, 181, 47, 14},
    {K::kPushButton, kIdcCancel, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "取消"), 253, 181, 47, 14},
    {K::kPlaceholder, kIdcOptionPages, "", 7, 7, 189, 167, false},
    {K::kPlaceholder, kIdcOptionPreview, "", 202, 23, 178, 142, false},
};

// Each option page is 183 by 150 units, which fits inside the 189 by 167 kIdcOptionPages
// placeholder of the chart options dialog. The label and edit pairs repeat every 34 units: labels
// at 12, 46 and 80, edits at 23, 57 and 91. The edit ids 217 and 218 equal the axis page's check
// boxes, but lookups are per built template.
const CControlTemplate kOptionTitleControls[] = {
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "图表标题："), 12, 12, 120, 8},
    {K::kEdit, kIdcChartTitleEdit, "", 12, 23, 158, 14, true, "chartTitle"},
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "分类 (X) 轴："), 12, 46, 120,
     8},
    {K::kEdit, kIdcCategoryTitleEdit, "", 12, 57, 158, 14, true, "categoryTitle"},
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "数值 (Y) 轴："), 12, 80, 120,
     8},
    {K::kEdit, kIdcValueTitleEdit, "", 12, 91, 158, 14, true, "valueTitle"},
};

// Check boxes join no button group, since BuildDialogControls groups only radios. Each keeps its
// own key, and they sit 16 units apart at y 28 and 44.
const CControlTemplate kOptionAxisControls[] = {
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "主坐标轴"), 12, 12, 120, 8},
    {K::kCheckBox, kIdcCategoryAxisCheck, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "分类 (X) 轴"),
     22, 28, 120, 10, true, "categoryAxis"},
    {K::kCheckBox, kIdcValueAxisCheck, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "数值 (Y) 轴"), 22,
     44, 120, 10, true, "valueAxis"},
};

// The two headings carry no "&", so the buddy pass in BuildDialogControls skips them. Each check
// box sits 14 units below its heading: 12 to 26, and 48 to 62.
const CControlTemplate kOptionGridLineControls[] = {
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "分类 (X) 轴"), 12, 12, 120,
     8},
    {K::kCheckBox, kIdcCategoryGridCheck, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "主要网格线"), 22,
     26, 120, 10, true, "categoryGridlines"},
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "数值 (Y) 轴"), 12, 48, 120,
     8},
    {K::kCheckBox, kIdcValueGridCheck, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "主要网格线"), 22,
     62, 120, 10, true, "valueGridlines"},
};

// A single check box, whose object name "legend" is the page's only key.
const CControlTemplate kOptionLegendControls[] = {
    {K::kCheckBox, kIdcLegendCheck, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "显示图例"), 12, 12,
     120, 10, true, "legend"},
};

// The two radios form one group, with id 0 for none and 1 for value. Their control ids 223 and 224
// repeat ids used by the area pane and the chart options dialog, each in its own template.
const CControlTemplate kOptionDataSignControls[] = {
    {K::kStatic, kIdcStatic, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "数据标志"), 12, 12, 120, 8},
    {K::kRadioFirst, kIdcDataLabelsNone, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "无"), 22, 28, 100,
     10, true, "dataLabels"},
    {K::kRadio, kIdcDataLabelsValue, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "显示值"), 22, 44, 100,
     10},
};

// ---- Resource table ----------------------------------------------------------------------------

const CDialogTemplate kTemplates[] = {
    {kDlgChartTitleFormat, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "图标标题格式"), 282, 233, kFace,
     kPoints, kChartTitleControls},
    {kDlgAxisTitleFormat, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "坐标轴标题格式"), 282, 233,
     kFace, kPoints, kAxisTitleControls},
    {kDlgAxisFormat, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "坐标轴格式"), 282, 233, kFace,
     kPoints, kAxisControls},
    {kDlgChartAreaFormat, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "图表区格式"), 282, 233, kFace,
     kPoints, kChartAreaControls},
    {kDlgPlotAreaFormat, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "绘图区格式"), 283, 231, kFace,
     kPoints, kPlotAreaControls},
    {kDlgGridlineFormat, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "网格线格式"), 282, 233, kFace,
     kPoints, kGridlineControls},
    {kDlgDataPointFormat, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "数据点格式"), 282, 233, kFace,
     kPoints, kDataPointControls},
    {kDlgSeriesFormat, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "数据系列格式"), 282, 233, kFace,
     kPoints, kSeriesControls},
    {kDlgLegendFormat, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "图例格式"), 282, 233, kFace,
     kPoints, kLegendControls},
    {kDlgLegendItemFormat, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "图例项格式"), 283, 247, kFace,
     kPoints, kLegendItemControls},
    {kDlgLegendKeyFormat, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "图例项标志格式"), 282, 233,
     kFace, kPoints, kLegendKeyControls},

    {kDlgPatternPage, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "图案"), 303, 196, kFace, kPoints,
     kPatternPageControls},
    {kDlgBorderPane, "", 120, 134, kFace, kPoints, kBorderPaneControls},
    {kDlgAreaPane, "", 129, 171, kFace, kPoints, kAreaPaneControls},
    {kDlgFontPage, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "字体"), 286, 191, kFace, kPoints,
     kFontPageControls},
    {kDlgLegendItemTitlePage, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "图例项名称"), 285, 210,
     kFace, kPoints, kLegendItemTitleControls},

    {kDlgPictureSize, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "图像尺寸"), 205, 141, kFace, kPoints,
     kPictureSizeControls},
    {kDlgChartWizard, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "图表向导"), 233, 215, kSystemFace,
     10, kChartWizardControls},
    // The page's font is smaller than the wizard's, so that what it holds fits the wizard's sheet.
    {kDlgChartTypePage, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "标准类型"), 288, 218, kSystemFace,
     7, kChartTypePageControls},
    {kDlgChartOption, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "图表选项"), 387, 202, kFace, kPoints,
     kChartOptionControls},
    {kDlgOptionTitle, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "标题"), 183, 150, kFace, kPoints,
     kOptionTitleControls},
    {kDlgOptionAxis, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "坐标轴"), 183, 150, kFace, kPoints,
     kOptionAxisControls},
    {kDlgOptionGridLine, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "网格线"), 183, 150, kFace,
     kPoints, kOptionGridLineControls},
    {kDlgOptionLegend, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "图例"), 183, 150, kFace, kPoints,
     kOptionLegendControls},
    {kDlgOptionDataSign, PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "数据标志"), 183, 150, kFace,
     kPoints, kOptionDataSignControls},
};

}  // namespace

// A linear scan of kTemplates in table order; if two entries shared a resource number, only the
// earlier could be returned. The pointer refers to static data and stays valid for the program's
// lifetime.
const CDialogTemplate* FindDialogTemplate(int nResource)
{
    for (const CDialogTemplate& t : kTemplates)
        if (t.nResource == nResource) return &t;
    return nullptr;
}

// An unknown resource and a resource without a placeholder, such as the border pane, both give 0,
// so callers cannot tell them apart.
int FormatDialogPlaceholderId(int nResource)
{
    const CDialogTemplate* tmpl = FindDialogTemplate(nResource);
    if (!tmpl) return 0;
    // The first placeholder in control order wins. For the format dialogs that is the sheet's
    // placeholder; for the wizard it is kIdcWizardPlaceholder; for the gallery page it is
    // kIdcTypePlace1; for chart options it is kIdcOptionPages, which follows two buttons, so the
    // later kIdcOptionPreview is never returned.
    for (const CControlTemplate& c : tmpl->controls)
        if (c.kind == EControlKind::kPlaceholder) return c.nId;
    return 0;
}
