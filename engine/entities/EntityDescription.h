// What an entity tells about its geometry for scene dumps: its world points in field order, the
// client pixels of those points as its pixel geometry gives them (the pixels drawing, hit testing
// and the handles use), and its other geometry fields by name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "geodra/gepoint2d.h"
#include "platform/wintypes.h"

class CChartEntity;
class CPaintContext;

struct CEntityDescription {
    std::vector<CGePoint2d> points;
    std::vector<POINT> pixels;  // one per point
    bool hasText = false;
    std::string text;
    std::vector<std::pair<std::string, double>> numbers;
    std::vector<std::pair<std::string, std::string>> strings;

    void Point(const CGePoint2d& p, const POINT& px)
    {
        points.push_back(p);
        pixels.push_back(px);
    }
    void Number(const char* key, double v) { numbers.emplace_back(key, v); }
};

void DescribeEntity(const CChartEntity& entity, const CPaintContext& ctx, CEntityDescription& d);
