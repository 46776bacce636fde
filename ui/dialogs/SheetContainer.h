// CSht_SheetContainer: the tabbed sheet of the format dialogs. It owns its pages, keeps them in
// insertion order and is created as a child of a host dialog over a placeholder's rectangle.
#pragma once

#include <QTabWidget>

#include <memory>
#include <vector>

#include "ui/dialogs/PropertyPage.h"

class CSht_SheetContainer : public QTabWidget {
public:
    explicit CSht_SheetContainer(const QString& caption = QString());
    ~CSht_SheetContainer() override;

    // Takes the page; its tab follows the pages added before it.
    void AddPage(std::unique_ptr<CPropertyPage> pPage);
    // Makes the sheet a child of pParent over rect and initialises every page.
    void Create(QWidget* pParent, const QRect& rect);
    bool IsCreated() const { return m_bCreated; }

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // How many pixels the tabs lack to show whole (a translation longer than the source texts);
    // 0 when they fit.
    int TabOverflow() const;
    CPropertyPage* GetPage(int nPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return currentIndex(); }
    bool SetActivePage(int nPage);

private:
    std::vector<std::unique_ptr<CPropertyPage>> m_pages;
    bool m_bCreated = false;
};
