// Every dialog and page in English: the captions and tabs are translated, and no text is cut
// (a label, button or group title narrower than its text, a control past its parent's edge, a tab
// that does not show whole). The source texts keep the template's geometry.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTranslator>

#include <functional>

#include "engine/host/FormatDialogs.h"
#include "engine/window/ChartOptions.h"
#include "engine/window/ChartWnd.h"
#include "platform/qt_text_translator.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/ChartOptionDialog.h"
#include "ui/dialogs/ChartWizardDialog.h"
#include "ui/dialogs/FormatDialog.h"
#include "ui/dialogs/PictureSizeDialog.h"
#include "ui/dialogs/SheetContainer.h"

namespace {

// The English catalogue, installed for one test.
class EnglishTexts {
public:
    // load returns false when the catalogue is missing, and the tests assert on Loaded(). The
    // destructor removes both translators, so later tests run with the source texts.
    EnglishTexts()
    {
        m_bLoaded = m_translator.load(QStringLiteral(PLOTWELL_QM_DIR "/plotwell_en.qm"));
        QCoreApplication::installTranslator(&m_translator);
        SetTextTranslator(&m_qt);
    }
    ~EnglishTexts()
    {
        QCoreApplication::removeTranslator(&m_translator);
        SetTextTranslator(nullptr);
    }
    bool Loaded() const { return m_bLoaded; }

private:
    QTranslator m_translator;
    CQtTextTranslator m_qt;
    bool m_bLoaded = false;
};

QString Plain(QString text)
{
    // The pattern removes each "&" that is not followed by another "&". "(&C):" becomes "(C):",
    // and "&&" keeps one "&", so measurement uses the text as displayed.
    static const QRegularExpression kMnemonic(QStringLiteral("&(?!&)"));
    return text.remove(kMnemonic);
}

// The texts of root's visible controls that do not show whole, each as "Class 'text'".
QStringList CutTexts(QWidget* root)
{
    QStringList cut;
    auto note = [&cut](QWidget* w, const QString& text) {
        cut << QString::fromUtf8(w->metaObject()->className()) + " '" + text + "'";
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // Only controls visible within root count, so hidden buttons and the widgets of inactive
        // pages are skipped.
        if (!w->isVisibleTo(root)) continue;
        const QFontMetrics fm(w->font());
        QWidget* parent = w->parentWidget();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            const QString text = Plain(label->text());
            // Word-wrapped labels are judged by the height needed at their width; single-line
            // labels by the width of their text.
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(label->width()) <= label->height()
                                  : fm.horizontalAdvance(text) <= label->width();
            if (!fits) note(w, text);
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            // A group box title must fit within the box width less a margin of 16 pixels; push
            // buttons below get 6.
            if (fm.horizontalAdvance(Plain(box->title())) + 16 > box->width())
                note(w, box->title());
        } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
            // Radio buttons and check boxes use their size hint, because their width includes the
            // indicator and not only the text.
            if (w->sizeHint().width() > w->width())
                note(w, static_cast<QAbstractButton*>(w)->text());
        } else if (auto* button = qobject_cast<QPushButton*>(w);
                   button && !button->text().isEmpty()) {
            if (fm.horizontalAdvance(Plain(button->text())) + 6 > button->width())
                note(w, button->text());
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabRect(i).right() >= bar->width()) note(w, bar->tabText(i));
        }
        // Labels, buttons and group boxes are also flagged when they run past their parent.
        // right() is x + width - 1, so a control is flagged only when it ends at least 2 pixels
        // past the edge: in a parent 100 wide, ending at 101 passes and ending at 102 fails.
        // Controls inside tab bars and the top level itself are not checked.
        if (parent && parent != root->parentWidget() && !qobject_cast<QTabBar*>(parent) &&
            w->geometry().right() >= parent->width() + 1 &&
            (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
             qobject_cast<QGroupBox*>(w)))
            note(w, QStringLiteral("past the edge of its parent"));
    }
    return cut;
}

// Shows dlg with each page of sheet in turn and collects the cut texts of every page.
QStringList CutTextsOfEveryPage(QWidget& dlg, CSht_SheetContainer& sheet)
{
    dlg.show();
    QApplication::processEvents();
    QStringList cut;
    // Each page is made active and events are processed so its layout is done before it is
    // measured. Each finding is prefixed with the page number.
    for (int page = 0; page < sheet.GetPageCount(); ++page) {
        sheet.SetActivePage(page);
        QApplication::processEvents();
        for (const QString& c : CutTexts(&dlg))
            cut << QStringLiteral("page %1: %2").arg(page).arg(c);
    }
    dlg.hide();
    return cut;
}

}  // namespace

