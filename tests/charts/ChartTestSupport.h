// A chart window for the chart-construction tests: window services that record message boxes and
// report a fixed client size.
#pragma once

#include <string>
#include <vector>

#include "engine/data/ChartModel.h"
#include "engine/window/ChartWnd.h"
#include "engine/window/WindowServices.h"

namespace charttest {

struct Message {
    std::string text, caption;
    unsigned type;
    bool owned;
};

class RecordingServices : public IWindowServices {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned type,
                   bool bOwned) override
    {
        messages.push_back({text, caption, type, bOwned});
        return kIdOk;
    }
    void Invalidate(bool bErase) override { invalidations.push_back(bErase); }
    SIZE GetClientSize() const override { return size; }
    void SetCapture() override {}
    void ReleaseCapture() override {}
    void SetCursor(CursorKind) override {}
    int TrackPopupMenu(int, POINT, unsigned) override { return 0; }

    SIZE size{440, 300};
    std::vector<Message> messages;
    std::vector<bool> invalidations;
};

// A window of the given size with a table of rows (series) by columns (categories).
struct Chart {
    RecordingServices services;
    CChartWnd wnd{&services};

    Chart(int width, int height) { services.size = SIZE{width, height}; }

    void SetTable(const std::vector<std::vector<double>>& rows)
    {
        wnd.SetRowsAndCols(static_cast<short>(rows.size()), static_cast<short>(rows[0].size()));
        for (size_t j = 0; j < rows.size(); ++j)
            for (size_t i = 0; i < rows[j].size(); ++i)
                wnd.SetDataVal(static_cast<short>(j + 1), static_cast<short>(i + 1), rows[j][i]);
    }
    CChartModel& Model() { return *wnd.GetModel(); }
    void Show(DWORD flags, bool on) { wnd.SetShow(flags, on ? TRUE : FALSE); }
};

} // namespace charttest
