/*
 * Saves and restores whole chart states for undo, and keeps the history of steps. CaptureEditState
 * copies the document with unshared arrays, the value table row by row, the layout and a clone of
 * every layer entity. It stores the selection as indexes into that clone list, so it holds no
 * pointers into the live scene. RestoreEditState writes all of it back, cloning again so the same
 * state can be restored more than once. CEditHistory keeps steps in a deque with a cursor: Undo
 * moves it back and returns the step there, Redo returns the step at it and moves it on, and Push
 * drops the redoable steps before Trim bounds the rest.
 */
#include "engine/document/EditHistory.h"

#include <iterator>
#include <unordered_map>

#include "engine/data/ChartModel.h"
#include "engine/document/ChartScene.h"
#include "engine/document/EditStrings.h"
#include "engine/entities/ChartEntity.h"
#include "engine/entities/EntityGroup.h"
#include "engine/host/FormatDialogs.h"

// Ties the table length to the last enumerator, so a step without a name fails to compile; this
// holds while kValueKeyStep stays last and the values run from 0.
static_assert(std::size(editstr::kStepNames) ==
                  static_cast<std::size_t>(EEditStep::kValueKeyStep) + 1,
              "one name per step");

std::string EditStepName(EEditStep step)
{
    return TranslateText("ChartEditSteps", editstr::kStepNames[static_cast<std::size_t>(step)]);
}

EEditStep FormatStepForDialog(int nResource)
{
    // Any resource number not listed falls through to the plot-area step, like the plot-area
    // dialog itself.
    switch (nResource) {
    case kDlgChartTitleFormat:
        return EEditStep::kFormatChartTitle;
    case kDlgAxisTitleFormat:
        return EEditStep::kFormatAxisTitle;
    case kDlgAxisFormat:
        return EEditStep::kFormatAxis;
    case kDlgChartAreaFormat:
        return EEditStep::kFormatChartArea;
    case kDlgGridlineFormat:
        return EEditStep::kFormatGridlines;
    case kDlgSeriesFormat:
        return EEditStep::kFormatDataSeries;
    case kDlgDataPointFormat:
        return EEditStep::kFormatDataPoint;
    case kDlgLegendFormat:
        return EEditStep::kFormatLegend;
    case kDlgLegendItemFormat:
        return EEditStep::kFormatLegendEntry;
    case kDlgLegendKeyFormat:
        return EEditStep::kFormatLegendKey;
    case kDlgPlotAreaFormat:
    default:
        return EEditStep::kFormatPlotArea;
    }
}

// ---- States -------------------------------------------------------------------------------------

CEditState::CEditState() = default;
CEditState::~CEditState() = default;

SelectionList ListSelection(const CChartScene& scene)
{
    SelectionList list;
    // Each entry keeps the entity with its current selection state, in the order the selection
    // group yields them.
    for (const CChartEntity* p : scene.Selection()) list.emplace_back(p, p->GetSelectionState());
    return list;
}

std::shared_ptr<const CEditState>
CaptureEditState(const CChartDocument& doc, const CChartModel& table, const CChartLayout& layout,
                 const CChartScene& scene, const SelectionList* pSelection)
{
    auto state = std::make_shared<CEditState>();
    // Until the next line this copy still shares its name and colour arrays with doc.
    state->doc = doc;
    // A preview that shares the window's arrays must not write into a kept state.
    state->doc.GetNames().Unshare();
    state->layout = layout;
    state->nSeries = table.GetSeriesCount();
    state->nCategories = table.GetCategoryCount();
    state->bHasTable = table.GetTable() != nullptr;
    // Values are kept only when a table exists and both counts are positive. Example: 3 series by
    // 4 categories gives 12 values, with series 0's four cells first.
    if (state->bHasTable && state->nSeries > 0 && state->nCategories > 0) {
        state->values.reserve(static_cast<std::size_t>(state->nSeries) *
                              static_cast<std::size_t>(state->nCategories));
        for (int j = 0; j < state->nSeries; ++j)
            for (int i = 0; i < state->nCategories; ++i)
                state->values.push_back(table.GetCell(j, i));
    }

    state->entities.reserve(static_cast<std::size_t>(scene.Layers().GetCount()));
    // Maps each live entity to the position of its clone, so selection pointers can be turned into
    // indexes.
    std::unordered_map<const CChartEntity*, std::size_t> index;
    for (const CChartEntity* p : scene.Layers()) {
        index.emplace(p, state->entities.size());
        state->entities.push_back(p->Clone());
    }
    const SelectionList now = ListSelection(scene);
    // Every clone now selected is cleared first, then the given states are written; an entity in
    // both lists ends with its given state because the second loop runs last.
    if (pSelection) {
        // The selection of now goes, the one given comes back with its states.
        for (const auto& [p, nState] : now)
            if (auto it = index.find(p); it != index.end())
                state->entities[it->second]->SetSelectionState(kSelNone);
        for (const auto& [p, nState] : *pSelection)
            if (auto it = index.find(p); it != index.end())
                state->entities[it->second]->SetSelectionState(nState);
    }
    // Entities of the selection that are no longer in the layers are not found in index and are
    // skipped.
    for (const auto& [p, nState] : pSelection ? *pSelection : now)
        if (auto it = index.find(p); it != index.end()) state->selection.push_back(it->second);
    // No editor is open in a restored chart: the title is selected as the edit left it.
    for (auto& p : state->entities)
        if (p->GetSelectionState() == kSelEditing) p->SetSelectionState(kSelSingle);
    return state;
}

