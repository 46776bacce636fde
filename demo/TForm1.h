// TForm1: the demo host's main window. The chart control fills the client area and a menu loads
// the sample data file, picks one of four chart types or opens the chart wizard, shows the
// control's about box and switches the language.
#pragma once

#include <QLocale>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

#include "demo/TPlotwell.h"

class QAction;
class QMenu;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 752;
    static constexpr int kClientHeight = 520;

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TPlotwell& Plotwell1() { return *m_pPlotwell; }
    // The area below the menu that the control fills.
    QWidget* Client() const { return m_pClient; }
    // A menu item by its name ("N1" ... "N12", "Chart1"); null for an unknown name.
    QAction* Item(const QString& name) const;

    // Menu handlers.
    void N1Click();
    void N4Click();
    void N5Click();
    void N6Click();
    void N7Click();
    void N12Click();
    void N9Click();
    void Chart1Click();
    void LangZhClick();
    void LangEnClick();
    void FormResize();
    // Installs the language by name (en, zh, system for the user's locale, or a locale name)
    // for the texts made from then on; false for an empty name (none chosen). Called before the
    // form exists, the control's default titles come in that language too.
    static bool InstallLanguage(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    // The host's own message box: caption "Tabrix Chart", an OK button, owned by the form.
    void ShowInfo(const QString& text);
    void ChooseType(short nChartType);
    // Loads the texts of the language and shows the menu in it.
    void ChooseLanguage(const QLocale& locale);
    // The menu in the installed language, its language item checked.
    void ShowLanguage();

    static QLocale::Language s_language;

    QWidget* m_pClient = nullptr;
    std::unique_ptr<TPlotwell> m_pPlotwell;
};
