// CFamilyDescriptor: how a row of the chart-type table is built and served: the makers of its
// frame and of its handler. Each family folder defines its descriptor beside its frame and
// handler classes; the row's stacking, markers and smoothing choose the leaf.
#pragma once

#include <memory>

namespace charttype {
struct TypeInfo;
}
class CBuildContext;
class CChartFrame;
class CChartHandler;
class IChartSession;

struct CFamilyDescriptor {
    std::unique_ptr<CChartFrame> (*makeFrame)(const CBuildContext* pCtx,
                                              const charttype::TypeInfo& row);
    std::unique_ptr<CChartHandler> (*makeHandler)(IChartSession* pSession,
                                                  const charttype::TypeInfo& row);
};

namespace chartfamily {

// The chart area alone, with the base handler: numbers without a chart.
extern const CFamilyDescriptor kBase;
extern const CFamilyDescriptor kColumn;
extern const CFamilyDescriptor kColumn3D;
extern const CFamilyDescriptor kBar;
extern const CFamilyDescriptor kBar3D;
extern const CFamilyDescriptor kLine;
extern const CFamilyDescriptor kPie;
extern const CFamilyDescriptor kPie3D;
// The areas are dragged like clustered columns.
extern const CFamilyDescriptor kArea;
// The scatter charts take the pie's handler (selection and formats, no value handle).
extern const CFamilyDescriptor kScatter;

}  // namespace chartfamily
