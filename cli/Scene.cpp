/*
 * Turns the chart window and the offscreen services into one JSON document. It covers the client
 * size, chart settings, titles, names and colours, the model's table and layout numbers, and every
 * layer entity with its geometry. It then adds the selection, the editing and undo state, and what
 * the services recorded: messages, dialogs, the last menu, the tooltip, the cursor and the
 * clipboard. Each helper writes a single JSON value at the place set by the Key call before it.
 * The runner calls WriteScene for @scene, and the text ends with a newline.
 */
#include "cli/Scene.h"

#include <algorithm>

#include "cli/Offscreen.h"
#include "engine/entities/ChartEntity.h"
#include "engine/entities/EntityDescription.h"
#include "engine/entities/TextEntity.h"
#include "engine/window/ChartWnd.h"
#include "platform/json/JsonWriter.h"

namespace {
// Missing names are written as JSON null, unlike an empty list, which is written as []. One
// scratch string is reused for each View call.
void WriteNames(CJsonWriter& w, const NameArray* names)
{
    if (!names) {
        w.Null();
        return;
    }
    w.BeginArray();
    std::string scratch;
    for (size_t i = 0; i < names->size(); ++i) w.String(names->View(i, scratch));
    w.EndArray();
}

// As with names, a missing colour list is null rather than an empty array.
void WriteColors(CJsonWriter& w, const ColorArray* colors)
{
    if (!colors) {
        w.Null();
        return;
    }
    w.BeginArray();
    for (COLORREF c : *colors) w.Color(c);
    w.EndArray();
}

// The table is written series by series, each row as long as the category count. For example, 2
// series by 3 categories give [[a,b,c],[d,e,f]]. It is null when there is no table.
void WriteModel(CJsonWriter& w, const CChartModel& t, const CChartLayout& m)
{
    w.BeginObject();
    w.Key("series").Int(t.GetSeriesCount());
    w.Key("categories").Int(t.GetCategoryCount());
    w.Key("values");
    if (double** v = t.GetTable()) {
        w.BeginArray();
        for (int i = 0; i < t.GetSeriesCount(); ++i) {
            w.BeginArray();
            for (int j = 0; j < t.GetCategoryCount(); ++j) w.Number(v[i][j]);
            w.EndArray();
        }
        w.EndArray();
    } else
        w.Null();
    w.Key("min").Number(m.GetMin());
    w.Key("max").Number(m.GetMax());
    w.Key("unit").Number(m.GetUnit());
    w.Key("posUnits").Int(m.GetPosUnits());
    w.Key("negUnits").Int(m.GetNegUnits());
    w.Key("axisTop").Number(m.GetAxisTop());
    w.Key("axisBottom").Number(m.GetAxisBottom());
    w.Key("xValues");
    // Whether m_xValues is empty decides null, while GetXCount decides how many values are
    // written.
    if (!m.m_xValues.empty()) {
        w.BeginArray();
        for (int j = 0; j < m.GetXCount(); ++j) w.Number(m.GetXValue(j));
        w.EndArray();
    } else
        w.Null();
    w.Key("xUnit").Number(m.GetXUnit());
    w.Key("xPosUnits").Int(m.GetXPosUnits());
    w.Key("xNegUnits").Int(m.GetXNegUnits());
    w.Key("xAxisTop").Number(m.GetXAxisTop());
    w.Key("xAxisBottom").Number(m.GetXAxisBottom());
    // The pixel mapping follows, so tests can convert between values and pixels.
    w.Key("unitsPerPixelX").Number(m.GetMapping().GetUnitsPerPixelX());
    w.Key("unitsPerPixelY").Number(m.GetMapping().GetUnitsPerPixelY());
    w.Key("pixelOriginX").Int(m.GetMapping().GetPixelOriginX());
    w.Key("pixelOriginY").Int(m.GetMapping().GetPixelOriginY());
    w.Key("plotWidth").Int(m.GetPlotWidth());
    w.Key("plotHeight").Int(m.GetPlotHeight());
    w.EndObject();
}

void WriteFont(CJsonWriter& w, const LOGFONT& lf)
{
    w.BeginObject();
    // The face name stops at the first NUL or at LF_FACESIZE characters, whichever comes first.
    const char* end = std::find(lf.lfFaceName, lf.lfFaceName + LF_FACESIZE, '\0');
    w.Key("face").String(std::string(lf.lfFaceName, end));
    w.Key("height").Int(lf.lfHeight);
    w.Key("weight").Int(lf.lfWeight);
    w.Key("italic").Bool(lf.lfItalic != 0);
    w.Key("underline").Bool(lf.lfUnderline != 0);
    w.Key("strikeout").Bool(lf.lfStrikeOut != 0);
    w.EndObject();
}

void WriteStrings(CJsonWriter& w, const std::vector<std::string>& strings)
{
    w.BeginArray();
    for (const auto& str : strings) w.String(str);
    w.EndArray();
}

void WriteDialog(CJsonWriter& w, const CRecordedDialog& d)
{
    w.BeginObject();
    w.Key("caption").String(d.caption);
    // File dialogs record their filters; other dialogs record their tabs and the values they
    // showed.
    if (d.file) {
        w.Key("filters");
        WriteStrings(w, d.filters);
    } else {
        w.Key("tabs");
        WriteStrings(w, d.tabs);
        w.Key("shown").BeginObject();
        for (const auto& [key, value] : d.shown) w.Key(key).String(value);
        w.EndObject();
    }
    // Uses the recorded closing word when there is one, as the wizard's finish, next or cancel;
    // otherwise ok or cancel.
    w.Key("result").String(!d.closing.empty() ? d.closing : d.ok ? "ok" : "cancel");
    // A path is written only for an accepted file dialog.
    if (d.file && d.ok) w.Key("path").String(d.path);
    // Only dialogs that set hasPreview, such as chart options, get a preview object.
    if (d.hasPreview) {
        const CRecordedPreview& p = d.preview;
        w.Key("preview").BeginObject();
        w.Key("chartType").Int(p.chartType);
        w.Key("show").Int(static_cast<long long>(p.show));
        w.Key("chartTitle").String(p.chartTitle);
        w.Key("valueTitle").String(p.valueTitle);
        w.Key("categoryTitle").String(p.categoryTitle);
        w.Key("kinds").BeginArray();
        for (int k : p.kinds) w.Int(k);
        w.EndArray();
        w.EndObject();
    }
    w.EndObject();
}

// Writes the fixed properties first, then the value points and pixels from DescribeEntity. A text
// entity adds its text, font and text colour. The description's extra numbers and strings come
// last, each under its own key.
void WriteEntity(CJsonWriter& w, const CPaintContext& ctx, const CChartEntity& e)
{
    w.BeginObject();
    w.Key("id").Int(e.GetId());
    w.Key("class").String(e.GetClassName());
    w.Key("kind").Int(e.GetElementKind());
    w.Key("series").Int(e.GetSeriesIndex());
    w.Key("category").Int(e.GetCategoryIndex());
    w.Key("value").Number(e.GetValue());
    w.Key("visible").Bool(e.IsVisible());
    w.Key("selection").Int(e.GetSelectionState());
    w.Key("lineColor").Color(e.GetLineColorRef());
    w.Key("fillColor").Color(e.GetFillColorRef());
    w.Key("penStyle").Int(e.GetPenStyle());
    w.Key("penWidth").Int(e.GetPenWidth());
    w.Key("borderShown").Bool(e.IsBorderShown());
    w.Key("noFill").Bool(e.IsNoFill());

    CEntityDescription d;
    DescribeEntity(e, ctx, d);
    w.Key("points").BeginArray();
    for (const auto& p : d.points) w.BeginArray().Number(p.x).Number(p.y).EndArray();
    w.EndArray();
    w.Key("pixels").BeginArray();
    for (const POINT& px : d.pixels) w.BeginArray().Int(px.x).Int(px.y).EndArray();
    w.EndArray();
    if (d.hasText) w.Key("text").String(d.text);
    // Font and text colour are written only for text entities.
    if (auto* t = dynamic_cast<const CTextEntity*>(&e)) {
        w.Key("font");
        WriteFont(w, t->GetFont());
        w.Key("textColor").Color(t->GetTextColor());
    }
    for (const auto& [key, value] : d.numbers) w.Key(key).Number(value);
    for (const auto& [key, value] : d.strings) w.Key(key).String(value);
    w.EndObject();
}
}  // namespace

