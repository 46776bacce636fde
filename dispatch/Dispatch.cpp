/*
 * Holds the chart's dispatch interface as one table. Each entry binds a DISPID, a name, help text,
 * typed parameters and a result type to a lambda that forwards to the target's chart window, or to
 * its about box. Callers look a member up by DISPID or by name, both linear searches of the same
 * table. CallDispMember then checks the argument count and converts each argument to its
 * parameter's type before it runs the lambda, and every failure comes back as a status and message
 * in CDispResult. DescribeDispatchJson writes the table, with the library, class and events
 * identifiers, as JSON.
 */
#include "dispatch/Dispatch.h"

#include <limits>
#include <variant>

#include "dispatch/PlotwellIds.h"
#include "engine/window/ChartWnd.h"
#include "platform/json/JsonWriter.h"

namespace {

using Args = std::span<const CDispValue>;
using T = EDispType;

// BOOL is the integer boolean type; AsBool's result becomes exactly TRUE or FALSE.
BOOL B(const CDispValue& v)
{
    return v.AsBool() ? TRUE : FALSE;
}

CDispValue Result(BOOL b)
{
    // Any non-zero BOOL counts as true, so a member that returns 2 still reports true.
    return CDispValue::Bool(b != FALSE);
}

// Colours and flag words travel as signed 32-bit numbers; the engine keeps their bits.
DWORD Bits(const CDispValue& v)
{
    // The cast keeps the bits: -1 becomes 0xFFFFFFFF, and a colour such as 0x00FF8000 passes
    // unchanged.
    return static_cast<DWORD>(v.AsLong());
}

CChartWnd& W(IDispatchTarget& t)
{
    return t.DispatchChart();
}

const std::vector<CDispMember>& Table()
{
    // A function-local static built once, on first use; its order is the search order and the
    // order DescribeDispatchJson publishes. The lambdas read a[i] by position and type, relying on
    // CallDispMember having already matched the count and converted each argument.
    static const std::vector<CDispMember> table = {
        {kDispidReadDataFile,
         "ReadDataFile",
         "Loads a data file into the table: a local path when bReadFromFile is TRUE, otherwise a "
         "web address that is downloaded first; TRUE when the data was loaded",
         {{"szFilePath", T::kString}, {"bReadFromFile", T::kBool}},
         T::kBool,
         [](IDispatchTarget& t, Args a) {
             // Here a[0] is already a string and a[1] a bool, since Coerce accepts only the exact
             // type for these.
             return Result(W(t).ReadDataFile(a[0].AsString(), B(a[1])));
         }},
        {kDispidCreateChart,
         "CreateChart",
         "Builds the picture from the current state and repaints",
         {},
         T::kEmpty,
         [](IDispatchTarget& t, Args) { return W(t).CreateChart(), CDispValue(); }},
        {kDispidSetChartType,
         "SetChartType",
         "Sets the chart type number (1 to 35); shown at the next CreateChart",
         {{"nChartType", T::kShort}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) {
             // The comma operator runs the void member and then yields an empty value as the
             // result.
             return W(t).SetChartType(a[0].AsShort()), CDispValue();
         }},
        {kDispidSetSelectedLegendItem,
         "SetSelectedLegendItem",
         "Sets the text of the selected legend entry or title (until the next rebuild)",
         {{"ItemName", T::kString}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) {
             return W(t).SetSelectedLegendItem(a[0].AsString()), CDispValue();
         }},
        {kDispidSetLegendItem,
         "SetLegendItem",
         "Names series nIndex (1-based); FALSE when there is no such series",
         {{"nIndex", T::kShort}, {"ItemName", T::kString}},
         T::kBool,
         [](IDispatchTarget& t, Args a) {
             return Result(W(t).SetLegendItem(a[0].AsShort(), a[1].AsString()));
         }},
        {kDispidSetDataVal,
         "SetDataVal",
         "Sets the value of series row, category col (both 1-based); FALSE outside the table",
         {{"row", T::kShort}, {"col", T::kShort}, {"value", T::kDouble}},
         T::kBool,
         [](IDispatchTarget& t, Args a) {
             return Result(W(t).SetDataVal(a[0].AsShort(), a[1].AsShort(), a[2].AsDouble()));
         }},
        {kDispidSetRowsAndCols,
         "SetRowsAndCols",
         "Makes a new table of series x amount zeros (both positive)",
         {{"series", T::kShort}, {"amount", T::kShort}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) {
             return W(t).SetRowsAndCols(a[0].AsShort(), a[1].AsShort()), CDispValue();
         }},
        {kDispidSetChartTitle,
         "SetChartTitle",
         "Sets the chart title; an empty text hides a shown title",
         {{"strChartTitle", T::kString}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) {
             return W(t).SetChartTitle(a[0].AsString()), CDispValue();
         }},
        {kDispidSetDataAxisLabel,
         "SetDataAxisLabel",
         "Sets the value-axis title; an empty text hides a shown title",
         {{"strDataAxisLabel", T::kString}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) {
             return W(t).SetDataAxisLabel(a[0].AsString()), CDispValue();
         }},
        {kDispidSetSortAxisLabel,
         "SetSortAxisLabel",
         "Sets the category-axis title; an empty text hides a shown title",
         {{"strSortAxisLabel", T::kString}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) {
             return W(t).SetSortAxisLabel(a[0].AsString()), CDispValue();
         }},
        {kDispidSetChartShowLegend,
         "SetChartShowLegend",
         "Shows or hides the legend",
         {{"bShowLegend", T::kBool}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) { return W(t).SetChartShowLegend(B(a[0])), CDispValue(); }},
        {kDispidSetShow,
         "SetShow",
         "Sets (bShow TRUE) or clears the display flags nItems",
         {{"nItems", T::kLong}, {"bShow", T::kBool}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) {
             // The flag word is passed on as raw bits, so a negative long sets the top bit.
             return W(t).SetShow(Bits(a[0]), B(a[1])), CDispValue();
         }},
        {kDispidSetSortAxisSign,
         "SetSortAxisSign",
         "Sets the label of category nIndex (1-based); FALSE when there is no such category",
         {{"nIndex", T::kShort}, {"ItemName", T::kString}},
         T::kBool,
         [](IDispatchTarget& t, Args a) {
             return Result(W(t).SetSortAxisSign(a[0].AsShort(), a[1].AsString()));
         }},
        {kDispidSetChartRgnBck,
         "SetChartRgnBck",
         "Sets the chart-area colour (0x00BBGGRR)",
         {{"rgbColor", T::kLong}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) { return W(t).SetChartRgnBck(Bits(a[0])), CDispValue(); }},
        {kDispidSetDrawRgnBck,
         "SetDrawRgnBck",
         "Sets the plot-area colour (0x00BBGGRR)",
         {{"rgbColor", T::kLong}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) { return W(t).SetDrawRgnBck(Bits(a[0])), CDispValue(); }},
        {kDispidSetDataSeriesClr,
         "SetDataSeriesClr",
         "Sets the colour (0x00BBGGRR) of series nIndex (1-based); FALSE when there is no such "
         "series",
         {{"nIndex", T::kShort}, {"rgbColor", T::kLong}},
         T::kBool,
         [](IDispatchTarget& t, Args a) {
             return Result(W(t).SetDataSeriesClr(a[0].AsShort(), Bits(a[1])));
         }},
        {kDispidChartType,
         "ChartType",
         "Opens the chart wizard with the chart-type gallery",
         {},
         T::kEmpty,
         [](IDispatchTarget& t, Args) { return W(t).ChartType(), CDispValue(); }},
        {kDispidChartOption,
         "ChartOption",
         "Opens the chart-options dialog",
         {},
         T::kEmpty,
         [](IDispatchTarget& t, Args) { return W(t).ChartOption(), CDispValue(); }},
        {kDispidPrintPreview,
         "PrintPreview",
         "Opens the print preview of the chart",
         {},
         T::kEmpty,
         [](IDispatchTarget& t, Args) { return W(t).PrintPreview(), CDispValue(); }},
        {kDispidPrintChart,
         "PrintChart",
         "Prints the chart through the print dialog",
         {},
         T::kEmpty,
         [](IDispatchTarget& t, Args) { return W(t).PrintChart(), CDispValue(); }},
        {kDispidSaveAsPicture,
         "SaveAsPicture",
         "Asks for a picture size and a file, and saves the chart as a picture",
         {},
         T::kEmpty,
         [](IDispatchTarget& t, Args) { return W(t).SaveAsPicture(), CDispValue(); }},
        {kDispidAboutBox,
         "AboutBox",
         "Shows the about box",
         {},
         T::kEmpty,
         [](IDispatchTarget& t, Args) { return t.ShowAboutBox(), CDispValue(); }},
    };
    return table;
}

// The argument as the parameter's type, or nothing when it does not fit.
bool Coerce(const CDispValue& arg, EDispType want, CDispValue& out)
{
    // An exact type is copied as is. A short always widens to a long, but a long narrows to a
    // short only within -32768 to 32767, so 300 passes and 40000 fails. Every other pair, such as
    // a double for a long or a bool for a short, fails.
    if (arg.Type() == want) {
        out = arg;
        return true;
    }
    if (want == T::kLong && arg.Type() == T::kShort) {
        out = CDispValue::Long(arg.AsShort());
        return true;
    }
    if (want == T::kShort && arg.Type() == T::kLong) {
        const std::int32_t n = arg.AsLong();
        if (n < std::numeric_limits<std::int16_t>::min() ||
            n > std::numeric_limits<std::int16_t>::max())
            return false;
        out = CDispValue::Short(static_cast<std::int16_t>(n));
        return true;
    }
    return false;
}

// Only status and message are filled; the value stays as default-constructed.
CDispResult Unknown(const std::string& what)
{
    CDispResult r;
    r.status = EDispStatus::kUnknownMember;
    r.message = "no such member: " + what;
    return r;
}

}  // namespace

