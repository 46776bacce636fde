/*
 * Backs the chart-type gallery page with a fixed table, a pictured subtype button and the page
 * that joins them. The table holds six families and 26 subtypes, numbered 1..26 in table order.
 * The static lookups map between (list entry, 1-based subtype) and that number. OnInitPage puts a
 * button over each template place, fills the family list and opens on the entry and subtype
 * holding m_nChartType. Pressing a button moves the chosen look and sets m_nSubtype. A family
 * change reloads the pictures and commits, and Commit turns the current row plus m_nSubtype into
 * m_nChartType.
 */
#include "ui/dialogs/ChartTypePage.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include "platform/text_translator.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/dialogs/GalleryPictures.h"

namespace {

// One subtype: its chart type number and its description, kept untranslated and passed through
// TranslateText only when shown.
struct CSubtypeRow {
    int nType;
    const char* pszDescription;
};

// Rows past nSubtypes are zero-filled by aggregate initialisation, so every reader stops at
// nSubtypes instead of testing for a zero type.
struct CFamilyRow {
    const char* pszName;
    int nSubtypes;
    CSubtypeRow rows[6];
};

// Entry order here is the family list's row order, so a list row indexes this table directly.
const CFamilyRow kFamilyTable[CPage_ChartType::kFamilies] = {
    {PLOTWELL_TRANSLATE_NOOP("ChartGallery", "柱状图"),
     6,
     {{1, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "簇状柱形图。比较相交于类别轴上的数值大小")},
      {2, PLOTWELL_TRANSLATE_NOOP("ChartGallery",
                                  "堆积柱形图。比较相交于类别轴上的每一数值所占总数的大小")},
      {3,
       PLOTWELL_TRANSLATE_NOOP(
           "ChartGallery", "百分比堆积柱形图。比较相交于类别轴上的每一数值所占总数值的百分比大小")},
      {4, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "三维簇状柱形图")},
      {5, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "三维堆积柱形图")},
      {6, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "三维百分比堆积柱形图")}}},
    {PLOTWELL_TRANSLATE_NOOP("ChartGallery", "条形图"),
     6,
     {{7, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "簇状条形图。比较相交于类别轴上的数值大小")},
      {8, PLOTWELL_TRANSLATE_NOOP("ChartGallery",
                                  "堆积条形图。比较相交于类别轴上的每一数值所占总数值的大小")},
      {9,
       PLOTWELL_TRANSLATE_NOOP(
           "ChartGallery", "百分比堆积条形图。比较相交于类别轴上的每一数值所占总数值的百分比大小")},
      {10, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "三维簇状条形图")},
      {11, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "三维堆积条形图")},
      {12, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "三维百分比堆积条形图")}}},
    {PLOTWELL_TRANSLATE_NOOP("ChartGallery", "折线图"),
     6,
     {{13, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "拆线图。显示随时间或类别而变化的趋势线")},
      {14, PLOTWELL_TRANSLATE_NOOP("ChartGallery",
                                   "堆积拆线图。显示每一数值所占大小随时间或类别而变化的趋势线")},
      {15,
       PLOTWELL_TRANSLATE_NOOP(
           "ChartGallery", "百分比堆积拆线图。显示每一数值所占百分比随时间或类别而变化的趋势线")},
      {16, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "数据点折线图")},
      {17, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "堆积数据点折线图")},
      {18, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "百分比堆积数据点拆线图")}}},
    {PLOTWELL_TRANSLATE_NOOP("ChartGallery", "饼图"),
     2,
     {{19, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "饼图。显示每一数值相对于总数值的大小")},
      {20, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "三维饼图")}}},
    {PLOTWELL_TRANSLATE_NOOP("ChartGallery", "面积图"),
     3,
     {{21,
       PLOTWELL_TRANSLATE_NOOP("ChartGallery", "面积图。显示各种数值随时间或类别而变化的趋势线")},
      {22, PLOTWELL_TRANSLATE_NOOP("ChartGallery",
                                   "堆积面积图。显示每数值所占大小随时间或类别而变化的趋势线")},
      {23,
       PLOTWELL_TRANSLATE_NOOP(
           "ChartGallery", "百分比堆积面积图。显示每一数值所占百分比随时间或类别而变化的趋势线")}}},
    {PLOTWELL_TRANSLATE_NOOP("ChartGallery", "XY散点图"),
     3,
     {{24, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "散点图。比较成对的数值")},
      {25, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "平滑散点图")},
      {26, PLOTWELL_TRANSLATE_NOOP("ChartGallery", "无数据点平滑散点图")}}},
};

}  // namespace

// ---- CTypeButton ---------------------------------------------------------------------------------