std::string WriteScene(CChartWnd& wnd, const COffscreenServices& svc)
{
    CJsonWriter w;
    w.BeginObject();
    w.Key("client")
        .BeginObject()
        .Key("width")
        .Int(svc.m_size.cx)
        .Key("height")
        .Int(svc.m_size.cy)
        .EndObject();
    w.Key("chartType").Int(wnd.GetChartType());
    w.Key("show").Int(static_cast<long long>(wnd.GetShow()));
    w.Key("textHeight").Int(wnd.GetTextHeight());
    const CChartMargins& margins = wnd.GetMargins();
    w.Key("margins").BeginObject();
    w.Key("left").Int(margins.m_nMarginLeft).Key("right").Int(margins.m_nMarginRight);
    w.Key("top").Int(margins.m_nMarginTop).Key("bottom").Int(margins.m_nMarginBottom);
    w.EndObject();
    w.Key("titles").BeginObject();
    w.Key("chart").String(wnd.GetChartTitle());
    w.Key("valueAxis").String(wnd.GetDataAxisLabel());
    w.Key("categoryAxis").String(wnd.GetSortAxisLabel());
    w.EndObject();
    w.Key("chartAreaColor").Color(wnd.GetChartRgnBck());
    w.Key("plotAreaColor").Color(wnd.GetDrawRgnBck());
    w.Key("seriesNames");
    WriteNames(w, wnd.GetNames().GetSeriesNames());
    w.Key("categoryLabels");
    WriteNames(w, wnd.GetNames().GetSortAxisSigns());
    w.Key("seriesColors");
    WriteColors(w, wnd.GetNames().GetSeriesColors());
    w.Key("categoryColors");
    WriteColors(w, wnd.GetNames().GetCategoryColors());
    w.Key("model");
    // The model is dereferenced without a check, so the window must have one.
    WriteModel(w, *wnd.GetModel(), wnd.LayoutResults());

    w.Key("entities").BeginArray();
    // A single paint context is taken and used to describe every entity.
    const CPaintContext ctx = wnd.GetPaintContext();
    wnd.GetLayers().ForEach([&](CChartEntity* e) { WriteEntity(w, ctx, *e); });
    w.EndArray();

    w.Key("selection").BeginArray();
    // Lists the selected entities by the same id the entity objects carry.
    wnd.GetSelection().ForEach([&](CChartEntity* e) { w.Int(e->GetId()); });
    w.EndArray();

    w.Key("editing");
    // Null when nothing is being edited.
    if (wnd.GetEditEntity())
        w.BeginObject()
            .Key("target")
            .Int(wnd.GetEditTarget())
            .Key("entity")
            .Int(wnd.GetEditEntity()->GetId())
            .EndObject();
    else
        w.Null();

    w.Key("canUndo").Bool(wnd.CanUndo());
    w.Key("canRedo").Bool(wnd.CanRedo());
    w.Key("undoText");
    // Null when there is no undo name.
    if (const auto text = wnd.UndoName())
        w.String(*text);
    else
        w.Null();

    w.Key("messages").BeginArray();
    for (const auto& m : svc.m_messages)
        w.BeginObject().Key("caption").String(m.caption).Key("text").String(m.text).EndObject();
    w.EndArray();

    w.Key("dialogs").BeginArray();
    for (const auto& d : svc.m_dialogs) WriteDialog(w, d);
    w.EndArray();

    w.Key("menu");
    // Null unless a context menu was recorded, with its resource and items.
    if (svc.m_lastMenu.valid) {
        w.BeginObject().Key("resource").Int(svc.m_lastMenu.resource);
        w.Key("items").BeginArray();
        for (const auto& item : svc.m_lastMenu.items)
            w.BeginObject()
                .Key("id")
                .Int(item.id)
                .Key("text")
                .String(item.text)
                .Key("enabled")
                .Bool(item.enabled)
                .EndObject();
        w.EndArray();
        w.EndObject();
    } else
        w.Null();
    w.Key("tooltip");
    if (svc.m_tooltip)
        w.String(*svc.m_tooltip);
    else
        w.Null();
    // The cursor is written as its integer value.
    w.Key("cursor").Int(static_cast<int>(svc.m_cursor));

    // What Ctrl+C put on the clipboard: its formats and the picture's size.
    w.Key("clipboard");
    // The two formats are always listed together, with the copied picture's size; the value is
    // null when nothing was copied.
    if (svc.m_clipboard)
        w.BeginObject()
            .Key("formats")
            .BeginArray()
            .String("image/png")
            .String("image/svg+xml")
            .EndArray()
            .Key("width")
            .Int(svc.m_clipboard->width)
            .Key("height")
            .Int(svc.m_clipboard->height)
            .EndObject();
    else
        w.Null();
    w.EndObject();
    return w.str() + "\n";
}