void RestoreEditState(const CEditState& state, CChartDocument& doc, CChartModel& table,
                      CChartLayout& layout, CChartScene& scene)
{
    doc = state.doc;
    // The window's arrays are its own, so a later edit does not write into the kept state.
    doc.GetNames().Unshare();
    layout = state.layout;
    if (state.bHasTable && state.nSeries > 0 && state.nCategories > 0) {
        // Values are read back in the order they were written, with k running from 0 to nSeries *
        // nCategories - 1.
        auto** ppRows = new double*[static_cast<std::size_t>(state.nSeries)];
        std::size_t k = 0;
        for (int j = 0; j < state.nSeries; ++j) {
            ppRows[j] = new double[static_cast<std::size_t>(state.nCategories)];
            for (int i = 0; i < state.nCategories; ++i) ppRows[j][i] = state.values[k++];
        }
        table.SetData(state.nSeries, state.nCategories, ppRows, true);
    } else {
        // Without a table the data is freed, but the counts are still set to the state's.
        table.FreeTables();
        table.SetCounts(state.nSeries, state.nCategories);
    }

    // Emptying the selection would deselect its members: unlink them, they go with the layers.
    while (CChartEntity* p = scene.Selection().GetFirst()) scene.Selection().Remove(p);
    scene.Layers().RemoveAll();
    std::vector<CChartEntity*> added;
    added.reserve(state.entities.size());
    for (const auto& p : state.entities) {
        // A fresh clone each time leaves the state intact, so a later undo or redo can restore it
        // again.
        CChartEntity* copy = p->Clone().release();
        scene.Layers().Add(copy);
        added.push_back(copy);
    }
    // Clones were added in state.entities order, so an index in the state is the same position in
    // added; an index out of range is skipped.
    for (std::size_t k : state.selection)
        if (k < added.size()) scene.Selection().Add(added[k]);
}

// ---- History --------------------------------------------------------------------------------------

void CEditHistory::Push(Step step)
{
    // Example: 5 steps with the cursor at 3 drops steps 3 and 4, the new step becomes step 3, and
    // the cursor moves to 4.
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_nCurrent), m_steps.end());
    m_steps.push_back(std::move(step));
    m_nCurrent = m_steps.size();
    Trim();
}

const CEditHistory::Step* CEditHistory::Undo()
{
    if (!CanUndo()) return nullptr;
    // Example: cursor 4 returns step 3 and leaves the cursor at 3; Redo then returns step 3 and
    // moves it back to 4.
    --m_nCurrent;
    return &m_steps[m_nCurrent];
}

const CEditHistory::Step* CEditHistory::Redo()
{
    if (!CanRedo()) return nullptr;
    return &m_steps[m_nCurrent++];
}

std::optional<std::string> CEditHistory::UndoText() const
{
    if (!CanUndo()) return std::nullopt;
    return EditStepName(m_steps[m_nCurrent - 1].kind);
}

std::optional<std::string> CEditHistory::RedoText() const
{
    if (!CanRedo()) return std::nullopt;
    return EditStepName(m_steps[m_nCurrent].kind);
}

void CEditHistory::Clear()
{
    m_steps.clear();
    m_nCurrent = 0;
}

void CEditHistory::SetLimit(int nLimit)
{
    // A negative limit counts as 0, and Trim then removes every step.
    m_nLimit = nLimit < 0 ? 0 : nLimit;
    Trim();
}

namespace {

// Entities a step holds (a state shared by two steps counted with each).
std::size_t HeldEntities(const CEditHistory::Step& s)
{
    return (s.before ? s.before->entities.size() : 0) + (s.after ? s.after->entities.size() : 0);
}

}  // namespace

void CEditHistory::Trim()
{
    const auto limit = static_cast<std::size_t>(m_nLimit);
    std::size_t held = 0;
    for (const Step& s : m_steps) held += HeldEntities(s);
    // Each step keeps whole copies of the scene: on a big chart the entity budget, not the step
    // count, bounds the memory (the newest step is always kept).
    while (m_steps.size() > limit || (m_steps.size() > 1 && held > kMaxHeldEntities)) {
        // The step about to go is chosen by the same rule as the removal below, so held stays
        // equal to what the remaining steps hold. Example: limit 2, three steps, cursor 3 pops the
        // front and leaves the cursor at 2.
        held -= HeldEntities(m_nCurrent > 0 ? m_steps.front() : m_steps.back());
        // The oldest done step goes first; with every step undone, the last one to redo.
        if (m_nCurrent > 0) {
            m_steps.pop_front();
            --m_nCurrent;
        } else
            m_steps.pop_back();
    }
}
