// Geodra: the geometry and colour library. Include this one header.
//   #include <geodra/geodra.h>      link with -lgeodra
#pragma once

#include "geodra/archive.h"
#include "geodra/color.h"
#include "geodra/export.h"
#include "geodra/geangle.h"
#include "geodra/gebox2d.h"
#include "geodra/gemath.h"
#include "geodra/gepoint2d.h"
#include "geodra/getol.h"
#include "geodra/gevector2d.h"
#include "geodra/glinfo.h"
#include "geodra/point2d.h"
#include "geodra/ve.h"
#include "geodra/vec2.h"
