/*
 * Owns property pages and shows each as a tab in the order added. Every page is initialised when
 * the sheet is created, and any page added after that is initialised at once.
 */
#include "ui/dialogs/SheetContainer.h"

#include <QTabBar>

CSht_SheetContainer::CSht_SheetContainer(const QString& caption) : QTabWidget(nullptr)
{
    setWindowTitle(caption);
}

CSht_SheetContainer::~CSht_SheetContainer()
{
    // Pages first, in insertion order, while the tab widget still exists.
    for (auto& page : m_pages) page.reset();
}

void CSht_SheetContainer::AddPage(std::unique_ptr<CPropertyPage> pPage)
{
    if (!pPage) return;
    CPropertyPage* page = pPage.get();
    m_pages.push_back(std::move(pPage));
    // The page is initialised before its tab is added, so the seeds are already in its controls
    // when it first shows.
    if (m_bCreated) page->InitPage();
    addTab(page, page->Caption());
}

void CSht_SheetContainer::Create(QWidget* pParent, const QRect& rect)
{
    setParent(pParent);
    setGeometry(rect);
    for (auto& page : m_pages) page->InitPage();
    m_bCreated = true;
    show();
}

int CSht_SheetContainer::TabOverflow() const
{
    // The bar sits a frame's width inside the sheet on each side.
    const int nNeeded = tabBar()->sizeHint().width() + 4;
    // Example: a bar hinting 300 pixels needs 304; in a sheet 280 wide, that leaves an overflow of
    // 24.
    return nNeeded > width() ? nNeeded - width() : 0;
}

CPropertyPage* CSht_SheetContainer::GetPage(int nPage) const
{
    if (nPage < 0 || nPage >= GetPageCount()) return nullptr;
    return m_pages[static_cast<size_t>(nPage)].get();
}

CPropertyPage* CSht_SheetContainer::GetActivePage() const
{
    // Null when there are no tabs.
    return static_cast<CPropertyPage*>(currentWidget());
}

bool CSht_SheetContainer::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount()) return false;
    setCurrentIndex(nPage);
    return true;
}
