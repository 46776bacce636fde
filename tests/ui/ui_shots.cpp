// Renders every format dialog with each of its pages to PNG files, for looking at them:
//   ui_shots DIR [--lang en]
// Not a test: the pictures are for the eye.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>

#include "engine/host/FormatDialogs.h"
#include "engine/window/ChartOptions.h"
#include "platform/qt_fonts.h"
#include "platform/qt_text_translator.h"
#include "ui/dialogs/ChartOptionDialog.h"
#include "ui/dialogs/ChartTypePage.h"
#include "ui/dialogs/ChartWizardDialog.h"
#include "ui/dialogs/ColorPicker.h"
#include "ui/dialogs/FormatDialog.h"
#include "ui/dialogs/FormatPanes.h"
#include "ui/dialogs/GalleryPictures.h"
#include "ui/dialogs/LineSampleCombo.h"
#include "ui/dialogs/PatternPage.h"
#include "ui/dialogs/PictureSizeDialog.h"

#include <QAbstractItemView>
#include <QPainter>

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless one is already set, so the program runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Font substitutions are installed before any dialog is built, so every picture uses them.
    InstallFontSubstitutions();
    // The first argument is the output directory; without it, ui-shots is used.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("ui-shots");
    // --lang en: the dialogs in English, from the built catalogue.
    QTranslator translator;
    CQtTextTranslator qt;
    // The language option is read only after DIR, from argv[2] and argv[3]; anything else leaves
    // the dialogs untranslated.
    if (argc > 3 && QString::fromLocal8Bit(argv[2]) == QLatin1String("--lang")) {
        const QString file =
            QStringLiteral(PLOTWELL_QM_DIR "/plotwell_") + QString::fromLocal8Bit(argv[3]);
        // A missing catalogue ends the run with status 1 and names the file it tried.
        if (!translator.load(file)) {
            std::fprintf(stderr, "no catalogue %s.qm\n", qPrintable(file));
            return 1;
        }
        // Both the Qt translator and the program's text translator are installed, so both
        // translation paths give English.
        QCoreApplication::installTranslator(&translator);
        SetTextTranslator(&qt);
    }
    // Creates any missing parent directories; if this fails, it shows up later as saves that fail.
    QDir().mkpath(dir);

    // The eleven format-dialog resources, each shot on every page.
    const int resources[] = {kDlgChartTitleFormat, kDlgAxisTitleFormat, kDlgAxisFormat,
                             kDlgChartAreaFormat,  kDlgPlotAreaFormat,  kDlgGridlineFormat,
                             kDlgDataPointFormat,  kDlgSeriesFormat,    kDlgLegendFormat,
                             kDlgLegendItemFormat, kDlgLegendKeyFormat};
    int written = 0;
    for (int resource : resources) {
        CFormatTransfer in = FormatDialogDefaults(resource);
        // The defaults are overridden so the font, line and border controls show values other than
        // their defaults.
        in.dFontSize = 12.0;
        in.nLineStyle = 1;
        in.nLineWidth = 3;
        in.nBorderMode = kBorderCustom;
        in.strName = "系列1";
        auto dlg = CreateFormatDialog(in);
        // Assumes every dialog returned by CreateFormatDialog is a CFormatDialogBase.
        auto& base = static_cast<CFormatDialogBase&>(*dlg);
        base.show();
        // Pending events are processed so layout is done before the sizes are printed.
        QApplication::processEvents();
        const QWidget* first = base.Sheet().GetPage(0);
        std::printf("%d: dialog %dx%d px, page %dx%d px\n", resource, base.width(), base.height(),
                    first->width(), first->height());
        for (int page = 0; page < base.Sheet().GetPageCount(); ++page) {
            base.Sheet().SetActivePage(page);
            QApplication::processEvents();
            const QString file =
                QStringLiteral("%1/%2-page%3.png").arg(dir).arg(resource).arg(page);
            // Only successful saves are counted.
            if (base.grab().save(file)) ++written;
        }
        base.hide();
    }

    // The border pane's lists dropped.
    {
        CFormatTransfer in = FormatDialogDefaults(kDlgPlotAreaFormat);
        in.nLineStyle = 2;
        in.nLineWidth = 2;
        auto dlg = CreateFormatDialog(in);
        auto& base = static_cast<CFormatDialogBase&>(*dlg);
        base.show();
        const CDlg_BorderPane* pane = base.PatternPage()->BorderPane();
        for (CLineSampleCombo* list : {pane->StyleList(), pane->WidthList()}) {
            // The popup is a separate top-level window, so it is the popup view's window that gets
            // grabbed, not the combo.
            list->showPopup();
            QApplication::processEvents();
            const QString name = list == pane->StyleList() ? "style" : "width";
            if (list->view()->window()->grab().save(dir + "/" + name + "-list.png")) ++written;
            // Closed before the next list is dropped.
            list->hidePopup();
        }
    }

    // A dropped palette on its own.
    CDropColorButton button;
    button.resize(80, 24);
    button.SetColor(0x00FF0000u);
    button.show();
    // DropPalette opens the palette directly, with no click.
    button.DropPalette();
    QApplication::processEvents();
    if (button.Palette()->grab().save(dir + "/drop-palette.png")) ++written;

    // The picture-size dialog as it opens, and refusing a custom size.
    {
        CDlg_PictureSize dlg;
        dlg.show();
        QApplication::processEvents();
        if (dlg.grab().save(dir + "/picture-size.png")) ++written;
        std::string error;
        // Custom is chosen and then 1.5 is typed, which is refused, so the second picture shows
        // the refusal message.
        dlg.Answer("size", "4", error);
        dlg.Answer("width", "1.5", error);
        QApplication::processEvents();
        if (dlg.grab().save(dir + "/picture-size-refused.png")) ++written;
    }

    // The wizard on a few types, and all 26 gallery pictures on one sheet (up look above the
    // focus look).
    for (int type : {1, 9, 19, 25}) {
        CDlg_ChartWizard wizard(type);
        wizard.show();
        QApplication::processEvents();
        std::printf("wizard: %dx%d px, page %dx%d px\n", wizard.width(), wizard.height(),
                    wizard.Page()->width(), wizard.Page()->height());
        // Saved as wizard-<type>.png.
        if (wizard.grab().save(QStringLiteral("%1/wizard-%2.png").arg(dir).arg(type))) ++written;
    }
    {
        const QSize cell(80, 82);
        // 13 columns and 4 rows with 1-pixel gutters and borders: 80*13+14 = 1054 pixels wide and
        // 82*4+5 = 333 pixels high.
        QImage sheet(cell.width() * 13 + 14, cell.height() * 4 + 5, QImage::Format_RGB32);
        sheet.fill(Qt::darkGray);
        QPainter p(&sheet);
        for (int t = 1; t <= 26; ++t) {
            // Types 1 to 13 fill row pairs 0 and 1, and types 14 to 26 fill row pairs 2 and 3. For
            // type 14, col is 0 and row is 2, so it is drawn at y = 1 + 2*83 = 167.
            const int col = (t - 1) % 13;
            const int row = (t - 1) / 13 * 2;
            p.drawImage(1 + col * (cell.width() + 1), 1 + row * (cell.height() + 1),
                        GalleryPicture(t, cell, false));
            p.drawImage(1 + col * (cell.width() + 1), 1 + (row + 1) * (cell.height() + 1),
                        GalleryPicture(t, cell, true));
        }
        // The painter is ended before the image is saved.
        p.end();
        if (sheet.save(dir + "/gallery-sheet.png")) ++written;
    }

    // The chart options over a small chart: every page of a column chart, and a pie's.
    for (int type : {1, 19}) {
        CChartWnd source;
        source.SetClientSize(400, 300);
        source.SetRowsAndCols(3, 4);
        for (short j = 1; j <= 3; ++j)
            for (short i = 1; i <= 4; ++i) source.SetDataVal(j, i, j * 2 + i);
        source.SetChartType(static_cast<short>(type));
        source.CreateChart();
        CChartOptions opts;
        // opts takes over the source, then the type, that type's pages and the seeded values, all
        // before the dialog is built from it.
        opts.TakeOverSource(source);
        opts.SetChartType(type);
        opts.AddPagesForType(type);
        opts.SeedFromSource();
        CDlg_ChartOption dlg(opts);
        dlg.show();
        QApplication::processEvents();
        for (int page = 0; page < dlg.Sheet().GetPageCount(); ++page) {
            dlg.Sheet().SetActivePage(page);
            QApplication::processEvents();
            if (dlg.grab().save(
                    QStringLiteral("%1/options-%2-page%3.png").arg(dir).arg(type).arg(page)))
                ++written;
        }
    }

    std::printf("%d pictures in %s\n", written, qPrintable(dir));
    // Status 0 only if at least one picture was written.
    return written > 0 ? 0 : 1;
}