TEST(DialogLanguages, FormatDialogsInEnglishShowEveryTextWhole)
{
    EnglishTexts english;
    // Without the catalogue the captions would not match, so the test stops instead of reporting
    // every case.
    ASSERT_TRUE(english.Loaded());
    struct Case {
        int nResource;
        const char* caption;
    };
    const Case cases[] = {
        {kDlgChartTitleFormat, "Format Chart Title"},
        {kDlgAxisTitleFormat, "Format Axis Title"},
        {kDlgAxisFormat, "Format Axis"},
        {kDlgChartAreaFormat, "Format Chart Area"},
        {kDlgPlotAreaFormat, "Format Plot Area"},
        {kDlgGridlineFormat, "Format Gridlines"},
        {kDlgDataPointFormat, "Format Data Point"},
        {kDlgSeriesFormat, "Format Data Series"},
        {kDlgLegendFormat, "Format Legend"},
        {kDlgLegendItemFormat, "Format Legend Entry"},
        {kDlgLegendKeyFormat, "Format Legend Key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        CFormatTransfer in = FormatDialogDefaults(c.nResource);
        in.strName = "Series 1";
        auto dlg = CreateFormatDialog(in);
        // The cast to CFormatDialogBase gives access to Sheet() and Caption().
        auto& base = static_cast<CFormatDialogBase&>(*dlg);
        const QStringList cut = CutTextsOfEveryPage(base, base.Sheet());
        EXPECT_EQ(base.Caption(), c.caption);
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    }
}

TEST(DialogLanguages, WizardOptionsPictureSizeAndAboutInEnglishShowEveryTextWhole)
{
    EnglishTexts english;
    ASSERT_TRUE(english.Loaded());
    // The types open the wizard on each of its six families.
    for (int type : {1, 9, 13, 19, 21, 25}) {
        SCOPED_TRACE(type);
        CDlg_ChartWizard wizard(type);
        // The second call in the message runs only when the check fails, and serves only to print
        // the findings.
        EXPECT_TRUE(CutTextsOfEveryPage(wizard, wizard.Sheet()).isEmpty())
            << CutTextsOfEveryPage(wizard, wizard.Sheet()).join('\n').toStdString();
        EXPECT_EQ(wizard.Caption(), "Chart Wizard");
    }
    // Type 1 gets the five-page options dialog and type 19 the three-page pie version, so both
    // page sets are measured.
    for (int type : {1, 19}) {
        SCOPED_TRACE(type);
        CChartWnd source;
        source.SetClientSize(400, 300);
        source.SetRowsAndCols(2, 3);
        source.SetChartType(static_cast<short>(type));
        source.CreateChart();
        CChartOptions opts;
        opts.TakeOverSource(source);
        opts.SetChartType(type);
        opts.AddPagesForType(type);
        opts.SeedFromSource();
        CDlg_ChartOption dlg(opts);
        const QStringList cut = CutTextsOfEveryPage(dlg, dlg.Sheet());
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
        EXPECT_EQ(dlg.Caption(), "Chart Options");
    }
    {
        CDlg_PictureSize dlg;
        dlg.show();
        QApplication::processEvents();
        QStringList cut = CutTexts(&dlg);
        std::string error;
        // The picture-size dialog is measured as opened and again after these answers. Their
        // return values are not checked.
        dlg.Answer("size", "4", error);
        dlg.Answer("width", "0", error);
        QApplication::processEvents();
        cut << CutTexts(&dlg);
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
        EXPECT_EQ(dlg.Caption(), "Picture Size");
    }
    {
        CDlg_AboutBox dlg;
        dlg.show();
        QApplication::processEvents();
        EXPECT_TRUE(CutTexts(&dlg).isEmpty()) << CutTexts(&dlg).join('\n').toStdString();
        EXPECT_EQ(dlg.Caption(), "About Tabrix Chart Control");
    }
}

// Without a translation the dialogs keep the template's geometry exactly: a control's rectangle
// is the one its dialog units give.
TEST(DialogLanguages, SourceTextsKeepTheTemplateGeometry)
{
    // Without a translator, the dialog uses the source texts.
    SetTextTranslator(nullptr);
    CFormatTransfer in = FormatDialogDefaults(kDlgPlotAreaFormat);
    auto zh = CreateFormatDialog(in);
    auto& base = static_cast<CFormatDialogBase&>(*zh);
    base.show();
    QApplication::processEvents();
    const QSize size = base.size();
    std::vector<QRect> rects;
    // Every descendant's rectangle is recorded in findChildren order; the second dialog must give
    // the same list in the same order.
    for (QWidget* w : base.findChildren<QWidget*>()) rects.push_back(w->geometry());
    base.hide();

    // The same dialog with a translator that knows no text: nothing moves.
    CQtTextTranslator qt;
    SetTextTranslator(&qt);
    auto again = CreateFormatDialog(in);
    auto& other = static_cast<CFormatDialogBase&>(*again);
    other.show();
    QApplication::processEvents();
    std::vector<QRect> rects2;
    for (QWidget* w : other.findChildren<QWidget*>()) rects2.push_back(w->geometry());
    other.hide();
    // The translator is reset before the checks, so a failure does not leave it set for later
    // tests.
    SetTextTranslator(nullptr);
    EXPECT_EQ(other.size(), size);
    EXPECT_EQ(rects2, rects);
}