CTypeButton::CTypeButton(int nSubtype, QWidget* parent)
    : QAbstractButton(parent),
      m_nSubtype(nSubtype)
{
    // Strong focus lets GiveFocus move keyboard focus onto the chosen button, and lets Tab reach
    // it.
    setFocusPolicy(Qt::StrongFocus);
    // Checked is the chosen look, which the page sets; a click does not toggle it.
    setCheckable(true);
}

// Both pictures are kept so SetFocusLook can switch between them without asking the gallery again.
void CTypeButton::SetPictures(const QImage& up, const QImage& focus)
{
    m_up = up;
    m_focus = focus;
    update();
}

void CTypeButton::SetFocusLook(bool bFocus)
{
    // The checked state follows the look on every call, even when the look itself does not change
    // and the repaint below is skipped.
    setChecked(bFocus);
    if (m_bFocusLook == bFocus) return;
    m_bFocusLook = bFocus;
    update();
}

QSize CTypeButton::sizeHint() const
{
    // Before any pictures are set the button asks for 16x16; after LoadFamily it asks for exactly
    // the picture's size.
    return m_up.isNull() ? QSize(16, 16) : m_up.size();
}

void CTypeButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A null image leaves the button unpainted, with no fallback frame or text.
    const QImage& image = m_bFocusLook ? m_focus : m_up;
    if (!image.isNull()) p.drawImage(0, 0, image);
}

// ---- The table -----------------------------------------------------------------------------------

int CPage_ChartType::TypeOf(int nEntry, int nSubtype)
{
    // Any entry outside 0..5, or a subtype outside 1..nSubtypes, gives 0. For example, TypeOf(3,
    // 2) reads rows[1] of the fourth family and gives 20, while TypeOf(3, 3) gives 0 because that
    // family has two subtypes.
    if (nEntry < 0 || nEntry >= kFamilies) return 0;
    const CFamilyRow& f = kFamilyTable[nEntry];
    return nSubtype >= 1 && nSubtype <= f.nSubtypes ? f.rows[nSubtype - 1].nType : 0;
}

const char* CPage_ChartType::DescriptionOf(int nEntry, int nSubtype)
{
    // TypeOf does the range checks, so once it is non-zero the row index below lies within the
    // family's nSubtypes.
    if (!TypeOf(nEntry, nSubtype)) return nullptr;
    return kFamilyTable[nEntry].rows[nSubtype - 1].pszDescription;
}

int CPage_ChartType::SubtypeCount(int nEntry)
{
    return nEntry >= 0 && nEntry < kFamilies ? kFamilyTable[nEntry].nSubtypes : 0;
}

const char* CPage_ChartType::FamilyName(int nEntry)
{
    // An out-of-range entry gives an empty name rather than null, so callers can pass the result
    // straight on.
    return nEntry >= 0 && nEntry < kFamilies ? kFamilyTable[nEntry].pszName : "";
}

bool CPage_ChartType::Locate(int nType, int& nEntry, int& nSubtype)
{
    // The search is linear over the 26 used rows and stops at nSubtypes, so the zero-filled rows
    // never match. Locate(20) sets entry 3 and subtype 2, while Locate(0) or Locate(27) returns
    // false and leaves both outputs untouched.
    for (int e = 0; e < kFamilies; ++e)
        for (int s = 1; s <= kFamilyTable[e].nSubtypes; ++s)
            if (kFamilyTable[e].rows[s - 1].nType == nType) {
                nEntry = e;
                nSubtype = s;
                return true;
            }
    return false;
}

// ---- The page ------------------------------------------------------------------------------------

CPage_ChartType::CPage_ChartType()
    : CPropertyPage(kDlgChartTypePage),
      m_pictures(CGalleryPictures::Shared())
{
}

QListWidget* CPage_ChartType::FamilyList() const
{
    return m_controls.Get<QListWidget>(kIdcFamilyList);
}

QLabel* CPage_ChartType::DescriptionLabel() const
{
    return m_controls.Get<QLabel>(kIdcTypeDescription);
}

CTypeButton* CPage_ChartType::Button(int nSubtype) const
{
    // A number outside 1..kButtons gives null, which GiveFocus ignores.
    return nSubtype >= 1 && nSubtype <= kButtons ? m_buttons[static_cast<size_t>(nSubtype - 1)]
                                                 : nullptr;
}

int CPage_ChartType::ListSelection() const
{
    const QListWidget* list = FamilyList();
    if (!list) return -1;
    // The current row: a mouse click makes a row current before it selects it, and the family
    // change runs in between.
    return list->currentRow();
}

