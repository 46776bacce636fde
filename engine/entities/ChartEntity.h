// CChartEntity: the common base of every retained shape of the chart (and of the containers).
// Holds the drawing attributes, the entity's place in the chart (element kind, series/category
// index, value) and its selection state; declares the operations every shape implements.
//
// Entities are built in world coordinates and take a paint context (mapping, text height,
// category labels) for every operation that needs pixels; they never keep a pointer to a
// window, a context or a container.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "geodra/color.h"

class CDeviceContext;
class CPaintContext;
class CGeBox2d;
class CGePoint2d;
class CGeVector2d;

// Element kinds: which chart element an entity stands for. 10 and 12 only hold a drawing layer.
enum : int {
    kKindNone = 0,
    kKindChartArea = 1,
    kKindPlotArea = 2,
    kKindBackWall = 3,
    kKindFloor = 4,
    kKindValueAxis = 5,
    kKindCategoryAxis = 6,
    kKindValueAxisLabels = 7,
    kKindCategoryAxisLabels = 8,
    kKindValueGridlines = 9,
    kKindReserved10 = 10,
    kKindCategoryGridlines = 11,
    kKindReserved12 = 12,
    kKindValueAxisTitle = 13,
    kKindCategoryAxisTitle = 14,
    kKindChartTitle = 15,
    kKindDataPoint = 16,
    kKindDataLabel = 17,
    kKindLegend = 18,
    kKindLegendText = 19,
    kKindLegendKey = 20,
    kKindCount = 21,  // kinds 0..20
};

// Selection states.
enum : int {
    kSelNone = 0,
    kSelSingle = 1,   // selected on its own
    kSelSeries = 2,   // one member of a whole selected series
    kSelEditing = 4,  // a title being edited in place
};

// Drawing modes: the third argument of Draw. Any other value draws solid black.
enum : int {
    kDrawNormal = 0,
    kDrawDotted = 1,      // dotted black pen
    kDrawDashed = 2,      // dashed cyan pen
    kDrawXorOutline = 3,  // XOR dotted outline, hollow brush: drawing twice restores the pixels
    kDrawErase = 4,       // pen in the device context's background colour
};

class CChartEntity {
public:
    CChartEntity();
    virtual ~CChartEntity();

    // Entities live in pools of equal-sized slots (EntityPool.h): new and delete as usual.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    // ---- Virtual operations (fixed order; shapes override by position) ------------------------

    // A new object of the same class with every attribute copied and a fresh identifier.
    virtual std::unique_ptr<CChartEntity> Clone() const;
    // World bounding box; the base leaves box unchanged.
    virtual void GetBoundingBox(CGeBox2d& box) const;
    // True when client pixel (x, y) lies on the entity; the base never hits.
    virtual bool HitTest(int x, int y, const CPaintContext& ctx) const;
    virtual void SetVisible(bool bVisible);
    virtual void SetSelectionState(int nState);
    virtual void SetElementKind(int nKind);
    virtual double GetValue() const;
    virtual void SetValue(double dValue);
    // Paints the entity in drawing mode nMode (kDraw...); nothing when not visible.
    virtual void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode);
    // Paints the selection marks of the current selection state.
    virtual void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx);
    // Replace world points by their current pixel positions, and back again under the mapping
    // in force at thaw time: keeps an entity in place on screen across a change of mapping.
    virtual void FreezeToPixels(const CPaintContext& ctx);
    virtual void ThawFromPixels(const CPaintContext& ctx);
    virtual void MoveBy(const CGeVector2d& v);
    // Translates by q - p.
    virtual void MoveFromTo(const CGePoint2d& p, const CGePoint2d& q);
    // Class name for scene dumps and diagnostics.
    virtual const char* GetClassName() const;

    // ---- Attributes ---------------------------------------------------------------------------

    int GetId() const { return m_nId; }

    // Colours go in as COLORREF (0x00BBGGRR) and come out as CColor (alpha 0).
    void SetLineColor(std::uint32_t rgb) { m_rgbLine = rgb & 0x00FFFFFFu; }
    CColor GetLineColor() const;
    std::uint32_t GetLineColorRef() const { return m_rgbLine; }
    void SetFillColor(std::uint32_t rgb) { m_rgbFill = rgb & 0x00FFFFFFu; }
    CColor GetFillColor() const;
    std::uint32_t GetFillColorRef() const { return m_rgbFill; }

    void SetPenStyle(int nStyle) { m_nPenStyle = static_cast<std::int16_t>(nStyle); }
    int GetPenStyle() const { return m_nPenStyle; }
    void SetPenWidth(int nWidth) { m_nPenWidth = nWidth; }
    int GetPenWidth() const { return m_nPenWidth; }

    void SetBorderShown(bool b) { SetFlag(kFlagBorderShown, b); }
    bool IsBorderShown() const { return (m_flags & kFlagBorderShown) != 0; }
    void SetNoFill(bool b) { SetFlag(kFlagNoFill, b); }
    bool IsNoFill() const { return (m_flags & kFlagNoFill) != 0; }
    void SetCustomBorder(bool b) { SetFlag(kFlagCustomBorder, b); }
    bool IsCustomBorder() const { return (m_flags & kFlagCustomBorder) != 0; }
    bool IsVisible() const { return (m_flags & kFlagVisible) != 0; }

    int GetSelectionState() const { return m_nSelState; }
    int GetElementKind() const { return m_nKind; }

    void SetIndices(int nSeries, int nCategory)
    {
        m_nSeries = nSeries;
        m_nCategory = nCategory;
    }
    int GetSeriesIndex() const { return m_nSeries; }
    int GetCategoryIndex() const { return m_nCategory; }

    // The identifier the next constructed entity will get (process-wide counter, starts at 1).
    static int PeekNextId();

    // ---- Shared drawing and hit-test routines --------------------------------------------------

    // A 6 x 6 black square centred on client pixel (x, y): FillRect of (x-3, y-3, x+3, y+3).
    static void DrawHandle(CDeviceContext& dc, int x, int y);
    // Hit when pixel (x, y) lies in the pixel box of the world box (edges included).
    static bool BoxHitTest(const CGeBox2d& box, int x, int y, const CPaintContext& ctx);

protected:
    // Copies every attribute and takes a fresh identifier (used by Clone).
    CChartEntity(const CChartEntity& other);
    CChartEntity& operator=(const CChartEntity&) = delete;

private:
    enum : std::uint8_t {
        kFlagVisible = 0x01,
        kFlagCustomBorder = 0x02,
        kFlagBorderShown = 0x04,
        kFlagNoFill = 0x08,
    };
    void SetFlag(std::uint8_t flag, bool on)
    {
        m_flags = static_cast<std::uint8_t>(on ? (m_flags | flag) : (m_flags & ~flag));
    }

    // Packed to keep a data shape small (a chart can hold a million of them).
    std::int32_t m_nId;
    std::int32_t m_nPenWidth = 1;
    std::int32_t m_nSeries = -1;
    std::int32_t m_nCategory = -1;
    std::uint32_t m_rgbLine = 0x00000000u;  // COLORREF of the line colour
    std::uint32_t m_rgbFill = 0x0000FF00u;  // COLORREF of the fill colour
    std::int32_t m_nKind = 0;
    std::int16_t m_nPenStyle = 0;  // PS_SOLID
    std::int8_t m_nSelState = 0;
    std::uint8_t m_flags = kFlagVisible | kFlagBorderShown;
    double m_dValue = 0.0;
};
