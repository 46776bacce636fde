// File dialogs for hosts.
#pragma once

#include <string>
#include <vector>

class QWidget;

// Asks for an existing file to open, offering filters in order ("Data Files (*.txt)",
// "All Files (*)"). True with the chosen path (UTF-8); false on Cancel. Never creates a file and
// adds no suffix to the name typed.
bool GetOpenDataFilePath(QWidget* parent, const std::vector<std::string>& filters,
                         std::string& path);

// Asks where to save, offering filters in order ("Pic Files (*.bmp)", ..., "All Files (*)"),
// starting with defName in the current folder and asking before an existing file is replaced.
// A name typed without an extension gets the chosen filter's (defExt, e.g. ".bmp", for a filter
// without one). True with the path (UTF-8); false on Cancel.
bool GetSaveFilePath(QWidget* parent, const std::vector<std::string>& filters,
                     const std::string& defExt, const std::string& defName, std::string& path);

// The extension a filter names first, without the dot ("Pic Files (*.bmp)" -> "bmp"); empty
// when it names none ("All Files (*)").
std::string FilterExtension(const std::string& filter);