const char* DispTypeName(EDispType type)
{
    // These are the COM-style type names the published layout uses; kEmpty, and any value outside
    // the enum, reads as void.
    switch (type) {
    case T::kBool:
        return "BOOL";
    case T::kShort:
        return "short";
    case T::kLong:
        return "long";
    case T::kDouble:
        return "double";
    case T::kString:
        return "BSTR";
    case T::kEmpty:
        break;
    }
    return "void";
}

const std::vector<CDispMember>& DispatchTable()
{
    return Table();
}

const CDispMember* FindDispMember(int dispid)
{
    // With duplicate DISPIDs, the first entry in table order wins.
    for (const CDispMember& m : Table())
        if (m.dispid == dispid) return &m;
    return nullptr;
}

const CDispMember* FindDispMember(std::string_view name)
{
    // The name must match exactly, case included.
    for (const CDispMember& m : Table())
        if (name == m.name) return &m;
    return nullptr;
}

CDispResult InvokeDispatch(IDispatchTarget& target, int dispid, Args args)
{
    const CDispMember* m = FindDispMember(dispid);
    // An unknown number gives, for example, "no such member: DISPID 99".
    if (!m) return Unknown("DISPID " + std::to_string(dispid));
    return CallDispMember(target, *m, args);
}

CDispResult InvokeDispatch(IDispatchTarget& target, std::string_view name, Args args)
{
    const CDispMember* m = FindDispMember(name);
    if (!m) return Unknown(std::string(name));
    return CallDispMember(target, *m, args);
}

