// Scripts run on one control as a test drives it, and the chart's state read from its scene
// (shared by the undo and keyboard tests).
#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Runner.h"
#include "cli/Scene.h"
#include "engine/window/ChartWnd.h"

namespace clitest {

// ---- Running scripts on one control -------------------------------------------------------------

class Control {
public:
    ::testing::AssertionResult Run(const std::string& text)
    {
        std::vector<CScriptStatement> st;
        CScriptError err;
        std::ostringstream out;
        if (!ParseScript(text, st, err) || !m_runner.Execute(st, err, out))
            return ::testing::AssertionFailure() << "line " << err.line << ": " << err.reason;
        return ::testing::AssertionSuccess();
    }
    CChartWnd& Wnd() { return m_runner.Window(); }
    QJsonObject Scene()
    {
        const std::string json = WriteScene(m_runner.Window(), m_runner.Services());
        return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    }

private:
    CScriptRunner m_runner{800, 600, PLOTWELL_EXAMPLES};
};

// The chart's state in a scene: entity identifiers become their places in the list (a restored
// entity is a new one), and what the run logged (dialogs, messages, the last menu and cursor)
// and the history's own fields go.
inline QJsonObject ChartState(QJsonObject scene)
{
    for (const char* key :
         {"dialogs", "messages", "menu", "cursor", "canUndo", "canRedo", "undoText"})
        scene.remove(key);
    QJsonArray entities = scene["entities"].toArray();
    std::map<int, int> place;
    for (int i = 0; i < entities.size(); ++i) {
        QJsonObject e = entities[i].toObject();
        place[e["id"].toInt()] = i;
        e["id"] = i;
        entities[i] = e;
    }
    scene["entities"] = entities;
    QJsonArray selection;
    for (const auto& id : scene["selection"].toArray()) selection.append(place.at(id.toInt()));
    scene["selection"] = selection;
    if (scene["editing"].isObject()) {
        QJsonObject editing = scene["editing"].toObject();
        editing["entity"] = place.at(editing["entity"].toInt());
        scene["editing"] = editing;
    }
    return scene;
}

// Where two JSON values first differ, as a path; empty when they are equal.
inline std::string FirstDifference(const QJsonValue& a, const QJsonValue& b,
                                   const std::string& path)
{
    if (a.type() != b.type()) return path + " (type)";
    if (a.isObject()) {
        const QJsonObject oa = a.toObject(), ob = b.toObject();
        for (const QString& k : oa.keys()) {
            if (!ob.contains(k)) return path + "." + k.toStdString() + " (missing)";
            std::string d = FirstDifference(oa[k], ob[k], path + "." + k.toStdString());
            if (!d.empty()) return d;
        }
        return oa.size() == ob.size() ? std::string() : path + " (extra keys)";
    }
    if (a.isArray()) {
        const QJsonArray aa = a.toArray(), ab = b.toArray();
        if (aa.size() != ab.size()) return path + " (length)";
        for (int i = 0; i < aa.size(); ++i) {
            std::string d = FirstDifference(aa[i], ab[i], path + "[" + std::to_string(i) + "]");
            if (!d.empty()) return d;
        }
        return {};
    }
    return a == b ? std::string() : path;
}

}  // namespace clitest
