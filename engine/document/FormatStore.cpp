/*
 * Keeps the formats applied through the dialogs and gives them back to rebuilt entities; also
 * moves values between entities and dialog fields. Apply writes a format to the matching entities
 * at once and appends it to the entries. Replay walks the entries in order, so a later format wins
 * over an earlier one on the same entity. DropKind and DropSeries remove targets, and then any
 * entry left with none. FillPatternTransfer and FillFontTransfer read an entity into transfer
 * fields, and ApplyFormatToEntity writes a result back part by part, as the bHas flags and font
 * bits allow.
 */
#include "engine/document/FormatStore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/entities/EntityGroup.h"
#include "engine/entities/TextEntity.h"

namespace {
// The factor between the point size the font page shows and the font height a text keeps.
constexpr double kFontSizeFactor = 1.5;
}  // namespace

bool CElementKey::Matches(const CChartEntity& e) const
{
    // A negative series or category in the key matches any value; the kind must match exactly.
    // Example: {kind, 2, -1} matches every category of series 2.
    return e.GetElementKind() == nKind && (nSeries < 0 || e.GetSeriesIndex() == nSeries) &&
           (nCategory < 0 || e.GetCategoryIndex() == nCategory);
}

void CFormatStore::Apply(CEntityGroup& group, const std::vector<CElementKey>& targets,
                         const CAppliedFormat& fmt, const CPaintContext& ctx)
{
    // The entry is kept even when no entity matches now, so a later rebuild that creates such
    // entities still gets the format.
    m_entries.push_back({targets, fmt});
    for (CChartEntity* p : group)
        for (const CElementKey& k : targets)
            if (k.Matches(*p)) {
                ApplyFormatToEntity(*p, fmt, ctx);
                break;
            }
}

void CFormatStore::Replay(CEntityGroup& group, const CPaintContext& ctx, int nKind) const
{
    for (const Entry& entry : m_entries)
        for (CChartEntity* p : group) {
            // The kind filter tests the entity, not the entry's targets.
            if (nKind >= 0 && p->GetElementKind() != nKind) continue;
            for (const CElementKey& k : entry.targets)
                if (k.Matches(*p)) {
                    ApplyFormatToEntity(*p, entry.format, ctx);
                    break;
                }
        }
}

void CFormatStore::DropKind(int nKind)
{
    for (Entry& entry : m_entries)
        std::erase_if(entry.targets, [nKind](const CElementKey& k) { return k.nKind == nKind; });
    // Only entries left without any target go; an entry that still targets other elements stays.
    std::erase_if(m_entries, [](const Entry& entry) { return entry.targets.empty(); });
}

void CFormatStore::DropSeries(int nSeries)
{
    for (Entry& entry : m_entries) {
        // Example: targets on series 1, 2 and 3 with series 2 deleted: the target on 2 goes, 3
        // becomes 2, and 1 stays.
        std::erase_if(entry.targets,
                      [nSeries](const CElementKey& k) { return k.nSeries == nSeries; });
        for (CElementKey& k : entry.targets)
            if (k.nSeries > nSeries) --k.nSeries;
    }
    std::erase_if(m_entries, [](const Entry& entry) { return entry.targets.empty(); });
}

// ---- Dialog transfer ------------------------------------------------------------------------

void FillPatternTransfer(const CChartEntity& e, CFormatTransfer& t, bool bPen)
{
    if (!e.IsBorderShown())
        t.nBorderMode = kBorderNone;
    else
        t.nBorderMode = e.IsCustomBorder() ? kBorderCustom : kBorderAuto;
    // The border colour is read only for a custom border; for auto or none the field keeps its
    // earlier value.
    if (t.nBorderMode == kBorderCustom) t.rgbBorder = e.GetLineColorRef();
    if (e.IsNoFill())
        t.nAreaMode = kAreaNone;
    else {
        t.nAreaMode = kAreaAuto;
        // The fill colour is read only when the entity is filled.
        t.rgbArea = e.GetFillColorRef();
    }
    if (bPen) {
        t.nLineStyle = e.GetPenStyle();
        t.nLineWidth = e.GetPenWidth();
    }
}

