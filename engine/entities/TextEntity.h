// CTextEntity: a text centred in a box (titles, data labels); CLegendTextEntity: a legend entry
// text, indented by one text height to leave room for the legend key.
//
// Every text is drawn at the paint context's text height; the font height the user chooses only
// sizes the box (SetFontSize).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/entities/RectEntity.h"
#include "platform/dc.h"  // LOGFONT, TextByteCount

// The default font of text entities: height 5, weight 400, GB2312 character set, FF_SWISS,
// face "宋体"; every other field zero.
LOGFONT DefaultEntityFont();

// The lines of a text: it breaks at "\r\n", "\n" and "\r" (a title typed with Enter in the
// in-place editor keeps its line breaks). A text without a break is one line.
std::vector<std::string_view> TextLines(std::string_view text);
// The byte count of the text's widest line.
int WidestLineBytes(std::string_view text);
// The widest of the text's lines and the tallest, as the paint context's measurer draws them in
// lf (zero without a measurer).
SIZE WidestLineSize(const CPaintContext& ctx, std::string_view text, const LOGFONT& lf);

class CTextEntity : public CRectEntity {
public:
    CTextEntity(const CGePoint2d& corner1, const CGePoint2d& corner2, const std::string& text);
    CTextEntity(const CTextEntity& other);

    std::unique_ptr<CChartEntity> Clone() const override;
    // The box (unless text only or no fill), then the text centred on one line; a text with
    // line breaks shows its lines one under the other, each centred, the block centred on the
    // box. The font's height is set to the chart's text height (and stays so in the record).
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    // States 1 and 2: the eight box handles; state 4: a line along the bottom edge drawn with
    // the current pen.
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    const char* GetClassName() const override;

    const std::string& GetText() const { return m_strText; }
    void SetText(const std::string& text) { m_strText = text; }
    COLORREF GetTextColor() const { return m_rgbText; }
    void SetTextColor(COLORREF rgb)
    {
        m_rgbText = rgb;
        m_bOwnTextColor = true;
    }
    // A colour was given (SetTextColor): texts that otherwise take the device context's
    // current colour (legend entries, tick labels) take it instead.
    bool HasOwnTextColor() const { return m_bOwnTextColor; }
    bool IsTextOnly() const { return m_bTextOnly; }
    void SetTextOnly(bool bTextOnly) { m_bTextOnly = bTextOnly; }
    // The font record, edited in place by the font page (face, weight, italic, ...).
    LOGFONT& GetFont() { return m_font; }
    const LOGFONT& GetFont() const { return m_font; }

    // Font height := dHeight truncated; the box keeps its centre and becomes, in pixels,
    // dHeight x bytes x 0.5 wide (or as wide as the paint context's device draws the text at
    // the chart's text height, when that is wider) and dHeight + 5 high, but never lower than
    // the chart's text height + 5 nor than the device's line at that height. A text of several
    // lines is measured by its widest line and gets that height for each line.
    void SetFontSize(double dHeight, const CPaintContext& ctx);
    // SetFontSize with the box height in pixels.
    void FitFontToBox(const CPaintContext& ctx);
    // Font height := box height in pixels, font width := half of it; the box stays.
    void MatchFontToBox(const CPaintContext& ctx);

protected:
    std::string m_strText;
    LOGFONT m_font;
    COLORREF m_rgbText = 0;
    bool m_bOwnTextColor = false;
    bool m_bTextOnly = false;
};

class CLegendTextEntity : public CTextEntity {
public:
    CLegendTextEntity(const CGePoint2d& corner1, const CGePoint2d& corner2,
                      const std::string& text);
    CLegendTextEntity(const CLegendTextEntity& other);

    std::unique_ptr<CChartEntity> Clone() const override;
    // The text only, from one and a half text heights right of the box's left edge (past the
    // key) to the right padding left of its right edge, 2 pixels below its top, in the device
    // context's current text colour (its own once it was given one) and background mode.
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    // Handles on the entry's row itself.
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    const char* GetClassName() const override;

    // Room kept free between the text and the legend's right border, in pixels: the same as
    // the key keeps from the left border. The legend's width includes it.
    static int RightPadding(int nTextHeight) { return nTextHeight * 3 / 10; }
};
