// Stock objects and helpers shared by every device context.
#include "platform/dc.h"

#include <algorithm>
#include <cstring>

namespace {

// Every field not set here stays zero; the face goes through SetLogFontFace so it is cut on a
// character boundary and zero-terminated.
LOGFONT MakeStockFont(int32_t height, int32_t weight)
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = GB2312_CHARSET;
    lf.lfPitchAndFamily = FF_SWISS;
    SetLogFontFace(lf, "宋体");
    return lf;
}

// The hollow brush is the only default-constructed member.
struct StockObjects {
    CBrush white{RGB(255, 255, 255)};
    CBrush ltgray{RGB(192, 192, 192)};
    CBrush gray{RGB(128, 128, 128)};
    CBrush dkgray{RGB(64, 64, 64)};
    CBrush black{RGB(0, 0, 0)};
    CBrush hollow;
    CPen whitePen{PS_SOLID, 1, RGB(255, 255, 255)};
    CPen blackPen{PS_SOLID, 1, RGB(0, 0, 0)};
    CPen nullPen{PS_NULL, 1, RGB(0, 0, 0)};
    CFont systemFont{MakeStockFont(16, FW_BOLD)};
    CFont guiFont{MakeStockFont(-12, FW_NORMAL)};
};

// The function-local static is built on the first call, and C++ makes that first build
// thread-safe. The pointers that GetStockObject hands out stay valid for the rest of the process.
const StockObjects& Stock()
{
    static const StockObjects stock;
    return stock;
}

}  // namespace

// An unknown index gives nullptr. A given index always yields the same address, which
// GetStockObjectId depends on.
const CGdiObject* GetStockObject(int nIndex)
{
    const StockObjects& s = Stock();
    switch (nIndex) {
    case WHITE_BRUSH:
        return &s.white;
    case LTGRAY_BRUSH:
        return &s.ltgray;
    case GRAY_BRUSH:
        return &s.gray;
    case DKGRAY_BRUSH:
        return &s.dkgray;
    case BLACK_BRUSH:
        return &s.black;
    case NULL_BRUSH:
        return &s.hollow;
    case WHITE_PEN:
        return &s.whitePen;
    case BLACK_PEN:
        return &s.blackPen;
    case NULL_PEN:
        return &s.nullPen;
    case SYSTEM_FONT:
        return &s.systemFont;
    case DEFAULT_GUI_FONT:
        return &s.guiFont;
    default:
        return nullptr;
    }
}

const CPen* GetStockPen(int nIndex)
{
    const CGdiObject* o = GetStockObject(nIndex);
    // The kind check keeps a brush from being read as a pen: GetStockPen(WHITE_BRUSH) returns
    // nullptr.
    return o && o->GetKind() == GdiObjectKind::Pen ? static_cast<const CPen*>(o) : nullptr;
}

const CBrush* GetStockBrush(int nIndex)
{
    const CGdiObject* o = GetStockObject(nIndex);
    return o && o->GetKind() == GdiObjectKind::Brush ? static_cast<const CBrush*>(o) : nullptr;
}

const CFont* GetStockFont(int nIndex)
{
    const CGdiObject* o = GetStockObject(nIndex);
    return o && o->GetKind() == GdiObjectKind::Font ? static_cast<const CFont*>(o) : nullptr;
}

// The lookup matches by address only, so a copy of a stock object with equal attributes still
// gives -1. It tries each of the eleven ids in turn.
int GetStockObjectId(const CGdiObject* pObject)
{
    if (pObject == nullptr) return -1;
    for (int id : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH,
                   WHITE_PEN, BLACK_PEN, NULL_PEN, SYSTEM_FONT, DEFAULT_GUI_FONT}) {
        if (GetStockObject(id) == pObject) return id;
    }
    return -1;
}

bool LogFontEquals(const LOGFONT& a, const LOGFONT& b)
{
    // strncmp stops at the first zero byte, so whatever follows the terminator in lfFaceName never
    // affects equality.
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight &&
           a.lfItalic == b.lfItalic && a.lfUnderline == b.lfUnderline &&
           a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
           a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
           a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
           std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

void SetLogFontFace(LOGFONT& lf, std::string_view face)
{
    // One byte is kept for the terminator. If the byte at the cut is a continuation byte
    // (10xxxxxx), n steps back to that character's lead byte. For example, with a cut at index 31
    // inside a three-byte character that starts at 30, 30 bytes are copied.
    size_t n = std::min(face.size(), static_cast<size_t>(LF_FACESIZE - 1));
    // Do not cut a multi-byte character in half.
    if (n < face.size()) {
        while (n > 0 && (static_cast<unsigned char>(face[n]) & 0xC0) == 0x80) --n;
    }
    // Clearing first zero-fills everything after the copied bytes, which also terminates the name.
    std::memset(lf.lfFaceName, 0, LF_FACESIZE);
    std::memcpy(lf.lfFaceName, face.data(), n);
}

// A well-formed multi-byte sequence counts 2 and every other byte counts 1. For example, "a"
// followed by a three-byte character gives 1 + 2 = 3.
int TextByteCount(std::string_view utf8)
{
    int count = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        size_t len = 1;
        if (c >= 0xC0 && c < 0xE0)
            len = 2;
        else if (c >= 0xE0 && c < 0xF0)
            len = 3;
        else if (c >= 0xF0 && c < 0xF8)
            len = 4;
        // A length of 1 is never valid, so ASCII, stray continuation bytes and 0xF8 or above each
        // count 1. A sequence cut short at the end counts 1 per byte.
        bool valid = len > 1 && i + len <= utf8.size();
        for (size_t k = 1; valid && k < len; ++k)
            valid = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        if (valid) {
            count += 2;
            i += len;
        } else {
            count += 1;  // ASCII, or a stray byte
            i += 1;
        }
    }
    return count;
}