CDispResult CallDispMember(IDispatchTarget& target, const CDispMember& member, Args args)
{
    const CDispMember* m = &member;
    CDispResult r;
    // The caller's span must have exactly this many arguments; nothing fills in missing ones.
    const size_t want = m->params.size();
    // The count is checked before any type: SetDataVal with two arguments gives "SetDataVal takes
    // 3 arguments, got 2".
    if (args.size() != want) {
        r.status = EDispStatus::kBadParamCount;
        r.message = std::string(m->name) + " takes " + std::to_string(want) + " argument" +
                    (want == 1 ? "" : "s") + ", got " + std::to_string(args.size());
        return r;
    }
    std::vector<CDispValue> checked(want);
    // Stops at the first argument that does not convert; argIndex counts from 0 while the message
    // counts from 1. A long 70000 for SetChartType gives "SetChartType argument 1 (nChartType) is
    // short, got long out of range".
    for (size_t i = 0; i < want; ++i) {
        if (Coerce(args[i], m->params[i].type, checked[i])) continue;
        r.status = EDispStatus::kTypeMismatch;
        r.argIndex = static_cast<int>(i);
        r.message = std::string(m->name) + " argument " + std::to_string(i + 1) + " (" +
                    m->params[i].name + ") is " + DispTypeName(m->params[i].type) + ", got " +
                    DispTypeName(args[i].Type());
        // A long too big for a short parameter.
        if (args[i].Type() == T::kLong && m->params[i].type == T::kShort)
            r.message += " out of range";
        return r;
    }
    try {
        // The lambda gets the converted values, so a short passed for a long parameter arrives as
        // a long.
        r.value = m->call(target, checked);
    } catch (const std::bad_variant_access&) {
        // The member read an argument as another type than its parameter: nothing was done.
        r = {};
        // Resetting r first drops any partial value and leaves argIndex at its default, since no
        // single argument is to blame.
        r.status = EDispStatus::kTypeMismatch;
        r.message = std::string(m->name) + " read an argument as another type than its table entry";
    }
    return r;
}

