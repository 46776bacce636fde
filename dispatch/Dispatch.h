// The control's dispatch interface as one table: every member with its DISPID, name, help text,
// parameters and result, and the call that carries it out. The control's C++ members, its
// meta-object methods, Invoke by DISPID, the command line's scripts, `plotwell describe` and the
// C interface all read this table, so they cannot disagree.
//
// Plain C++ only: a host including this header gets no platform names.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/export.h"

class CChartWnd;

// Automation types of the interface: BSTR (UTF-8 text), BOOL, short (16 bits), long (32 bits),
// double; kEmpty is "no value" (a member without a result).
enum class EDispType { kEmpty, kBool, kShort, kLong, kDouble, kString };

// The interface's own name of a type: "BSTR", "BOOL", "short", "long", "double", "void".
PLOTWELL_API const char* DispTypeName(EDispType type);

// One argument or result.
class PLOTWELL_API CDispValue {
public:
    CDispValue() = default;
    static CDispValue Bool(bool b) { return CDispValue(b); }
    static CDispValue Short(std::int16_t n) { return CDispValue(n); }
    static CDispValue Long(std::int32_t n) { return CDispValue(n); }
    static CDispValue Double(double d) { return CDispValue(d); }
    static CDispValue String(std::string s) { return CDispValue(std::move(s)); }

    EDispType Type() const { return static_cast<EDispType>(m_v.index()); }
    bool IsEmpty() const { return Type() == EDispType::kEmpty; }
    bool AsBool() const { return Type() == EDispType::kBool && std::get<bool>(m_v); }
    std::int16_t AsShort() const { return std::get<std::int16_t>(m_v); }
    std::int32_t AsLong() const { return std::get<std::int32_t>(m_v); }
    double AsDouble() const { return std::get<double>(m_v); }
    const std::string& AsString() const { return std::get<std::string>(m_v); }

    bool operator==(const CDispValue&) const = default;

private:
    template <class T>
    explicit CDispValue(T v) : m_v(std::in_place_type<T>, std::move(v))
    {
    }
    // Alternatives in the order of EDispType.
    std::variant<std::monostate, bool, std::int16_t, std::int32_t, double, std::string> m_v;
};

struct CDispParam {
    const char* name;
    EDispType type;
};

// What the table's calls need of the object they act on: the chart window, and the about box
// (which belongs to the control, not to the chart).
class PLOTWELL_API IDispatchTarget {
public:
    virtual ~IDispatchTarget() = default;
    virtual CChartWnd& DispatchChart() = 0;
    virtual void ShowAboutBox() = 0;
};

struct CDispMember {
    int dispid;
    const char* name;
    const char* help;
    std::vector<CDispParam> params;
    EDispType result;
    // Carries the call out; arguments already checked against params.
    CDispValue (*call)(IDispatchTarget& target, std::span<const CDispValue> args);
};

// The members' DISPIDs: published, never renumbered. Hosts, scripts and the C interface name
// them from here.
enum EDispid : int {
    kDispidReadDataFile = 1,
    kDispidCreateChart = 2,
    kDispidSetChartType = 3,
    kDispidSetSelectedLegendItem = 4,
    kDispidSetLegendItem = 5,
    kDispidSetDataVal = 6,
    kDispidSetRowsAndCols = 7,
    kDispidSetChartTitle = 8,
    kDispidSetDataAxisLabel = 9,
    kDispidSetSortAxisLabel = 10,
    kDispidSetChartShowLegend = 11,
    kDispidSetShow = 12,
    kDispidSetSortAxisSign = 13,
    kDispidSetChartRgnBck = 14,
    kDispidSetDrawRgnBck = 15,
    kDispidSetDataSeriesClr = 16,
    kDispidChartType = 18,
    kDispidChartOption = 19,
    kDispidPrintPreview = 20,
    kDispidPrintChart = 21,
    kDispidSaveAsPicture = 22,
    kDispidAboutBox = -552,  // the standard one
};

enum class EDispStatus {
    kOk,
    kUnknownMember,  // no member of that DISPID or name
    kBadParamCount,  // not as many arguments as the member has parameters
    kTypeMismatch,   // an argument of another type (or a number that does not fit)
};

struct CDispResult {
    EDispStatus status = EDispStatus::kOk;
    CDispValue value;     // the member's result; empty for members without one
    int argIndex = -1;    // the first refused argument (0-based) for kTypeMismatch
    std::string message;  // why the call was refused; empty on success
    bool Ok() const { return status == EDispStatus::kOk; }
};

// The 22 members in DISPID order (the about box last).
PLOTWELL_API const std::vector<CDispMember>& DispatchTable();
PLOTWELL_API const CDispMember* FindDispMember(int dispid);
// By name, exactly as the interface spells it.
PLOTWELL_API const CDispMember* FindDispMember(std::string_view name);

// Checks the arguments against the member and calls it. Each argument must have its
// parameter's type, except that a short or long number is taken for the other integer type when
// its value fits; nothing else is converted. A member whose call reads an argument as another
// type than its parameter says (a table out of step with itself) answers kTypeMismatch too, in
// every build, instead of throwing.
PLOTWELL_API CDispResult CallDispMember(IDispatchTarget& target, const CDispMember& member,
                                        std::span<const CDispValue> args);
PLOTWELL_API CDispResult InvokeDispatch(IDispatchTarget& target, int dispid,
                                        std::span<const CDispValue> args);
PLOTWELL_API CDispResult InvokeDispatch(IDispatchTarget& target, std::string_view name,
                                        std::span<const CDispValue> args);

// The interface as JSON: library, interfaces, class and their identifiers, then every member
// with its DISPID, help, parameters (name and type) and result type.
PLOTWELL_API std::string DescribeDispatchJson();
