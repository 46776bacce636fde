// CChartScene: every entity of the picture, in layers, and the selection that points into them.
#pragma once

#include "engine/entities/EntityGroup.h"

class CChartScene {
public:
    CChartScene() = default;
    // The selection only points into the layers; empty it before the layers delete the entities.
    ~CChartScene() { m_selection.RemoveAll(); }
    CChartScene(const CChartScene&) = delete;
    CChartScene& operator=(const CChartScene&) = delete;

    CLayeredEntityGroup& Layers() { return m_layers; }
    const CLayeredEntityGroup& Layers() const { return m_layers; }
    CEntityGroup& Selection() { return m_selection; }
    const CEntityGroup& Selection() const { return m_selection; }

private:
    CLayeredEntityGroup m_layers{true};  // owns the entities
    CEntityGroup m_selection{false};
};
