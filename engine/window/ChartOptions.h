// CChartOptions: the chart-options dialog without its widgets. It owns the preview window (a copy
// of the source chart that shares the source's name and colour arrays), knows which pages the
// chart type gets, keeps the page fields and carries out every page action on the preview, so the
// dialog's widgets only forward what the user does.
#pragma once

#include "platform/text_translator.h"

#include <array>
#include <string>
#include <vector>

#include "engine/window/ChartWnd.h"
#include "platform/export.h"

// The option pages, in tab order.
enum class EOptionPage : int {
    kTitle = 0,
    kAxis = 1,
    kGridLine = 2,
    kLegend = 3,
    kDataSign = 4,
};

// The three title edits of the title page.
enum class EOptionTitle : int {
    kChart = 0,     // edit 216, kind 15
    kCategory = 1,  // edit 217, kind 14
    kValue = 2,     // edit 218, kind 13
};

// The page fields with their initial values.
struct COptionFields {
    // Title page
    std::string strChartTitle =
        TranslateText(trctx::kDefaults, PLOTWELL_TRANSLATE_NOOP("ChartDefaults", "例图"));
    std::string strDataAxisLabel =
        TranslateText(trctx::kDefaults, PLOTWELL_TRANSLATE_NOOP("ChartDefaults", "数值轴"));
    std::string strSortAxisLabel =
        TranslateText(trctx::kDefaults, PLOTWELL_TRANSLATE_NOOP("ChartDefaults", "分类轴"));
    bool bFirstFocusLost = false;  // the chart-title edit has lost the focus once
    bool bAxisTitlesEnabled = true;
    // Axis page
    bool bCategoryAxis = true;
    bool bValueAxis = true;
    // Gridline page
    bool bValueGridlines = true;
    bool bCategoryGridlines = false;
    // Legend page
    bool bLegend = true;
    // Data-label page: 0 none, 1 values
    int nDataLabels = 1;
};

class PLOTWELL_API CChartOptions {
public:
    CChartOptions();
    ~CChartOptions();
    CChartOptions(const CChartOptions&) = delete;
    CChartOptions& operator=(const CChartOptions&) = delete;

    // ---- Preparation (before the dialog runs) ----------------------------------------------------

    // The preview gets a copy of the source's values and shares its names, colours, display
    // flags, chart-area colour and titles; the plot-area colour stays the preview's own.
    void TakeOverSource(CChartWnd& source);
    void SetChartType(int nChartType) { m_nChartType = nChartType; }
    int GetChartType() const { return m_nChartType; }
    void SetBuildPreview(bool bBuild) { m_bBuildPreview = bBuild; }
    bool GetBuildPreview() const { return m_bBuildPreview; }
    // The pages of the chart type, in tab order: the pie types (19, 20 and the unoffered 29..32)
    // get title (axis titles disabled), legend and data labels; every other type all five.
    void AddPagesForType(int nChartType);
    const std::vector<EOptionPage>& GetPages() const { return m_pages; }
    bool HasPage(EOptionPage page) const;
    // Initialises the pages of the page set from the elements the source shows now.
    void SeedFromSource();

    // Builds the preview for the chart type and makes it ignore the mouse; once. The host calls
    // it when the dialog opens, after giving the preview its window.
    void InitDialog();
    bool IsInitialised() const { return m_bInitialised; }

    CChartWnd& Preview() { return m_preview; }
    const CChartWnd& Preview() const { return m_preview; }
    CChartWnd* Source() const { return m_pSource; }

    // ---- Page fields -------------------------------------------------------------------------------

    COptionFields& Fields() { return m_fields; }
    const COptionFields& Fields() const { return m_fields; }
    const std::string& GetTitle(EOptionTitle which) const;

    // ---- Page actions (each acts on the preview at once) --------------------------------------------

    // A title edit's text changed (typing): the field follows; the preview waits for the focus
    // to leave or for OK.
    void OnTitleChanged(EOptionTitle which, const std::string& text);
    // A title edit lost the focus: the title goes to the preview. The first focus loss of the
    // chart-title edit, which happens as the dialog opens, changes nothing unless something was
    // typed.
    void OnTitleFocusLost(EOptionTitle which);
    // OK: every typed title that has not reached the preview yet does now.
    void CommitTypedTitles();
    bool IsTitleTyped(EOptionTitle which) const;

    void OnCategoryAxis(bool bTicked);
    void OnValueAxis(bool bTicked);
    void OnValueGridlines(bool bTicked);
    void OnCategoryGridlines(bool bTicked);
    void OnLegend(bool bTicked);
    // nValue 0 "无", 1 "显示值".
    void OnDataLabels(int nValue);

    // Preview size before a host gives the preview its window (engine tests, offscreen runs).
    static constexpr int kDefaultPreviewWidth = 300;
    static constexpr int kDefaultPreviewHeight = 240;

private:
    void ApplyTitleRule(EOptionTitle which);
    std::string& TitleField(EOptionTitle which);

    CChartWnd m_preview;
    int m_nChartType = 1;
    bool m_bBuildPreview = true;
    CChartWnd* m_pSource = nullptr;
    std::vector<EOptionPage> m_pages;
    COptionFields m_fields;
    std::array<bool, 3> m_bTyped{};  // typed since the title last reached the preview
    bool m_bInitialised = false;
};

// The page set of a chart type (as AddPagesForType gives it).
PLOTWELL_API std::vector<EOptionPage> OptionPagesForType(int nChartType);
