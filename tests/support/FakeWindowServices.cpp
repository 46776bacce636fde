#include "tests/support/FakeWindowServices.h"

#include "engine/window/ChartWnd.h"

int FakeWindowServices::MessageBox(const std::string& text, const std::string& caption,
                                   unsigned type, bool bOwned)
{
    // The call is recorded before any answer is taken, so it shows up even when the queue is
    // empty.
    messageBoxes.push_back({text, caption, type, bOwned});
    if (messageBoxAnswers.empty()) return kIdOk;
    const int answer = messageBoxAnswers.front();
    messageBoxAnswers.pop_front();
    return answer;
}

void FakeWindowServices::Invalidate(bool bErase)
{
    invalidations.push_back(bErase);
}

SIZE FakeWindowServices::GetClientSize() const
{
    return clientSize;
}

void FakeWindowServices::SetCapture()
{
    // The counters grow independently, while captured only reflects the latest call: two
    // SetCapture and one ReleaseCapture leave the counts at 2 and 1 and captured false.
    ++captureCount;
    captured = true;
}

void FakeWindowServices::ReleaseCapture()
{
    ++releaseCount;
    captured = false;
}

void FakeWindowServices::SetCursor(CursorKind kind)
{
    cursors.push_back(kind);
}

int FakeWindowServices::TrackPopupMenu(int nMenuId, POINT ptClient, unsigned flags)
{
    // The items field starts empty and is filled only by ShowContextMenu, right after this push.
    menus.push_back({nMenuId, ptClient, flags, {}});
    if (menuAnswers.empty()) return 0;
    const int answer = menuAnswers.front();
    menuAnswers.pop_front();
    return answer;
}

int FakeWindowServices::ShowContextMenu(const CPopupMenu& menu, POINT ptClient)
{
    // Flags are recorded as 0 for context menus.
    const int answer = TrackPopupMenu(menu.resource, ptClient, 0);
    // back() is the entry TrackPopupMenu just pushed, so the items land on this call's record.
    menus.back().items = menu.items;
    return answer;
}

bool FakeWindowServices::DownloadDataFile(const std::string& url, std::string& localPath)
{
    downloads.push_back(url);
    // On failure localPath keeps the caller's value; on success it gets downloadPath as set by the
    // test.
    if (downloadResult) localPath = downloadPath;
    return downloadResult;
}

void FakeWindowServices::UpdateWindow()
{
    ++updateWindowCount;
}

void FakeWindowServices::ShowInplaceEditor(const RECT& rcEditor, const LOGFONT& font,
                                           const std::string& text)
{
    // Showing resets editorText to the seeded text, so simulated typing must come from
    // SetInplaceEditorText after this call.
    editorShows.push_back({rcEditor, font, text});
    editorVisible = true;
    editorText = text;
}

std::optional<std::string> FakeWindowServices::GetInplaceEditorText() const
{
    // The optional is always engaged here, and the text stays readable after HideInplaceEditor.
    return editorText;
}

void FakeWindowServices::SetInplaceEditorText(const std::string& text)
{
    editorText = text;
}

void FakeWindowServices::HideInplaceEditor()
{
    ++editorHides;
    editorVisible = false;
}

CDeviceContext* FakeWindowServices::GetClientDC()
{
    return clientDC;
}

void FakeWindowServices::ReleaseClientDC(CDeviceContext* pDC)
{
    // Null pointers are not counted, so a test with no clientDC sees no releases.
    if (pDC) ++clientDCReleases;
}

const FakeWindowServices::MessageBoxCall* FakeWindowServices::LastMessageBox() const
{
    // The pointer aims into messageBoxes and is only good until the next MessageBox call or Clear.
    return messageBoxes.empty() ? nullptr : &messageBoxes.back();
}

void FakeWindowServices::Clear()
{
    messageBoxes.clear();
    invalidations.clear();
    cursors.clear();
    menus.clear();
    downloads.clear();
    formatDialogs.clear();
    fileDialogs.clear();
    wizardTypes.clear();
    optionsDialogs.clear();
    // Queued answers, result flags and the fields captured, editorVisible and editorText keep
    // their values across Clear.
    captureCount = releaseCount = 0;
    editorShows.clear();
    editorHides = updateWindowCount = clientDCReleases = 0;
    pictureSizeDialogs = prints = previews = 0;
    saveDialogs.clear();
    pictureWrites.clear();
    clipboardCopies.clear();
    notices.clear();
}

