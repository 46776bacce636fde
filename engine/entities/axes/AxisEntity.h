// CAxisEntity: an axis line with major and minor tick marks. The axis is vertical when its
// ends share x (within 1e-20), horizontal otherwise; tick values are y or x values along it.
#pragma once

#include <vector>

#include "engine/entities/LineEntity.h"
#include "engine/entities/shapes/ShapeDraw.h"

// Tick types: which side of the axis a tick mark stands on.
enum : int {
    kTickNone = 0,
    kTickPositive = 1,  // towards +x (vertical axis) or +y (horizontal axis)
    kTickNegative = 2,  // towards -x or -y
    kTickCross = 3,     // both sides
};

class CAxisEntity : public CLineEntity {
public:
    CAxisEntity(const CGePoint2d& point1, const CGePoint2d& point2, double dEnd, double dStart,
                double dMajorStep, double dMinorStep, double dMajorLength, double dMinorLength,
                int nMajorType = kTickPositive, int nMinorType = kTickNone);
    CAxisEntity(const CAxisEntity& other);

    std::unique_ptr<CChartEntity> Clone() const override;
    // The axis' box widened by the major tick length across the axis.
    void GetBoundingBox(CGeBox2d& box) const override;
    // Inside the pixel box of the bounding box, edges included.
    bool HitTest(int x, int y, const CPaintContext& ctx) const override;
    // The line, then the ticks (not when the border is hidden).
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    const char* GetClassName() const override;

    bool IsVertical() const;

    double GetEnd() const { return m_dEnd; }
    double GetStart() const { return m_dStart; }
    double GetMajorStep() const { return m_dMajorStep; }
    double GetMinorStep() const { return m_dMinorStep; }
    double GetMajorLength() const { return m_dMajorLength; }
    double GetMinorLength() const { return m_dMinorLength; }
    int GetMajorType() const { return m_nMajorType; }
    int GetMinorType() const { return m_nMinorType; }
    void SetRange(double dStart, double dEnd)
    {
        m_dStart = dStart;
        m_dEnd = dEnd;
    }
    void SetSteps(double dMajor, double dMinor)
    {
        m_dMajorStep = dMajor;
        m_dMinorStep = dMinor;
    }
    void SetTickLengths(double dMajor, double dMinor)
    {
        m_dMajorLength = dMajor;
        m_dMinorLength = dMinor;
    }
    void SetTickTypes(int nMajor, int nMinor)
    {
        m_nMajorType = nMajor;
        m_nMinorType = nMinor;
    }

    // ---- Geometry (world) ----------------------------------------------------------------------
    struct Tick {
        CGePoint2d from;
        CGePoint2d to;
    };
    // Major ticks, then minor ticks, in drawing order.
    std::vector<Tick> GetTicks() const;

    // ---- Geometry (pixels) ---------------------------------------------------------------------
    struct PixelAxis {
        PixelEnds line;
        std::vector<shapedraw::PixelSegment> ticks;  // GetTicks in pixels
        RECT box;  // the bounding box in pixels, normalised, edges inclusive: the hit area
    };
    PixelAxis GetPixelAxis(const CPaintContext& ctx) const;

private:
    // Calls fn(tick) for each tick of one kind, in drawing order.
    template <typename Fn>
    void ForEachTick(double dStep, double dLength, int nType, Fn&& fn) const;
    template <typename Fn>
    void ForEachTick(Fn&& fn) const;
    RECT GetPixelBox(const CPaintContext& ctx) const;

    double m_dEnd;
    double m_dStart;
    double m_dMajorStep;
    double m_dMinorStep;
    double m_dMajorLength;
    double m_dMinorLength;
    int m_nMajorType;
    int m_nMinorType;
};
