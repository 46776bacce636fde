// CLineSampleCombo: a drop-down list whose items are drawn as pen samples (the border pane's
// style and width lists). The list keeps the pen records its items stand for.
#pragma once

#include <QComboBox>

#include <array>

#include "platform/wintypes.h"

class QPainter;

struct CPenRecord {
    int nStyle = 0;  // pen style 0..4
    int nWidth = 1;  // pixels
    COLORREF rgbColor = 0;
};

class CLineSampleCombo : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kMaxRecords = 6;
    static constexpr int kItemHeight = 20;

    explicit CLineSampleCombo(QWidget* parent = nullptr);

    // The records are filled first; each AddItem appends one item standing for the record of
    // the same index. Returns the new item's index, or -1 when the records are used up.
    CPenRecord& Record(int nIndex) { return m_records[static_cast<size_t>(nIndex)]; }
    int AddItem();
    // The record of an item; null for an item without one.
    const CPenRecord* ItemRecord(int nItem) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Draws a sample the way the list draws its items (selected: highlight; disabled: grey).
    static void PaintSample(QPainter& p, const QRect& rc, const CPenRecord* rec, bool bEnabled,
                            bool bSelected, bool bFocus, const QPalette& pal);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<CPenRecord, kMaxRecords> m_records{};
};
