/*
 * Asks for the size of an exported picture: one of four presets, or a custom width and height
 * typed into edits that are enabled only for the custom choice. Radio clicks go through
 * ChooseSize, which updates the stored size and rewrites the edits. Edit changes go through
 * ExchangeFromEdits, which copies valid custom sides into the fields and shows or clears the red
 * message. accept() stays open on an invalid custom entry, and the answer interface drives the
 * same controls through a key table.
 */
#include "ui/dialogs/PictureSizeDialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/window/ChartPrint.h"
#include "platform/qt_fonts.h"
#include "ui/dialogs/AnswerDriver.h"
#include "ui/dialogs/DialogResources.h"

namespace {

struct CPreset {
    int nWidth;
    int nHeight;
};
// Indexed by size choices 0..3; choice kCustom has no preset and keeps the current size.
constexpr CPreset kPresets[] = {{1600, 1200}, {1024, 768}, {800, 600}, {320, 240}};
constexpr int kCustom = 4;

constexpr const char* kRefusal =
    PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "长和宽须为1到16384之间的整数");

// Declared here because the answer table below refers to it before its definition.
bool IsPictureSide(const std::string& text);

// The size radios, then the custom sides (typed only while custom is chosen; a refused entry
// stays typed, as it would for a user, and keeps the dialog open).
constexpr const char* kCustomOnly = "{key} is only typed with size=4 (custom)";
const CAnswerKey kPictureSizeKeys[] = {
    {.pszKey = "size",
     .pszRefusal = "size takes 0 (1600*1200), 1 (1024*768), 2 (800*600), 3 (320*240) or 4 "
                   "(custom)"},
    {.pszKey = "width",
     .pszRefusal = kRefusal,
     .pszUnavailable = kCustomOnly,
     .pfnTypedOk = IsPictureSide},
    {.pszKey = "height",
     .pszRefusal = kRefusal,
     .pszUnavailable = kCustomOnly,
     .pfnTypedOk = IsPictureSide},
};

const CAnswerTable kPictureSizeAnswers{kPictureSizeKeys, "no such key (size, width, height)"};

bool IsPictureSide(const std::string& text)
{
    return ParsePictureSide(text) >= 0;
}

}  // namespace

int ParsePictureSide(const std::string& text)
{
    // Trims spaces and tabs at both ends; a text made only of blanks gives npos and is refused.
    // Example: " 800 " keeps "800", which parses to 800 and is returned if it lies within the
    // bounds.
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return -1;
    const std::string digits = text.substr(b, e - b + 1);
    // More digits than the bound has cannot be in range (and cannot overflow below).
    if (digits.empty() || digits.size() > 5) return -1;
    int n = 0;
    for (char ch : digits) {
        // Signs, inner blanks and any other characters are refused, so "8 00" or "+800" gives -1.
        if (ch < '0' || ch > '9') return -1;
        n = n * 10 + (ch - '0');
    }
    return n >= kMinPictureSide && n <= kMaxPictureSide ? n : -1;
}

CDlg_PictureSize::CDlg_PictureSize(QWidget* pParent) : QDialog(pParent)
{
    InstallFontSubstitutions();
    if (const CDialogTemplate* tmpl = FindDialogTemplate(kDlgPictureSize))
        m_controls = BuildDialogControls(*tmpl, this);
    // Fixes the dialog at the size it has once the template controls are built.
    setFixedSize(size());
    if (auto* msg = m_controls.Get<QLabel>(kIdcPictureSizeMessage)) {
        msg->setWordWrap(true);
        msg->setStyleSheet(QStringLiteral("color: #C00000"));
    }
    // OK goes through the accept() override below, which checks the entry before closing.
    connect(NextButton(), &QPushButton::clicked, this, &QDialog::accept);
    connect(m_controls.Get<QPushButton>(kIdcCancel), &QPushButton::clicked, this, &QDialog::reject);
    if (QButtonGroup* group = m_controls.RadioGroup(0))
        connect(group, &QButtonGroup::idClicked, this, [this](int nId) { ChooseSize(nId); });
    for (QLineEdit* edit : {WidthEdit(), HeightEdit()})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            // Ignores changes made by WriteEdits itself, which calls ExchangeFromEdits once after
            // both edits are set.
            if (!m_bWriting) ExchangeFromEdits();
        });

    // As it opens: the preset 800*600 chosen, its size in the disabled edits.
    if (QButtonGroup* group = m_controls.RadioGroup(0))
        if (QAbstractButton* b = group->button(m_nSizeChoice)) b->setChecked(true);
    WriteEdits();
    WidthEdit()->setEnabled(false);
    HeightEdit()->setEnabled(false);
}

