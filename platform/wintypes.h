/* Plain value types and constants of the drawing layer, laid out the way the chart's
 * Windows-born code expects them (COLORREF 0x00BBGGRR, 32-bit POINT and RECT, GDI ids).
 * Plain C so that C-linkage headers (the curve library) can use them too. */
#ifndef PLOTWELL_PLATFORM_WINTYPES_H
#define PLOTWELL_PLATFORM_WINTYPES_H

#include <stdint.h>

/* ---- scalars ---------------------------------------------------------------------------- */

typedef int BOOL;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t UINT;

/* ---- colour ----------------------------------------------------------------------------- */

/* 0x00BBGGRR: red in the low byte. */
typedef DWORD COLORREF;

#define RGB(r, g, b)                                                                               \
    ((COLORREF)(((DWORD)(BYTE)(r)) | (((DWORD)(BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(cr) ((BYTE)((cr)&0xFF))
#define GetGValue(cr) ((BYTE)(((cr) >> 8) & 0xFF))
#define GetBValue(cr) ((BYTE)(((cr) >> 16) & 0xFF))

/* Answer of GetPixel/SetPixel when there is no pixel to read or write. */
#define CLR_INVALID ((COLORREF)0xFFFFFFFFu)

/* ---- geometry --------------------------------------------------------------------------- */

typedef struct PlotwellPoint {
    int32_t x;
    int32_t y;
} POINT;

typedef struct PlotwellSize {
    int32_t cx;
    int32_t cy;
} SIZE;

typedef struct PlotwellRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} RECT;

/* ---- device context handle -------------------------------------------------------------- */

/* Opaque handle of a device context (a CDeviceContext* underneath; see platform/dc.h). */
struct PlotwellDeviceContextHandle;
typedef struct PlotwellDeviceContextHandle* HDC;

/* ---- pens ------------------------------------------------------------------------------- */

enum {
    PS_SOLID = 0,
    PS_DASH = 1,       /* -------  -------  */
    PS_DOT = 2,        /* ---   ---   ---   */
    PS_DASHDOT = 3,    /* -------   ---   - */
    PS_DASHDOTDOT = 4, /* -------  ---  --- */
    PS_NULL = 5,
    PS_INSIDEFRAME = 6 /* drawn as solid */
};

/* ---- brushes ---------------------------------------------------------------------------- */

enum { BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = BS_NULL };

/* ---- raster operations (ROP2) ----------------------------------------------------------- */

enum {
    R2_BLACK = 1,        /* 0            */
    R2_NOTMERGEPEN = 2,  /* ~(pen | dst) */
    R2_MASKNOTPEN = 3,   /* ~pen & dst   */
    R2_NOTCOPYPEN = 4,   /* ~pen         */
    R2_MASKPENNOT = 5,   /* pen & ~dst   */
    R2_NOT = 6,          /* ~dst         */
    R2_XORPEN = 7,       /* pen ^ dst    */
    R2_NOTMASKPEN = 8,   /* ~(pen & dst) */
    R2_MASKPEN = 9,      /* pen & dst    */
    R2_NOTXORPEN = 10,   /* ~(pen ^ dst) */
    R2_NOP = 11,         /* dst          */
    R2_MERGENOTPEN = 12, /* ~pen | dst   */
    R2_COPYPEN = 13,     /* pen          */
    R2_MERGEPENNOT = 14, /* pen | ~dst   */
    R2_MERGEPEN = 15,    /* pen | dst    */
    R2_WHITE = 16        /* 1            */
};

/* ---- background mode, fill mode, arc direction, mapping mode ---------------------------- */

enum { TRANSPARENT = 1, OPAQUE = 2 };

enum { ALTERNATE = 1, WINDING = 2 };

enum { AD_COUNTERCLOCKWISE = 1, AD_CLOCKWISE = 2 };

/* MM_TEXT: one logical unit is one device pixel, y down. MM_ANISOTROPIC: the window and
 * viewport extents scale each axis independently (used when printing). */
enum { MM_TEXT = 1, MM_ANISOTROPIC = 8 };

/* ---- DrawText flags --------------------------------------------------------------------- */

enum {
    DT_TOP = 0x0000,
    DT_LEFT = 0x0000,
    DT_CENTER = 0x0001,
    DT_RIGHT = 0x0002,
    DT_VCENTER = 0x0004,
    DT_BOTTOM = 0x0008,
    DT_WORDBREAK = 0x0010,
    DT_SINGLELINE = 0x0020,
    DT_EXPANDTABS = 0x0040,
    DT_NOCLIP = 0x0100,
    DT_CALCRECT = 0x0400,
    DT_NOPREFIX = 0x0800
};

/* ---- stock objects ---------------------------------------------------------------------- */

enum {
    WHITE_BRUSH = 0,
    LTGRAY_BRUSH = 1,
    GRAY_BRUSH = 2,
    DKGRAY_BRUSH = 3,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    HOLLOW_BRUSH = NULL_BRUSH,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
    SYSTEM_FONT = 13,
    DEFAULT_GUI_FONT = 17
};

/* ---- device capabilities (GetDeviceCaps) ------------------------------------------------ */

enum {
    TECHNOLOGY = 2,  /* DT_RASDISPLAY or DT_RASPRINTER                 */
    HORZSIZE = 4,    /* width of the device surface in millimetres     */
    VERTSIZE = 6,    /* height in millimetres                          */
    HORZRES = 8,     /* width in pixels                                */
    VERTRES = 10,    /* height in pixels                               */
    BITSPIXEL = 12,  /* bits per pixel of one plane                    */
    PLANES = 14,     /* colour planes (always 1 here)                  */
    NUMCOLORS = 24,  /* -1 for devices with more than 8 bits per pixel */
    RASTERCAPS = 38, /* RC_* bits                                      */
    LOGPIXELSX = 88, /* pixels per logical inch                        */
    LOGPIXELSY = 90,
    SIZEPALETTE = 104,   /* 0 unless RC_PALETTE                      */
    PHYSICALWIDTH = 110, /* whole page in device pixels (printers)   */
    PHYSICALHEIGHT = 111,
    PHYSICALOFFSETX = 112, /* unprintable margin in device pixels      */
    PHYSICALOFFSETY = 113
};

enum { DT_PLOTTER = 0, DT_RASDISPLAY = 1, DT_RASPRINTER = 2 };

enum { RC_BITBLT = 0x0001, RC_PALETTE = 0x0100 };

/* ---- fonts ------------------------------------------------------------------------------ */

enum {
    FW_DONTCARE = 0,
    FW_THIN = 100,
    FW_LIGHT = 300,
    FW_NORMAL = 400,
    FW_MEDIUM = 500,
    FW_SEMIBOLD = 600,
    FW_BOLD = 700,
    FW_HEAVY = 900
};

enum { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, GB2312_CHARSET = 134 };

enum {
    OUT_DEFAULT_PRECIS = 0,
    CLIP_DEFAULT_PRECIS = 0,
    DEFAULT_QUALITY = 0,
    NONANTIALIASED_QUALITY = 3,
    ANTIALIASED_QUALITY = 4,
    DEFAULT_PITCH = 0,
    FIXED_PITCH = 1,
    VARIABLE_PITCH = 2,
    FF_DONTCARE = 0x00,
    FF_ROMAN = 0x10,
    FF_SWISS = 0x20,
    FF_MODERN = 0x30
};

/* Room for the face name in UTF-8 (NUL-terminated). */
#define LF_FACESIZE 64

/* A font request. lfHeight < 0: character height in pixels (without internal leading);
 * lfHeight > 0: cell height; 0: a default size. lfWidth 0: the face's natural width,
 * otherwise the average character width in pixels. Escapement in tenths of a degree. */
typedef struct PlotwellLogFont {
    int32_t lfHeight;
    int32_t lfWidth;
    int32_t lfEscapement;
    int32_t lfOrientation;
    int32_t lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
} LOGFONT;

#endif /* PLOTWELL_PLATFORM_WINTYPES_H */