int FakeWindowServices::RunFormatDialog(const CFormatTransfer& in, CFormatResult& out)
{
    formatDialogs.push_back(in);
    if (formatAnswers.empty()) return kIdCancel;
    const FormatAnswer a = formatAnswers.front();
    formatAnswers.pop_front();
    // out is written only for kIdOk; any other queued result leaves the caller's values as they
    // were.
    if (a.result == kIdOk) out = a.values;
    return a.result;
}

int FakeWindowServices::RunChartWizard(int nChartType, int& nChosenType)
{
    wizardTypes.push_back(nChartType);
    if (wizardAnswers.empty()) return kIdCancel;
    const WizardAnswer a = wizardAnswers.front();
    wizardAnswers.pop_front();
    // Any result but kIdCancel writes the choice, so a default WizardAnswer sets nChosenType to 1
    // and returns kIdOk.
    if (a.result != kIdCancel) nChosenType = a.nChosenType;
    return a.result;
}

int FakeWindowServices::RunChartOptions(CChartOptions& opts)
{
    // InitDialog runs before the snapshot and even when no answer is queued, so the record shows
    // the dialog as opened.
    opts.InitDialog();
    OptionsOpened rec;
    rec.nChartType = opts.GetChartType();
    rec.pages = opts.GetPages();
    rec.fields = opts.Fields();
    rec.previewShow = opts.Preview().GetShow();
    rec.previewChartTitle = opts.Preview().GetChartTitle();
    rec.previewType = opts.Preview().GetChartType();
    optionsDialogs.push_back(rec);
    if (optionsAnswers.empty()) return kIdCancel;
    const OptionsAnswer a = optionsAnswers.front();
    optionsAnswers.pop_front();
    // act changes the live options before the result is returned, so its edits reach the caller
    // even when the result is Cancel.
    if (a.act) a.act(opts);
    return a.result;
}

bool FakeWindowServices::GetOpenFilePath(const std::vector<std::string>& filters, std::string& path)
{
    fileDialogs.push_back(filters);
    if (fileAnswers.empty()) return false;
    const std::optional<std::string> a = fileAnswers.front();
    fileAnswers.pop_front();
    // A queued nullopt and an empty queue both mean Cancel; path is written only for a real
    // answer.
    if (!a) return false;
    path = *a;
    return true;
}

// ---- Picture export and printing ---------------------------------------------------------------

int FakeWindowServices::RunPictureSizeDialog(int& nWidth, int& nHeight)
{
    // Counted before answering; on Cancel both sizes stay untouched, while a queued {800, 600}
    // sets them and returns kIdOk.
    ++pictureSizeDialogs;
    if (pictureSizeAnswers.empty()) return kIdCancel;
    const auto a = pictureSizeAnswers.front();
    pictureSizeAnswers.pop_front();
    if (!a) return kIdCancel;
    nWidth = a->first;
    nHeight = a->second;
    return kIdOk;
}

bool FakeWindowServices::GetSaveFilePath(const std::vector<std::string>& filters,
                                         const std::string& defExt, const std::string& defName,
                                         std::string& path)
{
    saveDialogs.push_back({filters, defExt, defName});
    if (saveAnswers.empty()) return false;
    const std::optional<std::string> a = saveAnswers.front();
    saveAnswers.pop_front();
    if (!a) return false;
    path = *a;
    return true;
}

bool FakeWindowServices::WritePictureFile(const std::string& path, CChartWnd& wnd, int nWidth,
                                          int nHeight)
{
    // The selection count is read from the window at call time, before any onWritePicture hook
    // runs.
    pictureWrites.push_back({path, nWidth, nHeight, wnd.GetSelection().GetCount()});
    // When the hook is set, its return decides the result and writeResult is ignored.
    return onWritePicture ? onWritePicture(path, wnd, nWidth, nHeight) : writeResult;
}

bool FakeWindowServices::CopyPictureToClipboard(CChartWnd&, int nWidth, int nHeight)
{
    // Only the size is kept; the window is not looked at.
    clipboardCopies.emplace_back(nWidth, nHeight);
    return copyResult;
}

void FakeWindowServices::PrintPreview(CChartWnd& wnd)
{
    ++previews;
    // The preview is counted even when no hook is set.
    if (onPreview) onPreview(wnd);
}

void FakeWindowServices::PrintChart(CChartWnd& wnd)
{
    ++prints;
    if (onPrint) onPrint(wnd);
}
