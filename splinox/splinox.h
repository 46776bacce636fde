/* Splinox: the curve drawing library. C linkage, no state between calls.
 *
 *   #include <splinox/splinox.h>      link with -lsplinox
 *
 * Splinox draws the cardinal spline of tension 0.5 through an array of pixel points on a device
 * context of our drawing layer (platform/dc.h), as cubic Bezier pieces, solid, one pixel wide,
 * opaque, in the given colour, whatever pen and ROP2 mode the device context holds (both are
 * restored afterwards). The GDI+ start-up and shut-down calls are kept for the callers' sake;
 * there is no GDI+ here, so they have nothing to do. */
#ifndef PLOTWELL_SPLINOX_H
#define PLOTWELL_SPLINOX_H

#include <stdint.h>

/* The types of the drawing layer: a POINT is a struct PlotwellPoint (x, y: 32-bit), an HDC a
 * struct PlotwellDeviceContextHandle*, a COLORREF a uint32_t 0x00BBGGRR. In the tree the drawing
 * layer's header defines them, with its Windows-style names; an installed copy, which has no such
 * header, defines the point under its tag alone and puts no platform names (POINT, HDC, RGB...)
 * into the includer's global namespace. */
#if defined(__has_include)
#if __has_include("platform/wintypes.h")
#include "platform/wintypes.h"
#define SPLINOX_DRAWING_LAYER_TYPES 1
#endif
#endif
#ifndef SPLINOX_DRAWING_LAYER_TYPES
struct PlotwellPoint {
    int32_t x;
    int32_t y;
};
#endif
struct PlotwellDeviceContextHandle;

#if defined(_WIN32)
#if defined(SPLINOX_BUILD)
#define SPLINOX_API __declspec(dllexport)
#else
#define SPLINOX_API __declspec(dllimport)
#endif
#else
#define SPLINOX_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* GDI+ status codes the functions return. */
enum { SPLINOX_STATUS_OK = 0, SPLINOX_STATUS_INVALID_PARAMETER = 2 };

/* The status of the (notional) GDI+ start-up: always 0. Any number of calls succeed. */
SPLINOX_API int GDIplusStartup(void);

/* Takes a start-up token; nothing to release. */
SPLINOX_API void GDIplusShutdown(uintptr_t token);

/* Draws the curve through count points (client pixels) on hdc in colour (0x00BBGGRR; the top
 * byte is ignored). Count 0 or 1, a negative count or a null points pointer draw nothing.
 * Returns 0, or SPLINOX_STATUS_INVALID_PARAMETER when hdc is null (no graphics object). */
SPLINOX_API int Splinox(struct PlotwellDeviceContextHandle* hdc, uint32_t colour,
                        const struct PlotwellPoint* points, int count);

#ifdef __cplusplus
}
#endif

/* The ARGB value GDI+ would draw with: alpha 0xFF, then red, green, blue (0xFFRRGGBB). */
static inline uint32_t SplinoxArgbFromColorref(uint32_t colour)
{
    return 0xFF000000u | ((uint32_t)(colour & 0xFFu) << 16) | (colour & 0xFF00u) |
           ((colour >> 16) & 0xFFu);
}

/* Back from ARGB to the COLORREF our device context takes (alpha dropped). */
static inline uint32_t SplinoxColorrefFromArgb(uint32_t argb)
{
    return (uint32_t)(((argb >> 16) & 0xFFu) | (argb & 0xFF00u) | ((argb & 0xFFu) << 16));
}

#endif /* PLOTWELL_SPLINOX_H */
