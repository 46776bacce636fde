// Dialog answers of scripts (@answer) and the records of the dialogs that opened.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cli/Script.h"

using AnswerPairs = std::vector<std::pair<std::string, std::string>>;

// The answer to the next dialog that opens.
struct CDialogAnswer {
    int line = 0;         // of the @answer statement
    bool file = false;    // answers a file dialog, whatever its caption
    std::string caption;  // the format dialog expected
    AnswerPairs pairs;    // control values in the order written
    bool ok = true;       // the closing button
    // The closing word as written: "ok", "cancel", "finish" or "next" (the wizard's buttons;
    // finish and next count as ok); "ok" when none is written.
    std::string closing = "ok";
    std::string path;  // file, print and preview answers: the path chosen
};

// The chart-options preview as it stood when its dialog closed.
struct CRecordedPreview {
    int chartType = 0;
    std::uint32_t show = 0;
    std::string chartTitle;
    std::string valueTitle;
    std::string categoryTitle;
    std::vector<int> kinds;  // element kinds present, sorted
};

// A dialog as it opened and closed. File dialogs have the caption "file".
struct CRecordedDialog {
    bool file = false;
    std::string caption;
    std::vector<std::string> tabs;
    AnswerPairs shown;                 // the controls' values when it opened
    std::vector<std::string> filters;  // file dialogs
    bool ok = false;
    std::string path;               // file dialogs closed with a path
    std::vector<std::uint8_t> png;  // its picture as it opened, when asked for
    // The button that closed it when it is not just ok or cancel (the wizard: "finish", "next",
    // "cancel"); empty otherwise.
    std::string closing;
    bool hasPreview = false;  // the chart-options dialog
    CRecordedPreview preview;
};

// Reads an @answer statement:
//   @answer CAPTION [KEY=VALUE ...] [ok|cancel|finish|next]
//   @answer file PATH | @answer file cancel
//   @answer print PATH.pdf | @answer print cancel   (the print dialog: print to that PDF file)
//   @answer preview PATH.png                        (the print preview: write the page, close)
// file, print and preview answers have file set and the caption "file", "print" or "preview".
// A value with spaces is quoted: KEY= "VALUE" (two words) or "KEY=VALUE". False with a reason.
bool ParseAnswer(const CScriptStatement& st, CDialogAnswer& out, std::string& why);