QLineEdit* CDlg_PictureSize::WidthEdit() const
{
    return m_controls.Get<QLineEdit>(kIdcPictureWidth);
}

QLineEdit* CDlg_PictureSize::HeightEdit() const
{
    return m_controls.Get<QLineEdit>(kIdcPictureHeight);
}

QPushButton* CDlg_PictureSize::NextButton() const
{
    return m_controls.Get<QPushButton>(kIdcOk);
}

void CDlg_PictureSize::ChooseSize(int nChoice)
{
    m_nSizeChoice = nChoice;
    // Example: choosing 1 stores 1024*768; choosing 4 afterwards shows 1024 and 768 in the now
    // enabled edits.
    if (nChoice >= 0 && nChoice < kCustom) {
        m_nWidth = kPresets[nChoice].nWidth;
        m_nHeight = kPresets[nChoice].nHeight;
    }
    // Custom starts from the size shown last.
    const bool bCustom = nChoice == kCustom;
    WidthEdit()->setEnabled(bCustom);
    HeightEdit()->setEnabled(bCustom);
    WriteEdits();
}

void CDlg_PictureSize::WriteEdits()
{
    m_bWriting = true;
    WidthEdit()->setText(QString::number(m_nWidth));
    HeightEdit()->setText(QString::number(m_nHeight));
    m_bWriting = false;
    // Updates the fields and the message from the text just written, since textChanged was ignored
    // while writing.
    ExchangeFromEdits();
}

std::string CDlg_PictureSize::Refusal() const
{
    // A preset choice is never refused, whatever the disabled edits hold.
    if (m_nSizeChoice != kCustom) return {};
    if (ParsePictureSide(WidthEdit()->text().toStdString()) < 0 ||
        ParsePictureSide(HeightEdit()->text().toStdString()) < 0)
        return kRefusal;
    return {};
}

void CDlg_PictureSize::ExchangeFromEdits()
{
    const int w = ParsePictureSide(WidthEdit()->text().toStdString());
    const int h = ParsePictureSide(HeightEdit()->text().toStdString());
    // Only valid custom sides are copied. An invalid side keeps its last valid value, so the
    // stored size stays usable while the message shows the refusal.
    if (m_nSizeChoice == kCustom) {
        if (w > 0) m_nWidth = w;
        if (h > 0) m_nHeight = h;
    }
    if (auto* msg = m_controls.Get<QLabel>(kIdcPictureSizeMessage))
        msg->setText(TranslatedDialogText(Refusal().c_str()));
}

void CDlg_PictureSize::accept()
{
    // A custom entry that is not an allowed size keeps the dialog open on that entry.
    ExchangeFromEdits();
    if (!Refusal().empty()) {
        QLineEdit* bad =
            ParsePictureSide(WidthEdit()->text().toStdString()) < 0 ? WidthEdit() : HeightEdit();
        bad->setFocus();
        bad->selectAll();
        return;
    }
    QDialog::accept();
}

// ---- Answers -----------------------------------------------------------------------------------

std::string CDlg_PictureSize::Caption() const
{
    return windowTitle().toStdString();
}

std::vector<std::pair<std::string, std::string>> CDlg_PictureSize::Values() const
{
    return ShownValues(*this, kPictureSizeAnswers);
}

bool CDlg_PictureSize::Answer(const std::string& key, const std::string& value, std::string& error)
{
    return SetAnswer(*this, kPictureSizeAnswers, key, value, error);
}

void CDlg_PictureSize::PressOk()
{
    // Clicks the button rather than calling accept, so an answered OK passes the same check as a
    // user's click.
    NextButton()->click();
}

void CDlg_PictureSize::PressCancel()
{
    m_controls.Get<QPushButton>(kIdcCancel)->click();
}
