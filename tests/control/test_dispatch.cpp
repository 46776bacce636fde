// The dispatch interface: its table member by member, refused calls, and the three ways of
// calling (C++ member, meta-object by name, Invoke by DISPID) reaching the same chart.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QMetaObject>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "control/PlotwellCtrl.h"
#include "engine/window/ChartWnd.h"

namespace {

using T = EDispType;

// One member as the interface publishes it: its DISPID, its name, its parameters in call order as
// (name, type) pairs, and its result type (kEmpty for none).
struct ExpectedMember {
    int dispid;
    const char* name;
    std::vector<std::pair<const char*, T>> params;
    T result;
};

// The published interface, written out independently of the table it checks (and of the DISPID
// enumeration the table is made from, hence the numbers).
const std::vector<ExpectedMember>& Published()
{
    // Built once, on the first call. The tests compare it with the table index by index, so its
    // order is part of what is checked. DISPID 17 is left out on purpose, and AboutBox (-552)
    // comes last.
    static const std::vector<ExpectedMember> members = {
        {1, "ReadDataFile", {{"szFilePath", T::kString}, {"bReadFromFile", T::kBool}}, T::kBool},
        {2, "CreateChart", {}, T::kEmpty},
        {3, "SetChartType", {{"nChartType", T::kShort}}, T::kEmpty},
        {4, "SetSelectedLegendItem", {{"ItemName", T::kString}}, T::kEmpty},
        {5, "SetLegendItem", {{"nIndex", T::kShort}, {"ItemName", T::kString}}, T::kBool},
        {6,
         "SetDataVal",
         {{"row", T::kShort}, {"col", T::kShort}, {"value", T::kDouble}},
         T::kBool},
        {7, "SetRowsAndCols", {{"series", T::kShort}, {"amount", T::kShort}}, T::kEmpty},
        {8, "SetChartTitle", {{"strChartTitle", T::kString}}, T::kEmpty},
        {9, "SetDataAxisLabel", {{"strDataAxisLabel", T::kString}}, T::kEmpty},
        {10, "SetSortAxisLabel", {{"strSortAxisLabel", T::kString}}, T::kEmpty},
        {11, "SetChartShowLegend", {{"bShowLegend", T::kBool}}, T::kEmpty},
        {12, "SetShow", {{"nItems", T::kLong}, {"bShow", T::kBool}}, T::kEmpty},
        {13, "SetSortAxisSign", {{"nIndex", T::kShort}, {"ItemName", T::kString}}, T::kBool},
        {14, "SetChartRgnBck", {{"rgbColor", T::kLong}}, T::kEmpty},
        {15, "SetDrawRgnBck", {{"rgbColor", T::kLong}}, T::kEmpty},
        {16, "SetDataSeriesClr", {{"nIndex", T::kShort}, {"rgbColor", T::kLong}}, T::kBool},
        {18, "ChartType", {}, T::kEmpty},
        {19, "ChartOption", {}, T::kEmpty},
        {20, "PrintPreview", {}, T::kEmpty},
        {21, "PrintChart", {}, T::kEmpty},
        {22, "SaveAsPicture", {}, T::kEmpty},
        {-552, "AboutBox", {}, T::kEmpty},
    };
    return members;
}

// The Qt type a member's parameter or result has on the C++ side.
const char* QtTypeOf(T type)
{
    // Maps a dispatch type to the type name moc records for the C++ method. A kLong is declared
    // int there, so SetShow's signature reads "SetShow(int,bool)".
    switch (type) {
    case T::kBool:
        return "bool";
    case T::kShort:
        return "short";
    case T::kLong:
        return "int";
    case T::kDouble:
        return "double";
    case T::kString:
        return "QString";
    case T::kEmpty:
        // kEmpty falls through to "void". That is both a method's result type name and the result
        // of any value the switch does not list.
        break;
    }
    return "void";
}

// Copies a braced list into a vector, so a call site can write its arguments inline where a
// std::vector<CDispValue> is wanted.
std::vector<CDispValue> Args(std::initializer_list<CDispValue> a)
{
    return a;
}

}  // namespace

