#include "engine/entities/EntityDescription.h"

#include "engine/entities/ChartEntity.h"

void DescribeEntity(const CChartEntity&, CEntityDescription&) {}
