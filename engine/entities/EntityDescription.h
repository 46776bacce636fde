// What an entity tells about its geometry for scene dumps: its world points in field order and
// its other geometry fields by name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "geodra/gepoint2d.h"

class CChartEntity;

struct CEntityDescription
{
    std::vector<CGePoint2d> points;
    bool hasText = false;
    std::string text;
    std::vector<std::pair<std::string, double>> numbers;
    std::vector<std::pair<std::string, std::string>> strings;

    void Point(const CGePoint2d& p) { points.push_back(p); }
    void Number(const char* key, double v) { numbers.emplace_back(key, v); }
};

void DescribeEntity(const CChartEntity& entity, CEntityDescription& d);
