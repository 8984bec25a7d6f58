// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDesignerComponents>
#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerFormWindowManagerInterface>
#include <QDesignerIntegration>
#include <QDesignerObjectInspectorInterface>
#include <QDesignerPropertyEditorInterface>
#include <QDesignerWidgetBoxInterface>
#include <QDesignerWidgetDataBaseInterface>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QUiLoader>
#include <memory>

namespace {

const QStringList kPublished{"orientation", "visible",     "enabled",    "bordercolor1", "bordercolor2",
                             "BGcolor",     "borderwidth", "notchwidth", "notchSpacing", "notchColor",
                             "position",    "maximum",     "pixelratio"};

// Where the build leaves the plugin, in the designer/ subfolder of the build tree's plugin folder.
QString PluginFolder() {
    return QFileInfo(QStringLiteral(WHEEL_DESIGNER_PLUGIN)).absolutePath();
}

// Qt Designer's own editor, put together as the Designer application does, finding its plugins
// where QT_PLUGIN_PATH would point it: the build tree's plugin folder.
class DesignerEditor : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        QCoreApplication::addLibraryPath(QFileInfo(PluginFolder()).absolutePath());
        QDesignerComponents::initializeResources();
        core = QDesignerComponents::createFormEditor(nullptr);
        QDesignerComponents::initializePlugins(core);
        widgetBox = QDesignerComponents::createWidgetBox(core, nullptr);
        core->setWidgetBox(widgetBox);
        propertyEditor = QDesignerComponents::createPropertyEditor(core, nullptr);
        core->setPropertyEditor(propertyEditor);
        objectInspector = QDesignerComponents::createObjectInspector(core, nullptr);
        core->setObjectInspector(objectInspector);
        integration = new QDesignerIntegration(core, core);
    }
    static void TearDownTestSuite() {
        delete objectInspector;
        delete propertyEditor;
        delete widgetBox;
        delete core;
    }

    void SetUp() override {
        form = core->formWindowManager()->createFormWindow(nullptr);
        QFile file(QStringLiteral(WHEEL_TEST_DATA "/EveryProperty.ui"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(form->setContents(&file));
        core->formWindowManager()->setActiveFormWindow(form);
        wheel = form->mainContainer()->findChild<QWidget*>("wheel");
        ASSERT_NE(wheel, nullptr);
    }
    void TearDown() override { delete form; }

    // The rows the property editor shows under the group of the class that declares them.
    static QStringList EditorRows(const QString& group) {
        const auto* tree = propertyEditor->findChild<QTreeWidget*>();
        if (tree == nullptr) return {};
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = tree->topLevelItem(i);
            if (item->text(0) != group) continue;
            QStringList rows;
            for (int j = 0; j < item->childCount(); ++j) rows << item->child(j)->text(0);
            return rows;
        }
        return {};
    }

    static inline QDesignerFormEditorInterface* core = nullptr;
    static inline QDesignerWidgetBoxInterface* widgetBox = nullptr;
    static inline QDesignerPropertyEditorInterface* propertyEditor = nullptr;
    static inline QDesignerObjectInspectorInterface* objectInspector = nullptr;
    static inline QDesignerIntegration* integration = nullptr;
    QDesignerFormWindowInterface* form = nullptr;
    QWidget* wheel = nullptr;
};

TEST_F(DesignerEditor, WidgetBoxOffersTheWheel) {
    QStringList found;
    for (int c = 0; c < widgetBox->categoryCount(); ++c) {
        const QDesignerWidgetBoxInterface::Category category = widgetBox->category(c);
        for (int w = 0; w < category.widgetCount(); ++w)
            if (category.widget(w).name() == QLatin1String("TQuorRotationBtn")) found << category.name();
    }
    EXPECT_EQ(found, QStringList{"Input Widgets"});
    const QDesignerWidgetDataBaseInterface* classes = core->widgetDataBase();
    const int index = classes->indexOfClassName("TQuorRotationBtn");
    ASSERT_GE(index, 0);
    EXPECT_EQ(classes->item(index)->includeFile(), QStringLiteral("quorRotationBtn.h"));
    EXPECT_TRUE(classes->item(index)->isCustom());
}

TEST_F(DesignerEditor, FormHoldsTheWheelInItsDesigningState) {
    EXPECT_EQ(wheel->metaObject()->className(), QByteArrayLiteral("TQuorRotationBtn"));
    QSignalSpy entered(wheel, SIGNAL(OnEnter(QObject*)));
    QSignalSpy left(wheel, SIGNAL(OnLeave(QObject*)));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(wheel, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(wheel, &leave);
    QCoreApplication::processEvents();
    EXPECT_EQ(entered.count(), 0);
    EXPECT_EQ(left.count(), 0);
}

// Every published property has a row the editor can edit, in the order the class publishes them.
TEST_F(DesignerEditor, PropertyEditorListsThePublishedPropertiesInOrder) {
    // The form selects its main container once events run; the wheel is shown after that.
    QCoreApplication::processEvents();
    propertyEditor->setObject(wheel);
    ASSERT_EQ(propertyEditor->object(), wheel);
    EXPECT_EQ(EditorRows("TQuorRotationBtn"), kPublished);
}

// Designer changes a property through its undo stack, as its property editor does, and saves the
// form; QUiLoader reads the saved form back into the same wheel.
TEST_F(DesignerEditor, EditedFormLoadsAtRunTimeAsDesigned) {
    form->cursor()->setWidgetProperty(wheel, "borderwidth", 1);
    form->cursor()->setWidgetProperty(wheel, "orientation",
                                      QVariant::fromValue(wheel->property("orientation").toInt() ^ 1));
    EXPECT_EQ(wheel->property("borderwidth").toInt(), 1);
    EXPECT_EQ(wheel->size(), QSize(30, 140)) << "turned upright";

    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(PluginFolder());
    QBuffer saved;
    saved.setData(form->contents().toUtf8());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const std::unique_ptr<QWidget> loaded(loader.load(&saved));
    ASSERT_NE(loaded, nullptr) << loader.errorString().toStdString();
    const QWidget* twin = loaded->findChild<QWidget*>("wheel");
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->metaObject()->className(), QByteArrayLiteral("TQuorRotationBtn"));
    for (const QString& name : kPublished)
        EXPECT_EQ(twin->property(name.toLatin1()), wheel->property(name.toLatin1())) << name.toStdString();
    EXPECT_EQ(twin->geometry(), wheel->geometry());
}

// Designer's property editor takes any int; the wheel keeps the nearest byte. The saved form marks
// the byte properties for setting by name, which is how uic's code then holds them to their range.
TEST_F(DesignerEditor, ValuesBeyondAByteStoreTheNearestEnd) {
    struct Case {
        const char* property;
        int typed;
        int stored;
    };
    for (const Case& tested :
         {Case{"notchwidth", 300, 255}, Case{"notchSpacing", -5, 0}, Case{"maximum", 300, 255},
          Case{"position", 256, 255}, Case{"pixelratio", -1, 0}}) {
        form->cursor()->setWidgetProperty(wheel, tested.property, tested.typed);
        EXPECT_EQ(wheel->property(tested.property).toInt(), tested.stored) << tested.property;
        EXPECT_TRUE(form->contents().contains(
            QStringLiteral(R"(<property name="%1" stdset="0">)").arg(QLatin1String(tested.property))))
            << tested.property;
    }
}

}  // namespace
