#include "engine/host/Menus.h"

namespace {

struct Item {
    int id;  // 0: separator
    const char* text;
};

constexpr int kMaxItems = 8;

struct Resource {
    int number;
    const char* title;
    int count;
    Item items[kMaxItems];
};

constexpr Item kSeparator{0, ""};
constexpr Item kClear{kCmdClear, "清除(&A)"};

// An element menu: its format command, a separator and the clear command.
#define ELEMENT_MENU(number, title, id, text)                                                      \
    Resource                                                                                       \
    {                                                                                              \
        number, title, 3,                                                                          \
        {                                                                                          \
            Item{id, text}, kSeparator, kClear                                                     \
        }                                                                                          \
    }

const Resource kMenus[] = {
    {kMenuChartArea,
     "图表区格式",
     8,
     {Item{kCmdFormatChartArea, "图表区格式(&O)"}, kSeparator, Item{kCmdChartType, "图表类型(&T)"},
      Item{kCmdChartOptions, "图表选项(&O)"}, kSeparator,
      Item{kCmdSaveAsPicture, "存为图像文件(&V)"}, Item{kCmdLoadData, "加载数据(&D)"},
      Item{kCmdPrintPreview, "图表打印预览(&P)"}}},
    ELEMENT_MENU(kMenuPlotArea, "绘图区格式", kCmdFormatPlotArea, "绘图区格式(&O)"),
    ELEMENT_MENU(kMenuAxis, "坐标轴格式", kCmdFormatAxis, "坐标轴格式(&C)"),
    ELEMENT_MENU(kMenuDataSeries, "数据系列格式", kCmdFormatDataSeries, "数据系列格式(&O)"),
    ELEMENT_MENU(kMenuDataPoint, "数据点格式", kCmdFormatDataPoint, "数据点格式(&O)"),
    ELEMENT_MENU(kMenuGridlines, "网格线格式", kCmdFormatGridlines, "网格线格式(&O)"),
    ELEMENT_MENU(kMenuAxisTitle, "坐标轴标题格式", kCmdFormatAxisTitle, "坐标轴标题格式(&T)"),
    // The item reads 图标 where the popup reads 图表.
    ELEMENT_MENU(kMenuChartTitle, "图表标题格式", kCmdFormatChartTitle, "图标标题格式(&T)"),
    ELEMENT_MENU(kMenuLegend, "图例格式", kCmdFormatLegend, "图例格式(&O)"),
    ELEMENT_MENU(kMenuLegendEntry, "图例项格式", kCmdFormatLegendEntry, "图例项格式(&O)"),
    ELEMENT_MENU(kMenuLegendKey, "图例项标志格式", kCmdFormatLegendKey, "图例项标志格式(&O)"),
};

#undef ELEMENT_MENU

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
    if (!r) return menu;
    menu.resource = r->number;
    for (int i = 0; i < r->count; ++i) {
        const Item& item = r->items[i];
        CPopupMenuItem m;
        m.id = item.id;
        m.text = item.text;
        m.separator = item.id == 0;
        menu.items.push_back(m);
    }
    return menu;
}

const char* ContextMenuTitle(int nResource)
{
    const Resource* r = Find(nResource);
    return r ? r->title : "";
}
