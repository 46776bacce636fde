/*
 * Holds the chart's context menus as one constant table and builds popups from it on request. Each
 * Resource has a number, a title and a fixed array of items, of which only the first count are
 * used. ELEMENT_MENU fills in the common three-item shape. LoadContextMenu finds a number by
 * linear search and copies its items into a CPopupMenu, translating each non-separator text.
 * ContextMenuTitle returns the stored title untranslated. A number not in the table gives an empty
 * popup or an empty title.
 */
#include "engine/host/Menus.h"

#include "platform/text_translator.h"

namespace {

// Text is the untranslated source string; translation only happens when a menu is loaded.
struct Item {
    int id;  // 0: separator
    const char* text;
};

// The chart-area menu uses all eight slots; a menu with more initialisers than this fails to
// compile.
constexpr int kMaxItems = 8;

struct Resource {
    int number;
    const char* title;
    // count must not exceed the items actually written. Slots past the initialisers are
    // value-initialised with id 0 and a null text, and reading one would build a string from null.
    int count;
    Item items[kMaxItems];
};

// Its empty text is copied as is, because LoadContextMenu skips translation for id 0.
constexpr Item kSeparator{0, ""};
constexpr Item kClear{kCmdClear, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "清除(&A)")};

// An element menu: its format command, a separator and the clear command.
#define ELEMENT_MENU(number, title, id, text)                                                      \
    Resource                                                                                       \
    {                                                                                              \
        number, title, 3,                                                                          \
        {                                                                                          \
            Item{id, text}, kSeparator, kClear                                                     \
        }                                                                                          \
    }

// Each element menu uses ELEMENT_MENU and holds three items; only the chart-area menu is spelled
// out in full.
const Resource kMenus[] = {
    {kMenuChartArea,
     PLOTWELL_TRANSLATE_NOOP("ChartMenus", "图表区格式"),
     8,
     {Item{kCmdFormatChartArea, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "图表区格式(&O)")},
      kSeparator, Item{kCmdChartType, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "图表类型(&T)")},
      Item{kCmdChartOptions, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "图表选项(&O)")}, kSeparator,
      Item{kCmdSaveAsPicture, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "存为图像文件(&V)")},
      Item{kCmdLoadData, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "加载数据(&D)")},
      Item{kCmdPrintPreview, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "图表打印预览(&P)")}}},
    ELEMENT_MENU(kMenuPlotArea, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "绘图区格式"),
                 kCmdFormatPlotArea, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "绘图区格式(&O)")),
    ELEMENT_MENU(kMenuAxis, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "坐标轴格式"), kCmdFormatAxis,
                 PLOTWELL_TRANSLATE_NOOP("ChartMenus", "坐标轴格式(&C)")),
    ELEMENT_MENU(kMenuDataSeries, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "数据系列格式"),
                 kCmdFormatDataSeries, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "数据系列格式(&O)")),
    ELEMENT_MENU(kMenuDataPoint, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "数据点格式"),
                 kCmdFormatDataPoint, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "数据点格式(&O)")),
    ELEMENT_MENU(kMenuGridlines, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "网格线格式"),
                 kCmdFormatGridlines, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "网格线格式(&O)")),
    ELEMENT_MENU(kMenuAxisTitle, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "坐标轴标题格式"),
                 kCmdFormatAxisTitle, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "坐标轴标题格式(&T)")),
    // The item reads 图标 where the popup reads 图表.
    ELEMENT_MENU(kMenuChartTitle, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "图表标题格式"),
                 kCmdFormatChartTitle, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "图标标题格式(&T)")),
    ELEMENT_MENU(kMenuLegend, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "图例格式"), kCmdFormatLegend,
                 PLOTWELL_TRANSLATE_NOOP("ChartMenus", "图例格式(&O)")),
    ELEMENT_MENU(kMenuLegendEntry, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "图例项格式"),
                 kCmdFormatLegendEntry, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "图例项格式(&O)")),
    ELEMENT_MENU(kMenuLegendKey, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "图例项标志格式"),
                 kCmdFormatLegendKey, PLOTWELL_TRANSLATE_NOOP("ChartMenus", "图例项标志格式(&O)")),
};

#undef ELEMENT_MENU

// Linear scan over the table; with duplicate numbers the first entry wins, and a miss gives null.
const Resource* Find(int nResource)
{
    for (const Resource& r : kMenus)
        if (r.number == nResource) return &r;
    return nullptr;
}

}  // namespace

CPopupMenu LoadContextMenu(int nResource)
{
    CPopupMenu menu;
    const Resource* r = Find(nResource);
    // Returning here, before resource is set, leaves the popup at its defaults.
    if (!r) return menu;
    menu.resource = r->number;
    for (int i = 0; i < r->count; ++i) {
        const Item& item = r->items[i];
        CPopupMenuItem m;
        m.id = item.id;
        // An id of 0 is the only thing that marks a separator.
        m.separator = item.id == 0;
        // Translation runs on every call, so each load reflects the current language.
        m.text = m.separator ? std::string(item.text) : TranslateText(trctx::kMenus, item.text);
        menu.items.push_back(m);
    }
    return menu;
}

const char* ContextMenuTitle(int nResource)
{
    const Resource* r = Find(nResource);
    // The title is returned in its untranslated source form, unlike the item texts.
    return r ? r->title : "";
}
