// CPage_LegendItemTitle ("图例项名称"): the legend item's name in one edit box.
#pragma once

#include <string>

#include "ui/dialogs/PropertyPage.h"

class QLineEdit;

class CPage_LegendItemTitle : public CPropertyPage {
public:
    CPage_LegendItemTitle();

    // Seed before the page is created; current as the user types.
    void SetName(const std::string& name) { m_strName = name; }
    const std::string& GetName() const { return m_strName; }

    QLineEdit* NameEdit() const;

protected:
    void OnInitPage() override;

private:
    std::string m_strName;
};
