// The widget-box entries of the chart for the form designer: the control CPlotwellCtrl and the
// Qt-native plotwell::ChartView. Placed on a form, each shows a sample chart. The plugin object
// is the control's entry and the collection of both.
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class CPlotwellDesignerPlugin : public QObject,
                                public QDesignerCustomWidgetInterface,
                                public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface QDesignerCustomWidgetCollectionInterface)
public:
    explicit CPlotwellDesignerPlugin(QObject* parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

    // The control's entry and the view's.
    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    bool m_bInitialized = false;
    QDesignerCustomWidgetInterface* m_pViewEntry = nullptr;  // child QObject
};

// The entry of plotwell::ChartView, with its icon (three columns).
class CChartViewDesignerEntry : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    explicit CChartViewDesignerEntry(QObject* parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

private:
    bool m_bInitialized = false;
};
