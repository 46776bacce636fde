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
