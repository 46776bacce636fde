// The dialog resources of the format dialogs, their pages and panes: ids and templates. The
// templates themselves are data in DialogResources.cpp.
#pragma once

#include "ui/dialogs/DialogTemplate.h"

// Page and pane resources (the dialogs' own are in engine/host/FormatDialogs.h).
enum : int {
    kDlgBorderPane = 257,
    kDlgPatternPage = 258,
    kDlgAreaPane = 260,
    kDlgFontPage = 261,
    kDlgLegendItemTitlePage = 265,
    kDlgPictureSize = 250,

    // chart wizard, gallery, chart options and its pages
    kDlgChartWizard = 248,
    kDlgOptionTitle = 251,
    kDlgOptionAxis = 252,
    kDlgOptionGridLine = 253,
    kDlgOptionLegend = 254,
    kDlgOptionDataSign = 255,
    kDlgChartOption = 256,
    kDlgChartTypePage = 266,
};

// Control ids.
enum : int {
    kIdcOk = 1,
    kIdcCancel = 2,

    // border pane
    kIdcBorderAuto = 223,
    kIdcBorderNone = 224,
    kIdcBorderCustom = 225,
    kIdcLineStyleList = 226,
    kIdcBorderColor = 227,
    kIdcLineWidthList = 228,
    kIdcFocusSink = 229,

    // area pane (its radios reuse 223 and 224)
    kIdcAreaAuto = 223,
    kIdcAreaNone = 224,
    kIdcPaletteFrame = 233,

    // pattern page
    kIdcLeftPlaceholder = 227,
    kIdcRightPlaceholder = 234,

    // font page
    kIdcTextColor = 232,
    kIdcFaceList = 241,
    kIdcStyleList = 242,
    kIdcSizeList = 243,
    kIdcStrikeOut = 244,
    kIdcUnderline = 245,
    kIdcSample = 247,

    // legend item name page
    kIdcLegendItemName = 258,

    // picture-size dialog: the five size radios in order, the two edits, the refusal message
    kIdcSize1600 = 210,
    kIdcSize1024 = 211,
    kIdcSize800 = 212,
    kIdcSize320 = 213,
    kIdcSizeCustom = 214,
    kIdcPictureWidth = 215,
    kIdcPictureHeight = 216,
    kIdcPictureSizeMessage = 217,
    // chart wizard
    kIdcWizardNext = 3,
    kIdcWizardBack = 4,
    kIdcWizardPlaceholder = 204,

    // gallery page: the family list, the six places of the subtype buttons, the description
    kIdcFamilyList = 202,
    kIdcTypePlace1 = 203,  // .. 208
    kIdcTypeDescription = 209,
    kIdcSubtypeLabel = 210,  // its access key goes to the subtype that has the focus

    // chart-options dialog
    kIdcOptionPages = 224,
    kIdcOptionPreview = 225,

    // option pages
    kIdcChartTitleEdit = 216,
    kIdcCategoryTitleEdit = 217,
    kIdcValueTitleEdit = 218,
    kIdcCategoryAxisCheck = 217,
    kIdcValueAxisCheck = 218,
    kIdcCategoryGridCheck = 220,
    kIdcValueGridCheck = 222,
    kIdcLegendCheck = 221,
    kIdcDataLabelsNone = 223,
    kIdcDataLabelsValue = 224,
};

// The template of a resource; null for an unknown one.
const CDialogTemplate* FindDialogTemplate(int nResource);

// Placeholder control of a format dialog's resource (where its sheet goes); 0 for none.
int FormatDialogPlaceholderId(int nResource);
