// The chart-type gallery: a family list and up to six pictured subtype buttons, turning the
// choice into a chart type number 1..26.
#pragma once

#include <QAbstractButton>
#include <QImage>

#include <array>
#include <memory>
#include <string>

#include "ui/dialogs/PropertyPage.h"

class CGalleryPictures;
class QLabel;
class QListWidget;

// A subtype button: shows its up picture, or its focus picture while it is the chosen one.
class CTypeButton : public QAbstractButton {
public:
    CTypeButton(int nSubtype, QWidget* parent);

    int Subtype() const { return m_nSubtype; }
    void SetPictures(const QImage& up, const QImage& focus);
    // The look of the chosen button (the focus picture) or of the others (the up picture).
    void SetFocusLook(bool bFocus);
    bool HasFocusLook() const { return m_bFocusLook; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {}

private:
    int m_nSubtype;
    QImage m_up;
    QImage m_focus;
    bool m_bFocusLook = false;
};

class CPage_ChartType : public CPropertyPage {
public:
    CPage_ChartType();

    static constexpr int kFamilies = 6;
    static constexpr int kButtons = 6;

    // The chart type: set before the page is shown, read after the dialog closes.
    int m_nChartType = 0;
    // List entry of the last commit.
    int m_nListIndex = 0;

    // Recomputes the chart type from the list and the subtype.
    void Commit();
    int Subtype() const { return m_nSubtype; }
    int ListSelection() const;
    std::string Description() const;

    QListWidget* FamilyList() const;
    QLabel* DescriptionLabel() const;
    // Button One..Six (1-based).
    CTypeButton* Button(int nSubtype) const;

    // The table: type of (entry, subtype), 0 for none; description of (entry, subtype), null for
    // none; the subtype count of an entry; the family name; the (entry, subtype) of a type
    // (false for a type the gallery does not offer).
    static int TypeOf(int nEntry, int nSubtype);
    static const char* DescriptionOf(int nEntry, int nSubtype);
    static int SubtypeCount(int nEntry);
    static const char* FamilyName(int nEntry);
    static bool Locate(int nType, int& nEntry, int& nSubtype);

protected:
    void OnInitPage() override;

private:
    void LoadFamily(int nEntry);
    void LoseFocusLooks();
    void GiveFocus(CTypeButton* pButton);
    void OnFamilyChanged(int nRow);
    void UpdateDescription();

    std::array<CTypeButton*, kButtons> m_buttons{};  // One..Six; children of the page
    // The pictures stay drawn while some gallery is open.
    std::shared_ptr<CGalleryPictures> m_pictures;
    int m_nSubtype = 1;
};