// The table must list the published members in the same order, each with matching DISPID, name,
// result, parameter names and types, and a non-empty help string. Lookup by DISPID and by name
// must both return the address of that very table entry.
TEST(DispatchTable, EveryMemberAsPublished)
{
    const auto& table = DispatchTable();
    // The sizes must agree before the loop indexes both vectors with the same i.
    ASSERT_EQ(table.size(), Published().size());
    for (size_t i = 0; i < table.size(); ++i) {
        const CDispMember& m = table[i];
        const ExpectedMember& e = Published()[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(m.dispid, e.dispid);
        EXPECT_STREQ(m.name, e.name);
        EXPECT_EQ(m.result, e.result);
        EXPECT_NE(std::string(m.help), "");
        // Asserted, so the parameter loop below cannot read past either list.
        ASSERT_EQ(m.params.size(), e.params.size());
        for (size_t k = 0; k < e.params.size(); ++k) {
            EXPECT_STREQ(m.params[k].name, e.params[k].first);
            EXPECT_EQ(m.params[k].type, e.params[k].second);
        }
        EXPECT_EQ(FindDispMember(e.dispid), &m);
        EXPECT_EQ(FindDispMember(std::string_view(e.name)), &m);
        EXPECT_NE(m.call, nullptr);
    }
    // DISPID 17 is not used; names are case-sensitive.
    EXPECT_EQ(FindDispMember(17), nullptr);
    // DISPID 0 belongs to no member either.
    EXPECT_EQ(FindDispMember(0), nullptr);
    EXPECT_EQ(FindDispMember(std::string_view("createchart")), nullptr);
}

// For each table entry, a method must exist on the control's meta-object under the signature built
// from the entry's types. It must be a plain invokable method, not a slot or signal, and its
// result type and parameter names must match the entry.
TEST(DispatchTable, MetaObjectMethodsMatchTheTable)
{
    const QMetaObject& mo = CPlotwellCtrl::staticMetaObject;
    for (const CDispMember& m : DispatchTable()) {
        SCOPED_TRACE(m.name);
        // The signature is built with no spaces, the normalized form indexOfMethod looks up. For
        // example, SetDataVal gives "SetDataVal(short,short,double)".
        QByteArray signature = QByteArray(m.name) + "(";
        for (size_t k = 0; k < m.params.size(); ++k) {
            if (k) signature += ",";
            signature += QtTypeOf(m.params[k].type);
        }
        signature += ")";
        const int index = mo.indexOfMethod(signature.constData());
        // indexOfMethod gives -1 when no method has this signature.
        ASSERT_GE(index, 0) << signature.constData();
        const QMetaMethod method = mo.method(index);
        EXPECT_EQ(method.methodType(), QMetaMethod::Method);
        EXPECT_STREQ(method.typeName(), QtTypeOf(m.result));
        // These names come from the method's declaration, so renaming a C++ parameter breaks this
        // check.
        const QList<QByteArray> names = method.parameterNames();
        for (size_t k = 0; k < m.params.size(); ++k)
            EXPECT_EQ(names[qsizetype(k)], QByteArray(m.params[k].name));
    }
}

// Each malformed call must fail with its own status, point at the argument at fault (or -1), name
// the problem in its message and return an empty value.
TEST(DispatchInvoke, RefusedCallsSayWhyAndChangeNothing)
{
    CPlotwellCtrl ctrl;
    // 2 series by 3 categories, so the SetDataVal cases are refused for their types or count,
    // never for their bounds.
    ctrl.SetRowsAndCols(2, 3);
    struct Case {
        const char* what;
        int dispid;
        std::vector<CDispValue> args;
        EDispStatus status;
        // This is -1 when the refusal concerns the call as a whole (an unknown member or a wrong
        // count), else the 0-based position of the offending argument.
        int argIndex;
        const char* messagePart;
    } cases[] = {
        {"unknown DISPID", 17, {}, EDispStatus::kUnknownMember, -1, "DISPID 17"},
        {"unknown negative DISPID", -551, {}, EDispStatus::kUnknownMember, -1, "no such member"},
        {"too few", kDispidSetDataVal, Args({CDispValue::Short(1), CDispValue::Short(1)}),
         EDispStatus::kBadParamCount, -1, "takes 3 arguments, got 2"},
        {"too many", kDispidCreateChart, Args({CDispValue::Bool(true)}),
         EDispStatus::kBadParamCount, -1, "takes 0 arguments"},
        {"string for short", kDispidSetDataVal,
         Args({CDispValue::String("1"), CDispValue::Short(1), CDispValue::Double(5)}),
         EDispStatus::kTypeMismatch, 0, "row"},
        {"short for double", kDispidSetDataVal,
         Args({CDispValue::Short(1), CDispValue::Short(1), CDispValue::Short(5)}),
         EDispStatus::kTypeMismatch, 2, "double, got short"},
        {"long too big for short", kDispidSetDataVal,
         Args({CDispValue::Short(1), CDispValue::Long(70000), CDispValue::Double(5)}),
         EDispStatus::kTypeMismatch, 1, "out of range"},
        {"number for BOOL", kDispidSetChartShowLegend, Args({CDispValue::Long(1)}),
         EDispStatus::kTypeMismatch, 0, "BOOL"},
        {"empty for BSTR", kDispidSetChartTitle, Args({CDispValue()}), EDispStatus::kTypeMismatch,
         0, "BSTR"},
        {"double for long", kDispidSetChartRgnBck, Args({CDispValue::Double(255)}),
         EDispStatus::kTypeMismatch, 0, "long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CDispResult r = ctrl.Invoke(c.dispid, c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.argIndex, c.argIndex);
        // The full message is streamed on failure, so a mismatch shows what was actually said.
        EXPECT_NE(r.message.find(c.messagePart), std::string::npos) << r.message;
        EXPECT_TRUE(r.value.IsEmpty());
    }
    // Nothing was written by the refused SetDataVal calls.
    EXPECT_EQ(ctrl.Chart().GetModel()->GetCell(0, 0), 0.0);
    // The name overload with no arguments refuses an unknown name the same way as an unknown
    // DISPID.
    EXPECT_EQ(ctrl.Invoke("NoSuchMethod").status, EDispStatus::kUnknownMember);
}

TEST(DispatchInvoke, IntegersWidenAndNarrowOnlyWhenTheyFit)
{
    CPlotwellCtrl ctrl;
    ctrl.SetRowsAndCols(2, 3);
    // A long that fits is taken for a short; a short for a long.
    CDispResult r =
        ctrl.Invoke(kDispidSetDataVal,
                    Args({CDispValue::Long(2), CDispValue::Long(3), CDispValue::Double(4.5)}));
    // Long(2) and Long(3) fit in a short, so they are narrowed and accepted. Row 2, column 3 land
    // in cell (1, 2).
    ASSERT_TRUE(r.Ok()) << r.message;
    EXPECT_TRUE(r.value.AsBool());
    EXPECT_EQ(ctrl.Chart().GetModel()->GetCell(1, 2), 4.5);
    // A short widened to long. 0xFF reads back as 255 unsigned.
    ASSERT_TRUE(ctrl.Invoke(kDispidSetDrawRgnBck, Args({CDispValue::Short(0xFF)})).Ok());
    EXPECT_EQ(ctrl.Chart().GetDrawRgnBck(), 0xFFu);
}

TEST(DispatchInvoke, TableCountsStaySixteenBitWithTheirOldBounds)
{
    // The model takes int counts now; the dispatch members keep refusing what they refused.
    CPlotwellCtrl ctrl;
    ctrl.SetRowsAndCols(2, 3);
    // 40000 exceeds 32767, the short maximum, so the dispatch layer refuses it even though the
    // model itself takes int counts.
    const CDispResult wide =
        ctrl.Invoke(kDispidSetRowsAndCols, Args({CDispValue::Short(1), CDispValue::Long(40000)}));
    EXPECT_EQ(wide.status, EDispStatus::kTypeMismatch);
    EXPECT_NE(wide.message.find("out of range"), std::string::npos) << wide.message;
    // -25536 is the short that 40000 wraps to (40000 - 65536). Each pair here must leave the 2 x 3
    // shape as it was.
    const short refused[][2] = {{1, static_cast<short>(-25536)}, {5000, 5000}, {0, 3}};
    for (const auto& c : refused) {
        SCOPED_TRACE(testing::Message() << c[0] << " x " << c[1]);
        // These go through the C++ member directly, not Invoke, so the same bounds must hold on
        // that path too.
        ctrl.SetRowsAndCols(c[0], c[1]);
        EXPECT_EQ(ctrl.Chart().GetModel()->GetSeriesCount(), 2);
        EXPECT_EQ(ctrl.Chart().GetModel()->GetCategoryCount(), 3);
    }
    // 32767, the largest short, is accepted as a category count.
    ctrl.SetRowsAndCols(1, 32767);
    EXPECT_EQ(ctrl.Chart().GetModel()->GetCategoryCount(), 32767);
    EXPECT_TRUE(ctrl.SetDataVal(1, 32767, 2.0));
    // Column 32767, given 1-based, is cell index 32766.
    EXPECT_EQ(ctrl.Chart().GetModel()->GetCell(0, 32766), 2.0);
}

// A member whose call reads an argument as another type than its table entry says: the caller
// gets a refusal in every build (a script error, a C error code), not an exception.
TEST(DispatchInvoke, MemberOutOfStepWithItsEntryIsRefused)
{
    CPlotwellCtrl ctrl;
    ctrl.SetRowsAndCols(2, 3);
    // The entry declares a short parameter, but its call reads a[0] as a string. CallDispMember
    // must catch that mismatch itself.
    const CDispMember outOfStep{99,
                                "OutOfStep",
                                "reads its short as a string",
                                {{"nIndex", T::kShort}},
                                T::kBool,
                                [](IDispatchTarget& t, std::span<const CDispValue> a) {
                                    t.DispatchChart().SetChartTitle(a[0].AsString());
                                    return CDispValue::Bool(true);
                                }};
    const CDispValue args[] = {CDispValue::Short(1)};
    CDispResult r;
    // This calls the entry directly, bypassing the table, and must not throw whatever the build.
    ASSERT_NO_THROW(r = CallDispMember(ctrl, outOfStep, args));
    EXPECT_EQ(r.status, EDispStatus::kTypeMismatch);
    // The message names the member, so a host can tell which entry is out of step.
    EXPECT_NE(r.message.find("OutOfStep"), std::string::npos) << r.message;
    EXPECT_TRUE(r.value.IsEmpty());

    // The same entry called with matching reads goes through.
    const CDispMember inStep{99,
                             "InStep",
                             "reads its short",
                             {{"nIndex", T::kShort}},
                             T::kBool,
                             [](IDispatchTarget&, std::span<const CDispValue> a) {
                                 // This reads the argument as the declared short and returns true
                                 // only when it equals 1, which the Short(1) above makes true.
                                 return CDispValue::Bool(a[0].AsShort() == 1);
                             }};
    r = CallDispMember(ctrl, inStep, args);
    ASSERT_TRUE(r.Ok()) << r.message;
    EXPECT_TRUE(r.value.AsBool());
}

// Each of five members is called as a C++ member, by DISPID through Invoke, and by name through
// the meta-object. Each way runs on its own fresh control and must change the chart, and all three
// must leave the same rendering of the changed state.
TEST(DispatchInvoke, ThreeWaysReachTheSameEffect)
{
    // Each row: a member called as a C++ member, by DISPID and by name through the meta-object,
    // and what it leaves in the chart.
    struct Case {
        const char* name;
        std::vector<CDispValue> args;
        // The direct C++ call; the way-0 path.
        std::function<void(CPlotwellCtrl&)> member;
        // Invokes by name through QMetaObject. This returns false when no such method is found or
        // when a returned bool is false.
        std::function<bool(CPlotwellCtrl&)> byName;
        // Renders the changed part of the chart as a string, so the three ways can be compared for
        // equality.
        std::function<std::string(CChartWnd&)> effect;
    };
    const auto title = [](CChartWnd& w) { return w.GetChartTitle(); };
    const auto cell = [](CChartWnd& w) { return std::to_string(w.GetModel()->GetCell(1, 2)); };
    const auto flags = [](CChartWnd& w) { return std::to_string(w.GetShow()); };
    const auto colour = [](CChartWnd& w) { return std::to_string(w.GetSeriesColor(1)); };
    const auto type = [](CChartWnd& w) { return std::to_string(w.GetChartType()); };
    // The same UTF-8 text as the String argument, so all three ways set an identical title.
    const QString sales = QString::fromUtf8("销售");
    const std::vector<Case> cases = {
        {"SetChartTitle", Args({CDispValue::String("销售")}),
         [&](CPlotwellCtrl& c) { c.SetChartTitle(sales); },
         [&](CPlotwellCtrl& c) {
             return QMetaObject::invokeMethod(&c, "SetChartTitle", Q_ARG(QString, sales));
         },
         title},
        {"SetDataVal", Args({CDispValue::Short(2), CDispValue::Short(3), CDispValue::Double(7.25)}),
         [](CPlotwellCtrl& c) { c.SetDataVal(2, 3, 7.25); },
         [](CPlotwellCtrl& c) {
             bool r = false;
             // Both the invocation and the member's own result must be true.
             return QMetaObject::invokeMethod(&c, "SetDataVal", Q_RETURN_ARG(bool, r),
                                              Q_ARG(short, 2), Q_ARG(short, 3),
                                              Q_ARG(double, 7.25)) &&
                    r;
         },
         cell},
        {"SetShow", Args({CDispValue::Long(0x10000), CDispValue::Bool(true)}),
         [](CPlotwellCtrl& c) { c.SetShow(0x10000, true); },
         [](CPlotwellCtrl& c) {
             // The long flag is passed as int, the type QtTypeOf gives for kLong.
             return QMetaObject::invokeMethod(&c, "SetShow", Q_ARG(int, 0x10000),
                                              Q_ARG(bool, true));
         },
         flags},
        {"SetDataSeriesClr", Args({CDispValue::Short(2), CDispValue::Long(0x0000FF00)}),
         [](CPlotwellCtrl& c) { c.SetDataSeriesClr(2, 0x0000FF00); },
         [](CPlotwellCtrl& c) {
             bool r = false;
             return QMetaObject::invokeMethod(&c, "SetDataSeriesClr", Q_RETURN_ARG(bool, r),
                                              Q_ARG(short, 2), Q_ARG(int, 0x0000FF00)) &&
                    r;
         },
         colour},
        {"SetChartType", Args({CDispValue::Short(19)}),
         [](CPlotwellCtrl& c) { c.SetChartType(19); },
         [](CPlotwellCtrl& c) {
             return QMetaObject::invokeMethod(&c, "SetChartType", Q_ARG(short, 19));
         },
         type},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string effects[3];
        for (int way = 0; way < 3; ++way) {
            // A new control for each way, so one way's effect cannot make a later way look as if
            // it worked.
            CPlotwellCtrl ctrl;
            ctrl.resize(320, 240);
            ctrl.SetRowsAndCols(2, 3);
            ctrl.CreateChart();
            // Taken before the call. The check below requires a change, so a call that silently
            // does nothing fails.
            const std::string before = c.effect(ctrl.Chart());
            if (way == 0) c.member(ctrl);
            if (way == 1) {
                // The DISPID is found by name, so way 1 goes through the table entry under test.
                const CDispMember* m = FindDispMember(std::string_view(c.name));
                ASSERT_NE(m, nullptr);
                ASSERT_TRUE(ctrl.Invoke(m->dispid, c.args).Ok());
            }
            if (way == 2) {
                ASSERT_TRUE(c.byName(ctrl));
            }
            effects[way] = c.effect(ctrl.Chart());
            EXPECT_NE(effects[way], before) << "way " << way;
        }
        EXPECT_EQ(effects[0], effects[1]);
        EXPECT_EQ(effects[0], effects[2]);
    }
}

// Bool results must come back from a direct call, from Invoke as a typed kBool value, and through
// Q_RETURN_ARG. A member with no result must give an empty value.
TEST(DispatchInvoke, ResultsComeBackTheThreeWays)
{
    CPlotwellCtrl ctrl;
    ctrl.SetRowsAndCols(2, 3);
    ctrl.CreateChart();
    // With 2 series, index 2 exists (true) and index 3 does not (false).
    EXPECT_TRUE(ctrl.SetLegendItem(2, QStringLiteral("B")));
    EXPECT_FALSE(ctrl.SetLegendItem(3, QStringLiteral("C")));
    // Index 0 is no series since indices are 1-based. The call still succeeds, but its value is
    // FALSE.
    const CDispResult r =
        ctrl.Invoke(kDispidSetLegendItem, Args({CDispValue::Short(0), CDispValue::String("x")}));
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.value.Type(), T::kBool);
    EXPECT_FALSE(r.value.AsBool());
    bool bResult = false;
    // DirectConnection runs the method at once on this thread, so bResult is filled before it is
    // checked.
    ASSERT_TRUE(QMetaObject::invokeMethod(&ctrl, "SetSortAxisSign", Qt::DirectConnection,
                                          Q_RETURN_ARG(bool, bResult), Q_ARG(short, 1),
                                          Q_ARG(QString, QStringLiteral("一月"))));
    EXPECT_TRUE(bResult);
    // Index 1 given to SetSortAxisSign is category label 0.
    EXPECT_EQ(ctrl.Chart().GetCategoryLabel(0), "一月");
    // The "B" set for series 2 above reads back through the 0-based getter at 1.
    EXPECT_EQ(ctrl.Chart().GetSeriesName(1), "B");
    // Members without a result give an empty value.
    EXPECT_TRUE(ctrl.Invoke(kDispidCreateChart).value.IsEmpty());
}

// Hosts read the description as text too: one line per interface and one per member.
TEST(DispatchDescribe, LayoutIsOneLinePerInterfaceAndMember)
{
    // The JSON text must keep a fixed layout, which is checked by exact substrings and by a count
    // of newlines.
    const std::string text = DescribeDispatchJson();
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("{\n  \"library\": {\"name\": \"PLOTWELLLib\", \"help\": ", 0), 0u)
        << text;
    for (const char* line :
         {"\n  \"events\": {\"name\": \"_DPlotwellEvents\", \"help\": \"Event interface for "
          "Plotwell Control\", \"uuid\": \"FB16BEBE-8EF9-46D2-8A87-563958FF7EE1\", \"methods\": "
          "[]},\n",
          "\n    {\"dispid\": 2, \"name\": \"CreateChart\", \"help\": \"Builds the picture from "
          "the current state and repaints\", \"params\": [], \"result\": \"void\"},\n",
          "\n    {\"dispid\": 5, \"name\": \"SetLegendItem\", \"help\": \"Names series nIndex "
          "(1-based); FALSE when there is no such series\", \"params\": [{\"name\": \"nIndex\", "
          "\"type\": \"short\"}, {\"name\": \"ItemName\", \"type\": \"BSTR\"}], \"result\": "
          "\"BOOL\"},\n",
          "\n    {\"dispid\": -552, \"name\": \"AboutBox\", \"help\": \"Shows the about box\", "
          "\"params\": [], \"result\": \"void\"}\n  ]}\n}\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    const auto lines = std::count(text.begin(), text.end(), '\n');
    // The expected newline count is 1 + 4 + one per member + 2. With the 22 published members that
    // is 29.
    EXPECT_EQ(lines, 1 + 4 + qsizetype(Published().size()) + 2);
}

TEST(DispatchDescribe, JsonListsTheTableAndTheIdentifiers)
{
    QJsonParseError error{};
    const std::string text = DescribeDispatchJson();
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    // On a parse failure, the whole text is printed.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << text;
    const QJsonObject root = doc.object();
    EXPECT_EQ(root["library"].toObject()["name"].toString(), "PLOTWELLLib");
    EXPECT_EQ(root["library"].toObject()["version"].toString(), "1.0");
    EXPECT_EQ(root["class"].toObject()["progId"].toString(), "PLOTWELL.PlotwellCtrl.1");
    EXPECT_EQ(root["events"].toObject()["methods"].toArray().size(), 0);
    const QJsonObject dispatch = root["dispatch"].toObject();
    EXPECT_EQ(dispatch["name"].toString(), "_DPlotwell");
    EXPECT_EQ(dispatch["help"].toString(), "Dispatch interface for Plotwell Control");
    // Every identifier is a UUID, and no two are the same.
    QStringList uuids;
    // Each of the four sections carries a uuid. 36 characters is the hyphenated textual form, and
    // no two sections may share one.
    for (const char* key : {"library", "class", "events", "dispatch"}) {
        const QString u = root[key].toObject()["uuid"].toString();
        EXPECT_EQ(u.size(), 36) << key;
        EXPECT_FALSE(uuids.contains(u)) << key;
        uuids << u;
    }
    const QJsonArray methods = dispatch["methods"].toArray();
    ASSERT_EQ(methods.size(), qsizetype(Published().size()));
    for (qsizetype i = 0; i < methods.size(); ++i) {
        const QJsonObject m = methods[i].toObject();
        const ExpectedMember& e = Published()[size_t(i)];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(m["dispid"].toInt(), e.dispid);
        EXPECT_EQ(m["name"].toString(), e.name);
        // DispTypeName gives the interface's type names (such as "BOOL" and "BSTR" in the layout
        // test), not the Qt names.
        EXPECT_EQ(m["result"].toString(), DispTypeName(e.result));
        EXPECT_FALSE(m["help"].toString().isEmpty());
        const QJsonArray params = m["params"].toArray();
        ASSERT_EQ(params.size(), qsizetype(e.params.size()));
        for (qsizetype k = 0; k < params.size(); ++k) {
            EXPECT_EQ(params[k].toObject()["name"].toString(), e.params[size_t(k)].first);
            EXPECT_EQ(params[k].toObject()["type"].toString(),
                      DispTypeName(e.params[size_t(k)].second));
        }
    }
}
