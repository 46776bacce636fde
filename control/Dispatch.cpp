/*
 * Holds the table of scriptable members: each entry pairs a dispid, a name, help text, parameter
 * types and a result type with a lambda that calls the chart window behind an IDispatchTarget.
 * Lookups by dispid or by name find an entry; InvokeDispatch then checks the argument count,
 * converts each argument to its parameter type, and only then runs the lambda, reporting any
 * failure as a status and message instead of calling. DescribeDispatchJson writes the library,
 * class, event and dispatch identities together with every table entry as JSON. The table is built
 * once, on first use, and shared by every caller.
 */
#include "control/Dispatch.h"

#include <cstdio>
#include <limits>

#include "control/PlotwellIds.h"
#include "engine/window/ChartWnd.h"

namespace {

using Args = std::span<const CDispValue>;
using T = EDispType;

// Any true value becomes TRUE and any false value FALSE.
BOOL B(const CDispValue& v)
{
    return v.AsBool() ? TRUE : FALSE;
}

// Any nonzero BOOL counts as true, not only TRUE itself.
CDispValue Result(BOOL b)
{
    return CDispValue::Bool(b != FALSE);
}

// Colours and flag words travel as signed 32-bit numbers; the engine keeps their bits.
DWORD Bits(const CDispValue& v)
{
    // The cast keeps the bit pattern, e.g. -16777216 becomes 0xFF000000.
    return static_cast<DWORD>(v.AsLong());
}

CChartWnd& W(IDispatchTarget& t)
{
    return t.DispatchChart();
}

const std::vector<CDispMember>& Table()
{
    // A function-local static, built on the first call and never changed, so member pointers
    // handed out by FindDispMember stay valid. Both lookups return the first match, so dispids and
    // names must each be unique. Members with no result use a comma expression: the void call
    // runs, then an empty CDispValue is returned.
    static const std::vector<CDispMember> table = {
        {1,
         "ReadDataFile",
         "Loads a data file into the table: a local path when bReadFromFile is TRUE, otherwise a "
         "web address that is downloaded first; TRUE when the data was loaded",
         {{"szFilePath", T::kString}, {"bReadFromFile", T::kBool}},
         T::kBool,
         [](IDispatchTarget& t, Args a) {
             // Indexing a[0] and a[1] without checks is fine only because Call has already checked
             // the count and converted each argument to its declared type.
             return Result(W(t).ReadDataFile(a[0].AsString(), B(a[1])));
         }},
        {2,
         "CreateChart",
         "Builds the picture from the current state and repaints",
         {},
         T::kEmpty,
         [](IDispatchTarget& t, Args) { return W(t).CreateChart(), CDispValue(); }},
        {3,
         "SetChartType",
         "Sets the chart type number (1 to 35); shown at the next CreateChart",
         {{"nChartType", T::kShort}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) {
             return W(t).SetChartType(a[0].AsShort()), CDispValue();
         }},
        {4,
         "SetSelectedLegendItem",
         "Sets the text of the selected legend entry or title (until the next rebuild)",
         {{"ItemName", T::kString}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) {
             return W(t).SetSelectedLegendItem(a[0].AsString()), CDispValue();
         }},
        {5,
         "SetLegendItem",
         "Names series nIndex (1-based); FALSE when there is no such series",
         {{"nIndex", T::kShort}, {"ItemName", T::kString}},
         T::kBool,
         [](IDispatchTarget& t, Args a) {
             return Result(W(t).SetLegendItem(a[0].AsShort(), a[1].AsString()));
         }},
        {6,
         "SetDataVal",
         "Sets the value of series row, category col (both 1-based); FALSE outside the table",
         {{"row", T::kShort}, {"col", T::kShort}, {"value", T::kDouble}},
         T::kBool,
         [](IDispatchTarget& t, Args a) {
             // The short row and column and the double value reach SetDataVal as declared; a long
             // row such as 3 arrives here already narrowed to a short by Coerce.
             return Result(W(t).SetDataVal(a[0].AsShort(), a[1].AsShort(), a[2].AsDouble()));
         }},
        {7,
         "SetRowsAndCols",
         "Makes a new table of series x amount zeros (both positive)",
         {{"series", T::kShort}, {"amount", T::kShort}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) {
             return W(t).SetRowsAndCols(a[0].AsShort(), a[1].AsShort()), CDispValue();
         }},
        {8,
         "SetChartTitle",
         "Sets the chart title; an empty text hides a shown title",
         {{"strChartTitle", T::kString}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) {
             return W(t).SetChartTitle(a[0].AsString()), CDispValue();
         }},
        {9,
         "SetDataAxisLabel",
         "Sets the value-axis title; an empty text hides a shown title",
         {{"strDataAxisLabel", T::kString}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) {
             return W(t).SetDataAxisLabel(a[0].AsString()), CDispValue();
         }},
        {10,
         "SetSortAxisLabel",
         "Sets the category-axis title; an empty text hides a shown title",
         {{"strSortAxisLabel", T::kString}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) {
             return W(t).SetSortAxisLabel(a[0].AsString()), CDispValue();
         }},
        {11,
         "SetChartShowLegend",
         "Shows or hides the legend",
         {{"bShowLegend", T::kBool}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) { return W(t).SetChartShowLegend(B(a[0])), CDispValue(); }},
        {12,
         "SetShow",
         "Sets (bShow TRUE) or clears the display flags nItems",
         {{"nItems", T::kLong}, {"bShow", T::kBool}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) {
             // Bits keeps the whole flag word, so a negative long still sets its high flag bit.
             return W(t).SetShow(Bits(a[0]), B(a[1])), CDispValue();
         }},
        {13,
         "SetSortAxisSign",
         "Sets the label of category nIndex (1-based); FALSE when there is no such category",
         {{"nIndex", T::kShort}, {"ItemName", T::kString}},
         T::kBool,
         [](IDispatchTarget& t, Args a) {
             return Result(W(t).SetSortAxisSign(a[0].AsShort(), a[1].AsString()));
         }},
        {14,
         "SetChartRgnBck",
         "Sets the chart-area colour (0x00BBGGRR)",
         {{"rgbColor", T::kLong}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) { return W(t).SetChartRgnBck(Bits(a[0])), CDispValue(); }},
        {15,
         "SetDrawRgnBck",
         "Sets the plot-area colour (0x00BBGGRR)",
         {{"rgbColor", T::kLong}},
         T::kEmpty,
         [](IDispatchTarget& t, Args a) { return W(t).SetDrawRgnBck(Bits(a[0])), CDispValue(); }},
        {16,
         "SetDataSeriesClr",
         "Sets the colour (0x00BBGGRR) of series nIndex (1-based); FALSE when there is no such "
         "series",
         {{"nIndex", T::kShort}, {"rgbColor", T::kLong}},
         T::kBool,
         [](IDispatchTarget& t, Args a) {
             // The colour goes through Bits like the other colours, so its sign bit is kept as a
             // bit.
             return Result(W(t).SetDataSeriesClr(a[0].AsShort(), Bits(a[1])));
         }},
        {18,
         "ChartType",
         "Opens the chart wizard with the chart-type gallery",
         {},
         T::kEmpty,
         [](IDispatchTarget& t, Args) { return W(t).ChartType(), CDispValue(); }},
        {19,
         "ChartOption",
         "Opens the chart-options dialog",
         {},
         T::kEmpty,
         [](IDispatchTarget& t, Args) { return W(t).ChartOption(), CDispValue(); }},
        {20,
         "PrintPreview",
         "Opens the print preview of the chart",
         {},
         T::kEmpty,
         [](IDispatchTarget& t, Args) { return W(t).PrintPreview(), CDispValue(); }},
        {21,
         "PrintChart",
         "Prints the chart through the print dialog",
         {},
         T::kEmpty,
         [](IDispatchTarget& t, Args) { return W(t).PrintChart(), CDispValue(); }},
        {22,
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
    // A reference to the static table; callers never get a copy.
    return table;
}

// The argument as the parameter's type, or nothing when it does not fit.
bool Coerce(const CDispValue& arg, EDispType want, CDispValue& out)
{
    // An argument of exactly the wanted type is copied unchanged.
    if (arg.Type() == want) {
        out = arg;
        return true;
    }
    // A short always fits in a long, so widening never fails.
    if (want == T::kLong && arg.Type() == T::kShort) {
        out = CDispValue::Long(arg.AsShort());
        return true;
    }
    // A long narrows to a short only within -32768 to 32767; 40000, say, fails, and Call then adds
    // "out of range" to its message.
    if (want == T::kShort && arg.Type() == T::kLong) {
        const std::int32_t n = arg.AsLong();
        if (n < std::numeric_limits<std::int16_t>::min() ||
            n > std::numeric_limits<std::int16_t>::max())
            return false;
        out = CDispValue::Short(static_cast<std::int16_t>(n));
        return true;
    }
    // No other conversion exists: a double for a short, or a string for a BOOL, fails.
    return false;
}

// The count is checked before any type, and the type check stops at the first argument that cannot
// be converted, so a result names at most one bad argument.
CDispResult Call(IDispatchTarget& target, const CDispMember* m, Args args)
{
    CDispResult r;
    const size_t want = m->params.size();
    if (args.size() != want) {
        r.status = EDispStatus::kBadParamCount;
        // E.g. SetDataVal given two values: "SetDataVal takes 3 arguments, got 2".
        r.message = std::string(m->name) + " takes " + std::to_string(want) + " argument" +
                    (want == 1 ? "" : "s") + ", got " + std::to_string(args.size());
        return r;
    }
    // The lambda gets these converted values, never the caller's originals.
    std::vector<CDispValue> checked(want);
    for (size_t i = 0; i < want; ++i) {
        if (Coerce(args[i], m->params[i].type, checked[i])) continue;
        r.status = EDispStatus::kTypeMismatch;
        // argIndex counts from 0, while the message counts from 1.
        r.argIndex = static_cast<int>(i);
        // E.g. a double passed to SetChartType: "SetChartType argument 1 (nChartType) is short,
        // got double".
        r.message = std::string(m->name) + " argument " + std::to_string(i + 1) + " (" +
                    m->params[i].name + ") is " + DispTypeName(m->params[i].type) + ", got " +
                    DispTypeName(args[i].Type());
        // A long too big for a short parameter.
        if (args[i].Type() == T::kLong && m->params[i].type == T::kShort)
            r.message += " out of range";
        return r;
    }
    // Reached only when every argument converted; the member's return becomes the result value.
    r.value = m->call(target, checked);
    return r;
}

CDispResult Unknown(const std::string& what)
{
    CDispResult r;
    r.status = EDispStatus::kUnknownMember;
    r.message = "no such member: " + what;
    return r;
}

// ---- JSON --------------------------------------------------------------------------------------

std::string Quote(std::string_view s)
{
    std::string out = "\"";
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else
            out += ch;
    }
    return out + "\"";
}

}  // namespace

const char* DispTypeName(EDispType type)
{
    // These are the type names used in error messages and in the JSON description.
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
    // Reached for kEmpty and for any value outside the listed cases.
    return "void";
}

const std::vector<CDispMember>& DispatchTable()
{
    return Table();
}

const CDispMember* FindDispMember(int dispid)
{
    // A linear scan of the table; the first entry with this dispid wins.
    for (const CDispMember& m : Table())
        if (m.dispid == dispid) return &m;
    return nullptr;
}

const CDispMember* FindDispMember(std::string_view name)
{
    // Names must match exactly, case included.
    for (const CDispMember& m : Table())
        if (name == m.name) return &m;
    return nullptr;
}

CDispResult InvokeDispatch(IDispatchTarget& target, int dispid, Args args)
{
    const CDispMember* m = FindDispMember(dispid);
    // E.g. dispid 99 gives "no such member: DISPID 99".
    if (!m) return Unknown("DISPID " + std::to_string(dispid));
    return Call(target, m, args);
}

CDispResult InvokeDispatch(IDispatchTarget& target, std::string_view name, Args args)
{
    const CDispMember* m = FindDispMember(name);
    if (!m) return Unknown(std::string(name));
    return Call(target, m, args);
}

// Each identity string goes through Quote, so quotes or control bytes in it cannot break the JSON;
// the version is written as "major.minor" from the two numbers, and the events block always lists
// no methods.
std::string DescribeDispatchJson()
{
    namespace id = plotwellid;
    std::string j = "{\n";
    j += "  \"library\": {\"name\": " + Quote(id::kLibraryName) +
         ", \"help\": " + Quote(id::kLibraryHelp) + ", \"uuid\": " + Quote(id::kLibraryUuid) +
         ", \"version\": \"" + std::to_string(id::kLibraryVersionMajor) + "." +
         std::to_string(id::kLibraryVersionMinor) + "\"},\n";
    j += "  \"class\": {\"name\": " + Quote(id::kClassName) +
         ", \"help\": " + Quote(id::kClassHelp) + ", \"uuid\": " + Quote(id::kClassUuid) +
         ", \"progId\": " + Quote(id::kControlProgId) +
         ", \"typeName\": " + Quote(id::kControlTypeName) + "},\n";
    j += "  \"events\": {\"name\": " + Quote(id::kEventsName) +
         ", \"help\": " + Quote(id::kEventsHelp) + ", \"uuid\": " + Quote(id::kEventsUuid) +
         ", \"methods\": []},\n";
    j += "  \"dispatch\": {\"name\": " + Quote(id::kDispatchName) +
         ", \"help\": " + Quote(id::kDispatchHelp) + ", \"uuid\": " + Quote(id::kDispatchUuid) +
         ", \"methods\": [\n";
    const auto& table = Table();
    for (size_t i = 0; i < table.size(); ++i) {
        const CDispMember& m = table[i];
        j += "    {\"dispid\": " + std::to_string(m.dispid) + ", \"name\": " + Quote(m.name) +
             ", \"help\": " + Quote(m.help) + ", \"params\": [";
        // Parameters are separated by commas only between entries, so a member without parameters
        // writes "params": [].
        for (size_t k = 0; k < m.params.size(); ++k) {
            if (k) j += ", ";
            j += "{\"name\": " + Quote(m.params[k].name) +
                 ", \"type\": " + Quote(DispTypeName(m.params[k].type)) + "}";
        }
        j += "], \"result\": " + Quote(DispTypeName(m.result)) + "}";
        // A comma follows every member but the last, which keeps the array valid JSON.
        j += i + 1 < table.size() ? ",\n" : "\n";
    }
    j += "  ]}\n}\n";
    return j;
}
