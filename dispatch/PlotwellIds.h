// The control's fixed public identifiers: library, interfaces, class, property page, ProgIDs,
// type names and version. They never change once published, so hosts and scripts may rely on
// them; the UUIDs were generated once for this control.
#pragma once

namespace plotwellid {

// Type library.
inline constexpr const char* kLibraryName = "PLOTWELLLib";
inline constexpr const char* kLibraryHelp = "Tabrix Chart ActiveX Control module";
inline constexpr const char* kLibraryUuid = "02E77565-BFEC-4BC1-B435-E3C80C08177B";
inline constexpr int kLibraryVersionMajor = 1;
inline constexpr int kLibraryVersionMinor = 0;

// The dispatch interface (hidden, dispatchable).
inline constexpr const char* kDispatchName = "_DPlotwell";
inline constexpr const char* kDispatchHelp = "Dispatch interface for Plotwell Control";
inline constexpr const char* kDispatchUuid = "162411FE-FBD9-4733-825D-0EB91F358445";

// The event interface: it has no methods (changes reach Qt hosts as signals instead).
inline constexpr const char* kEventsName = "_DPlotwellEvents";
inline constexpr const char* kEventsHelp = "Event interface for Plotwell Control";
inline constexpr const char* kEventsUuid = "FB16BEBE-8EF9-46D2-8A87-563958FF7EE1";

// The control class.
inline constexpr const char* kClassName = "Plotwell";
inline constexpr const char* kClassHelp = "Tabrix Chart Control";
inline constexpr const char* kClassUuid = "804D2CB5-0B13-4CB1-A22A-EC7D9103203A";
inline constexpr const char* kControlProgId = "PLOTWELL.PlotwellCtrl.1";
inline constexpr const char* kControlTypeName = "Tabrix Chart Control";
// Recompose on resize, cannot link inside, inside-out, activate when visible, set client site
// first.
inline constexpr unsigned kMiscStatus = 0x00020191u;
// The control's own version (persisted as 0x00010000).
inline constexpr unsigned kControlVersion = 0x00010000u;

// The property page.
inline constexpr const char* kPropPageClass = "CPlotwellPropPage";
inline constexpr const char* kPropPageUuid = "B7541443-488B-4174-8F4F-68EFBA600B2E";
inline constexpr const char* kPropPageProgId = "PLOTWELL.PlotwellPropPage.1";
inline constexpr const char* kPropPageTypeName = "Tabrix Chart Property Page";
inline constexpr const char* kPropPageCaption = "General";

// The about box.
inline constexpr const char* kAboutCaption = "关于Tabrix Chart控件";
inline constexpr const char* kAboutText = "Tabrix Chart Control, Version 1.0";
inline constexpr const char* kAboutClose = "关闭";

}  // namespace plotwellid