void FillFontTransfer(const CChartEntity& e, CFormatTransfer& t)
{
    const auto* pText = dynamic_cast<const CTextEntity*>(&e);
    if (!pText) return;
    const LOGFONT& lf = pText->GetFont();
    // Example: a font height of 18 shows as 12.
    t.dFontSize = lf.lfHeight / kFontSizeFactor;
    // The page shows the element's own face and style, so OK without changes keeps them.
    t.strFace.assign(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof(lf.lfFaceName)));
    // A weight of 700 or more counts as bold.
    if (lf.lfItalic)
        t.strStyle = lf.lfWeight < 700 ? "Italic" : "Bold Italic";
    else
        t.strStyle = lf.lfWeight >= 700 ? "Bold" : "Regular";
    t.rgbText = pText->GetTextColor();
    t.bStrikeOut = pText->GetFont().lfStrikeOut != 0;
    t.bUnderline = pText->GetFont().lfUnderline != 0;
}

void ApplyFormatToEntity(CChartEntity& e, const CAppliedFormat& fmt, const CPaintContext& ctx)
{
    const CFormatResult& v = fmt.values;
    if (v.bHasBorder) {
        // The pen style, width and line colour are written only in custom mode.
        if (v.nBorderMode == kBorderCustom) {
            e.SetBorderShown(true);
            e.SetCustomBorder(true);
            e.SetLineColor(v.rgbBorder);
            e.SetPenStyle(v.nLineStyle);
            e.SetPenWidth(v.nLineWidth);
        } else if (v.nBorderMode == kBorderNone) {
            e.SetBorderShown(false);
        } else {
            // Auto mode only shows the border; the custom flag and pen stay as they were.
            e.SetBorderShown(true);
        }
    }
    if (v.bHasArea) {
        if (v.nAreaMode == kAreaNone)
            e.SetNoFill(true);
        else {
            e.SetFillColor(v.rgbArea);
            e.SetNoFill(false);
            // With area None the line colour is left as it was.
            if (fmt.bLineFromFill) e.SetLineColor(v.rgbArea);
        }
    }
    auto* pText = dynamic_cast<CTextEntity*>(&e);
    if (v.bHasFont && pText) {
        const unsigned parts = fmt.nFontParts;
        LOGFONT& lf = pText->GetFont();
        if (parts & kFontTextColor) pText->SetTextColor(v.rgbText);
        if (parts & kFontStrikeOut) lf.lfStrikeOut = v.bStrikeOut ? 1 : 0;
        if (parts & kFontUnderline) lf.lfUnderline = v.bUnderline ? 1 : 0;
        if (parts & kFontFace) {
            // At most 31 bytes, not cutting a UTF-8 sequence in two.
            size_t n = std::min(v.strFace.size(), sizeof(lf.lfFaceName) - 1);
            if (n < v.strFace.size())
                while (n > 0 && (static_cast<unsigned char>(v.strFace[n]) & 0xC0u) == 0x80u) --n;
            std::memset(lf.lfFaceName, 0, sizeof(lf.lfFaceName));
            std::memcpy(lf.lfFaceName, v.strFace.data(), n);
        }
        if (parts & kFontSize) {
            // Integer conversion: a size text that is not a number counts as 0.
            const int nSize = std::atoi(v.strSize.c_str());
            pText->SetFontSize(nSize * kFontSizeFactor, ctx);
        }
        if (parts & kFontStyle) {
            // Both tests are substring checks, so "Bold Italic" sets both; any other text gives
            // weight 400 and no italic.
            lf.lfWeight = v.strStyle.find("Bold") != std::string::npos ? 700 : 400;
            lf.lfItalic = v.strStyle.find("Italic") != std::string::npos ? 1 : 0;
        }
    }
}
