// CPage_Font ("字体"): face, style and size boxes, strike-out and underline, the text colour and
// a sample that follows every change. The fields are current while the user works.
#pragma once

#include <QFont>

#include <string>

#include "platform/wintypes.h"
#include "ui/dialogs/PropertyPage.h"

class CColorLabel;
class CDropColorButton;
class CSimpleCombo;
class QCheckBox;

class CPage_Font : public CPropertyPage {
public:
    // The size list's entries, in order.
    static constexpr int kSizes[] = {6,  8,  9,  10, 11, 12, 14, 16, 18,
                                     20, 22, 24, 26, 28, 36, 48, 72};
    static constexpr int kMaxSizeText = 32;

    // Without a font: the face, size and style of the application font.
    explicit CPage_Font(const LOGFONT* pLogFont = nullptr);

    // Seeds, before the page is created.
    void SetFace(const std::string& face) { m_strFace = face; }
    void SetSize(const std::string& size) { m_strSize = size; }
    void SetStyle(const std::string& style) { m_strStyle = style; }
    void SetStrikeOut(bool bOn) { m_bStrikeOut = bOn; }
    void SetUnderline(bool bOn) { m_bUnderline = bOn; }
    void SetTextColor(COLORREF rgb) { m_rgbText = rgb; }

    const std::string& GetFace() const { return m_strFace; }
    const std::string& GetSize() const { return m_strSize; }
    const std::string& GetStyle() const { return m_strStyle; }
    bool GetStrikeOut() const { return m_bStrikeOut; }
    bool GetUnderline() const { return m_bUnderline; }
    COLORREF GetTextColor() const { return m_rgbText; }
    int VerticalResolution() const { return m_nLogPixelsY; }
    const QFont& SampleFont() const { return m_sampleFont; }

    // Entry of the size list nearest to a size (the first of equally near entries).
    static int NearestSizeItem(int nSize);
    // A family as the face list shows it: without the foundry the font database may add.
    static QString FamilyName(const QString& family);

    CSimpleCombo* FaceList() const;
    CSimpleCombo* SizeList() const;
    CSimpleCombo* StyleList() const;
    QCheckBox* StrikeOutBox() const;
    QCheckBox* UnderlineBox() const;
    CDropColorButton* ColorButton() const;
    CColorLabel* SampleLabel() const;

protected:
    void OnInitPage() override;

private:
    void FillLists();
    void UpdateSample();
    void ReadControls();
    void ApplySampleFont();
    void OnColorChanged();

    std::string m_strFace;
    std::string m_strSize;
    std::string m_strStyle;
    bool m_bStrikeOut = false;
    bool m_bUnderline = false;
    COLORREF m_rgbText = 0;
    QFont m_sampleFont;
    int m_nLogPixelsY = 96;
};
