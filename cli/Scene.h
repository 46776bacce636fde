// The scene dump: the whole chart state as one JSON object.
#pragma once

#include <string>

class CChartWnd;
class COffscreenServices;

std::string WriteScene(CChartWnd& wnd, const COffscreenServices& svc);