// The layout is published (`plotwell describe`): one line per interface, one per member.
std::string DescribeDispatchJson()
{
    namespace id = plotwellid;
    // The identifiers and help of an interface or class, on the line already open.
    const auto named = [](CJsonWriter& j, const char* name, const char* help, const char* uuid) {
        // Each of the four objects opens with these three keys, in this order.
        j.Key("name").String(name).Key("help").String(help).Key("uuid").String(uuid);
    };
    CJsonWriter j;
    j.BeginObject();
    j.Key("library").BeginObject(true);
    named(j, id::kLibraryName, id::kLibraryHelp, id::kLibraryUuid);
    // Joined as major.minor, so major 1 and minor 0 give "1.0".
    j.Key("version").String(std::to_string(id::kLibraryVersionMajor) + "." +
                            std::to_string(id::kLibraryVersionMinor));
    j.EndObject();
    j.Key("class").BeginObject(true);
    named(j, id::kClassName, id::kClassHelp, id::kClassUuid);
    j.Key("progId").String(id::kControlProgId).Key("typeName").String(id::kControlTypeName);
    j.EndObject();
    j.Key("events").BeginObject(true);
    named(j, id::kEventsName, id::kEventsHelp, id::kEventsUuid);
    // The events interface is written with an empty methods array.
    j.Key("methods").BeginArray(true).EndArray();
    j.EndObject();
    j.Key("dispatch").BeginObject(true);
    named(j, id::kDispatchName, id::kDispatchHelp, id::kDispatchUuid);
    j.Key("methods").BeginArray();
    // One object per table entry, in table order, with its parameter and result types spelled by
    // DispTypeName.
    for (const CDispMember& m : Table()) {
        j.BeginObject(true);
        j.Key("dispid").Int(m.dispid).Key("name").String(m.name).Key("help").String(m.help);
        j.Key("params").BeginArray(true);
        for (const CDispParam& p : m.params)
            j.BeginObject(true)
                .Key("name")
                .String(p.name)
                .Key("type")
                .String(DispTypeName(p.type))
                .EndObject();
        j.EndArray();
        j.Key("result").String(DispTypeName(m.result));
        j.EndObject();
    }
    j.EndArray();
    j.EndObject();
    j.EndObject();
    // The text ends with a newline.
    return j.str() + "\n";
}
