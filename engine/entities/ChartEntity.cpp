/*
 * Implements the base chart entity: pooled storage through class-level new and delete, a
 * process-wide identifier counter that every construction (copies included) draws from, and the
 * do-nothing defaults of the virtual operations that shapes override. Colours stored as COLORREF
 * are unpacked to CColor on read. Two static helpers give shapes a common selection handle and a
 * box hit test in client pixels.
 */
#include "engine/entities/ChartEntity.h"

#include <algorithm>
#include <climits>

#include "engine/entities/EntityPool.h"
#include "engine/entities/PaintContext.h"
#include "engine/entities/shapes/ShapeDraw.h"
#include "geodra/geodra.h"
#include "platform/dc.h"

// ---- Storage --------------------------------------------------------------------------------

void* CChartEntity::operator new(std::size_t size)
{
    // Every entity class allocates through this pool; with the virtual destructor, the sized
    // delete below receives the size of the object's own class, so it is released to the slot size
    // it was taken from.
    return entitypool::Allocate(size);
}

void CChartEntity::operator delete(void* p, std::size_t size) noexcept
{
    entitypool::Release(p, size);
}

// ---- Identifiers ----------------------------------------------------------------------------

namespace {
// Process-wide; the chart runs on one thread.
int s_nNextId = 1;

int TakeNextId()
{
    // Returns the current counter and advances it; each constructor, the copy constructor
    // included, calls it exactly once.
    const int id = s_nNextId;
    // Wrap to 1 instead of overflowing: a long-lived control rebuilding large charts can use up
    // the positive range; identifiers only need to be unique among living entities.
    s_nNextId = (id == INT_MAX) ? 1 : id + 1;
    return id;
}
}  // namespace

int CChartEntity::PeekNextId()
{
    // Reads the counter without advancing it, so the next construction takes exactly this value.
    return s_nNextId;
}

// ---- Construction ---------------------------------------------------------------------------

CChartEntity::CChartEntity() : m_nId(TakeNextId()) {}

// Copies every stored attribute except the identifier, which is taken anew, so a clone and its
// original carry different identifiers for CEntityGroup::Contains to tell apart.
CChartEntity::CChartEntity(const CChartEntity& other)
    : m_nId(TakeNextId()),
      m_nPenWidth(other.m_nPenWidth),
      m_nSeries(other.m_nSeries),
      m_nCategory(other.m_nCategory),
      m_rgbLine(other.m_rgbLine),
      m_rgbFill(other.m_rgbFill),
      m_nKind(other.m_nKind),
      m_nPenStyle(other.m_nPenStyle),
      m_nSelState(other.m_nSelState),
      m_flags(other.m_flags),
      m_dValue(other.m_dValue)
{
}

CChartEntity::~CChartEntity() = default;

// ---- Virtual operations: base behaviour -----------------------------------------------------

std::unique_ptr<CChartEntity> CChartEntity::Clone() const
{
    // The copy constructor is protected, out of make_unique's reach.
    return std::unique_ptr<CChartEntity>(new CChartEntity(*this));
}

void CChartEntity::GetBoundingBox(CGeBox2d&) const {}

bool CChartEntity::HitTest(int, int, const CPaintContext&) const
{
    return false;
}

void CChartEntity::SetVisible(bool bVisible)
{
    SetFlag(kFlagVisible, bVisible);
}

void CChartEntity::SetSelectionState(int nState)
{
    // Narrowed to one byte; the kSel values 0 to 4 fit.
    m_nSelState = static_cast<std::int8_t>(nState);
}

void CChartEntity::SetElementKind(int nKind)
{
    m_nKind = nKind;
}

double CChartEntity::GetValue() const
{
    return m_dValue;
}

void CChartEntity::SetValue(double dValue)
{
    m_dValue = dValue;
}

void CChartEntity::Draw(CDeviceContext&, const CPaintContext&, int) {}

void CChartEntity::DrawSelection(CDeviceContext&, const CPaintContext&) {}

void CChartEntity::FreezeToPixels(const CPaintContext&) {}

void CChartEntity::ThawFromPixels(const CPaintContext&) {}

void CChartEntity::MoveBy(const CGeVector2d&) {}

void CChartEntity::MoveFromTo(const CGePoint2d&, const CGePoint2d&) {}

const char* CChartEntity::GetClassName() const
{
    return "CChartEntity";
}

// ---- Attributes -----------------------------------------------------------------------------

CColor CChartEntity::GetLineColor() const
{
    // COLORREF keeps red in the low byte, so 0x000000FF unpacks to red 255, green 0, blue 0.
    return CColor(GetRValue(m_rgbLine), GetGValue(m_rgbLine), GetBValue(m_rgbLine));
}

CColor CChartEntity::GetFillColor() const
{
    return CColor(GetRValue(m_rgbFill), GetGValue(m_rgbFill), GetBValue(m_rgbFill));
}

// ---- Shared routines ------------------------------------------------------------------------

void CChartEntity::DrawHandle(CDeviceContext& dc, int x, int y)
{
    // Handles use a stock brush, so nothing is created or freed per handle.
    const RECT rc{x - 3, y - 3, x + 3, y + 3};
    dc.FillRect(rc, GetStockBrush(BLACK_BRUSH));
}

bool CChartEntity::BoxHitTest(const CGeBox2d& box, int x, int y, const CPaintContext& ctx)
{
    // The world box is mapped through the paint context first, so the test runs against the client
    // pixels of the current mapping.
    return shapedraw::RectContains(shapedraw::PixelBoxOf(box, ctx), x, y);
}
