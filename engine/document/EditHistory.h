// The undo history of a chart: one step per user gesture, each holding the chart's values as they
// stood before and after it. A state is the document (names, colours and formats in arrays of its
// own), the value table, the layout results and the scene: entities moved by hand exist only in
// the scene, so the scene is kept whole, its selection included.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/document/ChartDocument.h"
#include "engine/document/ChartLayout.h"

class CChartEntity;
class CChartModel;
class CChartScene;

// What a step did; its name comes from EditStepName.
enum class EEditStep : int {
    kValueDrag,
    kPiePull,
    kMoveTitle,
    kMoveLegend,
    kMovePlotArea,
    kResizePlotArea,
    kEditTitle,
    kFormatChartTitle,
    kFormatAxisTitle,
    kFormatAxis,
    kFormatChartArea,
    kFormatPlotArea,
    kFormatGridlines,
    kFormatDataSeries,
    kFormatDataPoint,
    kFormatLegend,
    kFormatLegendEntry,
    kFormatLegendKey,
    kClear,
    kDeleteSeries,
    kChartType,
    kChartOptions,
    kLoadData,
    kValueKeyStep,  // a value changed by the Up or Down key
};

// The user-visible name of a step, in the language of every other text of the engine.
std::string EditStepName(EEditStep step);
// The step of a format dialog's OK, by the dialog's resource number.
EEditStep FormatStepForDialog(int nResource);

// One saved state of the chart's values.
struct CEditState {
    CEditState();
    ~CEditState();
    CEditState(const CEditState&) = delete;
    CEditState& operator=(const CEditState&) = delete;

    CChartDocument doc;
    CChartLayout layout;
    int nSeries = 0;
    int nCategories = 0;
    bool bHasTable = false;
    std::vector<double> values;  // row by row, nSeries x nCategories when bHasTable
    std::vector<std::unique_ptr<CChartEntity>> entities;  // the layers, in list order
    std::vector<std::size_t> selection;                   // indexes into entities, in order
};

// The selected entities with their selection states, in selection order.
using SelectionList = std::vector<std::pair<const CChartEntity*, int>>;
SelectionList ListSelection(const CChartScene& scene);

// Copies the values into a new state. pSelection: the selection to keep instead of the scene's
// (the one of the gesture's start: a press selects what it then drags); its entities that are
// gone are left out. An entity being edited in place is kept as selected: a restored chart has
// no editor open.
std::shared_ptr<const CEditState>
CaptureEditState(const CChartDocument& doc, const CChartModel& table, const CChartLayout& layout,
                 const CChartScene& scene, const SelectionList* pSelection = nullptr);
// Writes a state back into the values: the scene's entities are replaced by copies of the
// state's, selected as they were.
void RestoreEditState(const CEditState& state, CChartDocument& doc, CChartModel& table,
                      CChartLayout& layout, CChartScene& scene);

class CEditHistory {
public:
    static constexpr int kDefaultLimit = 100;
    // Entities all steps together may hold (about 120 bytes each) before the oldest go.
    static constexpr std::size_t kMaxHeldEntities = 2'000'000;

    struct Step {
        EEditStep kind;
        std::shared_ptr<const CEditState> before;
        std::shared_ptr<const CEditState> after;
    };

    // A new step after the current one: the steps that could be redone go, and the oldest go
    // beyond the limit.
    void Push(Step step);
    bool CanUndo() const { return m_nCurrent > 0; }
    bool CanRedo() const { return m_nCurrent < m_steps.size(); }
    // The step Undo (Redo) would take back (do again), moving the current place; null when none.
    const Step* Undo();
    const Step* Redo();
    // The name of the step Undo would take back; nullopt when there is none.
    std::optional<std::string> UndoText() const;
    std::optional<std::string> RedoText() const;
    void Clear();
    // At most nLimit steps are kept (0: none is recorded); the oldest go at once.
    void SetLimit(int nLimit);
    int GetLimit() const { return m_nLimit; }
    int GetCount() const { return static_cast<int>(m_steps.size()); }

private:
    void Trim();

    std::deque<Step> m_steps;
    std::size_t m_nCurrent = 0;  // steps before this place are done, from it on undone
    int m_nLimit = kDefaultLimit;
};
