#include "platform/qt_fonts.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct FaceSubstitution {
    const char* requested;
    const char* installed;
};

// Faces found in charts made on Chinese desktops, mapped to what Debian ships.
const FaceSubstitution kSubstitutions[] = {
    {"宋体", kCjkFallbackFace},
    {"新宋体", kCjkFallbackFace},
    {"SimSun", kCjkFallbackFace},
    {"NSimSun", kCjkFallbackFace},
    {"黑体", kCjkFallbackFace},
    {"SimHei", kCjkFallbackFace},
    {"楷体", kCjkFallbackFace},
    {"楷体_GB2312", kCjkFallbackFace},
    {"仿宋", kCjkFallbackFace},
    {"仿宋_GB2312", kCjkFallbackFace},
    {"微软雅黑", kCjkFallbackFace},
    {"Microsoft YaHei", kCjkFallbackFace},
    {"Arial", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"MS Sans Serif", "DejaVu Sans"},
    {"Times New Roman", "DejaVu Serif"},
    {"Courier New", "DejaVu Sans Mono"},
};

// Its characters are counted from sizeof minus the terminator, so the average advance below
// divides by 36.
const char kAverageSample[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// Ratio of em size to cell height (ascent plus descent), measured on an unstretched copy at 100
// pixels so the caller's size and stretch do not enter; 1.0 when the face reports no height.
// Example: a cell of 125 at 100 pixels gives 0.8, so a 20-pixel cell becomes a 16-pixel font.
double CellToEmRatio(const QFont& font)
{
    QFont probe(font);
    probe.setStretch(QFont::Unstretched);
    probe.setPixelSize(100);
    QFontMetricsF fm(probe);
    double cell = fm.ascent() + fm.descent();
    return cell > 0 ? 100.0 / cell : 1.0;
}

}  // namespace

QString SubstituteFaceName(const char* face)
{
    // A null or empty name gets the CJK face; the lookup is an exact, case-sensitive byte compare
    // against the table.
    if (face == nullptr || face[0] == '\0') return QString::fromUtf8(kCjkFallbackFace);
    for (const FaceSubstitution& s : kSubstitutions) {
        if (std::strcmp(face, s.requested) == 0) return QString::fromUtf8(s.installed);
    }
    return QString::fromUtf8(face);
}

void InstallFontSubstitutions()
{
    for (const FaceSubstitution& s : kSubstitutions)
        QFont::insertSubstitution(QString::fromUtf8(s.requested), QString::fromUtf8(s.installed));
}

QFont QFontFromLogFont(const LOGFONT& lf)
{
    char face[LF_FACESIZE];
    // The record's face array need not be terminated, so it is copied and its last byte forced to
    // zero.
    std::memcpy(face, lf.lfFaceName, LF_FACESIZE);
    face[LF_FACESIZE - 1] = '\0';
    QString family = SubstituteFaceName(face);

    QFont font;
    // The CJK face stays behind every face so that Chinese text never shows empty boxes.
    font.setFamilies(QStringList() << family << QString::fromUtf8(kCjkFallbackFace));
    font.setStyleStrategy(lf.lfQuality == NONANTIALIASED_QUALITY ? QFont::NoAntialias
                                                                 : QFont::PreferDefault);
    // A weight of 0 or below means normal; anything above 1000 is capped at 1000.
    int weight = lf.lfWeight <= 0 ? FW_NORMAL : (lf.lfWeight > 1000 ? 1000 : lf.lfWeight);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    font.setKerning(false);

    int pixels;
    if (lf.lfHeight < 0) {
        pixels = -lf.lfHeight;
    } else {
        // Positive heights are cell heights and are scaled to em pixels by the probe ratio; 0
        // takes a 16-pixel cell.
        int cell = lf.lfHeight == 0 ? 16 : lf.lfHeight;
        pixels = static_cast<int>(std::lround(cell * CellToEmRatio(font)));
    }
    font.setPixelSize(pixels < 1 ? 1 : pixels);

    if (lf.lfWidth > 0) {
        QFontMetricsF fm(font);
        // Half-width characters are lfWidth wide: digits, usually the widest of the sample, must
        // fit, or a number in a box sized by that rule is clipped.
        double natural = std::max(fm.horizontalAdvance(QString::fromLatin1(kAverageSample)) /
                                      static_cast<double>(sizeof(kAverageSample) - 1),
                                  fm.horizontalAdvance(QLatin1Char('0')));
        if (natural > 0) {
            // Stretch is a percentage: lfWidth 8 against a natural advance of 6.4 gives 125. It is
            // held to 1..4000.
            long stretch = std::lround(lf.lfWidth * 100.0 / natural);
            font.setStretch(static_cast<int>(stretch < 1 ? 1 : (stretch > 4000 ? 4000 : stretch)));
        }
    }
    return font;
}