void CPage_ChartType::OnInitPage()
{
    // The buttons take the places of the template's six marks.
    for (int n = 1; n <= kButtons; ++n) {
        // Buttons are children of the page and are numbered 1..6 to match the template places
        // kIdcTypePlace1 onward.
        auto* button = new CTypeButton(n, this);
        button->setGeometry(m_controls.TemplateRect(kIdcTypePlace1 + n - 1));
        m_buttons[static_cast<size_t>(n - 1)] = button;
        // On press, not release, every button loses the chosen look before this one gains it, so
        // exactly one shows it and m_nSubtype already holds the new subtype.
        connect(button, &QAbstractButton::pressed, this, [this, button] {
            LoseFocusLooks();
            GiveFocus(button);
        });
        // The description waits for the completed click, and by then pressed has already updated
        // m_nSubtype.
        connect(button, &QAbstractButton::clicked, this, [this] { UpdateDescription(); });
    }
    // The buttons answer for the places' key: the checked one is the subtype.
    if (QWidget* place = m_controls.Find(kIdcTypePlace1)) {
        for (CTypeButton* button : m_buttons) button->setObjectName(place->objectName());
        // Clearing the place's name leaves the buttons as the only widgets that carry it.
        place->setObjectName(QString());
    }
    QListWidget* list = FamilyList();
    for (const CFamilyRow& f : kFamilyTable)
        list->addItem(QString::fromStdString(TranslateText(trctx::kGallery, f.pszName)));
    if (QLabel* label = DescriptionLabel()) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    // An unset or unknown m_nChartType (0 by default) falls back to the first family's first
    // subtype.
    int nEntry = 0;
    int nSubtype = 1;
    if (!Locate(m_nChartType, nEntry, nSubtype)) {
        nEntry = 0;
        nSubtype = 1;
    }
    LoadFamily(nEntry);
    // The row is set before currentRowChanged is connected, so this opening selection does not run
    // OnFamilyChanged and does not commit.
    list->setCurrentRow(nEntry);
    GiveFocus(Button(nSubtype));
    UpdateDescription();
    connect(list, &QListWidget::currentRowChanged, this,
            [this](int nRow) { OnFamilyChanged(nRow); });
}

void CPage_ChartType::LoadFamily(int nEntry)
{
    const int nUsed = SubtypeCount(nEntry);
    for (int n = 1; n <= kButtons; ++n) {
        CTypeButton* button = Button(n);
        const QRect place = m_controls.TemplateRect(kIdcTypePlace1 + n - 1);
        // Buttons beyond the family's count are hidden; for example, the family at entry 3 shows
        // buttons 1 and 2 and hides 3..6.
        if (n > nUsed) {
            button->hide();
            continue;
        }
        const int nType = TypeOf(nEntry, n);
        // Both pictures are drawn at the template place's size, and the button is then resized to
        // the up picture so it covers its place.
        button->SetPictures(m_pictures->Picture(nType, place.size(), false),
                            m_pictures->Picture(nType, place.size(), true));
        button->resize(button->sizeHint());
        button->show();
    }
}

void CPage_ChartType::LoseFocusLooks()
{
    for (CTypeButton* button : m_buttons)
        if (button) button->SetFocusLook(false);
}

void CPage_ChartType::GiveFocus(CTypeButton* pButton)
{
    if (!pButton) return;
    pButton->SetFocusLook(true);
    pButton->setFocus(Qt::OtherFocusReason);
    // m_nSubtype is set only here, and it is what Commit and Description read.
    m_nSubtype = pButton->Subtype();
    // The label's access key brings the focus back to the chosen subtype.
    if (auto* label = m_controls.Get<QLabel>(kIdcSubtypeLabel)) label->setBuddy(pButton);
}

void CPage_ChartType::OnFamilyChanged(int nRow)
{
    // The order matters: the looks are cleared, the new family's pictures load, the commit runs,
    // and only then does button 1 become chosen. The commit therefore pairs the new row with the
    // subtype chosen before the change.
    LoseFocusLooks();
    LoadFamily(nRow);
    Commit();
    GiveFocus(Button(1));
    UpdateDescription();
    update();
}

void CPage_ChartType::Commit()
{
    m_nListIndex = ListSelection();
    // With no current row (-1) or an out-of-range row, the type resets to 1.
    if (m_nListIndex < 0 || m_nListIndex >= kFamilies) {
        m_nChartType = 1;
        return;
    }
    // A subtype the family does not have leaves the type as it was.
    if (const int nType = TypeOf(m_nListIndex, m_nSubtype)) m_nChartType = nType;
}

std::string CPage_ChartType::Description() const
{
    // An invalid row or subtype gives no description text, and the label is then emptied.
    const char* text = DescriptionOf(ListSelection(), m_nSubtype);
    return text ? TranslateText(trctx::kGallery, text) : "";
}

void CPage_ChartType::UpdateDescription()
{
    if (QLabel* label = DescriptionLabel()) label->setText(QString::fromStdString(Description()));
}
